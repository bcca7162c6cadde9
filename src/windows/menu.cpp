// Wx::Menu, Wx::MenuItem and Wx::MenuBar.

#include "core/binding/binding.h"

namespace corvisto {
namespace {

using Help = Optional<wxString>;

// An owner could delete the menu from under its pop-up loop.
void require_not_popped_up(const wxMenu* menu) {
  if (menu && menu->GetInvokingWindow()) fail(rb_eArgError, "this Wx::Menu is popped up");
}

// ArgumentError unless `sub_menu`, which may be null, can go into `menu`.
void require_fit(const wxMenu& menu, const wxMenu* sub_menu) {
  require_not_popped_up(sub_menu);
  for (const wxMenu* each = &menu; each; each = each->GetParent()) {
    if (each == sub_menu) fail(rb_eArgError, "a menu cannot be put inside itself");
  }
}

// The toolkit would take any other kind for a normal item, but not consistently.
struct ItemKind : Rule<wxItemKind> {
  static ItemKind from(Value value) {
    const int kind = value_to_int(value);
    return {kind >= wxITEM_SEPARATOR && kind <= wxITEM_RADIO ? wxItemKind(kind) : wxITEM_NORMAL};
  }
};

// The toolkit gives GTK the bitmaps only of those items that a menu has when it joins a window.
void show_bitmaps(wxMenu& menu) {
  if (wxWindow* window = menu.GetWindow()) menu.SetupBitmaps(window);
}

void append_menu(wxMenu& menu, int id, const wxString& text, wxMenu& sub_menu, Optional<Value> given_help, NoMore) {
  const wxString help = given_help.value.is_nil() ? wxString() : value_to_string(given_help);
  require_fit(menu, &sub_menu);
  refuse_unless(id != wxID_SEPARATOR, "a separator cannot have a sub-menu");
  menu.Append(id, text, adopt(&sub_menu), help);
  show_bitmaps(menu);
}

void append_item(wxMenu& menu, wxMenuItem& item, NoMore) {
  require_fit(menu, item.GetSubMenu());
  const bool is_checked = item.wxMenuItemBase::IsChecked();
  menu.Append(adopt(&item));
  if (is_checked) {
    item.wxMenuItemBase::Check(false);  // The toolkit tells GTK only of a change.
    item.Check();
  }
  show_bitmaps(menu);
}

wxMenu* new_menu(Value title_or_style, Optional<Style> style) {
  require_display();
  if (title_or_style.is_string()) return new wxMenu(value_to_string(title_or_style), style);
  return new wxMenu(!style.given && title_or_style.is_small_integer() ? Style::from(title_or_style).value
                                                                      : style.value);
}

void define_Menu(HandWritten<wxMenu> klass) {
  klass.constructor([](Optional<Value> title, Optional<Style> style) { return new_menu(title, style); })
      .method("append", [](wxMenu& menu, int id, const wxString& text, Help help,
                           Optional<ItemKind> kind) { menu.Append(id, text, help, kind.value); })
      .method("append_check_item",
              [](wxMenu& menu, int id, const wxString& text, Help help) { menu.AppendCheckItem(id, text, help); })
      .method("append_radio_item",
              [](wxMenu& menu, int id, const wxString& text, Help help) { menu.AppendRadioItem(id, text, help); })
      .method<append_menu>("append_menu")
      .method<append_item>("append_item")
      .action<&wxMenu::AppendSeparator>("append_separator")
      .method("check", [](wxMenu& menu, int id, TrueOnly checked) { menu.Check(id, checked); })
      .method("enable", [](wxMenu& menu, int id, TrueOnly enabled) { menu.Enable(id, enabled); });
}

// The item learns of its menu when it is appended; until then it does not point at one that might end.
wxMenuItem* new_item(int id, const wxString& text, const wxString& help, wxItemKind kind, wxMenu* sub_menu) {
  require_display();
  require_not_popped_up(sub_menu);
  if (sub_menu && (id == wxID_SEPARATOR || kind == wxITEM_SEPARATOR))
    fail(rb_eArgError, "a separator cannot have a sub-menu");
  return new wxMenuItem(nullptr, id, text, help, sub_menu ? wxITEM_NORMAL : kind, adopt(sub_menu));
}

// Before it is in a menu an item has no GTK widget, and the toolkit's GTK layer will not check it.
void check(wxMenuItem& item, bool checked) {
  refuse_unless(item.IsCheckable(), "the item cannot be checked");
  item.GetMenu() ? item.Check(checked) : item.wxMenuItemBase::Check(checked);
}

bool is_checked(wxMenuItem& item) {
  return item.IsCheckable() && (item.GetMenu() ? item.IsChecked() : item.wxMenuItemBase::IsChecked());
}

void set_text(wxMenuItem& item, const wxString& text) {
  item.IsSeparator() ? item.wxMenuItemBase::SetItemLabel(text) : item.SetItemLabel(text);
}

// GTK has room for a bitmap only in a normal item, and only if it has one when it enters its menu.
struct UnshownBitmap {
  wxBitmap bitmap;
};

void set_bitmap(wxMenuItem& item, const wxBitmap& bitmap) {
  if (item.GetKind() != wxITEM_NORMAL) {
    attached<UnshownBitmap>(item).bitmap = bitmap;
    return;
  }
  wxMenu* const menu = item.GetMenu();
  if (!menu) return item.SetBitmap(bitmap);

  const size_t position = menu->GetMenuItems().IndexOf(&item);
  menu->Remove(&item);
  item.SetBitmap(bitmap);
  menu->Insert(position, &item);
  show_bitmaps(*menu);
}

Value get_bitmap(wxMenuItem& item) {
  const UnshownBitmap* const unshown = find_attached<UnshownBitmap>(item);
  const wxBitmap bitmap = unshown ? unshown->bitmap : item.GetBitmapBundle().GetBitmap(wxDefaultSize);
  return bitmap.IsOk() ? wrap_copy(bitmap) : wrap_static(&wxNullBitmap);
}

void define_MenuItem(Generated<wxMenuItem> klass) {
  klass
      .constructor([](Optional<wxMenu*>, Optional<int, wxID_SEPARATOR> id, Optional<wxString> text, Help help,
                      Optional<ItemKind> kind,
                      Optional<wxMenu*> sub_menu) { return new_item(id, text, help, kind, sub_menu); })
      .class_method<&wxMenuItem::GetLabelText>("get_label_from_text")
      .method<&wxMenuItem::GetId>("get_id")
      .method<&wxMenuItem::GetKind>("get_kind")
      .method<&wxMenuItem::IsSeparator>("is_separator")
      .method<&wxMenuItem::IsCheckable>("is_checkable")
      .method<is_checked>("is_checked")
      .method<check>("check")
      .method<&wxMenuItem::IsEnabled>("is_enabled")
      .method<&wxMenuItem::Enable>("enable")
      .method<&wxMenuItem::GetItemLabelText>("get_label")
      .method<&wxMenuItem::GetItemLabel>("get_text")
      .method<set_text>("set_text")
      .method<&wxMenuItem::GetHelp>("get_help")
      .method<&wxMenuItem::SetHelp>("set_help")
      .method<get_bitmap>("get_bitmap")
      .method<set_bitmap>("set_bitmap");
}

void append_to_bar(wxMenuBar& bar, wxMenu& menu, const wxString& title, Arguments) {
  require_not_popped_up(&menu);
  refuse_unless(!title.empty(), "a menu on a bar needs a title");
  bar.Append(adopt(&menu), title);
  show_bitmaps(menu);
}

void define_MenuBar(HandWritten<wxMenuBar> klass) {
  klass.constructor<Identity::none>([](Optional<Style> style) { return new wxMenuBar(style); })
      .method<append_to_bar>("append")
      .method("check", [](wxMenuBar& bar, int id, TrueOnly checked) { bar.Check(id, checked); })
      .method<&wxMenuBar::IsChecked>("is_checked");
}

const ClassRegistrar menu_class{"Menu", "Object", define_Menu};
const ClassRegistrar menu_item_class{"MenuItem", "Object", define_MenuItem};
const ClassRegistrar menu_bar_class{"MenuBar", "Object", define_MenuBar};

}  // namespace
}  // namespace corvisto
