// Wx::Caret.

#include <wx/caret.h>

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// The toolkit keeps a bitmap of what lies under the caret.
wxSize caret_size(wxSize size) {
  constexpr int largest = 4096;
  if (std::min(size.x, size.y) < 0 || std::max(size.x, size.y) > largest) {
    fail(rb_eArgError, "a caret is 0 to 4096 pixels wide and high");
  }
  return size;
}

// The toolkit restarts a caret's timer with the blink time, and takes -1 there for the interval it had before: for a
// new caret, none, and its timer would fire without pause. A negative time means that carets do not blink, as 0 does.
void set_blink_time(int milliseconds) { wxCaret::SetBlinkTime(std::max(milliseconds, 0)); }

// A caret draws in its window from a timer, whether or not the window has been given it. So it ends with the window.
class TsmCaret : public Tracked<wxCaret> {
 public:
  TsmCaret(wxWindow& window, wxSize size)
      : Tracked(&window, size), m_window_end(handle_of(&window), [this] { end_with_window(); }) {}

  // The toolkit cannot draw a caret with no width or no height: it would make an empty bitmap of what lies under
  // it, and the process aborts. Such a caret still counts as shown, and appears once it has a size.
  void DoShow() override {
    if (IsOk()) Tracked::DoShow();
  }

  void OnSetFocus() override {
    if (IsOk()) Tracked::OnSetFocus();
  }

  void OnKillFocus() override {
    if (IsOk()) Tracked::OnKillFocus();
  }

 private:
  void end_with_window() {
    if (GetWindow()->GetCaret() == this) return handle_of(this).end();
    while (IsVisible()) Hide();
    delete_object(this);
  }

  Watch m_window_end;
};

void define_Caret(Generated<wxCaret> klass) {
  klass.constructor([](wxWindow& window, wxSize size) { return new TsmCaret(window, caret_size(size)); })
      .class_method<&wxCaret::GetBlinkTime>("get_blink_time")
      .class_method<set_blink_time>("set_blink_time")
      .method("get_window", [](wxCaret& caret) { return lookup_or_wrap(caret.GetWindow()); })
      .method<&wxCaret::IsOk>("is_ok")
      .method<&wxCaret::IsVisible>("is_visible")
      .method("show", [](wxCaret& caret, Optional<bool, true> show) { caret.Show(show); })
      .method<&wxCaret::Hide>("hide")
      .method("get_position", [](wxCaret& caret) { return caret.GetPosition(); })
      .method("move", [](wxCaret& caret, wxPoint position) { caret.Move(position); })
      .method("move_xy", [](wxCaret& caret, int x, int y) { caret.Move(x, y); })
      .method("get_size", [](wxCaret& caret) { return caret.GetSize(); })
      .method("set_size", [](wxCaret& caret, wxSize size) { caret.SetSize(caret_size(size)); })
      .method("set_size_xy", [](wxCaret& caret, int width, int height) {
        caret.SetSize(caret_size({width, height}));
      });
}

const ClassRegistrar caret_class{"Caret", "Object", define_Caret};

}  // namespace
}  // namespace corvisto
