# frozen_string_literal: true

# Prints the module's costs beside those of bench/floor.cpp. See bin/bench.

require_relative "../bin/support/virtual_display"

ROUNDS = 15
# Starts vary more than calls, and the best of more of them is steadier.
LOADING_ROUNDS = 40

def now = Process.clock_gettime(Process::CLOCK_MONOTONIC)

def report(name, unit, ours, floor)
  puts format("%-24s %9.1f %-3s %9.1f %-3s %6.2f", name, ours, unit, floor, unit, ours / floor)
end

# The two take turns, and the best round of each counts, since noise only ever adds time.
def compare(name, subjects, call, count: 300_000)
  loops = subjects.map { eval("->(it, text) { i = 0; (it.#{call}; i += 1) while i < #{count} }") }
  rounds = Array.new(ROUNDS) do
    subjects.zip(loops).map do |subject, loop|
      started = now
      loop.call(subject, "a name")
      (now - started) * 1e9 / count
    end
  end
  report(name, "ns", *rounds.transpose.map(&:min))
end

module Rows
  def on_get_item_text(_row, _column) = "a cell"
  def on_get_item_image(_row) = -1
end

# How often a thread that sleeps 10 ms gets its turn while the block runs, a second at most.
def thread_turns
  turns = 0
  thread = Thread.new { loop { sleep 0.01; turns += 1 } }
  started = now
  yield
  turns / (now - started)
ensure
  thread.kill
end

def compare_calls
  require "wxCorvisto"
  require "floor"
  app = Wx::App.new

  frames = [Wx::Frame.new(nil, -1, ""), Floor::Frame.new].each { |frame| frame.evt_close {} }
  compare("Integer getter", frames, "get_id")
  compare("Size getter", frames, "get_size")
  compare("String getter", frames, "get_name")
  compare("String setter", frames, "set_name(text)")
  compare("event dispatch", frames, "close")

  dc = Wx::MemoryDC.new.tap { _1.select_object(Wx::Bitmap.new(64, 64)) }
  compare("drawing call", [dc, Floor::MemoryDC.new], "draw_line(1, 1, 9, 1)", count: 20_000)

  list = Wx::ListCtrl.new(frames[0], -1, nil, nil, Wx::LC_REPORT | Wx::LC_VIRTUAL).extend(Rows)
  list.insert_column(0, "")
  list.set_item_count(1)
  compare("virtual-list callback", [list, Floor::ListCtrl.new(frames[1]).extend(Rows)], "get_item_text(0)", count: 100_000)

  shown = Wx::Frame.new(nil, -1, "").tap(&:show)
  shown.evt_timer(-1) { app.exit_main_loop }
  waiting = thread_turns { Wx::Timer.new(shown).start(1000, true) && app.main_loop }
  report("thread while loop waits", "/s", waiting, thread_turns { sleep 1 })
end

# A program's start: the module loads and the application object exists.
def compare_loading
  script = <<~RUBY
    started = Process.clock_gettime(Process::CLOCK_MONOTONIC)
    require ARGV[0]
    Object.const_get(ARGV[1])::App.new
    puts (Process.clock_gettime(Process::CLOCK_MONOTONIC) - started) * 1000
    puts File.read("/proc/self/status")[/VmHWM:\\s*(\\d+)/, 1].to_f / 1024
  RUBY
  rounds = Array.new(LOADING_ROUNDS) do
    [%w[wxCorvisto Wx], %w[floor Floor]].map do |arguments|
      IO.popen([RbConfig.ruby, "-I", $LOAD_PATH.first, "-e", script, *arguments], &:readlines)
    end
  end
  times, memory = rounds.transpose.map { |runs| runs.transpose.map { _1.map(&:to_f).min } }.transpose
  report("require, App.new: time", "ms", *times)
  report("require, App.new: memory", "MB", *memory)
end

$stdout.sync = true
puts format("%-24s %13s %13s %6s", "", "wxCorvisto", "hand-written", "ratio")
VirtualDisplay.open do |environment|
  ENV.update(environment)
  Process.wait(fork { compare_calls }) # The toolkit would end this process along with the display.
  compare_loading
end
