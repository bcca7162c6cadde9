// Wx::TreeCtrl, Wx::TreeItemData and Wx::TreeEvent.
//
// The toolkit names an item by a pointer, which a script could get wrong or keep too long. So scripts see small
// Integers instead, one for each item and never used again. Every item carries an ItemRecord as its toolkit data:
// its id, and the script's data if it gave some. The toolkit deletes the record with the item, however the item
// goes, and that keeps the ids true.

#include <wx/eventfilter.h>
#include <wx/treectrl.h>

#include <array>
#include <climits>
#include <unordered_map>

#include "controls/script_order.h"
#include "core/binding/binding.h"
#include "graphics/image_list.h"

namespace corvisto {
namespace {

// What a script attaches to an item. The tree owns it from then on.
struct TsmTreeItemData {
  virtual ~TsmTreeItemData() = default;
  int id = 0;  // The item's, while it has one.
};

struct ItemRecord;

// The items of one tree, by id and by the toolkit's pointer.
struct ItemTable {
  std::unordered_map<int, ItemRecord*> by_id;
  std::unordered_map<wxTreeItemIdValue, int> by_item;
  // The items of the events that are being handled. The toolkit goes on using them afterwards.
  std::vector<wxTreeItemIdValue> in_use;
};

struct ItemRecord final : wxTreeItemData {
  ItemRecord(ItemTable& table, int id, TsmTreeItemData* data) : table(table), id(id), data(data) {
    table.by_id.emplace(id, this);
  }
  ~ItemRecord() override {
    table.by_id.erase(id);
    table.by_item.erase(item);
    if (data) delete_object(std::exchange(data, nullptr));
  }

  ItemTable& table;
  const int id;
  wxTreeItemIdValue item = nullptr;
  TsmTreeItemData* data;
  // The toolkit is deleting the item and the items below it, whose lists of children are then half gone.
  bool doomed = false;
};

// Shared by all trees, so that an id of one tree is no item of another.
int last_item_id = 0;

ItemRecord* find_record(const wxTreeCtrl& tree, int id) {
  const ItemTable* const table = find_attached<ItemTable>(tree);
  if (!table) return nullptr;
  const auto found = table->by_id.find(id);
  return found == table->by_id.end() ? nullptr : found->second;
}

// An item id as a result: 0 for none, also when the method is refused.
struct ItemId {
  int id;

  static constexpr Failure failure = Failure::count;
  Value to_ruby() const { return {INT2FIX(id)}; }
};

// Never reads the item itself, which may be one that the toolkit is deleting.
ItemId id_of(const wxTreeCtrl& tree, const wxTreeItemId& item) {
  const ItemTable* const table = item.IsOk() ? find_attached<ItemTable>(tree) : nullptr;
  if (!table) return {0};
  const auto found = table->by_item.find(item.GetID());
  return {found == table->by_item.end() ? 0 : found->second};
}

// Why a method may not use the item of this record, if it may not. Unless `while_deleted`, it may use none that the
// toolkit is deleting: the method would walk its half-deleted children.
const char* unusable(const ItemRecord* record, bool while_deleted) {
  if (!record) return "there is no item with this id in the tree";
  return record->doomed && !while_deleted ? "the item is being deleted" : nullptr;
}

// An item of the receiver.
template <bool WhileDeleted>
struct ItemOf {
  int id;
  mutable ItemRecord* record = nullptr;

