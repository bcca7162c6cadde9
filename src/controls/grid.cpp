// Wx::Grid: the spreadsheet with a table of strings of its own.
//
// For scripts a grid is a Wx::ScrolledWindow, but the toolkit's grid is only a window and a wxScrollHelper; the
// scrolled window's and the panel's methods take those. Until `create_grid` there is no table, and the toolkit
// reads past its own failed checks for a row or column that is not there, so every method checks first.

#include <wx/grid.h>

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// What the toolkit keeps for itself, or now offers only under other names.
struct GridInside : wxGrid {
  // No GridInside object is ever made. C++ lets a derived class name a protected member through
  // itself, and the resulting pointer has the type of a wxGrid member. It therefore works on a
  // plain wxGrid without a cast.
  static bool can_drag_col_size(const wxGrid& grid) { return grid.*&GridInside::m_canDragColSize; }
  static bool can_drag_row_size(const wxGrid& grid) { return grid.*&GridInside::m_canDragRowSize; }
  static void calc_dimensions(wxGrid& grid) { (grid.*&GridInside::CalcDimensions)(); }
};

// The grid adds up the heights of its rows, and the widths of its columns, in an int; its table holds a string for
// every cell, and automatic sizing measures each (some 10 us a cell). These bounds keep both sums within an int, and
// the table within memory and seconds.
constexpr int most_lines = 1'000'000;
// With the largest number of lines the sum is 1'000'000 times 2'000, or 2'000'000'000, just below
// the int limit of 2'147'483'647. Raising either bound means checking this product again.
constexpr int largest_size = 2'000;
// That is 4'194'304 cells: 2'048 rows by 2'048 columns fit exactly, and a million rows leave room
// for 4 columns but not for 5.
constexpr long most_cells = 1L << 22;

// Rows count from 0. A grid without a table has 0 rows, so this is false for every number, and a
// method that checks its row needs no separate test for the table.
bool has_row(const wxGrid& grid, int row) { return row >= 0 && row < grid.GetNumberRows(); }
bool has_col(const wxGrid& grid, int col) { return col >= 0 && col < grid.GetNumberCols(); }
// Any value other than wxHORIZONTAL, even a meaningless one, counts as rows. The classic label
// methods rely on this and do not refuse an orientation.
bool is_columns(int orientation) { return orientation == wxHORIZONTAL; }

bool has_line(const wxGrid& grid, int orientation, int position) {
  return is_columns(orientation) ? has_col(grid, position) : has_row(grid, position);
}

// For methods that take a count or a position in place of an existing row and column, where a
// missing table would otherwise go unnoticed.
void require_table(const wxGrid& grid) { refuse_unless(grid.GetTable(), "the grid has no table yet"); }

// A parameter of this type is converted by from and then tested by check against the grid it is
// used on. A method body that receives a Row can hand it to the toolkit without a test of its own.
struct Row : Rule<int> {
  static Row from(Value value) { return {value_to_int(value)}; }
  void check(const wxGrid& grid) const { refuse_unless(has_row(grid, value), "the grid has no such row"); }
};

// A type apart from Row, so that the parameter list decides which bound applies. In a grid of 3
// rows and 5 columns, 4 passes as a Col and fails as a Row. Swapping the two types in a signature
// would test against the wrong count.
struct Col : Rule<int> {
  static Col from(Value value) { return {value_to_int(value)}; }
  void check(const wxGrid& grid) const { refuse_unless(has_col(grid, value), "the grid has no such column"); }
};

// The width of a column or the height of a row, in pixels.
struct Extent : Rule<int> {
  static Extent from(Value value) { return {value_to_int(value)}; }
  // The grid is not consulted, since the limit is the same for each one. Zero passes, and negative
  // numbers are refused, wxGRID_AUTOSIZE among them.
  void check(const wxGrid&) const {
    refuse_unless(value >= 0 && value <= largest_size, "a row or column cannot have this size");
  }
};

// The same, or wxGRID_AUTOSIZE: as wide or high as the text.
struct ExtentOrFit : Rule<int> {
  static ExtentOrFit from(Value value) { return {value_to_int(value)}; }
  void check(const wxGrid&) const {
    // wxGRID_AUTOSIZE is negative, so it has to be let through by name before the range is tested.
    // Other negative numbers are still refused.
    refuse_unless(value == wxGRID_AUTOSIZE || (value >= 0 && value <= largest_size),
                  "a row, column or label cannot have this size");
  }
};

