// The controls that only show something: Wx::StaticText, StaticBox, StaticBitmap and StaticLine.

#include <wx/statline.h>

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// The constructor of a control that shows a text or a bitmap.
template <class T, class Content, Default Name>
constexpr auto new_static = [](Parent parent, Typed<int, wxID_ANY> id, Typed<Content> content, Typed<wxPoint> position,
                               Typed<wxSize> size, Typed<Style> style, Typed<wxString, Name> name) {
  // The text or bitmap is passed as the plain `value`, while the other arguments rely on their
  // wrappers' conversions. The new control belongs to its parent, which deletes it.
  return new T(parent, id, content.value, position, size, style, name);
};

// The template arguments choose the toolkit class, the kind of content and the window name used
// when the script gives none, here "message".
void define_StaticText(HandWritten<wxStaticText> klass) {
  klass.constructor(new_static<wxStaticText, wxString, "message">)
      .method<&wxStaticText::SetLabel>("set_label")
      .action<&wxStaticText::SetFont>("set_font");
}

void define_StaticBox(HandWritten<wxStaticBox> klass) {
  klass.constructor(new_static<wxStaticBox, wxString, "staticBox">);
}

// The bitmap takes the place that the label has in the two controls above, so the same constructor
// template fits.
void define_StaticBitmap(HandWritten<wxStaticBitmap> klass) {
  klass.constructor(new_static<wxStaticBitmap, wxBitmap, "staticBitmap">)
      .method("set_bitmap", [](wxStaticBitmap& picture, const wxBitmap& bitmap) { picture.SetBitmap(bitmap); });
}

// A line shows neither text nor bitmap, so it has no content argument and new_static does not fit.
// Its constructor also has a default style of its own, wxLI_HORIZONTAL.
void define_StaticLine(HandWritten<wxStaticLine> klass) {
  klass.constructor([](Parent parent, Typed<int, wxID_ANY> id, Typed<wxPoint> position, Typed<wxSize> size,
                       Typed<Style, wxLI_HORIZONTAL> style, Typed<wxString, "staticLine"> name) {
    return new wxStaticLine(parent, id, position, size, style, name);
  });
}

// StaticBitmap is registered under Window, the other three under Control, so methods added to
// Control do not reach StaticBitmap by way of its parent.
const ClassRegistrar static_text_class{"StaticText", "Control", define_StaticText};
const ClassRegistrar static_box_class{"StaticBox", "Control", define_StaticBox};
const ClassRegistrar static_bitmap_class{"StaticBitmap", "Window", define_StaticBitmap};
const ClassRegistrar static_line_class{"StaticLine", "Control", define_StaticLine};

}  // namespace
}  // namespace corvisto
