// The application object, for the module functions that act on it.
#pragma once

#include "core/binding/value.h"

namespace corvisto {

// The Wx::App that was initialised last; `false` before there is one.
Value current_app_object();

// Processes the events that are waiting. False, with nothing done, while another yield is in progress.
bool yield_to_toolkit();

}  // namespace corvisto
