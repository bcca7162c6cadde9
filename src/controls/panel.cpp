// Wx::Panel. A grid is one for scripts but not for the toolkit, so the methods take any window.

#include "core/binding/binding.h"
#include "windows/proxy.h"

namespace corvisto {
namespace {

// Only top-level windows have a default item.
wxTopLevelWindow* top_level_of(wxWindow& window) {
  return dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(&window));
}

wxButton* get_default_item(wxWindow& panel) {
  const wxTopLevelWindow* const top_level = top_level_of(panel);
  auto* const button = top_level ? dynamic_cast<wxButton*>(top_level->GetDefaultItem()) : nullptr;
  return has_ended(button) ? nullptr : button;
}

void set_default_item(wxWindow& panel, wxButton& button) {
  refuse_unless(top_level_of(panel) && top_level_of(panel) == top_level_of(button), "the button is in another window");
  button.SetDefault();
}

void define_Panel(HandWritten<wxPanel> klass) {
  klass
      .constructor([](Parent parent, Typed<int, wxID_ANY> id, Typed<wxPoint> position, Typed<wxSize> size,
                      Typed<Style, wxTAB_TRAVERSAL> style) {
        return new_window_or_proxy<wxPanel>(style, parent, id, position, size, style, "panel");
      })
      .method<get_default_item>("get_default_item")
      .method<set_default_item>("set_default_item")
      .method("init_dialog", [](wxWindow& panel) { panel.InitDialog(); });
}

const ClassRegistrar panel_class{"Panel", "Window", define_Panel};

}  // namespace
}  // namespace corvisto
