// Wx::Control.

#include "windows/window.h"

namespace corvisto {
namespace {

void define_Control(Generated<wxControl> klass) {
  // A script's event given to command runs the control's handlers as if the user had acted. Labels
  // go through title_of and set_title, not through GetLabel and SetLabel directly.
  klass
      .constructor([](Parent parent, int id, Typed<wxPoint> position, Typed<wxSize> size, Optional<Style> style,
                      OptionalValidator validator, Optional<wxString, "control"> name) {
        return new wxControl(parent, id, position, size, style, validator, name);
      })
      .method<&wxControl::Command>("command")
      .method<title_of>("get_label")
      .method<set_title>("set_label");
}

const ClassRegistrar control_class{"Control", "Window", define_Control};

}  // namespace
}  // namespace corvisto
