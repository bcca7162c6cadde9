// What Cairo knows about a bitmap.
#pragma once

#include <wx/image.h>

class wxBitmap;

namespace corvisto::platform {

// The longest side that a bitmap can have.
inline constexpr int max_bitmap_side = 32767;

// Gives a newly created bitmap its pixels, all zero. Until it is drawn on, the toolkit would otherwise show
// whatever its memory held before.
void clear_new_bitmap(wxBitmap& bitmap);

// While a memory DC draws on a bitmap, its pixels are Cairo's. The toolkit keeps the copy that it reads them into
// and then reads that, however much has been drawn since; so the DC says when it begins and ends, and ending forgets
// the copy.
void begin_drawing_on(const wxBitmap& bitmap);
void end_drawing_on(const wxBitmap& bitmap);

// The bitmap as it is now, also while a DC draws on it.
wxImage image_of(const wxBitmap& bitmap);

}  // namespace corvisto::platform
