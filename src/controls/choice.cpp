// Wx::Choice and Wx::ComboBox.

#include "controls/item_list.h"

namespace corvisto {
namespace {

// GTK lays out every column of the pop-up list, however few items there are.
struct ColumnCount : Rule<int> {
  // The conversion needs no control, so it is done here, and the range is left to check. There 0
  // and 1000 pass, while -1 and 1001 are refused.
  static ColumnCount from(Value value) { return {value_to_int(value)}; }
  void check(wxChoice&) const { refuse_unless(value >= 0 && value <= 1000, "a choice has at most 1000 columns"); }
};

// On GTK a wxComboBox is a wxChoice, so both classes share these methods. A combo box also has a
// GetSelection for its text; calling through a wxChoice reference picks the one that returns the
// item's index.
template <class T, Dialect D>
void define_drop_down_list(ClassBuilder<T, D> klass) {
  define_item_list(klass);
  klass.method("get_selection", [](wxChoice& list) { return list.GetSelection(); })
      .method("set_selection", [](wxChoice& list, ItemIndexOrNone n) { list.SetSelection(n); })
      .method("get_string_selection", [](wxChoice& list) { return list.GetStringSelection(); })
      .method("set_string_selection", [](wxChoice& list, const wxString& item) { list.SetStringSelection(item); });
}

void define_Choice(Generated<wxChoice> klass) {
  define_drop_down_list(klass);
  // Scripts may pass more arguments to append after the item. A choice accepts and ignores them,
  // while a combo box keeps data with the item.
  klass
      .constructor([](Parent parent, int id, Typed<wxPoint> position, Typed<wxSize> size,
                      Optional<Sized<wxArrayString>> items, Optional<Style> style, OptionalValidator validator,
                      Optional<wxString, "choice"> name) {
        return new wxChoice(parent, id, position, size, items.value, style, validator, name);
      })
      .method("find_string", [](wxChoice& choice, const wxString& item) { return choice.FindString(item); })
      .method("set_string", [](wxChoice& choice, ItemIndex n, const wxString& item) { choice.SetString(n, item); })
      .method<&wxChoice::GetColumns>("get_columns")
      .method("set_columns", [](wxChoice& choice, Optional<ColumnCount, 1> count) { choice.SetColumns(count); })
      .hand_written()
      .method("append", [](wxChoice& choice, const wxString& item, Arguments) { choice.Append(item); });
}

// The Hash {"data" => data} of an item, kept for as long as the item.
class ItemData : public wxClientData {
 public:
  // The calls into Ruby can raise, so they run inside protect. The hash is retained before
  // anything is stored in it.
  explicit ItemData(Value data) : m_hash({rb_hash_new()}) {
    protect([&] { rb_hash_aset(m_hash.get().raw, rb_utf8_str_new_cstr("data"), data.raw); });
  }

 private:
  // The item lives in C++ memory, which the garbage collector does not scan, so a bare VALUE here
  // would not keep the hash alive.
  Retained m_hash;
};

void append(wxComboBox& box, const wxString& item, Optional<Value> data) {
  // The box owns the ItemData and deletes it with the item, which also lets go of the hash.
  // Without data the item gets no client object.
  data.given ? box.Append(item, new ItemData(data)) : box.Append(item);
}

void define_ComboBox(HandWritten<wxComboBox> klass) {
  define_drop_down_list(klass);
  klass
      .constructor([](Parent parent, Typed<int, wxID_ANY> id, Typed<wxString> text, Typed<wxPoint> position,
                      Typed<wxSize> size, Typed<wxArrayString> items, Typed<Style> style) {
        // Scripts cannot pass a validator or a name here, so both are fixed.
        return new wxComboBox(parent, id, text, position, size, items.value, style, wxDefaultValidator, "comboBox");
      })
      .method<append>("append")
      .method<&wxComboBox::GetValue>("get_value");
}

const ClassRegistrar choice_class{"Choice", "Control", define_Choice};
const ClassRegistrar combo_box_class{"ComboBox", "Window", define_ComboBox};

}  // namespace
}  // namespace corvisto
