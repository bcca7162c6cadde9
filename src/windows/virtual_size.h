// Bounds on a window's virtual size, which the toolkit no longer keeps.
#pragma once

#include <wx/window.h>

namespace corvisto {

// A coordinate of -1 is no bound. The present virtual size is brought within the bounds.
void set_virtual_size_hints(wxWindow& window, wxSize minimum, wxSize maximum);

// Sets the virtual size that is nearest to `size` within the window's bounds.
void set_virtual_size(wxWindow& window, wxSize size);

}  // namespace corvisto
