# frozen_string_literal: true

# A drawing pad: mouse events, device contexts, and saving an image.

require "wxCorvisto"

Stroke = Struct.new(:pen, :points)

class Canvas < Wx::Window
  attr_writer :colour, :width

  def initialize(parent)
    super(parent, -1)
    @colour = Wx::Colour.new(200, 40, 60)
    @width = 3
    @strokes = [spiral]

    evt_paint { paint { |dc| draw(dc) } }
    evt_left_down { |event| @strokes << Stroke.new(Wx::Pen.new(@colour, @width, Wx::SOLID), [point_of(event)]) }
    evt_motion { |event| extend_stroke(point_of(event)) if event.left_is_down }
  end

  def erase
    @strokes.clear
    refresh
  end

  def save(path)
    size = get_client_size
    bitmap = Wx::Bitmap.new(size.get_width, size.get_height)
    dc = Wx::MemoryDC.new
    dc.select_object(bitmap)
    draw(dc)
    dc.free
    bitmap.convert_to_image.save_file(path, Wx::BITMAP_TYPE_PNG)
  end

  private

  def point_of(event) = Wx::Point.new(event.get_x, event.get_y)

  def extend_stroke(point)
    @strokes.last&.points&.push(point)
    refresh
  end

  def draw(dc)
    dc.set_background(Wx::WHITE_BRUSH)
    dc.clear
    dc.draw_text("Draw with the left button", 10, 10)
    @strokes.each do |stroke|
      dc.set_pen(stroke.pen)
      dc.draw_lines(stroke.points)
    end
  end

  def spiral
    points = Array.new(400) { |i| Complex.polar(i * 0.35, i * 0.08) + Complex(300, 180) }
    Stroke.new(Wx::Pen.new(Wx::Colour.new(40, 100, 200), 3, Wx::SOLID), points.map { Wx::Point.new(_1.real, _1.imag) })
  end
end

class DrawingPad < Wx::Frame
  def initialize
    super(nil, -1, "Drawing Pad", nil, Wx::Size.new(600, 460))
    @canvas = Canvas.new(self)
    @controls = Wx::BoxSizer.new(Wx::HORIZONTAL)

    slider = Wx::Slider.new(self, -1, 3, 1, 20)
    evt_slider(slider.get_id) { @canvas.width = slider.get_value }
    @controls.add(slider, 1, Wx::ALL | Wx::ALIGN_CENTER_VERTICAL, 4)
    add_button("Colour...") { Wx.get_colour_from_user(self).then { @canvas.colour = _1 if _1.ok } }
    add_button("Erase") { @canvas.erase }
    add_button("Save...") { Wx.save_file_selector("picture", "png").then { @canvas.save(_1) unless _1.empty? } }

    layout = Wx::BoxSizer.new(Wx::VERTICAL)
    layout.add(@canvas, 1, Wx::EXPAND)
    layout.add(@controls, 0, Wx::EXPAND)
    set_sizer(layout)
  end

  private

  def add_button(label, &)
    button = Wx::Button.new(self, -1, label)
    @controls.add(button, 0, Wx::ALL, 4)
    evt_button(button.get_id, &)
  end
end

app = Wx::App.new
Wx.init_all_image_handlers
DrawingPad.new.show
app.main_loop
