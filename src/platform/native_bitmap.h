// What Cairo knows about a bitmap.
#pragma once

class wxBitmap;

namespace corvisto::platform {

// The longest side that a bitmap can have.
inline constexpr int max_bitmap_side = 32767;

// Gives a newly created bitmap its pixels, all zero. Until it is drawn on, the toolkit would otherwise show
// whatever its memory held before.
void clear_new_bitmap(wxBitmap& bitmap);

}  // namespace corvisto::platform
