// What the sizer classes and the windows that own sizers share.
#pragma once

#include "core/binding/binding.h"

namespace corvisto {

// A spacer, border, gap or margin. It is kept within what X11 allows a window, so that sums cannot overflow.
struct Distance : Rule<int> {
  static constexpr int limit = 32767;
  static Distance from(Value value) { return {std::clamp(value_to_int(value), -limit, limit)}; }
};

// Raises ArgumentError if a sizer holds the window.
void require_no_sizer(const wxWindow& window);

// Refuses a change to a sizer of the toolkit's own making, or to one inside it, in the middle of its layout.
void refuse_if_laying_out(wxSizer& sizer);

// Takes a window out of the sizer that holds it, as an item or as its static box.
void leave_sizer(wxWindow& window);

// Ends a sizer that has no owner any more, and those inside it. Its windows are free for another at once.
void delete_sizer(wxSizer& sizer);

}  // namespace corvisto
