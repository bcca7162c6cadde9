# frozen_string_literal: true

require "test_helper"

class ConstantsTest < WxTest
  def test_telling_values
    { VSCROLL: -2**31, ID_OK: 5100, K_RETURN: 13, K_PRIOR: Wx::K_PAGEUP, LAYOUT_LEFT: 0, ADJUST_MINSIZE: 0,
      RUBY_PLATFORM: "WXGTK", ART_OTHER: "wxART_OTHER_C", MAJOR_VERSION: 3 }.each do |name, value|
      assert_equal value, Wx.const_get(name), name
    end
    assert_equal 0, Wx::FRAME_PROXY & Wx::DEFAULT_FRAME_STYLE
  end

  def test_event_types_differ_except_for_tools_and_menus
    names = Wx.constants.grep(/\AEVT_/) - [:EVT_FIRST]
    twins = names.group_by { |name| Wx.const_get(name) }.values.reject(&:one?).map(&:sort)
    assert_equal [%i[EVT_COMMAND_MENU_SELECTED EVT_COMMAND_TOOL_CLICKED]], twins
  end
end
