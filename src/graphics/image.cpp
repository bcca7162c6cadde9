// Wx::Image.

#include <cmath>

#include "core/binding/binding.h"
#include "core/binding/buffer.h"
#include "graphics/bitmap.h"
#include "graphics/image_file.h"

namespace corvisto {
namespace {

using Component = unsigned char;

// Starting with a size_t keeps the whole product out of int: 40000 by 40000 pixels need
// 4,800,000,000 bytes, more than an int holds.
size_t data_size(int width, int height) { return size_t{3} * width * height; }

// An empty image counts as 0 bytes and is not asked for its sides.
size_t data_size(const wxImage& image) { return image.IsOk() ? data_size(image.GetWidth(), image.GetHeight()) : 0; }

void require_data(const wxImage& image) { refuse_unless(image.IsOk(), "the image has no data"); }

// Puts another image in the place of the receiver's.
void become(wxImage& image, Self self, const wxImage& other) {
  image = other;
  // Comes after the assignment because the class weighs an image by its current data, see weighs()
  // in define_Image.
  handle_of(self)->reweigh();
}

// Making images

wxImage blank_image(int width, int height) {
  require_image_size(width, height);
  // A side of 0 gives an empty image, for which ok is false.
  return width > 0 && height > 0 ? wxImage(width, height) : wxImage();
}

// A copy of the first `size` bytes, allocated as the toolkit frees an image's data.
Component* copy_pixels(SourceBuffer data, size_t size) {
  // Longer data is accepted and its tail ignored: a 2 by 2 image takes the first 12 bytes.
  if (data.view().size() < size) fail(rb_eArgError, "the image needs " + std::to_string(size) + " bytes of data");
  // The size should not be 0, for which malloc may return null and look like a lack of memory. The
  // block belongs to the wxImage that the caller gives it to.
  auto* const pixels = static_cast<char*>(std::malloc(size));
  if (!pixels) throw std::bad_alloc();
  data.view().copy(pixels, size);
  return reinterpret_cast<Component*>(pixels);
}

wxImage image_from_data(int width, int height, SourceBuffer data) {
  require_image_size(width, height);
  // With a side of 0 the data is not looked at, so its length does not matter then.
  return width > 0 && height > 0 ? wxImage(width, height, copy_pixels(data, data_size(width, height))) : wxImage();
}

// Files and streams

// A MIME type if it is a String, else a bitmap type.
struct Format : Rule<ImageFormat> {
  static constexpr bool is_optional = true;
  // Tells an omitted format from an explicit wxBITMAP_TYPE_ANY, which have the same value.
  // save_file goes by the file's name only for the former.
  bool given;

