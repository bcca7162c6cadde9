# frozen_string_literal: true

require "test_helper"

class DCTest < WxTest
  WHITE = [255, 255, 255].freeze
  BLACK = [0, 0, 0].freeze
  RED = [255, 0, 0].freeze
  BLUE = [0, 0, 255].freeze

  # Draws on a white bitmap and gives back what it shows, as an image.
  def drawn(width = 20, height = 20)
    bitmap = Wx::Bitmap.new(width, height)
    dc = Wx::MemoryDC.new
    dc.select_object(bitmap)
    dc.set_background(Wx::WHITE_BRUSH)
    dc.clear
    yield dc
    dc.select_object(Wx::NULL_BITMAP)
    dc.free
    bitmap.convert_to_image
  end

  def rgb(image, x, y) = [image.get_red(x, y), image.get_green(x, y), image.get_blue(x, y)]

  def components(colour) = [colour.red, colour.green, colour.blue]

  def points(*pairs) = pairs.map { Wx::Point.new(*_1) }

  def filled(dc, brush = Wx::BLACK_BRUSH)
    dc.set_pen(Wx::TRANSPARENT_PEN)
    dc.set_brush(brush)
    dc
  end

  def test_shapes_reach_the_pixels_of_the_bitmap
    square = points([0, 0], [19, 0], [19, 19], [0, 19])
    {
      # what is drawn => a pixel that it covers, if any, and one that it leaves white
      ->(dc) { dc.draw_line(0, 5, 20, 5) } => [[3, 5], [3, 8]],
      ->(dc) { dc.draw_point(7, 7) } => [[7, 7], [8, 8]],
      ->(dc) { filled(dc).draw_rectangle(2, 2, 6, 6) } => [[4, 4], [9, 9]],
      ->(dc) { filled(dc).draw_circle(10, 10, 5) } => [[10, 10], [1, 1]],
      ->(dc) { filled(dc).draw_circle(Wx::Point.new(10, 10), 5) } => [[10, 10], [1, 1]],
      ->(dc) { filled(dc).draw_ellipse(Wx::Rect.new(0, 5, 20, 10)) } => [[10, 10], [10, 2]],
      ->(dc) { filled(dc).draw_ellipse(Wx::Point.new(0, 5), Wx::Size.new(20, 10)) } => [[10, 10], [10, 2]],
      ->(dc) { filled(dc).draw_rounded_rectangle(0, 0, 20, 20) } => [[10, 10], [0, 0]],
      ->(dc) { filled(dc).draw_rounded_rectangle(0, 0, 20, 20, 1) } => [[1, 1], [10, 25]],
      ->(dc) { dc.draw_lines(points([0, 0], [10, 0]), 2, 5) } => [[5, 5], [5, 0]],
      ->(dc) { filled(dc).draw_polygon(points([0, 0], [19, 0], [0, 19])) } => [[3, 3], [16, 16]],
      # The square twice: inside it, the odd-even rule leaves a hole that the winding rule fills.
      ->(dc) { filled(dc).draw_polygon(square + square) } => [nil, [10, 10]],
      ->(dc) { filled(dc).draw_polygon(square + square, 0, 0, Wx::WINDING_RULE) } => [[10, 10], [10, 25]],
      ->(dc) { dc.set_device_origin(10, 20) || dc.draw_point(0, 0) } => [[10, 20], [0, 0]]
    }.each do |draw, ((x, y), (blank_x, blank_y))|
      image = drawn(20, 30, &draw)
      refute_equal WHITE, rgb(image, x, y), "at #{x}, #{y}" if x
      assert_equal WHITE, rgb(image, blank_x, blank_y), "at #{blank_x}, #{blank_y}"
    end
  end

  def test_colours_text_and_the_clipping_region
    image = drawn(20, 40) do |dc|
      dc.set_pen(Wx::Pen.new(Wx::BLUE, 1, Wx::SOLID))
      dc.draw_line(0, 1, 20, 1)
      filled(dc, Wx::RED_BRUSH)
      dc.set_clipping_region(Wx::Rect.new(10, 10, 10, 10))
      assert_equal [10, 10, 10, 10], dc.get_clipping_box
      dc.draw_rectangle(0, 0, 20, 20)
      dc.destroy_clipping_region
      dc.set_text_foreground(Wx::BLACK)
      dc.draw_text("WW", Wx::Point.new(0, 22))
    end
    assert_equal [BLUE, RED, WHITE], [rgb(image, 5, 1), rgb(image, 15, 15), rgb(image, 5, 15)]
    darkest = (0...20).flat_map { |x| (22...40).map { |y| rgb(image, x, y).sum } }.min
    assert_operator darkest, :<, 150
  end

  def test_bitmaps_and_icons_keep_to_their_masks
    picture = Wx::Image.new(6, 6, ([0, 0, 0] * 3 + [255, 0, 0] * 3).pack("C*") * 6)
    picture.set_mask_colour(0, 0, 0)
    bitmap = Wx::Bitmap.new(picture)
    icon = Wx::Icon.new.tap { _1.copy_from_bitmap(bitmap) }
    image = drawn(20, 20) do |dc|
      dc.draw_bitmap(bitmap, 0, 0, true)
      dc.draw_icon(icon, 10, 0)
      dc.draw_bitmap(bitmap, 0, 10, false)
      assert_refused { dc.draw_bitmap(Wx::Bitmap.new(0, 0), 0, 0, true) }
    end
    assert_equal [WHITE, RED, WHITE, RED, BLACK, RED],
                 [[1, 1], [4, 1], [11, 1], [14, 1], [1, 11], [4, 11]].map { |x, y| rgb(image, x, y) }
  end

  def test_blit_flood_fill_and_get_pixel
    source_bitmap = Wx::Bitmap.new(10, 10)
    source = Wx::MemoryDC.new
    source.select_object(source_bitmap)
    source.set_background(Wx::RED_BRUSH)
    source.clear
    image = drawn do |dc|
      assert dc.blit(5, 5, 4, 4, source, 0, 0)
      assert dc.blit(0, 0, 2, 2, source, 0, 0, Wx::COPY, false, -1, -1)
      dc.draw_line(0, 15, 20, 15)
      dc.set_brush(Wx::BLUE_BRUSH)
      assert dc.flood_fill(1, 19, Wx::Colour.new(255, 255, 255)) # The white part, below the line.
      refute dc.flood_fill(100, 100, Wx::BLUE), "off the surface"
      assert_equal [RED, WHITE, false], [components(dc.get_pixel(6, 6)), components(dc.get_pixel(12, 12)),
                                          dc.get_pixel(-1, 500).ok]
    end
    assert_equal [RED, RED, WHITE, BLUE], [rgb(image, 7, 7), rgb(image, 1, 1), rgb(image, 3, 3), rgb(image, 18, 18)]
  ensure
    source&.free
  end

  # Without the check the fill would never return, so it runs in a process of its own.
  def test_a_fill_of_a_single_pixel_is_refused
    outcome = run_script(<<~RUBY)
      dc = Wx::MemoryDC.new
      dc.select_object(Wx::Bitmap.new(1, 1))
      dc.set_background(Wx::WHITE_BRUSH)
      dc.clear
      dc.set_brush(Wx::BLUE_BRUSH)
      p [dc.flood_fill(0, 0, Wx::Colour.new(255, 255, 255)), dc.flood_fill(0, 0, Wx::RED, Wx::FLOOD_BORDER)]
      p dc.get_pixel(0, 0).then { [_1.red, _1.green, _1.blue] }
    RUBY
    assert_equal ["[false, false]\n#{WHITE}\n", 2], [outcome.out, outcome.err.scan(/warning: .*one pixel/).size]
  end

  def test_a_window_paints_from_its_paint_event
    window = Wx::Window.new(frame, -1, Wx::Point.new(0, 0), Wx::Size.new(100, 100))
    kept = nil
    window.evt_paint do
      window.paint do |dc|
        kept = [dc, dc.get_pen, dc.get_brush]
        filled(dc, Wx::RED_BRUSH).draw_rectangle(0, 0, 100, 50)
        filled(dc, Wx::BLUE_BRUSH).draw_rectangle(0, 50, 100, 50)
        dc.free # Only lets go of the window's device context.
      end
    end
    show
    assert_eventually(RED) { screen_pixel(window, 50, 25) }
    assert_equal BLUE, screen_pixel(window, 50, 75)
    assert_equal Wx::DC, kept[0].class
    assert_raises(RuntimeError) { kept[0].ok }
    kept.drop(1).each { |object| assert_ended { object.ok } }
    window.refresh
    window.update
    assert_equal RED, screen_pixel(window, 50, 25)
  end

  def test_a_paint_dc_lives_only_in_its_paint_event
    window = Wx::Window.new(frame, -1, Wx::Point.new(0, 0), Wx::Size.new(60, 60))
    assert_match(/paint event/, assert_raises(RuntimeError) { Wx::PaintDC.new(window) }.message)
    made = []
    window.evt_paint do
      dc = Wx::PaintDC.new(window)
      made << dc << dc.get_brush
      filled(dc, Wx::GREEN_BRUSH).draw_rectangle(0, 0, *dc.get_size)
      # Freed or not, each ends with the event.
      Wx::PaintDC.new(window).free
    end
    show
    assert_eventually([0, 255, 0]) { screen_pixel(window) }
    made.each { |object| assert_ended { object.ok } }
  end

  def test_what_a_dc_lends_ends_with_it
    dc = Wx::MemoryDC.new
    dc.select_object(Wx::Bitmap.new(10, 10))
    pen, brush, background = dc.get_pen, dc.get_brush, dc.get_background
    dc.free
    [pen, brush, background].each { |object| assert_ended { object.ok } }
    assert_raises(RuntimeError) { dc.clear }
    assert_nil dc.free
    assert_raises(RuntimeError) { Wx::DC.new.clear }
  end

  def test_a_client_dc_ends_with_its_window
    window = Wx::Window.new(frame, -1)
    show
    dc = Wx::ClientDC.new(window)
    pen = dc.get_pen
    assert dc.ok
    window.destroy
    Wx.yield
    assert_ended { dc.draw_line(0, 0, 5, 5) }
    assert_ended { pen.get_width }
    assert_raises(TypeError) { Wx::WindowDC.new(nil) }
  end

  def test_a_client_dc_freed_in_a_handler_is_deleted_once_when_its_window_goes_first
    window = Wx::Window.new(frame, -1)
    show
    dc = Wx::ClientDC.new(window)
    frame.evt_menu(1) { dc.free } # Beneath the handler its memory waits for idle time.
    frame.command(1)
    assert_raises(RuntimeError) { dc.ok }
    window.destroy
    Wx.yield
    other = Wx::ClientDC.new(frame)
    assert other.ok
    other.free
  end

  def test_a_selected_bitmap_outlives_its_wrapper
    dc = Wx::MemoryDC.new
    dc.select_object(Wx::Bitmap.new(10, 10))
    collect_garbage
    dc.set_background(Wx::RED_BRUSH)
    dc.clear
    assert_equal RED, components(dc.get_pixel(5, 5))
  ensure
    dc&.free
  end

  def test_getters_share_the_brush_and_copy_the_font
    drawn do |dc|
      first, second = dc.get_brush, dc.get_brush
      refute_same first, second
      dc.set_brush(Wx::RED_BRUSH)
      assert_equal [RED, RED], [first, second].map { components(_1.get_colour) }
      first.set_colour(Wx::BLUE)
      assert_equal BLUE, components(dc.get_brush.get_colour)

      font = dc.get_font
      font.set_point_size(font.get_point_size + 10)
      refute_equal font.get_point_size, dc.get_font.get_point_size
    end
  end

  def test_the_drawing_state
    drawn do |dc|
      dc.set_axis_orientation(1, 0)
      assert_raises(TypeError) { dc.set_axis_orientation(true, false) }
      dc.set_device_origin(10, 20)
      assert_equal [10, 20], [dc.logical_to_device_x(0), dc.logical_to_device_y(0)]
      dc.set_user_scale(2, 3)
      assert_equal [2.0, 3.0], dc.get_user_scale
      assert_raises(ArgumentError) { dc.set_user_scale(0, 1) }
      dc.set_user_scale(1, 100) # Pango cannot draw such glyphs.
      assert_refused { dc.draw_text("a", 0, 0) }
      assert_refused(-1) { dc.get_char_height }
      dc.set_user_scale(2, 3)
      assert dc.get_optimization
      dc.set_optimization(1)
      refute dc.get_optimization
      assert_nil dc.begin_drawing
      assert_nil dc.end_drawing
      extent = dc.get_text_extent("")
      assert_equal [4, [Integer]], [extent.size, extent.map(&:class).uniq]
      assert_equal [20, 20], dc.get_size
    end
  end

  # A memory DC of one colour.
  def source(brush)
    Wx::MemoryDC.new.tap do |dc|
      dc.select_object(Wx::Bitmap.new(4, 4))
      dc.set_background(brush)
      dc.clear
    end
  end

  def test_a_logical_function_that_cairo_cannot_compose_is_refused
    uncomposed = %i[AND AND_INVERT AND_REVERSE EQUIV NAND NOR OR_INVERT OR_REVERSE SET SRC_INVERT]
    red = source(Wx::RED_BRUSH)
    image = drawn do |dc|
      filled(dc, Wx::RED_BRUSH)
      %i[CLEAR XOR INVERT NO_OP OR COPY].each do |name|
        dc.set_logical_function(Wx.const_get(name))
        assert_equal [name, Wx.const_get(name)], [name, dc.get_logical_function]
      end
      uncomposed.each do |name|
        assert_refused { dc.set_logical_function(Wx.const_get(name)) }
        assert_refused(false) { dc.blit(10, 10, 4, 4, red, 0, 0, Wx.const_get(name)) }
        assert_equal [name, Wx::COPY], [name, dc.get_logical_function]
      end
      dc.draw_rectangle(0, 0, 10, 10)
    end
    assert_equal [RED, WHITE, WHITE], [rgb(image, 5, 5), rgb(image, 12, 12), rgb(image, 15, 5)]
  ensure
    red&.free
  end

  # Cairo's exclusive or of two opaque colours is black.
  def test_the_function_that_a_dc_reports_is_the_one_that_it_draws_with
    red = source(Wx::RED_BRUSH)
    image = drawn do |dc|
      filled(dc, Wx::RED_BRUSH)
      assert dc.blit(0, 0, 4, 4, red, 0, 0, Wx::XOR)
      assert_equal Wx::COPY, dc.get_logical_function
      dc.draw_rectangle(5, 0, 4, 4)
      dc.set_logical_function(Wx::XOR)
      dc.draw_rectangle(10, 0, 4, 4)
    end
    assert_equal [BLACK, RED, BLACK], [rgb(image, 1, 1), rgb(image, 6, 1), rgb(image, 11, 1)]

    # A new bitmap gets the function too.
    dc = Wx::MemoryDC.new
    dc.set_logical_function(Wx::XOR)
    bitmap = Wx::Bitmap.new(4, 4)
    dc.select_object(bitmap)
    dc.set_background(Wx::WHITE_BRUSH)
    dc.clear
    filled(dc, Wx::RED_BRUSH).draw_rectangle(0, 0, 4, 4)
    dc.free
    assert_equal BLACK, rgb(bitmap.convert_to_image, 1, 1)
  ensure
    red&.free
  end

  def test_the_pen_and_brush_that_a_dc_lends_are_the_ones_it_draws_with
    pen = nil
    image = drawn(20, 30) do |dc|
      dc.set_pen(Wx::Pen.new(Wx::BLACK, 1, Wx::SOLID))
      dc.get_pen.set_colour(Wx::BLUE)
      dc.get_pen.set_width(3)
      dc.draw_line(0, 1, 20, 1)
      pen = dc.get_pen
      dc.set_pen(Wx::RED_PEN) # From now on the pen is the red one, and changing it leaves the stock pen alone.
      assert_equal RED, components(pen.get_colour)
      pen.set_width(5)
      dc.draw_line(0, 6, 20, 6)
      pen.set_style(Wx::TRANSPARENT)
      dc.draw_line(0, 11, 20, 11)
      pen.set_style(Wx::USER_DASH)
      pen.set_width(1)
      pen.set_dashes([2, 2])
      dc.draw_line(0, 14, 20, 14)

      dc.set_pen(Wx::TRANSPARENT_PEN)
      dc.set_brush(Wx::Brush.new(Wx::BLACK, Wx::SOLID))
      dc.get_brush.set_colour(Wx::GREEN)
      dc.draw_rectangle(0, 16, 5, 5)
      dc.get_brush.set_style(Wx::TRANSPARENT)
      dc.draw_rectangle(5, 16, 5, 5)
      dc.get_brush.set_stipple(solid(255, 0, 255, 4))
      dc.draw_rectangle(10, 16, 5, 5)
    end
    assert_equal [BLUE, BLUE, RED, RED, WHITE, [0, 255, 0], WHITE, [255, 0, 255]],
                 [[5, 0], [5, 2], [5, 4], [5, 8], [5, 11], [2, 18], [7, 18], [12, 18]].map { |x, y| rgb(image, x, y) }
    assert_equal [RED, WHITE], [RED, WHITE] & (0...20).map { rgb(image, _1, 14) }, "a dashed line"
    assert_equal [RED, 1, Wx::SOLID], [components(Wx::RED_PEN.get_colour), Wx::RED_PEN.get_width, Wx::RED_PEN.get_style]
    assert_ended { pen.get_width }
  end

  # Arguments for every method of a DC, such that a DC with a bitmap goes on drawing as before.
  CALLS = <<~RUBY
    source = Wx::MemoryDC.new.tap { _1.select_object(Wx::Bitmap.new(4, 4)) }
    bitmap = Wx::Bitmap.new(4, 4)
    icon = Wx::Icon.new.tap { _1.copy_from_bitmap(bitmap) }
    points = [Wx::Point.new(0, 0), Wx::Point.new(3, 3), Wx::Point.new(0, 3)]
    CALLS = {
      begin_drawing: [], blit: [0, 0, 2, 2, source, 0, 0], calc_bounding_box: [1, 2], clear: [], cross_hair: [1, 2],
      destroy_clipping_region: [], device_to_logical_x: [3], device_to_logical_x_rel: [3], device_to_logical_y: [3],
      device_to_logical_y_rel: [3], draw_arc: [0, 0, 5, 5, 2, 2], draw_bitmap: [bitmap, 0, 0, true],
      draw_check_mark: [0, 0, 4, 4], draw_circle: [3, 3, 2], draw_ellipse: [0, 0, 4, 3],
      draw_elliptic_arc: [0, 0, 4, 3, 0, 90], draw_icon: [icon, 0, 0], draw_line: [0, 0, 5, 5], draw_lines: [points],
      draw_point: [1, 1], draw_polygon: [points], draw_rectangle: [0, 0, 4, 4], draw_rotated_text: ["a", 0, 0, 45],
      draw_spline: [points], draw_text: ["a", 0, 0], draw_rounded_rectangle: [0, 0, 6, 6], end_doc: [],
      end_drawing: [], end_page: [], flood_fill: [1, 1, Wx::RED], get_background: [], get_background_mode: [],
      get_brush: [], get_char_height: [], get_char_width: [], get_clipping_box: [], get_font: [],
      get_logical_function: [], get_map_mode: [], get_optimization: [], get_pen: [], get_pixel: [1, 1], get_size: [],
      get_text_background: [], get_text_extent: ["ab"], get_text_foreground: [], get_user_scale: [],
      logical_to_device_x: [3], logical_to_device_x_rel: [3], logical_to_device_y: [3], logical_to_device_y_rel: [3],
      max_x: [], max_y: [], min_x: [], min_y: [], ok: [], reset_bounding_box: [], set_axis_orientation: [1, 0],
      set_background: [Wx::RED_BRUSH], set_background_mode: [Wx::SOLID], set_brush: [Wx::RED_BRUSH],
      set_clipping_region: [0, 0, 4, 4], set_device_origin: [0, 0], set_font: [Wx::NORMAL_FONT],
      set_logical_function: [Wx::COPY], set_map_mode: [Wx::MM_TEXT], set_optimization: [true],
      set_palette: [Wx::Palette.new([1], [2], [3])], set_pen: [Wx::RED_PEN], set_text_background: [Wx::RED],
      set_text_foreground: [Wx::RED], set_user_scale: [1, 1], start_doc: ["doc"], start_page: [],
      select_object: [Wx::NULL_BITMAP]
    }
  RUBY

  FAILURES = [nil, false, 0, -1, "", [0, 0, 0, 0]].map(&:inspect)

  # Without its bitmap a memory DC has no graphics context, and several methods of the toolkit would crash
  # then, so the calls are made by a script of their own. Each call is on a new DC, which then draws on a bitmap.
  def test_a_memory_dc_that_has_lost_its_bitmap_is_as_safe_as_a_new_one
    states = ["nil", "Wx::NULL_BITMAP", "Wx::Icon.new", "Wx::Bitmap.new(0, 0)"]
    outcome = run_script(<<~RUBY)
      require "stringio"
      #{CALLS}
      [#{states.join(', ')}].each_with_index do |empty, state|
        CALLS.each do |name, arguments|
          dc = Wx::MemoryDC.new
          (dc.select_object(Wx::Bitmap.new(8, 8)); dc.select_object(empty)) if state > 0
          print state, "\t", name, "\t"
          $stderr = StringIO.new
          result = dc.public_send(name, *arguments)
          warnings = $stderr.string.scan("warning:").size
          $stderr = STDERR
          drawn_on = Wx::Bitmap.new(4, 4)
          dc.select_object(drawn_on)
          dc.set_pen(Wx::TRANSPARENT_PEN)
          dc.set_brush(Wx::BLUE_BRUSH)
          dc.draw_rectangle(0, 0, 4, 4)
          dc.free
          result = result.class if result.class.name.start_with?("Wx::")
          puts [result.inspect, warnings, drawn_on.convert_to_image.get_blue(2, 2)].join("\t")
        end
      end
    RUBY
    lines = outcome.out.lines
    assert outcome.status.success?, "#{lines.last}\n#{outcome.err}"
    by_state = lines.map { _1.chomp.split("\t") }.group_by(&:first).transform_values do |calls|
      calls.to_h { |_, name, result, warnings, blue| [name, [result, warnings.to_i, blue.to_i]] }
    end
    fresh = by_state.delete("0")
    assert_equal [states.size - 1, 75], [by_state.size, fresh.size]
    by_state.each do |state, calls|
      calls.each do |name, (result, warnings, blue)|
        as_fresh = [result, warnings] == fresh[name].take(2)
        assert as_fresh || (warnings == 1 && FAILURES.include?(result)), "#{states[state.to_i]}: #{name} gave #{result}"
        assert_equal [name, 255], [name, blue]
      end
    end
    assert_equal [255], fresh.values.map(&:last).uniq
  end

  def test_bad_arguments_draw_nothing
    image = drawn do |dc|
      filled(dc)
      [
        -> { dc.draw_lines([Wx::Point.new(0, 0), [5, 5]]) },
        -> { dc.draw_polygon([Wx::Point.new(0, 0), Wx::Point.new(19, 0), nil]) },
        -> { dc.draw_circle(10, 10) },
        -> { dc.draw_rectangle(0, 0, "20", 20) }
      ].each { |call| assert_raises(TypeError, ArgumentError, &call) }
      [
        -> { dc.blit(0, 0, 1, 1, dc, 0) },
        -> { dc.draw_lines },
        -> { dc.draw_text("a") },
        -> { dc.flood_fill(1, 1) },
        -> { dc.draw_rounded_rectangle(0, 0, 20) },
        -> { dc.draw_ellipse(1, 2, 3) },
        -> { dc.set_clipping_region(1, 2, 3) },
        -> { dc.get_text_extent }
      ].each { |call| assert_raises(ArgumentError, &call) }
    end
    assert_equal [WHITE], (0...20).flat_map { |x| (0...20).map { |y| rgb(image, x, y) } }.uniq
  end
end
