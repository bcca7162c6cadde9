// Wx::Log and Wx::LogTextCtrl. Nothing ever deletes a log target.

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// The toolkit's count is unsigned: one resume too many would hold back every later message.
unsigned long suspensions = 0;

void suspend() {
  ++suspensions;
  wxLog::Suspend();
}

void resume() {
  if (suspensions == 0) return;
  --suspensions;
  wxLog::Resume();
}

void define_Log(HandWritten<wxLog> klass) {
  klass.class_method("get_active_target", [] { return wrap_shared(wxLog::GetActiveTarget()); })
      .class_method("set_active_target", [](NilOr<wxLog> log) { return wrap_shared(wxLog::SetActiveTarget(log)); })
      .class_method<&wxLog::DontCreateOnDemand>("dont_create_on_demand")
      .class_method<&wxLog::FlushActive>("flush_active")
      .class_method<suspend>("suspend")
      .class_method<resume>("resume")
      .method<&wxLog::Flush>("flush");
}

// Drops its messages once the text control has ended.
class TsmLogTextCtrl : public wxLogTextCtrl {
 public:
  explicit TsmLogTextCtrl(wxTextCtrl& control) : wxLogTextCtrl(&control), m_control(&control) {}

 private:
  void DoLogText(const wxString& message) override {
    if (m_control) wxLogTextCtrl::DoLogText(message);
  }

  ObjectRef<wxTextCtrl> m_control;
};

void define_LogTextCtrl(HandWritten<wxLogTextCtrl> klass) {
  klass.constructor([](wxTextCtrl& control) { return new TsmLogTextCtrl(control); });
}

const ClassRegistrar log_class{"Log", "Object", define_Log};
const ClassRegistrar log_text_ctrl_class{"LogTextCtrl", "Log", define_LogTextCtrl};

}  // namespace
}  // namespace corvisto
