// Wx::Cursor and Wx::BusyCursor.

#include "core/binding/binding.h"
#include "graphics/image_file.h"

namespace corvisto {
namespace {

// The X server turns down a much larger one, and GTK ends the process for that.
constexpr int max_cursor_side = 1024;

wxCursor cursor_from_image(const wxImage& image) {
  if (!image.IsOk()) return {};
  if (std::max(image.GetWidth(), image.GetHeight()) > max_cursor_side) {
    fail(rb_eArgError, "the image is too large for a cursor");
  }
  // GTK wants the hot spot inside the image.
  wxImage shape = image.Copy();
  auto keep_within = [&](const wxString& option, int size) {
    shape.SetOption(option, std::clamp(image.GetOptionInt(option), 0, size - 1));
  };
  keep_within(wxIMAGE_OPTION_CUR_HOTSPOT_X, image.GetWidth());
  keep_within(wxIMAGE_OPTION_CUR_HOTSPOT_Y, image.GetHeight());
  return wxCursor(shape);
}

// A hot spot that the file names counts for more than the one given.
wxCursor cursor_from_file(const wxString& name, wxBitmapType type, int hot_spot_x, int hot_spot_y) {
  wxImage image;
  if (!load_image(image, name, type)) return {};
  if (!image.HasOption(wxIMAGE_OPTION_CUR_HOTSPOT_X)) image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hot_spot_x);
  if (!image.HasOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y)) image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hot_spot_y);
  return cursor_from_image(image);
}

wxCursor new_cursor(Arguments arguments) {
  require_display();
  if (arguments.empty()) return {};
  if (arguments[0].is_string()) {
    return arguments.apply([](const wxString& name, wxBitmapType type, Typed<int> x, Typed<int> y) {
      return cursor_from_file(name, type, x, y);
    });
  }
  if (arguments.size() == 1 && arguments[0].is_data()) return cursor_from_image(value_to_ref<wxImage>(arguments[0]));
  return wxCursor(convert<wxStockCursor>(arguments[0]));
}

void define_Cursor(HandWritten<wxCursor> klass) {
  klass.constructor([](Arguments arguments) { return new_cursor(arguments); }).method<&wxCursor::IsOk>("ok");
}

void busy(Arguments) {
  if (!block_given()) return;
  require_display();
  const wxBusyCursor cursor;
  yield(nil);
}

// Nothing deletes it, so the cursor stays for good.
Tracked<wxBusyCursor>* new_busy_cursor(const wxCursor* cursor) {
  require_display();
  return new Tracked<wxBusyCursor>(cursor ? cursor : wxHOURGLASS_CURSOR);
}

void define_BusyCursor(HandWritten<wxBusyCursor> klass) {
  klass.initializer([](Optional<const wxCursor&> cursor) { return new_busy_cursor(cursor); })
      .class_method<busy>("busy");
}

const ClassRegistrar cursor_class{"Cursor", "Bitmap", define_Cursor};
const ClassRegistrar busy_cursor_class{"BusyCursor", "Object", define_BusyCursor};

}  // namespace
}  // namespace corvisto
