# frozen_string_literal: true

require "test_helper"

# The toolkit runs modal dialogs in several ways, so each rule is tried on one of every kind.
class EventLoopTest < WxTest
  def dialogs(parent = frame) = [Wx::Dialog, Wx::MessageDialog, Wx::FontDialog].map { |kind| dialog(kind, parent) }

  def dialog(kind, parent) = kind == Wx::FontDialog ? kind.new(parent, Wx::FontData.new) : kind.new(parent)

  def each_modal_call(&)
    [->(parent) { Wx::Dialog.new(parent).show_modal },
     ->(parent) { Wx::MessageDialog.new(parent).show_modal },
     ->(parent) { Wx.message_box("Message", "Box", Wx::OK, parent) },
     ->(parent) { Wx.get_text_from_user("Text", "Box", "", parent) },
     ->(parent) { Wx.get_colour_from_user(parent) },
     ->(parent) { Wx.file_selector("File", "", "", "", "*", 0, parent) }].each(&)
  end

  def test_an_ordinary_exception_is_printed_and_the_dialog_stays
    dialogs.each do |dialog|
      _, printed = capture_io do
        assert_equal 7, answering(-> { raise "slip" }, -> { dialog.end_modal(7) }) { dialog.show_modal }
      end
      assert_match(/slip \(.*RuntimeError/, printed)
    end
  end

  def test_throw_ends_the_dialog
    each_modal_call do |call|
      assert_equal :thrown, catch(:out) { answering(-> { throw :out, :thrown }) { call.call(frame) } }
      wait_until("the dialog to go") { !active_modal }
    end
  end

  def test_destroying_the_parent_ends_the_dialog
    each_modal_call do |call|
      parent = show(new_frame)
      answering(-> { parent.destroy }) { call.call(parent) }
      assert ended?(parent)
    end
  end

  def test_a_modal_dialog_may_be_put_away_in_any_manner
    %i[destroy free hide close].each do |ending|
      dialogs.each do |dialog|
        assert_equal Wx::ID_CANCEL, answering(-> { dialog.send(ending) }) { dialog.show_modal }
      end
    end
  end

  def test_show_modal_twice_and_end_modal_out_of_turn_are_refused
    dialogs.each do |dialog|
      assert_refused { dialog.end_modal(1) }
      again = -> { assert_refused(-1) { dialog.show_modal } }
      assert_equal 2, answering(again, -> { dialog.end_modal(2) }) { dialog.show_modal }
    end
  end

  def test_a_dialog_may_be_ended_from_beneath_another
    dialogs.each do |outer|
      inner = Wx::Dialog.new(frame)
      nest = -> { assert_equal 2, answering(-> { outer.end_modal(1) }, -> { inner.end_modal(2) }) { inner.show_modal } }
      assert_equal 1, answering(nest) { outer.show_modal }
    end
  end

  def test_a_dialog_may_be_ended_before_its_loop_begins
    dialog = Wx::Dialog.new(frame)
    dialog.evt_init_dialog { dialog.end_modal(3) }
    assert_equal 3, dialog.show_modal
    refute dialog.is_shown

    dialog = Wx::Dialog.new(frame)
    dialog.evt_init_dialog { throw :out, :thrown }
    assert_equal :thrown, catch(:out) { dialog.show_modal }
  end

  # While idle blocks ask for more, the toolkit looks for pending events, which finds the dialog's loop due to stop
  # just before that loop returns by itself.
  def test_a_dialog_ended_by_an_idle_block_that_asks_for_more_leaves_later_loops_alone
    assert_script_prints "1\nyielded\n", <<~RUBY
      dialog = Wx::Dialog.new(frame)
      idles = 0
      dialog.evt_idle do |event|
        dialog.end_modal(1) if idles.zero?
        event.request_more if (idles += 1) < 3
      end
      p dialog.show_modal
      Wx.yield
      puts "yielded"
    RUBY
  end

  def test_exit_and_interrupt_leave_all_loops
    assert_script_prints "ensured\n", <<~RUBY, status: 3
      steps = [-> { Wx::Dialog.new(frame).show_modal }, -> { Wx.message_box("Inner") }, -> { exit 3 }]
      frame.evt_idle { steps.shift&.call }
      begin app.main_loop ensure puts "ensured" end
    RUBY
    assert_script_prints "interrupted\n", <<~RUBY
      sender = nil
      frame.evt_idle { sender ||= spawn({ "LD_PRELOAD" => nil }, "sleep 0.5; kill -INT \#{Process.pid}") }
      begin Wx.message_box("Waiting"); rescue Interrupt then puts "interrupted" end
    RUBY
  end
end