  static ItemOf from(Value value) { return {value_to_int(value)}; }
  void check(const wxTreeCtrl& tree) const {
    record = find_record(tree, id);
    if (const char* const reason = unusable(record, WhileDeleted)) refuse(reason);
  }
  operator wxTreeItemId() const { return record->item; }
};

using Item = ItemOf<false>;
// For what reads only the item's own fields.
using AnyItem = ItemOf<true>;

// An item, or 0 for none.
struct ItemOrNone : Item {
  static ItemOrNone from(Value value) { return {Item::from(value)}; }
  void check(const wxTreeCtrl& tree) const {
    if (id != 0) Item::check(tree);
  }
  operator wxTreeItemId() const { return record ? record->item : nullptr; }
};

// Which of an item's four images.
struct IconKind : Rule<wxTreeItemIcon> {
  static IconKind from(Value value) { return {static_cast<wxTreeItemIcon>(value_to_int(value))}; }
  void check(const wxTreeCtrl&) const {
    refuse_unless(value >= 0 && value < wxTreeItemIcon_Max, "there is no such kind of item image");
  }
};

// Sorts through OnCompareItems, and comes from resources as the subclass "TsmTreeCtrl".
class TsmTreeCtrl : public wxTreeCtrl {
 public:
  TsmTreeCtrl() = default;
  TsmTreeCtrl(wxWindow* parent, int id, const wxPoint& position, const wxSize& size, long style)
      : wxTreeCtrl(parent, id, position, size, style, wxDefaultValidator, "treeCtrl") {}

  // Puts the children into an order that the script has already chosen, so that the toolkit's sort asks no
  // Ruby code and gets answers that agree with each other.
  void sort_by(const wxTreeItemId& parent, const std::unordered_map<wxTreeItemIdValue, int>& ranks) {
    m_ranks = &ranks;
    SortChildren(parent);
    m_ranks = nullptr;
  }

  int OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) override {
    if (!m_ranks) return wxTreeCtrl::OnCompareItems(first, second);
    const int difference = rank(first) - rank(second);
    return (difference > 0) - (difference < 0);
  }

 private:
  // Every child has one; no exception may pass through the toolkit's sort.
  int rank(const wxTreeItemId& item) const {
    const auto found = m_ranks->find(item.GetID());
    return found == m_ranks->end() ? 0 : found->second;
  }

  const std::unordered_map<wxTreeItemIdValue, int>* m_ranks = nullptr;

  wxDECLARE_DYNAMIC_CLASS(TsmTreeCtrl);
};

wxIMPLEMENT_DYNAMIC_CLASS(TsmTreeCtrl, wxTreeCtrl);

// Inserting

using Image = Optional<int, -1>;
using Data = Typed<TsmTreeItemData*>;

template <class Place>
ItemId insert(wxTreeCtrl& tree, TsmTreeItemData* data, Place place) {
  refuse_unless(last_item_id < INT_MAX, "all item ids have been given out");
  ItemTable& table = attached<ItemTable>(tree);
  adopt(data);
  auto* const record = new ItemRecord(table, ++last_item_id, data);
  const wxTreeItemId item = place(record);
  if (!item.IsOk()) {
    record->data = nullptr;
    delete record;
    disown(data);
    return {0};
  }
  record->item = item.GetID();
  table.by_item.emplace(record->item, record->id);
  if (data) data->id = record->id;
  return {record->id};
}

ItemId add_root(wxTreeCtrl& tree, const wxString& text, Image image, Image selected, Data data) {
  refuse_unless(!tree.GetRootItem().IsOk(), "the tree has a root already");
  return insert(tree, data, [&](ItemRecord* record) { return tree.AddRoot(text, image, selected, record); });
}

ItemId append_item(wxTreeCtrl& tree, Item parent, const wxString& text, Image image, Image selected, Data data) {
  return insert(tree, data, [&](ItemRecord* record) { return tree.AppendItem(parent, text, image, selected, record); });
}

ItemId prepend_item(wxTreeCtrl& tree, Item parent, const wxString& text, Image image, Image selected, Data data) {
  return insert(tree, data,
                [&](ItemRecord* record) { return tree.PrependItem(parent, text, image, selected, record); });
}

ItemId insert_item(wxTreeCtrl& tree, Item parent, ItemOrNone previous, const wxString& text, Image image,
                   Image selected, Data data) {
  refuse_unless(previous.id == 0 || tree.GetItemParent(previous) == wxTreeItemId(parent),
                "the item is no child of the parent");
  return insert(tree, data,
                [&](ItemRecord* record) { return tree.InsertItem(parent, previous, text, image, selected, record); });
}

ItemId insert_item_before(wxTreeCtrl& tree, Item parent, int index, const wxString& text, Image image, Image selected,
                          Data data) {
  refuse_unless(index >= 0 && static_cast<size_t>(index) <= tree.GetChildrenCount(parent, false),
                "the position is outside the children of the parent");
  return insert(tree, data,
                [&](ItemRecord* record) { return tree.InsertItem(parent, index, text, image, selected, record); });
}

// Deleting

// A block that deletes what the toolkit will use once the block has returned would have it read freed memory.
void refuse_if_in_use(const wxTreeCtrl& tree, const wxTreeItemId& item, bool also_the_item) {
  const ItemTable* const table = find_attached<ItemTable>(tree);
  if (!table) return;
  for (const wxTreeItemIdValue used : table->in_use) {
    wxTreeItemId each = also_the_item ? wxTreeItemId(used) : tree.GetItemParent(used);
    for (; each.IsOk(); each = tree.GetItemParent(each)) {
      refuse_unless(each != item, "an event of the tree is using the item");
    }
  }
}

// Marks the item and all below it as deleted, before the toolkit deletes them.
void doom(const wxTreeCtrl& tree, const wxTreeItemId& top) {
  std::vector<wxTreeItemId> waiting{top};
  while (!waiting.empty()) {
    const wxTreeItemId item = waiting.back();
    waiting.pop_back();
    if (auto* record = dynamic_cast<ItemRecord*>(tree.GetItemData(item))) record->doomed = true;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk(); child = tree.GetNextChild(item, cookie))
      waiting.push_back(child);
  }
}

