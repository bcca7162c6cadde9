// Wx::Notebook and Wx::NotebookEvent.

#include <wx/notebook.h>

#include "core/binding/binding.h"
#include "graphics/image_list.h"
#include "windows/window_tree.h"

namespace corvisto {
namespace {

// The toolkit reads past its pages for an index that is not one.
struct PageIndex : Rule<size_t> {
  static PageIndex from(Value value) { return {static_cast<size_t>(value_to_int(value))}; }
  void check(const wxBookCtrlBase& book) const {
    refuse_unless(value < book.GetPageCount(), "the notebook has no page with this index");
  }
};

// The same, or the place after the last page.
struct PlaceIndex : Rule<size_t> {
  static PlaceIndex from(Value value) { return {static_cast<size_t>(value_to_int(value))}; }
  void check(const wxBookCtrlBase& book) const {
    refuse_unless(value <= book.GetPageCount(), "the notebook has no such place");
  }
};

// A window that is a page already would be deleted twice.
struct NewPage : Rule<wxWindow*> {
  static NewPage from(Value value) { return {&value_to_ref<wxWindow>(value)}; }
  void check(const wxBookCtrlBase& book) const {
    if (book.FindPage(value) != wxNOT_FOUND) fail(rb_eArgError, "the window is a page of the notebook already");
  }
};

// The notebooks whose pages the toolkit is changing for a call of ours. GTK sends events in the middle of that:
// it announces the switch, realizes the page that it shows, moves the focus. A page that leaves the notebook from
// one of them pulls the list from under the toolkit.
auto& books_in_change = *new std::vector<const wxBookCtrlBase*>;

// Marks the notebook as one whose pages change, for as long as it exists. Changes nest.
struct PageChange {
  explicit PageChange(const wxBookCtrlBase& book) { books_in_change.push_back(&book); }
  PageChange(const PageChange&) = delete;
  ~PageChange() { books_in_change.pop_back(); }
};

bool is_in_change(const wxBookCtrlBase& book) { return std::ranges::count(books_in_change, &book); }

bool is_dispatching(const wxWindow& book) {
  return std::ranges::count(dispatches_in_progress(), &book, &Dispatch::source);
}

// While GTK switches pages, it loses track of them if they change.
void refuse_while_switching(const wxBookCtrlBase& book) {
  const bool is_switching = std::ranges::any_of(dispatches_in_progress(), [&](const Dispatch& dispatch) {
    return dispatch.source == &book &&
           (dispatch.type == wxEVT_NOTEBOOK_PAGE_CHANGING || dispatch.type == wxEVT_NOTEBOOK_PAGE_CHANGED);
  });
  refuse_unless(!is_switching && !is_in_change(book), "the notebook cannot add or remove pages while it switches them");
}

// The toolkit takes a vetoed switch back only once the click or key that asked for it has been handled, so a switch
// that a script asks for would stay, and the next event would take it back. So the notebook announces a script's
// switch itself and then changes the page quietly.
int select_page(wxNotebook& book, size_t index) {
  const int old = book.GetSelection();
  if (static_cast<int>(index) == old) return old;
  const PageChange change(book);
  if (!book.SendPageChangingEvent(static_cast<int>(index)) || has_ended(&book)) return old;
  book.ChangeSelection(index);
  book.SendPageChangedEvent(old, static_cast<int>(index));
  return old;
}

bool remove_page(wxNotebook& book, PageIndex index) {
  refuse_while_switching(book);
  const PageChange change(book);
  return book.RemovePage(index);
}

bool insert_page(wxNotebook& book, PlaceIndex index, NewPage page, const wxString& text, Optional<TrueOnly> select,
                 Optional<int, -1> image) {
  refuse_while_switching(book);
  {
    const PageChange change(book);
    if (!book.InsertPage(index, page, text, false, image)) return false;
  }
  if (select) select_page(book, index);
  return true;
}

bool add_page(wxNotebook& book, NewPage page, const wxString& text, Optional<TrueOnly> select,
              Optional<int, -1> image) {
  return insert_page(book, {book.GetPageCount()}, page, text, select, image);
}

// The toolkit would delete the page at once, and a block of the page's may be running. A page that has ended
// already is waiting to be deleted.
void delete_page_at(wxNotebook& book, size_t index) {
  wxWindow* const page = book.GetPage(index);
  if (!has_ended(page)) destroy_window(*page);
}

bool delete_page(wxNotebook& book, PageIndex index) {
  delete_page_at(book, index);
  return true;
}

bool delete_all_pages(wxNotebook& book) {
  // Each page may take others with it, or leave them in place.
  for (size_t i = book.GetPageCount(); i-- > 0;) {
    if (i < book.GetPageCount()) delete_page_at(book, i);
  }
  return true;
}

// The notebook would keep a page that is deleted, so a page leaves it when it ends, even if it is deleted only later.
// While the notebook handles an event or changes its pages, GTK may be switching them; the page then leaves just
// before its deletion, which waits for that.
bool is_busy_with(const wxWindow& window) {
  const auto* const book = dynamic_cast<const wxBookCtrlBase*>(window.GetParent());
  return book && (is_dispatching(*book) || is_in_change(*book));
}

void release_page(wxWindow& window) {
  auto* const book = dynamic_cast<wxBookCtrlBase*>(window.GetParent());
  if (!book || is_busy_with(window)) return;
  const int index = book->FindPage(&window);
  if (index == wxNOT_FOUND) return;
  const PageChange change(*book);
  book->RemovePage(index);
}

// Nil leaves the notebook without a parent for the script.
struct ParentOrNone : Rule<wxWindow*> {
  static ParentOrNone from(Value value) { return {value.is_nil() ? &shelter() : Parent::from(value).value}; }
};

// Without a parent, the notebook waits in the shelter: one without a native window cannot even be deleted cleanly.
constexpr auto new_notebook = [](Arguments arguments) {
  if (arguments.empty()) return new wxNotebook(&shelter(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
  return arguments.apply(
      [](ParentOrNone parent, int id, Typed<wxPoint> position, Typed<wxSize> size, Typed<Style> style) {
        return new wxNotebook(parent, id, position, size, style, "notebook");
      });
};

void define_Notebook(HandWritten<wxNotebook> klass) {
  on_window_end(release_page);
  on_window_hide(is_busy_with);  // Hidden, a page would switch GTK's pages in the middle of the switch.
  klass.constructor(new_notebook)
      .method<add_page>("add_page")
      .method<insert_page>("insert_page")
      .method("advance_selection",
              [](wxNotebook& book, Optional<FalseOnly, true> forward) {
                const int count = static_cast<int>(book.GetPageCount());
                const int selected = book.GetSelection();
                if (count == 0 || selected < 0) return;
                select_page(book, (selected + (forward ? 1 : count - 1)) % count);
              })
      .method("assign_image_list",
              [](wxNotebook& book, wxImageList* list) { book.SetImageList(own_image_list(book, list)); })
      .method("set_image_list",
              [](wxNotebook& book, wxImageList* list) { book.SetImageList(use_image_list(book, list)); })
      .method("get_image_list", [](wxNotebook& book) { return wrap_ImageList_shared(book.GetImageList()); })
      .method<delete_page>("delete_page")
      .method<remove_page>("remove_page")
      .method<delete_all_pages>("delete_all_pages")
      .method("get_page", [](wxNotebook& book, PageIndex index) { return book.GetPage(index); })
      .method<&wxNotebook::GetPageCount>("get_page_count")
      .method("get_page_text", [](wxNotebook& book, PageIndex index) { return book.GetPageText(index); })
      .method("set_page_text",
              [](wxNotebook& book, PageIndex index, const wxString& text) { return book.SetPageText(index, text); })
      .method("get_page_image", [](wxNotebook& book, PageIndex index) { return book.GetPageImage(index); })
      .method("set_page_image",
              [](wxNotebook& book, PageIndex index, int image) { return book.SetPageImage(index, image); })
      .method<&wxNotebook::GetRowCount>("get_row_count")
      .method<&wxNotebook::GetSelection>("get_selection")
      .method("set_selection", [](wxNotebook& book, PageIndex index) { return select_page(book, index); })
      .method("set_padding", [](wxNotebook& book, const wxSize& padding) { book.SetPadding(padding); })
      .method("set_page_size", [](wxNotebook& book, const wxSize& size) { book.SetPageSize(size); });
}

void define_NotebookEvent(HandWritten<wxNotebookEvent> klass) {
  klass.receives({wxEVT_NOTEBOOK_PAGE_CHANGED, wxEVT_NOTEBOOK_PAGE_CHANGING})
      .method<&wxNotebookEvent::GetSelection>("get_selection")
      .method<&wxNotebookEvent::GetOldSelection>("get_old_selection")
      .method<&wxNotebookEvent::SetSelection>("set_selection")
      .method<&wxNotebookEvent::SetOldSelection>("set_old_selection");
}

const ClassRegistrar notebook_class{"Notebook", "Window", define_Notebook};
const ClassRegistrar notebook_event_class{"NotebookEvent", "NotifyEvent", define_NotebookEvent};

}  // namespace
}  // namespace corvisto
