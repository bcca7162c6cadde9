// What the controls that hold a list of text items have in common.
#pragma once

#include "core/binding/binding.h"

namespace corvisto {

// The index of an item. GTK reads past its rows for any other number.
struct ItemIndex : Rule<int> {
  static ItemIndex from(Value value) { return {value_to_int(value)}; }
  void check(const wxItemContainerImmutable& list) const {
    refuse_unless(static_cast<unsigned>(value) < list.GetCount(), "there is no item with this index");
  }
};

// The same, or -1 for no item.
struct ItemIndexOrNone : Rule<int> {
  static ItemIndexOrNone from(Value value) { return {value_to_int(value)}; }
  void check(const wxItemContainerImmutable& list) const {
    if (value != wxNOT_FOUND) ItemIndex{value}.check(list);
  }
};

// Adds the methods that choices, combo boxes and list boxes share.
template <class T, Dialect D>
void define_item_list(ClassBuilder<T, D> klass) {
  klass.method("clear", [](T& list) { list.Clear(); })
      .method("delete", [](T& list, ItemIndex n) { list.Delete(n); })
      .method("get_count", [](T& list) { return list.GetCount(); })
      .method("get_string", [](T& list, ItemIndex n) { return list.GetString(n); });
}

}  // namespace corvisto
