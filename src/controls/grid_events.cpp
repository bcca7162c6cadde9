// Wx::GridEvent, Wx::GridSizeEvent, Wx::GridRangeSelectEvent and Wx::GridEditorCreatedEvent.
//
// For scripts they are plain events, although the toolkit's are notify or command events.

#include <wx/grid.h>

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// Four grid event classes become script classes here, each through a define function that lists
// the toolkit event types it receives and binds methods that only read the event. The cell, size
// and range-selection events also share one template for the modifier keys. The registrars at the
// end tie each define function to a script name and the parent Event.
std::tuple<int, int> pair_of(const wxGridCellCoords& cell) { return {cell.GetRow(), cell.GetCol()}; }

// T must have the four modifier-key readers, or the instantiation does not compile.
template <class T>
void define_keyboard_state(HandWritten<T> klass) {
  // The type of klass depends on T, so without the word template the compiler would read the <
  // after method as less-than.
  klass.template method<&T::AltDown>("alt_down")
      .template method<&T::ControlDown>("control_down")
      .template method<&T::MetaDown>("meta_down")
      .template method<&T::ShiftDown>("shift_down");
}

void define_GridEvent(HandWritten<wxGridEvent> klass) {
  // One class serves both cell and label clicks: a click on a column label has row -1, and one on
  // a row label has column -1.
  klass
      .receives({wxEVT_GRID_CELL_LEFT_CLICK, wxEVT_GRID_CELL_RIGHT_CLICK, wxEVT_GRID_CELL_LEFT_DCLICK,
                 wxEVT_GRID_CELL_RIGHT_DCLICK, wxEVT_GRID_LABEL_LEFT_CLICK, wxEVT_GRID_LABEL_RIGHT_CLICK,
                 wxEVT_GRID_LABEL_LEFT_DCLICK, wxEVT_GRID_LABEL_RIGHT_DCLICK, wxEVT_GRID_CELL_CHANGED,
                 wxEVT_GRID_SELECT_CELL, wxEVT_GRID_EDITOR_HIDDEN, wxEVT_GRID_EDITOR_SHOWN})
      .method<&wxGridEvent::GetRow>("get_row")
      .method<&wxGridEvent::GetCol>("get_col")
      .method<&wxGridEvent::GetPosition>("get_position")
      .method<&wxGridEvent::Selecting>("selecting");
  define_keyboard_state(klass);
}

void define_GridSizeEvent(HandWritten<wxGridSizeEvent> klass) {
  // Both event types share this class, so the number is a column for wxEVT_GRID_COL_SIZE and a row
  // for wxEVT_GRID_ROW_SIZE.
  klass.receives({wxEVT_GRID_COL_SIZE, wxEVT_GRID_ROW_SIZE})
      .method<&wxGridSizeEvent::GetRowOrCol>("get_row_or_col")
      .method<&wxGridSizeEvent::GetPosition>("get_position");
  define_keyboard_state(klass);
}

void define_GridRangeSelectEvent(HandWritten<wxGridRangeSelectEvent> klass) {
  // The corners come out as row, then column: for a block from row 1, column 2 to row 4, column 6
  // they are (1, 2) and (4, 6).
  klass.receives({wxEVT_GRID_RANGE_SELECTED})
      .method("get_top_left_coords", [](wxGridRangeSelectEvent& event) { return pair_of(event.GetTopLeftCoords()); })
      .method("get_bottom_right_coords",
              [](wxGridRangeSelectEvent& event) { return pair_of(event.GetBottomRightCoords()); })
      .method<&wxGridRangeSelectEvent::GetTopRow>("get_top_row")
      .method<&wxGridRangeSelectEvent::GetBottomRow>("get_bottom_row")
      .method<&wxGridRangeSelectEvent::GetLeftCol>("get_left_col")
      .method<&wxGridRangeSelectEvent::GetRightCol>("get_right_col")
      .method<&wxGridRangeSelectEvent::Selecting>("selecting");
  define_keyboard_state(klass);
}

// The editor's control lives as long as the grid, and its wrapper ends with it.
void define_GridEditorCreatedEvent(HandWritten<wxGridEditorCreatedEvent> klass) {
  klass.receives({wxEVT_GRID_EDITOR_CREATED})
      .method<&wxGridEditorCreatedEvent::GetRow>("get_row")
      .method<&wxGridEditorCreatedEvent::GetCol>("get_col")
      .method("get_control", [](wxGridEditorCreatedEvent& event) { return wrap_by_class_name(event.GetWindow()); });
}

const ClassRegistrar grid_event_class{"GridEvent", "Event", define_GridEvent};
const ClassRegistrar grid_size_event_class{"GridSizeEvent", "Event", define_GridSizeEvent};
const ClassRegistrar grid_range_select_event_class{"GridRangeSelectEvent", "Event", define_GridRangeSelectEvent};
const ClassRegistrar grid_editor_created_event_class{"GridEditorCreatedEvent", "Event", define_GridEditorCreatedEvent};

}  // namespace
}  // namespace corvisto
