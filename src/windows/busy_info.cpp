// Wx::BusyInfo and Wx::WindowDisabler, which keep the user waiting while a block runs.

#include <wx/busyinfo.h>
#include <wx/evtloop.h>
#include <wx/scopeguard.h>
#include <wx/stopwatch.h>

#include "core/binding/binding.h"
#include "platform/native_loop.h"

namespace corvisto {
namespace {

// GTK shows a window only as events are processed, and the script is about to process none.
void wait_until_painted(wxWindow& window) {
  constexpr long time_limit_ms = 1000;
  if (!wxIsMainThread()) return;

  bool is_painted = false;
  auto note = [&](wxPaintEvent& event) {
    is_painted = true;
    event.Skip();
  };
  const wxEventLoopGuarantor loop;
  window.Bind(wxEVT_PAINT, note);
  for (const wxStopWatch watch; !is_painted && window.IsShown() && watch.Time() < time_limit_ms; wxMilliSleep(1)) {
    wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_UI);  // The user's input stays queued.
  }
  window.Unbind(wxEVT_PAINT, note);
}

wxBusyInfo* show_busy_info(const wxString& message, Optional<wxWindow&> parent) {
  require_display();
  const size_t place = wxTopLevelWindows.size();
  auto* const info = new wxBusyInfo(message, parent);
  wxWindow* const window = wxTopLevelWindows[place];
  wxTopLevelWindows.DeleteObject(window);  // It must not keep the main loop running.
  wait_until_painted(*window);
  return info;
}

void busy(Arguments arguments) {
  if (arguments.empty() || !block_given()) return;
  wxON_BLOCK_EXIT0(platform::flush_display);
  const std::unique_ptr<wxBusyInfo> info(arguments.apply(
      [](const wxString& message, Optional<wxWindow&> parent) { return show_busy_info(message, parent); }));
  yield(nil);
}

void define_BusyInfo(HandWritten<wxBusyInfo> klass) {
  klass.initializer([](const wxString& message, Optional<wxWindow&> parent) { return show_busy_info(message, parent); })
      .class_method<busy>("busy");
}

void disable(Arguments arguments) {
  if (!block_given()) return;
  const wxWindowDisabler disabler(Optional<wxWindow&>::from(arguments[0]).value);
  yield(nil);
}

void define_WindowDisabler(HandWritten<wxWindowDisabler> klass) {
  rb_define_alloc_func(target<wxWindowDisabler>.ruby_class, rb_get_alloc_func(rb_cObject));  // It never holds anything.
  klass.own_new(-1).class_method<disable>("disable");
}

const ClassRegistrar busy_info_class{"BusyInfo", "Object", define_BusyInfo};
const ClassRegistrar window_disabler_class{"WindowDisabler", "Object", define_WindowDisabler};

}  // namespace
}  // namespace corvisto