// The two line counts are tested before the product. By then neither is above a million, so the
// product is at most 1'000'000'000'000 and cannot overflow a 64-bit long. Negative counts would
// pass, so callers must rule them out first.
bool fits(long rows, long cols) { return rows <= most_lines && cols <= most_lines && rows * cols <= most_cells; }

// Rows or columns to add, in a table that has room for them.
void require_room(const wxGrid& grid, int rows, int cols) {
  // The order matters. Without a table there are no counts to add to, and a negative count would
  // slip through fits.
  require_table(grid);
  refuse_unless(rows >= 0 && cols >= 0, "a count cannot be negative");
  // The present counts are widened to long before the addition. With 4 rows and a request for
  // 2'147'483'647 more, the sum in int would overflow and could look small enough.
  refuse_unless(fits(long{grid.GetNumberRows()} + rows, long{grid.GetNumberCols()} + cols), "the table is too large");
}

bool create_grid(wxGrid& grid, int rows, int cols) {
  // A second call is refused before anything changes, so a grid keeps the table it got first.
  refuse_unless(!grid.GetTable(), "the grid has a table already");
  // Zero rows or columns are accepted; such a grid has a table and can grow through the append and
  // insert methods. The comparison with zero comes before fits, which relies on it.
  refuse_unless(rows >= 0 && cols >= 0 && fits(rows, cols), "the grid cannot have this many rows and columns");
  return grid.CreateGrid(rows, cols, wxGrid::wxGridSelectCells);
}

// Just the rows grow, so the columns are passed as 0 and count with their present number. In a
// grid of 4 columns, 1'000'000 rows in total are the limit by lines, since 4'000'000 cells still
// fit.
bool append_rows(wxGrid& grid, Optional<int, 1> count, Optional<bool, true> update_labels) {
  require_room(grid, count, 0);
  return grid.AppendRows(count, update_labels);
}

bool append_cols(wxGrid& grid, Optional<int, 1> count, Optional<bool, true> update_labels) {
  require_room(grid, 0, count);
  return grid.AppendCols(count, update_labels);
}

bool insert_rows(wxGrid& grid, Optional<int> position, Optional<int, 1> count, Optional<bool, true> update_labels) {
  require_room(grid, count, 0);
  // The position may equal the number of rows, which inserts after the last one. With 3 rows, 0 to
  // 3 are accepted and 4 is refused. has_row would wrongly exclude 3, and with it every insertion
  // into an empty table.
  refuse_unless(position >= 0 && position <= grid.GetNumberRows(), "the grid has no such row");
  return grid.InsertRows(position, count, update_labels);
}

// The same rule as for rows: the position may be one past the last column.
bool insert_cols(wxGrid& grid, Optional<int> position, Optional<int, 1> count, Optional<bool, true> update_labels) {
  require_room(grid, 0, count);
  refuse_unless(position >= 0 && position <= grid.GetNumberCols(), "the grid has no such column");
  return grid.InsertCols(position, count, update_labels);
}

// A count beyond the last row or column deletes up to it, as the table does.
bool delete_rows(wxGrid& grid, Optional<int> position, Optional<int, 1> count, Optional<bool, true> update_labels) {
  require_table(grid);
  // Unlike an insertion, a deletion must start at a row that exists. With 5 rows, position 3 and
  // count 10 remove rows 3 and 4, while position 5 is refused. In a table without rows there is no
  // valid position, even for a count of 0.
  refuse_unless(has_row(grid, position) && count >= 0, "the grid has no such row");
  return grid.DeleteRows(position, count, update_labels);
}

bool delete_cols(wxGrid& grid, Optional<int> position, Optional<int, 1> count, Optional<bool, true> update_labels) {
  require_table(grid);
  // A negative count is refused here, because the table's own cut-off covers counts that are too
  // large, not those below zero.
  refuse_unless(has_col(grid, position) && count >= 0, "the grid has no such column");
  return grid.DeleteCols(position, count, update_labels);
}

