# frozen_string_literal: true

require "test_helper"

class SizerTest < WxTest
  # A window whose class name misleads: it is no sizer.
  class SizerLookalike < Wx::Window; end

  def panel = @panel ||= Wx::Window.new(frame, -1, Wx::DEFAULT_POSITION, Wx::Size.new(300, 200))

  def child(width = 20, height = 10) = Wx::Window.new(panel, -1, Wx::DEFAULT_POSITION, Wx::Size.new(width, height))

  def rect(window) = numbers(window.get_rect)

  def laid_out(sizer, width = 300, height = 200)
    panel.set_size(Wx::Size.new(width, height))
    panel.set_sizer(sizer)
    panel.layout
    sizer
  end

  def test_nested_box_sizers_place_their_windows
    top, left, right = child, child, child
    row = Wx::BoxSizer.new(Wx::HORIZONTAL)
    row.add(left, 1, Wx::EXPAND | Wx::ALL, 5)
    row.add(10, 20)
    row.add(right, 0, Wx::ALIGN_BOTTOM)
    column = Wx::BoxSizer.new(Wx::VERTICAL)
    column.add(top, 0, Wx::EXPAND)
    column.add(row, 1, Wx::EXPAND)
    laid_out(column)
    assert_equal [0, 0, 300, 10], rect(top)
    assert_equal [5, 15, 300 - 10 - 20 - 10, 200 - 10 - 10], rect(left)
    assert_equal [280, 190, 20, 10], rect(right)
    assert_equal [60, 30], numbers(column.calc_min)
    assert_equal 8, column.get_orientation
    assert_kind_of Wx::Sizer, panel.get_sizer
  end

  def test_grid_sizers
    cells = Array.new(6) { child }
    grid = Wx::GridSizer.new(2, 3, 4, 5)
    assert_equal [2, 3, 4, 5], [grid.get_rows, grid.get_cols, grid.get_v_gap, grid.get_h_gap]
    cells.each { |cell| grid.add(cell, 0, Wx::EXPAND) }
    laid_out(grid, 310, 104)
    assert_equal [0, 0, 100, 50], rect(cells[0])
    assert_equal [210, 54, 100, 50], rect(cells[5])

    flexible_cells = Array.new(4) { |i| Wx::Window.new(panel, -1, Wx::DEFAULT_POSITION, Wx::Size.new(10 * (i + 1), 10)) }
    flexible = Wx::FlexGridSizer.new(2)
    flexible.add_growable_col(1)
    flexible_cells.each { |cell| flexible.add(cell, 0, Wx::EXPAND) }
    panel.set_sizer(nil)
    laid_out(flexible, 200, 20)
    assert_equal [0, 0, 30, 10], rect(flexible_cells[0])
    assert_equal [30, 0, 170, 10], rect(flexible_cells[1])
    assert_equal [70, 20], numbers(flexible.calc_min)
    assert_equal [3, 0, 0], [Wx::GridSizer.new(3).get_cols, Wx::GridSizer.new(3).get_v_gap, Wx::GridSizer.new(3, 1).get_h_gap]
  end

  def test_a_static_box_sizer_puts_its_windows_inside_the_box
    box = Wx::StaticBox.new(panel, -1, "Einstellungen – Größe")
    inside = child
    boxed = Wx::StaticBoxSizer.new(box, Wx::VERTICAL)
    boxed.add(inside, 1, Wx::EXPAND)
    laid_out(boxed)
    assert_equal [0, 0, 300, 200], rect(box)
    x, y, width, height = rect(inside)
    assert(x >= 0 && y.positive? && x + width <= 300 && y + height <= 200 && height < 200, "#{rect(inside)} lies inside the box")
    assert_equal "Einstellungen – Größe", box.get_label
  end

  def test_contradicting_flags_are_taken_quietly
    window = child
    sizer = Wx::BoxSizer.new(Wx::VERTICAL)
    sizer.add(window, 0, Wx::EXPAND | Wx::ALIGN_CENTER | Wx::ALIGN_RIGHT | Wx::ALIGN_BOTTOM)
    laid_out(sizer)
    assert_equal [0, 0, 300, 10], rect(window)
  end

  def test_arguments_that_count_only_as_small_integers
    a, b = child, child
    sizer = Wx::BoxSizer.new(Wx::HORIZONTAL)
    sizer.add(a, 1.0, Wx::EXPAND)
    sizer.add(b, 1, "flags", 2**40)
    sizer.add(nil)
    laid_out(sizer)
    assert_equal [[0, 0, 20, 200], [20, 0, 280, 10]], [rect(a), rect(b)]
  end

  def test_insert_takes_an_item_by_its_real_kind
    first, lookalike = child, SizerLookalike.new(panel, -1, Wx::DEFAULT_POSITION, Wx::Size.new(30, 10))
    sizer = Wx::BoxSizer.new(Wx::HORIZONTAL)
    sizer.add(first)
    sizer.insert(0, lookalike)
    inner = Wx::BoxSizer.new(Wx::VERTICAL)
    sizer.insert(1, inner)
    sizer.insert(0, 7, 10)
    laid_out(sizer)
    assert_equal [[7, 0, 30, 10], [37, 0, 20, 10]], [rect(lookalike), rect(first)]
    assert_raises(TypeError) { sizer.insert(0, Wx::Point.new(1, 2)) }
    assert_refused { sizer.insert(9, child) }
    assert_equal [57, 10], numbers(sizer.calc_min)

    # Removing goes by the class's name, as it always did: the lookalike is not found, and stays.
    sizer.remove(lookalike)
    sizer.remove(0)
    sizer.layout
    assert_equal [[0, 0], [30, 0]], [numbers(lookalike.get_position), numbers(first.get_position)]
  end

  def test_add_reports_an_unknown_object_on_standard_output
    sizer = Wx::BoxSizer.new(Wx::VERTICAL)
    output, = capture_io { sizer.add(Wx::Point.new(1, 2)) }
    assert_equal "Sizer::Add called with unknown object type\n", output
    assert_equal [0, 0], numbers(sizer.calc_min)
  end

  def test_show_hides_and_shows_windows_and_nested_sizers
    a, b = child, child
    inner = Wx::BoxSizer.new(Wx::VERTICAL)
    inner.add(b)
    outer = Wx::BoxSizer.new(Wx::VERTICAL)
    outer.add(a)
    outer.add(inner)
    laid_out(outer)
    outer.show(a, false)
    outer.show(inner, false)
    refute a.is_shown || b.is_shown
    outer.show(inner, nil)
    assert b.is_shown
  end

  def test_a_second_owner_is_refused
    window = child
    sizer = Wx::BoxSizer.new(Wx::VERTICAL)
    inner = Wx::BoxSizer.new(Wx::VERTICAL)
    sizer.add(window)
    sizer.add(inner)
    [
      -> { sizer.add(window) },
      -> { Wx::BoxSizer.new(Wx::VERTICAL).add(window) },
      -> { Wx::BoxSizer.new(Wx::VERTICAL).add(inner) },
      -> { sizer.add(sizer) },
      -> { inner.add(sizer) },
      -> { sizer.insert(0, window) }
    ].each { |call| assert_raises(ArgumentError, &call) }
    laid_out(sizer)
    assert_equal [20, 10], numbers(sizer.calc_min)
  end

  def test_nothing_is_reached_after_the_owner_ended
    box = Wx::StaticBox.new(panel, -1, "Box")
    boxed = Wx::StaticBoxSizer.new(box, Wx::VERTICAL)
    inner = Wx::BoxSizer.new(Wx::VERTICAL)
    window = child
    inner.add(window)
    boxed.add(inner)
    laid_out(boxed)
    window.destroy
    Wx.yield
    assert_equal [0, 0], numbers(inner.calc_min), "the sizer let go of the ended window"
    panel.destroy
    Wx.yield
    collect_garbage
    [-> { boxed.layout }, -> { inner.calc_min }, -> { box.get_label }].each { |call| assert_ended(&call) }
  end

  def test_every_kind_of_sizer_has_what_its_ancestors_have
    box = Wx::StaticBox.new(panel, -1, "Box")
    [Wx::BoxSizer.new(Wx::HORIZONTAL), Wx::StaticBoxSizer.new(box, Wx::HORIZONTAL), Wx::GridSizer.new(1, 2, 0, 0),
     Wx::FlexGridSizer.new(1, 2, 0, 0)].each do |sizer|
      first, second = child(30, 10), child(40, 10)
      sizer.add(first)
      sizer.insert(1, second)
      sizer.show(second, false)
      sizer.show(second)
      laid_out(sizer)
      sizer.recalc_sizes
      assert_operator second.get_position.x, :>=, first.get_position.x + 30, sizer.class.name
      assert_operator sizer.calc_min.x, :>=, 70, sizer.class.name
      sizer.remove(first)
      sizer.layout
      panel.set_sizer(nil)
    end
    other_box = Wx::StaticBox.new(panel, -1, "")
    boxed = Wx::StaticBoxSizer.new(other_box, Wx::HORIZONTAL)
    boxed.set_orientation(Wx::VERTICAL)
    assert_equal Wx::VERTICAL, boxed.get_orientation
    assert_refused { boxed.set_orientation(3) }
    assert_raises(ArgumentError) { Wx::StaticBoxSizer.new(other_box, Wx::VERTICAL) }
    assert_equal Wx::VERTICAL, Wx::StaticBoxSizer.new(box, Wx::VERTICAL).get_orientation, "a deleted sizer let go of its box"
  end

  def test_fit_and_size_hints
    sizer = Wx::BoxSizer.new(Wx::VERTICAL)
    sizer.add(Wx::Window.new(frame, -1, Wx::DEFAULT_POSITION, Wx::Size.new(120, 80)), 0, Wx::ALL, 10)
    frame.set_sizer(sizer)
    assert_equal [140, 100], numbers(sizer.fit(frame).then { frame.get_client_size })
    sizer.set_size_hints(frame)
    assert_equal [140, 100], numbers(frame.get_client_size)
  end
end
