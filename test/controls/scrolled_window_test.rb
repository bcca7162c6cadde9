# frozen_string_literal: true

require "test_helper"

class ScrolledWindowTest < WxTest
  # Draws a red square at (0, 300) and a blue one at (0, 0), in the coordinates of the whole scrolled area.
  class Canvas < Wx::ScrolledWindow
    attr_reader :draws, :last_dc

    def on_draw(dc)
      @last_dc = dc
      (@draws ||= []) << dc.class
      dc.set_pen(Wx::TRANSPARENT_PEN)
      dc.set_brush(Wx::BLUE_BRUSH)
      dc.draw_rectangle(0, 0, 50, 50)
      dc.set_brush(Wx::RED_BRUSH)
      dc.draw_rectangle(0, 300, 50, 50)
    end
  end

  def canvas
    @canvas ||= Canvas.new(frame, -1, nil, Wx::Size.new(200, 150)).tap do |canvas|
      canvas.set_background_colour(Wx::Colour.new(255, 255, 255))
      canvas.set_scrollbars(10, 10, 40, 60)
    end
  end

  def test_on_draw_draws_at_the_scrolled_position
    show
    assert_eventually([0, 0, 255]) { screen_pixel(canvas, 10, 10) }
    canvas.scroll(0, 30)
    assert_equal [0, 30], canvas.get_view_start
    assert_eventually([255, 0, 0]) { screen_pixel(canvas, 10, 10) }
    assert_equal [255, 255, 255], screen_pixel(canvas, 10, 60)
    assert_equal [Wx::DC], canvas.draws.uniq
    assert_ended { canvas.last_dc.draw_rectangle(0, 0, 5, 5) }
    assert_equal [[0, -300], [0, 300]], [canvas.calc_scrolled_position(0, 0), canvas.calc_unscrolled_position(0, 0)]
  end

  def test_scroll_settings
    assert_equal [[10, 10], [400, 600]], [canvas.get_scroll_pixels_per_unit, canvas.get_virtual_size]
    canvas.set_scroll_rate(5, 0)
    assert_equal [5, 0], canvas.get_scroll_pixels_per_unit
    assert_refused { canvas.set_scroll_rate(-1, 1) }
    assert_refused { canvas.set_scrollbars(1 << 20, 1, 1 << 20, 1) }
    assert_equal [5, 0], canvas.get_scroll_pixels_per_unit
    assert_equal ["scrolledWindow", true], [canvas.get_name, canvas.is_a?(Wx::Panel)]
  end

  def test_a_missing_on_draw_is_reported_once
    plain = Wx::ScrolledWindow.new(frame, -1, nil, Wx::Size.new(100, 100))
    _, warnings = capture_io do
      show
      2.times { painted(plain) }
    end
    assert_equal 1, warnings.scan("undefined method `on_draw'").size
  end

  def test_a_target_window_is_scrolled_in_its_place
    target = Wx::Window.new(canvas, -1, nil, Wx::Size.new(100, 100))
    canvas.set_target_window(target)
    canvas.scroll(0, 2)
    target.destroy
    Wx.yield
    canvas.scroll(0, 5)
    assert_equal [0, 5], canvas.get_view_start
  end
end
