# frozen_string_literal: true

require "wxCorvisto"

class HelloApp < Wx::App
  def on_init
    frame = Wx::Frame.new(nil, -1, "Hello", nil, Wx::Size.new(360, 200))
    frame.evt_left_down { |event| frame.set_title("Clicked at #{event.get_x}, #{event.get_y}") }
    frame.show
  end
end

HelloApp.new.main_loop
