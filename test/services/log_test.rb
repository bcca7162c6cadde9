# frozen_string_literal: true

require "test_helper"

class LogTest < WxTest
  def new_text = Wx::TextCtrl.new(frame, -1, "", Wx::DEFAULT_POSITION, Wx::DEFAULT_SIZE, Wx::TE_MULTILINE)

  def teardown = Wx::Log.set_active_target(nil)

  def test_the_active_target_gets_the_messages_and_outlives_its_text_control
    first, second = Array.new(2) { new_text }
    assert_equal [nil, nil], [Wx::Log.get_active_target, Wx::Log.set_active_target(Wx::LogTextCtrl.new(first))]
    collect_garbage
    Wx.log_error("one")
    previous = Wx::Log.set_active_target(Wx::LogTextCtrl.new(second))
    Wx.log_message("two")
    assert_same previous, Wx::Log.set_active_target(previous)
    Wx.log_warning("three")
    assert_match(/\A.*Error: one\n.*Warning: three\n\z/, first.get_value)
    assert_match(/\A.*two\n\z/, second.get_value)

    first.destroy
    Wx.log_message("four")
    Wx::Log.get_active_target.flush
  end

  # The script's timer runs only under the message box.
  def test_the_default_target_shows_its_box_unless_it_is_suspended
    assert_script_prints "held back, shown", <<~RUBY
      frame.evt_timer(1) { print "shown"; exit }
      Wx::Log.resume
      Wx::Log.suspend
      Wx::Timer.new(frame, 1).start(1)
      Wx.log_error("trouble")
      Wx::Log.flush_active
      print "held back, "
      Wx::Log.resume
      Wx::Log.flush_active
    RUBY
  end
end
