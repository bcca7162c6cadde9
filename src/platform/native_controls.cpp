/*
 * Works on the GTK widgets beneath the toolkit's radio buttons and sliders. What a slider needs
 * besides is made the first time a function asks for it, and hangs on its GtkScale, which frees
 * it. A new selection is stored there and painted by a draw handler when GTK next redraws the
 * scale; a new thumb length becomes a style rule.
 */
#include "platform/native_controls.h"

#include <gtk/gtk.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/slider.h>

#include <algorithm>
#include <string>

namespace corvisto::platform {
namespace {

// What a slider has beyond the toolkit's. It lives as long as the slider's GtkScale.
struct SliderExtras {
  SliderSelection selection;
  int thumb_length = 0;
  GtkCssProvider* style = gtk_css_provider_new();

  // The scale's style context holds a reference of its own, so this gives up only the first one.
  ~SliderExtras() { g_object_unref(style); }
};

bool is_vertical(GtkWidget* scale) {
  return gtk_orientable_get_orientation(GTK_ORIENTABLE(scale)) == GTK_ORIENTATION_VERTICAL;
}

gboolean draw_selection(GtkWidget* scale, cairo_t* cairo, const SliderExtras* extras) {
  GtkRange* const range = GTK_RANGE(scale);
  const double lower = gtk_adjustment_get_lower(gtk_range_get_adjustment(range));
  const double span = gtk_adjustment_get_upper(gtk_range_get_adjustment(range)) - lower;
  // Also keeps the division below from a span of zero, which set_slider_range can leave.
  if (span <= 0 || extras->selection.start >= extras->selection.end) return false;

  // In a range from 0 to 200, the value 50 lies at 0.25 of the trough, or at 0.75 if the range is
  // inverted. Values outside the range stop at its ends.
  const auto fraction = [&](int value) {
    const double along = std::clamp((value - lower) / span, 0.0, 1.0);
    return gtk_range_get_inverted(range) ? 1 - along : along;
  };
  const double start = fraction(extras->selection.start);
  // Negative in an inverted range: 50 to 100 of 200 gives 0.75 and -0.25. Cairo fills the same
  // stretch either way.
  const double length = fraction(extras->selection.end) - start;

  GdkRectangle trough;
  gtk_range_get_range_rect(range, &trough);
  if (is_vertical(scale)) {
    cairo_rectangle(cairo, trough.x, trough.y + start * trough.height, trough.width, length * trough.height);
  } else {
    cairo_rectangle(cairo, trough.x + start * trough.width, trough.y, length * trough.width, trough.height);
  }
  const wxColour colour = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  cairo_set_source_rgba(cairo, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, 0.3);
  cairo_fill(cairo);
  // True would keep the scale from drawing itself.
  return false;
}

SliderExtras& extras_of(wxSlider& slider) {
  constexpr char key[] = "corvisto-extras";
  GObject* const scale = G_OBJECT(slider.m_scale);
  if (void* extras = g_object_get_data(scale, key)) return *static_cast<SliderExtras*>(extras);

  auto* const extras = new SliderExtras;
  g_object_set_data_full(scale, key, extras, [](void* address) { delete static_cast<SliderExtras*>(address); });
  g_signal_connect(scale, "draw", G_CALLBACK(draw_selection), extras);
  gtk_style_context_add_provider(gtk_widget_get_style_context(slider.m_scale), GTK_STYLE_PROVIDER(extras->style),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  return *extras;
}

}  // namespace

// GTK clears a radio button only to select another, so one joins the group for just that moment.
void clear_radio_button(wxRadioButton& button) {
  if (!button.GetValue()) return;
  GtkWidget* const other = gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(button.GetHandle()));
  // Takes over the floating reference, so that the button outlives its destruction until the
  // unref.
  g_object_ref_sink(other);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(other), true);
  gtk_widget_destroy(other);
  g_object_unref(other);
}

void set_slider_range(wxSlider& slider, int minimum, int maximum) {
  slider.SetRange(minimum, maximum);
  if (minimum != maximum) return;
  slider.SetValue(minimum);
  // Undoes the widening, now that the value is already the one that remains.
  gtk_adjustment_set_upper(gtk_range_get_adjustment(GTK_RANGE(slider.m_scale)), maximum);
}

SliderSelection slider_selection(wxSlider& slider) { return extras_of(slider).selection; }

void set_slider_selection(wxSlider& slider, SliderSelection selection) {
  extras_of(slider).selection = selection;
  gtk_widget_queue_draw(slider.m_scale);
}

int thumb_length(wxSlider& slider) {
  // Zero stands for a length never set, and then the thumb is measured as GTK has laid it out.
  if (const int length = extras_of(slider).thumb_length) return length;
  int start = 0;
  int end = 0;
  gtk_range_get_slider_range(GTK_RANGE(slider.m_scale), &start, &end);
  return end - start;
}

// A length of 30 on a horizontal slider gives "slider { min-width: 30px; }". Loading it replaces
// the rule from the call before.
void set_thumb_length(wxSlider& slider, int length) {
  SliderExtras& extras = extras_of(slider);
  extras.thumb_length = length;
  const std::string side = is_vertical(slider.m_scale) ? "height" : "width";
  const std::string rule = "slider { min-" + side + ": " + std::to_string(length) + "px; }";
  gtk_css_provider_load_from_data(extras.style, rule.c_str(), -1, nullptr);
}

}  // namespace corvisto::platform
