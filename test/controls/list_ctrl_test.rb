# frozen_string_literal: true

require "test_helper"

class ListCtrlTest < WxTest
  NAMES = %w[gamma alpha delta beta].freeze
  RED = [200, 0, 0].freeze

  # A virtual list that notes each row that it is asked for.
  class Rows < Wx::ListCtrl
    attr_reader :asked

    def on_get_item_text(row, column)
      (@asked ||= []) << row
      "row #{row}, cell #{column}"
    end

    def on_get_item_image(_row) = -1
  end

  def report(names = NAMES, style: 0)
    list = Wx::ListCtrl.new(frame, -1, nil, nil, Wx::LC_REPORT | style)
    list.insert_column(0, "Name", Wx::LIST_FORMAT_LEFT, 120)
    list.insert_column(1, "Size")
    names.each_with_index do |name, row|
      list.insert_item(row, name)
      list.set_item(row, 1, "#{row}00")
      list.set_item_data(row, row)
    end
    list
  end

  def texts(list) = Array.new(list.get_item_count) { list.get_item_text(_1) }

  def data(list) = Array.new(list.get_item_count) { list.get_item_data(_1) }

  def colour(*rgb) = Wx::Colour.new(*rgb)

  def comparer(&compare) = Object.new.tap { |target| target.define_singleton_method(:compare, &compare) }

  # The centre of a row's first cell, in the list's client area.
  def row_centre(list, row)
    rect = list.get_item_rect(row)
    [rect.x + 30, rect.y + (rect.height / 2)]
  end

  def test_construction_takes_arguments_of_the_right_type_only
    list = Wx::ListCtrl.new(frame)
    assert_equal ["listCtrl", Wx::LC_ICON], [list.get_name, list.get_window_style_flag & Wx::LC_MASK_TYPE]
    list = Wx::ListCtrl.new(frame, "7", nil, nil, nil)
    assert_equal Wx::LC_ICON, list.get_window_style_flag & Wx::LC_MASK_TYPE
    assert_equal 7, Wx::ListCtrl.new(frame, 7, nil, nil, Wx::LC_LIST).get_id
    assert_raises(TypeError) { Wx::ListCtrl.new(nil) }
    assert_raises(TypeError) { Wx::ListCtrl.new(Wx::Point.new(1, 1)) }
  end

  def test_a_report_list_on_screen
    list = report
    list.set_item_state(0, Wx::LIST_STATE_SELECTED, Wx::LIST_STATE_SELECTED)
    marked = Wx::ListItem.new
    marked.set_id(2)
    marked.set_background_colour(colour(*RED))
    assert list.set_item(marked)
    marked.free
    show
    painted(list)
    x, y = row_centre(list, 2)
    assert_eventually(RED) { screen_pixel(list, x + 60, y) }
    assert_equal [4, 2, "delta", "200"], [list.get_item_count, list.get_column_count, list.get_item_text(2),
                                           list.get_item(2, 1).get_text]
    assert_equal [0, 1], [list.get_next_item(-1, Wx::LIST_NEXT_ALL, Wx::LIST_STATE_SELECTED), list.get_selected_item_count]
  end

  def test_items_and_their_data
    list = report
    assert_equal NAMES, texts(list)
    assert_equal [0, 1, 2, 3], data(list)
    assert_equal 4, list.insert_item(4, "epsilon")
    assert_equal 0, list.get_item_data(4)
    assert list.set_item_data(4, 5)
    assert_equal 5, list.get_item_data(4)

    item = list.get_item(1)
    assert_equal [Wx::ListItem, 65_535, "alpha", 1], [item.class, item.get_mask, item.get_text, item.get_data]
    assert_nil list.get_item(7) # Normal for a missing row: no warning.
    assert_raises(ArgumentError) { list.get_item }
    assert_raises(ArgumentError) { list.get_item(0, 0, 0) }

    {
      [0, "delta"] => 2, [0, "del"] => -1, [0, "del", true] => 2, [0, "del", 1] => -1, [-1, "gamma"] => 0,
      [0, 5] => 4, [0, 9] => -1
    }.each { |arguments, found| assert_equal found, list.find_item(*arguments), arguments.inspect }

    assert_nil list.set_item_text(0, "zeta")
    assert list.delete_item(1)
    assert_equal %w[zeta delta beta epsilon], texts(list)
    assert_equal 1, list.set_item(0, 1, "cell")
    assert_equal "cell", list.get_item(0, 1).get_text
  end

  def test_styles
    list = Wx::ListCtrl.new(frame, -1, nil, nil, Wx::LC_ICON)
    list.set_single_style(Wx::LC_REPORT, nil)
    assert_equal Wx::LC_REPORT, list.get_window_style_flag & Wx::LC_MASK_TYPE
    list.set_single_style(Wx::LC_SINGLE_SEL)
    assert_operator list.get_window_style_flag & Wx::LC_SINGLE_SEL, :>, 0
    list.set_single_style(Wx::LC_SINGLE_SEL, false)
    assert_equal 0, list.get_window_style_flag & Wx::LC_SINGLE_SEL
    assert_equal [30, 40], [list.get_item_spacing(true), list.get_item_spacing(1)]
    assert_refused { list.set_single_style(Wx::LC_VIRTUAL) }
    assert_refused { list.set_single_style(Wx::LC_REPORT, false) }
    [Wx::LC_REPORT | Wx::LC_VIRTUAL, Wx::LC_REPORT | Wx::LC_LIST, Wx::LC_HRULES].each do |style|
      assert_refused { list.set_window_style_flag(style) }
    end
    list.set_window_style(Wx::LC_ICON | Wx::LC_LIST | Wx::LC_VIRTUAL)
    assert_equal [false, Wx::LC_REPORT], [list.is_virtual, list.get_window_style_flag & Wx::LC_MASK_TYPE]
    _, warnings = capture_io { list = Wx::ListCtrl.new(frame, -1, nil, nil, Wx::LC_REPORT | Wx::LC_LIST) }
    assert_match(/exactly one mode/, warnings)
    assert_equal Wx::LC_ICON, list.get_window_style_flag & Wx::LC_MASK_TYPE
  end

  def test_rows_and_columns_out_of_range_change_nothing
    list = report
    item = Wx::ListItem.new.tap { _1.set_id(9) }
    {
      -> { list.delete_item(4) } => false, -> { list.delete_item(-1) } => false,
      -> { list.get_item_text(4) } => "", -> { list.set_item_text(4, "x") } => nil,
      -> { list.get_item_data(4) } => 0, -> { list.set_item_data(4, 1) } => false,
      -> { list.get_item_state(4, 0xff) } => 0, -> { list.set_item_state(4, 0, 0) } => false,
      -> { list.set_item_image(4, 0, 0) } => false, -> { list.set_item_position(4, Wx::Point.new(1, 1)) } => false,
      -> { list.ensure_visible(4) } => false, -> { list.edit_label(4) } => nil,
      -> { list.refresh_item(4) } => nil, -> { list.refresh_items(2, 1) } => nil, -> { list.refresh_items(0, 4) } => nil,
      -> { list.insert_item(5, "x") } => -1, -> { list.insert_item(-1, 0) } => -1,
      -> { list.set_item(4, 0, "x") } => 0, -> { list.set_item(0, 2, "x") } => 0, -> { list.set_item(item) } => false,
      -> { list.get_next_item(4) } => -1, -> { list.find_item(4, "beta") } => -1,
      -> { list.get_column(2, item) } => false, -> { list.set_column(2, item) } => false,
      -> { list.delete_column(2) } => false, -> { list.set_column_width(2, 10) } => false,
      -> { list.get_column_width(2) } => 0, -> { list.set_item_count(10) } => nil,
      -> { list.get_item_position(4) } => 0, -> { list.get_item_rect(4) } => 0
    }.each do |call, failure|
      result = nil
      _, warnings = capture_io { result = call.call }
      assert_match(/warning: .*(no item|no column|no place|no such|first row|virtual)/, warnings)
      result = numbers(result).sum if result.is_a?(Wx::Point) || result.is_a?(Wx::Rect)
      assert_equal [failure], [result], call.source_location.inspect
    end
    assert_equal [NAMES, [0, 1, 2, 3], 2], [texts(list), data(list), list.get_column_count]
    item.free
  end

  def test_other_modes_have_no_columns
    list = Wx::ListCtrl.new(frame, -1, nil, nil, Wx::LC_LIST)
    assert_refused(-1) { list.insert_column(0, "Name") }
    assert_equal [0, 1], [list.insert_item(0, "only"), list.get_item_count]
    assert_equal "only", list.get_item(0, 0).get_text
    assert_refused(0) { list.get_column_width(0) }
    assert_refused(false) { list.get_column(0, Wx::ListItem.new) }
    empty_report = Wx::ListCtrl.new(frame, -1, nil, nil, Wx::LC_REPORT)
    assert_refused(-1) { empty_report.insert_item(0, "no column yet") }
    assert_equal 0, empty_report.get_item_count
  end

  def test_sorting_calls_the_script_once_for_each_comparison
    list = report(%w[c a d b e f])
    6.times { list.set_item_data(_1, [3, 1, 4, 2, 6, 5][_1]) }
    marked = Wx::ListItem.new.tap do |item|
      item.set_id(2)
      item.set_text_colour(colour(*RED))
    end
    list.set_item(marked)
    marked.free
    calls = []
    target = comparer { |first, second| (calls << [first, second]) && first <=> second }
    assert list.sort_items(target, "compare")
    assert_equal [%w[a b c d f e], [1, 2, 3, 4, 5, 6]], [texts(list), data(list)]
    assert_operator calls.size, :<=, 6 * 3
    assert calls.all? { |pair| pair.all? { (1..6).cover?(_1) } }
    assert_equal RED, list.get_item(3).get_text_colour.then { [_1.red, _1.green, _1.blue] }

    private_target = Class.new { private def by_size(a, b) = b - a }.new
    assert list.sort_items(private_target, "by_size")
    assert_equal [6, 5, 4, 3, 2, 1], data(list)
  end

  def test_a_bad_comparison_loses_no_item
    rows = (1..40).map { "row #{_1}" }
    list = report(rows)
    random = Random.new(1)
    before = texts(list).zip(data(list)).sort

    assert list.sort_items(comparer { |*| random.rand(-1..1) }, "compare")
    assert_equal before, texts(list).zip(data(list)).sort

    error = assert_raises(ZeroDivisionError) { list.sort_items(comparer { |*| 1 / 0 }, "compare") }
    assert_match(/divided/, error.message)
    assert_raises(TypeError) { list.sort_items(comparer { |*| "first" }, "compare") }
    assert_raises(NoMethodError) { list.sort_items(Object.new, "compare") }
    assert_equal before, texts(list).zip(data(list)).sort

    shrinking = comparer do |a, b|
      list.delete_item(0) if list.get_item_count > 30
      a <=> b
    end
    refute list.sort_items(shrinking, "compare")
    assert_equal 30, list.get_item_count
    assert_equal 30, texts(list).uniq.size

    destroyed = false
    ending = comparer do |a, b|
      list.destroy unless destroyed
      destroyed = true
      a <=> b
    end
    refute list.sort_items(ending, "compare")
    assert ended?(list)
  end

  def test_a_virtual_list_asks_for_the_rows_on_screen_only
    list = Rows.new(frame, -1, nil, nil, Wx::LC_REPORT | Wx::LC_VIRTUAL)
    list.insert_column(0, "Row", Wx::LIST_FORMAT_LEFT, 150)
    list.set_item_count(1_000_000)
    show
    painted(list)
    wait_until { list.asked }
    assert list.is_virtual
    assert_equal 1_000_000, list.get_item_count
    assert_operator list.asked.max, :<=, list.get_count_per_page + 1
    assert_equal "row 999999, cell 0", list.get_item_text(999_999)
    assert_equal "row 5, cell 0", list.get_item(5).get_text
    assert_equal 2, list.find_item(-1, "row 2, cell 0")
    assert_refused(false) { list.set_item_data(0, 1) }
    assert_refused(-1) { list.insert_item(0, "x") }
    refute list.sort_items(comparer { flunk }, "compare")

    def list.on_get_item_text(row, _column) = row == 3 ? Kernel.raise(IndexError, "no row 3") : "fine"
    assert_raises(IndexError) { list.get_item_text(3) }
    assert_equal "fine", list.get_item_text(4)
    _, printed = capture_io { painted(list) }
    assert_match(/no row 3 \(IndexError\)/, printed)
  end

  def test_the_image_of_a_virtual_row_costs_one_call
    calls = 0
    list = Class.new(Rows) { define_method(:on_get_item_image) { |_row| (calls += 1) && 0 } }
                .new(frame, -1, nil, nil, Wx::LC_REPORT | Wx::LC_VIRTUAL)
    list.insert_column(0, "Row")
    list.set_item_count(10)
    assert_equal 0, list.get_item(4).get_image
    assert_equal 1, calls
  end

  def test_attributes_of_virtual_rows_need_not_be_kept
    list = Class.new(Rows) do
      def on_get_item_attr(row)
        GC.start
        row.even? ? Wx::ListItemAttr.new(Wx::Colour.new(*RED), Wx::Colour.new(*RED), Wx::NORMAL_FONT) : nil
      end
    end.new(frame, -1, nil, nil, Wx::LC_REPORT | Wx::LC_VIRTUAL)
    list.insert_column(0, "Row", Wx::LIST_FORMAT_LEFT, 150)
    list.set_item_count(20)
    show
    painted(list)
    collect_garbage
    painted(list)
    x, y = row_centre(list, 2)
    assert_eventually(RED) { screen_pixel(list, x + 80, y) }
    x, y = row_centre(list, 1)
    assert_eventually([255, 255, 255]) { screen_pixel(list, x + 80, y) }
  end

  def test_real_clicks_and_keys_reach_blocks
    list = report
    list.set_item_data(2, 5)
    events = []
    kept = nil
    list.evt_list_item_selected(list.get_id) do |event|
      item = event.get_item
      events << [event.class, event.get_index, event.get_text, event.get_data, item.get_id, item.get_text]
      kept ||= item
      assert_same kept, item
    end
    list.evt_list_key_down(list.get_id) { |event| event.skip(events << [:key, event.get_key_code]) }
    show
    painted(list)
    click(list, *row_centre(list, 2))
    assert_eventually([Wx::ListEvent, 2, "delta", 5, 2, "delta"]) { events.last }
    press("Down")
    assert_eventually([Wx::ListEvent, 3, "beta", 3, 3, "beta"]) { events.last }
    assert_includes events, [:key, Wx::K_DOWN]
    assert_ended { kept.get_text }
    assert_ended { kept.free }
  end

  def test_label_edits_and_their_veto
    list = report
    decisions = [:veto, :allow]
    seen = []
    list.evt_list_end_label_edit(list.get_id) do |event|
      seen << [event.get_index, event.get_label]
      event.veto if decisions.shift == :veto
    end
    show
    painted(list)
    [["vetoed", "gamma"], ["renamed", "renamed"]].each do |typed, label|
      edit = list.edit_label(0)
      assert_same edit.class, Wx::TextCtrl
      assert_equal "gamma", edit.get_value
      wait_until { list.get_edit_control }
      edit.set_value(typed)
      edit.set_focus
      press("Return")
      wait_until { list.get_edit_control.nil? }
      assert_eventually(label) { list.get_item_text(0) }
      assert_ended { edit.get_value }
    end
    assert_equal [[0, "vetoed"], [0, "renamed"]], seen

    list.evt_list_begin_label_edit(list.get_id, &:veto)
    assert_nil list.edit_label(1)
  end

  def test_an_edit_does_not_outlive_its_row
    list = report
    show
    painted(list)
    ended = []
    list.evt_list_end_label_edit(list.get_id) { |event| ended << event.get_index }
    edit = list.edit_label(3)
    assert list.delete_item(3)
    assert_equal [nil, [3]], [list.get_edit_control, ended]
    assert_ended { edit.set_focus }

    list.evt_list_begin_label_edit(list.get_id) { |event| list.delete_item(event.get_index) }
    assert_nil list.edit_label(2)
    assert_equal %w[gamma alpha], texts(list)
  end

  # The toolkit tells of a deletion before it deletes, so an edit that a block opened then would outlive its row.
  def test_a_block_of_a_deletion_or_a_sort_opens_no_edit
    show
    [[:delete_item, 0], [:delete_all_items], [:clear_all], [:sort_items, nil, "compare"]].each do |change, *arguments|
      list = report
      painted(list)
      edits = []
      edit = -> { edits << capture_io { edits << list.edit_label(0) }.last.include?("warning: ") }
      list.evt_list_delete_item(list.get_id) { edit.call }
      list.evt_list_delete_all_items(list.get_id) { edit.call }
      arguments[0] = comparer { |*| edit.call && 0 } if change == :sort_items
      list.send(change, *arguments)
      assert_equal [[nil, true], nil], [edits.uniq, list.get_edit_control], change
      list.destroy
    end
  end

  def test_a_report_list_without_columns_has_no_cells
    list = report
    assert list.delete_column(1)
    assert list.delete_column(0)
    assert_equal 4, list.get_item_count
    assert_refused(false) { list.set_item_data(0, 1) }
    assert_refused(-1) { list.find_item(-1, "gamma") }
    assert_refused(false) { list.sort_items(comparer { flunk }, "compare") }
    assert_nil list.get_item(0)
    assert_equal 0, list.insert_column(0, "again")
    assert list.set_item_data(0, 1)
  end

  def test_image_lists_outlive_the_scripts_hold
    list = report
    images = Wx::ImageList.new(16, 16)
    images.add(Wx::Bitmap.new(16, 16))
    list.set_image_list(images, Wx::IMAGE_LIST_SMALL)
    assert_equal 1, list.get_image_list(Wx::IMAGE_LIST_SMALL).get_image_count
    images = nil
    collect_garbage
    assert list.set_item_image(0, 0, 0)
    show
    painted(list)
    assert_equal 1, list.get_image_list(Wx::IMAGE_LIST_SMALL).get_image_count

    owned = Wx::ImageList.new(16, 16)
    list.assign_image_list(owned, Wx::IMAGE_LIST_NORMAL)
    assert_raises(ArgumentError) { report.assign_image_list(owned, Wx::IMAGE_LIST_NORMAL) }
    assert_nil list.get_image_list(Wx::IMAGE_LIST_STATE)
    assert_raises(TypeError) { list.set_image_list(nil, Wx::IMAGE_LIST_SMALL) }
    list.destroy
    assert_ended { owned.get_image_count }
  end

  def test_list_items_and_their_attributes
    item = Wx::ListItem.new
    assert_nil item.get_attributes
    assert_equal [false, false], [item.get_text_colour.ok, item.get_font.ok]
    item.set_text("text")
    item.set_data(-7)
    item.set_state(Wx::LIST_STATE_SELECTED | Wx::LIST_STATE_FOCUSED)
    item.set_state_mask(Wx::LIST_STATE_SELECTED)
    item.set_text_colour(colour(1, 2, 3))
    assert_equal ["text", -7, Wx::LIST_STATE_SELECTED], [item.get_text, item.get_data, item.get_state]
    attributes = item.get_attributes
    assert_same attributes, item.get_attributes
    assert_equal [true, false, 3], [attributes.has_text_colour, attributes.has_background_colour,
                                    attributes.get_text_colour.blue]
    item.clear
    assert_ended { attributes.get_text_colour }
    assert_equal ["", nil], [item.get_text, item.get_attributes]
    item.set_font(Wx::NORMAL_FONT)
    attributes = item.get_attributes
    item.free
    assert_ended { item.get_text }
    assert_ended { attributes.has_font }

    plain = Wx::ListItemAttr.new
    assert_equal [false, false, false], [plain.has_text_colour, plain.has_background_colour, plain.has_font]
    plain.set_background_colour(colour(9, 9, 9))
    assert_equal 9, plain.get_background_colour.red
    full = Wx::ListItemAttr.new(colour(1, 1, 1), colour(2, 2, 2), Wx::NORMAL_FONT)
    assert_equal [true, true, true], [full.has_text_colour, full.has_background_colour, full.has_font]
    assert_raises(ArgumentError) { Wx::ListItemAttr.new(colour(1, 1, 1)) }
    assert_raises(TypeError) { Wx::ListItemAttr.new(colour(1, 1, 1), Wx::NORMAL_FONT, Wx::NORMAL_FONT) }
  end

  def test_an_event_item_is_not_freed_by_the_script
    list = report
    texts = []
    list.evt_list_delete_item(list.get_id) do |event|
      event.get_item.free
      texts << event.get_item.get_text
    end
    assert list.delete_item(1)
    assert_equal 1, texts.size
    assert_equal %w[gamma delta beta], texts(list)
  end
end
