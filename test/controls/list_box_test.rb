# frozen_string_literal: true

require "test_helper"

class ListBoxTest < WxTest
  RED = [255, 0, 0].freeze

  def list_box(style = 0, items = %w[Äpfel Birnen Kirschen Datteln])
    Wx::ListBox.new(frame, -1, Wx::DEFAULT_POSITION, Wx::Size.new(200, 200), items, style)
  end

  # The colours down a vertical line of the window, one for each pixel.
  def column_colours(window, x)
    left, top = screen_position(window, x, 0)
    height = window.get_size.y
    tool("import", "-silent", "-window", "root", "-crop", "1x#{height}+#{left}+#{top}", "-depth", 8, "rgb:-")
      .bytes.each_slice(3).to_a
  end

  def red_rows_top(list) = column_colours(list, 40).index(RED)

  def test_items_selections_and_text
    list = list_box(Wx::LB_EXTENDED)
    list.append("Grüße – 世界")
    assert_equal [5, "Grüße – 世界"], [list.get_count, list.get_string(4)]
    assert_nil list.get_selections
    list.set_selection(0, nil)
    list.set_selection(2)
    assert_equal [0, 2], list.get_selections
    list.set_selection(0, false)
    assert_equal [2], list.get_selections
    list.insert_items(%w[Null Eins], 0)
    assert_equal %w[Null Eins Äpfel], (0..2).map { |n| list.get_string(n) }
    list.set_string(1, "Ünö")
    list.set_string_selection("Ünö")
    assert list.is_selected(1)
    list.deselect_all(-1)
    assert_nil list.get_selections
    assert_equal 0, Wx::ListBox.new(frame, -1, nil, nil, "abc").get_count
  end

  def test_bad_indexes_change_nothing
    list = list_box
    assert_refused("") { list.get_string(4) }
    [-> { list.delete(-1) }, -> { list.set_string(9, "x") }, -> { list.select(4) }, -> { list.insert_items(["x"], 5) }]
      .each { |call| assert_refused(&call) }
    assert_equal [4, "Datteln"], [list.get_count, list.get_string(3)]
  end

  def test_a_click_selects_and_reaches_the_block
    list = list_box
    events = []
    frame.evt_listbox(list.get_id) { |event| events << [event.class, event.get_int, event.get_string] }
    show
    click(list, 40, 5)
    wait_until { events.any? }
    assert_equal [[Wx::CommandEvent, 0, "Äpfel"]], events
    assert_equal 0, list.get_selection
  end

  def test_only_owner_drawn_and_check_list_boxes_have_items
    assert_nil list_box.get_item(0)
    owner_drawn = list_box(Wx::LB_OWNERDRAW)
    refute_nil owner_drawn.get_item(0)
    assert_nil owner_drawn.get_item(4)
    checks = Wx::CheckListBox.new(frame, -1, nil, nil, %w[a b])
    item = checks.get_item(1)
    assert_equal ["b", true], [item.get_name, item.is_checkable]
    assert_same item, checks.get_item(0), "one shared wrapper"
    assert_equal "a", item.get_name
  end

  def test_an_item_shows_its_colours_and_follows_its_row
    list = list_box(Wx::LB_OWNERDRAW)
    show
    wait_until("the list on the screen") { column_colours(list, 40).uniq.size > 1 }
    assert_nil red_rows_top(list)
    item = list.get_item(2)
    item.set_background_colour(Wx::Colour.new(255, 0, 0))
    item.set_text_colour(Wx::Colour.new(0, 0, 255))
    assert item.is_owner_drawn
    top = wait_until("the red row") { red_rows_top(list) }

    list.insert_items(%w[neu neuer], 0)
    assert_equal "Kirschen", item.get_name
    wait_until("the row to move down") { red_rows_top(list).to_i > top }
    item.set_name("Kirsche")
    assert_equal "Kirsche", list.get_string(4)

    list.delete(0)
    assert_equal "Kirsche", item.get_name
    item.reset_owner_drawn
    wait_until("the usual colours") { red_rows_top(list).nil? }
    list.delete(3)
    Wx.yield
    assert_ended { item.get_name }
  end

  def test_an_items_font_shows
    list = list_box(Wx::LB_OWNERDRAW, %w[WWWW WWWW])
    show
    ink = ->(row_colours) { row_colours.count { |colour| colour.max < 128 } }
    plain = wait_until { ink.call(column_colours(list, 8)).nonzero? || nil }
    item = list.get_item(1)
    big = Wx::Font.new(28, Wx::SWISS, Wx::NORMAL, Wx::BOLD)
    item.set_font(big)
    assert_equal 28, item.get_font.get_point_size
    wait_until("the big row") { ink.call(column_colours(list, 8)) > plain * 2 }
  end

  def test_a_list_is_no_longer_than_the_window_system_allows
    lists = [list_box, Wx::CheckListBox.new(frame, -1, nil, nil, %w[a b])]
    show
    long = ["lang " * 2000]
    lists << Wx::ListBox.new(frame, -1, nil, nil, long) << Wx::CheckListBox.new(frame, -1, nil, nil, long)
    tall = Wx::Size.new(100, 40_000)
    lists << Wx::ListBox.new(frame, -1, nil, tall) << Wx::CheckListBox.new(frame, -1, nil, tall)
    lists.first.set_size_xy(40_000, 40_000)
    lists[1].set_dimensions(0, 0, 50_000, 50_000, Wx::SIZE_AUTO)
    10.times { Wx.yield }
    assert_equal [[20_000, 20_000]] * 2, lists.first(2).map { |list| numbers(list.get_size) }
    assert_equal [20_000] * 2, lists[2, 2].map { |list| list.get_size.x }, "a long item makes them no wider"
    assert_equal [[100, 20_000]] * 2, lists.last(2).map { |list| numbers(list.get_size) }
  end

  def test_check_list_boxes
    checks = Wx::CheckListBox.new(frame, -1, nil, nil, %w[eins zwei], 0, nil, "Häkchen")
    assert_equal ["Häkchen", 2], [checks.get_name, checks.get_count]
    checks.check(1)
    checks.check(0, nil)
    assert_equal [false, true], [checks.is_checked(0), checks.is_checked(1)]
    checks.append("drei")
    checks.set_selection(2)
    assert_equal [2, "drei"], [checks.get_selection, checks.get_string_selection]
    assert_refused(false) { checks.is_checked(5) }
    assert_raises(NoMethodError) { Wx::CheckListBox.new(frame, -1, nil, nil, nil) }
  end

  def test_a_stand_alone_owner_drawn_item
    item = Wx::OwnerDrawn.new("Name", true)
    assert_equal ["Name", true, false], [item.get_name, item.is_checkable, item.is_owner_drawn]
    item.set_checkable(1)
    refute item.is_checkable
    item.set_margin_width(item.get_default_margin_width)
    refute item.is_owner_drawn
    item.set_margin_width(30)
    assert_equal [30, true], [item.get_margin_width, item.is_owner_drawn]
    checked = Wx::Bitmap.new(8, 8)
    item.set_bitmaps(checked)
    assert_equal [8, false], [item.get_bitmap(nil).get_width, item.get_bitmap(false).ok]
  end
end
