# frozen_string_literal: true

require "test_helper"

class AppTest < WxTest
  def test_a_program_from_start_to_end
    assert_script_prints %(false\ntrue\n"tesmar"\n0\n0\n), <<~RUBY, bare: true
      p Wx.get_app
      app = Class.new(Wx::App) do
        def on_init
          p Wx.get_app.equal?(self)
          frame = Wx::Frame.new(nil, -1, "program")
          frame.evt_idle { frame.close }
          frame.show
        end
      end.new
      p app.get_app_name, app.main_loop, app.main_loop
    RUBY
  end

  def test_the_legacy_start_method_and_a_failing_one
    assert_script_prints "Tesmar WARNING: OnInit should now be named on_init\nlegacy\nIOError\nFailing\n", <<~RUBY
      $stdout.sync = true
      Class.new(Wx::App) { def OnInit = puts("legacy") }.new
      class Failing < Wx::App; def on_init = raise(IOError); end
      begin; Failing.new; rescue => e; p e.class, Wx.get_app.class; end
    RUBY
  end

  def test_exit_main_loop_ends_the_running_loop_or_the_next
    assert_script_prints "0\n0\ntrue\n", <<~RUBY
      frame.show
      app.exit_main_loop
      p app.main_loop
      frame.evt_idle { app.exit_main_loop }
      p app.main_loop, frame.is_shown
    RUBY
  end

  def test_later_applications_work_after_earlier_ones_are_collected
    assert_script_prints "0\n", <<~RUBY
      app = nil
      20.times { Wx::App.new; GC.start; Wx.yield }
      frame.evt_idle { frame.close }
      p Wx.get_app.main_loop
    RUBY
  end

  def test_a_top_window_that_has_ended_is_forgotten
    assert_script_prints "0\n", "app.set_top_window(Wx::Window.new(frame, -1)); frame.destroy; p app.main_loop"
  end

  def test_threads_run_and_may_use_windows_while_the_loop_idles
    assert_script_prints "ThreadError\n50\n", <<~RUBY
      looping = Queue.new
      frame.evt_idle { |event| event.request_more; looping << true }
      Thread.new do
        looping.pop
        begin; Wx.yield; rescue ThreadError => e; p e.class; end
        50.times { |i| frame.set_title((i + 1).to_s); sleep 0.001 }
        app.exit_main_loop
      end
      app.main_loop
      puts frame.get_title
    RUBY
  end

  def test_the_process_exits_silently_with_windows_open
    assert_script_prints "", "frame.show; frame.evt_window_destroy { p :late }; Wx.yield; exit 4", status: 4
  end

  def test_without_a_display
    assert_script_prints "3\n0\ntrue\n", <<~RUBY, bare: true, environment: { "DISPLAY" => nil }
      p Wx::Point.new(3, 4).x, Wx::App.new.main_loop
      begin; Wx::Frame.new(nil, -1, ""); rescue RuntimeError => e; p e.message.include?("display"); end
    RUBY
  end

  def test_names
    APP.set_class_name("class")
    APP.set_vendor_name("vendor")
    APP.set_app_name("")
    assert_equal %w[class class vendor], [APP.get_app_name, APP.get_class_name, APP.get_vendor_name]
  end

  def test_yield_does_not_nest
    inner = nil
    frame.evt_idle { inner = APP.yield }
    assert APP.yield
    assert_equal false, inner
  end
end