// The toolkit takes an item out of the tree before it deletes anything, so the blocks that the deletions call
// find the rest of the tree whole.
void delete_item(wxTreeCtrl& tree, Item item) {
  refuse_if_in_use(tree, item, true);
  doom(tree, item);
  tree.Delete(item);
}

std::vector<int> child_ids(const wxTreeCtrl& tree, const wxTreeItemId& parent) {
  std::vector<int> ids;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk(); child = tree.GetNextChild(parent, cookie))
    ids.push_back(id_of(tree, child).id);
  return ids;
}

// One child at a time: the toolkit's own way leaves the parent with a half-deleted list of children while the
// blocks run.
void delete_children(wxTreeCtrl& tree, Item parent) {
  refuse_if_in_use(tree, parent, false);
  for (const int id : child_ids(tree, parent)) {
    const ItemRecord* const child = find_record(tree, id);
    if (!child || child->doomed || tree.GetItemParent(child->item) != wxTreeItemId(parent)) continue;
    doom(tree, child->item);
    tree.Delete(child->item);
  }
}

void collapse_and_reset(wxTreeCtrl& tree, Item item) {
  refuse_if_in_use(tree, item, false);
  if (tree.IsExpanded(item)) tree.Collapse(item);
  // The blocks of the collapse cannot have deleted the item, which their events use.
  delete_children(tree, item);
}

void delete_all_items(wxTreeCtrl& tree) {
  ItemTable* const table = find_attached<ItemTable>(tree);
  if (!table || !tree.GetRootItem().IsOk()) return;
  refuse_unless(table->in_use.empty(), "an event of the tree is using an item");
  for (auto& [id, record] : table->by_id) record->doomed = true;
  tree.DeleteAllItems();
}

// Sorting

