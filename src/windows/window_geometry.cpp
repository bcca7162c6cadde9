// Wx::Window: position, size and scrolling.

#include <wx/display.h>

#include "platform/native_window.h"
#include "windows/bounded_size.h"
#include "windows/virtual_size.h"
#include "windows/window.h"

namespace corvisto {
namespace {

// The toolkit centres only top-level windows on the screen.
void centre_on_screen(wxWindow& window, int direction) {
  // A top-level window needs no conversion of coordinates, so the toolkit does it all once the
  // screen flag is added.
  if (window.IsTopLevel()) return window.Centre(direction | wxCENTRE_ON_SCREEN);
  // Only the axes named in direction change; the other coordinate stays. On a client area 1000
  // wide that starts at 0, a window 200 wide gets x = (1000 - 200) / 2 = 400.
  const wxRect centred = window.GetScreenRect().CentreIn(wxDisplay(&window).GetClientArea(), direction);
  // Move expects a child's position in its parent's client coordinates, hence the conversion from
  // the screen. The result may be negative, and without the flag a coordinate of exactly -1 would
  // mean "keep the present one".
  window.Move(window.GetParent()->ScreenToClient(centred.GetPosition()), wxSIZE_ALLOW_MINUS_ONE);
}

// The screen flag inside direction decides. The default wxBOTH does not contain it, so a call
// without a direction centres on the parent.
void centre(wxWindow& window, int direction) {
  direction& wxCENTRE_ON_SCREEN ? centre_on_screen(window, direction) : window.Centre(direction);
}

// The best size, but no less than the present one.
wxSize adjusted_best_size(wxWindow& window) {
  wxSize size = window.GetBestSize();
  // IncTo works on width and height separately. A best size of 80 x 30 and a present size of 100 x
  // 20 give 100 x 30, which may equal neither.
  size.IncTo(window.GetSize());
  return size;
}

// The toolkit makes some windows by itself, such as the controls of its own dialogs, and sizes them as their sizers
// say. Those are no BoundedSize, so a size over the rule is taken back as soon as the toolkit tells of it.
class OversizeFilter : public wxEventFilter {
  // A filter sees the events of every handler before the handlers do, so the cheap test of the
  // type comes first.
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_SIZE) [[likely]]
      return Event_Skip;
    // The event object can be null or something other than a window, and the cast gives null for
    // both.
    auto* const window = dynamic_cast<wxWindow*>(event.GetEventObject());
    // SetSize can cause another size event, which comes back through this filter. A window already
    // within the rule is left alone, and that ends the recursion. A window that has ended must not
    // be resized.
    if (window && !has_ended(window) && bounded(window->GetSize()) != window->GetSize()) {
      window->SetSize(bounded(window->GetSize()));
    }
    // The event goes on to its handlers even after a correction. It still carries the size it was
    // made with, while the window's GetSize gives the corrected one.
    return Event_Skip;
  }
};

// GTK shows a hidden top-level window that is raised, and lays it out in the middle of that. A block that raised it
// again from its size event would find it shown but without a native window, which aborts the process. Realized first,
// it has one.
void raise(wxWindow& window) {
  // Realizing needs a native widget, so a window without a handle is passed over. Child windows
  // and those already shown go straight to Raise.
  if (window.IsTopLevel() && !window.IsShown() && window.GetHandle()) platform::realize(window.GetHandle());
  window.Raise();
}

using Direction = Optional<int, wxBOTH>;
using Bound = Optional<int, wxDefaultCoord>;
using SideBound = Optional<Side, wxDefaultCoord>;

void define_position(Generated<wxWindow> klass) {
  // The "center" names bind functions that take a plain int direction, while the "centre" names go
  // through Direction and fall back to wxBOTH. In both move methods a coordinate of -1 keeps the
  // present one, since the flag used in centre_on_screen is not passed.
  klass.method("get_position", [](wxWindow& window) { return window.GetPosition(); })
      .method("move", [](wxWindow& window, wxPoint position) { window.Move(position); })
      .method("move_xy", [](wxWindow& window, int x, int y) { window.Move(x, y); })
      .method<centre>("center")
      .method<centre>("center_on_parent")
      .method<centre_on_screen>("center_on_screen")
      .method("centre", [](wxWindow& window, Direction direction) { centre(window, direction); })
      .method("centre_on_parent", [](wxWindow& window, Direction direction) { centre(window, direction); })
      .method("centre_on_screen", [](wxWindow& window, Direction direction) { centre_on_screen(window, direction); })
      .method<raise>("raise")
      .method<&wxWindow::Lower>("lower")
      .method("client_to_screen", [](wxWindow& window, wxPoint point) { return window.ClientToScreen(point); })
      .method("screen_to_client", [](wxWindow& window, wxPoint point) { return window.ScreenToClient(point); })
      .method("convert_dialog_point_to_pixels",
              [](wxWindow& window, wxPoint point) { return window.ConvertDialogToPixels(point); })
      .method("convert_pixels_point_to_dialog",
              [](wxWindow& window, wxPoint point) { return window.ConvertPixelsToDialog(point); });
}

