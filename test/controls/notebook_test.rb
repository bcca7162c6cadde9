# frozen_string_literal: true

require "tempfile"
require "test_helper"

class NotebookTest < WxTest
  TEXTS = ["first page", "second page", "third page"].freeze
  COLOURS = [[255, 0, 0], [0, 255, 0], [0, 0, 255]].freeze
  SECOND_TAB = 155 # The middle of the second tab, for the texts above.

  def notebook(parent = frame, texts = TEXTS)
    Wx::Notebook.new(parent, -1).tap do |book|
      texts.each_with_index { |text, index| book.add_page(page(book, COLOURS[index]), text) }
    end
  end

  def page(book, colour = nil)
    Wx::Panel.new(book, -1).tap { |panel| panel.set_background_colour(Wx::Colour.new(*colour)) if colour }
  end

  def tab_height(book) = book.get_page(0).get_position.y

  def texts(book) = Array.new(book.get_page_count) { book.get_page_text(_1) }

  def colour_of(window) = window.get_background_colour.then { [_1.red, _1.green, _1.blue] }

  # GTK shows the page: only a mapped page paints.
  def assert_shown(book, index)
    painted(book.get_page(index))
    assert_eventually(colour_of(book.get_page(index))) { screen_pixel(book) }
  end

  # What the toolkit and GTK print on the process's own standard error while the block runs.
  def native_output
    Tempfile.create("stderr") do |file|
      saved = STDERR.dup
      STDERR.reopen(file)
      begin
        yield
      ensure
        STDERR.reopen(saved)
        saved.close
      end
      file.rewind
      file.read
    end
  end

  def test_pages_on_screen
    book = notebook
    book.insert_page(1, page(book), "Grüße", true)
    assert_equal ["first page", "Grüße", "second page", "third page"], texts(book)
    assert_equal 1, book.get_selection
    assert_equal 1, book.set_selection(2)
    show
    assert_eventually(COLOURS[1]) { screen_pixel(book) }
    assert book.set_page_text(0, "première")
    assert_equal "première", book.get_page_text(0)
    assert_equal 1, book.get_row_count

    shown = book.get_page(2)
    assert_equal Wx::Window, shown.class
    refute_same shown, book.get_page(2)
    assert_equal COLOURS[1], colour_of(shown)

    assert_equal true, book.remove_page(2)
    assert_equal 3, book.get_page_count
    book.advance_selection(false)
    book.advance_selection
    assert_equal 2, book.get_selection
  end

  def test_real_clicks_and_keys_on_a_tab_and_veto
    book = notebook
    events = []
    veto = true
    book.evt_notebook_page_changing(book.get_id) do |event|
      events << [:changing, event.class, event.get_selection, event.get_old_selection]
      event.veto if veto
    end
    book.evt_notebook_page_changed(book.get_id) do |event|
      events << [:changed, event.class, event.get_selection, event.get_old_selection]
    end
    show
    click(book, SECOND_TAB, tab_height(book) / 2)
    wait_until { events.any? }
    book.get_page(0).set_focus
    press("ctrl+Page_Down")
    wait_until { events.size == 2 }
    Wx.yield
    assert_equal [[:changing, Wx::NotebookEvent, 1, 0]] * 2, events
    assert_equal 0, book.get_selection
    assert_shown(book, 0)

    veto = false
    events.clear
    click(book, SECOND_TAB, tab_height(book) / 2)
    wait_until { events.size == 2 }
    assert_equal [[:changing, Wx::NotebookEvent, 1, 0], [:changed, Wx::NotebookEvent, 1, 0]], events
    assert_eventually(COLOURS[1]) { screen_pixel(book) }
  end

  # Every switch that a script asks for is announced, and a veto keeps the page that was selected, also where a new
  # page comes before it.
  def test_the_switches_of_a_script_can_be_vetoed
    book = notebook
    events = []
    veto = true
    book.evt_notebook_page_changing(book.get_id) do |event|
      events << [:changing, event.get_selection, event.get_old_selection]
      event.veto if veto
    end
    book.evt_notebook_page_changed(book.get_id) { |event| events << [:changed, event.get_selection, event.get_old_selection] }
    show
    extra = [[255, 255, 0], [0, 255, 255], [255, 0, 255], [255, 255, 255]].map { page(book, _1) }

    # A call, the page it would select and the page selected before, and the selection afterwards.
    vetoed = [
      [-> { book.set_selection(2) }, [2, 0], 0],
      [-> { book.advance_selection }, [1, 0], 0],
      [-> { book.advance_selection(false) }, [2, 0], 0],
      [-> { book.add_page(extra[0], "added", true) }, [3, 0], 0],
      [-> { book.insert_page(0, extra[1], "inserted", true) }, [0, 1], 1]
    ]
    allowed = [
      [-> { book.set_selection(3) }, [3, 1], 3],
      [-> { book.advance_selection }, [4, 3], 4],
      [-> { book.advance_selection(false) }, [3, 4], 3],
      [-> { book.add_page(extra[2], "added", true) }, [5, 3], 5],
      [-> { book.insert_page(1, extra[3], "inserted", true) }, [1, 6], 1]
    ]
    [[true, vetoed], [false, allowed]].each do |vetoes, cases|
      veto = vetoes
      cases.each do |call, (to, from), selection|
        events.clear
        assert_equal "", native_output(&call)
        expected = [[:changing, to, from]]
        expected << [:changed, to, from] unless vetoes
        assert_equal [expected, selection], [events, book.get_selection]
        assert_shown(book, selection)
      end
    end
    assert_equal [0, 255, 255], colour_of(book.get_page(0))
    events.clear
    assert_equal 1, book.set_selection(1)
    assert_empty events
  end

  def test_bad_indexes_are_refused_and_change_nothing
    book = notebook
    {
      -> { book.get_page(3) } => nil,
      -> { book.get_page(-1) } => nil,
      -> { book.get_page_text(3) } => "",
      -> { book.set_page_text(3, "x") } => false,
      -> { book.get_page_image(3) } => -1,
      -> { book.set_page_image(-1, 0) } => false,
      -> { book.set_selection(3) } => -1,
      -> { book.delete_page(3) } => false,
      -> { book.remove_page(3) } => false,
      -> { book.insert_page(4, page(book), "x") } => false
    }.each { |call, failure| assert_refused(failure, &call) }
    assert_equal [TEXTS, 0], [texts(book), book.get_selection]
  end

  # GTK shows another page when the shown one is removed, and hiding a page in the middle of that crashed it.
  def test_a_block_of_the_switch_that_a_removal_starts_may_end_the_pages
    book = notebook
    pages = Array.new(3) { book.get_page(_1) }
    book.set_selection(1)
    show
    book.evt_notebook_page_changing(book.get_id) { |event| event.skip(book.destroy_children) }
    assert book.remove_page(1)
    assert_eventually(0) { book.get_page_count }
    assert pages.all? { ended?(_1) }
  end

  def test_a_page_leaves_the_notebook_when_it_ends
    book = notebook
    first, second, third = Array.new(3) { book.get_page(_1) }
    deleted = false
    button = Wx::Button.new(second, -1, "delete")
    button.evt_button(button.get_id) { deleted = book.delete_page(1) }
    book.set_selection(1)
    show
    painted(second)
    click(button)
    wait_until { deleted }
    assert ended?(button)
    assert_equal ["first page", "third page"], texts(book)

    assert_refused(false) { third.reparent(frame) }
    third.destroy
    assert_equal ["first page"], texts(book)
    assert ended?(third)

    assert_equal true, book.remove_page(0)
    assert_equal 0, book.get_page_count
    assert book.add_page(first, "again")
    assert_raises(ArgumentError) { book.add_page(first, "twice") }
    assert_equal ["again"], texts(book)

    book.add_page(page(book), "one more")
    kept = book.get_page(1)
    assert_equal true, book.delete_all_pages
    assert_equal 0, book.get_page_count
    assert [first, kept].all? { ended?(_1) }

    last = page(book)
    book.add_page(last, "last")
    book.destroy
    assert ended?(last)
    collect_garbage
  end

  def test_pages_stay_while_the_notebook_switches
    book = notebook
    outcomes = []
    book.evt_notebook_page_changed(book.get_id) do
      _, warnings = capture_io { outcomes << book.remove_page(2) << book.insert_page(0, page(book), "new") }
      outcomes << warnings.scan(/warning: /).size << book.delete_page(2) << book.get_page_count
    end
    book.set_selection(1)
    assert_equal [false, false, 2, true, 3], outcomes
    assert_equal true, book.delete_page(2) # It is on its way already.
    wait_until { book.get_page_count == 2 }
    assert_equal ["first page", "second page"], texts(book)

    other = notebook
    other.evt_notebook_page_changed(other.get_id) { other.destroy }
    assert_equal true, other.remove_page(0)
    assert ended?(other)

    last = notebook
    last.evt_notebook_page_changing(last.get_id) { last.destroy }
    assert_equal 0, last.set_selection(1)
    assert ended?(last)
  end

  # A page that the notebook shows for the first time is realized in the middle of the switch, and its event is
  # not the notebook's own.
  def test_pages_stay_while_the_notebook_shows_a_new_one
    book = notebook
    book.set_selection(2)
    show
    painted(book.get_page(2))
    outcomes = []
    book.get_page(0).evt_window_create do
      _, warnings = capture_io { outcomes << book.remove_page(0) << book.insert_page(0, page(book), "new") }
      outcomes << warnings.scan(/warning: /).size
    end
    book.set_selection(0)
    assert_equal [false, false, 2], outcomes
    assert_equal [TEXTS, 0], [texts(book), book.get_selection]

    book.set_selection(2)
    shown = book.get_page(1)
    shown.evt_window_create { book.destroy }
    assert_equal true, book.delete_page(2)
    assert [book, shown].all? { ended?(_1) }
    Wx.yield
  end

  def test_made_without_arguments_or_parent
    [Wx::Notebook.new, Wx::Notebook.new(nil, -1)].each do |book|
      assert_nil book.get_parent
      assert book.add_page(page(book, COLOURS[2]), "page")
      owner = new_frame
      book.reparent(owner)
      assert_same owner, book.get_parent
      show(owner)
      assert_eventually(COLOURS[2]) { screen_pixel(book) }
    end
    assert_raises(ArgumentError) { Wx::Notebook.new(frame) }
    assert_raises(TypeError) { Wx::Notebook.new(frame, "id") }
    assert_raises(TypeError) { Wx::Notebook.new(1, -1) }
  end

  def test_image_lists
    book = notebook
    list = Wx::ImageList.new(16, 16)
    2.times { list.add(Wx::Bitmap.new(16, 16)) }
    book.assign_image_list(list)
    assert_equal 2, book.get_image_list.get_image_count
    assert book.set_page_image(0, 1)
    assert_equal 1, book.get_page_image(0)

    other = notebook
    assert_raises(ArgumentError) { other.assign_image_list(list) }
    assert_raises(ArgumentError) { book.assign_image_list(list) }
    assert_nil other.get_image_list
    other.set_image_list(list)
    assert_equal 2, other.get_image_list.get_image_count

    book.destroy
    assert_nil other.get_image_list
    assert_ended { list.get_image_count }
  end

  def test_notebook_sizer_asks_for_the_largest_page_and_the_tabs
    book = notebook
    [[120, 80], [200, 50], [90, 30]].each_with_index { |(w, h), i| book.get_page(i).set_size_hints(w, h) }
    sizer = Wx::NotebookSizer.new(book)
    assert_equal [Wx::Notebook, book.get_id], [sizer.get_notebook.class, sizer.get_notebook.get_id]
    frame.set_sizer(sizer)
    show
    minimum = sizer.calc_min
    frame.set_client_size(minimum)
    assert_eventually([200, 80]) { numbers(book.get_page(book.get_selection).get_size) }
    assert_equal numbers(minimum), numbers(book.get_size)
    assert_operator minimum.y, :>=, 80 + tab_height(book)
  end

  def test_the_page_size_sets_the_notebook_size
    Wx::Window.new(frame, -1) # An only child would be stretched.
    book = notebook
    show
    book.set_page_size(Wx::Size.new(200, 120))
    book.set_padding(Wx::Size.new(8, 2))
    assert_eventually([200, 120]) { numbers(book.get_page(0).get_size) }
    assert_operator book.get_size.y, :>=, 120 + tab_height(book)
  end

  def test_the_finders_give_notebooks
    book = notebook
    found = frame.find_window_by_id(book.get_id)
    assert_equal Wx::Notebook, found.class
    refute_same book, found
    assert_equal 3, found.get_page_count
  end
end
