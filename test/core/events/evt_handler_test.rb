# frozen_string_literal: true

require "test_helper"

class EvtHandlerTest < WxTest
  def setup = @log = []

  def test_identifiers_select_blocks_newest_first
    frame.evt_menu(-1) { @log << :any }
    frame.evt_menu_range(10, 12) { |event| event.skip(@log.push(:range).size.odd?) }
    frame.evt_command(20, Wx::EVT_COMMAND_MENU_SELECTED) { |event| @log << [event.class, event.get_id] }
    [10, 13, 12, 20].each { |id| frame.command(id) }
    assert_equal [:range, :any, :any, :range, [Wx::CommandEvent, 20]], @log
  end

  def test_a_bad_call_connects_nothing
    before = EVENT_CALLBACK_ARRAY.size
    assert_raises(ArgumentError) { frame.evt_button {} }
    assert_raises(ArgumentError) { frame.evt_size(5) {} }
    assert_raises(ArgumentError) { frame.evt_size }
    assert_raises(TypeError) { frame.evt_command_scroll("1") {} }
    frame.evt_mouse_events {}
    assert_equal before + 12, EVENT_CALLBACK_ARRAY.size
  end

  def test_real_keys
    window = Wx::Window.new(frame, -1, nil, nil, Wx::WANTS_CHARS)
    window.evt_key_down { |event| @log << [event.class, event.get_key_code, event.control_down, event.shift_down] }
    show
    window.set_focus
    press("F5", "ctrl+b")
    assert_eventually([[Wx::KeyEvent, Wx::K_F5, false, false], [Wx::KeyEvent, 66, true, false]]) do
      @log.reject { |_, code| code == Wx::K_CONTROL }
    end
  end

  def test_real_mouse
    frame.evt_left_down { |event| @log << [event.get_x, event.get_y, event.left_down, event.get_event_object] }
    frame.evt_mousewheel { |event| @log << (event.get_wheel_rotation / event.get_wheel_delta) }
    click(show, 30, 40)
    click(frame, button: 5)
    assert_eventually([[30, 40, true, frame], -1]) { @log }
  end

  def test_real_resizing_and_closing
    size = nil
    frame.evt_size { |event| size = numbers(event.get_size) }
    frame.evt_close { |event| @log.push(event.can_veto).one? ? event.veto : event.skip }
    before = numbers(show.get_size)
    client = numbers(frame.get_client_size)
    xdotool("windowsize", frame.get_hwnd, client[0] + 50, client[1] + 20)
    assert_eventually([before[0] + 50, before[1] + 20]) { size }

    active(frame)
    press("alt+F4")
    assert_eventually([true]) { @log }
    refute ended?(frame)
    active(frame)
    press("alt+F4")
    wait_until { ended?(frame) }
  end

  def test_passing_events_on
    other = new_frame
    other.evt_menu(1) { |event| @log << event.get_event_object }
    source = Wx::Frame.new(nil, -1, "source")
    source.evt_menu(1) { |event| other.AddPendingEvent(event) || @log.push(other.ProcessEvent(event)) }
    source.command(1)
    source.free
    assert_eventually([source, true, nil]) { @log }
  end

  def test_a_disabled_handler_keeps_its_blocks
    frame.evt_menu(1) { @log << frame.GetEvtHandlerEnabled }
    [1, true].each do |flag|
      frame.SetEvtHandlerEnabled(flag)
      frame.command(1)
    end
    assert_equal [true], @log
  end

  def test_pushed_and_chained_handlers
    first, second, last = Array.new(3) { Wx::Window.new(frame, -1) }
    { first:, second:, last:, frame: }.each { |name, window| window.evt_menu(1) { |event| event.skip(@log << name) } }
    frame.push_event_handler(second)
    frame.push_event_handler(first)
    frame.SetNextHandler(last)
    frame.command(1)
    assert_equal %i[first second frame last], @log.slice!(0..)
    assert_same first, frame.get_event_handler
    assert_instance_of Wx::EvtHandler, second.GetPreviousHandler
    assert_refused { last.SetNextHandler(first) }

    assert_equal [true, false], [frame.remove_event_handler(second), frame.remove_event_handler(second)]
    assert_nil frame.pop_event_handler(true)
    assert ended?(first)
    last.destroy
    frame.command(1)
    assert_equal [[:frame], nil], [@log, frame.GetNextHandler]
    assert_refused { frame.pop_event_handler }
  end
end