// Before `create_grid` every cell is empty.
wxString get_cell_value(wxGrid& grid, int row, int col) {
  // Row and column are plain numbers here, not Row and Col. Those would refuse every cell of a
  // grid without a table, and this method has to answer with an empty string instead.
  if (!grid.GetTable()) return {};
  refuse_unless(has_row(grid, row) && has_col(grid, col), "the grid has no such cell");
  return grid.GetCellValue(row, col);
}

// The toolkit counts the edit control as enabled before it has made the editor's window, and that window sends its
// create event in between. Hiding or showing the editor then would reach for the window that it has yet to make.
wxGrid& editor_settled(wxGrid& grid) {
  // The grid is handed back, so that a caller can put this in front of the toolkit call it guards.
  // With no edit in progress there is nothing to wait for and the grid passes at once.
  if (grid.IsCellEditControlEnabled()) {
    // The edit takes place in the current cell, so the editor found there is the one in question.
    // GetCellEditor hands out a counted reference, which the smart pointer releases on each way
    // out, also when the refusal throws.
    const wxGridCellEditorPtr editor(grid.GetCellEditor(grid.GetGridCursorRow(), grid.GetGridCursorCol()));
    refuse_unless(editor->IsCreated(), "the grid is making its edit control");
  }
  return grid;
}

// A column's format brings an editor of its own, which the grid's other columns of that format share. The toolkit
// would go on to hide a new editor in place of the one that is open, so the edit ends first.
template <auto Format, class... Parameters>
void set_col_format(wxGrid& grid, Col col, Parameters... parameters) {
  // Disabling the control saves what was typed and closes the editor while the grid still finds
  // the old one for that column. If the editor's window is still being made, editor_settled
  // refuses and the format stays unchanged.
  if (grid.IsCellEditControlEnabled()) editor_settled(grid).DisableCellEditControl();
  (grid.*Format)(col, parameters...);
}

// The toolkit writes each alignment into an int. A script hands a point, size or rectangle, whose first
// coordinate receives it.
struct AlignmentPlace : Rule<int*> {
  static AlignmentPlace from(Value value) {
    // The result points into the script's own object, so writing through it changes what the
    // script sees. For a rectangle the number lands in x, and y, width and height keep their
    // values.
    if (is_kind_of<wxPoint>(value)) return {&value_to_ref<wxPoint>(value).x};
    if (is_kind_of<wxSize>(value)) return {&value_to_ref<wxSize>(value).x};
    if (is_kind_of<wxRect>(value)) return {&value_to_ref<wxRect>(value).x};
    fail_type(value, "Wx::Point, Wx::Size or Wx::Rect");
  }
};

void get_cell_alignment(wxGrid& grid, Row row, Col col, AlignmentPlace horizontal, AlignmentPlace vertical) {
  // The toolkit writes into local numbers, which are then copied to the script's objects. If a
  // script passes one object for both, the vertical alignment is written last and remains, so two
  // objects are needed to learn both.
  int found_horizontal = 0;
  int found_vertical = 0;
  grid.GetCellAlignment(row, col, &found_horizontal, &found_vertical);
  *horizontal.value = found_horizontal;
  *vertical.value = found_vertical;
}

// The grid has no current cell until it is first shown, or the script sets one.
bool has_cursor(const wxGrid& grid) {
  // With no current cell the toolkit reports -1 for row and column, which has_row and has_col
  // reject. A grid without rows or columns has no current cell either.
  return has_row(grid, grid.GetGridCursorRow()) && has_col(grid, grid.GetGridCursorCol());
}

// The cursor is tested first, so without a current cell the answer is false and the toolkit is not
// asked about a cell that is not there.
bool is_current_cell_read_only(wxGrid& grid) { return has_cursor(grid) && grid.IsCurrentCellReadOnly(); }

// Without a current cell the toolkit would search for the end of a block forever.
template <bool (wxGrid::*Move)(bool)>
bool move_cursor(wxGrid& grid, bool expand_selection) {
  // A script can meet this condition by calling set_grid_cursor first. The toolkit's own result is
  // passed on, so false means that the cursor did not move.
  refuse_unless(has_cursor(grid), "the grid has no current cell");
  return (grid.*Move)(expand_selection);
}

// Separate from move_cursor because the page moves have no parameter for extending the selection,
// and so a different member pointer type.
template <bool (wxGrid::*Move)()>
bool move_page(wxGrid& grid) {
  refuse_unless(has_cursor(grid), "the grid has no current cell");
  return (grid.*Move)();
}

