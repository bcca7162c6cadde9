// Wx::Button with its subclasses, and Wx::CheckBox.

#include <wx/tglbtn.h>

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// The constructor of a control that shows a label.
template <class T, Default Name>
constexpr auto new_labelled =
    [](Parent parent, int id, const wxString& label, Typed<wxPoint> position, Typed<wxSize> size, Optional<Style> style,
       OptionalValidator validator,
       Optional<wxString, Name> name) { return new T(parent, id, label, position, size, style, validator, name); };

// The receiver may be a toggle button, because Wx::ToggleButton is registered below Wx::Button.
// The cast then gives null, and the script gets the refusal instead of a call through a null
// pointer.
void set_default(wxAnyButton& any_button) {
  auto* const button = dynamic_cast<wxButton*>(&any_button);
  refuse_unless(button, "a toggle button cannot be the default button");
  button->SetDefault();
}

// To the toolkit a toggle button is no wxButton, so these methods ask for no more than the two have in common.
void define_Button(Generated<wxButton> klass) {
  // The default size belongs to the toolkit's class and not to one button, so get_default_size
  // takes its receiver without using it.
  klass.constructor(new_labelled<wxButton, "button">)
      .method("get_label", [](wxAnyButton& button) { return button.GetLabel(); })
      .method("set_label", [](wxAnyButton& button, const wxString& label) { button.SetLabel(label); })
      .method<set_default>("set_default")
      .method("get_default_size", [](wxAnyButton&) { return wxButton::GetDefaultSize(); });
}

// The toolkit's setters take a bitmap bundle, while scripts pass a plain bitmap. The call converts
// one into the other. The setter is a template argument, so one function serves the label,
// pressed, focus and disabled bitmaps.
template <void (wxAnyButtonBase::*Set)(const wxBitmapBundle&)>
void set_bitmap(wxBitmapButton& button, const wxBitmap& bitmap) {
  (button.*Set)(bitmap);
}

void define_BitmapButton(Generated<wxBitmapButton> klass) {
  // What scripts call the "selected" bitmap is the toolkit's "pressed" one, so get_bitmap_selected
  // and set_bitmap_selected must stay bound to the same state.
  klass
      .constructor([](Parent parent, int id, const wxBitmap& bitmap, Typed<wxPoint> position, Typed<wxSize> size,
                      Optional<Style, wxBU_AUTODRAW> style, OptionalValidator validator,
                      Optional<wxString, "button"> name) {
        return new wxBitmapButton(parent, id, bitmap, position, size, style, validator, name);
      })
      .method<&wxBitmapButton::GetBitmapLabel>("get_bitmap_label")
      .method<set_bitmap<&wxBitmapButton::SetBitmapLabel>>("set_bitmap_label")
      .method<&wxBitmapButton::GetBitmapPressed>("get_bitmap_selected")
      .method<set_bitmap<&wxBitmapButton::SetBitmapPressed>>("set_bitmap_selected")
      .method<&wxBitmapButton::GetBitmapFocus>("get_bitmap_focus")
      .method<set_bitmap<&wxBitmapButton::SetBitmapFocus>>("set_bitmap_focus")
      .method<&wxBitmapButton::GetBitmapDisabled>("get_bitmap_disabled")
      .method<set_bitmap<&wxBitmapButton::SetBitmapDisabled>>("set_bitmap_disabled");
}

void define_ToggleButton(Generated<wxToggleButton> klass) {
  // An unnamed toggle button gets the same window name as an unnamed check box, so a search by
  // that name can find either.
  klass.constructor(new_labelled<wxToggleButton, "checkBox">)
      .method<&wxToggleButton::GetValue>("get_value")
      .method<&wxToggleButton::SetValue>("set_value");
}

void define_CheckBox(Generated<wxCheckBox> klass) {
  // Both get_value and is_checked read GetValue, so they cannot disagree.
  klass.constructor(new_labelled<wxCheckBox, "checkBox">)
      .method<&wxCheckBox::GetValue>("get_value")
      .method<&wxCheckBox::GetValue>("is_checked")
      .method<&wxCheckBox::SetValue>("set_value");
}

const ClassRegistrar button_class{"Button", "Control", define_Button};
const ClassRegistrar bitmap_button_class{"BitmapButton", "Button", define_BitmapButton};
// Being registered below Button gives a toggle button the label methods of define_Button. That is
// why those take a wxAnyButton: a wxButton receiver would not fit this class.
const ClassRegistrar toggle_button_class{"ToggleButton", "Button", define_ToggleButton};
const ClassRegistrar check_box_class{"CheckBox", "Control", define_CheckBox};

}  // namespace
}  // namespace corvisto
