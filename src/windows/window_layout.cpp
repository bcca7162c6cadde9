// Wx::Window: sizers and layout constraints.

#include "windows/window.h"

namespace corvisto {
namespace {

void set_sizer(wxWindow& window, wxSizer* sizer, Optional<bool, true> delete_old) {
  wxSizer* const old = window.GetSizer();
  if (sizer == old) return;
  window.SetSizer(adopt(sizer), false);
  delete_old ? delete_object(old) : disown(old);
}

void set_sizer_and_fit(wxWindow& window, wxSizer& sizer, Optional<bool, true> delete_old) {
  set_sizer(window, &sizer, delete_old);
  sizer.SetSizeHints(&window);
}

void set_constraints(wxWindow& window, wxLayoutConstraints* constraints) {
  if (constraints != window.GetConstraints()) window.SetConstraints(adopt(constraints));
}

}  // namespace

void define_window_layout(Generated<wxWindow> klass) {
  klass.action<&wxWindow::Layout>("layout")
      .method<&wxWindow::SetAutoLayout>("set_auto_layout")
      .method<&wxWindow::Fit>("fit")
      .method<&wxWindow::FitInside>("fit_inside")
      .method("get_sizer", [](wxWindow& window) { return lookup_or_wrap(window.GetSizer()); })
      .method<set_sizer>("set_sizer")
      .method<set_sizer_and_fit>("set_sizer_and_fit")
      .method("get_containing_sizer", [](wxWindow& window) { return lookup_or_wrap(window.GetContainingSizer()); })
      .method<&wxWindow::SetContainingSizer>("set_containing_sizer")
      .method("get_constraints", [](wxWindow& window) { return lookup_or_wrap(window.GetConstraints()); })
      .method<set_constraints>("set_constraints");
}

}  // namespace corvisto
