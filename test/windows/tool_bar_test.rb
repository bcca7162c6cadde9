# frozen_string_literal: true

require "test_helper"

class ToolBarTest < WxTest
  OPEN = 201
  BOLD = 202

  def bar = @bar ||= frame.create_tool_bar

  def test_a_click_on_a_tool_reaches_the_block
    bar.add_tool(OPEN, "Öffnen", solid(255, 0, 0), "Öffnet")
    bar.add_check_tool(BOLD, "Gras", solid(0, 0, 255), Wx::NULL_BITMAP, "kurz", "lang")
    bar.realize
    events = []
    frame.evt_tool(OPEN) { |event| events << [event.class, event.get_id] }
    frame.evt_tool(BOLD) { |event| events << [event.class, event.get_id, event.is_checked] }
    show
    # The first tool is a red square near the bar's left end.
    x = wait_until("the red tool") { (0...60).find { |each| screen_pixel(bar, each, bar.get_size.y / 2) == [255, 0, 0] } }
    click(bar, x + 4, bar.get_size.y / 2)
    wait_until { events.size == 1 }
    blue = (x...bar.get_size.x).find { |each| screen_pixel(bar, each, bar.get_size.y / 2) == [0, 0, 255] }
    click(bar, blue + 4, bar.get_size.y / 2)
    wait_until { events.size == 2 }
    assert_equal [[Wx::CommandEvent, OPEN], [Wx::CommandEvent, BOLD, true]], events
    assert bar.get_tool_state(BOLD)
    assert_equal %w[Öffnet kurz lang], [bar.get_tool_short_help(OPEN), bar.get_tool_short_help(BOLD), bar.get_tool_long_help(BOLD)]
  end

  def test_flags_and_client_data
    bar.add_tool(OPEN, "", solid(1, 2, 3))
    bar.add_tool(BOLD, "", solid(1, 2, 3), "kurz", Wx::ITEM_CHECK)
    bar.realize
    bar.enable_tool(OPEN, 1)
    refute bar.get_tool_enabled(OPEN), "only true enables"
    bar.enable_tool(OPEN, true)
    assert bar.get_tool_enabled(OPEN)
    bar.toggle_tool(BOLD, true)
    assert bar.get_tool_state(BOLD)

    data = Object.new
    bar.set_tool_client_data(OPEN, data)
    data_id = data.object_id
    data = nil
    collect_garbage
    assert_equal data_id, bar.get_tool_client_data(OPEN).object_id
    bar.set_tool_client_data(OPEN, false)
    assert_nil bar.get_tool_client_data(OPEN)
    assert_raises(TypeError) { bar.add_tool(3, "", solid(1, 2, 3), nil) }
  end

  def test_bad_positions_and_ids_are_refused
    bar.add_tool(OPEN, "", solid(1, 2, 3))
    [
      [nil, -> { bar.enable_tool(999, true) }],
      [nil, -> { bar.toggle_tool(999, true) }],
      [nil, -> { bar.set_tool_client_data(999, 1) }],
      [nil, -> { bar.insert_tool(5, 7, "", solid(1, 2, 3)) }],
      [nil, -> { bar.insert_separator(-1) }],
      [false, -> { bar.delete_tool_by_pos(1) }]
    ].each { |failure, call| assert_refused(failure, &call) }
    refute bar.delete_tool(999)
    assert_nil bar.get_tool_client_data(999)
    bar.realize
    assert bar.get_tool_enabled(OPEN)
  end

  def test_controls_on_the_bar
    choice = Wx::Choice.new(bar, -1, Wx::DEFAULT_POSITION, Wx::DEFAULT_SIZE, %w[ä b])
    assert bar.add_control(choice)
    assert_raises(ArgumentError) { bar.add_control(choice) }
    assert_refused(nil) { bar.insert_control(0, Wx::Button.new(frame, -1, "elsewhere")) }
    bar.add_tool(OPEN, "", solid(1, 2, 3))
    bar.realize
    choice.destroy
    Wx.yield
    assert bar.delete_tool_by_pos(0), "the control took its tool with it"
    refute bar.delete_tool(OPEN)
  end

  def test_nothing_is_reached_after_the_bar_ended
    bar.add_tool(OPEN, "", solid(1, 2, 3), Wx::NULL_BITMAP, Wx::ITEM_NORMAL, "", "", Object.new)
    assert_same bar, frame.get_tool_bar
    frame.set_tool_bar(nil)
    bar.destroy
    Wx.yield
    assert_ended { bar.get_tool_enabled(OPEN) }
    other = new_frame.create_tool_bar
    other.get_parent.destroy
    Wx.yield
    assert_ended { other.realize }
  end

  # The left end of each tool's square along the middle of the bar, in the order of `colours`.
  def tool_edges(colours)
    x, y = screen_position(bar, 0, bar.get_size.y / 2)
    row = tool("import", "-silent", "-window", "root", "-crop", "#{bar.get_size.x}x1+#{x}+#{y}", "-depth", 8, "rgb:-")
    pixels = row.bytes.each_slice(3).to_a
    colours.map { |colour| pixels.index(colour) }
  end

  def test_margins_packing_and_separation_move_the_tools
    colours = [[255, 0, 0], [0, 0, 255], [0, 160, 0]]
    bar.add_tool(1, "", solid(*colours[0]))
    bar.add_tool(2, "", solid(*colours[1]))
    bar.add_separator
    bar.add_tool(3, "", solid(*colours[2]))
    bar.realize
    other = Wx::ToolBar.new(new_frame)
    other.add_tool(1, "", solid(1, 2, 3))
    other.realize
    other_size = numbers(other.get_best_size)
    show
    bar.set_margins(0, 0)
    bar.set_tool_packing(0)
    bar.set_tool_separation(0)
    first, second, third = wait_until("the bar to shrink") { (edges = tool_edges(colours)).all? && edges[0] < 14 && edges }
    width = second - first
    assert_equal width, third - second, "a separator of no width"
    size = numbers(bar.get_best_size)

    [
      [-> { bar.set_margins(10, 3) }, [first + 10, second + 10, third + 10], [20, 6]],
      [-> { bar.set_tool_packing(40) }, [first + 30, second + 70, third + 150], [180, 6]],
      [-> { bar.set_tool_separation(50) }, [first + 30, second + 70, third + 200], [230, 6]]
    ].each do |change, edges, growth|
      change.call
      assert_equal size.zip(growth).map(&:sum), numbers(bar.get_best_size)
      assert_eventually(edges) { tool_edges(colours) }
    end
    assert_equal [[10, 3], 40, 50], [numbers(bar.get_margins), bar.get_tool_packing, bar.get_tool_separation]
    assert_equal other_size, numbers(other.get_best_size), "another bar keeps its looks"
    assert_equal bar.get_best_size.y, bar.get_size.y, "the frame made room"

    [-> { bar.set_margins(-1, 0) }, -> { bar.set_tool_packing(1025) }, -> { bar.set_tool_separation(-5) }].each do |call|
      assert_refused(nil, &call)
    end
    assert_equal [[10, 3], 40, 50], [numbers(bar.get_margins), bar.get_tool_packing, bar.get_tool_separation]
  end

  def test_a_bar_belongs_to_one_frame
    bar
    assert_raises(ArgumentError) { new_frame.set_tool_bar(bar) }
    assert_same bar, frame.get_tool_bar
  end
end
