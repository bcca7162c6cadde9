// GTK's event loops.
#pragma once

#include <functional>

class wxDialog;
class wxMenu;
typedef struct _GtkWindow GtkWindow;

namespace corvisto::platform {

// The poll through which GLib waits for events, with the descriptors that it watches.
using Poll = int (*)(void* descriptors, unsigned count, int timeout);

// Has every loop wait for events through `wait`, which is to call `poll` with the rest of its arguments.
void wait_for_events_through(int (*wait)(Poll poll, void* descriptors, unsigned count, int timeout));

// Makes a loop that is waiting for events look again at once. Safe from any thread and in a signal handler.
void wake_loops();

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
