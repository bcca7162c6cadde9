# frozen_string_literal: true

require "test_helper"
require "etc"
require "socket"
require_relative "../../bin/support/virtual_display"

class ModuleFunctionsTest < WxTest
  CHOICES = ["Which?", "Choice", %w[one two three]].freeze

  def tips(first, text = "first\n# a comment\nsecond\n")
    File.write(path("tips.txt"), text)
    Wx.create_file_tip_provider(path("tips.txt"), first)
  end

  def test_the_system
    assert_equal [Etc.getpwuid.name, Socket.gethostname[/[^.]*/], Dir.home],
                 [Wx.get_user_id, Wx.get_host_name, Wx.get_home_dir]
    Dir.chdir(folder) do
      Dir.mkdir("Grüße")
      assert_equal [true, false], ["Grüße", "missing"].map { |name| Wx.set_working_directory(name) }
      assert_equal "#{File.realpath(folder)}/Grüße", Wx.get_cwd
    end
  end

  def test_logged_text_is_formatted_once
    outcome = run_script(<<~RUBY, bare: true, environment: { "DISPLAY" => nil })
      Wx.log_message("%d%% %s", 50, "%s%n")
      Wx.log_warning("%%d")
      Wx.log_error("%<what>s", what: "broken")
    RUBY
    assert_equal ["50% %s%n", "Warning: %d", "Error: broken"], outcome.err.lines(chomp: true).map { _1.split(": ", 2).last }
    [[:log_message], [:log_error, "%s"], [:log_status, frame]].each do |call|
      assert_raises(ArgumentError) { Wx.send(*call) }
    end
    assert_match "given 1, expected 2+", assert_raises(ArgumentError) { Wx.log_status(frame) }.message
  end

  def test_log_status_writes_into_the_frame_from_any_thread
    bar = frame.create_status_bar
    assert_nil Wx.log_status(frame, "%d%%s", 5)
    assert_equal "5%s", bar.get_status_text
    doomed = new_frame
    Thread.new { [doomed, frame].each { |target| Wx.log_status(target, "from afar") } }.join
    doomed.free
    @top_level_windows.delete(doomed)
    assert_eventually("from afar") { bar.get_status_text }
    assert_raises(TypeError) { Wx.log_status(Wx::Dialog.new(frame), "text") }
  end

  def test_what_needs_a_display_says_so
    assert_script_prints "this needs a display\n" * 6, <<~RUBY, bare: true, environment: { "DISPLAY" => nil }
      [[:bell], [:message_box, ""], [:get_single_choice, "", "", []], [:file_selector], [:get_colour_from_user],
       [:get_text_from_user, ""]].each { |call| Wx.send(*call) rescue puts $!.message[/[^,]*/] }
    RUBY
  end

  def test_answers
    [[Wx::OK, [-> { assert_equal "Message", active_title.strip }, "Return"], :message_box, "Saved", nil, nil, nil],
     [Wx::NO, ["alt+n"], :message_box, "Sure?", "Question", Wx::YES_NO | Wx::CANCEL, frame],
     [Wx::CANCEL, ["Escape"], :message_box, "Sure?", "Question", Wx::YES_NO | Wx::CANCEL],
     ["Ada", [-> { type "Ada" }, "Return"], :get_text_from_user, "Name?", "Input", "replaced", frame],
     ["", ["Escape"], :get_text_from_user, "Name?", "Input", "lost"],
     ["secret", [-> { type "secret" }, "Return"], :get_password_from_user, "Password?"],
     [8, %w[Up alt+o], :get_number_from_user, "How many?", "Count", "Number", 7, 5, 9],
     [-1, ["Escape"], :get_number_from_user, "How many?", "Count", "Number"],
     ["two", %w[Down alt+o], :get_single_choice, *CHOICES],
     ["", ["Escape"], :get_single_choice, *CHOICES],
     [2, %w[End alt+o], :get_single_choice_index, *CHOICES, frame],
     [-1, ["Escape"], :get_single_choice_index, *CHOICES],
     [[0, 2], %w[Home space End space alt+o], :get_multiple_choices, *CHOICES],
     [[], %w[space Escape], :get_multiple_choices, *CHOICES]].each do |expected, steps, *call|
      assert_equal expected, answering(*steps) { Wx.send(*call) }, call.first
    end
    assert_refused(-1) { Wx.get_number_from_user("How many?", "Count", "Number", 1, 2, 1) }
    assert_raises(TypeError) { Wx.get_text_from_user("Name?", "Input", "", nil) }
  end

  # A window manager places a dialog by rules of its own, so this looks on a display without one.
  def test_a_text_dialog_goes_where_it_is_told
    VirtualDisplay.open(window_manager: false) do |environment|
      assert_script_prints "[30, 40]\n", <<~RUBY, environment: environment
        frame.evt_idle do |event|
          event.request_more
          dialog = Wx::Window.find_focus&.get_parent
          next unless dialog

          p [dialog.get_position.x, dialog.get_position.y]
          $stdout.flush
          exit!(0)
        end
        Wx.get_text_from_user("Name?", "Input", "", frame, 30, 40)
      RUBY
    end
  end

  def test_colour_from_user
    colour = answering("alt+s") { Wx.get_colour_from_user(frame, Wx::Colour.new(1, 2, 3)) }
    assert_equal [1, 2, 3], [colour.red, colour.green, colour.blue]
    refute answering("Escape") { Wx.get_colour_from_user }.ok
  end

  def test_tip_providers
    provider = tips(0)
    assert_equal [["first", 1], ["second", 3], ["first", 1]], Array.new(3) { [provider.get_tip, provider.get_current_tip] }
    assert_equal %w[first first], [99, -1].map { |index| tips(index).get_tip }
    assert_raises(TypeError) { provider.dup }
    assert_raises(RuntimeError) { Wx::TipProvider.new.get_tip }
    assert_raises(RuntimeError) { Wx.show_tip(frame, Wx::TipProvider.new) }
    outcome = run_script("puts Wx.create_file_tip_provider('missing', 3).get_tip", bare: true, environment: { "DISPLAY" => nil })
    assert_match(/not available/, outcome.out)
  end

  def test_the_tip_dialog
    provider = tips(0)
    keeps_its_parts = -> { assert_refused(false) { Wx::Window.find_window_by_label("&Next Tip").destroy } }
    # GTK clicks a button a moment after its mnemonic, so the dialog closes only once the next tip is in.
    close = repeatedly { press("alt+c") if provider.get_current_tip == 3 }
    assert answering(keeps_its_parts, "alt+n", close) { Wx.show_tip(frame, provider, nil) }
    assert_equal 3, provider.get_current_tip
    refute answering("alt+c") { Wx.show_tip(frame, provider, false) }
  end
end
