# frozen_string_literal: true

require "test_helper"

class StatusBarTest < WxTest
  def test_fields_and_their_texts
    bar = frame.create_status_bar
    assert_same bar, frame.get_status_bar
    bar.set_fields_count(3)
    bar.set_status_widths([-1, 80, 40])
    bar.set_status_text("Grüße, 世界", 1)
    bar.push_status_text("vorübergehend", 1)
    assert_equal ["vorübergehend", 3, 3], [bar.get_status_text(1), bar.get_fields_count(1, 2), bar.get_fields_count]
    bar.pop_status_text(1)
    assert_equal "Grüße, 世界", bar.get_status_text(1)
    show
    wait_until { bar.get_field_rect(2)&.width.to_i > 30 }
    first, second, third = (0..2).map { |field| numbers(bar.get_field_rect(field)) }
    assert_operator second[0], :>, first[0]
    assert_operator third[0], :>, second[0]
    assert_in_delta 80, second[2], 8
    assert_nil bar.get_field_rect(3)
    assert_nil bar.get_field_rect(-1)
  end

  def test_bad_widths_are_refused
    bar = Wx::StatusBar.new(frame, -1)
    assert_equal ["statusBar", Wx::ST_SIZEGRIP], [bar.get_name, bar.get_window_style_flag & Wx::ST_SIZEGRIP]
    bar.set_fields_count(2)
    assert_refused { bar.set_status_widths([10]) }
    assert_refused { bar.set_status_widths([10, 1 << 20]) }
    assert_raises(ArgumentError) { Wx::StatusBar.new(frame) }
    assert_raises(TypeError) { Wx::StatusBar.new("frame", -1) }
  end

  def test_one_owner_and_nothing_after_it
    bar = frame.create_status_bar
    assert_raises(ArgumentError) { new_frame.set_status_bar(bar) }
    assert_same bar, frame.get_status_bar
    frame.destroy
    Wx.yield
    assert_ended { bar.get_fields_count }
  end
end
