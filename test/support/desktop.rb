# frozen_string_literal: true

# What a person does at the screen: waiting, looking, clicking and typing.
module Desktop
  TIME_LIMIT = 20
  DOUBLE_CLICK_TIME = 0.45
  # The sanitizer is for the module, not for the programs that a test runs.
  TOOL_ENVIRONMENT = { "LD_PRELOAD" => nil }.freeze

  singleton_class.attr_accessor :last_click

  # Processes events until the block gives a true value, and returns that. `what` may be a lambda that tells
  # what has happened by the time it fails.
  def wait_until(what = "the condition")
    deadline = now + TIME_LIMIT
    loop do
      Wx.yield
      result = yield
      return result if result

      flunk "timed out waiting for #{what.respond_to?(:call) ? what.call : what}" if now > deadline
      sleep 0.005
    end
  end

  # Waits until the block gives `expected`, and fails with the last value if it never does.
  def assert_eventually(expected)
    actual = nil
    wait_until { (actual = yield) == expected }
    pass
  rescue Minitest::Assertion
    assert_equal [expected], [actual]
    raise
  end

  # Shows a top-level window, and waits until it is active and knows where it is.
  def show(window = frame)
    window.show
    active(window)
    wait_until("the window to be laid out") { settled?(window) }
    window
  end

  # Waits until the window manager counts the window as the active one, which its keys act on.
  def active(window)
    wait_until("the window to be active") { xdotool("getactivewindow").to_i == window.get_hwnd }
    window
  end

  # Waits for the window's next paint event. By then GTK has given a new or changed window its place.
  def painted(window)
    done = false
    window.evt_paint { |event| event.skip(done = true) }
    window.refresh
    wait_until("the window to be painted") { done }
    window
  end

  def tool(*command) = Open3.capture3(TOOL_ENVIRONMENT, *command.map(&:to_s), binmode: true).first

  def xdotool(*arguments) = tool("xdotool", *arguments)

  # A point of the window's client area on the screen; by default the centre.
  def screen_position(window, x = nil, y = nil)
    size = window.get_client_size
    numbers(window.client_to_screen(Wx::Point.new(x || (size.x / 2), y || (size.y / 2))))
  end

  def point_at(...) = xdotool("mousemove", *screen_position(...))

  def click(window, x = nil, y = nil, button: 1, times: 1)
    position = screen_position(window, x, y)
    keep_from_last_click(position)
    xdotool("mousemove", *position, "click", "--repeat", times, "--delay", 20, button)
    Desktop.last_click = [position, now]
  end

  def press(*keys) = xdotool("key", *keys)

  def type(text) = xdotool("type", text)

  # The [red, green, blue] that the screen shows at a point of the window.
  def screen_pixel(...)
    x, y = screen_position(...)
    tool("import", "-silent", "-window", "root", "-crop", "1x1+#{x}+#{y}", "-depth", 8, "rgb:-").bytes
  end

  private

  def now = Process.clock_gettime(Process::CLOCK_MONOTONIC)

  # GTK would join two separate clicks on one spot into a double click.
  def keep_from_last_click(position)
    last_position, time = Desktop.last_click
    return unless last_position&.zip(position)&.all? { |a, b| (a - b).abs < 10 }

    sleep [time + DOUBLE_CLICK_TIME - now, 0].max
  end

  # The toolkit learns the size of the decorations only after the window is mapped, and then resizes it.
  def settled?(window)
    geometry = -> { [screen_position(window), xdotool("getwindowgeometry", window.get_hwnd)] }
    before = geometry.call
    Wx.yield
    before == geometry.call
  end
end
