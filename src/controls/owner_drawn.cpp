// Wx::OwnerDrawn.

#include "platform/owner_drawn.h"

#include "core/binding/binding.h"

namespace corvisto {
namespace {

using platform::OwnerDrawn;
using Look = OwnerDrawn::Look;

// Part is a pointer to a member of Look, such as &Look::font, so this one template serves as the
// getter for a whole family of properties. The plain `auto` return type drops references, so the
// caller gets a copy of the field.
template <auto Part>
auto get(OwnerDrawn& item) {
  return item.look().*Part;
}

// Setting a font, colour or bitmap marks the item as owner-drawn.
template <class T, T Look::*Part>
void set(OwnerDrawn& item, const T& value) {
  // The look is read as a copy, changed and handed back through set_look. An edit of the copy
  // alone would not reach the item, and the fields not named here keep their values.
  Look look = item.look();
  look.*Part = value;
  look.is_owner_drawn = true;
  item.set_look(look);
}

// Both bitmaps are written on each call. If the script leaves out the second, the value that
// Optional gives then replaces an earlier unchecked bitmap.
void set_bitmaps(OwnerDrawn& item, const wxBitmap& checked, Optional<wxBitmap> unchecked) {
  set<wxBitmap, &Look::checked_bitmap>(item, checked);
  set<wxBitmap, &Look::unchecked_bitmap>(item, unchecked);
}

void set_margin_width(OwnerDrawn& item, int width) {
  Look look = item.look();
  look.margin_width = width;
  // `|=` can raise the mark but not lower it: a width other than the default sets it, and a later
  // return to the default width leaves it set. reset_owner_drawn is the way to clear it.
  look.is_owner_drawn |= width != OwnerDrawn::default_margin_width;
  item.set_look(look);
}

// Unlike the setters for fonts, colours and bitmaps, this leaves the owner-drawn mark alone.
void set_checkable(OwnerDrawn& item, TrueOnly checkable) {
  Look look = item.look();
  look.is_checkable = checkable;
  item.set_look(look);
}

// Only the mark is cleared. The font, colours, bitmaps and margin stay in the look, and the next
// call of a setter such as set_font raises the mark again.
void reset_owner_drawn(OwnerDrawn& item) {
  Look look = item.look();
  look.is_owner_drawn = false;
  item.set_look(look);
}

void define_OwnerDrawn(HandWritten<OwnerDrawn> klass) {
  klass
      .constructor([](Optional<wxString> name, Optional<TrueOnly> checkable) {
        // The fields of Look that are not named here keep their own defaults.
        return OwnerDrawn(name, {.is_checkable = checkable});
      })
      .method<&OwnerDrawn::name>("get_name")
      .method<&OwnerDrawn::set_name>("set_name")
      .method("set_accel_string", [](OwnerDrawn& item, const wxString& keys) { item.accel_string = keys; })
      .method<get<&Look::font>>("get_font")
      .method<set<wxFont, &Look::font>>("set_font")
      .method<get<&Look::text_colour>>("get_text_colour")
      .method<set<wxColour, &Look::text_colour>>("set_text_colour")
      .method<get<&Look::background_colour>>("get_background_colour")
      .method<set<wxColour, &Look::background_colour>>("set_background_colour")
      .method("get_bitmap",
              [](OwnerDrawn& item, Optional<FalseOnly, true> checked) {
                // Without an argument `checked` is true, which gives the bitmap that set_bitmap
                // writes.
                return checked ? item.look().checked_bitmap : item.look().unchecked_bitmap;
              })
      .method<set<wxBitmap, &Look::checked_bitmap>>("set_bitmap")
      .method<set_bitmaps>("set_bitmaps")
      .method<get<&Look::margin_width>>("get_margin_width")
      .method<set_margin_width>("set_margin_width")
      .method("get_default_margin_width", [](OwnerDrawn&) { return OwnerDrawn::default_margin_width; })
      .method<get<&Look::is_checkable>>("is_checkable")
      .method<set_checkable>("set_checkable")
      .method<get<&Look::is_owner_drawn>>("is_owner_drawn")
      .method<reset_owner_drawn>("reset_owner_drawn");
}

const ClassRegistrar owner_drawn_class{"OwnerDrawn", "Object", define_OwnerDrawn};

}  // namespace
}  // namespace corvisto
