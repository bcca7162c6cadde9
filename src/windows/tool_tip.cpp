// Wx::ToolTip.

#include <wx/tooltip.h>

#include "core/binding/binding.h"
#include "platform/native_bars.h"

namespace corvisto {
namespace {

void enable(TrueOnly enabled) {
  // A class method needs no window or tool tip to exist, so nothing before this call has shown
  // that there is a display.
  require_display();
  platform::enable_tool_tips(enabled);
}

void set_delay(int milliseconds) {
  require_display();
  // A negative delay counts as none: -5 becomes 0.
  wxToolTip::SetDelay(std::max(milliseconds, 0));
}

void define_ToolTip(HandWritten<wxToolTip> klass) {
  klass.constructor([](const wxString& tip) { return new wxToolTip(tip); })
      .class_method<enable>("enable")
      .class_method<set_delay>("set_delay")
      .method<&wxToolTip::GetTip>("get_tip")
      .method<&wxToolTip::SetTip>("set_tip")
      .method<&wxToolTip::GetWindow>("get_window");
}

const ClassRegistrar tool_tip_class{"ToolTip", "Object", define_ToolTip};

}  // namespace
}  // namespace corvisto
