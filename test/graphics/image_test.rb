# frozen_string_literal: true

require "test_helper"

class ImageTest < WxTest
  Wx.init_all_image_handlers

  # Four by three, each pixel of its own colour.
  PIXELS = (0...12).map { |i| [i * 20, 255 - (i * 20), (i * 7) % 256].pack("C3") }.join.b.freeze

  def picture = Wx::Image.new(4, 3, PIXELS)

  def rgb(image, x, y) = [image.get_red(x, y), image.get_green(x, y), image.get_blue(x, y)]

  def test_pixel_data_is_copied_in_and_out
    data = +PIXELS
    image = Wx::Image.new(4, 3, data)
    data.replace("\0" * PIXELS.size)
    assert_equal [PIXELS, Encoding::BINARY], [image.get_data, image.get_data.encoding]
    assert_equal [[0, 255, 0], [20, 235, 7]], [rgb(image, 0, 0), rgb(image, 1, 0)]

    image.set_data("\x01\x02\x03".b * 12)
    assert_equal [1, 2, 3], rgb(image, 3, 2)
    image.set_rgb(3, 2, 9, 8, 7)
    assert_equal [9, 8, 7], image.get_data[-3..].bytes
    assert_equal ["", 0, false], [Wx::Image.new(0, 0).get_data, Wx::Image.new(0, 5).get_width, Wx::Image.new(0, 0).ok]
  end

  def test_bad_sizes_and_short_data_change_nothing
    image = picture
    [
      -> { image.set_data("\0" * 35) },
      -> { Wx::Image.new(4, 3, "\0" * 35) },
      -> { Wx::Image.new(-1, 3) },
      -> { Wx::Image.new(100_000, 100_000) },
      -> { image.create(-5, 5) },
      -> { image.scale(0, 10) },
      -> { image.rescale(100_000, 100_000) },
      -> { image.get_sub_image(Wx::Rect.new(3, 0, 2, 2)) },
      -> { image.rotate(Float::NAN, Wx::Point.new(0, 0)) },
      -> { Wx::Image.new },
      -> { Wx::Image.new(4) }
    ].each { |call| assert_raises(ArgumentError, &call) }
    assert_raises(TypeError) { image.set_data(nil) }
    assert_raises(TypeError) { image.rotate(1.0, [0, 0]) }
    assert_equal [4, 3, PIXELS], [image.get_width, image.get_height, image.get_data]
  end

  def test_files_keep_their_pixels
    image = picture
    %w[png bmp xpm].each do |type|
      assert image.save_file(path("picture.#{type}")), type
      loaded = Wx::Image.new(path("picture.#{type}"))
      assert_equal [true, PIXELS], [loaded.ok, loaded.get_data], type
    end
    # JPEG keeps the colours of a plain area, near enough.
    assert Wx::Image.new(8, 8, [200, 40, 90].pack("C3") * 64).save_file(path("plain.jpg"), Wx::BITMAP_TYPE_JPEG)
    loaded = Wx::Image.new(path("plain.jpg"), Wx::BITMAP_TYPE_JPEG)
    assert_equal [8, 8], [loaded.get_width, loaded.get_height]
    rgb(loaded, 5, 5).zip([200, 40, 90]).each { |got, sent| assert_in_delta sent, got, 6 }
  end

  def test_types_and_mime_types
    image = picture
    assert image.save_file(path("by_mime"), "image/png")
    assert image.save_file(path("by_type"), Wx::BITMAP_TYPE_BMP)
    refute image.save_file(path("unknown.nothing"))
    refute File.exist?(path("unknown.nothing"))
    assert_equal "\x89PNG".b, File.binread(path("by_mime"), 4)
    assert_equal "BM", File.binread(path("by_type"), 2)

    loaded = Wx::Image.new(1, 1)
    assert loaded.load_file(path("by_mime"), "image/png")
    assert_equal PIXELS, loaded.get_data
    refute loaded.load_file(path("by_type"), Wx::BITMAP_TYPE_PNG)
    assert_equal PIXELS, loaded.get_data, "a failed load leaves the image alone"
    assert loaded.load_file(path("by_type"))
    # An image that is given a largest width is halved until it fits.
    small = Wx::Image.new(1, 1)
    small.set_option("MaxWidth", 2)
    assert small.load_file(path("by_mime"))
    assert_equal [2, 1, 4], [small.get_width, small.get_height, small.get_option_int("OriginalWidth")]
    assert_equal [1, 0], [loaded.get_image_count(path("by_type")), loaded.get_image_count(path("missing.png"))]
  end

  def test_missing_truncated_and_corrupt_files_load_nothing
    %w[png bmp jpg xpm].each { |type| picture.save_file(path("whole.#{type}")) }
    broken = {
      "missing.png" => nil,
      "empty.png" => "",
      "text.png" => "not a picture at all",
      "truncated.png" => File.binread(path("whole.png"))[0, 40],
      "corrupt.png" => File.binread(path("whole.png")).tap { _1[30, 20] = "x" * 20 },
      "truncated.bmp" => File.binread(path("whole.bmp"))[0, 60],
      "truncated.xpm" => File.binread(path("whole.xpm"))[0, 80],
      "header.jpg" => File.binread(path("whole.jpg"))[0, 20]
    }
    broken.each do |name, bytes|
      File.binwrite(path(name), bytes) if bytes
      image = picture
      assert_equal [false, false, false, false], [
        Wx::Image.new(path(name)).ok, image.load_file(path(name)), Wx::Bitmap.new(path(name)).ok,
        Wx::Icon.new.load_file(path(name), Wx::BITMAP_TYPE_PNG)
      ], name
      assert_equal PIXELS, image.get_data, name
    end
  end

  def test_transformations
    image = picture
    assert_equal [rgb(image, 3, 0), rgb(image, 3, 0)], [rgb(image.mirror, 0, 0), rgb(image.mirror(nil), 0, 0)]
    assert_equal rgb(image, 0, 2), rgb(image.mirror(false), 0, 0)
    turned = image.rotate90
    assert_equal [3, 4, rgb(image, 0, 2)], [turned.get_width, turned.get_height, rgb(turned, 0, 0)]
    assert_equal rgb(image, 3, 0), rgb(image.rotate90(false), 0, 0)
    assert_includes 3..5, image.rotate(Math::PI / 2, Wx::Point.new(2, 1), false).get_width
    assert_equal [rgb(image, 1, 1), 2], [rgb(image.get_sub_image(Wx::Rect.new(1, 1, 2, 2)), 0, 0),
                                         image.get_sub_image(Wx::Rect.new(1, 1, 2, 2)).get_width]

    scaled = image.scale(8, 6)
    assert_equal [8, 4], [scaled.get_width, image.get_width]
    rescaled = image.rescale(2, 2)
    assert_equal [2, 2], [image.get_width, rescaled.get_width]
    refute_same image, rescaled

    copy = image.copy
    copy.set_rgb(0, 0, 1, 1, 1)
    refute_equal [1, 1, 1], rgb(image, 0, 0)
    mono = picture.convert_to_mono(20, 235, 7)
    assert_equal [[255, 255, 255], [0, 0, 0]], [rgb(mono, 1, 0), rgb(mono, 0, 0)]
  end

  def test_masks_options_and_palettes
    image = picture
    refute image.has_mask
    image.set_mask_colour(20, 235, 7)
    assert_equal [true, 20, 235, 7], [image.has_mask, image.get_mask_red, image.get_mask_green, image.get_mask_blue]
    image.set_mask(false)
    refute image.has_mask
    assert image.set_mask_from_image(picture, 0, 255, 0)

    image.set_option("quality", 75)
    image.set_option("name", "text")
    assert_equal [true, 75, "75", "text", false], [image.has_option("quality"), image.get_option_int("quality"),
                                                  image.get_option("quality"), image.get_option("name"),
                                                  image.has_option("other")]

    image.set_palette(Wx::Palette.new([1, 2], [3, 4], [5, 6]))
    palette = image.get_palette
    image.destroy
    collect_garbage
    assert_equal [false, [2, 4, 6]], [image.ok, palette.get_rgb(1)]
  end

  def test_an_image_without_data
    empty = Wx::Image.new(0, 0)
    empty.set_option("max", 10)
    copy = empty.dup
    copy.set_option("other", 1) # Shared data of an empty image once took the process down.
    refute empty.load_file(path("missing.png"))
    capture_io do
      empty.set_palette(Wx::Palette.new([1], [2], [3]))
      [empty.get_red(0, 0), empty.has_mask, empty.mirror.ok, empty.copy.ok, empty.get_palette]
    end
    assert_equal [false, "", 0, false], [empty.ok, empty.get_data, empty.get_height, empty.convert_to_bitmap.ok]
    assert_equal ["10", 1], [empty.get_option("max"), copy.get_option_int("other")]
    assert_refused { empty.scale(2, 2) }
    assert_refused { empty.get_sub_image(Wx::Rect.new(0, 0, 1, 1)) }
  end
end
