# frozen_string_literal: true

# Times filling grids of several sizes, cell by cell, and prints the cost of one cell for each.
#
#   ruby -I build bench/grid_fill.rb

require_relative "../bin/support/virtual_display"

def now = Process.clock_gettime(Process::CLOCK_MONOTONIC)

def fill(frame, rows, cols)
  grid = Wx::Grid.new(frame, -1)
  started = now
  grid.create_grid(rows, cols)
  rows.times { |row| cols.times { |col| grid.set_cell_value(row, col, "#{row}:#{col}") } }
  Wx.yield
  (now - started).tap { grid.destroy }
end

def measure
  require "wxCorvisto"
  Wx::App.new
  frame = Wx::Frame.new(nil, -1, "grid", Wx::DEFAULT_POSITION, Wx::Size.new(600, 400)).tap(&:show)
  3.times { Wx.yield }
  puts format("%-12s %10s %12s", "grid", "seconds", "us per cell")
  [[100, 100], [1_000, 100], [10_000, 100]].each do |rows, cols|
    seconds = 3.times.map { fill(frame, rows, cols) }.min
    puts format("%-12s %10.3f %12.2f", "#{rows} x #{cols}", seconds, seconds * 1e6 / (rows * cols))
  end
end

$stdout.sync = true
VirtualDisplay.open do |environment|
  ENV.update(environment)
  Process.wait(fork { measure }) # The toolkit would end this process along with the display.
end