// The script's comparisons come first, and may change the tree; then the toolkit puts the children that are still
// there into that order. Children added meanwhile go last.
void sort_children(wxTreeCtrl& tree, Item parent) {
  auto* const sortable = dynamic_cast<TsmTreeCtrl*>(&tree);
  const Value self = self_of(&tree);
  if (!sortable || self.is_nil()) return tree.SortChildren(parent);

  std::vector<int> order = child_ids(tree, parent);
  merge_sort(order,
             [&](int first, int second) { return value_to_int(call<"on_compare_items">(self, first, second)) > 0; });

  const ItemRecord* const record = find_record(tree, parent.id);
  if (!record || record->doomed || has_ended(&tree)) return;
  const wxTreeItemId item = record->item;
  std::unordered_map<wxTreeItemIdValue, int> ranks;
  for (const int id : order) {
    const ItemRecord* const child = find_record(tree, id);
    if (child && tree.GetItemParent(child->item) == item) ranks.emplace(child->item, static_cast<int>(ranks.size()));
  }
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk(); child = tree.GetNextChild(item, cookie))
    ranks.emplace(child.GetID(), static_cast<int>(ranks.size()));
  sortable->sort_by(item, ranks);
}

// Reading and changing items

template <auto Relative>
ItemId relative(wxTreeCtrl& tree, Item item) {
  return id_of(tree, (tree.*Relative)(item));
}

Value get_item_data(wxTreeCtrl&, AnyItem item) {
  const TsmTreeItemData* const data = item.record->data;
  return data ? lookup_object(address_of(data)) : nil;
}

// Data that the item had before goes back to the script.
void set_item_data(wxTreeCtrl&, Item item, TsmTreeItemData& data) {
  ItemRecord& record = *item.record;
  if (record.data == &data) return;
  adopt(&data);
  if (record.data) {
    record.data->id = 0;
    disown(record.data);
  }
  record.data = &data;
  data.id = record.id;
}

using ChildAndCookie = std::tuple<ItemId, long>;

// The parent of a walk over children. For an item that is not there the walk ends: the refused method gives no
// child and the cookie that it was given, so that a script's loop stops at the child 0.
struct WalkedItem {
  int id;

  static WalkedItem from(Value value) { return {value_to_int(value)}; }
  wxTreeItemId in(const wxTreeCtrl& tree, long cookie) const {
    const ItemRecord* const record = find_record(tree, id);
    if (const char* const reason = unusable(record, false)) refuse(reason, to_ruby(ChildAndCookie{{0}, cookie}));
    return record->item;
  }
};

ChildAndCookie get_first_child(wxTreeCtrl& tree, WalkedItem parent) {
  wxTreeItemIdValue cookie;
  const wxTreeItemId child = tree.GetFirstChild(parent.in(tree, 0), cookie);
  return {id_of(tree, child), reinterpret_cast<intptr_t>(cookie)};
}

// To the toolkit a cookie is the position of the next child, which it checks.
ChildAndCookie get_next_child(wxTreeCtrl& tree, WalkedItem parent, long position) {
  auto cookie = reinterpret_cast<wxTreeItemIdValue>(static_cast<intptr_t>(position));
  const wxTreeItemId child = tree.GetNextChild(parent.in(tree, position), cookie);
  return {id_of(tree, child), reinterpret_cast<intptr_t>(cookie)};
}

std::vector<ItemId> get_selections(wxTreeCtrl& tree) {
  wxArrayTreeItemIds items;
  tree.GetSelections(items);
  std::vector<ItemId> ids;
  for (const wxTreeItemId item : items) ids.push_back(id_of(tree, item));
  return ids;
}

std::tuple<ItemId, int> hit_test(wxTreeCtrl& tree, const wxPoint& point) {
  int flags = 0;
  const wxTreeItemId item = tree.HitTest(point, flags);
  return {id_of(tree, item), flags};
}

