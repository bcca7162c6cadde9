# frozen_string_literal: true

require "test_helper"

class FrameTest < WxTest
  def test_defaults_and_the_title_on_screen
    assert_equal ["frame", Wx::DEFAULT_FRAME_STYLE], [frame.get_name, frame.get_window_style_flag]
    assert_equal [nil, nil, nil], [frame.get_menu_bar, frame.get_status_bar, frame.get_tool_bar]
    show.set_title("Grüße")
    assert_eventually("Grüße\n".b) { xdotool("getwindowname", frame.get_hwnd) }
  end

  # GTK lays out a frame that was never shown while it makes the frame's X window, and a block that changed the frame
  # then would crash it. Such events come once GTK has finished.
  def test_the_x_window_of_a_frame_never_shown
    sizes = []
    frame.evt_size do |event|
      sizes << [frame.get_handle.positive?, event.get_size.x]
      frame.disable
    end
    assert_operator frame.get_hwnd, :>, 0
    assert_equal [[true, 400]], sizes.uniq
    refute frame.is_enabled
    frame.enable
    painted(show)
  end

  def test_window_states
    show.maximize(true)
    assert_eventually([true, 1280]) { [frame.is_maximized, frame.get_size.x] }
    assert frame.show_full_screen(true)
    assert_eventually([1280, 1024]) { numbers(frame.get_client_size) }
    frame.iconize(true)
    wait_until { frame.is_iconized }
  end

  def test_on_size_does_the_default_layout
    only_child = Wx::Window.new(frame, -1)
    frame.evt_size { |event| frame.on_size(event) }
    frame.send_size_event
    assert_equal numbers(frame.get_client_size), numbers(only_child.get_size)
  end

  def test_a_frame_is_no_longer_than_the_longest_side
    huge = Wx::Size.new(40_000, 300)
    made = [new_frame(size: huge), new_frame(Wx::MDIParentFrame, size: huge)]
    assert_equal [[20_000, 300]] * 2, made.map { numbers(_1.get_size) }
    spacers = Wx::BoxSizer.new(Wx::HORIZONTAL)
    2.times { spacers.add(30_000, 10) }
    frame.set_sizer(spacers)
    frame.fit
    assert_equal 20_000, frame.get_size.x
    show
    assert_operator frame.get_client_size.x, :<=, 20_000
  end

  def test_mdi_children
    parent = new_frame(Wx::MDIParentFrame)
    first, second = %w[first second].map { |title| Wx::MDIChildFrame.new(parent, -1, title) }
    show(parent)
    first.activate
    assert_eventually(first) { parent.get_active_child }
    parent.activate_next
    assert_eventually(second) { parent.get_active_child }

    clicked = false
    second.evt_left_down { clicked = second.close }
    click(painted(second))
    wait_until { clicked }
    assert ended?(second)
    assert_eventually(first) { parent.get_active_child }
    assert_refused(false) { parent.get_client_window.destroy }
    assert_raises(TypeError) { Wx::MDIChildFrame.new(frame, -1, "") }
  end

  def test_a_client_window_is_created_once
    parent = new_frame(Wx::MDIParentFrame)
    client = parent.on_create_client
    assert client.create_client(parent)
    assert_same parent, client.get_parent
    assert_refused(false) { Wx::MDIClientWindow.new(parent).create_client(parent) }
  end
end
