# frozen_string_literal: true

# Answers modal dialogs, whose calls do not return until somebody does.
#
#   answering("Return") { Wx.message_box("Saved") }
#   answering(-> { type "Ada" }, "Return") { Wx.get_text_from_user("Name?") }
module Modals
  Repeated = Struct.new(:action)

  # Gives the result of the block, which must open a modal dialog. Once that is active, the steps run under its
  # event loop, one after the other: a String is a key to press, and anything else is called. A step that fails an
  # assertion ends the dialog, and so does running out of time.
  def answering(*steps)
    earlier = active_modal
    deadline = now + Desktop::TIME_LIMIT
    started = seen = false
    result = while_idle(lambda do
      flunk "timed out waiting for a modal dialog to #{started ? 'end' : 'appear'}" if now > deadline
      # The dialog learns that it has the focus from an event after the one that made it active, and until then
      # GTK drops the keys of its mnemonics and default button. So the steps begin at the next pass.
      started ||= seen
      seen ||= ![nil, earlier].include?(active_modal)
      take_step(steps) if started
    end) { yield }
    assert_empty steps.grep_v(Repeated), "the dialog ended before these steps"
    result
  end

  # A last step that is taken again and again, for a dialog that may not be ready for it at once.
  def repeatedly(&action) = Repeated.new(action)

  # The X id of the active window if that is modal.
  def active_modal
    id = xdotool("getactivewindow").to_i
    id if id.positive? && tool("xprop", "-id", id, "_NET_WM_STATE").include?("_MODAL")
  end

  def active_title = xdotool("getactivewindow", "getwindowname").chomp.force_encoding("UTF-8")

  private

  def take_step(steps)
    case steps.first
    when Repeated then steps.first.action.call if active_modal
    when String then press(steps.shift)
    else steps.shift&.call
    end
  end

  # Calls `action` again and again under whichever event loop the block runs, but never from within itself.
  def while_idle(action)
    clock = Wx::Frame.new(nil, -1, "modal driver")
    paused = false
    clock.evt_idle do |event|
      next if paused

      event.request_more
      begin
        paused = true
        action.call
      ensure
        paused = false
      end
    end
    yield
  ensure
    clock.free
  end
end
