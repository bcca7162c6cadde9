// Wx::ColourDialog and Wx::ColourData.

#include <wx/colordlg.h>

#include "core/binding/binding.h"
#include "windows/common_dialog.h"
#include "windows/window_tree.h"

namespace corvisto {
namespace {

// An index is checked against the fixed array of custom colours in wxColourData before either
// accessor uses it. With NUM_CUSTOM at 16, 0 and 15 pass, while -1 and 16 are refused.
struct CustomIndex : Rule<int> {
  static CustomIndex from(Value value) { return {value_to_int(value)}; }
  void check(wxColourData&) const {
    refuse_unless(value >= 0 && value < wxColourData::NUM_CUSTOM, "there is no such custom colour");
  }
};

void define_ColourData(HandWritten<wxColourData> klass) {
  klass.constructor([] { return wxColourData(); })
      .method("get_colour", [](wxColourData& data) { return data.GetColour(); })
      .method<&wxColourData::SetColour>("set_colour")
      .method("get_custom_colour", [](wxColourData& data, CustomIndex index) { return data.GetCustomColour(index); })
      .method("set_custom_colour", [](wxColourData& data, CustomIndex index,
                                      const wxColour& colour) { data.SetCustomColour(index, colour); })
      .method<&wxColourData::GetChooseFull>("get_choose_full")
      .method("set_choose_full", [](wxColourData& data, TrueOnly full) { data.SetChooseFull(full); });
}

class TsmColourDialog : public TsmCommonDialog {
 public:
  // Null data gives a default wxColourData. Otherwise the dialog takes a copy, so later changes to
  // the script's object do not reach it.
  TsmColourDialog(wxWindow* parent, const wxColourData* data)
      : TsmCommonDialog(wxCLASSINFO(wxColourDialog), parent, _("Choose colour")),
        m_data(data ? *data : wxColourData()) {}

  // No native window exists yet, so creating means no more than setting the parent and the data
  // that `ask` will read. Without data, the present settings stay.
  bool create(wxWindow* parent, Optional<wxColourData*> data) {
    reparent(*this, parent);
    if (data) m_data = *data;
    return true;
  }

  const wxColourData& data() const { return m_data; }

 private:
  // The parent, title and data are read afresh at each showing, so changes made since construction
  // count.
  void ask() override {
    wxColourDialog native(GetParent(), &m_data);
    native.SetTitle(GetTitle());
    // Results are copied back only on acceptance; after a cancel, `data` still gives the earlier
    // colours.
    if (run(native)) m_data = native.GetColourData();
  }

  wxColourData m_data;
};

void define_ColourDialog(Generated<TsmColourDialog> klass) {
  klass.constructor([](wxWindow* parent, Optional<wxColourData*> data) { return new TsmColourDialog(parent, data); })
      .method<&TsmColourDialog::create>("create")
      .method<&TsmColourDialog::data>("get_colour_data")
      .method<show_modal>("show_modal");
}

const ClassRegistrar colour_data_class{"ColourData", "Object", define_ColourData};
const ClassRegistrar colour_dialog_class{"ColourDialog", "Dialog", define_ColourDialog};

}  // namespace
}  // namespace corvisto
