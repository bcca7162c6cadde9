// Text between Ruby and the toolkit.
//
// Ruby's side is UTF-8. A byte that is no part of valid UTF-8 travels as a private-use character, so that it
// comes back as it went in. Text ends at its first NUL.
#pragma once

#include <wx/string.h>

#include "core/binding/value.h"

namespace corvisto {

// A String, or what `to_str` gives; TypeError otherwise.
Value value_to_ruby_string(Value value);

wxString value_to_string(Value value);
Value string_to_value(const wxString& text);

// Makes the toolkit spell file names the same way, whatever the locale.
void init_file_name_encoding();

}  // namespace corvisto
