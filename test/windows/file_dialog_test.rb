# frozen_string_literal: true

require "test_helper"
require "fileutils"

class FileDialogTest < WxTest
  def setup
    FileUtils.touch(%w[a.txt b.txt c.png readme].map { |name| path(name) })
  end

  def selection(dialog) = %i[get_directory get_filename get_path get_filenames get_paths].map { dialog.send(_1) }

  # GTK reads the directory in the background, and passes over keys until it has.
  def insisting(*keys) = repeatedly { press(*keys) }

  def test_settings
    dialog = Wx::FileDialog.new(frame, nil, nil, nil, nil, Wx::SAVE)
    assert_equal ["Choose a file", "*.*", Wx::SAVE, 0],
                 [dialog.get_message, dialog.get_wildcard, dialog.get_style, dialog.get_filter_index]
    assert_equal ["", "", "", [], []], selection(dialog)
    dialog.set_path("/some/where/é.txt")
    assert_equal ["/some/where", "é.txt", "/some/where/é.txt", ["é.txt"], ["/some/where/é.txt"]], selection(dialog)
    dialog.set_directory("/")
    dialog.set_filename("x")
    assert_equal "/x", dialog.get_path
  end

  def test_saving_with_settings_made_afterwards
    dialog = Wx::FileDialog.new(frame)
    dialog.set_style(Wx::SAVE)
    dialog.set_message("Save it")
    dialog.set_wildcard("Text|*.txt|Pictures|*.png")
    dialog.set_filter_index(1)
    [2, -1].each { |index| assert_refused { dialog.set_filter_index(index) } }
    dialog.set_path(path("new.png"))
    assert_equal Wx::ID_CANCEL, answering(-> { type "lost" }, insisting("Escape")) { dialog.show_modal }
    assert_equal path("new.png"), dialog.get_path

    titled = -> { assert_equal "Save it", active_title }
    assert_equal Wx::ID_OK, answering(titled, -> { type "typed" }, insisting("Return")) { dialog.show_modal }
    assert_equal [path("typed.png"), 1], [dialog.get_path, dialog.get_filter_index]
  end

  def test_filters_are_counted_as_the_native_dialog_counts_them
    dialog = Wx::FileDialog.new(frame)
    {
      "*.*" => 1, "" => 1, "*.txt;*.png" => 1, "Text|*.txt" => 1, "Text|*.txt|Pictures" => 2, "A|*.a|B|*.b|C|*.c" => 3
    }.each do |wildcard, count|
      dialog.set_wildcard(wildcard)
      dialog.set_filter_index(count - 1)
      assert_refused { dialog.set_filter_index(count) }
      assert_equal count - 1, dialog.get_filter_index, wildcard
    end
    # As with the toolkit's own dialog, a new wildcard starts again from its first filter.
    dialog.set_wildcard("Text|*.txt")
    assert_equal 0, dialog.get_filter_index
    assert_equal Wx::ID_CANCEL, answering("Escape") { dialog.show_modal }
  end

  def test_several_files_of_which_the_default_wildcard_hides_none
    FileUtils.rm([path("b.txt"), path("c.png")])
    dialog = Wx::FileDialog.new(frame, "Open", folder, "a.txt", nil, Wx::MULTIPLE)
    assert_equal Wx::ID_OK, answering(insisting("ctrl+a", "alt+o")) { dialog.show_modal }
    assert_equal [folder, "a.txt", path("a.txt"), %w[a.txt readme], [path("a.txt"), path("readme")]],
                 selection(dialog)
  end

  def test_directory_dialog
    Dir.mkdir(path("inner"))
    dialog = Wx::DirDialog.new(frame, nil, folder)
    assert_equal ["Choose a directory", "wxDirCtrl"], [dialog.get_title, dialog.get_name]
    assert_equal [Wx::ID_CANCEL, folder], [answering("Escape") { dialog.show_modal }, dialog.get_path]
    enter = ["ctrl+l", -> { type path("inner") }, insisting("Return")]
    assert_equal [Wx::ID_OK, path("inner")], [answering(*enter) { dialog.show_modal }, dialog.get_path]
  end

  def test_selectors
    {
      -> { Wx.file_selector("Pick", folder, "b.txt", "", "*.txt", Wx::MULTIPLE, frame) } => "b.txt",
      -> { Wx.load_file_selector("picture", "png", path("c.png")) } => "c.png",
      -> { Wx.save_file_selector("text", ".txt", path("new.txt"), frame) } => "new.txt"
    }.each { |selector, name| assert_equal path(name), answering(insisting("Return"), &selector) }
    assert_equal "", answering("Escape") { Wx.file_selector }
    # A filter without a pattern, beside a file name, would crash the toolkit.
    assert_equal "", answering("Escape") { Wx.file_selector("Pick", "", "text", "", "*.txt|", 0, frame) }
    assert_refused("") { Wx.save_file_selector("text", "*.txt|", "text") }
  end

  # GTK tells of a folder that it cannot open in a message of its own, whose loop the file dialog's end must stop.
  def test_ending_while_the_chooser_shows_a_message
    owner_of = ->(id) { tool("xprop", "-id", id, "WM_TRANSIENT_FOR")[/window id # (0x\h+)/, 1]&.hex }
    message_shown = repeatedly { (chooser = owner_of[active_modal]) && throw(:ended, [active_modal, chooser]) }
    windows = catch(:ended) { answering(message_shown) { Wx.file_selector("Pick", "long " * 2000) } }
    assert_equal 2, windows.compact.size
    wait_until("both to close") { (xdotool("search", "--onlyvisible", "--pid", Process.pid).split.map(&:to_i) & windows).empty? }
  end
end
