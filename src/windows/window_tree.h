// The tree of windows, as scripts see and change it.
#pragma once

#include <wx/window.h>

#include <functional>

namespace corvisto {

// The hidden parent of the windows that have none for the script. The toolkit needs every child to have one.
wxWindow& shelter();

// Null for a window in the shelter.
wxWindow* parent_of(const wxWindow& window);

// Whether the toolkit made the window for its own use inside a control or dialog, which would not survive
// losing it.
bool is_inner_part(const wxWindow& window);

// Declares it one, for a part that is not a child of the control that it serves.
void mark_inner_part(const wxWindow& window);

// False if `parent`, which may be null, is the window's parent already. Refuses what would break the tree.
bool reparent(wxWindow& window, wxWindow* parent);

// For a new ready-made dialog. The toolkit passes over a parent that is not on the screen and picks another.
template <class Dialog>
Dialog* owned_by(wxWindow& parent, Dialog* dialog) {
  reparent(*dialog, &parent);
  return dialog;
}

// Destroys a child now, and a top-level window at idle time.
bool destroy(wxWindow& window);

// The first live window that matches: `root` or one below it or, without a root, any.
wxWindow* find_window(wxWindow* root, const std::function<bool(const wxWindow&)>& matches);

}  // namespace corvisto
