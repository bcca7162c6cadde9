#include "platform/native_bitmap.h"

#include <cairo.h>
#include <wx/bitmap.h>

#include <unordered_map>

namespace corvisto::platform {
namespace {

// By the toolkit's data, which copies of the bitmap share with it. The count is of the DCs that draw on it.
std::unordered_map<const wxObjectRefData*, int>& drawn_on() {
  static auto& bitmaps = *new std::unordered_map<const wxObjectRefData*, int>;
  return bitmaps;
}

// For a bitmap that has a Cairo surface, making a context only lets go of the pixels that were read from it.
void forget_read_pixels(const wxBitmap& bitmap) { cairo_destroy(bitmap.CairoCreate()); }

}  // namespace

void clear_new_bitmap(wxBitmap& bitmap) { cairo_destroy(bitmap.CairoCreate()); }

void begin_drawing_on(const wxBitmap& bitmap) { ++drawn_on()[bitmap.GetRefData()]; }

void end_drawing_on(const wxBitmap& bitmap) {
  const auto found = drawn_on().find(bitmap.GetRefData());
  if (found == drawn_on().end()) return;
  if (--found->second == 0) drawn_on().erase(found);
  forget_read_pixels(bitmap);
}

wxImage image_of(const wxBitmap& bitmap) {
  if (!bitmap.IsOk()) return {};
  if (!drawn_on().contains(bitmap.GetRefData())) return bitmap.ConvertToImage();
  forget_read_pixels(bitmap);
  wxImage image = bitmap.ConvertToImage();
  forget_read_pixels(bitmap);  // Or a copy that the toolkit makes of the bitmap would take it along.
  return image;
}

}  // namespace corvisto::platform
