# frozen_string_literal: true

require "socket"
require "test_helper"

class ExamplesTest < WxTest
  Dir[File.expand_path("../examples/*.rb", __dir__)].each do |path|
    name = File.basename(path, ".rb")

    define_method("test_#{name}_opens_and_ends_silently_when_it_is_closed") do
      arguments = name == "chat" ? [TCPServer.open("127.0.0.1", 0) { |server| server.addr[1].to_s }] : []
      Open3.popen2e(RbConfig.ruby, path, *arguments) do |_, output, process|
        wait_until("a window of the example") { active_window_of?(process) }
        wait_until("the example to end") do
          press("alt+F4") if active_window_of?(process)
          process.join(0.3)
        end
        assert_equal ["", 0], [ours(output.read), process.value.exitstatus]
      ensure
        Process.kill(:KILL, process.pid) if process.alive?
      end
    end
  end

  # GTK complains when the window manager's first configure events give a new frame a few pixels, before its
  # real size. Those lines are the toolkit's; anything else is ours.
  def ours(output) = output.gsub(/^\(wxcorvisto:\d+\): Gtk-(WARNING|CRITICAL) \*\*: [^\n]*\n/, "").strip

  def active_window_of?(process) = xdotool("getactivewindow", "getwindowpid").to_i == process.pid
end
