// What the subclasses of Wx::Dialog share with it.
#pragma once

#include <wx/dialog.h>

namespace corvisto {

// Refuses a dialog that is modal already.
int show_modal(wxDialog& dialog);

}  // namespace corvisto
