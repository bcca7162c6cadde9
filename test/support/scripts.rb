# frozen_string_literal: true

# Runs Ruby code in a process of its own, for whatever ends a process or can happen only once in it.
module Scripts
  Outcome = Struct.new(:out, :err, :status)

  WITH_FRAME = %(app = Wx::App.new; frame = Wx::Frame.new(nil, -1, "script")\n)

  # The script starts with the module loaded and, unless `bare`, with the variables `app` and `frame`.
  # With `log_boxes: false` the toolkit's messages are dropped, as they are in the tests' own process.
  def run_script(source, bare: false, log_boxes: true, environment: {})
    source = %(require "support/without_log_boxes"\n#{source}) unless log_boxes
    source = WITH_FRAME + source unless bare
    Open3.popen3(environment, RbConfig.ruby, "-rwxCorvisto", "-e", source) do |input, *outputs, process|
      input.close
      readers = outputs.map { |output| Thread.new { output.read } }
      unless process.join(Desktop::TIME_LIMIT * 3)
        stacks = stacks_of(process.pid)
        Process.kill(:KILL, process.pid)
        out, err = readers.map(&:value)
        flunk "the script did not finish:\n#{source}\nIt printed:\n#{out}#{err}\n#{stacks}"
      end
      Outcome.new(*readers.map(&:value), process.value)
    end
  end

  # Where a process that hangs is waiting, if a debugger is at hand.
  def stacks_of(pid)
    return "" unless system("command -v gdb >/dev/null")

    tool("gdb", "-batch", "-p", pid, "-ex", "thread apply all backtrace 30").lines.grep(/^(Thread|#)/).join
  end

  # How many megabytes the peak memory of a process of its own grows while it runs `code` `count` times. The
  # test's own objects do not blur it there.
  def peak_growth(code, count)
    outcome = run_script(<<~RUBY)
      peak = -> { File.read("/proc/self/status")[/VmHWM:\\s+(\\d+)/, 1].to_i / 1024 }
      before = peak.call
      #{count}.times { #{code} }
      print peak.call - before
    RUBY
    Integer(outcome.out, exception: false) || flunk(outcome.err)
  end

  # The script prints exactly `expected`, nothing on standard error, and exits with `status`.
  def assert_script_prints(expected, source, status: 0, **options)
    outcome = run_script(source, **options)
    assert_equal [expected, "", status], [outcome.out, outcome.err, outcome.status.exitstatus]
  end

  # The script ends in a fatal error that it cannot rescue.
  def assert_fatal(message, source)
    outcome = run_script("begin\n#{source}\nrescue Exception\nputs 'rescued'\nend")
    assert_equal ["", 1], [outcome.out, outcome.status.exitstatus], outcome.err
    assert_includes outcome.err, "#{message} (fatal)"
  end
end
