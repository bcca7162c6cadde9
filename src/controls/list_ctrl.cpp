// Wx::ListCtrl and Wx::ListEvent.

#include <algorithm>
#include <numeric>

#include "controls/list_item.h"
#include "controls/script_order.h"
#include "graphics/image_list.h"

namespace corvisto {
namespace {

// The toolkit keeps its account of columns only for a list that shows in exactly one mode, and that stays virtual or
// not as it was made. Any other list miscounts its columns and crashes at the first cell.
bool has_one_mode(long style) {
  const long mode = style & wxLC_MASK_TYPE;
  return mode != 0 && (mode & (mode - 1)) == 0;
}

// A virtual list asks its script for each row that it shows.
class TsmListCtrl : public wxListCtrl {
 public:
  using wxListCtrl::wxListCtrl;

  // Also for the window's own style setters, which know nothing of modes.
  void SetWindowStyleFlag(long style) override {
    const long current = GetWindowStyleFlag();
    if (!has_one_mode(style)) style = (style & ~wxLC_MASK_TYPE) | (current & wxLC_MASK_TYPE);
    wxListCtrl::SetWindowStyleFlag((style & ~wxLC_VIRTUAL) | (current & wxLC_VIRTUAL));
  }

  wxString OnGetItemText(long item, long column) const override {
    const Value self = self_of(this);
    if (self.is_nil()) return {};
    return callback_or(wxString(), [&] { return value_to_string(call<"on_get_item_text">(self, item, column)); });
  }

  int OnGetItemImage(long item) const override {
    const Value self = self_of(this);
    if (self.is_nil()) return -1;
    return callback_or(-1, [&] { return value_to_int(call<"on_get_item_image">(self, item)); });
  }

  // A block that removes the row about to be edited would have the toolkit edit a row that is not there. (At the
  // end of an edit the toolkit checks the row itself.)
  bool ProcessEvent(wxEvent& event) override {
    const bool processed = wxListCtrl::ProcessEvent(event);
    if (event.GetEventType() != wxEVT_LIST_BEGIN_LABEL_EDIT) return processed;
    auto& notice = static_cast<wxListEvent&>(event);
    if (!has_ended(this) && notice.GetIndex() >= 0 && notice.GetIndex() < GetItemCount()) return processed;
    notice.Veto();
    return true;
  }

  // The toolkit keeps the pointer until it asks again, so it gets a copy that the script cannot free.
  wxItemAttr* OnGetItemAttr(long item) const override {
    const Value self = self_of(this);
    if (self.is_nil()) return nullptr;
    return callback_or<wxItemAttr*>(nullptr, [&]() -> wxItemAttr* {
      if (!responds_to<"on_get_item_attr">(self)) return nullptr;
      const Value attributes = call<"on_get_item_attr">(self, item);
      if (attributes.is_nil()) return nullptr;
      m_attributes = value_to_ref<wxItemAttr>(attributes);
      return &m_attributes;
    });
  }

