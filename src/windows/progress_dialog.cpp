// Wx::ProgressDialog.
//
// The dialog needs an active event loop whenever it processes events. Left to itself it would install one for its
// whole life, and then crash or leak when loops begin or end in the meantime; so each call brings its own.

#include <wx/evtloop.h>
#include <wx/progdlg.h>

#include "core/binding/binding.h"
#include "platform/native_loop.h"
#include "windows/window_tree.h"

namespace corvisto {
namespace {

wxProgressDialog* new_progress_dialog(const wxString& title, const wxString& message, int maximum, wxWindow* parent,
                                      int style) {
  if (maximum < 0) fail(rb_eArgError, "the maximum is negative");
  const wxEventLoopGuarantor loop;
  auto* const dialog = new wxProgressDialog(title, message, maximum, parent, style);
  return parent ? owned_by(*parent, dialog) : dialog;
}

bool update(wxProgressDialog& dialog, int value, Optional<wxString> message) {
  // Here false would tell the script that the user has cancelled.
  if (value < 0 || value > dialog.GetRange()) refuse("the value is out of range", to_ruby(!dialog.WasCancelled()));
  const wxEventLoopGuarantor loop;
  const bool goes_on = dialog.Update(value, message);
  platform::flush_display();  // The last update hides the dialog.
  return goes_on;
}

void define_ProgressDialog(HandWritten<wxProgressDialog> klass) {
  klass
      .constructor([](const wxString& title, const wxString& message, Optional<int, 100> maximum,
                      Optional<wxWindow&> parent, Optional<int, wxPD_APP_MODAL | wxPD_AUTO_HIDE> style) {
        return new_progress_dialog(title, message, maximum, parent, style);
      })
      .method<update>("update")
      .method<&wxProgressDialog::Resume>("resume");
}

const ClassRegistrar progress_dialog_class{"ProgressDialog", "Dialog", define_ProgressDialog};

}  // namespace
}  // namespace corvisto
