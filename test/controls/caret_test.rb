# frozen_string_literal: true

require "test_helper"

class CaretTest < WxTest
  def window = @window ||= Wx::Window.new(frame, -1, nil, Wx::Size.new(100, 100))

  def test_a_caret_blinks_in_its_window
    window.set_background_colour(Wx::Colour.new(255, 255, 255))
    # A caret without height counts as shown, and appears once it has one.
    caret = Wx::Caret.new(window, Wx::Size.new(4, 0))
    window.set_caret(caret)
    caret.move_xy(10, 10)
    show
    caret.show
    window.set_focus
    assert_equal [true, false], [caret.is_visible, caret.is_ok]
    caret.set_size_xy(4, 20)
    # A blinking caret shows the inverse of white now and then.
    wait_until("the caret to show") { screen_pixel(window, 11, 15) != [255, 255, 255] }
    assert_equal [[10, 10], [4, 20], true], [numbers(caret.get_position), numbers(caret.get_size), caret.is_ok]
  end

  def test_showing_is_counted
    caret = Wx::Caret.new(window, Wx::Size.new(2, 10))
    window.set_caret(caret)
    caret.show
    caret.show(1)
    caret.hide
    assert caret.is_visible
    caret.show(nil)
    refute caret.is_visible
    refute_same caret.get_size, caret.get_size
    caret.set_size_xy(0, 5)
    refute caret.is_ok
    assert_raises(ArgumentError) { caret.set_size(Wx::Size.new(5000, 1)) }
    assert_equal [0, 5], numbers(caret.get_size)
  end

  # The blink time is the process's own, and a caret that blinked without pause would keep Wx.yield from returning.
  def test_a_negative_blink_time_stops_the_blinking
    assert_script_prints("0 true\n", <<~RUBY)
      window = Wx::Window.new(frame, -1)
      frame.show
      Wx::Caret.set_blink_time(-1)
      caret = Wx::Caret.new(window, Wx::Size.new(2, 10))
      window.set_caret(caret)
      caret.show
      Wx.yield
      puts "\#{Wx::Caret.get_blink_time} \#{caret.is_visible}"
    RUBY
  end

  def test_the_caret_knows_its_window
    assert_same frame, Wx::Caret.new(frame, Wx::Size.new(1, 1)).get_window
    assert_same window, Wx::Caret.new(window, Wx::Size.new(1, 1)).get_window
  end

  def test_one_window_and_nothing_after_it
    caret = Wx::Caret.new(window, Wx::Size.new(2, 10))
    window.set_caret(caret)
    assert_raises(ArgumentError) { Wx::Window.new(frame, -1).set_caret(caret) }
    loose = Wx::Caret.new(window, Wx::Size.new(2, 10))
    other = Wx::Window.new(frame, -1)
    assert_refused { other.set_caret(loose) }
    assert_nil other.get_caret
    window.destroy
    Wx.yield
    collect_garbage
    assert_ended { caret.is_visible }
    assert_ended { loose.show }
    other.destroy
    Wx.yield
  end
end
