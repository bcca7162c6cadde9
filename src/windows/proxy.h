// Windows made with Wx::FRAME_PROXY.
//
// A proxy stands for the window that was active when it was made, so that a script inside another application
// can give its frames and dialogs that application's window as their parent. To the toolkit it is an ordinary
// window that is never shown.
#pragma once

#include "core/binding/binding.h"
#include "platform/adopted_window.h"
#include "platform/styles.h"

namespace corvisto {

template <class Window>
class Proxy final : public Window {
 public:
  template <class... Parameters>
  explicit Proxy(Parameters&&... arguments) : Window(std::forward<Parameters>(arguments)...), m_adopted(*this) {}

  // A window is hidden on its way out, which must not reach the adopted one. The same goes for m_end.
  bool Destroy() override {
    m_adopted.release();
    return Window::Destroy();
  }

  bool Show(bool show) override {
    if (!m_adopted.id() || show == IsShown()) return false;
    m_adopted.show(show);
    return true;
  }

  bool IsShown() const override { return m_adopted.is_shown(); }
  // The toolkit gives a modal dialog no parent that fails this.
  bool IsShownOnScreen() const override { return IsShown(); }
  void Raise() override { m_adopted.raise(); }
  void Lower() override { m_adopted.lower(); }

  wxString GetLabel() const override { return m_adopted.title(); }
  void SetLabel(const wxString& label) override { m_adopted.set_title(label); }
  // Only for a top-level window are these overrides.
  wxString GetTitle() const { return GetLabel(); }
  void SetTitle(const wxString& title) { SetLabel(title); }

 private:
  void DoEnable(bool enable) override { m_adopted.enable(enable); }

  void DoGetPosition(int* x, int* y) const override {
    const wxRect rect = m_adopted.outer_rect().value_or(wxRect());
    store({rect.x, rect.y}, x, y);
  }

  void DoGetSize(int* width, int* height) const override {
    store(m_adopted.outer_rect().value_or(wxRect()).GetSize(), width, height);
  }

  void DoGetClientSize(int* width, int* height) const override {
    store(m_adopted.inner_rect().value_or(wxRect()).GetSize(), width, height);
  }

  void DoSetSize(int x, int y, int width, int height, int flags) override {
    const std::optional<wxRect> old = m_adopted.outer_rect();
    const bool resizes = width != wxDefaultCoord || height != wxDefaultCoord;
    // A child is resized by its parent's layout, which has no say over another application's window.
    if (!old || (resizes && !this->IsTopLevel())) return;

    wxPoint position(x, y);
    if (!(flags & wxSIZE_ALLOW_MINUS_ONE)) position.SetDefaults(old->GetPosition());
    if (position != old->GetPosition()) m_adopted.move(position);

    wxSize size(width, height);
    size.SetDefaults(old->GetSize());
    if (size != old->GetSize()) m_adopted.resize(size);
  }

  static void store(wxSize pair, int* first, int* second) {
    if (first) *first = pair.x;
    if (second) *second = pair.y;
  }

  platform::AdoptedWindow m_adopted;
  Watch m_end{handle_of(this), [this] { m_adopted.release(); }};
};

// A new `Window` from the arguments; a proxy if `style` asks for one.
template <class Window, class... Parameters>
Window* new_window_or_proxy(long style, Parameters&&... arguments) {
  if (style & platform::frame_proxy) return new Proxy<Window>(std::forward<Parameters>(arguments)...);
  return new Window(std::forward<Parameters>(arguments)...);
}

}  // namespace corvisto
