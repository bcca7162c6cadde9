# frozen_string_literal: true

require "test_helper"

class ButtonTest < WxTest
  class Checker < Wx::Validator
    def initialize(log, name)
      super()
      @log = log
      @name = name
    end

    def copy = self.class.new(@log, @name)
    def validate(_parent) = @log.push([@name, get_window&.get_label]) && true
  end

  def test_clicks_reach_the_blocks
    sizer = Wx::BoxSizer.new(Wx::VERTICAL)
    button = Wx::Button.new(frame, 11, "Drück mich")
    toggle = Wx::ToggleButton.new(frame, 12, "Umschalten")
    check = Wx::CheckBox.new(frame, 13, "Häkchen")
    [button, toggle, check].each { |control| sizer.add(control, 0, Wx::EXPAND) }
    frame.set_sizer(sizer)
    events = []
    frame.evt_button(11) { |event| events << [event.class, event.get_id] }
    frame.evt_togglebutton(12) { |event| events << [event.class, event.get_id, event.get_int] }
    frame.evt_checkbox(13) { |event| events << [event.class, event.get_id, event.is_checked] }
    show
    [button, toggle, check].each_with_index do |control, i|
      click(control, 8, control.get_size.y / 2)
      wait_until { events.size == i + 1 }
    end
    assert_equal [[Wx::CommandEvent, 11], [Wx::CommandEvent, 12, 1], [Wx::CommandEvent, 13, true]], events
    assert_equal [true, true, true], [toggle.get_value, check.get_value, check.is_checked]
  end

  def test_a_toggle_button_does_what_a_button_does
    toggle = Wx::ToggleButton.new(frame, -1, "Grüße")
    assert_kind_of Wx::Button, toggle
    assert_equal ["Grüße", "checkBox"], [toggle.get_label, toggle.get_name]
    toggle.set_label("Tschüß")
    assert_equal "Tschüß", toggle.get_label
    assert_equal numbers(Wx::Button.new(frame, -1, "x").get_default_size), numbers(toggle.get_default_size)
    assert_refused { toggle.set_default }
    toggle.set_value(0)
    assert toggle.get_value
    toggle.set_value(nil)
    refute toggle.get_value
  end

  def test_constructors_and_their_defaults
    button = Wx::Button.new(frame, -1, "OK")
    assert_equal ["button", "OK"], [button.get_name, button.get_label]
    assert_raises(TypeError) { Wx::Button.new(frame, -1, 5) }
    refute_same button.get_default_size, button.get_default_size

    line = Wx::StaticLine.new(frame, -1, nil, nil, Wx::LI_VERTICAL)
    assert line.get_window_style_flag.anybits?(Wx::LI_VERTICAL)
    assert Wx::StaticLine.new(frame, -1, nil, nil, (2**40) | Wx::LI_VERTICAL).get_window_style_flag.anybits?(Wx::LI_HORIZONTAL)
    assert_equal ["", "message"], [Wx::StaticText.new(frame, -1, 42).get_label, Wx::StaticText.new(frame).get_name]
    assert_equal "staticBox", Wx::StaticBox.new(frame, -1, "Kasten").get_name
    assert_raises(TypeError) { Wx::StaticText.new(frame, -1, "", Wx::Size.new(1, 2)) }
  end

  def test_validators_from_the_constructor_and_later
    log = []
    Wx::Button.new(frame, -1, "eins", nil, nil, 0, Checker.new(log, 1))
    Wx::CheckBox.new(frame, -1, "zwei", Wx::DEFAULT_POSITION, Wx::DEFAULT_SIZE, 0, Checker.new(log, 2))
    Wx::ToggleButton.new(frame, -1, "drei").set_validator(Checker.new(log, 3))
    collect_garbage
    assert frame.validate
    # Toggle buttons are not among the classes that a validator's window is found as.
    assert_equal [[1, "eins"], [2, "zwei"], [3, nil]], log
  end

  def test_static_controls_and_bitmaps_show
    text = Wx::StaticText.new(frame, -1, "Grüße aus Köln – 日本")
    text.set_label("Straße")
    assert_equal "Straße", text.get_label
    picture = Wx::StaticBitmap.new(frame, -1, solid(0, 0, 255), Wx::Point.new(100, 50))
    bitmap_button = Wx::BitmapButton.new(frame, -1, solid(0, 200, 0), Wx::Point.new(200, 50))
    bitmap_button.set_bitmap_disabled(solid(9, 9, 9))
    assert_equal [16, 16], [bitmap_button.get_bitmap_disabled.get_width, bitmap_button.get_bitmap_label.get_height]
    show
    assert_eventually([0, 0, 255]) { screen_pixel(picture) }
    picture.set_bitmap(solid(255, 0, 0))
    assert_eventually([255, 0, 0]) { screen_pixel(picture) }
    assert_eventually([0, 200, 0]) { screen_pixel(bitmap_button) }
  end
end
