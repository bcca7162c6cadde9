# frozen_string_literal: true

require "etc"
require "minitest/autorun"
require "wxCorvisto"
require_relative "../../bin/support/virtual_display"

$stdout.sync = true

# Nothing that a script calls may crash, abort or hang. Each class is swept in a process of its own; see sweeper.rb.
#
# SWEEP_CLASSES=Grid,Wx picks classes, and SWEEP_SEED=n draws other arguments. Unset, the seed is 0, or 1 under
# `bin/test --gc` and 2 under `bin/test --sanitize`, so that the three runs of CI sweep three seeds.
class SweepTest < Minitest::Test
  parallelize_me!

  STALL_LIMIT = 60
  CLASSES = ENV["SWEEP_CLASSES"]&.split(",") || ["Wx", *Wx.constants.select { Wx.const_get(_1).is_a?(Class) }]
  SEED = ENV.fetch("SWEEP_SEED") { ENV.key?("ASAN_OPTIONS") ? "2" : defined?(GcPressure) ? "1" : "0" }

  CLASSES.each do |name|
    define_method("test_#{name}") do
      VirtualDisplay.open do |environment|
        journal, output = %w[journal output].map { |file| File.join(environment["HOME"], ".#{file}") }
        pid = spawn(environment.merge("SWEEP_SEED" => SEED), RbConfig.ruby, File.join(__dir__, "sweeper.rb"), name.to_s,
                    journal, in: File::NULL, %i[out err] => output, chdir: environment["HOME"])
        status = wait_unless_stalled(pid, journal)
        calls = File.exist?(journal) ? File.readlines(journal) : []
        assert status.success? && calls.last == "done\n",
               -> { "#{status} at SWEEP_SEED=#{SEED} after:\n#{calls.last(6).join}\n#{crash_report(output)}" }
      end
    end
  end

  private

  def wait_unless_stalled(pid, journal)
    process_end = Process.detach(pid)
    progress = nil
    until process_end.join(STALL_LIMIT)
      Process.kill(:KILL, pid) if progress == (progress = File.size?(journal).to_i)
      puts "#{name} is still running"
    end
    process_end.value
  end

  def crash_report(output)
    lines = File.binread(output).force_encoding("UTF-8").scrub.lines
    start = lines.index { |line| line.match?(/C level backtrace|ERROR: AddressSanitizer|runtime error:/) }
    (start ? lines[start, 30].grep_v(/libruby|libc\.so/).first(12) : lines.grep_v(/\A\s+from /).last(8)).map { |line| "#{line.chomp[0, 200]}\n" }.join
  end
end