void define_size(Generated<wxWindow> klass) {
  // Sizes set by a script are held to the rule on the way in, through the parameter types
  // WindowSize and Side. set_size_rect receives a plain wxRect and so has to call bounded itself.
  // A new setter needs one or the other.
  klass.method<&wxWindow::GetRect>("get_rect")
      .method("get_size", [](wxWindow& window) { return window.GetSize(); })
      .method("get_client_size", [](wxWindow& window) { return window.GetClientSize(); })
      .method("get_best_size", [](wxWindow& window) { return window.GetBestSize(); })
      .method<adjusted_best_size>("get_adjusted_best_size")
      .method("set_size", [](wxWindow& window, WindowSize size) { window.SetSize(size); })
      .method("set_size_xy", [](wxWindow& window, Side width, Side height) { window.SetSize(width, height); })
      .method("set_size_rect", [](wxWindow& window, wxRect rect) { window.SetSize(bounded(rect)); })
      .method("set_dimensions", [](wxWindow& window, int x, int y, Side width, Side height,
                                   Optional<int, wxSIZE_AUTO> flags) { window.SetSize(x, y, width, height, flags); })
      .method("set_client_size", [](wxWindow& window, WindowSize size) { window.SetClientSize(size); })
      .method("set_client_size_wh",
              [](wxWindow& window, Side width, Side height) { window.SetClientSize(width, height); })
      .method("set_size_hints",
              [](wxWindow& window, Side min_w, Side min_h, SideBound max_w, SideBound max_h, Bound inc_w, Bound inc_h) {
                // Both minimums must be given. A maximum or increment left out becomes
                // wxDefaultCoord, which tells the toolkit that there is none.
                window.SetSizeHints(min_w, min_h, max_w, max_h, inc_w, inc_h);
              })
      .method("convert_dialog_size_to_pixels",
              [](wxWindow& window, wxSize size) { return window.ConvertDialogToPixels(size); })
      .method("convert_pixels_size_to_dialog",
              [](wxWindow& window, wxSize size) { return window.ConvertPixelsToDialog(size); });
}

void define_scrolling(Generated<wxWindow> klass) {
  // Virtual sizes are set through the helpers of virtual_size.h, not by the wxWindow methods, and
  // fit_inside in the layout code takes the same way. Keep new setters on that path.
  klass.method("get_virtual_size", [](wxWindow& window) { return window.GetVirtualSize(); })
      .method<set_virtual_size>("set_virtual_size")
      .method("set_virtual_size_wh",
              [](wxWindow& window, int width, int height) {
                // The two numbers are packed into a size, so this name and set_virtual_size share
                // one implementation.
                set_virtual_size(window, {width, height});
              })
      .method("set_virtual_size_hints",
              [](wxWindow& window, int min_w, int min_h, Bound max_w, Bound max_h) {
                // A maximum left out arrives as wxDefaultCoord in that dimension, so width and
                // height can be limited independently.
                set_virtual_size_hints(window, {min_w, min_h}, {max_w, max_h});
              })
      .method<&wxWindow::GetScrollPos>("get_scroll_pos")
      .method<&wxWindow::GetScrollRange>("get_scroll_range")
      .method<&wxWindow::GetScrollThumb>("get_scroll_thumb")
      .method("set_scroll_pos",
              [](wxWindow& window, int orientation, int position, Optional<bool, true> refresh) {
                window.SetScrollPos(orientation, position, refresh);
              })
      .method(
          "set_scrollbar",
          [](wxWindow& window, int orientation, int position, int thumb_size, int range, Optional<bool, true> refresh) {
            // The thumb takes up part of the range, so the highest position is range less
            // thumb_size: a range of 100 with a thumb of 20 scrolls from 0 to 80.
            window.SetScrollbar(orientation, position, thumb_size, range, refresh);
          })
      .method<&wxWindow::ScrollLines>("scroll_lines")
      .method<&wxWindow::ScrollPages>("scroll_pages")
      .method("scroll_window",
              [](wxWindow& window, int dx, int dy, Optional<wxRect*> rect) { window.ScrollWindow(dx, dy, rect); });
}

}  // namespace

void define_window_geometry(Generated<wxWindow> klass) {
  // AddFilter does not take ownership, and a filter must exist for as long as it is registered, so
  // this one is allocated and never deleted. Each call of this function would add another filter.
  wxEvtHandler::AddFilter(new OversizeFilter);
  define_position(klass);
  define_size(klass);
  define_scrolling(klass);
}

}  // namespace corvisto
