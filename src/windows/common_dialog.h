// The base of the dialogs that GTK provides: for a message, a file, a directory, a colour or a font.
#pragma once

#include "windows/dialog.h"

namespace corvisto {

// The toolkit's own are only half a window: some have no widget, their parents do not know of them, and many of
// their settings are fixed when they are made. So the script's dialog is a plain one that keeps the settings and the
// results and is never shown itself. A native dialog exists only during ShowModal.
class TsmCommonDialog : public wxDialog {
 public:
  int ShowModal() final;
  void EndModal(int code) final;
  bool IsModal() const final { return m_native; }
  // The native dialog stands for this one on the screen. The toolkit never counts a message box as shown: GTK runs
  // that one by itself.
  bool IsShown() const final { return m_native && m_native->IsShown(); }
  bool Show(bool show) final;
  wxClassInfo* GetClassInfo() const final { return m_class; }

 protected:
  // `native_class` is the one that the dialog passes for.
  TsmCommonDialog(wxClassInfo* native_class, wxWindow* parent, const wxString& title, long style = 0,
                  wxPoint position = wxDefaultPosition, wxSize size = wxDefaultSize,
                  const wxString& name = wxDialogNameStr);

  // Makes the native dialog and has `run` show it.
  virtual void ask() = 0;
  // Whether the user accepted.
  bool run(wxDialog& native);

 private:
  wxClassInfo* m_class;
  wxDialog* m_native = nullptr;
};

}  // namespace corvisto
