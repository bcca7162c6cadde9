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

  # By itself such a thread runs about 95 times a second. Once the loop held it to a few turns, or to nine while idle
  # time was requested, at the cost of a whole core.
  def test_a_sleeping_thread_keeps_its_pace_while_the_loop_waits_or_idles
    outcome = run_script(<<~RUBY)
      frame.show
      turns = idles = 0
      Thread.new { loop { sleep 0.01; turns += 1 } }
      clocks = -> { [Process::CLOCK_MONOTONIC, Process::CLOCK_PROCESS_CPUTIME_ID].map { Process.clock_gettime(_1) } }
      frame.evt_timer(-1) { app.exit_main_loop }
      [false, true].each do |more|
        frame.evt_idle { |event| idles += 1; event.request_more if more }
        Wx::Timer.new(frame).start(1000, true)
        turns = idles = 0
        started = clocks.call
        app.main_loop
        wall, cpu = clocks.call.zip(started).map { _1 - _2 }
        puts [turns / wall, idles / wall, cpu / wall].join(" ")
      end
    RUBY
    (waiting, busy) = outcome.out.lines.map { |line| line.split.map(&:to_f) }
    refute_nil busy, outcome.err
    assert_operator waiting[0], :>, 45, "turns a second while the loop waits"
    assert_operator waiting[2], :<, 0.5, "the share of a core that the waiting loop takes"
    assert_operator busy[0], :>, 30, "turns a second while idle time is requested"
    assert_operator busy[1], :>, 100, "idle events a second"
  end

  def test_a_worker_thread_updates_windows_while_the_loop_waits
    panel = Wx::Panel.new(frame, -1)
    gauge = Wx::Gauge.new(panel, -1, 1000, Wx::Point.new(10, 10), Wx::Size.new(300, 24))
    text = Wx::TextCtrl.new(panel, -1, "", Wx::Point.new(10, 50), Wx::Size.new(300, 100), Wx::TE_MULTILINE)
    frame.create_status_bar
    show(frame)
    # The theme draws a thin blue bar somewhere in the gauge's height.
    filled_at = lambda do |x|
      left, top = screen_position(gauge, x, 0)
      column = tool("import", "-silent", "-window", "root", "-crop", "1x24+#{left}+#{top}", "-depth", 8, "rgb:-")
      column.bytes.each_slice(3).any? { |red, _, blue| blue > red + 60 }
    end
    assert_equal [false, false], [filled_at.call(4), filled_at.call(296)]

    worker = Thread.new do
      1000.times do |step|
        gauge.set_value(step + 1)
        text.append_text("#{step + 1}\n")
        frame.set_status_text("step #{step + 1}")
        sleep 0.001
      end
      APP.exit_main_loop
    end
    frame.evt_timer(-1) { APP.exit_main_loop } # A limit for a worker that never gets its turns.
    Wx::Timer.new(frame).start(30_000, true)
    started = now
    APP.main_loop
    assert_operator now - started, :<, 20
    refute worker.alive?

    assert_equal [1000, "1000", "step 1000"], [gauge.get_value, text.get_line_text(999), frame.get_status_bar.get_status_text(0)]
    assert_eventually([true, true]) { [filled_at.call(4), filled_at.call(296)] }
  end

  def test_interruptions_end_a_loop_that_waits_without_events
    assert_script_prints "IOError\nInterrupt\ntrapped\nIOError\n", <<~RUBY
      frame.show
      Thread.new { sleep 0.2; Thread.main.raise(IOError) }
      begin; app.main_loop; rescue IOError => e; p e.class; end
      Thread.new { sleep 0.2; Process.kill(:INT, $$) }
      begin; app.main_loop; rescue Interrupt => e; p e.class; end
      trap(:USR1) { puts "trapped"; app.exit_main_loop }
      Thread.new { sleep 0.2; Process.kill(:USR1, $$) }
      app.main_loop
      Thread.new { sleep 0.2; Thread.main.raise(IOError) }
      begin; Wx::Dialog.new(frame, -1, "modal").show_modal; rescue IOError => e; p e.class; end
    RUBY
  end

  # The interpreter would otherwise start a thread for each wait, just to pass signals on, and could lose one
  # that came while the wait began.
  def test_a_lone_main_thread_waits_without_others
    assert_script_prints "0\n", <<~RUBY
      GC.disable
      ticks = 0
      frame.evt_timer(-1) { (ticks += 1) == 50 && app.exit_main_loop }
      Wx::Timer.new(frame).start(2)
      before = ObjectSpace.each_object(Thread).count
      app.main_loop
      p ObjectSpace.each_object(Thread).count - before
    RUBY
  end

  def test_a_thread_cannot_run_a_loop_of_its_own_beside_the_main_one
    assert_script_prints "ThreadError\nThreadError\n", <<~RUBY
      frame.show
      Thread.new do
        sleep 0.1
        [-> { Wx.yield }, -> { Wx::Dialog.new(frame, -1, "modal").show_modal }].each do |loop|
          loop.call
        rescue ThreadError => e
          p e.class
        end
        app.exit_main_loop
      end
      app.main_loop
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