  static Format from(Value value) {
    if (value.is_string()) return {{value_to_string(value)}, true};
    return {{Optional<wxBitmapType, wxBITMAP_TYPE_ANY>::from(value).value}, !value.is_absent()};
  }
};

// Source is the parameter type that the first argument is converted to, and it picks the
// load_image overload for a file name or for a stream.
template <class Source>
bool load_from(wxImage& image, Arguments arguments) {
  return arguments.apply(
      [&](Source source, Format format, Optional<int, -1> index) { return load_image(image, source, format, index); });
}

bool load(wxImage& image, Arguments arguments) {
  return arguments[0].is_string() ? load_from<const wxString&>(image, arguments)
                                  : load_from<wxInputStream&>(image, arguments);
}

bool load_file(wxImage& image, Self self, Arguments arguments) {
  // The copy takes the image's options along, since load_image reads the largest width and height
  // from them. If loading fails, the receiver and its weight stay as they were.
  wxImage loaded = image;
  if (!load(loaded, arguments)) return false;
  become(image, self, loaded);
  return true;
}

bool save_file(wxImage& image, Value target, Format format) {
  // A stream has no name to go by, so an omitted format is passed on as wxBITMAP_TYPE_ANY.
  if (!target.is_string()) return save_image(image, value_to_ref<wxOutputStream>(target), format);
  const wxString name = value_to_string(target);
  // The ending is compared in lower case, so "photo.PNG" is saved as PNG. An ending without a
  // handler gives wxBITMAP_TYPE_INVALID.
  return save_image(image, name, format.given ? format.value : image_type_for_name(name));
}

// The receiver's own picture is not involved. A stream gets back the bytes read for counting, so
// the script can still load from it.
int get_image_count(wxImage&, Value source, Optional<wxBitmapType, wxBITMAP_TYPE_ANY> type) {
  if (source.is_string()) return count_images(value_to_string(source), type);
  return count_images(value_to_ref<wxInputStream>(source), type);
}

wxImage new_image(Arguments arguments) {
  // An integer comes first only when the sides are given; anything else is a source to load from.
  if (!arguments[0].is_integer()) {
    wxImage image;
    // A failed load raises nothing here: the image stays empty, and the script can tell by ok.
    load(image, arguments);
    return image;
  }
  if (arguments.size() <= 2) return arguments.apply([](int width, int height) { return blank_image(width, height); });
  return arguments.apply([](int width, int height, SourceBuffer data) { return image_from_data(width, height, data); });
}

// Pixels

Value get_data(wxImage& image) {
  // The length goes along because pixels may contain zero bytes and have no terminator. A 2 by 1
  // image gives 6 bytes.
  return bytes_to_value({image.IsOk() ? reinterpret_cast<const char*>(image.GetData()) : "", data_size(image)});
}

void set_data(wxImage& image, SourceBuffer data) {
  require_data(image);
  // The toolkit takes over the new block and keeps the sides, so the weight does not change and
  // become() is not needed.
  image.SetData(copy_pixels(data, data_size(image)));
}

bool set_mask_from_image(wxImage& image, const wxImage& mask, Component red, Component green, Component blue) {
  require_data(image);
  require_data(mask);
  // The toolkit logs an error when the sizes differ, for example; the script gets just false.
  const wxLogNull silence;
  return image.SetMaskFromImage(mask, red, green, blue);
}

void set_option(wxImage& image, const wxString& name, Value value) {
  const bool is_text = value.is_string();
  // Converted before unshare_empty, so that a value that fails to convert leaves the image
  // untouched.
  const int number = is_text ? 0 : value_to_int(value);
  // An image without pixels may share its data with others. This gives it data of its own, which
  // keep only the options for the largest width and height.
  unshare_empty(image);
  is_text ? image.SetOption(name, value_to_string(value)) : image.SetOption(name, number);
}

// Transformations

wxImage get_sub_image(wxImage& image, const wxRect& part) {
  require_data(image);
  // Subtracting avoids the overflow that x + width could have with a huge width, and x and y are
  // known not to be negative by then. In an image 10 wide, a part at x = 8 can be at most 2 wide.
  const bool is_inside = part.x >= 0 && part.y >= 0 && part.width > 0 && part.height > 0 &&
                         part.width <= image.GetWidth() - part.x && part.height <= image.GetHeight() - part.y;
  if (!is_inside) fail(rb_eArgError, "the rectangle is empty or not inside the image");
  return image.GetSubImage(part);
}

wxImage scale(wxImage& image, int width, int height) {
  require_image_size(width, height);
  // Checked separately because a side of 0 is allowed where an empty image can be made.
  if (width == 0 || height == 0) fail(rb_eArgError, "an image cannot be scaled to nothing");
  require_data(image);
  return image.Scale(width, height);
}

wxImage rescale(wxImage& image, Self self, int width, int height) {
  // scale() returns a new image and does all the checks, so the receiver is replaced only once
  // that has worked.
  become(image, self, scale(image, width, height));
  return image;
}

wxImage rotate(wxImage& image, double angle, const wxPoint& centre, Optional<FalseOnly, true> interpolating,
               Optional<NilOr<wxPoint>> offset) {
  // This is 268,435,456. A corner turned about a centre that far out on both axes lands at most
  // about 2.42 times as far away, near 650 million, while an int reaches 2,147 million.
  constexpr long max_distance = 1 << 28;  // The rotated corners must be within the range of an int.
  if (!std::isfinite(angle)) fail(rb_eArgError, "the angle is not finite");
  if (std::labs(centre.x) > max_distance || std::labs(centre.y) > max_distance) {
    fail(rb_eArgError, "the centre is too far away");
  }
  require_data(image);

  const double sine = std::abs(std::sin(angle));
  const double cosine = std::abs(std::cos(angle));
  // The sides of the upright box around the turned image, checked before the toolkit allocates it.
  // 400 by 300 becomes 300 by 400 after a quarter turn and about 495 by 495 after an eighth; the
  // angle is in radians.
  require_image_size(image.GetWidth() * cosine + image.GetHeight() * sine,
                     image.GetWidth() * sine + image.GetHeight() * cosine);
  return image.Rotate(angle, wxPoint(centre), interpolating, offset);
}

// Methods that put an image of another size in the receiver's place take Self and go through
// become(), so that its weight follows. A new method of that kind must do the same.
void define_Image(HandWritten<wxImage> klass) {
  klass.constructor([](Arguments arguments) { return new_image(arguments); })
      .weighs([](const wxImage& image) { return data_size(image); })
      .method("create",
              [](wxImage& image, Self self, int width, int height) { become(image, self, blank_image(width, height)); })
      .method("destroy", [](wxImage& image, Self self) { become(image, self, wxImage()); })
      .method<&wxImage::IsOk>("ok")
      .method<&wxImage::Copy>("copy")
      .method<load_file>("load_file")
      .method<save_file>("save_file")
      .method<get_image_count>("get_image_count")
      .method("get_width", [](wxImage& image) { return image.IsOk() ? image.GetWidth() : 0; })
      .method("get_height", [](wxImage& image) { return image.IsOk() ? image.GetHeight() : 0; })
      .method<get_data>("get_data")
      .method<set_data>("set_data")
      .method<&wxImage::GetRed>("get_red")
      .method<&wxImage::GetGreen>("get_green")
      .method<&wxImage::GetBlue>("get_blue")
      .method("set_rgb", [](wxImage& image, int x, int y, Component red, Component green,
                            Component blue) { image.SetRGB(x, y, red, green, blue); })
      .method<&wxImage::Replace>("replace")
      .method<&wxImage::HasMask>("has_mask")
      .method("set_mask", [](wxImage& image, Optional<FalseOnly, true> mask) { image.SetMask(mask); })
      .method<&wxImage::SetMaskColour>("set_mask_colour")
      .method<set_mask_from_image>("set_mask_from_image")
      .method<&wxImage::GetMaskRed>("get_mask_red")
      .method<&wxImage::GetMaskGreen>("get_mask_green")
      .method<&wxImage::GetMaskBlue>("get_mask_blue")
      .method<&wxImage::HasOption>("has_option")
      .method<&wxImage::GetOption>("get_option")
      .method<&wxImage::GetOptionInt>("get_option_int")
      .method<set_option>("set_option")
      .method<&wxImage::GetPalette>("get_palette")
      .method("set_palette",
              [](wxImage& image, const wxPalette& palette) {
                // Needed for the same reason as in set_option: the palette may be set on an image
                // without pixels.
                unshare_empty(image);
                image.SetPalette(palette);
              })
      .method("convert_to_bitmap", [](wxImage& image) { return bitmap_from(image); })
      .method<&wxImage::ConvertToMono>("convert_to_mono")
      .method<get_sub_image>("get_sub_image")
      .method("mirror",
              [](wxImage& image, Optional<FalseOnly, true> horizontally) { return image.Mirror(horizontally); })
      .method<rotate>("rotate")
      .method("rotate90", [](wxImage& image, Optional<FalseOnly, true> clockwise) { return image.Rotate90(clockwise); })
      .method<scale>("scale")
      .method<rescale>("rescale");
}

const ClassRegistrar image_class{"Image", "Object", define_Image};

}  // namespace
}  // namespace corvisto
