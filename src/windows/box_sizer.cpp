// Wx::BoxSizer and Wx::StaticBoxSizer.

#include "platform/reentrant_sizer.h"
#include "windows/sizer.h"

namespace corvisto {
namespace {

struct Orientation : Rule<int> {
  static Orientation from(Value value) { return {value_to_int(value)}; }
  void check(wxBoxSizer&) const {
    // The two values are flags, so their combination wxBOTH has to be refused as well, and so does
    // 0.
    refuse_unless(value == wxHORIZONTAL || value == wxVERTICAL, "a box is either horizontal or vertical");
  }
};

void define_BoxSizer(HandWritten<wxBoxSizer> klass) {
  // The name recalc_sizes stands for a whole Layout, which measures the items and then places them
  // in the sizer's present size.
  klass.constructor([](int orientation) { return new platform::ReentrantSizer<wxBoxSizer>(orientation); })
      .method<&wxSizer::Layout>("recalc_sizes")
      .method<&wxSizer::CalcMin>("calc_min")
      .method<&wxBoxSizer::GetOrientation>("get_orientation")
      .method("set_orientation", [](wxBoxSizer& sizer, Orientation orientation) { sizer.SetOrientation(orientation); });
}

class TsmStaticBoxSizer : public platform::ReentrantSizer<wxStaticBoxSizer> {
 public:
  using ReentrantSizer::ReentrantSizer;

  // The box's own size block must run before the items are measured, since it may change them.
  void RepositionChildren(const wxSize&) override {
    // The size passed in is ignored, because it was measured before this call. Once the box has
    // its new rectangle, CalcMin measures the items afresh, and they are placed by that result.
    m_staticBox->SetSize(wxRect(m_position, m_size));
    ReentrantSizer::RepositionChildren(CalcMin());
  }
};

void define_StaticBoxSizer(HandWritten<wxStaticBoxSizer> klass) {
  klass.constructor([](wxStaticBox& box, int orientation) {
    // The box must not belong to a sizer yet, and this is checked before anything is created.
    require_no_sizer(box);
    return new TsmStaticBoxSizer(&box, orientation);
  });
}

const ClassRegistrar box_sizer_class{"BoxSizer", "Sizer", define_BoxSizer};
// With BoxSizer as its parent, the class needs only a constructor of its own.
const ClassRegistrar static_box_sizer_class{"StaticBoxSizer", "BoxSizer", define_StaticBoxSizer};

}  // namespace
}  // namespace corvisto