void define_items(HandWritten<wxTreeCtrl> klass) {
  klass.method<add_root>("add_root")
      .method<append_item>("append_item")
      .method<prepend_item>("prepend_item")
      .method<insert_item>("insert_item")
      .method<insert_item_before>("insert_item_before")
      .method<delete_item>("delete")
      .method<delete_children>("delete_children")
      .method<delete_all_items>("delete_all_items")
      .method<collapse_and_reset>("collapse_and_reset")
      .method<sort_children>("sort_children")
      .method("on_compare_items", [](wxTreeCtrl& tree, AnyItem first,
                                     AnyItem second) { return tree.wxTreeCtrl::OnCompareItems(first, second); })
      .method<get_item_data>("get_item_data")
      .method<set_item_data>("set_item_data")
      .method("get_root_item", [](wxTreeCtrl& tree) { return id_of(tree, tree.GetRootItem()); })
      .method("get_selection", [](wxTreeCtrl& tree) { return id_of(tree, tree.GetSelection()); })
      .method("get_first_visible_item", [](wxTreeCtrl& tree) { return id_of(tree, tree.GetFirstVisibleItem()); })
      .method<get_selections>("get_selections")
      .method<hit_test>("hit_test")
      .method("get_item_parent", [](wxTreeCtrl& tree, AnyItem item) { return id_of(tree, tree.GetItemParent(item)); })
      .method<relative<&wxTreeCtrl::GetLastChild>>("get_last_child")
      .method<relative<&wxTreeCtrl::GetNextSibling>>("get_next_sibling")
      .method<relative<&wxTreeCtrl::GetPrevSibling>>("get_prev_sibling")
      .method<relative<&wxTreeCtrl::GetNextVisible>>("get_next_visible")
      .method<relative<&wxTreeCtrl::GetPrevVisible>>("get_prev_visible")
      .method<get_first_child>("get_first_child")
      .method<get_next_child>("get_next_child")
      .method("get_children_count",
              [](wxTreeCtrl& tree, Item item, Optional<FalseOnly, true> recursively) {
                return tree.GetChildrenCount(item, recursively);
              })
      .method<&wxTreeCtrl::GetCount>("get_count");
}

void define_item_looks(HandWritten<wxTreeCtrl> klass) {
  klass.method("get_item_text", [](wxTreeCtrl& tree, AnyItem item) { return tree.GetItemText(item); })
      .method("set_item_text", [](wxTreeCtrl& tree, Item item, const wxString& text) { tree.SetItemText(item, text); })
      .method("get_item_image",
              [](wxTreeCtrl& tree, AnyItem item, Optional<IconKind> which) { return tree.GetItemImage(item, which); })
      .method("set_item_image", [](wxTreeCtrl& tree, Item item, int image,
                                   Optional<IconKind> which) { tree.SetItemImage(item, image, which); })
      .method("get_item_selected_image",
              [](wxTreeCtrl& tree, AnyItem item) { return tree.GetItemImage(item, wxTreeItemIcon_Selected); })
      .method("set_item_selected_image",
              [](wxTreeCtrl& tree, Item item, int image) { tree.SetItemImage(item, image, wxTreeItemIcon_Selected); })
      .method("is_bold", [](wxTreeCtrl& tree, AnyItem item) { return tree.IsBold(item); })
      .method("set_item_bold",
              [](wxTreeCtrl& tree, Item item, Optional<FalseOnly, true> bold) { tree.SetItemBold(item, bold); })
      .method("get_item_font", [](wxTreeCtrl& tree, AnyItem item) { return tree.GetItemFont(item); })
      .method("set_item_font", [](wxTreeCtrl& tree, Item item, const wxFont& font) { tree.SetItemFont(item, font); })
      .method("get_item_text_colour", [](wxTreeCtrl& tree, AnyItem item) { return tree.GetItemTextColour(item); })
      .method("set_item_text_colour",
              [](wxTreeCtrl& tree, Item item, const wxColour& colour) { tree.SetItemTextColour(item, colour); })
      .method("get_item_background_colour",
              [](wxTreeCtrl& tree, AnyItem item) { return tree.GetItemBackgroundColour(item); })
      .method("set_item_background_colour",
              [](wxTreeCtrl& tree, Item item, const wxColour& colour) { tree.SetItemBackgroundColour(item, colour); });
}

