// Wx::Window: sizers and layout constraints.

#include "windows/sizer.h"
#include "windows/virtual_size.h"
#include "windows/window.h"

namespace corvisto {
namespace {

void set_sizer(wxWindow& window, wxSizer* sizer, Optional<bool, true> delete_old) {
  wxSizer* const old = window.GetSizer();
  if (sizer == old) return;
  if (old) {
    refuse_unless(!dynamic_cast<wxControl*>(&window) || !self_of(old).is_nil(), "the control needs its own sizer");
    refuse_if_laying_out(*old);
  }
  window.SetSizer(adopt(sizer), false);
  if (old) delete_old ? delete_sizer(*old) : disown(old);
}

void set_sizer_and_fit(wxWindow& window, wxSizer& sizer, Optional<bool, true> delete_old) {
  set_sizer(window, &sizer, delete_old);
  sizer.SetSizeHints(&window);
}

// A sizer that the script named as the window's, but that does not hold it. The toolkit must not hear of that
// one, since nobody would tell the window of its end.
struct NamedSizer : ObjectRef<wxSizer> {};

wxSizer* containing_sizer(const wxWindow& window) {
  const auto* const named = find_attached<NamedSizer>(window);
  return window.GetContainingSizer() || !named ? window.GetContainingSizer() : named->get();
}

void set_containing_sizer(wxWindow& window, wxSizer* sizer) {
  if (wxSizer* holder = window.GetContainingSizer()) {
    if (sizer == holder) return;
    if (sizer) require_no_sizer(window);
    refuse_if_laying_out(*holder);
    leave_sizer(window);
  }
  attached<NamedSizer>(window).reset(sizer);
}

// The toolkit's SetConstraints would delete the old ones at once, and keep a record of the windows that the
// edges name, which goes stale when an edge changes. The edges watch those windows themselves.
struct ConstraintsHolder : wxWindow {
  static wxLayoutConstraints*& of(wxWindow& window) { return window.*&ConstraintsHolder::m_constraints; }
};

void set_constraints(wxWindow& window, wxLayoutConstraints* constraints) {
  if (constraints == window.GetConstraints()) return;
  delete_object(std::exchange(ConstraintsHolder::of(window), adopt(constraints)));
}

void end_constraints_of(wxWindow& window) {
  if (window.GetConstraints()) handle_of(window.GetConstraints()).end();
}

}  // namespace

void define_window_layout(Generated<wxWindow> klass) {
  on_window_end(end_constraints_of);
  klass.action<&wxWindow::Layout>("layout")
      .method<&wxWindow::SetAutoLayout>("set_auto_layout")
      .method<&wxWindow::Fit>("fit")
      .method("fit_inside",
              [](wxWindow& window) {
                if (!window.GetChildren().IsEmpty()) set_virtual_size(window, window.GetBestVirtualSize());
              })
      .method("get_sizer", [](wxWindow& window) { return lookup_or_wrap(window.GetSizer()); })
      .method<set_sizer>("set_sizer")
      .method<set_sizer_and_fit>("set_sizer_and_fit")
      .method("get_containing_sizer", [](wxWindow& window) { return lookup_or_wrap(containing_sizer(window)); })
      .method<set_containing_sizer>("set_containing_sizer")
      .method("get_constraints", [](wxWindow& window) { return lookup_or_wrap(window.GetConstraints()); })
      .method<set_constraints>("set_constraints");
}

}  // namespace corvisto
