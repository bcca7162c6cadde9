# frozen_string_literal: true

require "test_helper"

class StreamTest < WxTest
  def input(bytes, name = "input.bin")
    File.binwrite(path(name), bytes)
    Wx::URL.new("file://#{path(name)}").get_input_stream
  end

  def open_files = Dir.children("/proc/self/fd").size

  def test_an_output_file
    files = open_files
    output = Wx::FileOutputStream.new(path("output.bin"))
    assert_equal [true, true, 3], [output.ok, output.is_ok, output.write("abc", 3).last_write]
    assert_equal [3, 0], [output.write("def", 10).last_write, output.write("ghi", -1).last_write]
    output.put_c(321)
    assert_equal [7, 1, 1], [output.tell_o, output.seek_o(1), output.seek_o(-6, 2)]
    output.write("\0", 1)
    output.free
    assert_equal ["a\0cdefA", files], [File.binread(path("output.bin")), open_files]
    assert_raises(RuntimeError) { output.tell_o }

    missing = Wx::FileOutputStream.new(path("no/such/directory/file"))
    assert_equal [false, 2, 0], [missing.ok, missing.get_last_error, missing.write("abc", 3).last_write]

    descriptor = IO.sysopen(path("descriptor.bin"), "w")
    Wx::FileOutputStream.new(descriptor).tap { |stream| stream.write("by number", 9) }.free
    assert_equal "by number", File.read(path("descriptor.bin"))
    assert_raises(TypeError) { Wx::FileOutputStream.new(nil) }
  end

  def test_reading_bytes_and_putting_them_back
    stream = input("\xFFAB\0tail".b)
    assert_equal [-1, 65, 65, 2], [stream.get_c, stream.peek, stream.get_c, stream.tell_i]
    assert_equal [true, 65, 2], [stream.ungetch(321), stream.get_c, stream.ungetch("xy", 5)]
    buffer = +"...."
    assert_equal [2, "xy.."], [stream.read(buffer, 2).last_read, buffer]
    assert_equal [4, "B\0ta"], [stream.read(buffer, 100).last_read, buffer]
    assert_equal [0, "B\0ta"], [stream.read(buffer, -1).last_read, buffer]
    assert_equal [1, 7, -1], [stream.seek_i(1), stream.seek_i(-1, 2), stream.seek_i(-1)]
    assert_raises(FrozenError) { stream.read("frozen", 2) }

    original = "s" * 40
    sharing = original.dup
    stream.seek_i(0)
    stream.read(sharing, 3)
    assert_equal ["\xFFAB".b, "s" * 40], [sharing[0, 3].b, original]
    assert_raises(ArgumentError) { stream.ungetch("ab") }
  end

  def test_from_stream_to_stream_and_the_shared_wrapper
    bytes = Random.new(3).bytes(100_000)
    first = input(bytes)
    output = Wx::FileOutputStream.new(path("copy.bin"))
    copy = output.write(first)
    assert_equal [Wx::OutputStream, 100_000, true], [copy.class, copy.tell_o, first.eof]
    output.free
    assert_equal bytes, File.binread(path("copy.bin"))

    # Every stream is handed out through one wrapper, which `free` empties.
    second = input("second", "second.bin")
    text = +".."
    first.read(text, 2)
    assert_equal [true, "se"], [first.equal?(second), text]
    second.free
    assert_raises(RuntimeError) { first.tell_i }
    assert_equal [2, "th"], [input("third", "third.bin").read(text, 3).last_read, text]
    # Freed through the shared wrapper, the file's own wrapper has ended.
    files = open_files
    output = Wx::FileOutputStream.new(path("other.bin"))
    output.write("x", 1).free
    assert_ended { output.write("y", 1) }
    assert_equal ["x", files], [File.binread(path("other.bin")), open_files]
    assert_raises(RuntimeError) { Wx::InputStream.new.get_c }
    assert_raises(RuntimeError) { Wx::OutputStream.new.put_c(1) }
  end

  def test_an_image_through_streams
    Wx.init_all_image_handlers
    image = Wx::Image.new(3, 2)
    image.set_rgb(2, 1, 10, 20, 30)
    output = Wx::FileOutputStream.new(path("image.png"))
    assert image.save_file(output, "image/png")
    output.free

    stream = Wx::URL.new("file://#{path('image.png')}").get_input_stream
    assert_equal 1, image.get_image_count(stream, Wx::BITMAP_TYPE_PNG)
    loaded = Wx::Image.new(stream, "image/png")
    pixel = %i[get_red get_green get_blue].map { loaded.send(_1, 2, 1) }
    assert_equal [3, 2, [10, 20, 30]], [loaded.get_width, loaded.get_height, pixel]
  end
end
