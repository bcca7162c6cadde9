# frozen_string_literal: true

require "test_helper"

class DialogTest < WxTest
  def test_arguments_count_only_if_they_have_their_type
    dialog = closed_afterwards(Wx::Dialog.new("parent", nil, 7, 1, 2, "style", :name))
    assert_equal [nil, "", Wx::DEFAULT_DIALOG_STYLE | Wx::TAB_TRAVERSAL, "dialogBox"],
                 [dialog.get_parent, dialog.get_title, dialog.get_window_style_flag, dialog.get_name]

    dialog = Wx::Dialog.new(frame, 77, "Title", nil, Wx::Size.new(220, 110), Wx::CAPTION, "named")
    assert_same frame, dialog.get_parent
    assert_equal ["Title", [220, 110], Wx::CAPTION | Wx::TAB_TRAVERSAL],
                 [dialog.get_title, numbers(dialog.get_size), dialog.get_window_style_flag]
    assert_instance_of Wx::Dialog, Wx::Window.find_window_by_name("named")
    assert_raises(TypeError) { Wx::Dialog.new(Wx::Point.new(1, 2)) }
  end

  def test_a_dialog_is_no_longer_than_the_longest_side
    dialog = Wx::Dialog.new(frame, -1, "", nil, Wx::Size.new(300, 40_000))
    assert_equal [300, 20_000], numbers(dialog.get_size)
    dialog.set_client_size_wh(40_000, 100)
    assert_equal 20_000, dialog.get_size.x
  end

  # Its sizer would make the toolkit's own controls as wide as their text.
  def test_the_controls_of_a_choice_dialog_are_no_longer_than_the_longest_side
    long = "long " * 13_000
    dialog = Wx::SingleChoiceDialog.new(frame, long, "Choice", [long, "short"])
    dialog.fit
    %w[listBox staticText].each do |name|
      assert_operator Wx::Window.find_window_by_name(name, dialog).get_size.x, :<=, 20_000, name
    end
    painted(show(dialog))
  end

  def test_standard_buttons_end_it
    dialog = Wx::Dialog.new(frame)
    ok = Wx::Button.new(dialog, Wx::ID_OK, "OK", Wx::Point.new(0, 0))
    Wx::Button.new(dialog, Wx::ID_CANCEL, "Cancel", Wx::Point.new(0, 60))
    sources = []
    dialog.evt_init_dialog { |event| sources << event.get_event_object }
    assert_equal Wx::ID_OK, answering(-> { click show(dialog) && ok }) { dialog.show_modal }
    assert_same dialog, sources.first
    assert_equal Wx::ID_CANCEL, answering("Escape") { dialog.show_modal }
    refute dialog.is_shown
  end

  def test_text_entry
    dialog = Wx::TextEntryDialog.new(frame, "Name?")
    assert_same frame, dialog.get_parent
    assert_equal "Input Text", dialog.get_title
    dialog.set_value("Grüße")
    assert_equal Wx::ID_CANCEL, answering(-> { type "lost" }, "Escape") { dialog.show_modal }
    assert_equal "Grüße", dialog.get_value
    assert_equal Wx::ID_OK, answering("ctrl+a", -> { type "Ada" }, "Return") { dialog.show_modal }
    assert_equal "Ada", dialog.get_value
    assert_raises(TypeError) { Wx::TextEntryDialog.new(nil, "Name?") }
  end

  def test_single_choice
    dialog = Wx::SingleChoiceDialog.new(frame, "Which?", "Choice", %w[one two three], :ignored)
    dialog.set_selection(1)
    assert_refused { dialog.set_selection(3) }
    assert_equal Wx::ID_OK, answering("Down", "alt+o") { dialog.show_modal }
    assert_equal [2, "three"], [dialog.get_selection, dialog.get_string_selection]

    empty = Wx::SingleChoiceDialog.new(frame, "Which?", "Choice")
    answering("alt+o") { empty.show_modal }
    assert_equal [-1, ""], [empty.get_selection, empty.get_string_selection]
    assert_raises(TypeError) { Wx::SingleChoiceDialog.new(frame, "Which?", "Choice", [1]) }
  end
end
