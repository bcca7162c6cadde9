// Wx::Window: focus, mouse, helpers for the user's input, and validation.

#include <wx/caret.h>
#include <wx/eventfilter.h>
#include <wx/tooltip.h>

#include "platform/native_loop.h"
#include "platform/native_window.h"
#include "windows/window.h"

namespace corvisto {
namespace {

// The toolkit keeps a stack of the windows that captured the mouse, out of reach. Releasing the top gives the capture
// back to the window beneath, and a window that ended on the stack would get it later. These are the windows on it
// that captured through a script, bottom first; the toolkit's own captures may lie between them.
auto& holders = *new std::vector<wxWindow*>;
// Those that the toolkit has still to tell that they lost the mouse, and whether a script is being told.
auto& losing = *new std::vector<wxWindow*>;
bool is_losing = false;

bool holds(const wxWindow& window) { return std::ranges::find(holders, &window) != holders.end(); }

// The toolkit takes only the top off its stack.
void release_top(wxWindow& top) {
  std::erase(holders, &top);
  top.ReleaseMouse();
  // The window beneath fails to take the capture back if it has lost its native window since, yet stays on the stack.
  if (!holders.empty() && !wxWindow::GetCapture()) release_top(*holders.back());
}

// Whatever captured the mouse after an ending window lets go of it too.
void release_capture(wxWindow& window) {
  std::erase(losing, &window);
  while (holds(window) || wxWindow::GetCapture() == &window) {
    wxWindow* const top = wxWindow::GetCapture();
    release_top(top ? *top : *holders.back());
  }
}

// When the capture is taken away, the toolkit lets go of the pointer first, then tells each window on its stack, top
// first, and empties the stack. It wants each to handle the event, and a script's block could keep the event from any
// other. While a window still holds the mouse, the event is one that somebody passed on.
class CaptureLostFilter : public wxEventFilter {
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_MOUSE_CAPTURE_LOST) [[likely]]
      return Event_Skip;
    auto* const window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!window || wxWindow::GetCapture()) return Event_Skip;
    losing.insert(losing.end(), holders.begin(), holders.end());
    holders.clear();
    if (std::erase(losing, window) == 0) return Event_Skip;

    const bool outer = std::exchange(is_losing, true);
    window->GetEventHandler()->ProcessEvent(event);  // An event passes the filters only once.
    is_losing = outer;
    return Event_Processed;
  }
};

void capture_mouse(wxWindow& window) {
  refuse_unless(!is_losing, "the mouse capture is being taken away");
  refuse_unless(!holds(window) && !window.HasCapture(), "the window has captured the mouse already");
  refuse_unless(platform::is_on_screen(window) && platform::can_capture_mouse(window), "the window is not shown");
  window.CaptureMouse();
  holders.push_back(&window);
}

void release_mouse(wxWindow& window) {
  refuse_unless(!is_losing, "the mouse capture is being taken away");
  refuse_unless(window.HasCapture(), "the window has not captured the mouse");
  release_top(window);
}

bool popup_menu(wxWindow& window, wxMenu& menu, wxPoint position) {
  refuse_unless(!menu.IsAttached() && !menu.GetParent() && !menu.GetInvokingWindow(), "the menu is in use");
  refuse_unless(platform::is_on_screen(window), "the window is not shown");
  const EventLoop loop(&window, [&menu] { platform::cancel_popup(menu); });
  return window.PopupMenu(&menu, position);
}

// The toolkit would take a caret made for another window, and that window would delete it too.
void set_caret(wxWindow& window, wxCaret* caret) {
  if (caret == window.GetCaret()) return;
  require_no_owner(caret);
  refuse_unless(!caret || caret->GetWindow() == &window, "the caret was made for another window");
  window.SetCaret(adopt(caret));
}

void set_tool_tip(wxWindow& window, wxToolTip* tip) {
  if (tip != window.GetToolTip()) window.SetToolTip(adopt(tip));
}

// The toolkit deletes the old validator before it has the new one's copy. So the copy is made first, and this
// stands in to deliver it.
class CopiedValidator : public wxValidator {
 public:
  explicit CopiedValidator(wxObject* copy) : m_copy(copy) {}
  wxObject* Clone() const override { return m_copy; }

 private:
  wxObject* m_copy;
};

void set_validator(wxWindow& window, const wxValidator& validator) {
  if (wxObject* copy = validator.Clone()) window.SetValidator(CopiedValidator(copy));
}

void define_focus_and_mouse(Generated<wxWindow> klass) {
  klass.method("enable", [](wxWindow& window, Optional<bool, true> enable) { return window.Enable(enable); })
      .action<&wxWindow::Disable>("disable")
      .method<&wxWindow::IsEnabled>("is_enabled")
      .method<&wxWindow::SetFocus>("set_focus")
      .method<&wxWindow::SetFocusFromKbd>("set_focus_from_kbd")
      .method<capture_mouse>("capture_mouse")
      .method<release_mouse>("release_mouse")
      .method<&wxWindow::HasCapture>("has_capture")
      .method<&wxWindow::WarpPointer>("warp_pointer");
}

void define_helpers(Generated<wxWindow> klass) {
  klass.method<popup_menu>("popup_menu")
      .method("popup_menu_xy",
              [](wxWindow& window, wxMenu& menu, int x, int y) {
                return popup_menu(window, menu, {x, y});
              })
      .method<&wxWindow::SetAcceleratorTable>("set_accelerator_table")
      .method("get_caret", [](wxWindow& window) { return lookup_or_wrap(window.GetCaret()); })
      .method<set_caret>("set_caret")
      .method("get_tool_tip", [](wxWindow& window) { return lookup_or_wrap(window.GetToolTip()); })
      .method<set_tool_tip>("set_tool_tip")
      .method("set_tool_tip_string", [](wxWindow& window, const wxString& text) { window.SetToolTip(text); });
}

void define_validation(Generated<wxWindow> klass) {
  klass.method("get_validator", [](wxWindow& window) { return lookup_or_wrap(window.GetValidator()); })
      .method<set_validator>("set_validator")
      .method<&wxWindow::Validate>("validate")
      .method<&wxWindow::TransferDataToWindow>("transfer_data_to_window")
      .method<&wxWindow::TransferDataFromWindow>("transfer_data_from_window")
      .method<&wxWindow::InitDialog>("init_dialog");
}

}  // namespace

void define_window_input(Generated<wxWindow> klass) {
  wxEvtHandler::AddFilter(new CaptureLostFilter);
  on_window_end(release_capture);
  define_focus_and_mouse(klass);
  define_helpers(klass);
  define_validation(klass);
}

}  // namespace corvisto
