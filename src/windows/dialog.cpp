// Wx::Dialog, and the dialogs that ask for a text or a choice.

#include "windows/dialog.h"

#include <wx/choicdlg.h>
#include <wx/textdlg.h>

#include "core/binding/binding.h"
#include "windows/bounded_size.h"
#include "windows/window_tree.h"

namespace corvisto {
namespace {

// Ending a dialog that is not modal is an error in the toolkit, so it is refused here first. Both
// calls are virtual: for a TsmCommonDialog, IsModal tells whether a native dialog is running, and
// EndModal cancels that one.
void end_modal(wxDialog& dialog, int code) {
  refuse_unless(dialog.IsModal(), "the dialog is not modal");
  dialog.EndModal(code);
}

void define_Dialog(HandWritten<wxDialog> klass) {
  klass
      .constructor([](Typed<wxWindow&> parent, Typed<int, wxID_ANY> id, Typed<wxString> title, Typed<wxPoint> position,
                      Typed<wxSize> size, Typed<Style, wxDEFAULT_DIALOG_STYLE> style,
                      Typed<wxString, "dialogBox"> name) {
        return new BoundedSize<wxDialog>(parent, id, title, position, size, style, name);
      })
      .method<show_modal>("show_modal")
      .method<end_modal>("end_modal");
}

// The typed text reaches GetValue only when the user accepts. After a cancel, get_value still
// gives the text that the dialog was made with or that was last set.
void define_TextEntryDialog(HandWritten<wxTextEntryDialog> klass) {
  klass
      .constructor([](wxWindow& parent, const wxString& message, Optional<wxString, "Input Text"> caption,
                      Optional<wxString> value, Optional<Style, wxTextEntryDialogStyle> style,
                      Optional<wxPoint> position) {
        return owned_by(parent, new wxTextEntryDialog(&parent, message, caption, value, style, position));
      })
      .method<&wxTextEntryDialog::GetValue>("get_value")
      .method<&wxTextEntryDialog::SetValue>("set_value");
}

void define_SingleChoiceDialog(HandWritten<wxSingleChoiceDialog> klass) {
  klass
      .constructor([](wxWindow& parent, const wxString& message, const wxString& caption,
                      Optional<wxArrayString> choices, Optional<Value> /*client_data*/,
                      Optional<Style, wxCHOICEDLG_STYLE> style, Optional<wxPoint> position) {
        // The script may pass client data, but the parameter is unnamed and its value is dropped.
        // The choices go in without any.
        void** const no_client_data = nullptr;
        return owned_by(parent,
                        new wxSingleChoiceDialog(&parent, message, caption, choices, no_client_data, style, position));
      })
      .method<&wxSingleChoiceDialog::SetSelection>("set_selection")
      .method<&wxSingleChoiceDialog::GetSelection>("get_selection")
      .method<&wxSingleChoiceDialog::GetStringSelection>("get_string_selection");
}

const ClassRegistrar dialog_class{"Dialog", "Window", define_Dialog};
const ClassRegistrar text_entry_dialog_class{"TextEntryDialog", "Dialog", define_TextEntryDialog};
const ClassRegistrar single_choice_dialog_class{"SingleChoiceDialog", "Dialog", define_SingleChoiceDialog};

}  // namespace

// Blocks until the dialog closes, then gives its return code. The check comes first because a
// nested call would start a second modal loop on the same dialog; in a TsmCommonDialog it would
// also overwrite the pointer to the native dialog that is still running.
int show_modal(wxDialog& dialog) {
  refuse_unless(!dialog.IsModal(), "the dialog is modal already");
  return dialog.ShowModal();
}

}  // namespace corvisto