 private:
  mutable wxItemAttr m_attributes;
};

// A report list that has lost its columns keeps its rows, but the toolkit crashes at the first cell it touches.
bool has_cells(const wxListCtrl& list) { return !list.InReportView() || list.GetColumnCount() > 0; }

bool is_row(const wxListCtrl& list, long row) { return row >= 0 && row < list.GetItemCount() && has_cells(list); }

// Only a report list has columns of its own, whatever it counts.
bool is_column(const wxListCtrl& list, int column) {
  return list.InReportView() && column >= 0 && column < list.GetColumnCount();
}

// The other lists show one cell for each item.
bool is_cell_column(const wxListCtrl& list, int column) {
  return is_column(list, column) || (column == 0 && !list.InReportView());
}

// The index of an item. The toolkit reads past its rows, or claims success, for any other number.
struct Row : Rule<long> {
  static Row from(Value value) { return {value_to_int(value)}; }
  void check(const wxListCtrl& list) const { refuse_unless(is_row(list, value), "there is no item with this index"); }
};

// The same, for a number that is 0 when there is none.
struct RowOfNumber : Rule<long> {
  static RowOfNumber from(Value value) { return {value_to_int(value)}; }
  void check(const wxListCtrl& list) const {
    if (!is_row(list, value)) refuse("there is no item with this index", to_ruby(0));
  }
};

// The same, or -1: every item for a setter, the place before the first for a search.
struct RowOrNone : Rule<long> {
  static RowOrNone from(Value value) { return {value_to_int(value)}; }
  void check(const wxListCtrl& list) const {
    if (value != -1) Row{value}.check(list);
  }
};

struct Column : Rule<int> {
  static Column from(Value value) { return {value_to_int(value)}; }
  void check(const wxListCtrl& list) const {
    refuse_unless(is_column(list, value), "there is no column with this index");
  }
};

// A place for a new item: before any of them, or after the last.
struct NewRow : Rule<long> {
  static NewRow from(Value value) { return {value_to_int(value)}; }
  void check(const wxListCtrl& list) const {
    refuse_unless(value >= 0 && value <= list.GetItemCount(), "there is no place for an item at this index");
  }
};

// Which of a control's image lists.
struct ImageListSlot : Rule<int> {
  static ImageListSlot from(Value value) { return {value_to_int(value)}; }
  void check(const wxListCtrl&) const {
    refuse_unless(value >= wxIMAGE_LIST_NORMAL && value <= wxIMAGE_LIST_STATE, "there is no such image list");
  }
};

// A cell of an item record, which the toolkit takes without looking.
bool is_cell(const wxListCtrl& list, const wxListItem& item) {
  return is_row(list, item.GetId()) && is_cell_column(list, item.GetColumn());
}

// A new list has no rows yet, so it asks the script for none before the wrapper knows it.
constexpr auto new_list = [](Parent parent, Typed<int, wxID_ANY> id, Typed<wxPoint> position, Typed<wxSize> size,
                             Typed<Style, wxLC_ICON> style) {
  long flags = style;
  if (!has_one_mode(flags)) {
    warn("a list shows in exactly one mode; this one shows icons");
    flags = (flags & ~wxLC_MASK_TYPE) | wxLC_ICON;
  }
  return new TsmListCtrl(parent, id, position, size, flags, wxDefaultValidator, "listCtrl");
};

Value get_item(wxListCtrl& list, long row, Optional<int> column, NoMore) {
  if (!is_row(list, row) || (column.given && !is_cell_column(list, column))) {
    return nil;
  }
  // Through Ruby, so that a script's own `new` runs.
  const Value made = call<"new">(Value{target<wxListItem>.ruby_class});
  wxListItem& item = value_to_ref<wxListItem>(made);
  item.SetId(row);
  if (column.given) item.SetColumn(column);
  item.SetMask(0xffff);
  if (has_ended(&list) || !list.GetItem(item)) {
    if (self_of(&item) == made) delete_object(&item);
    return nil;
  }
  return made;
}

bool get_column(wxListCtrl& list, Column column, wxListItem& item) { return list.GetColumn(column, item); }

bool set_column(wxListCtrl& list, Column column, wxListItem& item) { return list.SetColumn(column, item); }

long find_item(wxListCtrl& list, RowOrNone start, Value what, Arguments rest) {
  refuse_unless(has_cells(list), "a report list without columns has no cells");
  if (what.is_string()) return list.FindItem(start, value_to_string(what), rest[0].is_true());
  if (what.is_small_integer()) return list.FindItem(start, static_cast<long>(value_to_int(what)));
  const wxPoint& point = value_to_ref<wxPoint>(what);
  if (rest[0].is_absent()) fail_argument_count(2, 3, -1);
  return list.FindItem(start, point, value_to_int(rest[0]));
}

wxPoint get_item_position(wxListCtrl& list, long row) {
  wxPoint position(0, 0);
  if (!is_row(list, row)) refuse("there is no item with this index", to_ruby(position));
  list.GetItemPosition(row, position);
  return position;
}

wxRect get_item_rect(wxListCtrl& list, long row, Arguments rest) {
  wxRect rect(0, 0, 0, 0);
  if (!is_row(list, row)) refuse("there is no item with this index", to_ruby(rect));
  list.GetItemRect(row, rect, rest.size() == 1 ? value_to_int(rest[0]) : wxLIST_RECT_BOUNDS);
  return rect;
}

// The toolkit gives only the spacing of the list's own mode; the other is the same question with the other flag.
int get_item_spacing(wxListCtrl& list, TrueOnly is_small) {
  const long style = list.GetWindowStyleFlag();
  list.wxWindowBase::SetWindowStyleFlag(is_small ? style | wxLC_SMALL_ICON : style & ~wxLC_SMALL_ICON);
  const int spacing = list.GetItemSpacing().x;
  list.wxWindowBase::SetWindowStyleFlag(style);
  return spacing;
}

std::tuple<long, int> hit_test(wxListCtrl& list, const wxPoint& point) {
  int flags = 0;
  const long item = list.HitTest(point, flags);
  return {item, flags};
}

long insert_column(wxListCtrl& list, int column, Value heading, Arguments rest) {
  refuse_unless(list.InReportView(), "only a report list has columns");
  refuse_unless(column >= 0, "there is no place for a column at this index");
  if (heading.is_string()) {
    return rest.apply([&](Optional<wxListColumnFormat, wxLIST_FORMAT_LEFT> format, Optional<int, -1> width) {
      return list.InsertColumn(column, value_to_string(heading), format, width);
    });
  }
  return list.InsertColumn(column, value_to_ref<wxListItem>(heading));
}

void check_insertable(const wxListCtrl& list) {
  refuse_unless(!list.IsVirtual(), "a virtual list has no items of its own");
  refuse_unless(!list.InReportView() || list.GetColumnCount() > 0, "a report list needs a column first");
}

long insert_item(wxListCtrl& list, Arguments arguments) {
  arguments.require(1);
  if (!arguments[0].is_integer()) {
    wxListItem& item = value_to_ref<wxListItem>(arguments[0]);
    check_insertable(list);
    NewRow{item.GetId()}.check(list);
    return list.InsertItem(item);
  }
  return arguments.apply(
      [](wxListCtrl& list, NewRow row, Value second, Arguments rest) {
        check_insertable(list);
        if (!second.is_string()) return list.InsertItem(row, value_to_int(second));
        if (rest.empty()) return list.InsertItem(row, value_to_string(second));
        return list.InsertItem(row, value_to_string(second), value_to_int(rest[0]));
      },
      list);
}

// The index form answers 1 or 0.
Value set_item(wxListCtrl& list, Arguments arguments) {
  arguments.require(1);
  if (!arguments[0].is_integer()) {
    wxListItem& item = value_to_ref<wxListItem>(arguments[0]);
    if (!is_cell(list, item)) refuse("there is no such cell", to_ruby(false));
    return to_ruby(list.SetItem(item));
  }
  return arguments.apply(
      [](wxListCtrl& list, long row, int column, const wxString& label, Optional<int, -1> image) {
        if (!is_row(list, row) || !is_cell_column(list, column)) {
          refuse("there is no such cell", to_ruby(0));
        }
        return to_ruby(static_cast<int>(list.SetItem(row, column, label, image)));
      },
      list);
}

// An edit that outlives its row would rename whatever has taken its place, or nothing, when it ends.
void end_edit(wxListCtrl& list) {
  if (list.GetEditControl()) list.EndEditLabel(true);
}

// While rows go or move. The toolkit tells of a deletion before it deletes, so an edit that a block opens then
// would still be open once its row has gone, and its end would crash on the missing row.
struct RowsChanging {
  int depth = 0;
};

template <class Change>
auto changing_rows(wxListCtrl& list, Change change) {
  end_edit(list);
  // A block may end the list, but its memory and this state wait until no method of it runs.
  RowsChanging& changing = attached<RowsChanging>(list);
  ++changing.depth;
  struct Done {
    RowsChanging& changing;
    ~Done() { --changing.depth; }
  } done{changing};
  return change();
}

wxTextCtrl* edit_label(wxListCtrl& list, Row row) {
  const RowsChanging* changing = find_attached<RowsChanging>(list);
  refuse_unless(!changing || changing->depth == 0, "no row can be edited while rows are deleted or sorted");
  return list.EditLabel(row);
}

bool delete_item(wxListCtrl& list, Row row) {
  return changing_rows(list, [&] { return list.DeleteItem(row); });
}

bool delete_all_items(wxListCtrl& list) {
  return changing_rows(list, [&] { return list.DeleteAllItems(); });
}

void clear_all(wxListCtrl& list) {
  changing_rows(list, [&] { list.ClearAll(); });
}

void set_window_style_flag(wxListCtrl& list, Style style) {
  refuse_unless(has_one_mode(style), "a list shows in exactly one mode");
  refuse_unless(((style & wxLC_VIRTUAL) != 0) == list.IsVirtual(), "a list cannot become virtual, nor stop being so");
  list.SetWindowStyleFlag(style);
}

// A new mode would also take away the virtual style.
void set_single_style(wxListCtrl& list, Style style, Optional<FalseOnly, true> add) {
  refuse_unless(!(style & wxLC_VIRTUAL), "a list cannot become virtual, nor stop being so");
  if (add && (style & wxLC_MASK_TYPE)) {
    refuse_unless(has_one_mode(style), "a list shows in exactly one mode");
    refuse_unless(!list.IsVirtual(), "a virtual list keeps its mode");
  }
  refuse_unless(add || !(style & list.GetWindowStyleFlag() & wxLC_MASK_TYPE), "a list shows in exactly one mode");
  list.SetSingleStyle(style, add);
}

void set_item_count(wxListCtrl& list, long count) {
  refuse_unless(list.IsVirtual(), "only a virtual list takes a number of rows");
  refuse_unless(count >= 0, "a list cannot have fewer than no rows");
  changing_rows(list, [&] { list.SetItemCount(count); });
}

void refresh_items(wxListCtrl& list, Row from, Row to) {
  refuse_unless(from <= to, "the first row comes after the last");
  list.RefreshItems(from, to);
}

bool set_column_width(wxListCtrl& list, Column column, int width) { return list.SetColumnWidth(column, width); }

bool delete_column(wxListCtrl& list, Column column) { return list.DeleteColumn(column); }

bool set_item_data(wxListCtrl& list, Row row, int data) {
  refuse_unless(!list.IsVirtual(), "a virtual list has no items of its own");
  return list.SetItemData(row, data);
}

long get_next_item(wxListCtrl& list, RowOrNone item, Optional<int, wxLIST_NEXT_ALL> geometry,
                   Optional<int, wxLIST_STATE_DONTCARE> state) {
  return list.GetNextItem(item, geometry, state);
}

// Sorting.
//
// The toolkit's own sort crashes under a comparison that contradicts itself, and calling Ruby from inside it would
// let an exception or a change to the list reach it. So the module finds the order itself, asking the script once
// for each comparison, and then has the toolkit move the items into that order by a comparison of plain numbers.

class Comparison {
 public:
  Comparison(wxListCtrl& list, Value target, const wxString& name, std::vector<long> data)
      : m_list(list), m_target(target), m_method(rb_intern(name.utf8_str())), m_data(std::move(data)) {}

