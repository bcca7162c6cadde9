// Chains of event handlers.
//
// The only handlers that a script has are windows, and the toolkit refuses to chain those. So the chain is kept
// here, and the toolkit sees it through two relays around each window that has one. A handler in another's
// chain takes part with its connected blocks; what the toolkit itself does with a window's events stays with
// that window.
#pragma once

#include <wx/window.h>

namespace corvisto {

wxEvtHandler* next_handler(const wxEvtHandler& handler);
wxEvtHandler* previous_handler(const wxEvtHandler& handler);
void set_next_handler(wxEvtHandler& handler, wxEvtHandler& next);
void set_previous_handler(wxEvtHandler& handler, wxEvtHandler& previous);

// The handler that sees a window's events first: the window itself, unless the script chose another.
wxEvtHandler* first_handler(wxWindow& window);
void set_first_handler(wxWindow& window, wxEvtHandler& handler);

void push_handler(wxWindow& window, wxEvtHandler& handler);
// Takes a pushed handler out; false if it is not in front of the window.
bool remove_handler(wxWindow& window, wxEvtHandler* handler);

}  // namespace corvisto
