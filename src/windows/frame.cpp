// Wx::Frame and the classes of the multiple-document interface.

#include <wx/mdi.h>

#include <algorithm>
#include <vector>

#include "core/binding/binding.h"
#include "platform/native_bars.h"
#include "windows/bounded_size.h"
#include "windows/proxy.h"
#include "windows/status_bar.h"
#include "windows/window_tree.h"

namespace corvisto {
namespace {

using FrameStyle = Optional<Style, wxDEFAULT_FRAME_STYLE>;
using FrameName = Optional<wxString, "frame">;

// An object already known at the bar's address is preferred, so a script that made the bar gets
// its own object back. A shared wrapper is made only if the lookup finds nothing.
template <class Bar>
Value wrap_bar(Bar* bar) {
  const Value own = lookup_object(address_of(bar));
  return own.is_nil() ? wrap_shared(bar) : own;
}

// A bar that has ended may still be waiting to be deleted, and until then the frame points at it.
wxStatusBar* status_bar_of(wxFrame& frame) {
  // Once the pointer is cleared, the frame counts as having no status bar, so callers neither
  // touch the ended one nor are kept from creating another.
  if (has_ended(frame.GetStatusBar())) frame.SetStatusBar(nullptr);
  return frame.GetStatusBar();
}

wxToolBar* tool_bar_of(wxFrame& frame) {
  if (has_ended(frame.GetToolBar())) frame.SetToolBar(nullptr);
  return frame.GetToolBar();
}

// Going through `status_bar_of` first drops a bar that has ended, so the pointer read on the next
// line is neither null nor stale.
wxStatusBar& require_status_bar(wxFrame& frame) {
  refuse_unless(status_bar_of(frame), "the frame has no status bar");
  return *frame.GetStatusBar();
}

// Scripts reach these methods through Frame, from which MDIChildFrame derives, so only a check at
// run time can tell the two apart. The frame is returned so that the check can stand inside a
// call.
wxFrame& with_room_for_bars(wxFrame& frame) {
  refuse_unless(!dynamic_cast<wxMDIChildFrame*>(&frame), "an MDI child frame cannot have a status bar or a tool bar");
  return frame;
}

// A bar tells only its parent when it ends, so no other frame may point at it.
template <class Bar>
Bar* own_bar(wxFrame& frame, Bar* bar) {
  // Null passes, since it is how a script takes the bar away.
  if (bar && bar->GetParent() != &frame) fail(rb_eArgError, "the bar is a child of another window");
  return bar;
}

// The frames whose menu bar the toolkit is changing for a call of ours. GTK realizes a bar that comes back to a frame
// on the screen in the middle of that, the toolkit sends the bar's create event from there, and a block that changed
// the bar again would pull it from under GTK.
auto& frames_changing_menu_bar = *new std::vector<const wxFrame*>;

// Marks the frame as changing for as long as the object lives, and unmarks it even if an exception
// leaves the scope. Changes to different frames can nest; the inner one ends first, so popping the
// last entry removes the right frame. A copy would pop twice, hence the deleted constructor.
struct MenuBarChange {
  explicit MenuBarChange(const wxFrame& frame) { frames_changing_menu_bar.push_back(&frame); }
  MenuBarChange(const MenuBarChange&) = delete;
  ~MenuBarChange() { frames_changing_menu_bar.pop_back(); }
};

// Replaces the frame's menu bar, or only removes it if `bar` is null. A call from a handler that
// runs during a change to the same frame is refused, while one for another frame goes through.
void set_menu_bar(wxFrame& frame, wxMenuBar* bar) {
  refuse_unless(!std::ranges::count(frames_changing_menu_bar, &frame), "the frame's menu bar is being changed");
  wxMenuBar* const old = frame.GetMenuBar();
  // Without this return, setting the present bar again would adopt it and then disown it as the
  // old one.
  if (bar == old) return;
  // Adopting comes before the frame is touched, so a failure here would leave the old bar in
  // place.
  adopt(bar);
  // The mark has to cover both the detaching and SetMenuBar below, as either may run handlers. It
  // goes when the function returns.
  const MenuBarChange change(frame);
  platform::detach_menu_bar(frame);
  // The old bar is given up only once the frame no longer holds it.
  disown(old);
  if (bar) frame.SetMenuBar(bar);
}

void set_status_bar(wxFrame& frame, wxStatusBar* bar) {
  // Setting the bar that the frame has already does nothing, and so does setting null on an MDI
  // child without one. The refusals apply only to a real change.
  if (bar != frame.GetStatusBar()) with_room_for_bars(frame).SetStatusBar(own_bar(frame, bar));
}

void set_tool_bar(wxFrame& frame, wxToolBar* bar) {
  if (bar != frame.GetToolBar()) with_room_for_bars(frame).SetToolBar(own_bar(frame, bar));
}

void set_frame_status_widths(wxFrame& frame, Value array) {
  array_length(array);
  // The widths are converted before the status bar is fetched, so an array that cannot be
  // converted fails before the frame is touched.
  const std::vector<int> widths = Sized<std::vector<int>>::from(array);
  set_status_widths(require_status_bar(frame), widths);
}

// The toolkit sends a command only if the menu bar has an item for it.
void command(wxFrame& frame, int id) {
  // With a menu item, ProcessCommand also minds its state: a disabled item sends nothing, and a
  // checkable one is toggled first. Without one, the same kind of event is built by hand, with the
  // frame as its source, and sent through the frame's handlers.
  if (frame.FindItemInMenuBar(id)) {
    frame.ProcessCommand(id);
  } else {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(&frame);
    frame.ProcessWindowEvent(event);
  }
}

void define_bars(Generated<wxFrame> klass) {
  klass.method("get_menu_bar", [](wxFrame& frame) { return lookup_or_wrap(frame.GetMenuBar()); })
      .method<set_menu_bar>("set_menu_bar")
      .method("create_status_bar",
              [](wxFrame& frame, Optional<FieldCount, 1> fields, Optional<Style> style, Optional<int, wxID_ANY> id,
                 Optional<wxString, "statusBar"> name) {
                // The toolkit accepts only one status bar per frame, so a second request gives
                // nil. The test also clears a bar that has ended, which would otherwise block the
                // new one.
                if (status_bar_of(frame)) return nil;
                return wrap_bar(with_small_grip(with_room_for_bars(frame).CreateStatusBar(fields, style, id, name)));
              })
      .method("on_create_status_bar",
              [](wxFrame& frame, FieldCount fields, Style style, int id, const wxString& name) {
                // By default this only makes a bar as the frame's child. It is CreateStatusBar, or
                // a later set_status_bar, that makes it the frame's own.
                return wrap_bar(with_small_grip(frame.OnCreateStatusBar(fields, style, id, name)));
              })
      .method("get_status_bar", [](wxFrame& frame) { return wrap_bar(with_small_grip(status_bar_of(frame))); })
      .method<set_status_bar>("set_status_bar")
      .method<&wxFrame::GetStatusBarPane>("get_status_bar_pane")
      .method<&wxFrame::SetStatusBarPane>("set_status_bar_pane")
      .method("set_status_text", [](wxFrame& frame, const wxString& text,
                                    Optional<int> field) { require_status_bar(frame).SetStatusText(text, field); })
      .method<set_frame_status_widths>("set_status_widths")
      .method("create_tool_bar",
              [](wxFrame& frame, Optional<Style, long{wxNO_BORDER} | wxTB_HORIZONTAL> style, Optional<int, wxID_ANY> id,
                 Optional<wxString, "toolBar"> name) {
                // The same rule as for the status bar: nil if a live one exists, and an ended one
                // is cleared first.
                return tool_bar_of(frame) ? nil : wrap_bar(with_room_for_bars(frame).CreateToolBar(style, id, name));
              })
      .method("on_create_tool_bar",
              [](wxFrame& frame, Style style, int id, const wxString& name) {
                return wrap_bar(frame.OnCreateToolBar(style, id, name));
              })
      .method("get_tool_bar", [](wxFrame& frame) { return wrap_bar(tool_bar_of(frame)); })
      .method<set_tool_bar>("set_tool_bar");
}

// The constructor does the whole creation, so `create` takes the same arguments only to refuse
// them.
void define_Frame(Generated<wxFrame> klass) {
  klass
      .constructor([](wxWindow* parent, int id, const wxString& title, Typed<wxPoint> position, Typed<wxSize> size,
                      FrameStyle style, FrameName name) {
        return new_window_or_proxy<BoundedSize<wxFrame>>(style, parent, id, title, position, size, style, name);
      })
      .method("create",
              [](wxFrame&, wxWindow*, int, const wxString&, Typed<wxPoint>, Typed<wxSize>, FrameStyle,
                 FrameName) -> bool { refuse("the frame has been created already"); })
      .method("centre", [](wxFrame& frame, Optional<int, wxBOTH> direction) { frame.Centre(direction); })
      .method<command>("command")
      .method<&wxFrame::GetClientAreaOrigin>("get_client_area_origin")
      .method<&wxFrame::GetTitle>("get_title")
      .method<&wxFrame::SetTitle>("set_title")
      .method<&wxFrame::SetIcon>("set_icon")
      .method<&wxFrame::SetIcons>("set_icons")
      .method<&wxFrame::Iconize>("iconize")
      .method<&wxFrame::IsIconized>("is_iconized")
      .method<&wxFrame::Maximize>("maximize")
      .method<&wxFrame::IsMaximized>("is_maximized")
      .method("show_full_screen",
              [](wxFrame& frame, bool show, Optional<Style, wxFULLSCREEN_ALL> style) {
                return frame.ShowFullScreen(show, style);
              })
      .method<&wxFrame::IsFullScreen>("is_full_screen")
      .method("send_size_event", [](wxFrame& frame) { frame.SendSizeEvent(); })
      .method<&wxFrame::OnActivate>("on_activate")
      .method<&wxFrame::OnMenuHighlight>("on_menu_highlight")
      .method<&wxFrame::OnSize>("on_size");
  define_bars(klass);
}

// The client window is made in two steps: the default constructor makes an empty object, and
// CreateClient gives it its native widget under the parent.
wxMDIClientWindow* new_client_window(wxMDIParentFrame& parent, long style) {
  auto* const client = new wxMDIClientWindow;
  client->CreateClient(&parent, style);
  return client;
}

// A client window without a parent, for `create_client` to give one.
Value on_create_client(wxMDIParentFrame& frame) {
  // CreateClient needs a real MDI parent, so the window starts under the frame and is moved to the
  // shelter at once. The style is 0 for now, as `create_client` sets the final one.
  wxMDIClientWindow* const client = new_client_window(frame, 0);
  client->Reparent(&shelter());
  return wrap(client);
}

void define_MDIParentFrame(Generated<wxMDIParentFrame> klass) {
  klass
      .constructor<Identity::registered>(
          [](wxWindow* parent, int id, const wxString& title, Typed<wxPoint> position, Typed<wxSize> size,
             Optional<Style, wxDEFAULT_FRAME_STYLE | wxVSCROLL | wxHSCROLL> style, FrameName name) {
            return new_window_or_proxy<BoundedSize<wxMDIParentFrame>>(style, parent, id, title, position, size, style,
                                                                      name);
          })
      .method<&wxMDIParentFrame::ActivateNext>("activate_next")
      .method<&wxMDIParentFrame::ActivatePrevious>("activate_previous")
      .method<&wxMDIParentFrame::ArrangeIcons>("arrange_icons")
      .method<&wxMDIParentFrame::Cascade>("cascade")
      .method("tile", [](wxMDIParentFrame& frame) { frame.Tile(); })
      .method<set_tool_bar>("set_tool_bar")
      .method("get_active_child", [](wxMDIParentFrame& frame) { return lookup_or_wrap(frame.GetActiveChild()); })
      .method("get_client_window",
              [](wxMDIParentFrame& frame) {
                // The cast is unchecked and relies on the client being a wxMDIClientWindow, the
                // type that the binding wraps.
                return lookup_or_wrap(static_cast<wxMDIClientWindow*>(frame.GetClientWindow()));
              })
      .method<on_create_client>("on_create_client");
}

// The toolkit deletes a closed child at once, even from under its own handler.
class TsmMDIChildFrame : public wxMDIChildFrame {
 public:
  using wxMDIChildFrame::wxMDIChildFrame;

