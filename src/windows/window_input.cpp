// Wx::Window: focus, mouse, helpers for the user's input, and validation.

#include <wx/caret.h>
#include <wx/tooltip.h>

#include "platform/native_loop.h"
#include "platform/native_window.h"
#include "windows/window.h"

namespace corvisto {
namespace {

// The toolkit wants a window that captures the mouse to handle the loss of it, and to let go before it ends.
struct MouseCapture {
  bool is_held = false;  // Also while a later capture hides this one.
  Watch window_end;
};

void release_capture(wxWindow& window) {
  // Captures form a stack, from which only the top can be taken.
  while (attached<MouseCapture>(window).is_held && wxWindow::GetCapture()) {
    wxWindow& top = *wxWindow::GetCapture();
    attached<MouseCapture>(top).is_held = false;
    top.ReleaseMouse();
  }
}

void capture_mouse(wxWindow& window) {
  MouseCapture& capture = attached<MouseCapture>(window);
  refuse_unless(!capture.is_held && !window.HasCapture(), "the window has captured the mouse already");
  refuse_unless(platform::is_on_screen(window), "the window is not shown");
  if (!capture.window_end.is_active()) {
    capture.window_end.reset(&handle_of(&window), [&window] { release_capture(window); });
    window.Bind(wxEVT_MOUSE_CAPTURE_LOST, [&capture](wxMouseCaptureLostEvent&) { capture.is_held = false; });
  }
  window.CaptureMouse();
  capture.is_held = true;
}

void release_mouse(wxWindow& window) {
  refuse_unless(window.HasCapture(), "the window has not captured the mouse");
  attached<MouseCapture>(window).is_held = false;
  window.ReleaseMouse();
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
  define_focus_and_mouse(klass);
  define_helpers(klass);
  define_validation(klass);
}

}  // namespace corvisto
