# frozen_string_literal: true

require "test_helper"

# Windows that come and go leave nothing behind: the registry lets go of their wrappers, and memory stays flat.
class RegistryTest < WxTest
  ROUNDS = 2_000

  # A frame with the usual furniture, opened, shown and closed.
  CYCLE = <<~RUBY
    def cycle(app)
      frame = Wx::Frame.new(nil, -1, "round", Wx::Point.new(10, 10), Wx::Size.new(300, 200))
      panel = Wx::Panel.new(frame, -1)
      sizer = Wx::BoxSizer.new(Wx::VERTICAL)
      [Wx::Button.new(panel, -1, "button"), Wx::TextCtrl.new(panel, -1, "text"),
       Wx::ListBox.new(panel, -1, nil, nil, %w[one two])].each { |control| sizer.add(control, 0, Wx::EXPAND) }
      panel.set_sizer(sizer)
      menu = Wx::Menu.new.tap { _1.append(1, "&Item") }
      frame.set_menu_bar(Wx::MenuBar.new.tap { _1.append(menu, "&Menu") })
      frame.create_status_bar
      frame.show
      frame.close
      Wx.yield
    end

    def wrappers = [Wx::EvtHandler, Wx::Sizer, Wx::Menu].sum { ObjectSpace.each_object(_1).count }
    def peak_memory = File.read("/proc/self/status")[/VmRSS:\\s*(\\d+)/, 1].to_i / 1024
  RUBY

  def test_closed_frames_leave_no_wrappers_and_no_memory_behind
    outcome = run_script(<<~RUBY)
      #{CYCLE}
      50.times { cycle(app) }
      GC.start
      wrappers_before, memory_before = wrappers, peak_memory
      #{ROUNDS}.times { cycle(app) }
      GC.start
      puts wrappers - wrappers_before, peak_memory - memory_before
    RUBY
    assert outcome.status.success?, outcome.err
    wrappers, memory = outcome.out.lines.map(&:to_i)
    assert_operator wrappers, :<, 20, "wrappers that outlived their windows"
    # The sanitizer holds freed memory back for a while, to catch late uses of it.
    assert_operator memory, :<, 40, "megabytes that #{ROUNDS} frames left behind" unless SANITIZED
  end
end