// Each corner is checked on its own, so a block that reaches past the edge is refused as a whole
// and not clipped.
void select_block(wxGrid& grid, Row top, Col left, Row bottom, Col right, Optional<bool> add) {
  grid.SelectBlock(top, left, bottom, right, add);
}

// The classic label methods: columns for wxHORIZONTAL, else rows.

int get_label_size(wxGrid& grid, int orientation) {
  // The label of a column is measured by its height and that of a row by its width, so the two
  // branches return different dimensions.
  return is_columns(orientation) ? grid.GetColLabelSize() : grid.GetRowLabelSize();
}

// Unlike the label methods with a position, this sets one size for the whole strip of labels and
// needs no existing row or column.
void set_label_size(wxGrid& grid, int orientation, ExtentOrFit size) {
  is_columns(orientation) ? grid.SetColLabelSize(size) : grid.SetRowLabelSize(size);
}

// The last argument is accepted for the old signature and ignored. The toolkit reports both
// alignments, and the vertical one is dropped, in keeping with set_label_alignment, which sets
// just the horizontal one.
int get_label_alignment(wxGrid& grid, int orientation, int) {
  int horizontal = 0;
  int vertical = 0;
  is_columns(orientation) ? grid.GetColLabelAlignment(&horizontal, &vertical)
                          : grid.GetRowLabelAlignment(&horizontal, &vertical);
  return horizontal;
}

// The vertical alignment stays as it is.
void set_label_alignment(wxGrid& grid, int orientation, int alignment) {
  is_columns(orientation) ? grid.SetColLabelAlignment(alignment, wxALIGN_INVALID)
                          : grid.SetRowLabelAlignment(alignment, wxALIGN_INVALID);
}

wxString get_label_value(wxGrid& grid, int orientation, int position) {
  // Neither Row nor Col can be the parameter type, because the orientation decides at run time
  // which count applies. So the position is a plain int, tested by has_line before the toolkit
  // sees it. In a grid of 3 rows and 5 columns, position 4 is valid for wxHORIZONTAL alone.
  refuse_unless(has_line(grid, orientation, position), "the grid has no such row or column");
  return is_columns(orientation) ? grid.GetColLabelValue(position) : grid.GetRowLabelValue(position);
}

// The value comes before the position in the script's call, while the toolkit takes the position
// first. The order is turned round here and has to stay so for old scripts.
void set_label_value(wxGrid& grid, int orientation, const wxString& value, int position) {
  refuse_unless(has_line(grid, orientation, position), "the grid has no such row or column");
  is_columns(orientation) ? grid.SetColLabelValue(position, value) : grid.SetRowLabelValue(position, value);
}

void define_table(Generated<wxGrid> klass) {
  // A toolkit method is bound directly where its arguments need no test against the grid. One that
  // takes a row or column goes through a lambda with Row or Col parameters, since a direct binding
  // would take a plain int and skip the check. A new method here should follow the same split.
  klass.method<create_grid>("create_grid")
      .method<append_cols>("append_cols")
      .method<append_rows>("append_rows")
      .method<insert_cols>("insert_cols")
      .method<insert_rows>("insert_rows")
      .method<delete_cols>("delete_cols")
      .method<delete_rows>("delete_rows")
      .method<&wxGrid::GetNumberCols>("get_number_cols")
      .method<&wxGrid::GetNumberRows>("get_number_rows")
      .method<&wxGrid::ClearGrid>("clear_grid")
      .method<&wxGrid::BeginBatch>("begin_batch")
      .method<&wxGrid::EndBatch>("end_batch")
      .method<&wxGrid::GetBatchCount>("get_batch_count")
      .method<&wxGrid::ForceRefresh>("force_refresh")
      .method<GridInside::calc_dimensions>("update_dimensions")
      .method<&wxGrid::AutoSize>("auto_size")
      .method("auto_size_column", [](wxGrid& grid, Col col,
                                     Optional<bool, true> set_as_minimum) { grid.AutoSizeColumn(col, set_as_minimum); })
      .method("auto_size_row",
              [](wxGrid& grid, Row row, Optional<bool, true> set_as_minimum) { grid.AutoSizeRow(row, set_as_minimum); })
      .method("auto_size_columns",
              [](wxGrid& grid, Optional<bool, true> set_as_minimum) { grid.AutoSizeColumns(set_as_minimum); })
      .method("auto_size_rows",
              [](wxGrid& grid, Optional<bool, true> set_as_minimum) { grid.AutoSizeRows(set_as_minimum); })
      .method("fit", [](wxGrid& grid) { grid.Fit(); });
}

