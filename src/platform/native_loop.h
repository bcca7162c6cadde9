// GTK's event loops.
#pragma once

#include <functional>

class wxDialog;
class wxMenu;
typedef struct _GtkWindow GtkWindow;

namespace corvisto::platform {

bool native_events_pending();

// A window that was hidden stays on the screen until this is done, as every loop does by itself.
void flush_display();

bool loop_runs_in_other_thread();

// Has every loop run `action` whenever it wakes, be it for a signal alone, and finds `condition` true.
void run_in_loop_when(bool (*condition)(), void (*action)());

// Ends the modal loop of a dialog, native ones included, as if the user had cancelled it.
void cancel_modal(wxDialog& dialog);

// Answers every GTK dialog on the screen that `is_wanted` picks as if the user had cancelled it.
void cancel_gtk_dialogs(const std::function<bool(GtkWindow*)>& is_wanted);

void cancel_popup(wxMenu& menu);

}  // namespace corvisto::platform
