# frozen_string_literal: true

require "test_helper"

class ToolTipTest < WxTest
  def test_a_tip_shows_over_its_window
    button = Wx::Button.new(frame, -1, "Knopf")
    tip = Wx::ToolTip.new("Ein Tipp: Grüße")
    assert_nil tip.get_window
    button.set_tool_tip(tip)
    assert_equal ["Ein Tipp: Grüße", button.get_hwnd], [button.get_tool_tip.get_tip, tip.get_window.get_hwnd]
    Wx::ToolTip.set_delay(10)
    show
    before = tool("xdotool", "search", "--onlyvisible", "--pid", Process.pid, "").split.size
    point_at(button)
    wait_until("the tip to show") { tool("xdotool", "search", "--onlyvisible", "--pid", Process.pid, "").split.size > before }
  end

  def test_a_tip_has_one_window_and_ends_with_it
    first = Wx::Window.new(frame, -1)
    tip = Wx::ToolTip.new("eins")
    first.set_tool_tip(tip)
    assert_raises(ArgumentError) { Wx::Window.new(frame, -1).set_tool_tip(tip) }
    assert_equal [Wx::Window, first.get_hwnd], [tip.get_window.class, tip.get_window.get_hwnd]
    first.set_tool_tip_string("zwei")
    assert_equal "zwei", tip.get_tip, "the window keeps its tip and gives it the new text"
    first.set_tool_tip(Wx::ToolTip.new("drei"))
    Wx.yield
    assert_ended { tip.get_tip }
    second = first.get_tool_tip
    first.destroy
    Wx.yield
    assert_ended { second.get_tip }
    assert_raises(ArgumentError) { Wx::ToolTip.new }
  end
end
