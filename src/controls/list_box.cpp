// Wx::ListBox and Wx::CheckListBox.

#include "controls/item_list.h"
#include "platform/owner_drawn.h"
#include "windows/bounded_size.h"

namespace corvisto {
namespace {

// Wx::ListBox and Wx::CheckListBox are bound here, the second registered as a child of the first,
// so its define function adds just a constructor and the check mark methods. Row numbers mostly
// arrive as ItemIndex or ItemIndexOrNone, whose checks refuse a row that does not exist. get_item
// and insert_items take plain numbers and test the range themselves.
Value get_item(wxListBox& list, int row) {
  // The cast also admits a check list box whose style lacks wxLB_OWNERDRAW.
  const bool has_items = list.HasFlag(wxLB_OWNERDRAW) || dynamic_cast<wxCheckListBox*>(&list);
  // The cast to unsigned turns -1 into a huge number, so one comparison rejects both ends: with 3
  // rows, 0 to 2 pass, and -1 and 3 give nil.
  if (!has_items || static_cast<unsigned>(row) >= list.GetCount()) return nil;

  const platform::OwnerDrawn& item = platform::item_of_row(list, row, delete_object);
  // An ended list keeps its rows until it can be deleted.
  attached<Watch>(item).reset(&handle_of(&list), [&item] { handle_of(&item).end(); });
  return wrap_shared(&item);
}

// GetSelections fills rows and returns their count, so no selection gives nil, not an empty array.
Value get_selections(wxListBox& list) {
  wxArrayInt rows;
  return list.GetSelections(rows) > 0 ? to_ruby(rows) : nil;
}

void insert_items(wxListBox& list, const wxArrayString& items, unsigned position) {
  // The count itself is allowed: with 3 items, position 3 adds after the last one.
  refuse_unless(position <= list.GetCount(), "the position is outside the list");
  refuse_unless(!list.IsSorted(), "a sorted list places its items itself");
  // An empty array changes nothing, but only after both checks, so a bad position is refused even
  // then.
  if (!items.empty()) list.InsertItems(items, position);
}

void define_ListBox(HandWritten<wxListBox> klass) {
  define_item_list(klass);
  // Reading or changing a row takes ItemIndex, while selecting and deselecting also accept -1 for
  // no item.
  klass
      .constructor([](Parent parent, Typed<int, wxID_ANY> id, Typed<wxPoint> position, Typed<wxSize> size,
                      Typed<wxArrayString> items, Typed<Style> style) {
        // Validator and name are fixed here, whereas the check list box takes both from the
        // script.
        return new BoundedSize<wxListBox>(parent, id, position, size, items.value, style, wxDefaultValidator,
                                          "listBox");
      })
      .method("append", [](wxListBox& list, const wxString& item) { list.Append(item); })
      .method<insert_items>("insert_items")
      .method("set_string", [](wxListBox& list, ItemIndex n, const wxString& item) { list.SetString(n, item); })
      .method<get_item>("get_item")
      .method<&wxListBox::GetSelection>("get_selection")
      .method<get_selections>("get_selections")
      .method<&wxListBox::GetStringSelection>("get_string_selection")
      .method("is_selected", [](wxListBox& list, ItemIndex n) { return list.IsSelected(n); })
      .method("select", [](wxListBox& list, ItemIndexOrNone n) { list.Select(n); })
      .method("deselect", [](wxListBox& list, ItemIndexOrNone n) { list.Deselect(n); })
      .method("deselect_all", [](wxListBox& list, Optional<int, wxNOT_FOUND> keep) { list.DeselectAll(keep); })
      .method("set_selection", [](wxListBox& list, ItemIndexOrNone n,
                                  Optional<FalseOnly, true> select) { list.SetSelection(n, select); })
      .method("set_string_selection", [](wxListBox& list, const wxString& item, Optional<FalseOnly, true> select) {
        list.SetStringSelection(item, select);
      });
}

void define_CheckListBox(Generated<wxCheckListBox> klass) {
  klass
      .constructor([](Parent parent, int id, Typed<wxPoint> position, Typed<wxSize> size,
                      Optional<Sized<wxArrayString>> items, Optional<Style> style, OptionalValidator validator,
                      Optional<wxString, "listBox"> name) {
        return new BoundedSize<wxCheckListBox>(parent, id, position, size, items.value, style, validator, name);
      })
      .method("check", [](wxCheckListBox& list, ItemIndex n, Optional<bool, true> check) { list.Check(n, check); })
      .method("is_checked", [](wxCheckListBox& list, ItemIndex n) { return list.IsChecked(n); });
}

const ClassRegistrar list_box_class{"ListBox", "Window", define_ListBox};
// With ListBox as the parent, get_item can meet a check list box, hence its dynamic_cast.
const ClassRegistrar check_list_box_class{"CheckListBox", "ListBox", define_CheckListBox};

}  // namespace
}  // namespace corvisto