void define_item_states(HandWritten<wxTreeCtrl> klass) {
  klass.method("item_has_children", [](wxTreeCtrl& tree, AnyItem item) { return tree.ItemHasChildren(item); })
      .method("set_item_has_children",
              [](wxTreeCtrl& tree, Item item, Optional<FalseOnly, true> has) { tree.SetItemHasChildren(item, has); })
      .method("is_expanded", [](wxTreeCtrl& tree, AnyItem item) { return tree.IsExpanded(item); })
      .method("is_selected", [](wxTreeCtrl& tree, AnyItem item) { return tree.IsSelected(item); })
      .method("is_visible", [](wxTreeCtrl& tree, Item item) { return tree.IsVisible(item); })
      .method("expand", [](wxTreeCtrl& tree, Item item) { tree.Expand(item); })
      .method("collapse", [](wxTreeCtrl& tree, Item item) { tree.Collapse(item); })
      .method("toggle", [](wxTreeCtrl& tree, Item item) { tree.Toggle(item); })
      .method("ensure_visible", [](wxTreeCtrl& tree, Item item) { tree.EnsureVisible(item); })
      .method("scroll_to", [](wxTreeCtrl& tree, Item item) { tree.ScrollTo(item); })
      .method("select_item", [](wxTreeCtrl& tree, Item item) { tree.SelectItem(item); })
      .method("unselect", [](wxTreeCtrl& tree) { tree.Unselect(); })
      .method("unselect_all", [](wxTreeCtrl& tree) { tree.UnselectAll(); })
      .method("get_bounding_rect",
              [](wxTreeCtrl& tree, Item item, wxRect& rect, Optional<TrueOnly> text_only) {
                return tree.GetBoundingRect(item, rect, text_only);
              })
      .method("edit_label", [](wxTreeCtrl& tree, Item item) { return tree.EditLabel(item); })
      .method("get_edit_control", [](wxTreeCtrl& tree) { return tree.GetEditControl(); });
}

void define_TreeCtrl(HandWritten<wxTreeCtrl> klass) {
  klass
      .constructor<Identity::none>([](Parent parent, Typed<int, wxID_ANY> id, Typed<wxPoint> position,
                                      Typed<wxSize> size, Typed<Style, wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT> style) {
        return new TsmTreeCtrl(parent, id, position, size, style);
      })
      .method("get_image_list", [](wxTreeCtrl& tree) { return wrap_ImageList_shared(tree.GetImageList()); })
      .method("get_state_image_list", [](wxTreeCtrl& tree) { return wrap_ImageList_shared(tree.GetStateImageList()); })
      .method("set_image_list",
              [](wxTreeCtrl& tree, NilOr<wxImageList> list) {
                tree.SetImageList(use_image_list(tree, list, wxIMAGE_LIST_NORMAL));
              })
      .method("set_state_image_list",
              [](wxTreeCtrl& tree, NilOr<wxImageList> list) {
                tree.SetStateImageList(use_image_list(tree, list, wxIMAGE_LIST_STATE));
              })
      .method("assign_image_list",
              [](wxTreeCtrl& tree, NilOr<wxImageList> list) {
                tree.SetImageList(own_image_list(tree, list, wxIMAGE_LIST_NORMAL));
              })
      .method("assign_state_image_list",
              [](wxTreeCtrl& tree, NilOr<wxImageList> list) {
                tree.SetStateImageList(own_image_list(tree, list, wxIMAGE_LIST_STATE));
              })
      .method<&wxTreeCtrl::GetIndent>("get_indent")
      .method("set_indent", [](wxTreeCtrl& tree, int indent) { tree.SetIndent(indent); })
      .method<&wxTreeCtrl::GetSpacing>("get_spacing")
      .method("set_spacing", [](wxTreeCtrl& tree, int spacing) { tree.SetSpacing(spacing); });
  define_items(klass);
  define_item_looks(klass);
  define_item_states(klass);
}

void define_TreeItemData(HandWritten<TsmTreeItemData> klass) {
  klass.own_new(-1)
      .initializer<Identity::registered>([] { return new Tracked<TsmTreeItemData>; })
      .method("get_id", [](TsmTreeItemData& data) { return data.id; })
      .method("set_id", [](TsmTreeItemData& data, int id) { data.id = id; });
}

// Events

