# frozen_string_literal: true

require "test_helper"
require "tmpdir"

class TextCtrlTest < WxTest
  def text_ctrl(style = 0, value = "") = Wx::TextCtrl.new(frame, 21, value, nil, Wx::Size.new(300, 100), style)

  def test_typing_reaches_the_control_and_its_blocks
    text = text_ctrl(Wx::PROCESS_ENTER)
    changes = []
    entered = nil
    text.evt_text(21) { |event| changes << [event.class, event.get_string] }
    text.evt_text_enter(21) { |event| entered = [event.class, event.get_string] }
    show
    text.set_focus
    wait_until { Wx::Window.find_focus&.get_id == 21 }
    # The virtual keyboard has only ASCII keys; other text reaches the control through set_value below.
    type("Gruss, Koeln")
    press("Return")
    wait_until { entered }
    assert_equal [Wx::CommandEvent, "Gruss, Koeln"], entered
    assert_equal "Gruss, Koeln", text.get_value
    assert_equal [Wx::CommandEvent, "Gruss, Koeln"], changes.last
    assert text.is_modified
    assert text.can_undo
    text.undo
    undone = text.get_value
    refute_equal "Gruss, Koeln", undone
    assert text.can_redo
    text.redo
    assert_equal "Gruss, Koeln", text.get_value
  end

  def test_typing_into_several_lines_can_be_undone
    text = text_ctrl(Wx::TE_MULTILINE, "Anfang")
    show
    text.set_focus
    text.set_insertion_point_end
    wait_until { Wx::Window.find_focus&.get_id == 21 }
    press("Return")
    type("zwei")
    assert_eventually("Anfang\nzwei") { text.get_value }
    assert_equal 2, text.get_number_of_lines
    text.undo while text.can_undo
    assert_equal ["Anfang", true], [text.get_value, text.can_redo]
  end

  def test_contents_lines_and_positions
    text = text_ctrl(Wx::TE_MULTILINE, "Erste Zeile\nzweite – Zeile")
    assert_equal [2, "zweite – Zeile", 14], [text.get_number_of_lines, text.get_line_text(1), text.get_line_length(1)]
    text.set_selection(0, 5)
    assert_equal "Erste", text.get_string_selection
    position = text.xy_to_position(3, 1)
    assert_equal [[3, 1], 15], [numbers(text.position_to_xy(position)), position]
    text.replace(0, 5, "Éins")
    text.set_insertion_point_end
    text.write_text("!")
    assert_same text, (text << " " << 4 << " " << 2.5 << nil << 2**40)
    assert_equal "Éins Zeile\nzweite – Zeile! 4 2.50", text.get_value
    assert_equal "Zeile", text.get_range(5, 10)
    text.remove(0, 5)
    assert text.get_value.start_with?("Zeile")
    text.clear
    assert_equal ["", false], [text.get_value, text.can_undo]
  end

  def test_files_keep_non_ascii_text
    Dir.mktmpdir do |directory|
      path = File.join(directory, "Grüße.txt")
      text = text_ctrl(Wx::TE_MULTILINE, "Straße\n日本語\n")
      assert text.save_file(path)
      assert_equal "Straße\n日本語\n", File.read(path, encoding: "UTF-8")
      File.write(path, "Neu: Ölfeld\n")
      other = text_ctrl(Wx::TE_MULTILINE)
      assert other.load_file(path)
      assert_equal ["Neu: Ölfeld\n", false], [other.get_value, other.is_modified]
      other.append_text("mehr")
      assert other.save_file("")
      assert_equal "Neu: Ölfeld\nmehr", File.read(path, encoding: "UTF-8")
      refute Wx::TextCtrl.new(frame, -1).load_file(File.join(directory, "fehlt"))
      refute other.save_file(File.join(directory, "fehlt", "x.txt"))
    end
    assert_refused(false) { text_ctrl.save_file("") }
  end

  def test_max_length_and_editable
    text = text_ctrl
    text.set_max_length(3)
    show
    text.set_focus
    wait_until { Wx::Window.find_focus&.get_id == 21 }
    type("abcdef")
    assert_eventually("abc") { text.get_value }
    text.set_editable(false)
    type("x")
    Wx.yield
    assert_equal ["abc", false], [text.get_value, text.is_editable]
  end

  def test_a_shorter_limit_cuts_the_line_as_an_edit
    text = text_ctrl(0, "abcdefghij")
    seen = []
    text.evt_text(21) do
      seen << text.get_value
      text.set_max_length(3) if seen.size == 1
    end
    text.set_max_length(8)
    assert_equal [%w[abcdefgh abc], "abc"], [seen, text.get_value]
    text.set_max_length(20)
    assert_equal 2, seen.size, "a longer limit changes nothing"
    undone = []
    while text.can_undo
      text.undo
      undone << text.get_value
    end
    assert_equal %w[abcdefgh abcdefghij], undone
  end

  # GTK draws a multi-line control whose text does not fit through a surface half as tall again as the control, and
  # the window system's error at a surface too large ends the process.
  def test_a_text_control_is_no_longer_than_its_drawing_allows
    assert_script_prints("16x20000\n", <<~RUBY)
      text = Wx::TextCtrl.new(frame, -1, "lang " * 2000, nil, Wx::Size.new(16, 100), Wx::TE_MULTILINE)
      painted = false
      canvas = Wx::Window.new(frame, -1, Wx::Point.new(20, 0), Wx::Size.new(20, 20))
      canvas.evt_paint { |event| event.skip(painted = true) }
      frame.show
      text.set_size_xy(16, 70_000)
      deadline = Time.now + #{Desktop::TIME_LIMIT}
      Wx.yield until painted || Time.now > deadline
      # A round trip to the window system brings its error, if there is one.
      canvas.client_to_screen(Wx::Point.new(0, 0))
      Wx.yield
      puts "\#{text.get_size.x}x\#{text.get_size.y}" if painted
    RUBY
  end

  # The toolkit goes on with positions in the text after it has sent the event of its change, so the text must not
  # change in between.
  def test_the_text_cannot_change_from_the_text_event_of_a_partial_change
    text = text_ctrl(Wx::TE_MULTILINE | Wx::TE_AUTO_URL, "hello world")
    nested = nil
    text.evt_text(21) { nested&.call }
    {
      set_value: ["x"], clear: [], set_title: ["x"], set_label: ["x"], write_text: ["x"], append_text: ["x"],
      replace: [0, 1, "x"], remove: [0, 1], undo: [], cut: []
    }.each do |name, arguments|
      [-> { text.write_text("abc") }, -> { text.replace(0, 2, "<p>") }, -> { text.remove(0, 1) },
       -> { text << 42 }].each do |change|
        before = text.get_value
        nested = -> { text.__send__(name, *arguments) }
        _, warnings = capture_io { change.call }
        nested = nil
        assert_match(/#{name}: the text control is in the middle of a change/, warnings)
        refute_equal before, text.get_value, "#{name}: the change itself happens"
      end
    end
    # A new font makes the toolkit write the whole text again.
    nested = -> { text.set_label("x") }
    before = text.get_value
    _, warnings = capture_io { text.set_font(Wx::Font.new(14, Wx::SWISS, Wx::NORMAL, Wx::BOLD)) }
    assert_match(/set_label: the text control is in the middle of a change/, warnings)
    assert_equal [before, 14], [text.get_value, text.get_font.get_point_size]

    nested = -> { text.set_value("from the event") if text.get_value != "from the event" }
    text.set_value("whole")
    assert_equal "from the event", text.get_value, "a whole new text may come from the event of another"
  end

  def test_styles_and_validators
    text = text_ctrl(Wx::TE_MULTILINE | Wx::TE_RICH, "rot und blau")
    attribute = Wx::TextAttr.new(Wx::Colour.new(255, 0, 0))
    assert_equal [true, false, false], [attribute.has_text_colour, attribute.has_background_colour, attribute.has_font]
    assert text.set_style(0, 3, attribute)
    assert text.set_default_style(Wx::TextAttr.new(Wx::Colour.new(0, 0, 255), Wx::Colour.new(255, 255, 0)))

    seen = []
    validator = Class.new(Wx::Validator) do
      define_method(:copy) { self.class.new }
      define_method(:transfer_to_window) do
        seen << get_window.class
        get_window.set_value("übertragen")
        true
      end
    end
    field = Wx::TextCtrl.new(frame, -1, "", nil, nil, 0, validator.new)
    assert frame.transfer_data_to_window
    assert_equal [[Wx::TextCtrl], "übertragen"], [seen, field.get_value]
  end
end
