# frozen_string_literal: true

require "test_helper"

class WindowTest < WxTest
  def child(parent = frame, id = -1) = Wx::Window.new(parent, id, Wx::Point.new(10, 20), Wx::Size.new(100, 50))

  def test_a_child_needs_a_parent
    assert_raises(TypeError) { Wx::Window.new(nil, -1) }
  end

  def test_geometry
    child # An only child would be stretched.
    window = child
    {
      -> { window.move_xy(1, 2) } => [1, 2, 100, 50],
      -> { window.set_size_xy(30, 40) } => [1, 2, 30, 40],
      -> { window.set_size_rect(Wx::Rect.new(5, 6, 7, 8)) } => [5, 6, 7, 8],
      -> { window.set_dimensions(-1, 9, 20, 10) } => [5, 9, 20, 10],
      -> { window.set_client_size(Wx::Size.new(60, 70)) } => [5, 9, 60, 70],
      -> { window.center(Wx::HORIZONTAL) } => [(frame.get_client_size.x - 60) / 2, 9, 60, 70]
    }.each do |change, rect|
      assert_nil change.call
      assert_equal rect, numbers(window.get_rect)
    end
    window.get_size.set(1, 1)
    assert_equal [60, 70], numbers(window.get_size)
  end

  # The window system refuses a side longer than 32767 pixels, and GTK draws some windows through a larger surface.
  def test_no_window_is_made_longer_than_the_longest_side
    huge = 40_000
    window = child
    child
    show
    [frame, window].each do |target|
      {
        -> { target.set_size_xy(huge, 300) } => 0,
        -> { target.set_size(Wx::Size.new(300, huge)) } => 1,
        -> { target.set_size_rect(Wx::Rect.new(0, 0, 2**31 - 1, 300)) } => 0,
        -> { target.set_dimensions(0, 0, 200, huge) } => 1,
        -> { target.set_client_size_wh(huge, 200) } => 0,
        -> { target.set_client_size(Wx::Size.new(200, huge)) } => 1
      }.each do |change, side|
        target.set_size_xy(200, 200)
        change.call
        assert_eventually([20_000, true]) do
          [numbers(target.get_size)[side], numbers(target.get_client_size)[side] <= 20_000]
        end
      end
    end
    # A top-level window grows to its least size.
    frame.set_size_hints(100, huge, huge, huge)
    assert_eventually(20_000) { frame.get_size.y }
  end

  def test_a_child_is_centred_on_the_screen
    child
    window = child
    show
    window.centre_on_screen
    assert_eventually([640, 512]) { screen_position(window) }
  end

  # GTK shows a hidden top-level window that is raised, and sends its size event from the middle of that, where a
  # second raise would find it shown but without a native window.
  def test_a_hidden_top_level_window_shows_when_raised_also_from_its_own_size_event
    [new_frame(title: "raised frame"), closed_afterwards(Wx::Dialog.new(frame, -1, "raised dialog"))].each do |window|
      sizes = 0
      window.evt_size { |event| event.skip(window.raise.nil? && sizes += 1) }
      assert_nil window.raise
      wait_until("the window on the screen") do
        visible = xdotool("search", "--onlyvisible", "--name", window.get_title).split.include?(window.get_hwnd.to_s)
        sizes.positive? && visible && window.is_shown
      end
    end
  end

  def test_virtual_size_keeps_within_its_hints
    window = child
    window.set_virtual_size_hints(200, 300, 400, -1)
    assert_equal [200, 300], numbers(window.get_virtual_size)
    window.set_virtual_size_wh(900, 900)
    assert_equal [400, 900], numbers(window.get_virtual_size)
  end

  def test_titles_names_and_the_finders
    window = child(child, 77)
    window.set_title("a title")
    window.set_name("a name")
    window.set_help_text("help")
    assert_equal ["a title", "a title", "help"], [window.get_title, window.get_label, window.get_help_text]

    [frame.find_window_by_id(77), frame.find_window_by_name("a name"), Wx::Window.find_window_by_label("a title"),
     Wx::Window.find_window_by_name("a title", frame)].each do |found|
      assert_equal [Wx::Window, 77], [found.class, found.get_id]
      refute_same window, found
    end
    assert_nil Wx::Window.find_window_by_id(77, new_frame)
    assert_equal %w[wxWindow wxFrame], [window, frame].map { _1.GetClassInfo.get_class_name }
  end

  def test_changing_parents
    outer = child
    inner = child(outer)
    assert_same frame, inner.get_grand_parent
    assert_refused(false) { outer.reparent(inner) }

    outer.remove_child(inner)
    outer.destroy
    assert_nil inner.get_parent
    frame.add_child(inner)
    assert_same frame, inner.get_parent

    owned = new_frame
    assert owned.reparent(show)
    assert_includes tool("xprop", "-id", show(owned).get_hwnd, "WM_TRANSIENT_FOR"), frame.get_handle.to_s(16)
  end

  # GTK goes on drawing after the paint event, which `update` sends from inside GTK's drawing.
  def test_no_window_changes_its_parent_while_its_frame_is_drawn
    page = Wx::HtmlWindow.new(frame)
    page.set_page("<p>#{'line<br>' * 100}</p>")
    other = child
    painted(show)
    outcomes = []
    page.evt_paint do |event|
      event.skip
      outcomes << assert_refused(false) { page.reparent(nil) } << assert_refused(false) { other.reparent(page) } if outcomes.empty?
    end
    page.refresh
    page.update
    assert_equal [true, true], outcomes
    assert_same frame, page.get_parent
    assert page.reparent(nil)
  end

  # GTK's notebook knows only its pages, so a child that is none has to be taken from it by hand.
  def test_a_notebook_child_that_is_no_page_moves_out
    book = Wx::Notebook.new(frame, -1)
    moved = Wx::Window.new(book, -1, Wx::Point.new(10, 10), Wx::Size.new(60, 40))
    moved.set_background_colour(Wx::Colour.new(0, 0, 255))
    assert moved.reparent(frame)
    book.destroy
    show
    painted(moved)
    assert_eventually([0, 0, 255]) { screen_pixel(moved) }
  end

  # GTK unrealizes only the widgets that their parents list, and a notebook lists none of its children but pages.
  # Left realized for a window that no longer holds them, they abort GTK when they are deleted in a hidden one.
  def test_a_notebook_takes_its_children_that_are_no_pages_along_when_it_moves
    assert_script_prints("hidden\nhidden\n", <<~RUBY)
      [false, true].each do |in_panel|
        owner = Wx::Frame.new(nil, -1, "owner")
        holder = in_panel ? Wx::Panel.new(owner, -1) : owner
        book = Wx::Notebook.new(holder, -1)
        book.get_handle # realizes the notebook, and so each child that it gets from now on
        2.times { Wx::Window.new(book, -1) }
        dialog = Wx::Dialog.new(owner, -1, "hidden")
        moved = in_panel ? holder : book
        moved.reparent(dialog)
        puts moved.get_parent.get_label
        owner.destroy
        Wx.yield
      end
    RUBY
  end

  def test_focus_and_capture
    first = child
    second = child
    show
    second.set_focus
    assert_eventually(second) { Wx::Window.find_focus }

    [first, second].each(&:capture_mouse)
    assert_same second, Wx::Window.get_capture
    assert_refused { first.release_mouse }
    first.destroy
    assert_nil Wx::Window.get_capture
  end

  # The toolkit counts a window among its captures even where it has no native window to grab the pointer in, and
  # would give the capture back to it after it has ended.
  def test_a_window_without_a_native_window_cannot_capture
    holder = child
    stray = Wx::Button.new(frame.create_tool_bar, -1, "not placed")
    show
    holder.capture_mouse
    assert_refused { stray.capture_mouse }
    stray.destroy
    holder.release_mouse
    assert_nil Wx::Window.get_capture
  end

  # A modal dialog takes the capture away, and the toolkit tells every window that held it. The module names no type
  # for that event, and the toolkit defines it right after this one.
  def test_a_lost_capture_can_be_taken_again
    lost = Wx::EVT_MOUSE_CAPTURE_CHANGED + 1
    first = child
    second = child
    show
    [first, second].each(&:capture_mouse)
    refusals = []
    # This block keeps the event from anything else.
    first.evt_command(-1, lost) { refusals << capture_io { [first.capture_mouse, first.release_mouse] }.last }
    dialog = Wx::Dialog.new(frame, -1, "modal")
    answering(-> { dialog.end_modal(0) }) { dialog.show_modal }
    assert_equal [2], refusals.map { _1.scan("warning:").size }
    assert_nil Wx::Window.get_capture

    [first, second].each(&:capture_mouse)
    assert_same second, Wx::Window.get_capture
    first.destroy
    assert_nil Wx::Window.get_capture
  end

  def test_make_modal_disables_the_other_frames
    other = new_frame
    frame.make_modal(true)
    assert_equal [true, false], [frame.is_enabled, other.is_enabled]
    frame.make_modal(false)
    assert other.is_enabled
  end

  def test_a_caret_of_another_window_is_refused
    window = child
    other = child
    assert_refused { window.set_caret(Wx::Caret.new(other, Wx::Size.new(2, 10))) }
    assert_nil window.get_caret
    other.destroy
    window.destroy
  end
end
