// The styles that a window cannot change once it is made.
#pragma once

class wxWindow;

namespace corvisto {

// They choose the native widgets, yet the toolkit asks the style whenever it needs to know which it has.
long fixed_styles(const wxWindow& window);

}  // namespace corvisto