  // The default close handler ends in Destroy, so this override catches a closing by the user as
  // well as a direct call. True tells the caller that the destruction is under way.
  bool Destroy() override {
    destroy_window(*this);
    return true;
  }
};

void define_MDIChildFrame(Generated<wxMDIChildFrame> klass) {
  klass
      .constructor<Identity::registered>([](wxMDIParentFrame& parent, int id, const wxString& title,
                                            Typed<wxPoint> position, Typed<wxSize> size, FrameStyle style,
                                            FrameName name) {
        auto* const child = new TsmMDIChildFrame(&parent, id, title, position, bounded(size), style, name);
        child->Show();  // A hidden one has no tab and cannot be activated.
        return child;
      })
      .method<&wxMDIChildFrame::Activate>("activate")
      .method<&wxMDIChildFrame::Maximize>("maximize")
      .method<&wxMDIChildFrame::Restore>("restore");
}

bool create_client(wxMDIClientWindow& client, wxMDIParentFrame& parent, Optional<Style> style) {
  // Only a window from `on_create_client` has no parent in this sense. One made by the constructor
  // has its parent from the start, and a successful call here gives one, so a second call is
  // refused.
  refuse_unless(!parent_of(client), "the client window has been created already");
  // Replaces the style of 0 that the window was made with.
  client.SetWindowStyleFlag(style);
  return client.Reparent(&parent);
}

void define_MDIClientWindow(Generated<wxMDIClientWindow> klass) {
  klass
      .constructor<Identity::registered>(
          [](wxMDIParentFrame& parent, Optional<Style> style) { return new_client_window(parent, style); })
      .method<create_client>("create_client");
}

const ClassRegistrar frame_class{"Frame", "Window", define_Frame};
const ClassRegistrar mdi_parent_frame_class{"MDIParentFrame", "Frame", define_MDIParentFrame};
// With Frame as its base, an MDI child also has the methods for bars, which is why
// `with_room_for_bars` exists.
const ClassRegistrar mdi_child_frame_class{"MDIChildFrame", "Frame", define_MDIChildFrame};
const ClassRegistrar mdi_client_window_class{"MDIClientWindow", "Window", define_MDIClientWindow};

}  // namespace
}  // namespace corvisto
