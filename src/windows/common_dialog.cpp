#include "windows/common_dialog.h"

#include <wx/modalhook.h>

#include <utility>

#include "platform/native_loop.h"

namespace corvisto {

TsmCommonDialog::TsmCommonDialog(wxClassInfo* native_class, wxWindow* parent, const wxString& title, long style,
                                 wxPoint position, wxSize size, const wxString& name)
    : wxDialog(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, name), m_class(native_class) {
  m_windowStyle = style;                 // These bits are for the native dialog.
  wxTopLevelWindows.DeleteObject(this);  // Scripts seldom destroy one, and it must not keep the main loop running.
}

int TsmCommonDialog::ShowModal() {
  WX_HOOK_MODAL_DIALOG();
  ask();
  return GetReturnCode();
}

bool TsmCommonDialog::run(wxDialog& native) {
  m_native = &native;
  const int answer = native.ShowModal();
  if (!std::exchange(m_native, nullptr)) return false;  // EndModal has given the code.
  SetReturnCode(answer);
  return answer == wxID_OK;
}

void TsmCommonDialog::EndModal(int code) {
  SetReturnCode(code);
  if (m_native) platform::cancel_modal(*std::exchange(m_native, nullptr));
}

bool TsmCommonDialog::Show(bool show) {
  if (show || !IsModal()) return false;
  EndModal(wxID_CANCEL);
  return true;
}

}  // namespace corvisto
