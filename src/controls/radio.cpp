// Wx::RadioBox and Wx::RadioButton.

#include "controls/item_list.h"
#include "platform/native_controls.h"

namespace corvisto {
namespace {

// The rows or columns of a radio box. Without a number, each button has its own; GTK allocates all, even empty ones.
int major_dimension(int wanted, const wxArrayString& items) {
  // An empty list counts as one item, so the result is never 0. With three items, a wanted 0 or -1
  // gives 3, 2 gives 2, and 10 gives 3.
  const int count = std::max<int>(items.size(), 1);
  return wanted > 0 ? std::min(wanted, count) : count;
}

void define_RadioBox(HandWritten<wxRadioBox> klass) {
  klass
      .constructor([](Parent parent, Typed<int, wxID_ANY> id, Typed<wxString> label, Typed<wxPoint> position,
                      Typed<wxSize> size, Typed<wxArrayString> items, Typed<int> dimension,
                      Typed<Style, wxRA_SPECIFY_COLS> style) {
        // The dimension counts columns under the default style and rows under wxRA_SPECIFY_ROWS;
        // the same cap suits both, as neither needs more than one per button. Three items without
        // a dimension thus stand side by side in three columns.
        return new wxRadioBox(parent, id, label, position, size, items.value, major_dimension(dimension, items), style,
                              wxDefaultValidator, "radioBox");
      })
      .method("get_string", [](wxRadioBox& box, ItemIndex n) { return box.GetString(n); })
      .method("set_selection", [](wxRadioBox& box, ItemIndex n) { box.SetSelection(n); })
      .method("get_string_selection",
              [](wxRadioBox& box) { return box.IsEmpty() ? wxString() : box.GetStringSelection(); })
      .action<&wxRadioBox::SetStringSelection>("set_string_selection");
}

void define_RadioButton(HandWritten<wxRadioButton> klass) {
  klass
      .constructor([](Parent parent, Typed<int, wxID_ANY> id, Typed<wxString> label, Typed<wxPoint> position,
                      Typed<wxSize> size, Typed<Style> style) {
        // The parent window owns the new button and deletes it, so the bare `new` needs no
        // matching delete here.
        return new wxRadioButton(parent, id, label, position, size, style, wxDefaultValidator, "radioButton");
      })
      .method<&wxRadioButton::GetValue>("get_value")
      .method("set_value", [](wxRadioButton& button, TrueOnly select) {
        // Selecting and clearing take different paths. SetValue(true) lets the toolkit switch off
        // the other buttons of the group, while clearing leaves no button to take over and goes
        // through the platform layer.
        select ? button.SetValue(true) : platform::clear_radio_button(button);
      });
}

const ClassRegistrar radio_box_class{"RadioBox", "Window", define_RadioBox};
const ClassRegistrar radio_button_class{"RadioButton", "Window", define_RadioButton};

}  // namespace
}  // namespace corvisto
