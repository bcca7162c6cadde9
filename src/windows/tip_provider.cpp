// Wx::TipProvider. Only Wx.create_file_tip_provider makes one that holds tips.

#include <wx/tipdlg.h>

#include "core/binding/binding.h"

namespace corvisto {
namespace {

void define_TipProvider(HandWritten<wxTipProvider> klass) {
  klass.own_new(0)
      .method<&wxTipProvider::GetTip>("get_tip")
      .method("preprocess_tip", [](wxTipProvider&, const wxString& tip) { return tip; })  // Tips are shown as they are.
      .method<&wxTipProvider::GetCurrentTip>("get_current_tip");
}

const ClassRegistrar tip_provider_class{"TipProvider", "Object", define_TipProvider};

}  // namespace
}  // namespace corvisto
