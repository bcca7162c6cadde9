# frozen_string_literal: true

require "test_helper"

class ErrorsTest < WxTest
  def test_a_jump_out_of_a_block_continues_from_the_scripts_call
    action = nil
    frame.evt_close { action.call }

    action = -> { raise IOError, "from the block" }
    assert_equal "from the block", assert_raises(IOError) { frame.close }.message
    action = -> { exit 3 }
    assert_equal 3, assert_raises(SystemExit) { frame.close }.status
    action = -> { throw :out, 42 }
    assert_equal 42, catch(:out) { frame.close }
    action = -> { frame.close }
    assert_raises(SystemStackError) { frame.close }
    action = -> { Thread.exit }
    assert_nil Thread.new { frame.close || :returned }.value
    action = -> {}
    assert frame.close
  end

  def test_under_a_loop_an_ordinary_error_is_printed_and_the_loop_goes_on
    outcome = run_script(<<~RUBY)
      errors = [IOError, NotImplementedError]
      frame.evt_idle { |event| event.request_more; errors.empty? ? frame.close : raise(errors.shift, "boom") }
      p app.main_loop
    RUBY
    assert_equal "0\n", outcome.out
    assert_match(/boom \(IOError\).*in `main_loop'.*boom \(NotImplementedError\)/m, outcome.err)
  end

  def test_anything_else_ends_the_running_loops
    nested = "frame.evt_close { %s }; n = 0; frame.evt_idle { (n += 1) == 1 ? app.main_loop : frame.close }\n"
    assert_script_prints "ensured\n", "#{nested % 'exit 7'}begin; app.main_loop; ensure puts 'ensured'; end", status: 7
    assert_script_prints "5\n", "#{nested % 'throw :out, 5'}p catch(:out) { app.main_loop }"
  end

  def test_a_signal_ends_a_loop_that_waits_for_events
    assert_script_prints "interrupted\n", <<~RUBY
      spawn({ "LD_PRELOAD" => nil }, "sleep 1; kill -INT \#{$$}")
      begin; app.main_loop; rescue Interrupt; puts "interrupted"; end
    RUBY
  end

  def test_fatal_errors
    no_super = "A subclass of Wx%s defined initialize that did not invoke super"
    {
      "Class.new(Wx::MDIChildFrame) { def initialize; end }.new" => no_super % "MDIChildFrame",
      "Wx::MDIParentFrame.allocate.get_title" => no_super % "Frame",
      "frame.free; frame.get_id(1, 2)" => no_super % "Window",
      "Wx::Frame.new(nil, -1)" => "No matching constructor found",
      "frame.evt_idle { Wx::Window.new(frame) }; app.main_loop" => "No matching constructor found"
    }.each { |source, message| assert_fatal message, source }
  end

  def test_a_failed_check_warns_and_gives_the_failure_value
    assert_refused { frame.set_status_text("there is no status bar") }
    assert_refused { frame.thaw }
    assert_refused(false) { frame.create(nil, -1, "again") }
  end
end
