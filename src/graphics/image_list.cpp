// Wx::ImageList and Wx::List.

#include "graphics/image_list.h"

#include <map>

#include "core/binding/binding.h"
#include "graphics/bitmap.h"

namespace corvisto {
namespace {

struct Users {
  int count = 0;
};

// One control's use of one list. It lasts until the list is replaced or the control has been deleted.
class Use {
 public:
  explicit Use(wxImageList& list) : m_list(list) { ++attached<Users>(list).count; }

  ~Use() {
    if (m_owner.is_active()) handle_of(&m_list).end();
    // Later, because the control still points at a list that is being replaced.
    if (--attached<Users>(m_list).count == 0 && has_ended(&m_list)) dispose_later([list = &m_list] { delete list; });
  }

  bool is_of(const wxImageList* list) const { return list == &m_list; }

  void end_with(wxWindow& owner) {
    m_owner.reset(&handle_of(&owner), [this] { handle_of(&m_list).end(); });
  }

 private:
  wxImageList& m_list;
  Watch m_owner;
};

using UsesBySlot = std::map<int, Use>;

wxImageList* new_image_list(Arguments arguments) {
  if (arguments.empty()) return new wxImageList;
  return arguments.apply([](int width, int height, Optional<FalseOnly, true> mask, Typed<int, 1> initial_count) {
    require_bitmap_size(width, height);
    return new wxImageList(width, height, mask, initial_count);
  });
}

// The position of an image in the list.
struct ImageIndex : Rule<int> {
  static ImageIndex from(Value value) { return {value_to_int(value)}; }
  void check(wxImageList& list) const {
    refuse_unless(value >= 0 && value < list.GetImageCount(), "there is no image with this index");
  }
};

// A bitmap or icon to put into the list.
struct Picture {
  const wxBitmap& bitmap;

  static Picture from(Value value) { return {value_to_ref<wxBitmap>(value)}; }
  void check(wxImageList& list) const {
    refuse_unless(bitmap.IsOk(), "the bitmap has no data");
    refuse_unless(list.GetSize().x > 0 && list.GetSize().y > 0, "the image list has no size");
  }
};

// The toolkit cuts a wider bitmap into images, and those must not reach below it.
void require_fit(wxImageList& list, const wxBitmap& bitmap) {
  const wxSize size = list.GetSize();
  refuse_unless(bitmap.GetWidth() <= size.x || bitmap.GetHeight() >= size.y, "the bitmap is lower than the images");
}

// The toolkit cuts a bitmap wider than the list into images, as many as fit. While it copies the mask of a piece it
// reads a whole row of the piece's mask from the bitmap's, and so up to three bytes past the end of the last row. So
// the pieces are cut here, from an image. The result is the index of the last one, as the toolkit's.
int add_pieces(wxImageList& list, const wxImage& image) {
  const wxSize size = list.GetSize();
  int last = -1;
  for (int x = 0; x + size.x <= image.GetWidth(); x += size.x) {
    last = list.Add(wxBitmap(image.GetSubImage({x, 0, size.x, size.y})));
  }
  return last;
}

int add(wxImageList& list, Picture picture, Arguments) {
  require_fit(list, picture.bitmap);
  if (picture.bitmap.GetWidth() <= list.GetSize().x) return list.Add(picture.bitmap);
  return add_pieces(list, picture.bitmap.ConvertToImage());
}

int add_with_colour_mask(wxImageList& list, Picture picture, const wxColour& colour) {
  refuse_unless(colour.IsOk(), "the colour is not valid");
  require_fit(list, picture.bitmap);
  if (picture.bitmap.GetWidth() <= list.GetSize().x) return list.Add(picture.bitmap, colour);
  wxImage image = picture.bitmap.ConvertToImage();
  image.SetMaskColour(colour.Red(), colour.Green(), colour.Blue());
  return add_pieces(list, image);
}

bool replace(wxImageList& list, ImageIndex index, Picture picture, Optional<const wxBitmap&> mask) {
  if (!mask.given || !mask.value->IsOk()) return list.Replace(index, picture.bitmap);
  refuse_unless(mask.value->GetSize() == picture.bitmap.GetSize() && mask.value->GetDepth() == 1,
                "the mask must be a monochrome bitmap of the same size");
  return list.Replace(index, picture.bitmap, *mask.value);
}

bool draw(wxImageList& list, ImageIndex index, wxDC& dc, int x, int y, Optional<int, wxIMAGELIST_DRAW_NORMAL> flags,
          Optional<TrueOnly> solid_background) {
  refuse_unless(dc.IsOk(), "the device context cannot be drawn on");
  return list.Draw(index, dc, x, y, flags, solid_background);
}

std::tuple<bool, int, int> get_size(wxImageList& list, int index) {
  int width = 0;
  int height = 0;
  const bool ok = list.GetSize() != wxSize(0, 0) && list.GetSize(index, width, height);
  return {ok, width, height};
}

void define_ImageList(HandWritten<wxImageList> klass) {
  klass.constructor([](Arguments arguments) { return new_image_list(arguments); })
      .method<add>("add")
      .method<add>("add_icon")
      .method<add_with_colour_mask>("add_with_colour_mask")
      .method<draw>("draw")
      .method<&wxImageList::GetImageCount>("get_image_count")
      .method<get_size>("get_size")
      .method("remove", [](wxImageList& list, ImageIndex index) { return list.Remove(index); })
      .method<&wxImageList::RemoveAll>("remove_all")
      .method<replace>("replace")
      .method("replace_icon",
              [](wxImageList& list, ImageIndex index, Picture icon) { return list.Replace(index, icon.bitmap); });
}

// The toolkit's lists no longer have keys, so the key type is only read.
void define_List(HandWritten<wxList> klass) {
  klass.constructor([](Optional<int>) { return wxList(); });
}

const ClassRegistrar image_list_class{"ImageList", "Object", define_ImageList};
const ClassRegistrar list_class{"List", "Object", define_List};

}  // namespace

wxImageList* use_image_list(wxWindow& control, wxImageList* list, int slot) {
  auto& uses = attached<UsesBySlot>(control);
  if (const auto use = uses.find(slot); use != uses.end() && !use->second.is_of(list)) uses.erase(use);
  if (list) uses.try_emplace(slot, *list);
  return list;
}

wxImageList* own_image_list(wxWindow& control, wxImageList* list, int slot) {
  use_image_list(control, adopt(list), slot);
  if (list) attached<UsesBySlot>(control).at(slot).end_with(control);
  return list;
}

Value wrap_ImageList_shared(const wxImageList* list) { return has_ended(list) ? nil : wrap_shared(list); }

}  // namespace corvisto
