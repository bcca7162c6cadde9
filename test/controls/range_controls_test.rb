# frozen_string_literal: true

require "test_helper"

class RangeControlsTest < WxTest
  def colours(window)
    x, y = screen_position(window, 0, 0)
    width, height = numbers(window.get_size)
    tool("import", "-silent", "-window", "root", "-crop", "#{width}x#{height}+#{x}+#{y}", "-depth", 8, "rgb:-")
  end

  def focused(control)
    show
    control.set_focus
    wait_until { Wx::Window.find_focus&.get_id == control.get_id }
    control
  end

  def test_a_slider_sends_scroll_events_that_no_veto_touches
    slider = Wx::Slider.new(frame, 41, 5, 0, 10, nil, Wx::Size.new(200, -1))
    events = []
    %i[evt_spin evt_spin_up evt_spin_down].each do |connect|
      frame.send(connect, 41) do |event|
        event.veto
        events << [event.class, event.get_position, event.is_allowed]
        event.allow
      end
    end
    moved = nil
    frame.evt_slider(41) { |event| moved = event.get_int }
    focused(slider)
    press("Right")
    wait_until { moved && events.any? }
    assert_equal [6, 6], [moved, slider.get_value]
    assert_equal [[Wx::SpinEvent, 6, true]], events.uniq
  end

  def test_a_spin_control_takes_keys_and_reports_them
    spin = Wx::SpinCtrl.new(frame, 42, "7", nil, nil, Wx::SP_ARROW_KEYS, 0, 10, 3, "Drehfeld")
    # The toolkit lets the text win over the initial value.
    assert_equal ["Drehfeld", 0, 10, 7], [spin.get_name, spin.get_min, spin.get_max, spin.get_value]
    events = []
    frame.evt_spinctrl(42) do |event|
      event.veto
      events << [event.class, event.get_position, event.is_allowed]
    end
    focused(spin)
    press("Up")
    assert_eventually(8) { spin.get_value }
    wait_until { events.any? }
    assert_equal [Wx::SpinEvent, 8, false], events.first
    spin.set_value(99)
    assert_equal 10, spin.get_value
    assert_refused { spin.set_range(5, 1) }
    assert_equal [0, 10], [spin.get_min, spin.get_max]
  end

  def test_a_spin_control_whose_range_ends_below_its_start
    spin = Wx::SpinCtrl.new(frame, -1, "", nil, nil, 0, 5, -1, 1)
    show
    spin.clear
    spin.set_value(3)
    assert_equal [5, 5, 5], [spin.get_min, spin.get_max, spin.get_value]
  end

  def test_a_click_on_a_spin_button
    button = Wx::SpinButton.new(frame, 43, nil, Wx::Size.new(60, 30))
    button.set_range(0, 5)
    ups = []
    frame.evt_spin_up(43) { |event| ups << [event.class, event.get_position] }
    show
    # A horizontal spin button is a pair of arrows: the right one counts up.
    click(button, button.get_size.x - 8)
    wait_until { ups.any? }
    assert_equal [[Wx::SpinEvent, 1]], ups
    assert_equal 1, button.get_value
  end

  def test_a_gauge_shows_its_value
    gauge = Wx::Gauge.new(frame, -1, 100, nil, Wx::Size.new(200, 20))
    assert_equal ["gauge", 0], [gauge.get_name, gauge.get_value]
    show
    wait_until { colours(gauge).bytes.uniq.size > 1 }
    empty = colours(gauge)
    gauge.set_value(100)
    wait_until("the bar to fill") { colours(gauge) != empty }
    assert_refused { gauge.set_value(-1) }
    assert_equal [100, 100], [gauge.get_value, gauge.get_range]
  end

  def test_slider_settings_and_their_limits
    slider = Wx::Slider.new(frame, -1, 5, 0, "10")
    assert_equal [0, 0], [slider.get_min, slider.get_max], "a String maximum is ignored"
    slider.set_range(0, 100)
    slider.set_selection(10, 20)
    assert_equal [10, 20], [slider.get_sel_start, slider.get_sel_end]
    slider.clear_sel
    slider.set_thumb_length(25)
    assert_equal 25, slider.get_thumb_length
    slider.set_tick_freq(10, 0)
    assert_equal 10, slider.get_tick_freq
    [-> { slider.set_range(9, 1) }, -> { slider.set_tick_freq(0, 0) }, -> { slider.set_thumb_length(0) }]
      .each { |call| assert_refused(&call) }
    assert_equal [0, 100, 25, 10], [slider.get_min, slider.get_max, slider.get_thumb_length, slider.get_tick_freq]
  end

  def test_scroll_bars
    bar = Wx::ScrollBar.new(frame, -1)
    assert_equal ["scrollBar", false], [bar.get_name, bar.is_vertical]
    bar.set_scrollbar(20, 10, 100, 10)
    assert_equal [20, 10, 100, 10], [bar.get_thumb_position, bar.get_thumb_size, bar.get_range, bar.get_page_size]
    assert_refused(false) { bar.create(frame, -1) }
    assert_refused { bar.set_scrollbar(0, -1, 100, 10) }
    assert Wx::ScrollBar.new(frame, -1, nil, nil, Wx::SB_VERTICAL).is_vertical
  end
end
