# frozen_string_literal: true

require "test_helper"

class ProgressDialogTest < WxTest
  def test_it_holds_up_other_windows_until_it_is_done
    dialog = Wx::ProgressDialog.new("Work", "Starting", 10, show)
    assert dialog.update(5, "Halfway")
    dialog.update(6)
    assert Wx::Window.find_window_by_label("Halfway", dialog)
    [-1, 11].each { |value| assert_refused(true) { dialog.update(value, "Ignored") } }
    assert_nil Wx::Window.find_window_by_label("Ignored", dialog)
    assert_equal [true, false], [dialog.is_shown, frame.is_enabled]
    dialog.update(10)
    assert_equal [false, true], [dialog.is_shown, frame.is_enabled]
  end

  def test_cancelling_and_resuming
    dialog = show(Wx::ProgressDialog.new("Work", "Starting", 10, frame, Wx::PD_CAN_ABORT))
    button = dialog.find_window_by_id(Wx::ID_CANCEL)
    click button
    wait_until("the cancellation") { !dialog.update(1) }
    dialog.resume
    assert dialog.update(2)
    answering(-> { click button }) { dialog.update(10) } # Without PD_AUTO_HIDE it waits to be dismissed.
    refute dialog.is_shown
  end

  def test_it_may_outlive_the_loop_that_it_was_made_in_and_be_destroyed_during_an_update
    dialog = nil
    frame.evt_idle { dialog ||= Wx::ProgressDialog.new("Work", "Starting") }
    wait_until { dialog }
    assert dialog.update(1)
    dialog.evt_size { dialog.free }
    dialog.update(2, "A message so long that the dialog has to grow. " * 3)
    wait_until { !Wx::Window.find_window_by_label("Work") }
  end

  def test_wrong_arguments
    assert_raises(ArgumentError) { Wx::ProgressDialog.new("Work", "Starting", -1) }
    assert_raises(TypeError) { Wx::ProgressDialog.new("Work", "Starting", 10, nil) }
  end
end