const std::array<wxEventType, 21> tree_event_types{
    wxEVT_TREE_BEGIN_DRAG,        wxEVT_TREE_BEGIN_RDRAG,    wxEVT_TREE_BEGIN_LABEL_EDIT,  wxEVT_TREE_END_LABEL_EDIT,
    wxEVT_TREE_DELETE_ITEM,       wxEVT_TREE_GET_INFO,       wxEVT_TREE_SET_INFO,          wxEVT_TREE_ITEM_EXPANDED,
    wxEVT_TREE_ITEM_EXPANDING,    wxEVT_TREE_ITEM_COLLAPSED, wxEVT_TREE_ITEM_COLLAPSING,   wxEVT_TREE_SEL_CHANGED,
    wxEVT_TREE_SEL_CHANGING,      wxEVT_TREE_KEY_DOWN,       wxEVT_TREE_ITEM_ACTIVATED,    wxEVT_TREE_ITEM_RIGHT_CLICK,
    wxEVT_TREE_ITEM_MIDDLE_CLICK, wxEVT_TREE_END_DRAG,       wxEVT_TREE_STATE_IMAGE_CLICK, wxEVT_TREE_ITEM_GETTOOLTIP,
    wxEVT_TREE_ITEM_MENU};

bool is_tree_event(const wxEvent& event) {
  return std::ranges::find(tree_event_types, event.GetEventType()) != std::end(tree_event_types);
}

// Keeps the items of a tree's event in use while its blocks run. The toolkit sends such an event to the tree's
// own handler, and an event passes the filters only once.
class ItemsInUse : public wxEventFilter {
  int FilterEvent(wxEvent& event) override {
    if (!is_tree_event(event)) [[likely]]
      return Event_Skip;
    auto* const tree = dynamic_cast<wxTreeCtrl*>(event.GetEventObject());
    ItemTable* const table = tree ? find_attached<ItemTable>(*tree) : nullptr;
    if (!table) return Event_Skip;

    const auto& tree_event = static_cast<const wxTreeEvent&>(event);
    const size_t before = table->in_use.size();
    for (const wxTreeItemId& item : {tree_event.GetItem(), tree_event.GetOldItem()}) {
      if (item.IsOk()) table->in_use.push_back(item.GetID());
    }
    const bool processed = tree->GetEventHandler()->ProcessEvent(event);
    table->in_use.resize(before);
    return processed ? Event_Processed : Event_Ignore;
  }
};

ItemId item_of_event(const wxTreeEvent& event, const wxTreeItemId& item) {
  const auto* const tree = dynamic_cast<const wxTreeCtrl*>(event.GetEventObject());
  return tree ? id_of(*tree, item) : ItemId{0};
}

void define_TreeEvent(HandWritten<wxTreeEvent> klass) {
  wxEvtHandler::AddFilter(new ItemsInUse);
  for (const wxEventType type : tree_event_types) klass.receives({type});
  klass.method("get_item", [](wxTreeEvent& event) { return item_of_event(event, event.GetItem()); })
      .method("get_old_item", [](wxTreeEvent& event) { return item_of_event(event, event.GetOldItem()); })
      .method<&wxTreeEvent::GetLabel>("get_label")
      .method<&wxTreeEvent::GetPoint>("get_point")
      .method<&wxTreeEvent::GetKeyCode>("get_key_code")
      // One object for all, which holds a copy of the latest key event asked for.
      .method("get_key_event", [](wxTreeEvent& event) { return wrap_shared_copy(event.GetKeyEvent()); })
      .method<&wxTreeEvent::IsEditCancelled>("is_edit_cancelled");
}

const ClassRegistrar tree_ctrl_class{"TreeCtrl", "Window", define_TreeCtrl};
const ClassRegistrar tree_item_data_class{"TreeItemData", "Object", define_TreeItemData};
const ClassRegistrar tree_event_class{"TreeEvent", "NotifyEvent", define_TreeEvent};

}  // namespace
}  // namespace corvisto
