// Wx::Window has too many methods for one file. Each of these adds one group of them.
#pragma once

#include "core/binding/binding.h"

class wxTextCtrl;

namespace corvisto {

void define_window_geometry(Generated<wxWindow> klass);
void define_window_appearance(Generated<wxWindow> klass);
void define_window_input(Generated<wxWindow> klass);
void define_window_drops(Generated<wxWindow> klass);
void define_window_layout(Generated<wxWindow> klass);

// A window's title or label. On a text entry the toolkit has neither; its text takes that place.
wxString title_of(const wxWindow& window);
void set_title(wxWindow& window, const wxString& title);

// No change of a text control's text may begin while the toolkit is in the middle of one. A whole new text is fine
// from the text event of another: the toolkit sends that event once it has finished.
wxTextCtrl& changeable(wxTextCtrl& text);

}  // namespace corvisto
