// The module functions of Wx.

#include <wx/colordlg.h>
#include <wx/numdlg.h>
#include <wx/tipdlg.h>

#include "core/app.h"
#include "core/binding/binding.h"
#include "core/startup.h"
#include "platform/dialog_texts.h"

namespace corvisto {
namespace {

using Owner = Optional<wxWindow&>;
using Coordinate = Optional<int, wxDefaultCoord>;
using Centre = Optional<FalseOnly, true>;
using InputCaption = Optional<wxString, "Input Text">;

// The system

void bell() {
  require_display();
  wxBell();
}

// The result tells of a failure, so the toolkit need not open a message box for it.
bool set_working_directory(const wxString& directory) {
  const wxLogNull silence;
  return wxSetWorkingDirectory(directory);
}

// Logging

// What Ruby's `format` makes of the arguments.
wxString formatted(const Arguments& arguments) {
  arguments.require(1);
  std::vector<VALUE> values;
  for (int i = 0; i < arguments.size(); ++i) values.push_back(arguments[i].raw);
  return value_to_string(protect([&] { return rb_f_sprintf(values.size(), values.data()); }));
}

template <wxLogLevel Level>
void log(Arguments arguments) {
  const wxString text = formatted(arguments);
  wxLogGeneric(Level, "%s", text);
}

void log_status(Arguments arguments) {
  if (!arguments[0].is_data()) return log<wxLOG_Status>(arguments);
  arguments.require(2);  // The frame and the format, counted as the script gave them.
  wxFrame& frame = value_to_ref<wxFrame>(arguments[0]);
  // The toolkit shows a status message only through its GUI log target, which a script may have replaced.
  auto write = [&frame, text = formatted(arguments.after(1))] {
    if (frame.GetStatusBar()) frame.SetStatusText(text);
    wxLogStatus(&frame, "%s", text);
  };
  // The toolkit would keep another thread's message for later, when its frame may be gone.
  wxIsMainThread() ? write() : frame.CallAfter(write);
}

// Ready-made dialogs

int message_box(const wxString& message, Typed<wxString, "Message"> caption, Typed<Style, wxOK | wxCENTRE> style,
                Typed<wxWindow&> parent) {
  require_display();
  return wxMessageBox(message, platform::native_caption(caption), style, parent);
}

long get_number_from_user(const wxString& message, const wxString& prompt, const wxString& caption, Optional<int> value,
                          Optional<int> min, Optional<int, 100> max, Owner parent, Optional<wxPoint> position) {
  require_display();
  refuse_unless(min <= max, "the minimum is greater than the maximum");
  return wxGetNumberFromUser(message, prompt, caption, value, min, max, parent, position);
}

wxString get_text_from_user(const wxString& message, InputCaption caption, Optional<wxString> value, Owner parent,
                            Coordinate x, Coordinate y, Centre centre) {
  require_display();
  const bool has_position = wxPoint(x, y) != wxDefaultPosition;  // Centring would undo it.
  return wxGetTextFromUser(message, caption, value, parent, x, y, centre && !has_position);
}

wxString get_password_from_user(const wxString& message, InputCaption caption, Optional<wxString> value, Owner parent) {
  require_display();
  return wxGetPasswordFromUser(message, caption, value, parent);
}

// The three functions that offer a list read the same arguments.
template <auto Ask>
auto choose(const wxString& message, const wxString& caption, const wxArrayString& choices, Owner parent, Coordinate x,
            Coordinate y, Centre centre, Optional<int, 200> width, Optional<int, 150> height) {
  require_display();
  return Ask(message, caption, choices, parent.value, x.value, y.value, centre.value, width.value, height.value);
}

constexpr auto one_index = [](const auto&... arguments) { return wxGetSingleChoiceIndex(arguments...); };
constexpr auto one_text = [](const auto&... arguments) { return wxGetSingleChoice(arguments...); };
constexpr auto many_indices = [](const auto&... arguments) {
  wxArrayInt selections;
  wxGetSelectedChoices(selections, arguments...);
  return selections;
};

wxString file_selector(Optional<wxString, "Select a file"> message, Optional<wxString> directory,
                       Optional<wxString> name, Optional<wxString> extension, Optional<wxString, "*.*"> wildcard,
                       Optional<int> flags, Owner parent, Coordinate x, Coordinate y) {
  require_display();
  const bool filters_by_extension = wildcard.value.empty() && !extension.value.empty();
  const wxString filter = filters_by_extension ? wxString() : platform::native_wildcard(wildcard);
  // There is one result, and the toolkit gives none if it could have been several.
  return wxFileSelector(message, directory, name, extension, filter, flags & ~wxFD_MULTIPLE, parent, x, y);
}

// The extension becomes the dialog's filter, in which a '|' would leave a filter without a pattern.
template <auto Select>
wxString select_file(const wxString& what, const wxString& extension, Optional<wxString> name, Owner parent) {
  require_display();
  refuse_unless(!extension.Contains('|'), "an extension cannot hold a '|'");
  return Select(what, extension, name, parent);
}

wxColour get_colour_from_user(Owner parent, Optional<wxColour> colour) {
  require_display();
  return wxGetColourFromUser(parent, colour);
}

// Tips

// The collector frees a provider, but it cannot be copied like a value.
class TipProviderHandle final : public Handle {
 public:
  explicit TipProviderHandle(wxTipProvider* provider) : Handle(provider), m_provider(provider) {}

