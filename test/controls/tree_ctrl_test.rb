# frozen_string_literal: true

require "test_helper"
require "tmpdir"

class TreeCtrlTest < WxTest
  # Counts its comparisons, and orders by `order`, which may be anything.
  class ScriptTree < Wx::TreeCtrl
    attr_accessor :order, :calls

    def on_compare_items(first, second)
      @calls = (@calls || 0) + 1
      order ? order.call(first, second) : super
    end
  end

  # On a panel: GTK finds no room for the scroll bars of a tree that fills a frame before the frame has its size.
  def tree(klass = Wx::TreeCtrl, style = Wx::TR_HAS_BUTTONS | Wx::TR_LINES_AT_ROOT)
    @tree ||= klass.new(panel, -1, Wx::Point.new(0, 0), Wx::Size.new(380, 260), style)
  end

  def panel = @panel ||= Wx::Panel.new(frame)

  # The root and its children with these texts.
  def filled(texts = %w[one two three], into: tree)
    root = into.add_root("root")
    [root, texts.map { |text| into.append_item(root, text) }]
  end

  def children(item, of: tree)
    child, cookie = of.get_first_child(item)
    Enumerator.produce([child, cookie]) { |(_, previous)| of.get_next_child(item, previous) }
              .take_while { |(each, _)| each != 0 }.map(&:first)
  end

  def texts(item, of: tree) = children(item, of:).map { of.get_item_text(_1) }

  def rect_of(item)
    Wx::Rect.new(0, 0, 0, 0).tap { |rect| assert tree.get_bounding_rect(item, rect, true) }
  end

  def click_item(item, **options)
    rect = rect_of(item)
    click(tree, rect.x + (rect.width / 2), rect.y + (rect.height / 2), **options)
  end

  def test_a_new_tree
    tree
    assert_equal ["TsmTreeCtrl", "treeCtrl", 9], [tree.GetClassInfo.get_class_name, tree.get_name, tree.get_window_style_flag & 9]
    assert_nil Wx::Window.find_window_by_id(tree.get_id, frame)
    assert_raises(TypeError) { Wx::TreeCtrl.new }
    assert_equal [0, 0], [tree.get_root_item, tree.get_count]
  end

  def test_items_have_small_ids_that_are_never_used_again
    root, (one, two, three) = filled
    assert_equal [root, 0, root], [tree.get_root_item, tree.get_item_parent(root), tree.get_item_parent(two)]
    assert_equal [[one, two, three], three, two, 0], [children(root), tree.get_last_child(root), tree.get_next_sibling(one), tree.get_prev_sibling(one)]
    assert_equal 0, tree.get_first_child(one).first
    assert [root, one, two, three].all? { (1...2**31).cover?(_1) }

    tree.delete(two)
    four = tree.append_item(root, "four")
    refute_includes [root, one, two, three], four
    other = Wx::TreeCtrl.new(frame)
    foreign = other.add_root("elsewhere")
    # Gone, from another tree, none and never given out: the toolkit is never asked.
    [two, foreign, 0, -1, 2**31 - 1].each do |id|
      assert_refused("") { tree.get_item_text(id) }
      assert_refused(0) { tree.get_item_parent(id) }
      assert_refused(false) { tree.is_expanded(id) }
      assert_refused { tree.delete(id) }
      # No relative and no children, so that a walk over them ends.
      %i[get_last_child get_next_sibling get_prev_sibling get_next_visible get_prev_visible get_children_count].each do |name|
        assert_refused(0) { tree.public_send(name, id) }
      end
      assert_refused([0, 0]) { tree.get_first_child(id) }
      assert_refused([0, 7]) { tree.get_next_child(id, 7) }
      assert_refused([]) { children(id) }
    end
    assert_raises(TypeError) { tree.get_item_text(nil) }
    assert_equal [%w[one three four], "elsewhere"], [texts(root), other.get_item_text(foreign)]
  end

  # The warning runs Ruby code, which may collect garbage before the result reaches the script.
  def test_the_end_of_a_walk_outlives_a_collection_while_it_warns
    original = Warning.method(:warn)
    Warning.define_singleton_method(:warn) do |*arguments, **options|
      original.call(*arguments, **options)
      GC.start
      Array.new(1000) { "x" * 40 } # Into the places that were freed.
    end
    walks = nil
    capture_io { walks = Array.new(200) { tree.get_next_child(0, _1) } }
    assert_equal Array.new(200) { [0, _1] }, walks
  ensure
    Warning.singleton_class.remove_method(:warn)
  end

  def test_insertion_places_and_their_checks
    root, (one, two) = filled(%w[one two])
    tree.prepend_item(root, "first")
    tree.insert_item(root, one, "after one")
    tree.insert_item(root, 0, "very first")
    tree.insert_item_before(root, 2, "second")
    tree.insert_item_before(root, 6, "last")
    assert_equal ["very first", "first", "second", "one", "after one", "two", "last"], texts(root)

    assert_refused(0) { tree.add_root("another root") }
    assert_refused(0) { tree.insert_item(one, two, "not a sibling") }
    assert_refused(0) { tree.insert_item_before(root, 8, "too far") }
    assert_refused(0) { tree.insert_item_before(root, -1, "before all") }
    assert_raises(ArgumentError) { tree.insert_item(root, one) }
    assert_raises(TypeError) { tree.append_item(root, 5) }
    assert_equal 7, tree.get_children_count(root)
  end

  def test_item_data_is_the_very_object
    data = Wx::TreeItemData.new
    root = tree.add_root("root", -1, -1, data)
    plain = tree.append_item(root, "plain", -1, -1, "not data")
    data_id = data.object_id
    data = nil
    collect_garbage
    assert_equal [data_id, root, nil], [tree.get_item_data(root).object_id, tree.get_item_data(root).get_id, tree.get_item_data(plain)]

    data = tree.get_item_data(root)
    assert_raises(ArgumentError) { tree.append_item(root, "again", -1, -1, data) }
    assert_raises(ArgumentError) { tree.set_item_data(plain, data) }
    assert_raises(TypeError) { tree.set_item_data(plain, nil) }
    assert_raises(TypeError) { tree.append_item(root, "point", -1, -1, Wx::Point.new(1, 2)) }
    assert_equal 1, tree.get_children_count(root)
    assert_equal 0, Wx::TreeItemData.new.get_id

    # Replaced data goes back to the script, and can go to another item.
    other = Wx::TreeItemData.new
    tree.set_item_data(root, other)
    assert_equal [0, root], [data.get_id, other.get_id]
    tree.set_item_data(plain, data)
    assert_equal [plain, data], [data.get_id, tree.get_item_data(plain)]

    tree.delete(plain)
    assert_ended { data.get_id }
    tree.delete_all_items
    assert_ended { other.get_id }
  end

  def test_a_deleted_item_lets_go_of_its_data
    kept = ObjectSpace::WeakMap.new
    root = tree.add_root("root")
    items = Array.new(20) { tree.append_item(root, "item", -1, -1, Wx::TreeItemData.new.tap { kept[_1] = true }) }
    items.each { tree.delete(_1) }
    Wx.yield
    collect_garbage
    assert_operator kept.size, :<, 20
  end

  def test_sorting_asks_the_script_once_a_comparison
    tree(ScriptTree)
    root, = filled(%w[delta alpha echo charlie bravo])
    tree.sort_children(root)
    assert_equal %w[alpha bravo charlie delta echo], texts(root)
    assert_includes 4..(5 * 3), tree.calls

    tree.calls = 0
    tree.order = ->(first, second) { tree.get_item_text(second) <=> tree.get_item_text(first) }
    tree.sort_children(root)
    assert_equal %w[echo delta charlie bravo alpha], texts(root)
    assert_includes 4..(5 * 3), tree.calls

    plain = Wx::TreeCtrl.new(frame)
    plain_root, = filled(%w[b c a], into: plain)
    plain.sort_children(plain_root)
    assert_equal [%w[a b c], 0, 1], [texts(plain_root, of: plain), plain.on_compare_items(plain_root, plain_root), plain.on_compare_items(*children(plain_root, of: plain).reverse.first(2))]
  end

  def test_a_sort_survives_comparisons_that_lie_raise_or_meddle
    tree(ScriptTree)
    root, items = filled((1..40).map(&:to_s))
    random = Random.new(7)
    tree.order = ->(*) { random.rand(-1..1) }
    tree.sort_children(root)
    assert_equal items.sort, children(root).sort

    tree.order = ->(*) { raise IndexError, "no order" }
    assert_raises(IndexError) { tree.sort_children(root) }
    tree.order = ->(*) { "no number" }
    assert_raises(TypeError) { tree.sort_children(root) }
    assert_equal items.sort, children(root).sort

    # Items that go during the sort stay gone, and those that come stay.
    doomed = items.first(3)
    added = nil
    tree.calls = 0
    tree.order = lambda do |first, second|
      tree.delete(doomed.pop) unless doomed.empty?
      added = tree.append_item(root, "new") if tree.calls == 5
      first <=> second
    end
    tree.sort_children(root)
    assert_equal items.drop(3) << added, children(root)

    tree.order = ->(*) { tree.delete(root) if tree.get_root_item != 0; 0 }
    tree.sort_children(root)
    assert_equal 0, tree.get_count
  end

  def test_blocks_of_deleted_items_may_read_them_but_not_delete_them_or_their_parents
    root, (one, two) = filled(%w[one two])
    below = tree.append_item(one, "below", -1, -1, Wx::TreeItemData.new)
    seen = []
    tree.evt_tree_delete_item(tree.get_id) do |event|
      item = event.get_item
      seen << [tree.get_item_text(item), tree.get_item_data(item)&.get_id, tree.get_count]
      assert_refused([]) { children(item) }
      assert_refused { tree.delete(item) }
      assert_refused { tree.delete(root) } if item == below
      assert_refused(0) { tree.append_item(item, "child") } if item == one
      Wx.yield
    end
    tree.delete(one)
    assert_equal [["below", below, 2], ["one", nil, 2]], seen
    seen.clear
    tree.collapse_and_reset(root)
    assert_equal [["two", nil, 1]], seen
    tree.delete_all_items
    assert_equal 0, tree.get_count
    [one, two, below, root].each { |id| assert_refused("") { tree.get_item_text(id) } }
  end

  # The toolkit goes on with these items once the blocks have returned.
  def test_blocks_cannot_delete_the_items_of_their_events
    root, (one,) = filled(%w[one])
    below = tree.append_item(one, "below")
    tree.select_item(root) # Else the tree would choose it once shown.
    tried = []
    attempt = lambda do |event|
      next event.skip if event.get_item == root
      tried << event.get_item
      [event.get_item, one].each { |item| assert_refused { tree.delete(item) } }
      assert_refused { tree.delete_children(one) } if event.get_item == below
      assert_refused { tree.delete_all_items }
    end
    tree.evt_tree_begin_label_edit(tree.get_id, &attempt)
    tree.evt_tree_item_expanding(tree.get_id, &attempt)
    tree.evt_tree_sel_changing(tree.get_id, &attempt)
    show
    refute_nil tree.edit_label(below)
    tree.expand(one)
    tree.select_item(below)
    assert_equal [below, one, below], tried
    assert_equal [true, below, 3], [tree.is_expanded(one), tree.get_selection, tree.get_count]

    # An expanding item may lose or gain children.
    tree.evt_tree_item_expanding(tree.get_id) { tree.delete_children(root) }
    tree.collapse(root)
    tree.expand(root)
    assert_equal [true, []], [tree.is_expanded(root), children(root)]
  end

  def test_looks_and_states
    root, (one, two) = filled(%w[one two])
    tree.append_item(one, "below")
    tree.set_item_bold(one, nil)
    tree.set_item_bold(two)
    tree.set_item_bold(two, false)
    tree.set_item_text_colour(one, Wx::Colour.new(200, 0, 0))
    tree.set_item_background_colour(one, Wx::Colour.new(0, 0, 200))
    tree.set_item_font(two, Wx::Font.new(20, Wx::SWISS, Wx::NORMAL, Wx::BOLD))
    tree.set_item_image(one, 1)
    tree.set_item_image(one, 2, Wx::TREE_ITEM_ICON_EXPANDED)
    tree.set_item_selected_image(one, 3)
    tree.set_item_text(two, "zwei")
    assert_equal [true, false, [200, 0, 0], [0, 0, 200], 20, [1, 2, 3], "zwei"],
                 [tree.is_bold(one), tree.is_bold(two), tree.get_item_text_colour(one).then { [_1.red, _1.green, _1.blue] },
                  tree.get_item_background_colour(one).then { [_1.red, _1.green, _1.blue] }, tree.get_item_font(two).get_point_size,
                  [tree.get_item_image(one), tree.get_item_image(one, Wx::TREE_ITEM_ICON_EXPANDED), tree.get_item_selected_image(one)],
                  tree.get_item_text(two)]
    assert_refused(-1) { tree.get_item_image(one, 4) }
    assert_refused { tree.set_item_image(one, 1, -1) }

    assert_equal [3, 2, 3], [tree.get_children_count(root, nil), tree.get_children_count(root, false), tree.get_children_count(root)]
    tree.set_item_has_children(two)
    assert_equal [true, false], [tree.item_has_children(two), tree.is_expanded(one)]
    tree.expand(one)
    assert_equal [true, true], [tree.is_expanded(one), tree.item_has_children(one)]
    tree.toggle(one)
    assert_equal false, tree.is_expanded(one)
  end

  def test_clicks_keys_and_expansions_reach_blocks
    root, (one, two) = filled(%w[one two])
    below = tree.append_item(two, "below")
    tree.expand(root)
    events = []
    tree.evt_tree_sel_changed(tree.get_id) do |event|
      events << [event.class, :changed, event.get_item, event.get_old_item, event.get_event_object]
    end
    tree.evt_tree_key_down(tree.get_id) do |event|
      @key = event.get_key_event
      events << [:key, event.get_key_code]
      event.skip # Or the tree would not move on.
    end
    tree.evt_tree_item_expanding(tree.get_id) { |event| events << [:expanding, event.get_item] && event.veto }
    show
    click_item(one)
    wait_until { events.any? }
    tree.set_focus
    press("Down")
    wait_until { events.size >= 3 }
    assert_equal [[Wx::TreeEvent, :changed, one, root, nil], [:key, Wx::K_DOWN], [Wx::TreeEvent, :changed, two, one, nil]], events
    assert_equal Wx::K_DOWN, @key.get_key_code

    press("Right")
    wait_until { events.size >= 4 }
    assert_equal [[:expanding, two], false], [events.last, tree.is_expanded(two)]
    refute tree.is_visible(below)

    tree.evt_tree_item_right_click(tree.get_id) { |event| @right = [event.get_item, event.get_point] }
    click_item(one, button: 3)
    wait_until { @right }
    assert_equal one, @right.first
    x, y, width, height = numbers(rect_of(one))
    assert_equal [true, true], [x...(x + width), y...(y + height)].zip(numbers(@right.last)).map { |range, at| range.cover?(at) }
  end

  def test_label_edits_reach_blocks_and_can_be_vetoed
    root, (one, two) = filled(%w[one two])
    edits = []
    tree.evt_tree_begin_label_edit(tree.get_id) { |event| event.veto if event.get_item == two }
    tree.evt_tree_end_label_edit(tree.get_id) do |event|
      edits << [event.get_item, event.get_label, event.is_edit_cancelled]
      event.veto if event.get_label == "refused"
    end
    show
    assert_nil tree.edit_label(two)
    assert_nil tree.get_edit_control

    [%w[renamed Return], %w[refused Return], %w[dropped Escape]].each do |label, key|
      editor = tree.edit_label(one)
      assert_same Wx::TextCtrl, editor.class
      wait_until("the editor to have the focus") { Wx::Window.find_focus&.GetClassInfo&.get_class_name == "wxTextCtrl" }
      press("ctrl+a")
      type(label)
      press(key)
      wait_until { edits.last&.include?(label) || edits.last&.last }
      wait_until { tree.get_edit_control.nil? }
      assert_ended { editor.get_value }
    end
    assert_equal [[one, "renamed", false], [one, "refused", false]], edits.first(2)
    assert_equal [one, true], edits.last.values_at(0, 2)
    assert_equal ["renamed", "two"], [tree.get_item_text(one), tree.get_item_text(two)]
    assert_equal root, tree.get_item_parent(one)
  end

  def test_image_lists_stay_while_the_tree_shows_them
    list = Wx::ImageList.new(16, 16)
    list.add(solid(255, 0, 0))
    tree.set_image_list(list)
    list = nil
    collect_garbage
    root = tree.add_root("root", 0, 0)
    show
    painted(tree)
    rect = Wx::Rect.new(0, 0, 0, 0)
    tree.get_bounding_rect(root, rect)
    assert_equal 1, tree.get_image_list.get_image_count
    assert_eventually(true) do
      (rect.x...(rect.x + 60)).step(2).any? { |x| screen_pixel(tree, x, rect.y + (rect.height / 2)) == [255, 0, 0] }
    end

    owned = Wx::ImageList.new(16, 16)
    other = Wx::TreeCtrl.new(panel)
    other.assign_image_list(owned)
    assert_raises(ArgumentError) { tree.assign_image_list(owned) }
    owned.add(solid(255, 0, 0))
    assert_equal 1, other.get_image_list.get_image_count
    other.destroy
    assert_ended { owned.get_image_count }
    assert_raises(TypeError) { tree.set_image_list(5) }
    tree.set_image_list(nil)
    assert_nil tree.get_image_list
  end

  def test_hit_test_and_rectangles
    root, (one,) = filled(%w[one])
    tree.expand(root)
    show
    rect = rect_of(one)
    item, flags = tree.hit_test(Wx::Point.new(rect.x + 2, rect.y + 2))
    assert_equal one, item
    assert_operator flags & Wx::TREE_HITTEST_ONITEMLABEL, :>, 0
    assert_equal 0, tree.hit_test(Wx::Point.new(5, 290)).first
    assert_raises(TypeError) { tree.get_bounding_rect(one, Wx::Point.new(0, 0)) }
  end

  def test_a_tree_from_a_resource_has_ids_too
    path = File.join(Dir.tmpdir, "tree_#{Process.pid}.xrc")
    File.write(path, <<~XRC)
      <?xml version="1.0"?>
      <resource>
        <object class="wxPanel" name="trees">
          <object class="wxTreeCtrl" name="plain"/>
          <object class="wxTreeCtrl" name="sub" subclass="TsmTreeCtrl"/>
        </object>
      </resource>
    XRC
    resource = Wx::XmlResource.get
    resource.init_all_handlers
    assert resource.load(path)
    panel = resource.load_panel(frame, "trees")
    plain = panel.find_window_by_name("plain")
    assert_instance_of Wx::TreeCtrl, plain
    assert_nil panel.find_window_by_name("sub")

    root, items = filled(%w[c a b], into: plain)
    plain.sort_children(root)
    assert_equal %w[a b c], texts(root, of: plain)
    plain.delete(items[1])
    assert_refused("") { plain.get_item_text(items[1]) }
    assert_equal [root, 2], [panel.find_window_by_name("plain").get_root_item, plain.get_children_count(root)]
  ensure
    File.delete(path) if path && File.exist?(path)
  end

  def test_an_ended_tree
    root, = filled
    data = Wx::TreeItemData.new
    tree.set_item_data(root, data)
    tree.destroy
    assert_ended { tree.get_root_item }
    Wx.yield
    assert_ended { data.get_id }

    assert_script_prints("1\n", <<~RUBY, status: 3)
      tree = Wx::TreeCtrl.new(frame)
      root = tree.add_root("root", -1, -1, Wx::TreeItemData.new)
      tree.append_item(root, "child", -1, -1, Wx::TreeItemData.new)
      frame.show
      puts tree.get_children_count(root)
      exit 3
    RUBY
  end
end
