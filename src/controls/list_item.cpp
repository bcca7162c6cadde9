// Wx::ListItem and Wx::ListItemAttr.

#include "controls/list_item.h"

namespace corvisto {
namespace {

// Only the script's own item is deleted; the shared one points into an event.
void free_item(wxListItem& item, Self self) {
  // The shared wrapper and an item's own wrapper are different Ruby objects, so comparing them
  // tells whose item this is. On the shared one `free` does nothing and raises no error.
  if (self_of(&item) == self) delete_object(&item);
}

// The item deletes its attributes, so what was borrowed from them ends first.
void clear(wxListItem& item, Self self) {
  item.Clear();
  handle_of(self)->recall_loans();
}

// The setters for text, image, data, state, width and alignment also add their bit to the item's
// mask, while `set_mask` replaces the whole mask, so a script that calls it last decides which
// fields count. `get_attributes` gives nil until the item has attributes, which the first colour
// or font setter creates. `set_data` takes an int, so what it stores comes back whole through the
// narrowing in `get_data`.
void define_ListItem(HandWritten<wxListItem> klass) {
  klass.constructor([] { return new wxListItem; })
      .method<free_item>("free")
      .method<clear>("clear")
      .method<&wxListItem::GetAlign>("get_align")
      .method<&wxListItem::GetColumn>("get_column")
      .method<&wxListItem::GetId>("get_id")
      .method<&wxListItem::GetImage>("get_image")
      .method<&wxListItem::GetMask>("get_mask")
      .method<&wxListItem::GetState>("get_state")
      .method<&wxListItem::GetWidth>("get_width")
      .method("get_data", [](wxListItem& item) { return static_cast<int>(item.GetData()); })
      .method<&wxListItem::GetText>("get_text")
      .method<&wxListItem::GetTextColour>("get_text_colour")
      .method<&wxListItem::GetBackgroundColour>("get_background_colour")
      .method<&wxListItem::GetFont>("get_font")
      .method("get_attributes",
              [](wxListItem& item, Self self) { return wrap_ListItemAttr_shared(item.GetAttributes(), self); })
      .method("set_align", [](wxListItem& item, wxListColumnFormat align) { item.SetAlign(align); })
      .method<&wxListItem::SetColumn>("set_column")
      .method<&wxListItem::SetId>("set_id")
      .method<&wxListItem::SetImage>("set_image")
      .method<&wxListItem::SetMask>("set_mask")
      .method<&wxListItem::SetState>("set_state")
      .method<&wxListItem::SetStateMask>("set_state_mask")
      .method<&wxListItem::SetWidth>("set_width")
      .method("set_data", [](wxListItem& item, int data) { item.SetData(static_cast<long>(data)); })
      .method<&wxListItem::SetText>("set_text")
      .method<&wxListItem::SetTextColour>("set_text_colour")
      .method<&wxListItem::SetBackgroundColour>("set_background_colour")
      .method<&wxListItem::SetFont>("set_font");
}

// Attributes that the script makes are values: the control keeps copies of them.
constexpr auto new_attributes = [](Arguments arguments) {
  // With no arguments neither colour is valid and no font is set, so all three `has_` methods
  // answer false.
  if (arguments.empty()) return wxItemAttr();
  // None of the three parameters is Optional, so a script gives all of them or none.
  return arguments.apply([](const wxColour& text, const wxColour& background, const wxFont& font) {
    return wxItemAttr(text, background, font);
  });
};

void define_ListItemAttr(HandWritten<wxItemAttr> klass) {
  klass.constructor(new_attributes)
      .method<&wxItemAttr::GetTextColour>("get_text_colour")
      .method<&wxItemAttr::GetBackgroundColour>("get_background_colour")
      .method<&wxItemAttr::GetFont>("get_font")
      .method<&wxItemAttr::HasTextColour>("has_text_colour")
      .method<&wxItemAttr::HasBackgroundColour>("has_background_colour")
      .method<&wxItemAttr::HasFont>("has_font")
      .method<&wxItemAttr::SetTextColour>("set_text_colour")
      .method<&wxItemAttr::SetBackgroundColour>("set_background_colour")
      .method<&wxItemAttr::SetFont>("set_font");
}

// Objects at namespace scope are set up in no fixed order between source files, so neither line
// may count on a class registered elsewhere.
const ClassRegistrar list_item_class{"ListItem", "Object", define_ListItem};
const ClassRegistrar list_item_attr_class{"ListItemAttr", "Object", define_ListItemAttr};

}  // namespace

// The wrapper gets the address and no copy, so a caller must not pass a temporary. A list event
// passes its own item and itself as the lender.
Value wrap_ListItem_shared(const wxListItem& item, Value lender) { return wrap_shared_borrowed(&item, lender); }

// The lender here is the item's wrapper, so attributes reached through an event's item depend on
// that item, and the item on the event.
Value wrap_ListItemAttr_shared(const wxItemAttr* attributes, Value item_wrapper) {
  return wrap_shared_borrowed(attributes, item_wrapper);
}

}  // namespace corvisto
