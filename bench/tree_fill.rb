# frozen_string_literal: true

# Times filling and emptying trees of growing size, flat and in branches. The time per item should stay flat.
#
#   ruby -I build bench/tree_fill.rb

require_relative "../bin/support/virtual_display"

def now = Process.clock_gettime(Process::CLOCK_MONOTONIC)

def timed
  started = now
  yield
  now - started
end

def measure(count, branch)
  frame = Wx::Frame.new(nil, -1, "")
  tree = Wx::TreeCtrl.new(frame)
  root = tree.add_root("root")
  parent = root
  fill = timed do
    count.times do |i|
      parent = tree.append_item(root, "branch") if branch && (i % branch).zero?
      tree.append_item(parent, "item #{i}", -1, -1, i.even? ? Wx::TreeItemData.new : nil)
    end
  end
  empty = timed { tree.delete_all_items }
  frame.destroy
  [fill, empty]
end

$stdout.sync = true
VirtualDisplay.open do |environment|
  ENV.update(environment)
  Process.wait(fork do
    require "wxCorvisto"
    Wx::App.new
    measure(1_000, nil)
    puts format("%9s %8s %14s %14s", "items", "branch", "fill µs/item", "empty µs/item")
    [nil, 100].each do |branch|
      [25_000, 50_000, 100_000].each do |count|
        fill, empty = measure(count, branch)
        puts format("%9d %8s %14.2f %14.2f", count, branch || "flat", fill * 1e6 / count, empty * 1e6 / count)
      end
    end
  end)
end
