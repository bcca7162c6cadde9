// Wx::StatusBar.

#include "windows/status_bar.h"

namespace corvisto {
namespace {

// The toolkit draws a bar's size grip as a square as tall as the bar, and the X server takes a time that grows with
// the square: minutes for a bar that fills a tall frame, while the process waits.
constexpr int tallest_grip = 100;

// The toolkit's paint handler, which is protected.
struct PaintAccess : wxStatusBar {
  using wxStatusBar::OnPaint;
};

void paint_without_tall_grip(wxStatusBar& bar, wxPaintEvent& event) {
  if (!bar.HasFlag(wxSTB_SIZEGRIP) || bar.GetClientSize().y <= tallest_grip) return event.Skip();
  bar.SetWindowStyleFlag(bar.GetWindowStyleFlag() & ~wxSTB_SIZEGRIP);
  (bar.*&PaintAccess::OnPaint)(event);
  bar.SetWindowStyleFlag(bar.GetWindowStyleFlag() | wxSTB_SIZEGRIP);
}

struct SmallGrip {};

// The toolkit sums and multiplies widths, and divides by the outcome.
bool is_length(int number) { return number >= -32767 && number <= 32767; }

std::optional<wxRect> get_field_rect(wxStatusBar& bar, int field) {
  wxRect rect;
  if (field < 0 || field >= bar.GetFieldsCount() || !bar.GetFieldRect(field, rect)) return {};
  return rect;
}

void set_min_height(wxStatusBar& bar, int height) {
  refuse_unless(is_length(height), "the height is too large");
  bar.SetMinHeight(height);
}

void define_StatusBar(HandWritten<wxStatusBar> klass) {
  klass
      .constructor([](Parent parent, int id, Optional<Style, wxST_SIZEGRIP> style, Optional<wxString, "statusBar"> name,
                      NoMore) { return with_small_grip(new wxStatusBar(parent, id, style, name)); })
      .method<get_field_rect>("get_field_rect")
      .method("get_fields_count", [](wxStatusBar& bar, Arguments) { return bar.GetFieldsCount(); })
      .method("set_fields_count", [](wxStatusBar& bar, Optional<FieldCount, 1> count) { bar.SetFieldsCount(count); })
      .method("get_status_text", [](wxStatusBar& bar, Optional<int> field) { return bar.GetStatusText(field); })
      .method("set_status_text",
              [](wxStatusBar& bar, const wxString& text, Optional<int> field) { bar.SetStatusText(text, field); })
      .method("push_status_text",
              [](wxStatusBar& bar, const wxString& text, Optional<int> field) { bar.PushStatusText(text, field); })
      .method("pop_status_text", [](wxStatusBar& bar, Optional<int> field) { bar.PopStatusText(field); })
      .method<set_min_height>("set_min_height")
      .method<set_status_widths>("set_status_widths");
}

const ClassRegistrar status_bar_class{"StatusBar", "Window", define_StatusBar};

}  // namespace

wxStatusBar* with_small_grip(wxStatusBar* bar) {
  if (bar && !find_attached<SmallGrip>(*bar)) {
    attached<SmallGrip>(*bar);
    bar->Bind(wxEVT_PAINT, [bar](wxPaintEvent& event) { paint_without_tall_grip(*bar, event); });
  }
  return bar;
}

void set_status_widths(wxStatusBar& bar, const std::vector<int>& widths) {
  refuse_unless(bar.GetFieldsCount() == std::ssize(widths), "there must be one width for each field");
  refuse_unless(std::ranges::all_of(widths, is_length), "a width is too large");
  bar.SetStatusWidths(widths.size(), widths.data());
}

}  // namespace corvisto
