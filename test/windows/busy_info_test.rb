# frozen_string_literal: true

require "test_helper"

class BusyInfoTest < WxTest
  # Calls `method` with a block that looks around and then ends in each possible way; `afterwards` follows each.
  def each_way_out(method, *arguments, inside:, afterwards:)
    [-> { assert_nil(method.call(*arguments) { inside.call && 42 }) },
     -> { assert_raises(IOError) { method.call(*arguments) { inside.call && raise(IOError) } } },
     -> { assert_equal 1, method.call(*arguments) { inside.call && (break 1) } },
     -> { assert_equal 2, catch(:out) { method.call(*arguments) { inside.call && throw(:out, 2) } } }].each do |way|
      way.call
      afterwards.call
    end
  end

  def windows_on_screen = xdotool("search", "--onlyvisible", "--pid", Process.pid).split.size

  # Unlike the other ways to wait, this processes no events.
  def look_for(count)
    deadline = now + TIME_LIMIT
    sleep 0.01 until windows_on_screen == count || now > deadline
    assert_equal count, windows_on_screen
  end

  def test_the_disabler_spares_one_window_and_undoes_its_work
    spared = show(new_frame)
    show
    each_way_out(Wx::WindowDisabler.method(:disable), spared,
                 inside: -> { assert_equal [true, false], [spared.is_enabled, frame.is_enabled] },
                 afterwards: -> { assert frame.is_enabled })
    assert_nil Wx::WindowDisabler.disable
    assert_raises(TypeError) { Wx::WindowDisabler.disable(nil) { flunk } }
  end

  def test_the_busy_window_is_up_for_the_block_alone
    label = -> { Wx::Window.find_window_by_label("Please wait", frame) }
    each_way_out(Wx::BusyInfo.method(:busy), "Please wait", frame,
                 inside: -> { assert label.call.get_grand_parent.is_shown },
                 afterwards: -> { assert_eventually(nil) { label.call } })
    assert_nil(Wx::BusyInfo.busy { flunk })
  end

  def test_the_busy_window_comes_and_goes_although_no_events_are_processed
    assert_eventually(0) { windows_on_screen }
    Wx::BusyInfo.busy("Please wait") { look_for(1) }
    look_for(0)
  end

  def test_the_parent_may_end_meanwhile
    parent = new_frame
    Wx::BusyInfo.new("Stays", parent)
    collect_garbage
    assert Wx::Window.find_window_by_label("Stays", parent)
    Wx::BusyInfo.busy("Please wait", parent) do
      parent.destroy
      wait_until { ended?(parent) }
    end
    assert_eventually(0) { windows_on_screen }
  end
end
