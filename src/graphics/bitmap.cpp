// Wx::Bitmap, Wx::Mask and Wx::Icon.

#include "graphics/bitmap.h"

#include "core/binding/binding.h"
#include "graphics/image_file.h"
#include "platform/native_bitmap.h"

namespace corvisto {
namespace {

// Half a gigabyte as a bitmap.
constexpr long max_pixels = 1L << 27;

// The sides arrive as long, so where long has 64 bits the product of two ints cannot overflow; as
// int, 65536 by 65536 would wrap to 0 and pass. The limit itself is allowed: 16384 by 8192 is
// exactly 1 << 27. A side of zero passes too.
bool is_image_size(long width, long height) { return width >= 0 && height >= 0 && width * height <= max_pixels; }

// The area alone is not enough, because a picture one pixel high can be very long and still have
// few pixels.
bool is_bitmap_size(int width, int height) {
  return is_image_size(width, height) && std::max(width, height) <= platform::max_bitmap_side;
}

[[noreturn]] void fail_size(int width, int height) {
  fail(rb_eArgError, "a picture cannot be " + std::to_string(width) + " by " + std::to_string(height) + " pixels");
}

// A bitmap without data counts as 0 by 0, which weighs nothing and passes the size checks.
wxSize size_of(const wxBitmap& bitmap) { return bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0); }

// A Wx::Cursor is a Wx::Bitmap too.
wxSize size_of(const wxGDIObject& picture) {
  if (const auto* bitmap = dynamic_cast<const wxBitmap*>(&picture)) return size_of(*bitmap);
  // What is not a wxBitmap must be a cursor, or the cast throws. A cursor is measured through a
  // temporary bitmap made from it.
  return picture.IsOk() ? size_of(wxBitmap(dynamic_cast<const wxCursor&>(picture))) : wxSize(0, 0);
}

// Four bytes a pixel, whatever the depth: 100 by 50 weighs 20000. Starting with size_t keeps the
// whole product out of int.
struct Weight {
  size_t operator()(const wxBitmap& bitmap) const { return size_t{4} * size_of(bitmap).x * size_of(bitmap).y; }
};

wxBitmapType type_by_name(const wxString& name, wxBitmapType otherwise) {
  if (name.Contains(".xpm")) return wxBITMAP_TYPE_XPM;
  return name.Contains(".ico") ? wxBITMAP_TYPE_ICO : otherwise;
}

// GTK reads a file of any format, whatever the type says, and shows what it could read of one that breaks off. The
// image decoders tell such a file, so they read every format that they know.
wxBitmap load_bitmap(const wxString& name, wxBitmapType type) {
  wxImage image;
  if (load_image(image, name, wxBITMAP_TYPE_ANY)) {
    // Too large a picture gives a bitmap without data here, where bitmap_from raises an error.
    return is_bitmap_size(image.GetWidth(), image.GetHeight()) ? wxBitmap(image) : wxBitmap();
  }
  // A decoder recognises the file although loading failed, so GTK must not get to try it. Only
  // files that no decoder recognises go further, and only there does the type count.
  if (count_images(name, wxBITMAP_TYPE_ANY) > 0) return {};
  const wxLogNull silence;
  const wxBitmap bitmap(name, type);
  return is_bitmap_size(size_of(bitmap).x, size_of(bitmap).y) ? bitmap : wxBitmap();
}

using Depth = Optional<int, wxBITMAP_SCREEN_DEPTH>;

wxBitmap blank_bitmap(int width, int height, Depth depth) {
  // This comes before the test for zero, so that -1 by 0 raises an error while 5 by 0 gives a
  // bitmap without data.
  require_bitmap_size(width, height);
  if (width == 0 || height == 0) return {};
  wxBitmap bitmap(width, height, depth);
  platform::clear_new_bitmap(bitmap);
  return bitmap;
}

wxBitmap new_bitmap(Arguments arguments) {
  const Value first = arguments[0];
  if (first.is_integer()) {
    return arguments.apply([](int width, int height, Depth depth) { return blank_bitmap(width, height, depth); });
  }
  // Images must be picked out first, because the next test takes any other data object for a
  // bitmap.
  if (first.is_data() && first.class_name_contains("Image")) {
    return arguments.apply([](const wxImage& image, Depth depth) { return bitmap_from(image, depth); });
  }
  if (first.is_data()) return value_to_ref<wxBitmap>(first);
  return arguments.apply([](const wxString& name, Typed<wxBitmapType> type) {
    return load_bitmap(name, type.given ? type : type_by_name(name, wxBITMAP_TYPE_XPM));
  });
}

// Masks are values, so each bitmap gets a copy of its own. An empty one takes the bitmap's mask away.
void set_mask(wxBitmap& bitmap, const wxMask& mask) {
  refuse_unless(bitmap.IsOk(), "the bitmap has no data");
  const wxBitmap shape = mask.GetBitmap();
  if (shape.IsOk() && shape.GetSize() != bitmap.GetSize()) fail(rb_eArgError, "the mask is not of the bitmap's size");
  // The bitmap owns the mask that it is given and deletes it, so it must get one made with new.
  bitmap.SetMask(shape.IsOk() ? new wxMask(mask) : nullptr);
}

// Without a mask the script gets an empty one and not nil. It can be handed back to set_mask,
// which then leaves the bitmap without a mask.
Value get_mask(wxBitmap& bitmap) {
  const wxMask* const mask = bitmap.IsOk() ? bitmap.GetMask() : nullptr;
  return mask ? wrap_shared_copy(*mask) : wrap_shared_copy(wxMask());
}

void define_Bitmap(HandWritten<wxBitmap> klass) {
  // The methods for size and validity take a wxGDIObject because Wx::Cursor inherits them, and its
  // object is not a wxBitmap.
  klass.constructor([](Arguments arguments) { return new_bitmap(arguments); })
      .weighs(Weight{})
      .method("get_width", [](wxGDIObject& picture) { return size_of(picture).x; })
      .method("get_height", [](wxGDIObject& picture) { return size_of(picture).y; })
      .method("ok", [](wxGDIObject& picture) { return picture.IsOk(); })
      .method<set_mask>("set_mask")
      .method<get_mask>("get_mask")
      .method("convert_to_image", [](wxBitmap& bitmap) { return platform::image_of(bitmap); });
}

wxMask new_mask(Arguments arguments) {
  if (arguments.empty()) return {};
  const wxBitmap& bitmap = value_to_ref<wxBitmap>(arguments[0]);
  if (!bitmap.IsOk()) fail(rb_eArgError, "the bitmap has no data");

  // A monochrome bitmap is itself the shape. Any other needs a second argument to tell which
  // pixels are masked out: an integer is an index into the palette, and anything else must be a
  // colour.
  if (arguments.size() == 1) {
    if (bitmap.GetDepth() != 1) fail(rb_eArgError, "a mask needs a colour, unless the bitmap is monochrome");
    return wxMask(bitmap);
  }
  if (arguments[1].is_integer()) return wxMask(bitmap, value_to_int(arguments[1]));
  const wxColour& colour = value_to_ref<wxColour>(arguments[1]);
  if (!colour.IsOk()) fail(rb_eArgError, "the colour is not valid");
  return wxMask(bitmap, colour);
}

void define_Mask(HandWritten<wxMask> klass) {
  klass.constructor([](Arguments arguments) { return new_mask(arguments); });
}

// An icon with the figures that the script has declared for it. The toolkit's own setters would change its
// record of the size but not the pixels, and it would then read beyond them.
class TsmIcon : public wxIcon {
 public:
  explicit TsmIcon(const wxBitmap& picture = {}) { CopyFromBitmap(picture); }

