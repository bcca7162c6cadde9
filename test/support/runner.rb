# frozen_string_literal: true

# Runs each test file in a process and on a display of its own, several at a time. See bin/test.

require "etc"
require_relative "../../bin/support/virtual_display"

class Runner
  ROOT = File.expand_path("../..", __dir__)
  # Every test prints a line. A hang in the toolkit holds the interpreter, so only an outsider can end it.
  SILENCE_LIMIT = 120
  SUMMARY = /^(\d+) runs, \d+ assertions, (\d+) failures, (\d+) errors, (\d+) skips/

  Result = Struct.new(:passed, :failed, :skipped)

  def initialize(arguments)
    @sanitize = arguments.delete("--sanitize")
    @gc = arguments.delete("--gc")
    paths = arguments.empty? ? ["#{ROOT}/test"] : arguments.map { |path| File.expand_path(path) }
    @files = paths.flat_map { |path| File.directory?(path) ? Dir["#{path}/**/*_test.rb"] : path }
  end

  def run
    queue = Queue.new(@files.sort_by { |file| -File.size(file) }).close
    workers = Array.new(Integer(ENV.fetch("JOBS", Etc.nprocessors))) do
      Thread.new { Enumerator.produce { queue.pop }.lazy.take_while(&:itself).map { |file| run_file(file) }.to_a }
    end
    passed, failed, skipped = workers.flat_map(&:value).map(&:to_a).transpose.map(&:sum)
    puts "#{passed} passed, #{failed} failed, #{skipped} skipped"
    failed.zero?
  end

  private

  def run_file(file)
    started = Time.now
    output, status = VirtualDisplay.open { |display| capture(display.merge(environment), file) }
    runs, failures, errors, skips = output.match(SUMMARY)&.captures&.map(&:to_i) || [0, 0, 0, 0]
    failed = status.success? && runs.positive? ? 0 : [failures + errors, 1].max

    heading = format("%-4s %s (%.1f s)\n", failed.zero? ? "ok" : "FAIL", file.delete_prefix("#{ROOT}/"), Time.now - started)
    print failed.zero? && !ENV["VERBOSE"] ? heading : "#{heading}#{output}\n#{status}\n\n"
    Result.new(runs - failures - errors - skips, failed, skips)
  end

  def capture(environment, file)
    IO.pipe do |reader, writer|
      pid = spawn(environment, RbConfig.ruby, file, "--verbose",
                  in: File::NULL, %i[out err] => writer, chdir: environment["HOME"], pgroup: true)
      writer.close
      process_end = Thread.new { Process.wait2(pid).last.tap { kill_group(pid) } }
      output = read_until_silent(reader)
      kill_group(pid) unless process_end.join(5)
      [output.force_encoding("UTF-8").scrub, process_end.value]
    end
  end

  def read_until_silent(reader)
    output = String.new
    output << reader.readpartial(65_536) while reader.wait_readable(SILENCE_LIMIT)
    output << "\nStopped after #{SILENCE_LIMIT} s without progress.\n"
  rescue EOFError
    output
  end

  def kill_group(pid)
    Process.kill(:KILL, -pid)
  rescue Errno::ESRCH
    nil
  end

  def environment
    @environment ||= {
      "RUBYLIB" => "#{ROOT}/build#{'/sanitize' if @sanitize}:#{ROOT}/test",
      "RUBYOPT" => ("-rsupport/gc_pressure" if @gc),
      "MT_NO_PLUGINS" => "1", "HTTP_PROXY" => nil, "http_proxy" => nil
    }.merge(@sanitize ? sanitizer_environment : {})
  end

  def sanitizer_environment
    {
      "LD_PRELOAD" => %w[libasan.so libstdc++.so].map { |name| `g++ -print-file-name=#{name}`.chomp }.join(" "),
      "ASAN_OPTIONS" => "detect_leaks=0:abort_on_error=1:allocator_may_return_null=1:use_sigaltstack=0",
      "UBSAN_OPTIONS" => "print_stacktrace=1:abort_on_error=1",
      "G_SLICE" => "always-malloc"
    }
  end
end

$stdout.sync = true
# A shell ignores interrupts for what it starts in the background, and the tests' processes would inherit that.
trap(:INT, "DEFAULT")
exit Runner.new(ARGV).run
