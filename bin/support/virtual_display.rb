# frozen_string_literal: true

require "io/wait"
require "tmpdir"

# An Xvfb server with a window manager and a home directory of its own.
class VirtualDisplay
  # Yields the environment that puts a process on a new display, and takes the display down afterwards.
  def self.open(window_manager: true)
    Dir.mktmpdir("wxCorvisto") do |home|
      display = new(home, window_manager)
      yield display.start
    ensure
      display&.stop
    end
  end

  def initialize(home, window_manager = true)
    @window_manager = window_manager
    @pids = []
    @environment = {
      "HOME" => home, "LANG" => "C.UTF-8", "LC_ALL" => nil, "WAYLAND_DISPLAY" => nil,
      "XDG_CONFIG_HOME" => nil, "XDG_DATA_HOME" => nil, "XDG_CACHE_HOME" => nil,
      # There is no desktop session for GTK to talk to.
      "NO_AT_BRIDGE" => "1", "GSETTINGS_BACKEND" => "memory", "DBUS_SESSION_BUS_ADDRESS" => "disabled:"
    }
  end

  def start
    @environment["DISPLAY"] = ":#{start_server}"
    start_window_manager if @window_manager
    @environment
  end

  # A server that does not end within seconds of being asked would hold up a whole run.
  def stop
    @pids.reverse_each do |pid|
      Process.kill(:TERM, pid)
      ended = Thread.new { Process.wait(pid) }
      next if ended.join(10)

      Process.kill(:KILL, pid)
      ended.join
    end
  end

  private

  def start_server
    IO.pipe do |reader, writer|
      launch("Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset", 3 => writer)
      writer.close
      Integer((reader.wait_readable(60) && reader.gets) || abort("Xvfb did not start"))
    end
  end

  # Openbox runs its start-up command once it is ready to manage windows.
  def start_window_manager
    IO.pipe do |reader, writer|
      launch("openbox", "--sm-disable", "--startup", "echo ready", out: writer)
      writer.close
      abort("openbox did not start") unless reader.wait_readable(60) && reader.gets
    end
  end

  def launch(*command, **options)
    @pids << spawn(@environment, *command, { in: File::NULL, out: File::NULL, err: File::NULL }.merge(options))
  end
end
