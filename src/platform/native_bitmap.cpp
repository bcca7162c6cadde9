#include "platform/native_bitmap.h"

#include <cairo.h>
#include <wx/bitmap.h>

namespace corvisto::platform {

void clear_new_bitmap(wxBitmap& bitmap) { cairo_destroy(bitmap.CairoCreate()); }

}  // namespace corvisto::platform