void define_cells(Generated<wxGrid> klass) {
  // Reading works before create_grid, through get_cell_value. Writing does not: set_cell_value
  // takes a Row and a Col, and without a table neither can pass.
  klass.method<get_cell_value>("get_cell_value")
      .method("set_cell_value",
              [](wxGrid& grid, Row row, Col col, const wxString& value) { grid.SetCellValue(row, col, value); })
      .method<set_col_format<&wxGrid::SetColFormatBool>>("set_col_format_bool")
      .method<set_col_format<&wxGrid::SetColFormatNumber>>("set_col_format_number")
      .method("set_col_format_float",
              [](wxGrid& grid, Col col, Optional<int, -1> width, Optional<int, -1> precision) {
                // The template arguments are spelled out so that width and precision arrive as
                // plain ints. Left to deduction, they would keep their Optional types. The default
                // of -1 leaves the choice to the toolkit's float format.
                set_col_format<&wxGrid::SetColFormatFloat, int, int>(grid, col, width, precision);
              })
      .method<set_col_format<&wxGrid::SetColFormatCustom, const wxString&>>("set_col_format_custom")
      .method("is_read_only", [](wxGrid& grid, Row row, Col col) { return grid.IsReadOnly(row, col); })
      .method("set_read_only", [](wxGrid& grid, Row row, Col col,
                                  Optional<bool, true> read_only) { grid.SetReadOnly(row, col, read_only); })
      .method<is_current_cell_read_only>("is_current_cell_read_only")
      .method("get_cell_background_colour",
              [](wxGrid& grid, Row row, Col col) { return grid.GetCellBackgroundColour(row, col); })
      .method("get_cell_text_colour", [](wxGrid& grid, Row row, Col col) { return grid.GetCellTextColour(row, col); })
      .method("get_cell_font", [](wxGrid& grid, Row row, Col col) { return grid.GetCellFont(row, col); })
      .method("set_cell_background_colour",
              [](wxGrid& grid, Row row, Col col, const wxColour& colour) {
                grid.SetCellBackgroundColour(row, col, colour);
              })
      .method("set_cell_text_colour",
              [](wxGrid& grid, Row row, Col col, const wxColour& colour) { grid.SetCellTextColour(row, col, colour); })
      .method("set_cell_font",
              [](wxGrid& grid, Row row, Col col, const wxFont& font) { grid.SetCellFont(row, col, font); })
      .method<get_cell_alignment>("get_cell_alignment")
      .method("set_cell_alignment", [](wxGrid& grid, Row row, Col col, int horizontal,
                                       int vertical) { grid.SetCellAlignment(row, col, horizontal, vertical); })
      .method<&wxGrid::GetDefaultCellBackgroundColour>("get_default_cell_background_colour")
      .method<&wxGrid::GetDefaultCellTextColour>("get_default_cell_text_colour")
      .method<&wxGrid::GetDefaultCellFont>("get_default_cell_font")
      .method<&wxGrid::SetDefaultCellBackgroundColour>("set_default_cell_background_colour")
      .method<&wxGrid::SetDefaultCellFont>("set_default_cell_font")
      .method<&wxGrid::SetDefaultCellAlignment>("set_default_cell_alignment");
}

