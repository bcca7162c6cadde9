// Event types that scripts can name and connect to, but that this toolkit no longer has. Nothing sends them.
#pragma once

#include <wx/event.h>

namespace corvisto::platform::unsent {

// As inline variables these exist once in the whole program, so each gets a single number that all
// source files share. Were they static, every file would draw its own, and a handler connected in
// one would miss an event named in another.
inline const wxEventType nc_left_down = wxNewEventType();
inline const wxEventType nc_left_up = wxNewEventType();
inline const wxEventType nc_middle_down = wxNewEventType();
inline const wxEventType nc_middle_up = wxNewEventType();
inline const wxEventType nc_right_down = wxNewEventType();
inline const wxEventType nc_right_up = wxNewEventType();
inline const wxEventType nc_motion = wxNewEventType();
inline const wxEventType nc_enter_window = wxNewEventType();
inline const wxEventType nc_leave_window = wxNewEventType();
inline const wxEventType nc_left_dclick = wxNewEventType();
inline const wxEventType nc_middle_dclick = wxNewEventType();
inline const wxEventType nc_right_dclick = wxNewEventType();
// The numbers are handed out while the program runs. They cannot serve as case labels, and should
// not be stored or compared with those of another run.
inline const wxEventType power = wxNewEventType();
inline const wxEventType paint_icon = wxNewEventType();
inline const wxEventType setting_changed = wxNewEventType();
inline const wxEventType draw_item = wxNewEventType();
inline const wxEventType measure_item = wxNewEventType();
inline const wxEventType compare_item = wxNewEventType();
inline const wxEventType list_get_info = wxNewEventType();
inline const wxEventType list_set_info = wxNewEventType();

}  // namespace corvisto::platform::unsent
