# frozen_string_literal: true

# How long a virtual list takes to open and paint, and how many rows it asks its script for, by its row count.
#
#   ruby -I build bench/virtual_list.rb

require_relative "../bin/support/virtual_display"

ROUNDS = 5

def now = Process.clock_gettime(Process::CLOCK_MONOTONIC)

def open_list(frame, rows)
  list = Class.new(Wx::ListCtrl) do
    attr_accessor :asked

    def on_get_item_text(row, column)
      @asked << row
      "row #{row}, column #{column}"
    end

    def on_get_item_image(_row) = -1
  end.new(frame, -1, nil, nil, Wx::LC_REPORT | Wx::LC_VIRTUAL)
  list.asked = []
  painted = false
  list.evt_paint { |event| event.skip(painted = true) }
  started = now
  2.times { list.insert_column(_1, "column #{_1}", Wx::LIST_FORMAT_LEFT, 150) }
  list.set_item_count(rows)
  list.set_size(frame.get_client_size)
  list.refresh
  Wx.yield until painted && !list.asked.empty?
  [(now - started) * 1000, list.asked.uniq.size, list.asked.size].tap { list.destroy }
end

def measure
  require "wxCorvisto"
  Wx::App.new
  frame = Wx::Frame.new(nil, -1, "rows", Wx::Point.new(0, 0), Wx::Size.new(500, 400))
  frame.show
  10.times { Wx.yield }
  [100, 1_000_000].each do |rows|
    runs = Array.new(ROUNDS) { open_list(frame, rows) }
    milliseconds = runs.map(&:first).min
    puts format("%9d rows: %7.1f ms to paint, %d rows asked for, %d calls", rows, milliseconds, *runs.last.drop(1))
  end
end

$stdout.sync = true
VirtualDisplay.open do |environment|
  ENV.update(environment)
  Process.wait(fork { measure })
end
