// The controls for a number in a range: Wx::Gauge, Slider, SpinCtrl, SpinButton and ScrollBar, with Wx::SpinEvent.

#include <wx/spinbutt.h>
#include <wx/spinctrl.h>

#include "core/binding/binding.h"
#include "platform/native_controls.h"

namespace corvisto {
namespace {

// The largest quotient of range and frequency that set_tick_freq accepts. A slider from 0 to 1000
// may have a tick at each unit; one from 0 to 2000 needs a frequency of at least 2.
constexpr int most_ticks = 1000;
// In pixels. The message in set_thumb_length spells the number out, so change both together.
constexpr int longest_thumb = 1000;

// A parameter type for numbers that may be 0 but not less. `from` only converts the script's
// value; the refusal comes from `check`.
struct NotNegative : Rule<int> {
  static NotNegative from(Value value) { return {value_to_int(value)}; }
  void check(wxWindow&) const { refuse_unless(value >= 0, "the number is negative"); }
};

// Equal ends pass, so a range of a single value is allowed. The setters use this check, while the
// constructors of Slider and SpinCtrl raise a low maximum instead of refusing it.
void require_order(int minimum, int maximum) {
  refuse_unless(minimum <= maximum, "the minimum is greater than the maximum");
}

// A native gauge has no bezel and no shadow.
void define_Gauge(HandWritten<wxGauge> klass) {
  klass
      .constructor([](Parent parent, Typed<int, wxID_ANY> id, Typed<int> range, Typed<wxPoint> position,
                      Typed<wxSize> size, Typed<Style, wxGA_HORIZONTAL> style) {
        // The constructor turns a negative range into 0, so -5 still makes a gauge, whereas
        // set_range refuses the same number.
        return new wxGauge(parent, id, std::max(range.value, 0), position, size, style, wxDefaultValidator, "gauge");
      })
      .method<&wxGauge::GetValue>("get_value")
      .method("set_value", [](wxGauge& gauge, NotNegative value) { gauge.SetValue(value); })
      .method<&wxGauge::GetRange>("get_range")
      .method("set_range", [](wxGauge& gauge, NotNegative range) { gauge.SetRange(range); })
      .method("get_bezel_face", [](wxGauge&) { return 0; })
      .method("set_bezel_face", [](wxGauge&, int) {})
      .method("get_shadow_width", [](wxGauge&) { return 0; })
      .method("set_shadow_width", [](wxGauge&, int) {});
}

constexpr auto new_slider = [](Parent parent, Typed<int, wxID_ANY> id, Typed<int> value, Typed<int> minimum,
                               Typed<int> maximum, Typed<wxPoint> position, Typed<wxSize> size,
                               Typed<Style, wxSL_HORIZONTAL> style) {
  // A maximum below the minimum is raised to it: a minimum of 5 with a maximum of 0 gives the
  // range 5 to 5. From here on only `top` is used as the upper end.
  const int top = std::max(minimum.value, maximum.value);
  auto* const slider =
      new wxSlider(parent, id, value, minimum, top, position, size, style, wxDefaultValidator, "slider");
  // This is the case of a single-value range, whether the script asked for it or the line above
  // made it. It is applied through the same platform call that set_range uses, rather than left to
  // the toolkit's constructor alone.
  if (minimum == top) platform::set_slider_range(*slider, minimum, top);
  return slider;
};

// This function shares its name and parameters with the platform's. The call below must stay
// qualified, or it would call itself without end. The order is checked first, so the platform
// function does not get a reversed range from here.
void set_slider_range(wxSlider& slider, int minimum, int maximum) {
  require_order(minimum, maximum);
  platform::set_slider_range(slider, minimum, maximum);
}

// The toolkit adds the ticks one by one, for as long as that takes.
void set_tick_freq(wxSlider& slider, int frequency, int /* position */) {
  // Widened before the subtraction: a slider from -2000000000 to 2000000000 spans 4000000000,
  // which an int cannot hold.
  const long span = long{slider.GetMax()} - slider.GetMin();
  // The order of the tests matters: a frequency above 0 has to be certain before the division and
  // before the subtraction from INT_MAX. The last test leaves room for one step past the maximum,
  // so that a counter going up by the frequency does not overflow. For a range of 0 to 10000, a
  // frequency of 10 gives 1000 and passes, while 9 gives 1111 and is refused.
  refuse_unless(frequency > 0 && span / frequency <= most_ticks && slider.GetMax() <= INT_MAX - frequency,
                "the frequency does not suit the range");
  slider.SetTickFreq(frequency);
}

void set_thumb_length(wxSlider& slider, int length) {
  // Checked before the platform layer sees the length, so 0, negative lengths and 1001 leave the
  // old thumb as it was.
  refuse_unless(length > 0 && length <= longest_thumb, "a thumb is 1 to 1000 pixels long");
  platform::set_thumb_length(slider, length);
}

// The range, the tick frequency and the thumb length are set through the checking functions above.
// The value, line size, page size and single ticks go straight to the toolkit's own methods.
void define_Slider(HandWritten<wxSlider> klass) {
  klass.constructor(new_slider)
      .method<&wxSlider::GetValue>("get_value")
      .method<&wxSlider::SetValue>("set_value")
      .method<&wxSlider::GetMin>("get_min")
      .method<&wxSlider::GetMax>("get_max")
      .method<set_slider_range>("set_range")
      .method<&wxSlider::GetLineSize>("get_line_size")
      .method<&wxSlider::SetLineSize>("set_line_size")
      .method<&wxSlider::GetPageSize>("get_page_size")
      .method<&wxSlider::SetPageSize>("set_page_size")
      .method<platform::thumb_length>("get_thumb_length")
      .method<set_thumb_length>("set_thumb_length")
      .method<&wxSlider::GetTickFreq>("get_tick_freq")
      .method<set_tick_freq>("set_tick_freq")
      .method<&wxSlider::SetTick>("set_tick")
      .method<&wxSlider::ClearTicks>("clear_ticks")
      .method("get_sel_start", [](wxSlider& slider) { return platform::slider_selection(slider).start; })
      .method("get_sel_end", [](wxSlider& slider) { return platform::slider_selection(slider).end; })
      .method("set_selection",
              [](wxSlider& slider, int start, int end) {
                // The platform layer takes both ends as one value, so they change together.
                // clear_sel passes a default-constructed one in its place.
                platform::set_slider_selection(slider, {start, end});
              })
      .method("clear_sel", [](wxSlider& slider) { platform::set_slider_selection(slider, {}); });
}

// The methods that SpinCtrl and SpinButton share. Lambdas are used because wxSpinCtrl::SetValue is
// overloaded for numbers and texts, which a bare member pointer would leave ambiguous; the int
// argument picks the right one.
template <class Spinner>
void define_spinning(HandWritten<Spinner> klass) {
  klass.method("get_value", [](Spinner& spinner) { return spinner.GetValue(); })
      .method("set_value", [](Spinner& spinner, int value) { spinner.SetValue(value); })
      .method("get_min", [](Spinner& spinner) { return spinner.GetMin(); })
      .method("get_max", [](Spinner& spinner) { return spinner.GetMax(); })
      .method("set_range", [](Spinner& spinner, int minimum, int maximum) {
        // Checked before SetRange, so a refused range leaves the spinner with its old one.
        require_order(minimum, maximum);
        spinner.SetRange(minimum, maximum);
      });
}

void define_SpinCtrl(HandWritten<wxSpinCtrl> klass) {
  define_spinning(klass);
  klass
      .constructor([](Parent parent, Typed<int, wxID_ANY> id, Typed<wxString> text, Typed<wxPoint> position,
                      Typed<wxSize> size, Typed<Style, wxSP_ARROW_KEYS> style, Typed<int> minimum,
                      Typed<int, 100> maximum, Typed<int> initial, Typed<wxString, "wxSpinCtrl"> name) {
        // The toolkit would make no GTK widget for a range that ends below its start, and crash on the window later.
        return new wxSpinCtrl(parent, id, text, position, size, style, minimum, std::max(minimum.value, maximum.value),
                              initial, name);
      })
      .method<&wxSpinCtrl::SetSelection>("set_selection");
}

// The constructor takes no range, unlike that of SpinCtrl. A script that wants other limits than
// the toolkit's calls set_range afterwards.
void define_SpinButton(HandWritten<wxSpinButton> klass) {
  define_spinning(klass);
  klass.constructor([](Parent parent, Typed<int, wxID_ANY> id, Typed<wxPoint> position, Typed<wxSize> size,
                       Typed<Style, wxSP_HORIZONTAL> style) {
    return new wxSpinButton(parent, id, position, size, style, "wxSpinButton");
  });
}

// Sliders and scroll bars send plain scroll events of these types. Each has the position as its command integer.
void define_SpinEvent(HandWritten<wxSpinEvent> klass) {
  // The three scroll types arrive as scroll events, not as wxSpinEvent objects. The methods
  // therefore take wxCommandEvent, the base that both kinds share, and read the position from its
  // integer; a parameter of type wxSpinEvent would not fit them.
  klass.receives({wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SPINCTRL})
      .method("get_position", [](wxCommandEvent& event) { return event.GetInt(); })
      .method("set_position", [](wxCommandEvent& event, int position) { event.SetInt(position); });
}

void define_ScrollBar(Generated<wxScrollBar> klass) {
  using BarStyle = Optional<Style, wxSB_HORIZONTAL>;
  using BarName = Optional<wxString, "scrollBar">;
  // The constructor makes the native bar at once, so nothing is left for `create` to do and it
  // refuses whatever it is given. Its lambda names bool as the return type because the body never
  // returns a value from which one could be deduced.
  klass
      .constructor([](Parent parent, int id, Typed<wxPoint> position, Typed<wxSize> size, BarStyle style,
                      OptionalValidator validator,
                      BarName name) { return new wxScrollBar(parent, id, position, size, style, validator, name); })
      .method("create",
              [](wxScrollBar&, Parent, int, Typed<wxPoint>, Typed<wxSize>, BarStyle, OptionalValidator,
                 BarName) -> bool { refuse("the scroll bar has been created already"); })
      .method<&wxScrollBar::GetThumbPosition>("get_thumb_position")
      .method<&wxScrollBar::SetThumbPosition>("set_thumb_position")
      .method<&wxScrollBar::GetThumbSize>("get_thumb_size")
      .method<&wxScrollBar::GetPageSize>("get_page_size")
      .method<&wxScrollBar::GetRange>("get_range")
      .method<&wxScrollBar::IsVertical>("is_vertical")
      .method("set_scrollbar",
              [](wxScrollBar& bar, int position, NotNegative thumb_size, NotNegative range, NotNegative page_size,
                 Optional<bool, true> refresh) { bar.SetScrollbar(position, thumb_size, range, page_size, refresh); });
}

// The define functions have no callers outside this file, since they sit in an unnamed namespace.
// A new control needs a registrar here as well as its define function, or scripts will not see it.
const ClassRegistrar gauge_class{"Gauge", "Window", define_Gauge};
const ClassRegistrar slider_class{"Slider", "Window", define_Slider};
const ClassRegistrar spin_ctrl_class{"SpinCtrl", "Window", define_SpinCtrl};
const ClassRegistrar spin_button_class{"SpinButton", "Window", define_SpinButton};
const ClassRegistrar spin_event_class{"SpinEvent", "NotifyEvent", define_SpinEvent};
const ClassRegistrar scroll_bar_class{"ScrollBar", "Control", define_ScrollBar};

}  // namespace
}  // namespace corvisto
