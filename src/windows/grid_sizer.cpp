// Wx::GridSizer and Wx::FlexGridSizer.

#include "platform/reentrant_sizer.h"
#include "windows/sizer.h"

namespace corvisto {
namespace {

// Adds rows for items that the stated number has no room for. The toolkit complains, and may write past its
// tables.
template <class Grid>
class Growing : public Grid {
 public:
  using Grid::Grid;

  wxSize CalcMin() override {
    const int stated = std::exchange(this->m_rows, needed_rows());
    const wxSize minimum = Grid::CalcMin();
    this->m_rows = stated;
    return minimum;
  }

  void RepositionChildren(const wxSize& minimum) override {
    const int stated = std::exchange(this->m_rows, needed_rows());
    Grid::RepositionChildren(minimum);
    this->m_rows = stated;
  }

 protected:
  wxSizerItem* DoInsert(size_t index, wxSizerItem* item) override { return wxSizer::DoInsert(index, item); }

 private:
  int needed_rows() const {
    return this->m_cols ? std::max(this->m_rows, this->CalcRows()) : std::max(this->m_rows, 1);
  }
};

// A number of rows or columns; 0 for as many as it takes. A layout visits every cell, so there is a limit.
struct LineCount : Rule<int> {
  static LineCount from(Value value) { return {value_to_int(value)}; }
  bool is_valid() const { return value >= 0 && value <= 10'000; }
  void check(wxGridSizer&) const { refuse_unless(is_valid(), "a grid has 0 to 10000 rows and columns"); }

  // For a constructor, which has no failure value.
  int required() const {
    if (!is_valid()) fail(rb_eArgError, "a grid has 0 to 10000 rows and columns");
    return value;
  }
};

// A row or column of a grid. It need not exist yet.
struct Line : Rule<int> {
  static Line from(Value value) { return {value_to_int(value)}; }
  void check(wxFlexGridSizer&) const { refuse_unless(value >= 0, "the grid has no such row or column"); }
};

using OptionalGap = Optional<Distance, 0>;

template <class Grid>
Grid* new_grid(Arguments arguments) {
  using Made = platform::ReentrantSizer<Growing<Grid>>;
  if (arguments.size() == 4) {
    return arguments.apply([](LineCount rows, LineCount columns, Distance vgap, Distance hgap) {
      return new Made(rows.required(), columns.required(), vgap, hgap);
    });
  }
  return arguments.apply(
      [](LineCount columns, OptionalGap vgap, OptionalGap hgap) { return new Made(columns.required(), vgap, hgap); });
}

void define_GridSizer(HandWritten<wxGridSizer> klass) {
  klass.constructor([](Arguments arguments) { return new_grid<wxGridSizer>(arguments); })
      .method<&wxSizer::Layout>("recalc_sizes")
      .method<&wxSizer::CalcMin>("calc_min")
      .method<&wxGridSizer::GetCols>("get_cols")
      .method<&wxGridSizer::GetRows>("get_rows")
      .method<&wxGridSizer::GetVGap>("get_v_gap")
      .method<&wxGridSizer::GetHGap>("get_h_gap")
      .method("set_cols", [](wxGridSizer& grid, LineCount columns) { grid.SetCols(columns); })
      .method("set_rows", [](wxGridSizer& grid, LineCount rows) { grid.SetRows(rows); })
      .method("set_v_gap", [](wxGridSizer& grid, Distance gap) { grid.SetVGap(gap); })
      .method("set_h_gap", [](wxGridSizer& grid, Distance gap) { grid.SetHGap(gap); });
}

void define_FlexGridSizer(HandWritten<wxFlexGridSizer> klass) {
  klass.constructor([](Arguments arguments) { return new_grid<wxFlexGridSizer>(arguments); })
      .method<&wxSizer::Layout>("recalc_sizes")
      .method<&wxSizer::CalcMin>("calc_min")
      .method("add_growable_row",
              [](wxFlexGridSizer& grid, Line row) {
                if (!grid.IsRowGrowable(row)) grid.AddGrowableRow(row);
              })
      .method("add_growable_col",
              [](wxFlexGridSizer& grid, Line column) {
                if (!grid.IsColGrowable(column)) grid.AddGrowableCol(column);
              })
      .method("remove_growable_row", [](wxFlexGridSizer& grid, Line row) { grid.RemoveGrowableRow(row); })
      .method("remove_growable_col", [](wxFlexGridSizer& grid, Line column) { grid.RemoveGrowableCol(column); });
}

const ClassRegistrar grid_sizer_class{"GridSizer", "Sizer", define_GridSizer};
const ClassRegistrar flex_grid_sizer_class{"FlexGridSizer", "Sizer", define_FlexGridSizer};

}  // namespace
}  // namespace corvisto
