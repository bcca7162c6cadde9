# frozen_string_literal: true

require "test_helper"

class DataObjectTest < WxTest
  def bytes_of(data) = ("?" * data.get_data_size).b.tap { |buffer| assert data.get_data_here(buffer) }

  def test_text_through_buffers
    data = Wx::TextDataObject.new("aü")
    assert_equal [3, "aü".b], [data.get_text_length, bytes_of(data)]
    buffer = +"....."
    assert data.get_data_here(buffer)
    assert_equal "aü..", buffer
    assert_refused(false) { data.get_data_here(+"..") }
    assert_raises(FrozenError) { data.get_data_here("frozen") }
    assert_raises(TypeError) { data.get_data_here(nil) }

    { 2 => "xy", 1000 => "xy\xFFz", -1 => "" }.each do |length, text|
      assert data.set_data(length, "xy\xFFz")
      assert_equal text, data.get_text
    end
  end

  def test_files_are_a_list_of_uris_in_any_locale
    data = Wx::FileDataObject.new
    data.set_data(1000, "file:///first")
    data.add_file("/ü b")
    assert_equal "file:///first\r\nfile:///%C3%BC%20b\r\n\0", bytes_of(data)
  end

  # Scripts see a format only by what it does: text comes as UTF-8 only in its first.
  def test_formats
    data = Wx::TextDataObject.new("€")
    format = Wx::DataObjectSimple.new.get_format
    data.get_all_formats(format)
    assert_equal [2, 3], [data.get_format_count, Wx::DataObject.instance_method(:get_data_size).bind_call(data, format)]

    empty = Wx::DataObject.new
    assert_equal [0, 0, false, false], [empty.get_format_count, empty.get_data_size(empty.get_preferred_format),
                                        empty.set_data(format, 1, "x"), empty.get_data_here(format, +"x")]
    assert_raises(TypeError) { empty.get_all_formats(nil) }
    assert_fatal "No matching constructor found", "Wx::DataFormat.new"
  end
end
