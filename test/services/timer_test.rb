# frozen_string_literal: true

require "test_helper"

class TimerTest < WxTest
  # Lets a timer of its own expire a few times, as a clock that the machine's load slows down like any other.
  def let_timers_run(owner = frame)
    ticks = 0
    owner.evt_timer(99) { ticks += 1 }
    clock = Wx::Timer.new(owner, 99)
    clock.start(5)
    wait_until { ticks >= 4 }
    clock.stop
  end

  def test_repeating_one_shot_and_stopped
    ids = []
    frame.evt_timer(-1) { |event| ids << event.get_id }
    repeating, once, unnamed = [[1], [2], []].map { |id| Wx::Timer.new(frame, *id) }
    assert_equal [true] * 3, [repeating.start(1, 1), once.start(1, true), unnamed.start(0, true)]
    wait_until { ids.count(1) >= 3 }
    assert_equal [1, 1], [ids.count(2), ids.count(-1)]

    repeating.stop
    ids.clear
    let_timers_run
    assert_empty ids
    repeating.start
    wait_until { ids.size >= 2 }
    assert_refused(false) { repeating.start(-2) }
  end

  # Were the loop to linger after each event, as it once did for the interpreter's threads, these ticks would take
  # two minutes.
  def test_the_main_loop_keeps_up_with_a_timer_that_the_script_dropped
    assert_script_prints "", <<~RUBY
      ticks = 0
      frame.evt_timer(1) { frame.destroy if (ticks += 1) == 1200 }
      Wx::Timer.new(frame, 1).start(1)
      GC.start
      app.main_loop
    RUBY
  end

  def test_a_slow_block_leaves_time_for_other_events
    idle = false
    frame.evt_timer(1) { sleep 0.02 }
    frame.evt_idle { idle = true }
    Wx::Timer.new(frame, 1).start(10)
    let_timers_run
    assert idle
  end

  def test_a_timer_without_an_owner_is_silent
    ticks = 0
    owner = Wx::Window.new(frame, -1)
    owner.evt_timer(1) { owner.destroy if (ticks += 1) }
    timer = Wx::Timer.new(owner, 1)
    timer.start(1)
    wait_until { ticks.positive? }
    assert_equal [true, true], [timer.start, Wx::Timer.new.start(1)]
    let_timers_run
    assert_equal 1, ticks
  end

  def test_stop_watch
    watch = Wx::StopWatch.new
    watch.start(5000)
    2.times { watch.pause }
    paused_at = watch.time
    assert_operator paused_at, :>=, 5000
    watch.resume
    let_timers_run
    assert_equal paused_at, watch.time

    watch.resume
    assert_refused { watch.resume }
    wait_until { watch.time > paused_at }
    watch.free
    assert_raises(RuntimeError) { watch.time }
  end
end
