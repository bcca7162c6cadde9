// Wx::Window has too many methods for one file. Each of these adds one group of them.
#pragma once

#include "core/binding/binding.h"

namespace corvisto {

void define_window_geometry(Generated<wxWindow> klass);
void define_window_appearance(Generated<wxWindow> klass);
void define_window_input(Generated<wxWindow> klass);
void define_window_layout(Generated<wxWindow> klass);

}  // namespace corvisto
