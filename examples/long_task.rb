# frozen_string_literal: true

# A long task in a worker thread: the window stays responsive, shows the progress, and can cancel the task.

require "wxCorvisto"

class TaskFrame < Wx::Frame
  LIMIT = 2_000_000
  STEPS = 100

  def initialize
    super(nil, -1, "Primes", nil, Wx::Size.new(420, 170))
    panel = Wx::Panel.new(self, -1)
    @gauge = Wx::Gauge.new(panel, -1, STEPS, nil, Wx::Size.new(380, 24))
    @start = Wx::Button.new(panel, -1, "Count the primes")
    @cancel = Wx::Button.new(panel, -1, "Cancel")
    @cancel.enable(false)
    create_status_bar
    set_status_text("Primes below #{LIMIT}")
    lay_out(panel)

    evt_button(@start.get_id) { start }
    evt_button(@cancel.get_id) { @cancelled = true }
    evt_close { |event| stop_and_close(event) }
  end

  private

  def lay_out(panel)
    buttons = Wx::BoxSizer.new(Wx::HORIZONTAL)
    [@start, @cancel].each { |button| buttons.add(button, 0, Wx::EAST, 8) }
    column = Wx::BoxSizer.new(Wx::VERTICAL)
    column.add(@gauge, 0, Wx::EXPAND | Wx::ALL, 12)
    column.add(buttons, 0, Wx::WEST | Wx::EAST, 12)
    panel.set_sizer(column)
  end

  # The worker changes the windows itself: it runs whenever the loop waits for events.
  def start
    @cancelled = false
    [@start, @cancel].each { |button| button.enable(button == @cancel) }
    @worker = Thread.new do
      count = count_primes
      finish(@cancelled ? "Cancelled" : "#{count} primes below #{LIMIT}")
    end
  end

  def count_primes
    chunk = LIMIT / STEPS
    (0...STEPS).sum do |step|
      return if @cancelled

      count = (step * chunk...(step + 1) * chunk).count { |n| prime?(n) }
      @gauge.set_value(step + 1)
      set_status_text("Tried the numbers below #{(step + 1) * chunk}")
      count
    end
  end

  def prime?(number)
    return number > 1 if number < 4
    return false if number.even?

    (3..Integer.sqrt(number)).step(2).none? { |divisor| (number % divisor).zero? }
  end

  def finish(message)
    set_status_text(message)
    [@start, @cancel].each { |button| button.enable(button == @start) }
  end

  def stop_and_close(event)
    @cancelled = true
    @worker&.join # Its windows end with this frame.
    event.skip
  end
end

class TaskApp < Wx::App
  def on_init = TaskFrame.new.show
end

TaskApp.new.main_loop
