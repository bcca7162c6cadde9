// What the tree of windows needs to know about tool bars.
#pragma once

class wxWindow;

namespace corvisto {

// Whether the window is one of its parent's tools.
bool is_tool(const wxWindow& window);

}  // namespace corvisto
