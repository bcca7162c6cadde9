// The print dialogs of GTK, which the toolkit runs in loops of their own.
#pragma once

class wxPrintData;
class wxWindow;

namespace corvisto::platform {

// Shows the print dialog with the settings of `data`, and keeps what the user chose there unless they cancel.
// It prints nothing. True if they accepted.
bool choose_printer(wxPrintData& data, wxWindow* parent);

// Cancels every print or page setup dialog that is on the screen.
void cancel_print_dialogs();

}  // namespace corvisto::platform
