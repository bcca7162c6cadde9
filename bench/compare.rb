# frozen_string_literal: true

# Prints the module's costs beside those of bench/floor.cpp. See bin/bench.

require_relative "../bin/support/virtual_display"

ROUNDS = 15

def now = Process.clock_gettime(Process::CLOCK_MONOTONIC)

def report(name, unit, ours, floor)
  puts format("%-24s %9.1f %-3s %9.1f %-3s %6.2f", name, ours, unit, floor, unit, ours / floor)
end

# The two take turns, and the best round of each counts, since noise only ever adds time.
def compare(name, subjects, call, count: 300_000, per_call: 1)
  loops = subjects.map { eval("->(it, text) { i = 0; (it.#{call}; i += 1) while i < #{count} }") }
  rounds = Array.new(ROUNDS) do
    subjects.zip(loops).map do |subject, loop|
      started = now
      loop.call(subject, "a name")
      (now - started) * 1e9 / count / per_call
    end
  end
  report(name, "ns", *rounds.transpose.map(&:min))
end

VirtualDisplay.open do |environment|
  ENV.update(environment)
  Process.wait(fork do
    require "wxCorvisto"
    require "floor"
    Wx::App.new

    puts format("%-24s %13s %13s %6s", "", "wxCorvisto", "hand-written", "ratio")
    frames = [Wx::Frame.new(nil, -1, ""), Floor::Frame.new].each { |frame| frame.evt_close {} }
    compare("Integer getter", frames, "get_id")
    compare("Size getter", frames, "get_size")
    compare("String getter", frames, "get_name")
    compare("String setter", frames, "set_name(text)")
    compare("event dispatch", frames, "close")
  end)
end
