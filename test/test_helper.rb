# frozen_string_literal: true

require "minitest/autorun"
require "open3"
require "stringio"
require "tmpdir"
require "wxCorvisto"
require "support/desktop"
require "support/modals"
require "support/scripts"
require "support/without_log_boxes"

$stdout.sync = true

# The base of every test. It provides an application and a frame, and fails a test that leaves anything on
# $stderr: that is where failed checks and the exceptions of blocks go.
class WxTest < Minitest::Test
  include Desktop
  include Modals
  include Scripts

  APP = Wx::App.new
  SANITIZED = ENV.key?("ASAN_OPTIONS")

  def before_setup
    super
    GcPressure.restart if defined?(GcPressure)
    @top_level_windows = []
    $stderr = StringIO.new
  end

  def after_teardown
    @top_level_windows.each { |window| window.destroy unless ended?(window) }
    Wx.yield
    assert_empty $stderr.string, "unexpected output on $stderr"
  ensure
    $stderr = STDERR
    FileUtils.remove_entry(@folder) if @folder
    super
  end

  # This test's own temporary folder, which goes with the test, and a file in it.
  def folder = @folder ||= Dir.mktmpdir
  def path(name) = File.join(folder, name)

  # This test's frame; hidden until it is passed to `show`.
  def frame = @frame ||= new_frame

  def new_frame(klass = Wx::Frame, title: name, size: Wx::Size.new(400, 300))
    closed_afterwards(klass.new(nil, -1, title, Wx::Point.new(100, 100), size))
  end

  def closed_afterwards(window) = window.tap { @top_level_windows << window }

  def ended?(window)
    window.GetClassInfo
    false
  rescue RuntimeError
    true
  end

  # A bitmap of one colour.
  def solid(red, green, blue, side = 16)
    pixels = [red, green, blue].pack("C3") * (side * side)
    Wx::Image.new(side, side).tap { |image| image.set_data(pixels) }.convert_to_bitmap
  end

  # A Point, Size or Rect as an Array.
  def numbers(value) = value.is_a?(Wx::Rect) ? [value.x, value.y, value.width, value.height] : [value.x, value.y]

  def collect_garbage
    GC.start
    GC.compact
  end

  # The text that the toolkit logs during the block. At any other time its messages are dropped.
  def logged
    text = Wx::TextCtrl.new(new_frame, -1, "", Wx::DEFAULT_POSITION, Wx::DEFAULT_SIZE, Wx::TE_MULTILINE)
    Wx::Log.set_active_target(Wx::LogTextCtrl.new(text))
    yield
    text.get_value
  ensure
    Wx::Log.set_active_target(nil)
  end

  # The block uses a wrapper whose object has ended.
  def assert_ended(&)
    assert_match(/has ended/, assert_raises(RuntimeError, &).message)
  end

  # The block's call fails a check: it warns and gives `failure_value`.
  def assert_refused(failure_value = nil)
    result = nil
    _, warnings = capture_io { result = yield }
    assert_match(/warning: /, warnings)
    assert_equal [failure_value], [result]
  end
end
