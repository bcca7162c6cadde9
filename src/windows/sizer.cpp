// Wx::Sizer: the items of every kind of sizer, and what becomes of them when a window or a sizer ends.

#include "windows/sizer.h"

#include "platform/notebook_sizer.h"
#include "platform/reentrant_sizer.h"
#include "windows/virtual_size.h"
#include "windows/window_tree.h"

namespace corvisto {
namespace {

wxStaticBox* box_of(const wxSizer& sizer) {
  const auto* const boxed = dynamic_cast<const wxStaticBoxSizer*>(&sizer);
  return boxed ? boxed->GetStaticBox() : nullptr;
}

// A static box sizer cannot do without a box, and deletes the one it has. So it gets one that nobody sees.
struct BoxReplacer : wxStaticBoxSizer {
  static void release_box(wxSizer& sizer) {
    wxStaticBox*& box = static_cast<wxStaticBoxSizer&>(sizer).*&BoxReplacer::m_staticBox;
    box->SetContainingSizer(nullptr);
    box = new wxStaticBox(&shelter(), wxID_ANY, "");
    box->Hide();
  }
};

// The sizer and all those inside it, outer ones first.
std::vector<wxSizer*> sizers_in(wxSizer& root) {
  std::vector<wxSizer*> sizers{&root};
  for (size_t i = 0; i < sizers.size(); ++i) {
    for (const wxSizerItem* item : sizers[i]->GetChildren()) {
      if (item->IsSizer()) sizers.push_back(item->GetSizer());
    }
  }
  return sizers;
}

// The windows that these sizers place.
std::vector<wxWindow*> windows_in(wxSizer& root) {
  std::vector<wxWindow*> windows;
  for (const wxSizer* sizer : sizers_in(root)) {
    windows.push_back(box_of(*sizer));
    if (auto* tabbed = dynamic_cast<const wxNotebookSizer*>(sizer)) windows.push_back(tabbed->GetNotebook());
    for (const wxSizerItem* item : sizer->GetChildren()) windows.push_back(item->GetWindow());
  }
  std::erase(windows, nullptr);
  return windows;
}

bool is_handling_an_event(const wxWindow* window) {
  return std::ranges::count(dispatches_in_progress(), window, &Dispatch::source) ||
         std::ranges::any_of(window->GetChildren(), is_handling_an_event);
}

// Only the module's own sizers bear a change to their items while they lay them out.
bool is_laying_out(wxSizer& sizer) {
  return !dynamic_cast<platform::Reentrant*>(&sizer) && layout_in_progress() &&
         std::ranges::any_of(windows_in(sizer), is_handling_an_event);
}

void refuse_unless_changeable(wxSizer& sizer) {
  refuse_unless(!is_laying_out(sizer), "this sizer cannot be changed while it lays out its windows");
}

// The toolkit deletes a window's sizers with it.
void end_sizers_of(const wxWindow& window) {
  if (!window.GetSizer() || has_ended(window.GetSizer())) return;
  for (wxSizer* sizer : sizers_in(*window.GetSizer())) {
    if (box_of(*sizer) && box_of(*sizer)->GetParent() != &window) BoxReplacer::release_box(*sizer);
    handle_of(sizer).end();
  }
}

void release_ended_window(wxWindow& window) {
  end_sizers_of(window);
  wxSizer* const sizer = window.GetContainingSizer();
  if (sizer && !has_ended(sizer) && (box_of(*sizer) == &window || !is_laying_out(*sizer))) leave_sizer(window);
}

// An item's share of the spare room. The toolkit divides by their sum, which a negative one could make zero.
struct Proportion : Rule<int> {
  static Proportion from(Value value) { return {std::abs(Distance::from(value))}; }
};

struct ItemFlags : Rule<int> {
  static constexpr int known = int{wxALL} | wxALIGN_MASK | wxCENTRE | wxSTRETCH_MASK | wxSIZER_FLAG_BITS_MASK;
  static ItemFlags from(Value value) { return {value_to_int(value) & known}; }
};

struct Placement {
  int proportion;
  int flags;
  int border;
};

Placement placement(Arguments arguments) {
  return {Typed<Proportion>::from(arguments[0]), Typed<ItemFlags>::from(arguments[1]),
          Typed<Distance>::from(arguments[2])};
}

template <class... Content>
wxSizerItem* new_item(Placement place, Content... content) {
  return new platform::SizerItem(content..., place.proportion, place.flags, place.border);
}

// Inserts a window, a sizer or, for anything that is no data object, a spacer.
void insert_item(wxSizer& sizer, size_t index, Arguments arguments) {
  refuse_unless_changeable(sizer);
  const Value item = arguments[0];
  if (!item.is_data()) {
    const int width = Typed<Distance>::from(item);
    const int height = Typed<Distance>::from(arguments[1]);
    sizer.Insert(index, new_item(placement(arguments.after(2)), width, height));
  } else if (is_kind_of<wxSizer>(item)) {
    wxSizer& inner = value_to_ref<wxSizer>(item);
    if (std::ranges::count(sizers_in(inner), &sizer)) fail(rb_eArgError, "a sizer cannot be put inside itself");
    sizer.Insert(index, new_item(placement(arguments.after(1)), adopt(&inner)));
  } else {
    wxWindow& window = value_to_ref<wxWindow>(item);
    require_no_sizer(window);
    sizer.Insert(index, new_item(placement(arguments.after(1)), &window));
  }
}

void add(wxSizer& sizer, Arguments arguments) {
  arguments.require(1);
  const Value item = arguments[0];
  if (item.is_data() && !is_kind_of<wxSizer>(item) && !is_kind_of<wxWindow>(item)) {
    call<"write">(Value{rb_stdout}, wxString("Sizer::Add called with unknown object type\n"));
  } else {
    insert_item(sizer, sizer.GetItemCount(), arguments);
  }
}

void insert(wxSizer& sizer, Arguments arguments) {
  arguments.require(2);
  const size_t index = value_to_int(arguments[0]);
  refuse_unless(index <= sizer.GetItemCount(), "the sizer has no such place");
  insert_item(sizer, index, arguments.after(1));
}

// Null unless the sizer holds the object as the kind that the name of its class suggests.
wxSizerItem* find_item(wxSizer& sizer, Value object) {
  if (!object.is_data()) fail_type(object, "Wx::Window or Wx::Sizer");
  if (object.class_name_contains("Sizer")) {
    return is_kind_of<wxSizer>(object) ? sizer.GetItem(&value_to_ref<wxSizer>(object)) : nullptr;
  }
  return is_kind_of<wxWindow>(object) ? sizer.GetItem(&value_to_ref<wxWindow>(object)) : nullptr;
}

wxSizerItem* item_at(wxSizer& sizer, size_t index) {
  refuse_unless(index < sizer.GetItemCount(), "the sizer has no such item");
  return sizer.GetItem(index);
}

void remove(wxSizer& sizer, Value which) {
  wxSizerItem* const item = which.is_small_integer() ? item_at(sizer, value_to_int(which)) : find_item(sizer, which);
  if (!item) return;
  wxSizer* const inner = item->GetSizer();
  refuse_unless_changeable(sizer);
  if (inner) refuse_if_laying_out(*inner);
  sizer.Detach(sizer.GetChildren().IndexOf(item));
  if (inner) delete_sizer(*inner);
}

// The toolkit would walk the items while the windows' blocks run.
void show_all(wxSizer& root, bool visible) {
  for (wxSizer* sizer : sizers_in(root)) {
    for (wxSizerItem* item : sizer->GetChildren()) {
      if (item->IsSpacer()) item->Show(visible);
    }
  }
  for (wxWindow* window : windows_in(root)) {
    if (!has_ended(window) && window->GetParent() != &shelter()) window->Show(visible);
  }
}

void show(wxSizer& sizer, Value which, Optional<FalseOnly, true> visible) {
  if (wxSizerItem* item = find_item(sizer, which)) {
    item->IsSizer() ? show_all(*item->GetSizer(), visible) : item->Show(visible);
  }
}

void fit_inside(wxSizer& sizer, wxWindow& window) { set_virtual_size(window, sizer.GetMinSize()); }

void set_virtual_hints(wxSizer& sizer, wxWindow& window) {
  set_virtual_size_hints(window, sizer.GetMinSize(), wxDefaultSize);
  fit_inside(sizer, window);
}

void define_Sizer(HandWritten<wxSizer> klass) {
  on_window_end(release_ended_window);
  klass.constructor([] {})
      .method<add>("add")
      .method<insert>("insert")
      .method<remove>("remove")
      .method<show>("show")
      .method("fit", [](wxSizer& sizer, wxWindow& window) { return sizer.Fit(&window); })
      .method<fit_inside>("fit_inside")
      .method("set_size_hints", [](wxSizer& sizer, wxWindow& window) { sizer.SetSizeHints(&window); })
      .method<set_virtual_hints>("set_virtual_size_hints")
      .method<&wxSizer::Layout>("layout");
}

const ClassRegistrar sizer_class{"Sizer", "Object", define_Sizer};

}  // namespace

void require_no_sizer(const wxWindow& window) {
  if (window.GetContainingSizer()) fail(rb_eArgError, "this window is in a sizer already");
}

void refuse_if_laying_out(wxSizer& root) {
  for (wxSizer* sizer : sizers_in(root)) refuse_unless_changeable(*sizer);
}

void leave_sizer(wxWindow& window) {
  wxSizer& sizer = *window.GetContainingSizer();
  if (box_of(sizer) == &window) return BoxReplacer::release_box(sizer);
  sizer.Detach(&window);
}

void delete_sizer(wxSizer& root) {
  for (wxSizer* sizer : sizers_in(root)) {
    if (box_of(*sizer)) BoxReplacer::release_box(*sizer);
    while (!sizer->IsEmpty()) sizer->Detach(0);
    delete_object(sizer);
  }
}

}  // namespace corvisto
