#include "platform/native_loop.h"

#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/printdlg.h>

#include "platform/print_dialogs.h"

namespace corvisto::platform {
namespace {

struct ConditionSource : GSource {
  bool (*condition)();
  void (*action)();
};

gboolean is_ready(GSource* source) { return static_cast<ConditionSource*>(source)->condition(); }

bool is_over(GtkWindow* window, GtkWidget* owner) {
  while ((window = gtk_window_get_transient_for(window))) {
    if (GTK_WIDGET(window) == owner) return true;
  }
  return false;
}

GPollFunc toolkit_poll = nullptr;
// Looked up beforehand, since a signal handler may wake it.
GMainContext* default_context = nullptr;
int (*waiting)(Poll, void*, unsigned, int) = nullptr;

int call_toolkit_poll(void* descriptors, unsigned count, int timeout) {
  return toolkit_poll(static_cast<GPollFD*>(descriptors), count, timeout);
}

int poll_through_waiting(GPollFD* descriptors, unsigned count, int timeout) {
  return waiting(call_toolkit_poll, descriptors, count, timeout);
}

}  // namespace

void wait_for_events_through(int (*wait)(Poll poll, void* descriptors, unsigned count, int timeout)) {
  // A host application may have a poll of its own, which goes on doing the waiting.
  default_context = g_main_context_default();
  toolkit_poll = g_main_context_get_poll_func(default_context);
  waiting = wait;
  g_main_context_set_poll_func(default_context, poll_through_waiting);
}

// This only writes to the context's wakeup descriptor, as GLib's own signal handlers do.
void wake_loops() { g_main_context_wakeup(default_context); }

void flush_display() {
  if (GdkDisplay* display = gdk_display_get_default()) gdk_display_flush(display);
}

bool loop_runs_in_other_thread() {
  if (!g_main_context_acquire(nullptr)) return true;
  g_main_context_release(nullptr);
  return false;
}

void run_in_loop_when(bool (*condition)(), void (*action)()) {
  static GSourceFuncs functions{
      .prepare = [](GSource* source, int*) { return is_ready(source); },
      .check = is_ready,
      // GLib dispatches a source that it once found ready without asking it again, even in a later iteration: the
      // toolkit's idle handler looks for pending events in the middle of a dispatch, after which the loop may return
      // and its condition no longer hold.
      .dispatch = [](GSource* source, GSourceFunc, void*) -> gboolean {
        if (is_ready(source)) static_cast<ConditionSource*>(source)->action();
        return G_SOURCE_CONTINUE;
      },
  };
  auto* const source = static_cast<ConditionSource*>(g_source_new(&functions, sizeof(ConditionSource)));
  source->condition = condition;
  source->action = action;
  g_source_attach(source, nullptr);
}

void cancel_gtk_dialogs(const std::function<bool(GtkWindow*)>& is_wanted) {
  GList* const windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next) {
    auto* const window = static_cast<GtkWindow*>(item->data);
    if (GTK_IS_DIALOG(window) && gtk_widget_get_visible(GTK_WIDGET(window)) && is_wanted(window)) {
      gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_CANCEL);
    }
  }
  g_list_free(windows);
}

void cancel_modal(wxDialog& dialog) {
  // A native dialog may run a message of its own in a loop that its end does not stop, as the file chooser does for
  // a folder that it cannot show.
  if (GtkWidget* owner = dialog.GetHandle()) {
    cancel_gtk_dialogs([owner](GtkWindow* window) { return is_over(window, owner); });
  }
  if (dialog.IsModal()) {
    dialog.EndModal(wxID_CANCEL);
  } else if (GtkWidget* widget = dialog.GetHandle();
             widget && GTK_IS_DIALOG(widget) && gtk_widget_get_visible(widget)) {
    gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
  } else if (dynamic_cast<wxPrintDialogBase*>(&dialog) || dynamic_cast<wxPageSetupDialogBase*>(&dialog)) {
    cancel_print_dialogs();  // They have no widget of their own: GTK makes and runs the dialog.
  }
}

void cancel_popup(wxMenu& menu) { gtk_menu_shell_cancel(GTK_MENU_SHELL(menu.m_menu)); }

}  // namespace corvisto::platform
