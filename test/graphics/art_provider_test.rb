# frozen_string_literal: true

require "test_helper"

class ArtProviderTest < WxTest
  SIZE = Wx::Size.new(16, 16)

  # Answers for its own ids with a bitmap of its colour. Art providers are made without arguments.
  class Painter < Wx::ArtProvider
    attr_reader :asked

    def self.for(ids, colour) = new.tap { _1.ids, _1.colour = ids, colour }

    attr_writer :ids, :colour

    def initialize
      super
      @asked = []
    end

    def create_bitmap(id, client, size)
      @asked << [id, client, size.class, size.get_width]
      return Wx::NULL_BITMAP unless @ids.include?(id)

      side = size.get_width.positive? ? size.get_width : 16
      image = Wx::Image.new(side, side)
      image.replace(0, 0, 0, @colour.red, @colour.green, @colour.blue)
      image.convert_to_bitmap
    end
  end

  class Failing < Wx::ArtProvider
    attr_writer :answer

    def create_bitmap(*) = @answer.call
  end

  def teardown
    nil while Wx::ArtProvider.pop_provider
  end

  def colour_of(bitmap)
    image = bitmap.convert_to_image
    [image.get_red(8, 8), image.get_green(8, 8), image.get_blue(8, 8)]
  end

  def test_the_toolkit_asks_the_newest_provider_first
    older = Painter.for(%w[shared older], Wx::BLUE)
    newer = Painter.for(%w[shared], Wx::RED)
    Wx::ArtProvider.push_provider(older)
    Wx::ArtProvider.push_provider(newer)
    older = newer = nil
    collect_garbage

    assert_equal [255, 0, 0], colour_of(Wx::ArtProvider.get_bitmap("shared", Wx::ART_TOOLBAR, SIZE))
    assert_equal [0, 0, 255], colour_of(Wx::ArtProvider.get_bitmap("older", Wx::ART_TOOLBAR, SIZE))
    icon = Wx::ArtProvider.get_icon("older", Wx::ART_MENU, SIZE)
    assert_equal [Wx::Icon, 16], [icon.class, icon.get_width]
    refute Wx::ArtProvider.get_bitmap("nobody's").ok
    assert Wx::ArtProvider.get_bitmap(Wx::ART_ERROR, Wx::ART_MESSAGE_BOX).ok, "the toolkit's own providers answer last"
  end

  def test_the_provider_receives_its_arguments
    painter = Painter.for(%w[mine], Wx::GREEN)
    Wx::ArtProvider.push_provider(painter)
    Wx::ArtProvider.get_bitmap("mine", Wx::ART_HELP_BROWSER, Wx::Size.new(24, 24))
    Wx::ArtProvider.get_bitmap("mine")
    assert_equal [["mine", Wx::ART_HELP_BROWSER, Wx::Size, 24], ["mine", Wx::ART_OTHER, Wx::Size, -1]], painter.asked
    assert_raises(ArgumentError) { Wx::ArtProvider.get_bitmap("mine", Wx::ART_HELP_BROWSER, Wx::Size.new(0, 5)) }
  end

  def test_a_failing_provider_lets_the_next_one_answer
    Wx::ArtProvider.push_provider(Painter.for(%w[id], Wx::BLUE))
    {
      -> { raise "no art today" } => /no art today/,
      -> { "a bitmap, honestly" } => /TypeError/,
      -> {} => /TypeError/
    }.each do |answer, printed|
      provider = Failing.new.tap { _1.answer = answer }
      Wx::ArtProvider.push_provider(provider)
      bitmap = nil
      _, err = capture_io { bitmap = Wx::ArtProvider.get_bitmap("id", Wx::ART_OTHER, SIZE) }
      assert_match printed, err
      assert_equal [0, 0, 255], colour_of(bitmap)
      assert Wx::ArtProvider.remove_provider(provider)
    end
    _, err = capture_io { assert Wx::ArtProvider.get_bitmap("id", Wx::ART_OTHER, SIZE).ok }
    assert_empty err
  end

  def test_a_provider_that_is_taken_off_has_ended
    first = Painter.for(%w[id], Wx::RED)
    second = Painter.for(%w[id], Wx::BLUE)
    Wx::ArtProvider.push_provider(first)
    Wx::ArtProvider.push_provider(second)
    assert_raises(ArgumentError) { Wx::ArtProvider.push_provider(second) }
    refute Wx::ArtProvider.remove_provider(Painter.for([], Wx::RED))

    assert Wx::ArtProvider.pop_provider
    assert_equal [255, 0, 0], colour_of(Wx::ArtProvider.get_bitmap("id", Wx::ART_OTHER, SIZE))
    assert Wx::ArtProvider.remove_provider(first)
    refute Wx::ArtProvider.get_bitmap("id", Wx::ART_OTHER, SIZE).ok
    refute Wx::ArtProvider.pop_provider
    refute Wx::ArtProvider.remove_provider(Painter.for([], Wx::RED))
    collect_garbage
    [first, second].each do |provider|
      assert_ended { Wx::ArtProvider.push_provider(provider) }
      assert_ended { Wx::ArtProvider.remove_provider(provider) }
    end
  end
end
