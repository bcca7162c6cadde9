# frozen_string_literal: true

require "test_helper"

class CommonDialogTest < WxTest
  def rgb(colour) = [colour.red, colour.green, colour.blue]

  def all_kinds(parent)
    [Wx::MessageDialog, Wx::FileDialog, Wx::DirDialog, Wx::ColourDialog].map { |kind| kind.new(parent) } <<
      Wx::FontDialog.new(parent, Wx::FontData.new)
  end

  def test_they_are_whole_windows_that_end_with_their_parent
    dialogs = all_kinds(frame)
    dialogs.each do |dialog|
      dialog.set_size_xy(300, 200)
      dialog.centre
      assert_same frame, dialog.get_parent
      assert_equal dialog.class.name.sub("Wx::", "wx"), dialog.GetClassInfo.get_class_name
      refute dialog.show
    end
    frame.free
    dialogs.each { |dialog| assert_ended { dialog.get_title } }
    @top_level_windows.clear
  end

  # The script's dialog is never mapped itself; the native one stands for it.
  def test_a_dialog_is_shown_exactly_while_its_native_one_is_on_the_screen
    viewable = ->(id) { tool("xwininfo", "-id", id).include?("Map State: IsViewable") }
    all_kinds(frame).grep_v(Wx::MessageDialog).each do |dialog|
      dialog.set_title("On the screen")
      seen = []
      look = -> { seen << [active_title, viewable[active_modal], dialog.is_shown] }
      ended = lambda do
        dialog.end_modal(Wx::ID_OK)
        seen << dialog.is_shown
      end
      refute dialog.is_shown, dialog.class
      assert_equal Wx::ID_CANCEL, answering(look, "Escape") { dialog.show_modal }
      refute dialog.is_shown, dialog.class
      assert_equal Wx::ID_OK, answering(look, ended) { dialog.show_modal }
      assert_equal [["On the screen", true, true]] * 2 << false, seen, dialog.class
      refute dialog.is_shown, dialog.class
    end
  end

  def test_one_that_is_never_destroyed_does_not_keep_the_main_loop_running
    assert_script_prints "0\n", <<~RUBY
      Wx::MessageDialog.new
      Wx::FileDialog.new
      Wx::BusyInfo.new("Busy")
      frame.close
      p app.main_loop
    RUBY
  end

  def test_message_dialog
    dialog = Wx::MessageDialog.new(show)
    assert_equal Wx::OK | Wx::CANCEL | Wx::CENTRE, dialog.get_window_style_flag
    inspect = lambda do
      assert_equal "Message box", active_title
      assert_equal frame.get_hwnd, tool("xprop", "-id", active_modal, "WM_TRANSIENT_FOR")[/0x\h+/].hex
    end
    assert_equal Wx::ID_OK, answering(inspect, "Return") { dialog.show_modal }
    assert_equal Wx::ID_CANCEL, answering("Escape") { dialog.show_modal }

    question = Wx::MessageDialog.new(nil, "100%s sure?", "Question", Wx::YES_NO)
    assert_equal [Wx::ID_YES, Wx::ID_NO], %w[alt+y alt+n].map { |key| answering(key) { question.show_modal } }
  end

  def test_colour_data
    data = Wx::ColourData.new
    data.set_custom_colour(15, Wx::Colour.new(1, 2, 3))
    assert_equal [1, 2, 3], rgb(data.get_custom_colour(15))
    assert_refused { data.get_custom_colour(16) }
    assert_refused { data.set_custom_colour(-1, Wx::RED) }
    assert_equal [true, false], [true, 1].map { |flag| data.set_choose_full(flag) || data.get_choose_full }
  end

  def test_colour_dialog
    data = Wx::ColourData.new
    data.set_colour(Wx::Colour.new(10, 20, 30))
    data.set_choose_full(true)
    dialog = Wx::ColourDialog.new(frame, data)
    [data, dialog.get_colour_data].each { |copy| copy.set_colour(Wx::RED) }

    enter = ["alt+n", "ctrl+a", -> { type "#336699\t" }]
    assert_equal Wx::ID_CANCEL, answering(*enter, "Escape") { dialog.show_modal }
    assert_equal [10, 20, 30], rgb(dialog.get_colour_data.get_colour)
    assert_equal Wx::ID_OK, answering(*enter, "alt+s") { dialog.show_modal }
    assert_equal [0x33, 0x66, 0x99], rgb(dialog.get_colour_data.get_colour)

    assert dialog.create(frame, data)
    assert_equal [255, 0, 0], rgb(dialog.get_colour_data.get_colour)
  end

  def test_font_dialog
    data = Wx::FontData.new
    data.set_initial_font(Wx::Font.new(17, Wx::DEFAULT, Wx::NORMAL, Wx::NORMAL, false, "DejaVu Serif"))
    data.set_colour(Wx::BLUE)
    dialog = Wx::FontDialog.new(frame, data)
    assert_equal Wx::ID_CANCEL, answering("Escape") { dialog.show_modal }
    assert_equal Wx::ID_OK, answering("alt+s") { dialog.show_modal }

    font = dialog.get_font_data.get_chosen_font
    assert_equal [17, "DejaVu Serif"], [font.get_point_size, font.get_face_name]
    assert_equal [0, 0, 255], rgb(dialog.get_font_data.get_colour)
  end

  def test_the_forms_of_a_font_dialog
    assert_nil Wx::FontDialog.new(frame, 1, 2).get_parent
    assert_match(/requires two parameters/, assert_raises(RuntimeError) { Wx::FontDialog.new(frame) }.message)
    [nil, Wx::ColourData.new].each { |data| assert_raises(TypeError) { Wx::FontDialog.new(frame, data) } }
  end
end
