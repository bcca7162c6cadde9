// Wx::MessageDialog.

#include "core/binding/binding.h"
#include "platform/dialog_texts.h"
#include "windows/common_dialog.h"

namespace corvisto {
namespace {

class TsmMessageDialog : public TsmCommonDialog {
 public:
  TsmMessageDialog(wxWindow* parent, const wxString& message, const wxString& caption, long style, wxPoint position)
      : TsmCommonDialog(wxCLASSINFO(wxMessageDialog), parent, caption, style, position), m_message(message) {}

 private:
  void ask() override {
    wxMessageDialog native(GetParent(), m_message, platform::native_caption(GetTitle()), GetWindowStyle(),
                           GetPosition());
    run(native);
  }

  wxString m_message;
};

void define_MessageDialog(HandWritten<TsmMessageDialog> klass) {
  klass
      .constructor<Identity::none>(
          [](Typed<wxWindow&> parent, Typed<wxString> message, Typed<wxString, "Message box"> caption,
             Typed<Style, wxOK | wxCANCEL | wxCENTRE> style,
             Typed<wxPoint> position) { return new TsmMessageDialog(parent, message, caption, style, position); })
      .method<show_modal>("show_modal");
}

const ClassRegistrar message_dialog_class{"MessageDialog", "Dialog", define_MessageDialog};

}  // namespace
}  // namespace corvisto
