# frozen_string_literal: true

require "wxCorvisto"

class HelloApp < Wx::App
  def on_init
    frame = Wx::Frame.new(nil, -1, "Hello", nil, Wx::Size.new(320, 160))
    panel = Wx::Panel.new(frame, -1)
    button = Wx::Button.new(panel, -1, "Say hello", Wx::Point.new(20, 20))
    frame.create_status_bar
    frame.evt_button(button.get_id) { frame.set_status_text("Hello at #{Time.now.strftime('%T')}") }
    frame.show
  end
end

HelloApp.new.main_loop
