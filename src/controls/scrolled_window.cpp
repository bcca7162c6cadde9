// Wx::ScrolledWindow. A grid is one for scripts, but for the toolkit only a window and a wxScrollHelper.

#include <climits>

#include "core/binding/binding.h"
#include "windows/proxy.h"

namespace corvisto {
namespace {

// A scrolled window that leaves its drawing to the script. The toolkit calls OnDraw while it
// handles a paint event, with a device context already shifted to the scroll position, so the
// script's on_draw works in coordinates of the whole scrolled area.
class TsmScrolledWindow : public wxScrolledWindow {
 public:
  using wxScrolledWindow::wxScrolledWindow;

  void OnDraw(wxDC& dc) override {
    const Value self = self_of(this);
    // Without a script object there is nothing that could answer on_draw, so the paint ends here
    // with no warning.
    if (self.is_nil()) return;
    callback([&] {
      if (responds_to<"on_draw">(self)) {
        // The device context belongs to the toolkit's paint handler and lasts no longer than this
        // call. It is lent to the script, not given.
        call<"on_draw">(self, Loan(dc));
      } else if (!std::exchange(m_reported_missing_method, true)) {
        warn("undefined method `on_draw' for " + std::string(self.class_name()) + " (NoMethodError)");
      }
    });
  }

 private:
  // std::exchange sets this and returns the old value, so the warning appears at the first paint
  // without an on_draw and not again for this window. Otherwise each repaint would repeat it.
  bool m_reported_missing_method = false;
};

// Pixels per scroll unit, or a number of units.
struct Amount : Rule<int> {
  static Amount from(Value value) { return {value_to_int(value)}; }
  void check(wxScrollHelper&) const { refuse_unless(value >= 0, "a scroll rate or extent cannot be negative"); }
};

std::tuple<int, int> pair_of(wxPoint point) { return {point.x, point.y}; }

std::tuple<int, int> pixels_per_unit(wxScrollHelper& scrolled) {
  // The point serves as a plain pair of ints for the toolkit to fill in.
  wxPoint rate;
  scrolled.GetScrollPixelsPerUnit(&rate.x, &rate.y);
  return pair_of(rate);
}

// The target's: a grid scrolls the inner window that holds its cells.
std::tuple<int, int> virtual_size(wxScrollHelper& scrolled) {
  const wxSize size = scrolled.GetTargetWindow()->GetVirtualSize();
  return {size.x, size.y};
}

void set_scrollbars(wxScrollHelper& scrolled, Amount x_rate, Amount y_rate, Amount x_units, Amount y_units,
                    Optional<int> x, Optional<int> y, Optional<TrueOnly> no_refresh) {
  // Amount has already ruled out negative numbers, so only the upper bound is tested. The products
  // are taken as long: 100000 pixels times 100000 units is 10000000000, which would overflow an
  // int before it could be compared.
  refuse_unless(long{x_rate} * x_units <= INT_MAX && long{y_rate} * y_units <= INT_MAX, "the area is too large");
  scrolled.SetScrollbars(x_rate, y_rate, x_units, y_units, x, y, no_refresh);
}

// To turn back to the window itself, the toolkit's SetTargetWindow replaces an event handler that may be running.
struct TargetHolder : wxScrollHelper {
  // Naming the protected member through this derived struct is what makes it accessible. The
  // pointer's type still belongs to the base, so it works on any scroll helper, and no
  // TargetHolder is ever created. The result is a reference, through which callers replace the
  // target.
  static wxWindow*& of(wxScrollHelper& scrolled) { return scrolled.*&TargetHolder::m_targetWindow; }
};

// A window that scrolls another goes back to its first target when that one ends.
struct ForeignTarget {
  // Null until the first call of set_target_window.
  wxWindow* first = nullptr;
  Watch end;
};

void set_target_window(wxScrollHelper& scrolled, wxWindow& window) {
  // A scroll helper is not itself a window, so this casts across to the window part of the same
  // object, to which the record is attached.
  ForeignTarget& foreign = attached<ForeignTarget>(dynamic_cast<wxWindow&>(scrolled));
  wxWindow*& target = TargetHolder::of(scrolled);
  // Kept from the first call only. If a window that scrolls itself is pointed at A and then at B,
  // `first` is still the window, so the end of B leads back to it and not to A.
  if (!foreign.first) foreign.first = target;
  target = &window;
  // The new watch takes the place of the one on the former target, whose end then no longer
  // matters. `first` is copied into the callback, but `target` is a reference into the scroll
  // helper, so the watch must not outlive that helper.
  foreign.end.reset(&handle_of(&window), [&target, first = foreign.first] { target = first; });
}

void define_ScrolledWindow(HandWritten<wxScrolledWindow> klass) {
  klass
      .constructor([](Parent parent, Typed<int, wxID_ANY> id, Typed<wxPoint> position, Typed<wxSize> size,
                      Typed<Style, wxHSCROLL | wxVSCROLL> style) {
        return new_window_or_proxy<TsmScrolledWindow>(style, parent, id, position, size, style, "scrolledWindow");
      })
      .method("calc_scrolled_position", [](wxScrollHelper& scrolled, int x,
                                           int y) { return pair_of(scrolled.CalcScrolledPosition(wxPoint(x, y))); })
      .method("calc_unscrolled_position", [](wxScrollHelper& scrolled, int x,
                                             int y) { return pair_of(scrolled.CalcUnscrolledPosition(wxPoint(x, y))); })
      .method("enable_scrolling",
              [](wxScrollHelper& scrolled, TrueOnly x, TrueOnly y) { scrolled.EnableScrolling(x, y); })
      .method<pixels_per_unit>("get_scroll_pixels_per_unit")
      .method("get_view_start", [](wxScrollHelper& scrolled) { return pair_of(scrolled.GetViewStart()); })
      .method<virtual_size>("get_virtual_size")
      .method("is_retained", [](wxWindow& window) { return window.IsRetained(); })
      .method("prepare_dc", [](wxWindow& window, wxDC& dc) { window.PrepareDC(dc); })
      .method("scroll", [](wxScrollHelper& scrolled, int x, int y) { scrolled.Scroll(x, y); })
      .method("set_scroll_rate", [](wxScrollHelper& scrolled, Amount x, Amount y) { scrolled.SetScrollRate(x, y); })
      .method<set_scrollbars>("set_scrollbars")
      .method<set_target_window>("set_target_window");
}

const ClassRegistrar scrolled_window_class{"ScrolledWindow", "Panel", define_ScrolledWindow};

}  // namespace
}  // namespace corvisto
