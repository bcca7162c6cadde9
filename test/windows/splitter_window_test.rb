# frozen_string_literal: true

require "test_helper"

class SplitterWindowTest < WxTest
  def splitter(parent = frame) = Wx::SplitterWindow.new(parent, -1)

  def pane(parent) = Wx::Window.new(parent, -1)

  def split(parent = frame, position = 150)
    splitter = self.splitter(parent)
    one = pane(splitter)
    two = pane(splitter)
    splitter.split_vertically(one, two, position)
    [splitter, one, two]
  end

  # The middle of the sash, in the splitter's coordinates.
  def sash(splitter, one, two)
    [(one.get_size.x + two.get_position.x) / 2, splitter.get_client_size.y / 2]
  end

  def test_construction
    splitter = self.splitter
    assert_equal [Wx::SP_3D, "splitterWindow"], [splitter.get_window_style_flag & 0xffff, splitter.get_name]
    assert_equal [nil, nil, false], [splitter.get_window1, splitter.get_window2, splitter.is_split]
    assert_nil Wx::SplitterWindow.new(nil, -1).get_parent
    named = Wx::SplitterWindow.new(frame, 5, Wx::Point.new(1, 2), Wx::Size.new(30, 40), Wx::SP_NOBORDER, "named")
    assert_equal [5, "named", [1, 2, 30, 40]], [named.get_id, named.get_name, numbers(named.get_rect)]
    [[frame, -1, nil], [frame, -1, Wx::DEFAULT_POSITION, nil], [1, -1], [frame, -1, nil, nil, 0, 1]].each do |arguments|
      assert_raises(TypeError) { Wx::SplitterWindow.new(*arguments) }
    end
    assert_raises(ArgumentError) { Wx::SplitterWindow.new(frame) }
  end

  def test_splitting_places_the_panes
    splitter, one, two = split
    show
    assert_equal [true, 150, Wx::SPLIT_VERTICAL], [splitter.is_split, splitter.get_sash_position, splitter.get_split_mode]
    assert_equal [150, numbers(splitter.get_client_size)[1]], numbers(one.get_size)
    assert_operator two.get_position.x, :>, 150

    shown = splitter.get_window1
    assert_equal [Wx::Window, one.get_id], [shown.class, shown.get_id]
    refute_same one, shown
    refute_same shown, splitter.get_window1

    splitter.set_sash_position(100, nil)
    assert_equal [100, 100], [splitter.get_sash_position, one.get_size.x]
    splitter.set_minimum_pane_size(20)
    assert_equal 20, splitter.get_minimum_pane_size

    assert_equal true, splitter.unsplit
    assert_equal [false, false, one.get_id], [splitter.is_split, two.is_shown, splitter.get_window1.get_id]
    assert_equal false, splitter.unsplit
    assert_raises(TypeError) { splitter.unsplit(nil) }

    assert splitter.split_horizontally(two, one)
    assert_equal [Wx::SPLIT_HORIZONTAL, two.get_id], [splitter.get_split_mode, splitter.get_window1.get_id]
    assert_operator splitter.get_sash_position, :>, 0 # 0 leaves it to the splitter.
    third = pane(splitter)
    assert splitter.replace_window(one, third)
    assert_equal third.get_id, splitter.get_window2.get_id

    splitter.initialize_one_pane(one)
    assert_equal [false, one.get_id], [splitter.is_split, splitter.get_window1.get_id]
    splitter.set_split_mode(Wx::SPLIT_VERTICAL)
    assert_refused { splitter.set_split_mode(3) }
    assert_equal Wx::SPLIT_VERTICAL, splitter.get_split_mode
  end

  def test_only_its_own_children_are_panes
    splitter = self.splitter
    stranger = pane(frame)
    assert_refused(false) { splitter.split_vertically(pane(splitter), stranger) }
    assert_refused { splitter.initialize_one_pane(stranger) }
    assert_equal false, splitter.is_split
    assert_nil splitter.get_window1
  end

  def test_dragging_the_sash
    splitter, one, two = split
    events = []
    limit = nil
    splitter.evt_splitter_sash_pos_changing(splitter.get_id) do |event|
      events << [:changing, event.class, event.get_sash_position]
      event.veto if limit == :veto
      event.set_sash_position(limit) if limit.is_a?(Integer)
    end
    splitter.evt_splitter_sash_pos_changed(splitter.get_id) { |event| events << [:changed, event.get_sash_position] }
    released = false
    splitter.evt_left_up { |event| event.skip(released = true) }
    show

    drag = lambda do |distance|
      x, y = screen_position(splitter, *sash(splitter, one, two))
      keep_from_last_click([x, y])
      released = false
      xdotool("mousemove", x, y, "mousedown", 1, "mousemove", x + (distance / 2), y, "mousemove", x + distance, y,
              "mouseup", 1)
      Desktop.last_click = [[x, y], now]
      wait_until("the button to be released") { released }
    end
    drag.call(60)
    assert_equal [Wx::SplitterEvent], events.select { _1[0] == :changing }.map { _1[1] }.uniq
    assert_equal [:changed, 210], events.last
    assert_eventually(210) { one.get_size.x }

    limit = :veto
    drag.call(-60)
    assert_operator events.last[2], :<, 210
    assert_equal 210, splitter.get_sash_position

    limit = 180
    events.clear
    drag.call(-60)
    assert_equal [:changed, 180], events.last
    assert_eventually(180) { one.get_size.x }
  end

  def test_a_double_click_on_the_sash_unsplits
    splitter, one, two = split
    splitter.set_minimum_pane_size(0)
    clicks = []
    removed = []
    veto = true
    splitter.evt_splitter_dclick(splitter.get_id) do |event|
      clicks << [event.class, event.get_x, event.get_y]
      event.veto if veto
    end
    splitter.evt_splitter_unsplit(splitter.get_id) do |event|
      removed << event.get_window_being_removed << event.get_window_being_removed
      _, warnings = capture_io { removed << event.get_x << event.get_sash_position }
      removed << warnings
    end
    show
    x, y = sash(splitter, one, two)
    click(splitter, x, y, times: 2)
    wait_until("the double click") { clicks.any? }
    Wx.yield
    assert_equal [Wx::SplitterEvent, x, y], clicks.first
    assert_equal [true, []], [splitter.is_split, removed]

    veto = false
    click(splitter, x, y + 40, times: 2) # Elsewhere: GTK would count a third click at the same spot as a triple click.
    wait_until("the unsplit") { removed.any? }
    first, second, x_field, sash_field, warnings = removed
    assert_equal [Wx::Window, Wx::Window, two.get_id], [first.class, second.class, first.get_id]
    refute_same first, second
    refute_same two, first
    assert_equal [-1, -1], [x_field, sash_field]
    assert_equal 2, warnings.scan(/warning: /).size
    assert_equal false, splitter.is_split
  end

  def test_a_pane_that_ends_leaves_the_splitter
    splitter, one, two = split
    show
    assert_refused(false) { two.reparent(frame) }
    two.destroy
    assert_equal [false, one.get_id], [splitter.is_split, splitter.get_window1.get_id]
    assert_eventually(numbers(splitter.get_client_size)) { numbers(one.get_size) }

    splitter.split_vertically(one, (two = pane(splitter)))
    ended = false
    one.evt_left_down { ended = one.free.nil? }
    click(one)
    wait_until { ended }
    assert_equal [false, two.get_id], [splitter.is_split, splitter.get_window1.get_id]
    two.destroy
    assert_nil splitter.get_window1
    splitter.set_size_xy(200, 100)

    splitter, one, two = split
    splitter.destroy
    assert [one, two].all? { ended?(_1) }
    collect_garbage
  end
end
