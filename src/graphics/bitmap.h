// What the classes of pictures share.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>

#include "core/binding/value.h"

namespace corvisto {

// ArgumentError for a size that is negative or absurdly large.
void require_image_size(int width, int height);
// The same, and also for a side that is longer than the window system can draw.
void require_bitmap_size(int width, int height);

// A bitmap without data for an image without data; ArgumentError for an image that is too large.
wxBitmap bitmap_from(const wxImage& image, int depth = wxBITMAP_SCREEN_DEPTH);

Value wrap_Icon_shared(const wxIcon& icon);

}  // namespace corvisto
