// Wx::SplitterWindow and Wx::SplitterEvent.

#include <wx/splitter.h>

#include "core/binding/binding.h"
#include "windows/window_tree.h"

namespace corvisto {
namespace {

// Nil leaves the splitter without a parent for the script.
struct ParentOrNone : Rule<wxWindow*> {
  // The toolkit cannot make a splitter without a parent, so nil stands for the shelter window; any
  // other value is converted by Parent.
  static ParentOrNone from(Value value) { return {value.is_nil() ? &shelter() : Parent::from(value).value}; }
};

// The two pane pointers are protected in wxSplitterWindow. A derived struct may name them, and the
// member pointers it forms fit any splitter, so no Panes object is ever made. Both functions
// return references, which lets release_pane write to the splitter as well as read it.
struct Panes : wxSplitterWindow {
  static wxWindow*& one(wxSplitterWindow& splitter) { return splitter.*&Panes::m_windowOne; }
  static wxWindow*& two(wxSplitterWindow& splitter) { return splitter.*&Panes::m_windowTwo; }
};

// The splitter keeps pointers to the windows that it shows, and would go on sizing one that is gone.
void release_pane(wxWindow& window) {
  // The cast gives null for a window that has no parent or a parent of another kind.
  auto* const splitter = dynamic_cast<wxSplitterWindow*>(window.GetParent());
  if (!splitter) return;
  wxWindow*& one = Panes::one(*splitter);
  wxWindow*& two = Panes::two(*splitter);
  // A splitter can have children that it does not show, such as a pane after unsplit. When one of
  // those ends, there is nothing to forget.
  if (&window != one && &window != two) return;
  // The second pane is cleared first, so that the next line cannot move the ending window into
  // first place. With panes A and B, the end of A leaves B first and no second; the end of B
  // leaves A first and no second. The toolkit counts a splitter as split while it has a second
  // window, so a lone pane has to be the first.
  if (two == &window) two = nullptr;
  if (one == &window) one = std::exchange(two, nullptr);
  // Blocks may not run while a window ends; the one that is left fills the splitter later.
  splitter->CallAfter([splitter] { splitter->UpdateSize(); });
}

// For that reason a splitter shows only its own children.
struct Pane : Rule<wxWindow*> {
  static Pane from(Value value) { return {&value_to_ref<wxWindow>(value)}; }
  void check(const wxSplitterWindow& splitter) const {
    // Only a direct child will do, because release_pane finds the splitter through the window's
    // parent. A pane with another parent would end unnoticed.
    refuse_unless(value->GetParent() == &splitter, "the window is not a child of the splitter");
  }
};

struct SplitMode : Rule<wxSplitMode> {
  static SplitMode from(Value value) { return {static_cast<wxSplitMode>(value_to_int(value))}; }
  void check(const wxSplitterWindow&) const {
    // Any other number is refused here, before SetSplitMode is called.
    refuse_unless(value == wxSPLIT_HORIZONTAL || value == wxSPLIT_VERTICAL, "there is no such split mode");
  }
};

// Windows that are to be shown are taken as Pane and tested. Those that go, in unsplit and
// replace_window, are plain windows, which the toolkit compares with its own two.
void define_SplitterWindow(HandWritten<wxSplitterWindow> klass) {
  on_window_end(release_pane);
  klass
      .constructor([](ParentOrNone parent, int id, Optional<wxPoint> position, Optional<wxSize> size,
                      Optional<Style, wxSP_3D> style, Optional<wxString, "splitterWindow"> name) {
        return new wxSplitterWindow(parent, id, position, size, style, name);
      })
      .method("split_horizontally",
              [](wxSplitterWindow& splitter, Pane one, Pane two, Optional<int> position) {
                return splitter.SplitHorizontally(one, two, position);
              })
      .method("split_vertically", [](wxSplitterWindow& splitter, Pane one, Pane two,
                                     Optional<int> position) { return splitter.SplitVertically(one, two, position); })
      .method("unsplit", [](wxSplitterWindow& splitter, Optional<wxWindow&> pane) { return splitter.Unsplit(pane); })
      .method("initialize_one_pane", [](wxSplitterWindow& splitter, Pane pane) { splitter.Initialize(pane); })
      .method("replace_window", [](wxSplitterWindow& splitter, wxWindow& old_pane,
                                   Pane new_pane) { return splitter.ReplaceWindow(&old_pane, new_pane); })
      .method<&wxSplitterWindow::IsSplit>("is_split")
      .method<&wxSplitterWindow::GetWindow1>("get_window1")
      .method<&wxSplitterWindow::GetWindow2>("get_window2")
      .method<&wxSplitterWindow::GetSashPosition>("get_sash_position")
      .method("set_sash_position", [](wxSplitterWindow& splitter, int position,
                                      Optional<FalseOnly, true> redraw) { splitter.SetSashPosition(position, redraw); })
      .method<&wxSplitterWindow::GetMinimumPaneSize>("get_minimum_pane_size")
      .method<&wxSplitterWindow::SetMinimumPaneSize>("set_minimum_pane_size")
      .method<&wxSplitterWindow::GetSplitMode>("get_split_mode")
      .method("set_split_mode", [](wxSplitterWindow& splitter, SplitMode mode) { splitter.SetSplitMode(mode); });
}

// The event's fields share their memory, so each is read and written only for the types that have it.
void require_type(const wxEvent& event, std::initializer_list<wxEventType> types) {
  // The count is 0 for a type that is not listed, which refuses the call.
  refuse_unless(std::ranges::count(types, event.GetEventType()), "this splitter event has no such field");
}

void require_sash_event(const wxEvent& event) {
  require_type(event, {wxEVT_SPLITTER_SASH_POS_CHANGED, wxEVT_SPLITTER_SASH_POS_CHANGING});
}

void define_SplitterEvent(HandWritten<wxSplitterEvent> klass) {
  klass
      .receives({wxEVT_SPLITTER_SASH_POS_CHANGED, wxEVT_SPLITTER_SASH_POS_CHANGING, wxEVT_SPLITTER_DOUBLECLICKED,
                 wxEVT_SPLITTER_UNSPLIT})
      .method("get_sash_position",
              [](wxSplitterEvent& event) {
                require_sash_event(event);
                return event.GetSashPosition();
              })
      .method("set_sash_position",
              [](wxSplitterEvent& event, int position) {
                // A position written into an unsplit event would overwrite part of the window
                // pointer held in the same memory.
                require_sash_event(event);
                event.SetSashPosition(position);
              })
      .method("get_x",
              [](wxSplitterEvent& event) {
                require_type(event, {wxEVT_SPLITTER_DOUBLECLICKED});
                return event.GetX();
              })
      .method("get_y",
              [](wxSplitterEvent& event) {
                require_type(event, {wxEVT_SPLITTER_DOUBLECLICKED});
                return event.GetY();
              })
      .method("get_window_being_removed", [](wxSplitterEvent& event) {
        // Without this test, a sash position or a mouse coordinate would be read as a pointer and
        // then followed.
        require_type(event, {wxEVT_SPLITTER_UNSPLIT});
        return event.GetWindowBeingRemoved();
      });
}

const ClassRegistrar splitter_window_class{"SplitterWindow", "Window", define_SplitterWindow};
const ClassRegistrar splitter_event_class{"SplitterEvent", "NotifyEvent", define_SplitterEvent};

}  // namespace
}  // namespace corvisto
