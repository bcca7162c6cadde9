// Wx::Colour and Wx::Palette.

#include "graphics/colour.h"

namespace corvisto {
namespace {

// The database comes first: left alone, the toolkit asks GTK, whose "GREEN" is another colour than Wx::GREEN.
wxColour colour_named(const wxString& name) {
  // The database must exist by now; define_stock_objects makes one if the display has not. A name
  // that it lacks, such as "#00FF00", goes on to the toolkit's own parser.
  const wxColour known = wxTheColourDatabase->Find(name);
  return known.IsOk() ? known : wxColour(name);
}

wxColour new_colour(Arguments arguments) {
  if (arguments.empty()) return {};
  // Only three arguments are components; with one, two or more than three, the first is read as a
  // name.
  if (arguments.size() != 3) return colour_named(value_to_string(arguments[0]));
  return arguments.apply(
      [](unsigned char red, unsigned char green, unsigned char blue) { return wxColour(red, green, blue); });
}

void define_Colour(HandWritten<wxColour> klass) {
  klass.constructor([](Arguments arguments) { return new_colour(arguments); })
      .method<&wxColour::Red>("red")
      .method<&wxColour::Green>("green")
      .method<&wxColour::Blue>("blue")
      .method<&wxColour::IsOk>("ok");
}

using Components = std::vector<unsigned char>;

wxPalette new_palette(const Components& red, const Components& green, const Components& blue) {
  // The length of red decides the number of entries, and the constructor reads as many from the
  // other two. Longer ones are allowed: with 2 reds and 3 greens, the last green is ignored.
  if (green.size() < red.size() || blue.size() < red.size()) {
    fail(rb_eArgError, "a palette needs a green and a blue value for each red one");
  }
  return wxPalette(red.size(), red.data(), green.data(), blue.data());
}

std::optional<std::array<unsigned char, 3>> get_rgb(wxPalette& palette, int pixel) {
  std::array<unsigned char, 3> rgb;
  // The array has no values until GetRGB succeeds, so a pixel outside the palette returns an empty
  // optional instead.
  if (pixel < 0 || !palette.GetRGB(pixel, &rgb[0], &rgb[1], &rgb[2])) return {};
  return rgb;
}

void define_Palette(HandWritten<wxPalette> klass) {
  klass.constructor([](Components red, Components green, Components blue) { return new_palette(red, green, blue); })
      .method<&wxPalette::GetPixel>("get_pixel")
      .method<get_rgb>("get_rgb")
      .method<&wxPalette::IsOk>("ok");
}

const ClassRegistrar colour_class{"Colour", "Object", define_Colour};
const ClassRegistrar palette_class{"Palette", "Object", define_Palette};

}  // namespace

ColourOrName ColourOrName::from(Value value) {
  // Names take the same path as in Wx::Colour.new, so both give the same colour.
  return {value.is_string() ? colour_named(value_to_string(value)) : value_to_ref<wxColour>(value)};
}

}  // namespace corvisto
