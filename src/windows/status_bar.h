// What a frame shares with its status bar.
#pragma once

#include "core/binding/binding.h"

namespace corvisto {

// The number of a status bar's fields.
struct FieldCount : Rule<int> {
  static FieldCount from(Value value) { return {value_to_int(value)}; }
  void check(wxWindow&) const { refuse_unless(value >= 1 && value <= 255, "a status bar has 1 to 255 fields"); }
};

// Has a bar that is much taller than a line of text paint without its size grip, though its style keeps the grip.
// Called before the script gets the bar, so that the script's own paint blocks come first. Null passes.
wxStatusBar* with_small_grip(wxStatusBar* bar);

// Refuses widths that do not fit the bar's fields.
void set_status_widths(wxStatusBar& bar, const std::vector<int>& widths);

}  // namespace corvisto
