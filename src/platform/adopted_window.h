// A window, usually another application's, that a proxy stands for.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>
#include <vector>

class wxWindow;

namespace corvisto::platform {

// It is known by its X id alone, and may be gone at any moment. Then, as when there never was one, the setters
// do nothing and the getters give nothing.
class AdoptedWindow {
 public:
  // Adopts the active window for `proxy`, whose own widget stays hidden from now on. The top-level windows that
  // would belong to the proxy belong to the adopted window.
  explicit AdoptedWindow(wxWindow& proxy);
  AdoptedWindow(const AdoptedWindow&) = delete;
  ~AdoptedWindow();

  // What the nearest proxy at or around `window` has adopted; null if there is no such proxy.
  static AdoptedWindow* around(const wxWindow& window);

  // Lets go of the window, and leaves it as it is.
  void release();
  // 0 for none.
  unsigned long id() const { return m_id; }

  bool is_shown() const;
  void show(bool show);
  void raise();
  void lower();

  wxString title() const;
  void set_title(const wxString& title);

  // On the screen: without the window manager's decorations, and with them.
  std::optional<wxRect> inner_rect() const;
  std::optional<wxRect> outer_rect() const;
  void move(wxPoint position);
  void resize(wxSize outer_size);

  // No click reaches the window while it is disabled, or while a modal dialog runs that began after its adoption.
  void enable(bool enable);
  static void modal_dialog_begins(const wxWindow& dialog);
  static void modal_dialog_ends(const wxWindow& dialog);

 private:
  void update_shield();

  WXWidget m_widget;
  unsigned long m_id;
  unsigned long m_shield = 0;
  bool m_enabled = true;
  std::vector<const wxWindow*> m_modal_dialogs;
};

// Hands a top-level window whose owner is a proxy on to the adopted window. It happens by itself when the window
// is shown.
void hand_to_adopted_owner(const wxWindow& top_level);

}  // namespace corvisto::platform
