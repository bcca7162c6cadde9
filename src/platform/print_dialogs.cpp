/*
 * Runs GTK's print dialog on the settings of a wxPrintData, and cancels such dialogs on request.
 * The settings pass from the data into its native part, from there into the dialog, and back the
 * same way if the user accepts.
 */
#include "platform/print_dialogs.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/cmndata.h>
#include <wx/gtk/print.h>
#include <wx/window.h>

#include "platform/native_loop.h"

namespace corvisto::platform {
namespace {

// Null for no window, for one without a widget, and for a widget that is not inside a GTK window
// yet; the dialog then has no parent.
GtkWindow* toplevel_of(wxWindow* window) {
  GtkWidget* const widget = window ? window->GetHandle() : nullptr;
  GtkWidget* const toplevel = widget ? gtk_widget_get_toplevel(widget) : nullptr;
  return toplevel && GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr;
}

}  // namespace

bool choose_printer(wxPrintData& data, wxWindow* parent) {
  data.ConvertToNative();
  auto& native = static_cast<wxGtkPrintNativeData&>(*data.GetNativeData());

  GtkWidget* const dialog = gtk_print_unix_dialog_new(nullptr, toplevel_of(parent));
  GtkPrintUnixDialog* const print_dialog = GTK_PRINT_UNIX_DIALOG(dialog);
  gtk_print_unix_dialog_set_settings(print_dialog, native.GetPrintConfig());
  gtk_print_unix_dialog_set_manual_capabilities(
      print_dialog, GtkPrintCapabilities(GTK_PRINT_CAPABILITY_COPIES | GTK_PRINT_CAPABILITY_COLLATE |
                                         GTK_PRINT_CAPABILITY_REVERSE | GTK_PRINT_CAPABILITY_SCALE));
  const bool accepted = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
  if (accepted) {
    GtkPrintSettings* const settings = gtk_print_unix_dialog_get_settings(print_dialog);
    native.SetPrintConfig(settings);
    // The dialog made these settings for the caller, who has to drop them.
    g_object_unref(settings);
    // Without this step the choice would stay in the native part, and the fields of `data` would
    // keep their old values.
    data.ConvertFromNative();
  }
  gtk_widget_destroy(dialog);
  return accepted;
}

void cancel_print_dialogs() {
  cancel_gtk_dialogs(
      [](GtkWindow* window) { return GTK_IS_PRINT_UNIX_DIALOG(window) || GTK_IS_PAGE_SETUP_UNIX_DIALOG(window); });
}

}  // namespace corvisto::platform