void define_labels(Generated<wxGrid> klass) {
  // Sizes, colours and fonts belong to the whole strip of labels, so they work without a table.
  // The label values belong to one row or column and are checked through Row and Col.
  klass.method<&wxGrid::GetColLabelSize>("get_col_label_size")
      .method<&wxGrid::GetRowLabelSize>("get_row_label_size")
      .method("set_col_label_size", [](wxGrid& grid, ExtentOrFit height) { grid.SetColLabelSize(height); })
      .method("set_row_label_size", [](wxGrid& grid, ExtentOrFit width) { grid.SetRowLabelSize(width); })
      .method<&wxGrid::GetDefaultColLabelSize>("get_default_col_label_size")
      .method<&wxGrid::GetDefaultRowLabelSize>("get_default_row_label_size")
      .method("get_col_label_value", [](wxGrid& grid, Col col) { return grid.GetColLabelValue(col); })
      .method("get_row_label_value", [](wxGrid& grid, Row row) { return grid.GetRowLabelValue(row); })
      .method("set_col_label_value",
              [](wxGrid& grid, Col col, const wxString& value) { grid.SetColLabelValue(col, value); })
      .method("set_row_label_value",
              [](wxGrid& grid, Row row, const wxString& value) { grid.SetRowLabelValue(row, value); })
      .method<&wxGrid::SetColLabelAlignment>("set_col_label_alignment")
      .method<&wxGrid::SetRowLabelAlignment>("set_row_label_alignment")
      .method<&wxGrid::GetLabelBackgroundColour>("get_label_background_colour")
      .method<&wxGrid::GetLabelTextColour>("get_label_text_colour")
      .method<&wxGrid::SetLabelBackgroundColour>("set_label_background_colour")
      .method<&wxGrid::SetLabelTextColour>("set_label_text_colour")
      .method<&wxGrid::GetLabelFont>("get_label_font")
      .method<&wxGrid::SetLabelFont>("set_label_font");
}

void define_sizes(Generated<wxGrid> klass) {
  // A single row or column, like a label strip, may be fitted to its text, so its setter takes an
  // ExtentOrFit. Defaults, minimum sizes and margins have no text to measure and take an Extent,
  // which refuses wxGRID_AUTOSIZE.
  klass.method("get_col_size", [](wxGrid& grid, Col col) { return grid.GetColSize(col); })
      .method("get_row_size", [](wxGrid& grid, Row row) { return grid.GetRowSize(row); })
      .method("set_col_size", [](wxGrid& grid, Col col, ExtentOrFit width) { grid.SetColSize(col, width); })
      .method("set_row_size", [](wxGrid& grid, Row row, ExtentOrFit height) { grid.SetRowSize(row, height); })
      .method<&wxGrid::GetDefaultColSize>("get_default_col_size")
      .method<&wxGrid::GetDefaultRowSize>("get_default_row_size")
      .method("set_default_col_size",
              [](wxGrid& grid, Extent width, Optional<bool> resize_existing) {
                // With resize_existing set, the width goes to all present columns at once. This is
                // where the bounds on size and number meet, so the width must stay an Extent.
                grid.SetDefaultColSize(width, resize_existing);
              })
      .method("set_default_row_size",
              [](wxGrid& grid, Extent height, Optional<bool> resize_existing) {
                // The same holds for rows: a million rows at 2'000 pixels still add up within an
                // int.
                grid.SetDefaultRowSize(height, resize_existing);
              })
      .method("set_col_minimal_width", [](wxGrid& grid, Col col, Extent width) { grid.SetColMinimalWidth(col, width); })
      .method("set_row_minimal_height",
              [](wxGrid& grid, Row row, Extent height) { grid.SetRowMinimalHeight(row, height); })
      .method("set_margins", [](wxGrid& grid, Extent width, Extent height) { grid.SetMargins(width, height); })
      .method<GridInside::can_drag_col_size>("can_drag_col_size")
      .method<GridInside::can_drag_row_size>("can_drag_row_size")
      .method<&wxGrid::CanDragGridSize>("can_drag_grid_size")
      .method("enable_drag_col_size", [](wxGrid& grid, Optional<bool, true> enable) { grid.EnableDragColSize(enable); })
      .method("enable_drag_row_size", [](wxGrid& grid, Optional<bool, true> enable) { grid.EnableDragRowSize(enable); })
      .method("enable_drag_grid_size",
              [](wxGrid& grid, Optional<bool, true> enable) { grid.EnableDragGridSize(enable); })
      .method<&wxGrid::DisableDragColSize>("disable_drag_col_size")
      .method<&wxGrid::DisableDragRowSize>("disable_drag_row_size")
      .method<&wxGrid::DisableDragGridSize>("disable_drag_grid_size")
      .method("enable_grid_lines", [](wxGrid& grid, Optional<bool, true> enable) { grid.EnableGridLines(enable); })
      .method<&wxGrid::GridLinesEnabled>("grid_lines_enabled")
      .method<&wxGrid::GetGridLineColour>("get_grid_line_colour")
      .method<&wxGrid::SetGridLineColour>("set_grid_line_colour");
}

