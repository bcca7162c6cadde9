// What GTK and X11 know about a window.
#pragma once

class wxWindow;
typedef struct _GtkWidget GtkWidget;

namespace corvisto::platform {

// The id of the X window that the window is drawn in, or that its proxy adopted; 0 without X11 or without a native
// window.
unsigned long native_window_id(wxWindow& window);

// Realizes a widget and those around it. For a window that was never shown, GTK lays it out in the middle of that, and
// the toolkit sends its size and create events from there; a block that changed the window then would leave GTK on
// styles that it has dropped. So the events of that time wait until GTK has finished, and come in their order.
void realize(GtkWidget* widget);

// A proxy, and what is in it, counts as shown for the toolkit but has no place on the screen.
bool is_on_screen(const wxWindow& window);

// Whether the toolkit has a native window in which to grab the pointer for it. Without one, the toolkit would still
// count the window among its captures, though none holds the mouse.
bool can_capture_mouse(wxWindow& window);

// False for a native control, on which the toolkit would crash while it adds a child.
bool can_hold_children(const wxWindow& window);

// Takes the window's widget from a GTK parent that does not list it among its children, as a notebook does with
// a child that is no page. The toolkit's Reparent leaves such a widget where it is, and it outlives that parent.
void release_unlisted_widget(wxWindow& window);

// Unrealizes such widgets within the window, which is about to move. GTK unrealizes only what the parents list, and
// the rest would stay realized for a top-level window that is no longer theirs: one that is hidden has no native
// window then, and GTK aborts when such a widget is destroyed there.
void unrealize_unlisted_widgets(wxWindow& window);

// Tells the window manager whom a top-level window belongs to; null for nobody.
void set_owner(wxWindow& top_level, wxWindow* owner);

}  // namespace corvisto::platform
