// Colours as pens and brushes take them.
#pragma once

#include "core/binding/binding.h"

namespace corvisto {

// A Wx::Colour, or the name of a colour.
struct ColourOrName : Rule<wxColour> {
  static ColourOrName from(Value value);
};

// One colour or three components. Any other number of arguments changes nothing.
template <class T>
void set_colour(T& object, Arguments arguments) {
  if (arguments.size() == 1) object.SetColour(ColourOrName::from(arguments[0]));
  if (arguments.size() == 3) {
    arguments.apply(
        [&](unsigned char red, unsigned char green, unsigned char blue) { object.SetColour(red, green, blue); });
  }
}

}  // namespace corvisto