void define_cursor(Generated<wxGrid> klass) {
  // set_grid_cursor gives the grid the current cell that the move methods insist on. The functions
  // from x and y to a column or row take pixel positions, not indexes, so they are plain ints
  // without a check. x_to_col and y_to_row use lambdas because a member pointer would lose the
  // toolkit's default arguments.
  klass.method<&wxGrid::GetGridCursorRow>("get_grid_cursor_row")
      .method<&wxGrid::GetGridCursorCol>("get_grid_cursor_col")
      .method("set_grid_cursor", [](wxGrid& grid, Row row, Col col) { grid.SetGridCursor(row, col); })
      .method<move_cursor<&wxGrid::MoveCursorUp>>("move_cursor_up")
      .method<move_cursor<&wxGrid::MoveCursorDown>>("move_cursor_down")
      .method<move_cursor<&wxGrid::MoveCursorLeft>>("move_cursor_left")
      .method<move_cursor<&wxGrid::MoveCursorRight>>("move_cursor_right")
      .method<move_cursor<&wxGrid::MoveCursorUpBlock>>("move_cursor_up_block")
      .method<move_cursor<&wxGrid::MoveCursorDownBlock>>("move_cursor_down_block")
      .method<move_cursor<&wxGrid::MoveCursorLeftBlock>>("move_cursor_left_block")
      .method<move_cursor<&wxGrid::MoveCursorRightBlock>>("move_cursor_right_block")
      .method<move_page<&wxGrid::MovePageUp>>("move_page_up")
      .method<move_page<&wxGrid::MovePageDown>>("move_page_down")
      .method("make_cell_visible", [](wxGrid& grid, Row row, Col col) { grid.MakeCellVisible(row, col); })
      .method("is_visible", [](wxGrid& grid, Row row, Col col,
                               Optional<bool, true> whole_cell) { return grid.IsVisible(row, col, whole_cell); })
      .method("cell_to_rect", [](wxGrid& grid, Row row, Col col) { return grid.CellToRect(row, col); })
      .method("x_to_col", [](wxGrid& grid, int x) { return grid.XToCol(x); })
      .method<&wxGrid::XToEdgeOfCol>("x_to_edge_of_col")
      .method("y_to_row", [](wxGrid& grid, int y) { return grid.YToRow(y); })
      .method<&wxGrid::YToEdgeOfRow>("y_to_edge_of_row")
      .method<&wxGrid::SelectAll>("select_all")
      .method<&wxGrid::ClearSelection>("clear_selection")
      .method("select_row", [](wxGrid& grid, Row row, Optional<bool> add) { grid.SelectRow(row, add); })
      .method("select_col", [](wxGrid& grid, Col col, Optional<bool> add) { grid.SelectCol(col, add); })
      .method<select_block>("select_block")
      .method<&wxGrid::IsSelection>("is_selection")
      .method("is_in_selection", [](wxGrid& grid, Row row, Col col) { return grid.IsInSelection(row, col); })
      .method<&wxGrid::GetSelectionBackground>("get_selection_background")
      .method<&wxGrid::GetSelectionForeground>("get_selection_foreground")
      .method<&wxGrid::SetSelectionBackground>("set_selection_background")
      .method<&wxGrid::SetSelectionForeground>("set_selection_foreground");
}

// The check runs before the call, and a refusal throws, so the toolkit method is not reached while
// the editor's window is being made. The methods bound through it below take no arguments, so
// Parameters is empty there.
template <auto Method, class... Parameters>
void with_settled_editor(wxGrid& grid, Parameters... arguments) {
  (editor_settled(grid).*Method)(arguments...);
}

