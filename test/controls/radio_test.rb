# frozen_string_literal: true

require "test_helper"

class RadioTest < WxTest
  def test_clicks_on_radio_controls_reach_the_blocks
    sizer = Wx::BoxSizer.new(Wx::VERTICAL)
    box = Wx::RadioBox.new(frame, 61, "Größe", nil, nil, %w[klein mittel groß], 1, Wx::RA_SPECIFY_COLS)
    first = Wx::RadioButton.new(frame, 62, "Erste", nil, nil, Wx::RB_GROUP)
    second = Wx::RadioButton.new(frame, 63, "Zweite")
    [box, first, second].each { |control| sizer.add(control) }
    frame.set_sizer(sizer)
    events = []
    frame.evt_radiobox(61) { |event| events << [event.class, event.get_int, event.get_string] }
    frame.evt_radiobutton(63) { |event| events << [event.class, event.get_id] }
    show
    third_button_y = box.get_size.y - 15
    click(box, 15, third_button_y)
    wait_until { events.size == 1 }
    click(second, 8, second.get_size.y / 2)
    wait_until { events.size == 2 }
    assert_equal [[Wx::CommandEvent, 2, "groß"], [Wx::CommandEvent, 63]], events
    assert_equal ["groß", false, true], [box.get_string_selection, first.get_value, second.get_value]
  end

  def test_values_and_defaults
    box = Wx::RadioBox.new(frame, -1, "", nil, nil, %w[a b c], 2.5)
    assert_equal ["radioBox", "a"], [box.get_name, box.get_string_selection]
    box.set_string_selection("c")
    assert_equal "c", box.get_string_selection
    assert_refused("") { box.get_string(3) }
    assert_equal "", Wx::RadioBox.new(frame).get_string_selection

    button = Wx::RadioButton.new(frame, -1, "Knopf")
    button.set_value(true)
    button.set_value(1)
    refute button.get_value, "only true selects"
    assert_equal "radioButton", button.get_name
  end
end
