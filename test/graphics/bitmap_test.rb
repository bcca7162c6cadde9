# frozen_string_literal: true

require "test_helper"
require "tmpdir"

class BitmapTest < WxTest
  Wx.init_all_image_handlers

  def rgb(image, x, y) = [image.get_red(x, y), image.get_green(x, y), image.get_blue(x, y)]

  # A bitmap of one colour, and a black square in its top left corner.
  def bitmap(width = 16, height = 16, colour = Wx::WHITE)
    Wx::Bitmap.new(width, height).tap do |bitmap|
      dc = Wx::MemoryDC.new
      dc.select_object(bitmap)
      dc.set_background(Wx::Brush.new(colour, Wx::SOLID))
      dc.clear
      dc.set_brush(Wx::BLACK_BRUSH)
      dc.draw_rectangle(0, 0, 4, 4)
      dc.free
    end
  end

  def test_bitmaps_and_images_convert_both_ways
    image = Wx::Image.new(3, 2, "\xff\x00\x00\x00\xff\x00\x00\x00\xff".b * 2)
    from_image = Wx::Bitmap.new(image)
    assert_equal [true, 3, 2], [from_image.ok, from_image.get_width, from_image.get_height]
    assert_equal image.get_data, from_image.convert_to_image.get_data
    assert_equal image.get_data, image.convert_to_bitmap.convert_to_image.get_data
    blank = Wx::Bitmap.new(5, 4)
    assert_equal [[5, 4], [0, 0, 0]], [[blank.get_width, blank.get_height], rgb(blank.convert_to_image, 2, 2)]
    copy = Wx::Bitmap.new(from_image)
    assert_equal [3, 2], [copy.get_width, copy.get_height]
  end

  # The colours of its three squares: red, blue and green once all are drawn.
  def squares(image) = [1, 5, 9].map { rgb(image, _1, 1) }

  def test_every_view_of_a_bitmap_shows_all_that_a_dc_drew_on_it
    red, blue, green, black = [255, 0, 0], [0, 0, 255], [0, 255, 0], [0, 0, 0]
    {
      "deselected" => ->(dc) { dc.select_object(Wx::NULL_BITMAP) },
      "another bitmap selected" => ->(dc) { dc.select_object(Wx::Bitmap.new(2, 2)) },
      "freed" => :free.to_proc
    }.each do |how, let_go|
      bitmap = Wx::Bitmap.new(12, 4)
      dc = Wx::MemoryDC.new
      dc.select_object(bitmap)
      dc.set_pen(Wx::TRANSPARENT_PEN)
      paint = ->(brush, x) { dc.set_brush(brush) || dc.draw_rectangle(x, 0, 4, 4) }
      paint.call(Wx::RED_BRUSH, 0)
      assert_equal [red, black, black], squares(bitmap.convert_to_image), how
      paint.call(Wx::BLUE_BRUSH, 4)
      assert_equal [red, blue, black], squares(bitmap.convert_to_image), how
      paint.call(Wx::GREEN_BRUSH, 8)
      let_go.call(dc)

      canvas = Wx::MemoryDC.new
      canvas.select_object(Wx::Bitmap.new(12, 4))
      canvas.draw_bitmap(bitmap, 0, 0, false)
      assert_equal [[red, blue, green]] * 3,
                   [squares(bitmap.convert_to_image), squares(Wx::Bitmap.new(bitmap).convert_to_image),
                    [1, 5, 9].map { canvas.get_pixel(_1, 1).then { |colour| [colour.red, colour.green, colour.blue] } }],
                   how
      canvas.free
      dc.free
    end
  end

  def test_files
    Dir.mktmpdir do |folder|
      source = bitmap(8, 8, Wx::RED).convert_to_image
      %w[picture.xpm picture.png].each { |name| assert source.save_file(File.join(folder, name)) }
      [Wx::Bitmap.new(File.join(folder, "picture.xpm")),
       Wx::Bitmap.new(File.join(folder, "picture.png"), Wx::BITMAP_TYPE_PNG),
       Wx::Icon.new(File.join(folder, "picture.xpm"))].each do |loaded|
        assert_equal [true, 8, [255, 0, 0]], [loaded.ok, loaded.get_width, rgb(loaded.convert_to_image, 6, 6)]
      end
      icon = Wx::Icon.new
      assert icon.load_file(File.join(folder, "picture.png"), Wx::BITMAP_TYPE_PNG)
      assert_equal [8, 8], [icon.get_width, icon.get_height]
      refute Wx::Bitmap.new(File.join(folder, "missing.xpm")).ok
    end
  end

  def test_bad_sizes
    [[-1, 5], [5, -1], [40_000, 1], [100_000, 100_000]].each do |width, height|
      assert_raises(ArgumentError) { Wx::Bitmap.new(width, height) }
      assert_raises(ArgumentError) { Wx::ImageList.new(width, height) }
    end
    assert_raises(ArgumentError) { Wx::Bitmap.new }
    assert_raises(TypeError) { Wx::Bitmap.new(nil) }
    empty = Wx::Bitmap.new(0, 0)
    assert_equal [false, 0, 0, false], [empty.ok, empty.get_width, empty.get_height, empty.convert_to_image.ok]
  end

  def test_masks_are_copied_into_their_bitmaps
    mask = Wx::Mask.new(bitmap, Wx::BLACK)
    first = bitmap
    second = bitmap
    first.set_mask(mask)
    second.set_mask(mask)
    mask = nil
    collect_garbage
    image = first.convert_to_image
    assert_equal [true, true], [image.has_mask, second.convert_to_image.has_mask]
    assert_equal [image.get_mask_red, image.get_mask_green, image.get_mask_blue], rgb(image, 1, 1)

    # The mask that a bitmap gives can go to another, and leaves the first one alone.
    third = bitmap
    third.set_mask(first.get_mask)
    first.set_mask(Wx::Mask.new)
    refute first.convert_to_image.has_mask
    assert third.convert_to_image.has_mask
    assert_raises(ArgumentError) { bitmap(8, 8).set_mask(second.get_mask) }
    assert_raises(ArgumentError) { Wx::Mask.new(bitmap) }
  end

  def test_icons
    icon = Wx::Icon.new
    assert_equal [false, 0, 0], [icon.ok, icon.get_width, icon.get_depth]
    icon.copy_from_bitmap(bitmap(12, 10))
    assert_equal [true, 12, 10], [icon.ok, icon.get_width, icon.get_height]
    copy = Wx::Icon.new(icon)
    icon.set_width(30)
    icon.set_depth(8)
    assert_equal [30, 8, 12], [icon.get_width, icon.get_depth, copy.get_width]
    assert_equal 12, icon.convert_to_image.get_width
    assert_raises(ArgumentError) { Wx::Icon.new(icon, 3) }
  end

  def test_image_lists
    list = Wx::ImageList.new(16, 16)
    assert_equal [0, 1, 2], [list.add(bitmap), list.add(bitmap, bitmap), list.add_icon(Wx::Icon.new.tap { _1.copy_from_bitmap(bitmap) })]
    assert_equal 3, list.add_with_colour_mask(bitmap, Wx::WHITE)
    assert_equal [5, 6], [list.add(bitmap(32, 16)), list.get_image_count], "a wide bitmap is cut into images"
    assert_equal [true, 16, 16], list.get_size(0)
    assert list.replace(1, bitmap(16, 16, Wx::BLUE))
    assert list.replace_icon(0, Wx::Icon.new.tap { _1.copy_from_bitmap(bitmap) })
    assert list.remove(5)
    assert_equal 5, list.get_image_count

    canvas = Wx::Bitmap.new(40, 20)
    dc = Wx::MemoryDC.new
    dc.select_object(canvas)
    assert list.draw(1, dc, 20, 0)
    dc.free
    assert_equal [0, 0, 255], rgb(canvas.convert_to_image, 30, 10)

    assert_refused(-1) { list.add(bitmap(32, 8)) }
    assert_refused(false) { list.remove(9) }
    assert_refused(false) { list.replace(-1, bitmap) }
    assert_raises(ArgumentError) { list.draw(0, Wx::MemoryDC.new, 0) }
    assert list.remove_all
    assert_equal [0, [false, 0, 0]], [list.get_image_count, Wx::ImageList.new.get_size(0)]
  end

  # Narrow pieces are where the toolkit's own cut reads past the end of the mask.
  def test_a_wide_bitmap_with_a_mask_is_cut_into_masked_images
    list = Wx::ImageList.new(5, 16)
    assert_equal 1, list.add_with_colour_mask(bitmap(10, 16), Wx::WHITE)
    masked = bitmap(10, 16).tap { _1.set_mask(Wx::Mask.new(_1, Wx::WHITE)) }
    assert_equal 3, list.add(masked)
    canvas = bitmap(20, 16, Wx::BLUE)
    dc = Wx::MemoryDC.new
    dc.select_object(canvas)
    4.times { |index| list.draw(index, dc, index * 5, 0, Wx::IMAGELIST_DRAW_TRANSPARENT) }
    dc.free
    image = canvas.convert_to_image
    assert_equal [[0, 0, 0], [0, 0, 255], [0, 0, 255], [0, 0, 0], [0, 0, 255]],
                 [[1, 1], [3, 15], [7, 15], [11, 1], [17, 15]].map { |x, y| rgb(image, x, y) }
  end

  def test_memory_stays_flat
    skip "the sanitizer keeps freed memory for a while" if SANITIZED
    {
      "Wx::Bitmap.new(256, 256)" => 10_000,
      "Wx::Image.new(256, 256)" => 10_000,
      "Wx::Image.new(256, 256).convert_to_bitmap" => 5_000
    }.each { |code, count| assert_operator peak_growth(code, count), :<, 150, code }
  end
end
