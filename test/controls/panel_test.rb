# frozen_string_literal: true

require "test_helper"

class PanelTest < WxTest
  def test_the_default_item_belongs_to_the_top_level_window
    panel = Wx::Panel.new(frame, -1)
    assert_equal ["panel", nil], [panel.get_name, panel.get_default_item]
    field = Wx::TextCtrl.new(panel, -1, "", Wx::Point.new(0, 0), Wx::Size.new(100, -1))
    button = Wx::Button.new(panel, 51, "Los", Wx::Point.new(0, 60))
    panel.set_default_item(button)
    assert_equal [Wx::Button, 51], [panel.get_default_item.class, panel.get_default_item.get_id]
    assert_equal 51, Wx::Panel.new(frame, -1).get_default_item.get_id, "any panel of the window sees it"
    pressed = false
    frame.evt_button(51) { pressed = true }
    show
    field.set_focus
    wait_until { Wx::Window.find_focus == field }
    press("Return")
    wait_until("the default button to be pressed") { pressed }

    assert_refused { panel.set_default_item(Wx::Button.new(new_frame, -1, "fremd")) }
    assert_equal 51, panel.get_default_item.get_id
    button.destroy
    Wx.yield
    assert_nil panel.get_default_item
  end

  def test_init_dialog_fills_the_children
    panel = Wx::Panel.new(frame, -1)
    seen = []
    panel.evt_init_dialog { |event| seen << event.get_event_type }
    panel.init_dialog
    assert_equal [Wx::EVT_INIT_DIALOG], seen
  end
end
