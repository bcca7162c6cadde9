# frozen_string_literal: true

require "test_helper"
require "fiddle/import"
require "tmpdir"

class DrawingObjectsTest < WxTest
  Wx.init_all_image_handlers

  # What the X server shows as the pointer.
  module ScreenCursor
    extend Fiddle::Importer
    dlload "libX11.so.6", "libXfixes.so.3"
    extern "void* XOpenDisplay(char*)"
    extern "void* XFixesGetCursorImage(void*)"
    extern "int XFree(void*)"
    Image = struct(["short x", "short y", "unsigned short width", "unsigned short height", "unsigned short xhot",
                    "unsigned short yhot", "unsigned long cursor_serial", "void* pixels", "unsigned long atom",
                    "char* name"])

    def self.serial
      @display ||= XOpenDisplay(nil)
      image = XFixesGetCursorImage(@display)
      Image.new(image).cursor_serial
    ensure
      XFree(image) if image
    end
  end

  def components(colour) = [colour.red, colour.green, colour.blue]

  def bitmap(width = 8, height = 8) = Wx::Bitmap.new(width, height)

  def test_colours
    assert_equal [false, [44, 0, 255], [255, 0, 0], [255, 0, 0]],
                 [Wx::Colour.new.ok, components(Wx::Colour.new(300, 0, -1)), components(Wx::Colour.new("RED", 5)),
                  components(Wx::Colour.new("red"))]
    refute Wx::Colour.new("no such colour").ok
    assert_raises(TypeError) { Wx::Colour.new(1, "2", 3) }
  end

  def test_pens
    pen = Wx::Pen.new
    assert_equal [false, 0, false, [], false], [pen.ok, pen.get_width, pen.get_colour.ok, pen.get_dashes,
                                                 pen.get_stipple.ok]
    pen = Wx::Pen.new("BLUE", 2, Wx::SOLID)
    assert_equal [true, 2, [0, 0, 255], Wx::SOLID], [pen.ok, pen.get_width, components(pen.get_colour), pen.get_style]
    pen.set_dashes([2, 300])
    assert_equal [2, 44], pen.get_dashes
    pen.set_dashes(nil)
    assert_equal [], pen.get_dashes
    assert_nil pen.set_colour(1, 2)
    pen.set_colour(Wx::RED)
    pen.set_cap(Wx::CAP_BUTT)
    pen.set_join(Wx::JOIN_MITER)
    assert_equal [[255, 0, 0], Wx::CAP_BUTT, Wx::JOIN_MITER], [components(pen.get_colour), pen.get_cap, pen.get_join]
    stippled = Wx::Pen.new(bitmap(6, 6), 3)
    assert_equal [Wx::STIPPLE, 6, 3], [stippled.get_style, stippled.get_stipple.get_width, stippled.get_width]
    [-> { Wx::Pen.new("red") }, -> { Wx::Pen.new("red", 1, Wx::SOLID, 4) }, -> { pen.set_width(-1) },
     -> { Wx::Pen.new(Wx::RED, 70_000, Wx::SOLID) }].each { |call| assert_raises(ArgumentError, &call) }
    assert_raises(TypeError) { Wx::Pen.new(nil, 1, Wx::SOLID) }
  end

  def test_a_wide_pen_draws_wide
    image = Wx::Bitmap.new(20, 20).tap do |canvas|
      dc = Wx::MemoryDC.new
      dc.select_object(canvas)
      dc.set_pen(Wx::Pen.new(Wx::RED, 6, Wx::SOLID))
      dc.draw_line(0, 10, 20, 10)
      dc.free
    end.convert_to_image
    assert_equal [[255, 0, 0], [0, 0, 0]], [[image.get_red(5, 8), image.get_green(5, 8), image.get_blue(5, 8)],
                                            [image.get_red(5, 3), image.get_green(5, 3), image.get_blue(5, 3)]]
  end

  def test_brushes
    brush = Wx::Brush.new
    assert_equal [false, false, false], [brush.ok, brush.get_colour.ok, brush.get_stipple.ok]
    brush = Wx::Brush.new("GREEN", Wx::SOLID)
    brush.set_colour(1, 2, 3)
    assert_equal [[1, 2, 3], Wx::SOLID], [components(brush.get_colour), brush.get_style]
    brush.set_style(Wx::CROSSDIAG_HATCH)
    assert_equal Wx::CROSSDIAG_HATCH, brush.get_style
    stippled = Wx::Brush.new(bitmap(5, 5))
    assert_equal [Wx::STIPPLE, 5], [stippled.get_style, stippled.get_stipple.get_width]
    assert_raises(ArgumentError) { Wx::Brush.new("red", Wx::SOLID, 1) }
  end

  def test_fonts
    font = Wx::Font.new(10, Wx::SWISS, Wx::NORMAL, Wx::NORMAL)
    assert_equal [true, 10, false, Wx::SWISS], [font.ok, font.get_point_size, font.get_underlined, font.get_family]
    font.set_underlined(1)
    font.set_point_size(14)
    font.set_weight(Wx::BOLD)
    assert_equal [true, 14, Wx::FONTWEIGHT_BOLD], [font.get_underlined, font.get_point_size, font.get_weight]
    italic = Wx::Font.new(12, Wx::ROMAN, Wx::ITALIC, Wx::NORMAL, true, "", 0)
    assert_equal [true, Wx::ITALIC], [italic.get_underlined, italic.get_style]
    encoding = Wx::Font.get_default_encoding
    Wx::Font.set_default_encoding(Wx::FONTENCODING_ISO8859_1)
    assert_equal Wx::FONTENCODING_ISO8859_1, Wx::Font.get_default_encoding
    Wx::Font.set_default_encoding(encoding)
    assert_raises(ArgumentError) { Wx::Font.new(5000, Wx::SWISS, Wx::NORMAL, Wx::NORMAL) }

    empty = Wx::Font.new
    _, warnings = capture_io { assert_equal [false, 0, ""], [empty.ok, empty.get_point_size, empty.get_face_name] }
    assert_match(/invalid font/, warnings)
    empty.set_point_size(13) # It starts from the normal font.
    assert_equal [true, 13], [empty.ok, empty.get_point_size]
    assert_fatal("No matching constructor found", "Wx::Font.new(10)")
  end

  def test_cursors
    Dir.mktmpdir do |folder|
      name = File.join(folder, "cursor.png")
      Wx::Image.new(16, 16).save_file(name)
      assert Wx::Cursor.new(name, Wx::BITMAP_TYPE_PNG, 2.5, 3).ok, "a Float hot spot is left out"
      refute Wx::Cursor.new(File.join(folder, "missing.png"), Wx::BITMAP_TYPE_PNG).ok
      assert_raises(ArgumentError) { Wx::Cursor.new(name) }
    end
    cursor = Wx::Cursor.new(Wx::CURSOR_HAND)
    assert_equal [true, true, false], [cursor.ok, Wx::Cursor.new(Wx::Image.new(8, 8)).ok, Wx::Cursor.new.ok]
    assert_operator cursor.get_width, :>, 0
    [-> { cursor.convert_to_image }, -> { cursor.get_mask }, -> { cursor.set_mask(Wx::Mask.new) }].each do |call|
      assert_raises(TypeError, &call)
    end
    assert_raises(ArgumentError) { Wx::Cursor.new(Wx::Image.new(2000, 8)) }
  end

  def test_the_busy_cursor_ends_with_its_block
    show
    point_at(frame)
    normal = wait_until { ScreenCursor.serial }
    assert_nil Wx::BusyCursor.busy
    busy = nil
    assert_nil(Wx::BusyCursor.busy { busy = wait_until("the busy cursor") { ScreenCursor.serial != normal && ScreenCursor.serial } })
    refute_equal normal, busy
    [
      -> { Wx::BusyCursor.busy { raise "failed" } rescue nil },
      -> { [1].each { Wx::BusyCursor.busy { break } } },
      -> { catch(:out) { Wx::BusyCursor.busy { throw :out } } }
    ].each do |leave|
      leave.call
      assert_eventually(normal) { ScreenCursor.serial }
    end
  end

  def test_palettes
    palette = Wx::Palette.new([0, 255, 300], [0, 0, 0], [0, 0, 0, 9])
    assert_equal [true, 1, [44, 0, 0], nil, nil], [palette.ok, palette.get_pixel(250, 0, 0), palette.get_rgb(2),
                                                   palette.get_rgb(3), palette.get_rgb(-1)]
    assert_raises(ArgumentError) { Wx::Palette.new([1, 2], [1], [1, 2]) }
    assert_raises(TypeError) { Wx::Palette.new([1, 2], nil, [1, 2]) }
  end

  def test_regions
    region = Wx::Region.new(0, 0, 10, 10)
    # Outside, partly inside and inside are 0, 1 and 2.
    assert_equal [2, 0, 1, 2],
                 [region.contains(5, 5), region.contains(Wx::Point.new(20, 20)),
                  region.contains(Wx::Rect.new(5, 5, 10, 10)), region.contains(1, 1, 2, 2)]
    assert region.union(Wx::Rect.new(20, 20, 5, 5))
    assert_equal [0, 0, 25, 25], region.get_box
    assert region.subtract(Wx::Region.new(Wx::Point.new(0, 0), Wx::Point.new(10, 10)))
    assert_equal 0, region.contains(5, 5)
    assert region.offset(1, 1)
    assert_equal [21, 21, 5, 5], region.get_box
    region.clear
    assert region.is_empty

    triangle = Wx::Region.new(3, [Wx::Point.new(0, 0), Wx::Point.new(10, 0), Wx::Point.new(0, 10), Wx::Point.new(9, 9)])
    assert_equal [2, 0], [triangle.contains(2, 2), triangle.contains(8, 8)]
    assert Wx::Region.new.is_empty
    [-> { Wx::Region.new(4, [Wx::Point.new(0, 0)] * 3) }, -> { Wx::Region.new(3) },
     -> { Wx::Region.new(Wx::Rect.new(0, 0, -5, 5)) }].each { |call| assert_raises(ArgumentError, &call) }
    assert_raises(TypeError) { Wx::Region.new(3, [[0, 0], [1, 1], [2, 0]]) }
  end

  def test_memory_stays_flat
    skip "the sanitizer keeps freed memory for a while" if SANITIZED
    ["Wx::Colour.new(1, 2, 3)", 'Wx::Pen.new("red", 1, Wx::SOLID)', "Wx::Size.new(1, 2)"].each do |code|
      assert_operator peak_growth(code, 1_000_000), :<, 150, code
    end
  end
end
