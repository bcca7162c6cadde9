# frozen_string_literal: true

require "test_helper"

class StockObjectsTest < WxTest
  NAMES = %i[DEFAULT_POSITION DEFAULT_SIZE DEFAULT_DATE_TIME NULL_BITMAP NULL_COLOUR NULL_FONT NULL_PEN NULL_BRUSH
             STANDARD_CURSOR HOURGLASS_CURSOR CROSS_CURSOR RED_PEN CYAN_PEN GREEN_PEN BLACK_PEN WHITE_PEN
             TRANSPARENT_PEN BLACK_DASHED_PEN GREY_PEN MEDIUM_GREY_PEN LIGHT_GREY_PEN BLUE_BRUSH GREEN_BRUSH
             WHITE_BRUSH BLACK_BRUSH GREY_BRUSH MEDIUM_GREY_BRUSH LIGHT_GREY_BRUSH TRANSPARENT_BRUSH CYAN_BRUSH
             RED_BRUSH BLACK WHITE RED BLUE GREEN CYAN LIGHT_GREY NORMAL_FONT SMALL_FONT ITALIC_FONT SWISS_FONT].freeze

  def components(colour) = [colour.red, colour.green, colour.blue]

  def pixel_drawn_with(pen)
    bitmap = Wx::Bitmap.new(5, 5)
    dc = Wx::MemoryDC.new
    dc.select_object(bitmap)
    dc.set_background(Wx::WHITE_BRUSH)
    dc.clear
    dc.set_pen(pen)
    dc.draw_line(0, 2, 5, 2)
    dc.free
    image = bitmap.convert_to_image
    [image.get_red(2, 2), image.get_green(2, 2), image.get_blue(2, 2)]
  end

  def test_each_constant_is_an_object_of_its_own
    objects = NAMES.map { Wx.const_get(_1) }
    assert_equal 42, objects.map(&:object_id).uniq.size
    assert_equal [Wx::Cursor], %i[STANDARD_CURSOR HOURGLASS_CURSOR CROSS_CURSOR].map { Wx.const_get(_1).class }.uniq
    assert(%i[STANDARD_CURSOR HOURGLASS_CURSOR CROSS_CURSOR NORMAL_FONT SWISS_FONT RED_PEN BLUE_BRUSH].all? { Wx.const_get(_1).ok })
    refute(%i[NULL_BITMAP NULL_COLOUR NULL_FONT NULL_PEN NULL_BRUSH].any? { Wx.const_get(_1).ok })
    assert_equal [[255, 0, 0], [0, 0, 255], [0, 0, 0]], [components(Wx::RED), components(Wx::BLUE_BRUSH.get_colour),
                                                          components(Wx::BLACK_PEN.get_colour)]
    refute Wx::DEFAULT_DATE_TIME.is_valid
  end

  def test_defaults_stay_as_they_are
    window = Wx::Window.new(frame, -1, Wx::DEFAULT_POSITION, Wx::DEFAULT_SIZE)
    window.get_size.set_width(7)
    frame.set_size(Wx::DEFAULT_SIZE)
    assert_equal [[-1, -1], [-1, -1]], [numbers(Wx::DEFAULT_SIZE), numbers(Wx::DEFAULT_POSITION)]
  end

  def test_a_stock_pen_is_the_toolkits_own
    Wx::RED_PEN.set_colour(Wx::GREEN)
    assert_equal [[0, 255, 0]] * 2, [pixel_drawn_with(Wx::RED_PEN), components(Wx::RED_PEN.get_colour)]
    assert_equal [255, 255, 255], pixel_drawn_with(Wx::NULL_PEN), "the null pen draws nothing"
  ensure
    Wx::RED_PEN.set_colour(255, 0, 0)
  end
end
