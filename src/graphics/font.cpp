// Wx::Font.

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// Each glyph is rendered whole, and a window grows with its font.
struct PointSize : Rule<int> {
  // Both 0 and -1 pass and are stored as they are; points() turns them into a real size later. -2
  // and 1001 raise an ArgumentError.
  static PointSize from(Value value) {
    const int size = value_to_int(value);
    if (size < -1 || size > 1000) fail(rb_eArgError, "a point size must be from 0 to 1000, or -1 for the default");
    return {size};
  }

  // Gives 12 for 12, but the normal font's own size for 0 or -1, so the toolkit has to get
  // points() and not value. Both users call require_display() before they get here.
  int points() const { return value > 0 ? value : wxNORMAL_FONT->GetPointSize(); }
};

// Wx::DEFAULT is the plain style.
struct FontStyle : Rule<wxFontStyle> {
  static FontStyle from(Value value) {
    const int style = value_to_int(value);
    // A number that is neither italic nor slant is not refused but gives the normal style.
    return {style == wxFONTSTYLE_ITALIC || style == wxFONTSTYLE_SLANT ? wxFontStyle(style) : wxFONTSTYLE_NORMAL};
  }
};

// A FONTWEIGHT_ number, or one of Wx::NORMAL, Wx::LIGHT and Wx::BOLD.
struct FontWeight : Rule<wxFontWeight> {
  static FontWeight from(Value value) {
    // The old constants lie below wxFONTWEIGHT_THIN, so they must be converted before the range
    // check, which would otherwise make Wx::BOLD normal.
    const int weight = wxFont::ConvertFromLegacyWeightIfNecessary(value_to_int(value));
    const bool is_known = weight >= wxFONTWEIGHT_THIN && weight <= wxFONTWEIGHT_MAX;
    // Rounds to the nearest hundred: 640 gives 600 and 650 gives 700. A number out of range gives
    // the normal weight.
    return {is_known ? wxFontInfo::GetWeightClosestToNumericValue(weight) : wxFONTWEIGHT_NORMAL};
  }
};

wxFont new_font(Arguments arguments) {
  // Either no arguments, or the four required ones and up to three optional ones. A wrong count is
  // reported before a display is asked for.
  if (!arguments.empty() && (arguments.size() < 4 || arguments.size() > 7)) no_matching_constructor();
  require_display();
  if (arguments.empty()) return {};
  return arguments.apply([](PointSize size, wxFontFamily family, FontStyle style, FontWeight weight,
                            Optional<bool> underlined, Optional<wxString> face,
                            Optional<wxFontEncoding, wxFONTENCODING_DEFAULT> encoding) {
    return wxFont(size.points(), family, style.value, weight.value, underlined, face, encoding);
  });
}

// A font without data starts from the normal one; the toolkit's has no size and no face.
wxFont& changeable(wxFont& font) {
  require_display();
  // This only shares the normal font's data. The toolkit's setters copy shared data before they
  // write, so wxNORMAL_FONT itself stays as it is.
  if (!font.IsOk()) font = *wxNORMAL_FONT;
  return font;
}

// The toolkit empties a font whose new face is not installed.
void set_face_name(wxFont& font, const wxString& face) {
  // The face is tried on a copy, and the receiver is assigned only after the check, so a font with
  // data keeps its old face when the new one is refused.
  wxFont changed = changeable(font);
  refuse_unless(changed.SetFaceName(face) && changed.IsOk(), "no such face is installed");
  font = changed;
}

void set_default_encoding(wxFontEncoding encoding) {
  // wxFONTENCODING_MAX only marks the end of the enumeration, hence the strict upper bound.
  refuse_unless(encoding >= wxFONTENCODING_SYSTEM && encoding < wxFONTENCODING_MAX, "there is no such encoding");
  wxFont::SetDefaultEncoding(encoding);
}

// The getters go straight to the toolkit. The setters go through changeable(), so they also work
// on a font made without arguments.
void define_Font(Generated<wxFont> klass) {
  klass.constructor([](Arguments arguments) { return new_font(arguments); })
      .class_method<&wxFont::GetDefaultEncoding>("get_default_encoding")
      .class_method<set_default_encoding>("set_default_encoding")
      .method<&wxFont::IsOk>("ok")
      .method<&wxFont::IsFixedWidth>("is_fixed_width")
      .method<&wxFont::GetFaceName>("get_face_name")
      .method<&wxFont::GetFamily>("get_family")
      .method<&wxFont::GetNativeFontInfoDesc>("get_native_font_info_desc")
      .method<&wxFont::GetPointSize>("get_point_size")
      .method<&wxFont::GetStyle>("get_style")
      .method<&wxFont::GetUnderlined>("get_underlined")
      .method<&wxFont::GetWeight>("get_weight")
      .method<set_face_name>("set_face_name")
      .method("set_family", [](wxFont& font, wxFontFamily family) { changeable(font).SetFamily(family); })
      .method("set_point_size", [](wxFont& font, PointSize size) { changeable(font).SetPointSize(size.points()); })
      .method("set_style", [](wxFont& font, FontStyle style) { changeable(font).SetStyle(style.value); })
      .method("set_underlined", [](wxFont& font, bool underlined) { changeable(font).SetUnderlined(underlined); })
      .method("set_weight", [](wxFont& font, FontWeight weight) { changeable(font).SetWeight(weight.value); });
}

const ClassRegistrar font_class{"Font", "Object", define_Font};

}  // namespace
}  // namespace corvisto
