# frozen_string_literal: true

require "test_helper"

class GridTest < WxTest
  RED = [200, 30, 40].freeze

  def grid(rows = 3, cols = 4, size: Wx::Size.new(380, 260))
    @grid ||= Wx::Grid.new(frame, -1, Wx::Point.new(0, 0), size).tap { _1.create_grid(rows, cols) if rows }
  end

  def colour(rgb) = Wx::Colour.new(*rgb)

  def rgb(colour) = [colour.red, colour.green, colour.blue]

  # The centre of a cell, in the grid's client area.
  def cell_centre(row, col, sheet = grid)
    rect = sheet.cell_to_rect(row, col)
    [sheet.get_row_label_size + rect.x + (rect.width / 2), sheet.get_col_label_size + rect.y + (rect.height / 2)]
  end

  def shown_grid(...) = grid(...).tap { painted(show) }

  def test_construction
    sheet = Wx::Grid.new(frame, -1)
    assert_equal [Wx::WANTS_CHARS, "panel"], [sheet.get_window_style_flag & Wx::WANTS_CHARS, sheet.get_name]
    assert_equal [Wx::ScrolledWindow, Wx::Panel], Wx::Grid.ancestors[1, 2]
    other = Wx::Grid.new(frame, 7, nil, nil, Wx::BORDER_SIMPLE, "sheet")
    assert_equal [7, Wx::BORDER_SIMPLE, "sheet"], [other.get_id, other.get_window_style_flag & Wx::BORDER_SIMPLE,
                                                   other.get_name]
    assert_nil frame.find_window_by_id(7)
    assert_raises(TypeError) { Wx::Grid.new(nil, -1) }

    no_super = "A subclass of WxGrid defined initialize that did not invoke super"
    { "Wx::Grid.new(frame)" => "No matching constructor found",
      "Class.new(Wx::Grid) { def initialize(*) = nil }.new(frame, -1)" => no_super,
      "Wx::Grid.allocate.get_rows" => no_super }.each { |source, message| assert_fatal message, source }
  end

  def test_table_structure
    sheet = grid
    assert_equal [3, 4, 3, 4], [sheet.get_number_rows, sheet.get_number_cols, sheet.get_rows, sheet.get_cols]
    3.times { |row| sheet.set_cell_value(row, 0, "row #{row}") }
    assert sheet.append_rows
    assert sheet.delete_rows
    assert_equal [3, "row 1"], [sheet.get_number_rows, sheet.get_cell_value(0, 0)]
    assert sheet.insert_cols(1, 2)
    assert sheet.append_cols(3, false)
    assert sheet.delete_cols(5, 100) # Up to the last column, as the table does.
    assert_equal [5, "row 1", ""], [sheet.get_number_cols, sheet.get_cell_value(0, 0), sheet.get_cell_value(0, 1)]
    assert sheet.insert_rows(3)
    assert_equal ["", 4], [sheet.get_cell_value(3, 0), sheet.get_number_rows]
    assert_nil sheet.clear_grid
    assert_equal [""] * 3, (0..2).map { sheet.get_cell_value(_1, 0) }
    assert_refused(false) { sheet.create_grid(2, 2) }
    assert_raises(ArgumentError) { sheet.append_rows(1, true, 3) }
    assert_raises(TypeError) { sheet.append_rows("1") }
  end

  def test_batches_and_sizing_to_the_contents
    sheet = grid
    2.times { sheet.begin_batch }
    assert_equal 2, sheet.get_batch_count
    2.times { sheet.end_batch }
    assert_equal 0, sheet.get_batch_count
    sheet.set_cell_value(1, 1, "a rather long text in a cell")
    sheet.auto_size_column(1, false)
    wide = sheet.get_col_size(1)
    assert_operator wide, :>, sheet.get_col_size(0) + 50
    sheet.set_cell_value(1, 1, "a")
    sheet.auto_size_column(1)
    assert_operator sheet.get_col_size(1), :<, wide
    sheet.set_cell_value(2, 3, "another rather long text")
    sheet.fit # Sizes every row and column to its contents.
    assert_operator sheet.get_col_size(3), :>, sheet.get_col_size(1) + 50
  end

  def test_a_grid_without_a_table_takes_every_call
    sheet = grid(nil)
    red = colour(RED)
    font = Wx::Font.new(14, Wx::SWISS, Wx::NORMAL, Wx::BOLD)
    point = Wx::Point.new(5, 5)
    calls = {
      append_cols: [], append_rows: [2], auto_size: [], auto_size_column: [0], auto_size_columns: [], auto_size_row: [0],
      auto_size_rows: [false], begin_batch: [], can_drag_col_size: [], can_drag_row_size: [], can_drag_grid_size: [],
      can_enable_cell_control: [], cell_to_rect: [0, 0], clear_grid: [], clear_selection: [], delete_cols: [],
      delete_rows: [0, 2], disable_cell_edit_control: [], disable_drag_col_size: [], disable_drag_grid_size: [],
      disable_drag_row_size: [], enable_cell_edit_control: [], enable_drag_col_size: [], enable_drag_grid_size: [],
      enable_drag_row_size: [], enable_editing: [true], enable_grid_lines: [], end_batch: [], force_refresh: [],
      get_batch_count: [], get_cell_alignment: [0, 0, point, point], get_cell_background_colour: [0, 0],
      get_cell_font: [0, 0], get_cell_text_colour: [0, 0], get_cell_value: [0, 0], get_col_label_size: [],
      get_col_label_value: [0], get_col_size: [0], get_default_cell_background_colour: [], get_default_cell_font: [],
      get_default_cell_text_colour: [], get_default_col_label_size: [], get_default_col_size: [],
      get_default_row_label_size: [], get_default_row_size: [], get_grid_cursor_col: [], get_grid_cursor_row: [],
      get_grid_line_colour: [], grid_lines_enabled: [], get_label_background_colour: [], get_label_font: [],
      get_label_text_colour: [], get_number_cols: [], get_number_rows: [], get_row_label_size: [],
      get_row_label_value: [0], get_row_size: [0], hide_cell_edit_control: [], insert_cols: [], insert_rows: [0, 3],
      is_cell_edit_control_enabled: [], is_current_cell_read_only: [], is_editable: [], is_in_selection: [0, 0],
      is_read_only: [0, 0], is_selection: [], is_visible: [0, 0], make_cell_visible: [0, 0], move_cursor_down: [false],
      move_cursor_left: [true], move_cursor_right: [false], move_cursor_up: [false], move_cursor_down_block: [false],
      move_cursor_left_block: [false], move_cursor_right_block: [true], move_cursor_up_block: [false],
      move_page_down: [], move_page_up: [], save_edit_control_value: [], select_all: [], select_block: [0, 0, 1, 1],
      select_col: [0], select_row: [0, true], set_cell_alignment: [0, 0, 1, 1], set_cell_font: [0, 0, font],
      set_cell_text_colour: [0, 0, red], set_cell_value: [0, 0, "a"], set_col_format_bool: [0],
      set_col_format_number: [0], set_col_format_float: [0, 5, 2], set_col_format_custom: [0, "long"],
      set_col_label_alignment: [Wx::ALIGN_LEFT, Wx::ALIGN_TOP], set_col_label_size: [20], set_col_label_value: [0, "x"],
      set_col_minimal_width: [0, 5], set_col_size: [0, 50], set_default_cell_alignment: [1, 1],
      set_default_cell_background_colour: [red], set_default_cell_font: [font], set_default_col_size: [30, true],
      set_default_row_size: [30, true], set_grid_cursor: [0, 0], set_grid_line_colour: [red],
      set_label_background_colour: [red], set_label_font: [font], set_label_text_colour: [red], set_read_only: [0, 0],
      set_row_label_alignment: [1, 1], set_row_label_size: [20], set_row_label_value: [0, "y"],
      set_row_minimal_height: [0, 5], set_row_size: [0, 9], show_cell_edit_control: [], x_to_col: [5],
      x_to_edge_of_col: [5], y_to_edge_of_row: [5], y_to_row: [5], get_selection_background: [],
      get_selection_foreground: [], set_selection_background: [red], set_selection_foreground: [red],
      set_margins: [5, 5], update_dimensions: [], get_rows: [], get_cols: [], get_cursor_row: [], get_cursor_column: [],
      get_scroll_pos_x: [], get_scroll_pos_y: [], set_scroll_x: [1], set_scroll_y: [1], set_column_width: [0, 5],
      get_column_width: [0], set_row_height: [0, 5], get_view_height: [], get_view_width: [], set_label_size: [4, 20],
      get_label_size: [5], set_label_alignment: [4, 1], get_label_alignment: [4, 0], set_label_value: [4, "a", 0],
      get_label_value: [5, 0], get_cell_text_font: [1, 1], set_cell_text_font: [font, 0, 0],
      set_cell_background_colour: [0, 0, red], get_editable: [], set_editable: [], get_edit_in_place: [],
      set_edit_in_place: [], set_cell_bitmap: [nil, 0, 0], set_divider_pen: [nil], on_activate: [true], fit: []
    }
    assert_empty Wx::Grid.instance_methods(false) - calls.keys - %i[create_grid initialize]
    painted(show)
    capture_io { calls.each { |name, arguments| sheet.send(name, *arguments) } }
    assert_equal [0, 0, "", -1], [sheet.get_number_rows, sheet.get_number_cols, sheet.get_cell_value(0, 0),
                                  sheet.get_grid_cursor_row]
    assert_refused { sheet.set_cell_value(0, 0, "a") }
    assert_refused(false) { sheet.append_rows }
    assert sheet.create_grid(2, 2)
    sheet.set_cell_value(1, 1, "b")
    assert_equal "b", sheet.get_cell_value(1, 1)
  end

  def test_rows_and_columns_out_of_range_change_nothing
    sheet = grid
    sheet.set_cell_value(2, 3, "kept")
    size = sheet.get_col_size(0)
    cursor = sheet.get_grid_cursor_col
    {
      -> { sheet.set_cell_value(3, 0, "x") } => nil,
      -> { sheet.set_cell_value(0, -1, "x") } => nil,
      -> { sheet.get_cell_value(0, 4) } => "",
      -> { sheet.get_cell_background_colour(-1, 0) } => nil,
      -> { sheet.set_col_size(4, 9) } => nil,
      -> { sheet.set_column_width(-1, 9) } => nil,
      -> { sheet.get_row_size(3) } => -1,
      -> { sheet.get_col_label_value(4) } => "",
      -> { sheet.set_label_value(Wx::VERTICAL, "x", 3) } => nil,
      -> { sheet.select_block(0, 0, 3, 0) } => nil,
      -> { sheet.is_in_selection(0, 4) } => false,
      -> { sheet.cell_to_rect(9, 9) } => nil,
      -> { sheet.set_grid_cursor(2, 4) } => nil,
      -> { sheet.move_cursor_left_block(true) } => false, # No cell is current before the grid is shown.
      -> { sheet.move_page_down } => false,
      -> { sheet.delete_rows(3) } => false,
      -> { sheet.delete_cols(-1) } => false,
      -> { sheet.insert_rows(4) } => false,
      -> { sheet.append_cols(-2) } => false,
      -> { sheet.append_rows(2**30) } => false,
      -> { sheet.set_col_size(0, 50_000) } => nil,
      -> { sheet.set_default_row_size(-4, true) } => nil,
      -> { Wx::Grid.new(frame, -1).create_grid(100_000, 100) } => false
    }.each { |call, failure| assert_refused(failure, &call) }
    assert_equal [3, 4, "kept", size, false, cursor], [sheet.get_number_rows, sheet.get_number_cols,
                                                  sheet.get_cell_value(2, 3), sheet.get_col_size(0),
                                                  sheet.is_selection, cursor]
    sheet.set_col_size(1, -1) # As wide as its label.
    assert_operator sheet.get_col_size(1), :>, 0
  end

  def test_cell_values_formats_and_attributes
    sheet = grid
    sheet.set_cell_value(0, 0, "Grüße ✓")
    assert_equal ["Grüße ✓", Encoding::UTF_8], [sheet.get_cell_value(0, 0), sheet.get_cell_value(0, 0).encoding]
    assert_raises(TypeError) { sheet.set_cell_value(0, 0, 5) }
    refute sheet.is_read_only(1, 1)
    sheet.set_read_only(1, 1)
    assert sheet.is_read_only(1, 1)
    sheet.set_read_only(1, 1, false)
    refute sheet.is_read_only(1, 1)
    sheet.set_grid_cursor(2, 2)
    sheet.set_read_only(2, 2, nil) # A flag that is nil counts as false.
    refute sheet.is_current_cell_read_only
    sheet.set_read_only(2, 2)
    assert sheet.is_current_cell_read_only

    sheet.set_cell_background_colour(1, 2, colour(RED))
    sheet.set_cell_text_colour(1, 2, colour([1, 2, 3]))
    big = Wx::Font.new(20, Wx::SWISS, Wx::NORMAL, Wx::BOLD)
    sheet.set_cell_font(1, 2, big)
    assert_equal [RED, [1, 2, 3], 20], [rgb(sheet.get_cell_background_colour(1, 2)),
                                        rgb(sheet.get_cell_text_colour(1, 2)), sheet.get_cell_font(1, 2).get_point_size]
    refute_equal RED, rgb(sheet.get_cell_background_colour(1, 1))
    assert_raises(TypeError) { sheet.set_cell_background_colour(1, 2, nil) }

    sheet.set_default_cell_background_colour(colour([9, 9, 9]))
    sheet.set_default_cell_font(big)
    assert_equal [[9, 9, 9], 20], [rgb(sheet.get_default_cell_background_colour), sheet.get_default_cell_font.get_point_size]
    sheet.get_default_cell_font.set_point_size(5) # A copy.
    assert_equal 20, sheet.get_default_cell_font.get_point_size
    assert_equal 20, sheet.get_cell_text_font(0, 0).get_point_size
    sheet.set_cell_text_font(Wx::Font.new(8, Wx::SWISS, Wx::NORMAL, Wx::NORMAL), 0, 0)
    assert_equal [8, 20], [sheet.get_cell_font(0, 0).get_point_size, sheet.get_cell_text_font(0, 0).get_point_size]

    sheet.set_col_format_number(1)
    sheet.set_col_format_float(2, 6, 2)
    sheet.set_col_format_bool(3)
    sheet.set_col_format_custom(0, "choice:a,b")
    sheet.set_cell_value(0, 2, "1.5")
    assert_equal "1.5", sheet.get_cell_value(0, 2)
  end

  def test_get_cell_alignment_writes_only_into_points_sizes_and_rects
    sheet = grid
    sheet.set_cell_alignment(1, 1, Wx::ALIGN_RIGHT, Wx::ALIGN_BOTTOM)
    [[Wx::Point.new(0, 7), Wx::Size.new(0, 7)], [Wx::Rect.new(0, 7, 8, 9), Wx::Point.new(0, 7)]].each do |places|
      assert_nil sheet.get_cell_alignment(1, 1, *places)
      assert_equal [[Wx::ALIGN_RIGHT, 7], [Wx::ALIGN_BOTTOM, 7]], places.map { numbers(_1).first(2) }
    end
    sheet.set_default_cell_alignment(Wx::ALIGN_CENTRE, Wx::ALIGN_TOP)
    place = Wx::Point.new(0, 0)
    sheet.get_cell_alignment(0, 0, place, Wx::Size.new(0, 0))
    assert_equal Wx::ALIGN_CENTRE, place.x
    [nil, 5, "text", colour(RED), sheet].each do |wrong|
      assert_raises(TypeError) { sheet.get_cell_alignment(1, 1, place, wrong) }
      assert_raises(TypeError) { sheet.get_cell_alignment(1, 1, wrong, place) }
    end
    assert_equal Wx::ALIGN_CENTRE, place.x
  end

  def test_labels
    sheet = grid
    assert_equal [32, 82], [sheet.get_default_col_label_size, sheet.get_default_row_label_size]
    sheet.set_col_label_size(40)
    sheet.set_row_label_size(60)
    assert_equal [40, 60, 40, 60], [sheet.get_col_label_size, sheet.get_row_label_size,
                                    sheet.get_label_size(Wx::HORIZONTAL), sheet.get_label_size(Wx::VERTICAL)]
    sheet.set_label_size(Wx::HORIZONTAL, 25)
    sheet.set_label_size(Wx::VERTICAL, 35)
    assert_equal [25, 35], [sheet.get_col_label_size, sheet.get_row_label_size]

    assert_equal %w[A 1], [sheet.get_col_label_value(0), sheet.get_row_label_value(0)]
    sheet.set_col_label_value(1, "price")
    sheet.set_row_label_value(2, "last")
    sheet.set_label_value(Wx::HORIZONTAL, "name", 0)
    sheet.set_label_value(Wx::VERTICAL, "first", 0)
    assert_equal %w[name price first last], [sheet.get_label_value(Wx::HORIZONTAL, 0), sheet.get_col_label_value(1),
                                              sheet.get_label_value(Wx::VERTICAL, 0), sheet.get_row_label_value(2)]

    sheet.set_col_label_alignment(Wx::ALIGN_LEFT, Wx::ALIGN_BOTTOM)
    sheet.set_label_alignment(Wx::HORIZONTAL, Wx::ALIGN_RIGHT)
    sheet.set_label_alignment(Wx::VERTICAL, Wx::ALIGN_CENTRE)
    assert_equal [Wx::ALIGN_RIGHT, Wx::ALIGN_CENTRE], [sheet.get_label_alignment(Wx::HORIZONTAL, 0),
                                                       sheet.get_label_alignment(Wx::VERTICAL, 0)]
    sheet.set_col_label_alignment(-1, Wx::ALIGN_TOP) # Leaves the horizontal one.
    assert_equal Wx::ALIGN_RIGHT, sheet.get_label_alignment(Wx::HORIZONTAL, 0)

    sheet.set_label_background_colour(colour(RED))
    sheet.set_label_text_colour(colour([0, 0, 255]))
    sheet.set_label_font(Wx::Font.new(15, Wx::SWISS, Wx::NORMAL, Wx::NORMAL))
    assert_equal [RED, [0, 0, 255], 15], [rgb(sheet.get_label_background_colour), rgb(sheet.get_label_text_colour),
                                          sheet.get_label_font.get_point_size]
  end

  def test_row_and_column_sizes_and_grid_lines
    sheet = grid(size: Wx::Size.new(100, 100))
    sheet.set_col_size(0, 120)
    sheet.set_column_width(1, 70)
    sheet.set_row_height(2, 44)
    assert_equal [120, 70, 70, 44], [sheet.get_col_size(0), sheet.get_column_width(1), sheet.get_col_size(1),
                                     sheet.get_row_size(2)]
    sheet.set_default_row_size(33)
    assert_equal [33, 44], [sheet.get_default_row_size, sheet.get_row_size(2)]
    sheet.set_default_col_size(55, true)
    assert_equal [55, 55], [sheet.get_default_col_size, sheet.get_col_size(0)]
    sheet.set_col_minimal_width(3, 40)
    sheet.set_row_minimal_height(0, 10)
    without_margins = sheet.get_virtual_size
    sheet.set_margins(30, 45)
    sheet.update_dimensions
    assert_equal [30, 45], sheet.get_virtual_size.zip(without_margins).map { _1 - _2 }

    [%i[can_drag_col_size enable_drag_col_size disable_drag_col_size],
     %i[can_drag_row_size enable_drag_row_size disable_drag_row_size],
     %i[can_drag_grid_size enable_drag_grid_size disable_drag_grid_size],
     %i[grid_lines_enabled enable_grid_lines]].each do |ask, enable, disable|
      assert sheet.send(ask)
      disable ? sheet.send(disable) : sheet.send(enable, false)
      refute sheet.send(ask)
      sheet.send(enable)
      assert sheet.send(ask)
    end
    sheet.set_grid_line_colour(colour(RED))
    assert_equal RED, rgb(sheet.get_grid_line_colour)
  end

  def test_cursor_visibility_and_selection
    sheet = grid(20, 10, size: Wx::Size.new(200, 150))
    painted(show)
    assert_equal [0, 0, 0, 0], [sheet.get_grid_cursor_row, sheet.get_grid_cursor_col, sheet.get_cursor_row,
                                sheet.get_cursor_column]
    assert sheet.move_cursor_down(false)
    assert sheet.move_cursor_right(false)
    assert_equal [1, 1], [sheet.get_grid_cursor_row, sheet.get_grid_cursor_col]
    assert sheet.move_cursor_right_block(false)
    assert sheet.move_cursor_down_block(false)
    assert_equal [19, 9], [sheet.get_grid_cursor_row, sheet.get_grid_cursor_col]
    refute sheet.move_cursor_down(false)
    assert sheet.move_page_up
    assert sheet.move_cursor_up_block(false)
    assert sheet.move_cursor_left_block(false)
    assert_equal [0, 0], [sheet.get_grid_cursor_row, sheet.get_grid_cursor_col]
    refute sheet.move_cursor_up(false)
    refute sheet.move_cursor_left(false)

    assert sheet.is_visible(0, 0)
    refute sheet.is_visible(19, 9)
    sheet.make_cell_visible(19, 9)
    assert_eventually(true) { sheet.is_visible(19, 9) }
    assert_equal 0, sheet.get_scroll_pos_x
    sheet.set_grid_cursor(5, 6)
    assert_equal [5, 6], [sheet.get_grid_cursor_row, sheet.get_grid_cursor_col]

    rect = sheet.cell_to_rect(2, 3)
    assert_equal [3 * sheet.get_default_col_size, 2 * sheet.get_default_row_size], [rect.x, rect.y]
    assert_equal [3, 2, -1], [sheet.x_to_col(rect.x + 1), sheet.y_to_row(rect.y + 1), sheet.x_to_col(100_000)]
    assert_equal [3, 2], [sheet.x_to_edge_of_col(rect.x + rect.width), sheet.y_to_edge_of_row(rect.y + rect.height)]

    refute sheet.is_selection
    sheet.select_block(1, 1, 2, 3)
    sheet.select_row(5, true)
    assert_equal [true, true, true, false], [sheet.is_selection, sheet.is_in_selection(2, 3),
                                             sheet.is_in_selection(5, 0), sheet.is_in_selection(3, 3)]
    sheet.select_col(9)
    assert_equal [false, true], [sheet.is_in_selection(2, 3), sheet.is_in_selection(0, 9)]
    sheet.clear_selection
    refute sheet.is_selection
    sheet.select_all
    assert sheet.is_in_selection(19, 0)
    sheet.set_selection_background(colour(RED))
    sheet.set_selection_foreground(colour([0, 1, 2]))
    assert_equal [RED, [0, 1, 2]], [rgb(sheet.get_selection_background), rgb(sheet.get_selection_foreground)]
  end

  def test_the_classic_methods_that_do_nothing
    sheet = grid
    sheet.set_cell_value(0, 0, "kept")
    assert_equal [0, 0, 0, 0], %i[get_scroll_pos_x get_scroll_pos_y get_view_width get_view_height].map { sheet.send(_1) }
    [-> { sheet.set_scroll_x(40) }, -> { sheet.set_scroll_y(40) }, -> { sheet.set_edit_in_place(false) },
     -> { sheet.set_cell_bitmap("anything", 0, 0) }, -> { sheet.set_divider_pen(nil) },
     -> { sheet.on_activate(false) }].each { |call| assert_nil call.call }
    assert_equal ["kept", [0, 0], true], [sheet.get_cell_value(0, 0), sheet.get_view_start, sheet.is_editable]
    assert_raises(TypeError) { sheet.set_scroll_x("40") }
    assert_raises(ArgumentError) { sheet.on_activate }
  end

  def test_editing_switches
    sheet = shown_grid
    assert_equal [true, true], [sheet.is_editable, sheet.get_editable]
    sheet.set_editable(false)
    assert_equal [false, false], [sheet.is_editable, sheet.can_enable_cell_control]
    sheet.enable_editing(true)
    assert sheet.can_enable_cell_control
    sheet.enable_cell_edit_control
    assert_equal [true, true], [sheet.is_cell_edit_control_enabled, sheet.get_edit_in_place]
    sheet.hide_cell_edit_control
    sheet.show_cell_edit_control
    sheet.save_edit_control_value
    sheet.disable_cell_edit_control
    refute sheet.is_cell_edit_control_enabled
    sheet.enable_cell_edit_control(true)
    sheet.enable_cell_edit_control(false)
    refute sheet.is_cell_edit_control_enabled

    # A new format for a column ends an open edit, which keeps the cell's value: the format's editor may be the
    # open one, shared by the columns of that format.
    sheet.set_grid_cursor(1, 1)
    sheet.enable_cell_edit_control
    sheet.set_cell_value(1, 1, "1")
    sheet.set_col_format_bool(1)
    refute sheet.is_cell_edit_control_enabled
    sheet.enable_cell_edit_control
    sheet.set_col_format_float(3)
    refute sheet.is_cell_edit_control_enabled, "a format of another column"
    assert sheet.delete_cols(0)
    assert_equal "1", sheet.get_cell_value(1, 0)
  end

  # The toolkit makes the editor's window after it has counted the edit control as enabled.
  def test_the_edit_control_stays_while_the_grid_makes_it
    sheet = shown_grid
    sheet.set_grid_cursor(1, 1)
    refusals = []
    sheet.evt_window_create do
      %i[disable_cell_edit_control hide_cell_edit_control show_cell_edit_control save_edit_control_value]
        .each { |name| refusals << assert_refused { sheet.__send__(name) } }
    end
    sheet.enable_cell_edit_control
    assert_equal [true] * 4, refusals
    assert sheet.is_cell_edit_control_enabled
    sheet.disable_cell_edit_control
    refute sheet.is_cell_edit_control_enabled
  end

  def test_the_scrolled_windows_and_panels_methods_on_a_grid
    sheet = grid(200, 30, size: Wx::Size.new(300, 200))
    button = Wx::Button.new(frame, -1, "OK", Wx::Point.new(310, 0))
    painted(show)
    assert_equal [15, 15], sheet.get_scroll_pixels_per_unit
    sheet.set_scroll_rate(10, 20)
    assert_equal [10, 20], sheet.get_scroll_pixels_per_unit
    sheet.scroll(3, 4)
    assert_eventually([3, 4]) { sheet.get_view_start }
    assert_equal [-30 + 7, -80 + 9], sheet.calc_scrolled_position(7, 9)
    assert_equal [30 + 7, 80 + 9], sheet.calc_unscrolled_position(7, 9)
    assert_equal [3, 4], sheet.get_view_start
    assert_equal [30 * sheet.get_default_col_size, 200 * sheet.get_default_row_size], sheet.get_virtual_size
    sheet.enable_scrolling(false, true)
    refute sheet.is_retained

    dc = Wx::ClientDC.new(sheet)
    sheet.prepare_dc(dc)
    assert_equal [-30, -80], [dc.logical_to_device_x(0), dc.logical_to_device_y(0)]

    assert_nil sheet.get_default_item
    sheet.set_default_item(button)
    assert_equal button.get_id, sheet.get_default_item.get_id
    initialised = false
    sheet.evt_init_dialog { initialised = true }
    sheet.init_dialog
    assert initialised
  end

  def test_a_screenshot
    sheet = grid
    sheet.set_cell_value(0, 0, "Apples")
    sheet.set_cell_value(1, 0, "Pears")
    sheet.set_col_label_value(0, "Fruit")
    sheet.set_cell_background_colour(1, 2, colour(RED))
    painted(show)
    x, y = cell_centre(1, 2)
    assert_eventually(RED) { screen_pixel(sheet, x, y) }
    refute_equal RED, screen_pixel(sheet, *cell_centre(1, 1))
    label = screen_pixel(sheet, 5, 5)
    refute_equal screen_pixel(sheet, *cell_centre(2, 2)), label
  end

  def test_clicks_reach_blocks_with_the_cell
    sheet = shown_grid
    seen = []
    record = ->(kind) { ->(event) { seen << [kind, event.class, event.get_row, event.get_col, event.get_event_object] } }
    sheet.evt_grid_cell_left_click { |event| record[:left][event].tap { event.skip } }
    sheet.evt_grid_cell_right_click(&record[:right])
    sheet.evt_grid_cell_left_dclick(&record[:double])
    sheet.evt_grid_label_left_click(&record[:label])
    sheet.evt_grid_label_right_click(&record[:label_right])
    selecting = nil
    sheet.evt_grid_select_cell { |event| record[:select][event].tap { event.skip(selecting = event.selecting) } }
    position = nil
    sheet.evt_grid_cell_right_dclick { |event| position = [event.get_position, event.control_down, event.selecting] }

    click(sheet, *cell_centre(1, 2))
    wait_until { seen.any? { _1.first == :select } }
    click(sheet, *cell_centre(2, 3), button: 3)
    click(sheet, *cell_centre(2, 1), times: 2)
    click(sheet, cell_centre(0, 1).first, 5)
    click(sheet, 5, cell_centre(2, 0).last, button: 3)
    wait_until { seen.size >= 6 }
    assert_equal [[:left, 1, 2], [:select, 1, 2], [:right, 2, 3], [:label, -1, 1], [:label_right, 2, -1]],
                 seen.reject { _1.first == :double || [_1.first, _1[2]] == [:left, 2] || [_1.first, _1[2]] == [:select, 2] }
                     .map { [_1[0], _1[2], _1[3]] }
    assert_includes seen.map { _1.values_at(0, 2, 3) }, [:double, 2, 1]
    assert_equal [[Wx::GridEvent, sheet]], seen.map { _1.values_at(1, 4) }.uniq
    assert_equal [2, 1], [sheet.get_grid_cursor_row, sheet.get_grid_cursor_col]

    click(sheet, *cell_centre(0, 0), button: 3, times: 2)
    wait_until { position }
    assert_kind_of Wx::Point, position[0]
    assert_equal [false, false, true], [*position[1, 2], selecting] # A mouse event selects nothing itself.
  end

  def test_a_block_that_does_not_skip_a_click_keeps_the_cursor
    sheet = shown_grid
    clicked = false
    sheet.evt_grid_cell_left_click { clicked = true }
    click(sheet, *cell_centre(2, 2))
    wait_until { clicked }
    Wx.yield
    assert_equal [0, 0], [sheet.get_grid_cursor_row, sheet.get_grid_cursor_col]
  end

  def test_typing_edits_a_cell
    sheet = shown_grid
    events = []
    control = nil
    sheet.evt_grid_editor_created do |event|
      control = event.get_control
      events << [:created, event.class, event.get_row, event.get_col]
    end
    sheet.evt_grid_editor_shown { |event| events << [:shown, event.class, event.get_row, event.get_col] }
    sheet.evt_grid_editor_hidden { |event| events << [:hidden, event.class, event.get_row, event.get_col] }
    sheet.evt_grid_cell_change do |event|
      events << [:changed, event.class, event.get_row, event.get_col, sheet.get_cell_value(event.get_row, event.get_col)]
    end
    click(sheet, *cell_centre(2, 1))
    wait_until { sheet.get_grid_cursor_row == 2 }
    type("hello")
    wait_until { control && control.get_value == "hello" }
    press("Return")
    wait_until { events.any? { _1.first == :changed } }
    assert_equal "hello", sheet.get_cell_value(2, 1)
    assert_equal [[:shown, Wx::GridEvent, 2, 1], [:created, Wx::GridEditorCreatedEvent, 2, 1],
                  [:hidden, Wx::GridEvent, 2, 1], [:changed, Wx::GridEvent, 2, 1, "hello"]], events
    assert_instance_of Wx::TextCtrl, control

    collect_garbage
    assert_equal "hello", control.get_value # The editor keeps its control for the next edit.
    sheet.destroy
    Wx.yield
    assert_ended { control.get_value }
  end

  # Presses the left button at one point of the window and lets go at another, in steps that the grid sees.
  def drag(window, from, to)
    start, finish = [from, to].map { screen_position(window, *_1) }
    steps = (1..4).flat_map { |i| ["mousemove", *start.zip(finish).map { |a, b| a + ((b - a) * i / 4) }, "sleep", 0.05] }
    dragging = Thread.new { xdotool("mousemove", *start, "mousedown", 1, "sleep", 0.05, *steps, "mouseup", 1) }
    wait_until("the drag") { !dragging.alive? }
  end

  def test_dragging_selects_a_range_and_resizes_a_column
    sheet = shown_grid
    ranges = []
    sheet.evt_grid_range_select do |event|
      event.get_top_left_coords.clear
      ranges << [event.class, event.get_top_left_coords, event.get_bottom_right_coords, event.get_top_row,
                 event.get_left_col, event.get_bottom_row, event.get_right_col, event.selecting, event.shift_down]
    end
    drag(sheet, cell_centre(0, 1), cell_centre(2, 3))
    wait_until { ranges.any? { _1[1] == [0, 1] } }
    assert_equal [[Wx::GridRangeSelectEvent, [0, 0], [2, 3], 0, 0, 2, 3, false, false], # The old selection goes.
                  [Wx::GridRangeSelectEvent, [0, 1], [2, 3], 0, 1, 2, 3, true, false]], ranges
    assert_equal [true, false], [sheet.is_in_selection(1, 2), sheet.is_in_selection(1, 0)]

    sizes = []
    sheet.evt_grid_col_size { |event| sizes << [event.class, event.get_row_or_col, event.alt_down, event.get_position] }
    edge = sheet.get_row_label_size + sheet.get_col_size(0)
    drag(sheet, [edge, 10], [edge + 30, 10])
    wait_until { sizes.any? }
    assert_equal [Wx::GridSizeEvent, 0, false], sizes.first.first(3)
    assert_kind_of Wx::Point, sizes.first.last
    assert_operator sheet.get_col_size(0), :>, sheet.get_default_col_size + 20
  end

  def test_the_script_keeps_its_grid_object
    sheet_class = Class.new(Wx::Grid) { attr_accessor :note }
    found = nil
    sheet_class.new(frame, -1, Wx::Point.new(0, 0), Wx::Size.new(300, 200)).tap do |sheet|
      sheet.create_grid(2, 2)
      sheet.note = "mine"
      sheet.evt_grid_cell_left_click { |event| found = event.get_event_object }
    end
    Wx::Grid.new(frame, -1, Wx::Point.new(0, 220), Wx::Size.new(50, 50)) # Not the one that the events name.
    painted(show)
    collect_garbage
    click(frame, 120, 40)
    wait_until { found }
    assert_equal [sheet_class, "mine"], [found.class, found.note]
  end
end
