# frozen_string_literal: true

require "test_helper"

class FindReplaceDialogTest < WxTest
  def data(find = "needle", flags = Wx::FR_DOWN)
    Wx::FindReplaceData.new(flags).tap { |data| data.set_find_string(find) }
  end

  def test_events_carry_their_fields_and_the_data_follows
    dialog = Wx::FindReplaceDialog.new(frame, data("needle", Wx::FR_MATCHCASE), "Replace", Wx::FR_REPLACEDIALOG)
    collect_garbage
    seen = []
    %i[find find_next find_replace find_replace_all find_close].each do |kind|
      frame.send(:"evt_#{kind}", -1) do |event|
        assert_same dialog, event.get_dialog
        seen << [kind, event.get_find_string, event.get_replace_string, event.get_flags]
      end
    end
    show dialog
    type "hay\tgold"
    %w[alt+f alt+f alt+r alt+a Escape].each_with_index do |key, count|
      press key
      wait_until("the event for #{key}") { seen.size > count }
    end

    flags = Wx::FR_MATCHCASE
    expected = %i[find find_next find_replace find_replace_all find_close].map { [_1, "hay", "gold", flags] }
    assert_equal expected, seen
    kept = dialog.get_data
    assert_equal ["hay", "gold", flags], [kept.get_find_string, kept.get_replace_string, kept.get_flags]
  end

  def test_the_data_is_shared_and_outlives_its_wrappers
    dialog = Wx::FindReplaceDialog.new(frame, data, "Find")
    second = data("second")
    dialog.set_data(second)
    refute_same dialog.get_data, dialog.get_data
    dialog.get_data.set_replace_string("shared")
    assert_equal "shared", second.get_replace_string

    second.send(:initialize)
    kept = dialog.get_data
    dialog.free
    collect_garbage
    assert_equal "second", kept.get_find_string
  end

  def test_it_survives_losing_its_parent_and_changing_its_style
    dialog = closed_afterwards(Wx::FindReplaceDialog.new(frame, data, "Find"))
    dialog.reparent(nil)
    dialog.set_window_style_flag(Wx::FR_REPLACEDIALOG)
    seen = nil
    dialog.evt_find_close(-1) do |event|
      event.set_find_string("changed")
      event.set_replace_string("too")
      event.set_flags(6)
      seen = [event.get_find_string, event.get_replace_string, event.get_flags]
      event.skip
    end
    dialog.close
    assert_equal ["changed", "too", 6], seen
  end
end
