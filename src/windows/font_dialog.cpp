// Wx::FontDialog and Wx::FontData.

#include <wx/fontdlg.h>

#include "core/binding/binding.h"
#include "windows/common_dialog.h"

namespace corvisto {
namespace {

void define_FontData(HandWritten<wxFontData> klass) {
  klass.constructor([] { return wxFontData(); })
      .method<&wxFontData::SetInitialFont>("set_initial_font")
      .method<&wxFontData::GetChosenFont>("get_chosen_font")
      .method<&wxFontData::GetColour>("get_colour")
      .method<&wxFontData::SetColour>("set_colour")
      .method("set_show_help", [](wxFontData& data, TrueOnly show) { data.SetShowHelp(show); });
}

// Holds the font data between showings: the copy made at construction seeds the native dialog, and
// an accepted answer replaces it.
class TsmFontDialog : public TsmCommonDialog {
 public:
  TsmFontDialog(wxWindow* parent, const wxFontData& data)
      : TsmCommonDialog(wxCLASSINFO(wxFontDialog), parent, _("Choose font")), m_data(data) {}

  const wxFontData& data() const { return m_data; }

 private:
  void ask() override {
    wxFontDialog native(GetParent(), m_data);
    native.SetTitle(GetTitle());
    // After a cancel, get_font_data still gives the data from before the showing.
    if (run(native)) m_data = native.GetFontData();
  }

  wxFontData m_data;
};

// The number of arguments alone decides. One is refused with a RuntimeError. Two are converted to
// a parent and font data. Any other number, none or three for example, gives a dialog without a
// parent and with default data, and the arguments are not looked at.
TsmFontDialog* new_font_dialog(Arguments arguments) {
  if (arguments.size() == 1) fail(rb_eRuntimeError, "On this platform, FontDialog.new requires two parameters");
  if (arguments.size() != 2) return new TsmFontDialog(nullptr, {});
  return arguments.apply([](wxWindow* parent, const wxFontData& data) { return new TsmFontDialog(parent, data); });
}

void define_FontDialog(HandWritten<TsmFontDialog> klass) {
  klass.constructor<Identity::none>([](Arguments arguments) { return new_font_dialog(arguments); })
      .method<show_modal>("show_modal")
      .method<&TsmFontDialog::data>("get_font_data");
}

// FontData is registered as a class of its own because scripts pass it to the dialog's constructor
// and get it back from get_font_data.
const ClassRegistrar font_data_class{"FontData", "Object", define_FontData};
const ClassRegistrar font_dialog_class{"FontDialog", "Dialog", define_FontDialog};

}  // namespace
}  // namespace corvisto
