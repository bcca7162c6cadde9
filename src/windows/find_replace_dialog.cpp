// Wx::FindReplaceDialog with its data and its event.

#include <wx/fdrepdlg.h>

#include "core/binding/binding.h"
#include "windows/window_tree.h"

namespace corvisto {
namespace {

void define_FindReplaceData(HandWritten<wxFindReplaceData> klass) {
  klass.constructor([](Optional<int> flags) { return wxFindReplaceData(flags); })
      .method<&wxFindReplaceData::GetFindString>("get_find_string")
      .method<&wxFindReplaceData::SetFindString>("set_find_string")
      .method<&wxFindReplaceData::GetReplaceString>("get_replace_string")
      .method<&wxFindReplaceData::SetReplaceString>("set_replace_string")
      .method<&wxFindReplaceData::GetFlags>("get_flags")
      .method<&wxFindReplaceData::SetFlags>("set_flags");
}

// A new wrapper for the data that `wrapper` has now.
Value wrap_FindReplaceData(Value wrapper) {
  return new_wrapper(target<wxFindReplaceData>.ruby_class, handle_of(wrapper));
}

// The data as an argument. It has a wrapper of its own, which keeps it alive whatever becomes of the script's.
struct Data {
  Retained wrapper;
  wxFindReplaceData* object;

  static Data from(Value value) {
    wxFindReplaceData& object = value_to_ref<wxFindReplaceData>(value);
    return {wrap_FindReplaceData(value), &object};
  }
};

class TsmFindReplaceDialog : public wxFindReplaceDialog {
 public:
  TsmFindReplaceDialog(wxWindow& parent, const Data& data, const wxString& title, int style)
      : wxFindReplaceDialog(&parent, data.object, title, style), m_data(data.wrapper) {}

  Value data() const { return wrap_FindReplaceData(m_data); }

  void set_data(const Data& data) {
    SetData(data.object);
    m_data = data.wrapper;
  }

  // The toolkit goes by this flag to tell whether it has made the second text field.
  void SetWindowStyleFlag(long style) override {
    wxFindReplaceDialog::SetWindowStyleFlag((style & ~wxFR_REPLACEDIALOG) | (m_windowStyle & wxFR_REPLACEDIALOG));
  }

 private:
  // The toolkit passes an unhandled find event to the parent, even if there is none.
  bool TryAfter(wxEvent& event) override {
    return wxFindReplaceDialog::TryAfter(event) || (!GetParent() && dynamic_cast<wxFindDialogEvent*>(&event));
  }

  Retained m_data;
};

void define_FindReplaceDialog(HandWritten<TsmFindReplaceDialog> klass) {
  klass
      .constructor([](wxWindow& parent, const Data& data, const wxString& title, Optional<int> style) {
        return owned_by(parent, new TsmFindReplaceDialog(parent, data, title, style));
      })
      .method<&TsmFindReplaceDialog::data>("get_data")
      .method<&TsmFindReplaceDialog::set_data>("set_data");
}

void define_FindDialogEvent(HandWritten<wxFindDialogEvent> klass) {
  klass.receives({wxEVT_FIND, wxEVT_FIND_NEXT, wxEVT_FIND_REPLACE, wxEVT_FIND_REPLACE_ALL, wxEVT_FIND_CLOSE})
      .method("get_dialog",
              [](wxFindDialogEvent& event) { return lookup_object(event.GetEventObject(), Identity::self_hash); })
      .method<&wxFindDialogEvent::GetFindString>("get_find_string")
      .method<&wxFindDialogEvent::SetFindString>("set_find_string")
      .method<&wxFindDialogEvent::GetReplaceString>("get_replace_string")
      .method<&wxFindDialogEvent::SetReplaceString>("set_replace_string")
      .method<&wxFindDialogEvent::GetFlags>("get_flags")
      .method<&wxFindDialogEvent::SetFlags>("set_flags");
}

const ClassRegistrar find_replace_data_class{"FindReplaceData", "Object", define_FindReplaceData};
const ClassRegistrar find_replace_dialog_class{"FindReplaceDialog", "Dialog", define_FindReplaceDialog};
const ClassRegistrar find_dialog_event_class{"FindDialogEvent", "CommandEvent", define_FindDialogEvent};

}  // namespace
}  // namespace corvisto