  // Whether the row `first` goes after the row `second`.
  bool operator()(long first, long second) const {
    if (has_ended(&m_list)) return false;
    return value_to_int(call(m_target, m_method, static_cast<int>(m_data[first]), static_cast<int>(m_data[second]))) >
           0;
  }

 private:
  wxListCtrl& m_list;
  Value m_target;
  ID m_method;
  std::vector<long> m_data;
};

int compare_places(wxIntPtr first, wxIntPtr second, wxIntPtr) { return first < second ? -1 : first > second; }

bool sort_rows(wxListCtrl& list, Value target, const wxString& name) {
  const long count = list.GetItemCount();
  std::vector<long> data(count);
  for (long row = 0; row < count; ++row) data[row] = static_cast<long>(list.GetItemData(row));
  std::vector<long> order(count);
  std::iota(order.begin(), order.end(), 0);
  // The array stays on the stack, where the collector sees the target.
  VALUE held = rb_ary_new_from_args(2, target.raw, to_ruby(name).raw);
  merge_sort(order, Comparison(list, target, name, data));
  RB_GC_GUARD(held);

  // The comparisons may have ended the list or changed its rows; then the order no longer applies to them.
  if (has_ended(&list) || list.GetItemCount() != count || !has_cells(list)) return false;
  for (long row = 0; row < count; ++row) data[row] = static_cast<long>(list.GetItemData(row));
  for (long place = 0; place < count; ++place) list.SetItemPtrData(order[place], place);
  const bool sorted = list.SortItems(compare_places, 0);
  for (long row = 0; row < count; ++row) list.SetItemPtrData(row, data[order[list.GetItemData(row)]]);
  return sorted;
}

bool sort_items(wxListCtrl& list, Value target, const wxString& name) {
  if (list.IsVirtual()) return false;
  refuse_unless(has_cells(list), "a report list without columns has no cells");
  return changing_rows(list, [&] { return sort_rows(list, target, name); });
}

void define_ListCtrl(HandWritten<wxListCtrl> klass) {
  // Events name no object, and the window finders give a wrapper of their own.
  klass.constructor<Identity::none>(new_list)
      .method("arrange",
              [](wxListCtrl& list, Arguments arguments) {
                return list.Arrange(arguments.size() == 1 ? value_to_int(arguments[0]) : wxLIST_ALIGN_DEFAULT);
              })
      .method("assign_image_list",
              [](wxListCtrl& list, wxImageList& images, ImageListSlot which) {
                list.SetImageList(own_image_list(list, &images, which), which);
              })
      .method("set_image_list",
              [](wxListCtrl& list, wxImageList& images, ImageListSlot which) {
                list.SetImageList(use_image_list(list, &images, which), which);
              })
      .method("get_image_list",
              [](wxListCtrl& list, int which) { return wrap_ImageList_shared(list.GetImageList(which)); })
      .method<clear_all>("clear_all")
      .method<delete_all_items>("delete_all_items")
      .method<delete_column>("delete_column")
      .method<delete_item>("delete_item")
      .method<edit_label>("edit_label")
      .method("get_edit_control", [](wxListCtrl& list) { return list.GetEditControl(); })
      .method("ensure_visible", [](wxListCtrl& list, Row row) { return list.EnsureVisible(row); })
      .method<find_item>("find_item")
      .method<get_column>("get_column")
      .method<&wxListCtrl::GetColumnCount>("get_column_count")
      .method("get_column_width",
              [](wxListCtrl& list, int column) {
                if (!is_column(list, column)) refuse("there is no column with this index", to_ruby(0));
                return list.GetColumnWidth(column);
              })
      .method<&wxListCtrl::GetCountPerPage>("get_count_per_page")
      .method<&wxListCtrl::GetItemCount>("get_item_count")
      .method<get_item>("get_item")
      .method("get_item_data",
              [](wxListCtrl& list, RowOfNumber row) { return static_cast<int>(list.GetItemData(row)); })
      .method<get_item_position>("get_item_position")
      .method<get_item_rect>("get_item_rect")
      .method<get_item_spacing>("get_item_spacing")
      .method("get_item_state", [](wxListCtrl& list, RowOfNumber row,
                                   int mask) { return static_cast<int>(list.GetItemState(row, mask)); })
      .method("get_item_text", [](wxListCtrl& list, Row row, Arguments) { return list.GetItemText(row); })
      .method<&wxListCtrl::GetSelectedItemCount>("get_selected_item_count")
      .method<&wxListCtrl::GetTextColour>("get_text_colour")
      .method<&wxListCtrl::GetTopItem>("get_top_item")
      .method<hit_test>("hit_test")
      .method<insert_column>("insert_column")
      .method<insert_item>("insert_item")
      .method<&wxListCtrl::ScrollList>("scroll_list")
      .method("set_background_colour",
              [](wxListCtrl& list, const wxColour& colour) { return list.SetBackgroundColour(colour); })
      .method<set_column>("set_column")
      .method<set_column_width>("set_column_width")
      .method<set_item>("set_item")
      .method<set_item_count>("set_item_count")
      .method<set_item_data>("set_item_data")
      .method("set_item_image", [](wxListCtrl& list, Row row, int image,
                                   int selected) { return list.SetItemImage(row, image, selected); })
      .method("set_item_position",
              [](wxListCtrl& list, Row row, const wxPoint& position) { return list.SetItemPosition(row, position); })
      .method("set_item_state",
              [](wxListCtrl& list, RowOrNone row, int state, int mask) { return list.SetItemState(row, state, mask); })
      .method("set_item_text", [](wxListCtrl& list, Row row, const wxString& text) { list.SetItemText(row, text); })
      .method<set_single_style>("set_single_style")
      .method<&wxListCtrl::SetTextColour>("set_text_colour")
      .method<set_window_style_flag>("set_window_style_flag")
      .method<get_next_item>("get_next_item")
      .method<sort_items>("sort_items")
      .method<&wxListCtrl::IsVirtual>("is_virtual")
      .method("refresh_item", [](wxListCtrl& list, Row row) { list.RefreshItem(row); })
      .method<refresh_items>("refresh_items");
}

void define_ListEvent(HandWritten<wxListEvent> klass) {
  klass
      .receives({wxEVT_LIST_BEGIN_DRAG,       wxEVT_LIST_BEGIN_RDRAG,       wxEVT_LIST_BEGIN_LABEL_EDIT,
                 wxEVT_LIST_END_LABEL_EDIT,   wxEVT_LIST_DELETE_ITEM,       wxEVT_LIST_DELETE_ALL_ITEMS,
                 wxEVT_LIST_ITEM_SELECTED,    wxEVT_LIST_ITEM_DESELECTED,   wxEVT_LIST_KEY_DOWN,
                 wxEVT_LIST_INSERT_ITEM,      wxEVT_LIST_COL_CLICK,         wxEVT_LIST_COL_RIGHT_CLICK,
                 wxEVT_LIST_COL_BEGIN_DRAG,   wxEVT_LIST_COL_DRAGGING,      wxEVT_LIST_COL_END_DRAG,
                 wxEVT_LIST_ITEM_RIGHT_CLICK, wxEVT_LIST_ITEM_MIDDLE_CLICK, wxEVT_LIST_ITEM_ACTIVATED,
                 wxEVT_LIST_ITEM_FOCUSED,     wxEVT_LIST_CACHE_HINT})
      .method<&wxListEvent::GetIndex>("get_index")
      .method<&wxListEvent::GetCacheTo>("get_cache_to")
      .method<&wxListEvent::GetCacheFrom>("get_cache_from")
      .method<&wxListEvent::GetColumn>("get_column")
      .method<&wxListEvent::GetKeyCode>("get_key_code")
      .method<&wxListEvent::GetMask>("get_mask")
      .method<&wxListEvent::GetImage>("get_image")
      .method("get_data", [](wxListEvent& event) { return static_cast<int>(event.GetData()); })
      .method<&wxListEvent::GetLabel>("get_label")
      .method<&wxListEvent::GetText>("get_text")
      .method<&wxListEvent::GetPoint>("get_point")
      .method("get_item", [](wxListEvent& event, Self self) { return wrap_ListItem_shared(event.GetItem(), self); });
}

const ClassRegistrar list_ctrl_class{"ListCtrl", "Window", define_ListCtrl};
const ClassRegistrar list_event_class{"ListEvent", "NotifyEvent", define_ListEvent};

}  // namespace
}  // namespace corvisto
