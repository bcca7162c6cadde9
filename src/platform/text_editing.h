// What the toolkit's text control lacks on GTK: undo and redo, and a length limit for several lines.
#pragma once

class wxTextCtrl;

namespace corvisto::platform {

// Forgets the edits so far. A control's edits are noted from the first call of any function here.
void start_history(wxTextCtrl& text);

bool can_undo(wxTextCtrl& text);
bool can_redo(wxTextCtrl& text);
void undo(wxTextCtrl& text);
void redo(wxTextCtrl& text);

// Limits what the user can enter; 0 for no limit.
void set_max_length(wxTextCtrl& text, int length);

}  // namespace corvisto::platform
