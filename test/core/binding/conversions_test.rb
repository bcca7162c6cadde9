# frozen_string_literal: true

require "test_helper"

class ConversionsTest < WxTest
  def test_text_survives_a_round_trip
    ["", "plain", "Grüße ✓ 😀", "long " * 500, "bad \xFF\xC3 bytes", "\xED\xA0\x80", "\xC0\x80", "\u{1000FF}"].each do |text|
      frame.set_name(text)
      assert_equal [text, Encoding::UTF_8], [frame.get_name, frame.get_name.encoding]
    end
  end

  def test_text_of_other_kinds
    convertible = Class.new { def to_str = "converted" }.new
    { "é".encode("ISO-8859-1") => "é", "é".encode("UTF-16LE") => "é", "é".b => "é", "cut\0off" => "cut",
      convertible => "converted" }.each do |given, expected|
      frame.set_name(given)
      assert_equal expected, frame.get_name
    end
    [nil, 1, :name].each { |bad| assert_raises(TypeError) { frame.set_name(bad) } }
  end

  def test_integers
    assert_equal [1, -1], numbers(Wx::Point.new(1.9, -1.9))
    assert_equal [(2**31) - 1, -2**31], numbers(Wx::Point.new((2**31) - 1, -2**31))
    [2**31, 2**70].each { |big| assert_raises(RangeError) { Wx::Point.new(big, 0) } }
    [nil, true, "1"].each { |bad| assert_raises(TypeError) { Wx::Point.new(bad, 0) } }
  end

  def test_a_style_with_the_highest_bits_arrives_and_comes_back
    window = Wx::Window.new(frame, -1, nil, nil, Wx::VSCROLL | Wx::HSCROLL)
    assert_equal(-2**30, window.get_window_style_flag & ~Wx::BORDER_MASK)
    window.set_scrollbar(Wx::VERTICAL, 3, 10, 100)
    assert_equal 3, window.get_scroll_pos(Wx::VERTICAL)
  end

  def test_objects_must_be_of_the_fitting_class
    error = assert_raises(TypeError) { frame.move(Wx::Size.new(1, 2)) }
    assert_equal "wrong argument type Wx::Size (expected Wx::Point)", error.message
    [nil, 5, Time.now].each { |bad| assert_raises(TypeError) { frame.move(bad) } }
    assert_raises(TypeError) { Wx::Frame.new(Wx::Point.new(0, 0), -1, "") }
    assert_raises(RuntimeError) { frame.move(Wx::Point.allocate) }
  end

  def test_a_wrapper_is_only_used_as_what_its_object_really_is
    impostor = Wx::Frame.allocate
    Wx::Window.instance_method(:initialize).bind_call(impostor, frame, 7)
    assert_equal 7, impostor.get_id
    assert_raises(TypeError) { impostor.is_iconized }
  end

  def test_argument_counts
    assert_raises(ArgumentError) { Wx::Point.new(1) }
    assert_match "given 0, expected 1", assert_raises(ArgumentError) { frame.center }.message
    assert_match "given 2, expected 0..1", assert_raises(ArgumentError) { frame.show(true, true) }.message
  end

  def test_new_honours_allocate_blocks_and_keywords
    klass = Class.new(Wx::Window) do
      attr_reader :seen

      def self.allocate = super.tap { |object| object.instance_variable_set(:@seen, [:allocated]) }

      def initialize(parent, extra:)
        super(parent, -1)
        @seen << extra << yield
      end
    end
    assert_equal %i[allocated keyword block], klass.new(frame, extra: :keyword) { :block }.seen
  end
end
