// What the toolkit's radio buttons and sliders cannot do on GTK.
#pragma once

class wxRadioButton;
class wxSlider;

namespace corvisto::platform {

// Leaves the button unselected, even if its group then has no selection.
void clear_radio_button(wxRadioButton& button);

// The toolkit would widen a range of a single value.
void set_slider_range(wxSlider& slider, int minimum, int maximum);

// A stretch of a slider's range that is highlighted in its trough.
struct SliderSelection {
  int start = 0;
  int end = 0;
};

SliderSelection slider_selection(wxSlider& slider);
void set_slider_selection(wxSlider& slider, SliderSelection selection);

// In pixels, along the slider.
int thumb_length(wxSlider& slider);
void set_thumb_length(wxSlider& slider, int length);

}  // namespace corvisto::platform