 private:
  std::unique_ptr<wxTipProvider> m_provider;
};

Value wrap_TipProvider(wxTipProvider* provider) {
  return new_wrapper(target<wxTipProvider>.ruby_class, new TipProviderHandle(provider));
}

bool show_tip(wxWindow& parent, wxTipProvider& provider, Optional<FalseOnly, true> show_at_startup) {
  return wxShowTip(&parent, &provider, show_at_startup);
}

}  // namespace

void define_module_functions() {
  ModuleBuilder()
      .function<message_box>("message_box")
      .function<current_app_object>("get_app")
      .function<bell>("bell")
      .function("yield", [] { return !current_app_object().is_false() && yield_to_toolkit(); })
      .function("get_cwd", [] { return wxGetCwd(); })
      .function("get_email_address", [] { return wxGetEmailAddress(); })
      .function("get_host_name", [] { return wxGetHostName(); })
      .function("get_full_host_name", [] { return wxGetFullHostName(); })
      .function("get_user_id", [] { return wxGetUserId(); })
      .function("get_user_name", [] { return wxGetUserName(); })
      .function("get_home_dir", [] { return wxGetHomeDir(); })
      .function<set_working_directory>("set_working_directory")
      .function<log<wxLOG_Message>>("log_message")
      .function<log<wxLOG_Error>>("log_error")
      .function<log<wxLOG_Warning>>("log_warning")
      .function<log_status>("log_status")
      .function<get_number_from_user>("get_number_from_user")
      .function<get_text_from_user>("get_text_from_user")
      .function<get_password_from_user>("get_password_from_user")
      .function<choose<one_index>>("get_single_choice_index")
      .function<choose<one_text>>("get_single_choice")
      .function<choose<many_indices>>("get_multiple_choices")
      .function("create_file_tip_provider",
                [](const wxString& file, int first) { return wrap_TipProvider(wxCreateFileTipProvider(file, first)); })
      .function<show_tip>("show_tip")
      .function<file_selector>("file_selector")
      .function<select_file<wxLoadFileSelector>>("load_file_selector")
      .function<select_file<wxSaveFileSelector>>("save_file_selector")
      .function<get_colour_from_user>("get_colour_from_user")
      .function("init_all_image_handlers", [](Arguments) { wxInitAllImageHandlers(); });
  register_wrapper_factories();
}

}  // namespace corvisto