  // A declared figure changes only what is reported: after set_width(16) an icon 32 pixels wide
  // answers 16, while Weight still counts 32.
  int width() const { return declared_width.value_or(size_of(*this).x); }
  int height() const { return declared_height.value_or(size_of(*this).y); }
  int depth() const { return declared_depth.value_or(IsOk() ? GetDepth() : 0); }

  std::optional<int> declared_width;
  std::optional<int> declared_height;
  std::optional<int> declared_depth;
};

TsmIcon new_icon(Arguments arguments) {
  if (arguments.empty()) return TsmIcon();
  // The copy takes the declared figures along with the picture.
  if (!arguments[0].is_string()) return arguments.apply([](const TsmIcon& icon, NoMore) { return icon; });
  return arguments.apply([](const wxString& name, Typed<wxBitmapType> type) {
    return TsmIcon(load_bitmap(name, type.given ? type : type_by_name(name, wxBITMAP_TYPE_INVALID)));
  });
}

void copy_from_bitmap(TsmIcon& icon, Self self, const wxBitmap& bitmap) {
  // The assignment also drops the declared figures, so the icon reports its real size again.
  // Weighing comes afterwards, because Weight has to measure the new pixels.
  icon = TsmIcon(bitmap);
  handle_of(self)->reweigh();
}

bool load_file(TsmIcon& icon, Self self, const wxString& name, wxBitmapType type) {
  const wxBitmap bitmap = load_bitmap(name, type);
  // On failure the icon keeps its old picture and declared figures.
  if (bitmap.IsOk()) copy_from_bitmap(icon, self, bitmap);
  return bitmap.IsOk();
}

void define_Icon(HandWritten<TsmIcon> klass) {
  target<wxIcon>.ruby_class = target<TsmIcon>.ruby_class;  // Other classes ask for the toolkit's type.
  target<wxIcon>.ruby_name = target<TsmIcon>.ruby_name;
  klass.constructor([](Arguments arguments) { return new_icon(arguments); })
      .weighs(Weight{})
      .method<&TsmIcon::IsOk>("ok")
      .method<copy_from_bitmap>("copy_from_bitmap")
      .method<load_file>("load_file")
      .method<&TsmIcon::width>("get_width")
      .method<&TsmIcon::height>("get_height")
      .method<&TsmIcon::depth>("get_depth")
      .method("set_width", [](TsmIcon& icon, int width) { icon.declared_width = width; })
      .method("set_height", [](TsmIcon& icon, int height) { icon.declared_height = height; })
      .method("set_depth", [](TsmIcon& icon, int depth) { icon.declared_depth = depth; });
}

const ClassRegistrar bitmap_class{"Bitmap", "Object", define_Bitmap};
const ClassRegistrar mask_class{"Mask", "Object", define_Mask};
// As a subclass of Bitmap, Icon inherits the mask methods and convert_to_image, but answers for
// its size and validity itself.
const ClassRegistrar icon_class{"Icon", "Bitmap", define_Icon};

}  // namespace

void require_image_size(int width, int height) {
  if (!is_image_size(width, height)) fail_size(width, height);
}

void require_bitmap_size(int width, int height) {
  if (!is_bitmap_size(width, height)) fail_size(width, height);
}

wxBitmap bitmap_from(const wxImage& image, int depth) {
  if (!image.IsOk()) return {};
  require_bitmap_size(image.GetWidth(), image.GetHeight());
  return wxBitmap(image, depth);
}

// The methods of Wx::Icon work on a TsmIcon, so the toolkit's icon becomes one, with nothing
// declared, before it is wrapped.
Value wrap_Icon_shared(const wxIcon& icon) { return wrap_shared_copy(TsmIcon(icon)); }

}  // namespace corvisto
