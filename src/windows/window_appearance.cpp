// Wx::Window: visibility, styles, colours and painting.

#include <wx/dcbuffer.h>
#include <wx/textctrl.h>

#include "platform/native_window.h"
#include "platform/text_editing.h"
#include "windows/fixed_styles.h"
#include "windows/window.h"

namespace corvisto {
namespace {

// A multi-line text control writes its whole text again in the new font, and sends the text event in the middle.
void set_font(wxWindow& window, const wxFont& font) {
  // wxTextCtrl is looked for at run time, since any window can arrive here. Every other window
  // takes the font directly.
  auto* const text = dynamic_cast<wxTextCtrl*>(&window);
  if (!text) return void(window.SetFont(font));
  // The guard stays in scope until SetFont has returned, so it also covers the text event sent
  // from within that call.
  const platform::Writing writing(changeable(*text));
  text->SetFont(font);
}

// Bits in the fixed mask keep their present value and only the rest follow the request. With fixed
// 0110, present 0011 and requested 1100, the result is 1000 | 0010 = 1010. A script's attempt to
// change a fixed bit is dropped without an error.
void set_style(wxWindow& window, Style style) {
  const long fixed = fixed_styles(window);
  window.SetWindowStyleFlag((style & ~fixed) | (window.GetWindowStyleFlag() & fixed));
}

// The toolkit's ClearBackground does nothing on GTK 3.
void clear(wxWindow& window) {
  // Off the screen there is nothing to clear, so the call does nothing instead of raising an
  // error.
  if (!platform::is_on_screen(window)) return;
  wxClientDC dc(&window);
  dc.SetBackground(window.GetBackgroundColour());
  dc.Clear();
}

void thaw(wxWindow& window) {
  // Freezes nest, so the window stays frozen until each one has its thaw. A thaw too many is
  // refused here, before the toolkit's count could go wrong.
  refuse_unless(window.IsFrozen(), "the window is not frozen");
  window.Thaw();
}

void paint(wxWindow& window) {
  // Without a block this returns before the check below, so such a call does nothing even outside
  // a paint event.
  if (!block_given()) return;
  refuse_unless(window.GTKPaintContext(), "a window can only be painted from its paint event");
  // Drawing goes to a buffer, which reaches the window when dc is destroyed, after the block has
  // returned.
  wxBufferedPaintDC dc(&window);
  // On a scrolled window this shifts the origin by the scroll position, so the block can draw in
  // the coordinates of the whole content.
  window.PrepareDC(dc);
  // The device context is a local that ends with this call, so it is lent to the block and not
  // handed over.
  yield(Loan(static_cast<wxDC&>(dc)));
}

void define_look(Generated<wxWindow> klass) {
  klass.method("show", [](wxWindow& window, Optional<bool, true> show) { return window.Show(show); })
      .method<&wxWindow::Hide>("hide")
      .method<&wxWindow::IsShown>("is_shown")
      .method("get_window_style_flag", [](wxWindow& window) { return Style{window.GetWindowStyleFlag()}; })
      .method<set_style>("set_window_style_flag")
      .method<set_style>("set_window_style")
      .method("get_extra_style", [](wxWindow& window) { return Style{window.GetExtraStyle()}; })
      .method("set_extra_style", [](wxWindow& window, Style style) { window.SetExtraStyle(style); })
      .method<&wxWindow::SetThemeEnabled>("set_theme_enabled")
      .method<&wxWindow::GetBackgroundColour>("get_background_colour")
      .action<&wxWindow::SetBackgroundColour>("set_background_colour")
      .method<&wxWindow::GetForegroundColour>("get_foreground_colour")
      .action<&wxWindow::SetForegroundColour>("set_foreground_colour")
      .method<&wxWindow::GetFont>("get_font")
      .method<set_font>("set_font")
      .method<&wxWindow::GetCharHeight>("get_char_height")
      .method<&wxWindow::GetCharWidth>("get_char_width")
      .action<&wxWindow::SetCursor>("set_cursor");
}

void define_painting(Generated<wxWindow> klass) {
  // The toolkit's overloads of IsExposed get a name each, told apart by the form of their
  // arguments.
  klass
      .method("refresh",
              [](wxWindow& window, Optional<bool, true> erase, Optional<wxRect*> rect) { window.Refresh(erase, rect); })
      .method<&wxWindow::Update>("update")
      .method<clear>("clear")
      .method<&wxWindow::Freeze>("freeze")
      .method<thaw>("thaw")
      .method<&wxWindow::IsRetained>("is_retained")
      .method("get_update_region", [](wxWindow& window) { return wrap_shared_copy(window.GetUpdateRegion()); })
      .method("is_exposed", [](wxWindow& window, int x, int y, int width,
                               int height) { return window.IsExposed(x, y, width, height); })
      .method("is_exposed_xy", [](wxWindow& window, int x, int y) { return window.IsExposed(x, y); })
      .method("is_exposed_point", [](wxWindow& window, wxPoint point) { return window.IsExposed(point); })
      .method("is_exposed_rect", [](wxWindow& window, wxRect rect) { return window.IsExposed(rect); })
      .hand_written()
      .method<paint>("paint");
}

}  // namespace

void define_window_appearance(Generated<wxWindow> klass) {
  define_look(klass);
  define_painting(klass);
}

}  // namespace corvisto