void define_editing(Generated<wxGrid> klass) {
  // The calls that open, close, show, hide or save the edit control go through editor_settled. The
  // questions do not, so a script's handler can still ask about the state while the editor is
  // being made.
  klass.method<&wxGrid::EnableEditing>("enable_editing")
      .method<&wxGrid::IsEditable>("is_editable")
      .method("enable_cell_edit_control",
              [](wxGrid& grid, Optional<bool, true> enable) { editor_settled(grid).EnableCellEditControl(enable); })
      .method<with_settled_editor<&wxGrid::DisableCellEditControl>>("disable_cell_edit_control")
      .method<with_settled_editor<&wxGrid::ShowCellEditControl>>("show_cell_edit_control")
      .method<with_settled_editor<&wxGrid::HideCellEditControl>>("hide_cell_edit_control")
      .method<with_settled_editor<&wxGrid::SaveEditControlValue>>("save_edit_control_value")
      .method<&wxGrid::CanEnableCellControl>("can_enable_cell_control")
      .method<&wxGrid::IsCellEditControlEnabled>("is_cell_edit_control_enabled");
}

// The names of the grid's first toolkit, defined by what they did there.
void define_classic_names(Generated<wxGrid> klass) {
  // Many of these share a toolkit call with a newer name, such as get_rows with get_number_rows,
  // so both give the same answer. get_cell_text_font ignores its cell and returns the default
  // font, which is why its two numbers are not checked. set_cell_text_font takes the font before
  // the cell, unlike set_cell_font.
  klass.method<&wxGrid::GetNumberRows>("get_rows")
      .method<&wxGrid::GetNumberCols>("get_cols")
      .method<&wxGrid::GetGridCursorRow>("get_cursor_row")
      .method<&wxGrid::GetGridCursorCol>("get_cursor_column")
      .method("get_column_width", [](wxGrid& grid, Col col) { return grid.GetColSize(col); })
      .method("set_column_width", [](wxGrid& grid, Col col, ExtentOrFit width) { grid.SetColSize(col, width); })
      .method("set_row_height", [](wxGrid& grid, Row row, ExtentOrFit height) { grid.SetRowSize(row, height); })
      .method<get_label_size>("get_label_size")
      .method<set_label_size>("set_label_size")
      .method<get_label_alignment>("get_label_alignment")
      .method<set_label_alignment>("set_label_alignment")
      .method<get_label_value>("get_label_value")
      .method<set_label_value>("set_label_value")
      .method("get_cell_text_font", [](wxGrid& grid, int, int) { return grid.GetDefaultCellFont(); })
      .method("set_cell_text_font",
              [](wxGrid& grid, const wxFont& font, Row row, Col col) { grid.SetCellFont(row, col, font); })
      .method<&wxGrid::IsEditable>("get_editable")
      .method("set_editable", [](wxGrid& grid, Optional<bool, true> edit) { grid.EnableEditing(edit); })
      .method<&wxGrid::IsCellEditControlEnabled>("get_edit_in_place");
  // These did nothing there either.
  klass.method("get_scroll_pos_x", [](wxGrid&) { return 0; })
      .method("get_scroll_pos_y", [](wxGrid&) { return 0; })
      .method("get_view_width", [](wxGrid&) { return 0; })
      .method("get_view_height", [](wxGrid&) { return 0; })
      .method("set_scroll_x", [](wxGrid&, int) {})
      .method("set_scroll_y", [](wxGrid&, int) {})
      .method("set_edit_in_place", [](wxGrid&, Optional<bool, true>) {})
      .method("set_cell_bitmap", [](wxGrid&, Value, int, int) {})
      .method("set_divider_pen", [](wxGrid&, Value) {})
      .method("on_activate", [](wxGrid&, bool) {});
}

void define_Grid(Generated<wxGrid> klass) {
  // wxWANTS_CHARS is the default style because the grid has to receive keys such as Tab and Enter,
  // which would otherwise move the focus between controls. The new grid has no table until the
  // script calls create_grid.
  klass.constructor(
      [](Parent parent, int id, Typed<wxPoint> position, Typed<wxSize> size, Optional<Style, wxWANTS_CHARS> style,
         Optional<wxString, "panel"> name) { return new wxGrid(parent, id, position, size, style, name); });
  define_table(klass);
  define_cells(klass);
  define_labels(klass);
  define_sizes(klass);
  define_cursor(klass);
  define_editing(klass);
  // Each of these calls adds its group of names to the one class. A new method belongs in the
  // group that handles the same part of the grid, and an old alias belongs in this last one.
  define_classic_names(klass);
}

const ClassRegistrar grid_class{"Grid", "ScrolledWindow", define_Grid};

}  // namespace
}  // namespace corvisto
