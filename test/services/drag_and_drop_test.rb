# frozen_string_literal: true

require "test_helper"
require "tmpdir"

class DragAndDropTest < WxTest
  FILES = ["/tmp/plain", "/tmp/ü ber#100%\xFF"].freeze
  # GTK would join two presses on one spot into a double click.
  STARTS = [30, 70, 110, 150]

  def setup
    @from, @to = [0, 200].map { |x| Wx::Window.new(frame, -1, Wx::Point.new(x, 0), Wx::Size.new(190, 200)) }
  end

  def text(content = "grüße") = Wx::TextDataObject.new(content)
  def files(names = FILES) = Wx::FileDataObject.new.tap { |data| names.each { |name| data.add_file(name) } }
  def target(klass, method, *arguments, &) = klass.new(*arguments).tap { |it| it.define_singleton_method(method, &) }

  # Drags the data with the mouse from one window to the other, and gives the result of the drag.
  def drag(data, source: Wx::DropSource.new(@from), flags: Wx::DRAG_COPY_ONLY)
    show unless frame.is_shown
    source.set_data(data)
    @drag = [source, flags]
    follow_the_pointer unless defined?(@result)
    @result = nil
    @trace = []
    position = screen_position(@from, 50, STARTS.rotate!.first)
    moves = drag_steps(screen_position(@to, 30, 40))
    step = lambda do
      next if moves.empty? || !dragging?

      @trace << :step
      moves.shift&.call
    end
    while_idle(step) do
      press_at(position)
      wait_until(-> { "the drag to end, after #{@trace}" }) { @result }
    end
  ensure
    xdotool("mouseup", 1)
  end

  def follow_the_pointer
    @from.evt_left_down do
      @trace << :pressed
      @result = @drag.first.do_drag_drop(@drag.last)
    end
    @from.evt_enter_window { |event| event.skip.tap { @pointer_inside = true } }
    @from.evt_leave_window { |event| event.skip.tap { @pointer_inside = false } }
  end

  # As a person would, once the window has seen the pointer arrive. A press that follows the move at once can reach
  # GTK while it still counts the pointer as elsewhere, and be lost.
  def press_at(position)
    @pointer_inside = false
    xdotool("mousemove", "--sync", *position)
    wait_until("the pointer to arrive") { @pointer_inside }
    xdotool("mousedown", 1)
  end

  # Only the drag's own loop runs idle blocks beneath do_drag_drop.
  def dragging? = caller_locations.any? { |call| call.label == "do_drag_drop" }

  # Idle time comes between two steps, so each finds the answers to the one before it processed.
  def drag_steps((x, y))
    [2, 1, 0].map { |rest| -> { xdotool("mousemove", x - rest, y) } } + [nil, nil, -> { xdotool("mouseup", 1) }]
  end

  def test_text_and_files_arrive
    drops = []
    @to.set_drop_target(target(Wx::TextDropTarget, :on_drop_text) { |*drop| !!(drops << drop) })
    collect_garbage
    assert_equal Wx::DRAG_COPY, drag(text)
    assert_equal Wx::DRAG_CANCEL, drag(files)

    @to.set_drop_target(target(Wx::FileDropTarget, :on_drop_files) { |*drop| !!(drops << drop) })
    assert_equal Wx::DRAG_MOVE, drag(files(FILES + ["here"]), source: Wx::DropSource.new, flags: Wx::DRAG_DEFAULT_MOVE)
    assert_equal [[30, 40, "grüße"], [30, 40, FILES + [File.expand_path("here")]]], drops
  end

  def test_on_data_fetches_the_data_and_may_replace_its_own_target
    data = Wx::TextDataObject.new
    received = nil
    window = @to
    @to.set_drop_target(target(Wx::DropTarget, :on_data, data) do |_x, _y, suggested|
      get_data
      received = data.get_text
      window.set_drop_target(nil)
      suggested
    end)
    assert_equal [Wx::DRAG_COPY, "grüße"], [drag(text), received]
    assert_ended { data.get_text }
  end

  def test_a_refused_drop_is_no_success
    [Wx::TextDropTarget.new, Wx::DropTarget.new(text)].each do |refusing|
      @to.set_drop_target(refusing)
      assert_equal Wx::DRAG_NONE, drag(text, flags: Wx::DRAG_DEFAULT_MOVE)
    end
    @to.set_drop_target(target(Wx::FileDropTarget, :on_drop_files) { |*| 1 })
    _, errors = capture_io { assert_equal Wx::DRAG_NONE, drag(files) }
    assert_includes errors, "Must return true or false/nil"
    assert_equal [Wx::DRAG_NONE, false], [Wx::DropSource.new.do_drag_drop, Wx::FileDropTarget.new.on_drop_files(0, 0, [])]
  end

  def test_dropped_files_as_an_event
    Dir.mktmpdir do |folder|
      dropped = File.join(folder, "dropped.txt").tap { File.write(_1, "content") }
      editor = Wx::TextCtrl.new(new_frame, -1)
      frame.evt_drop_files { |event| editor.on_drop_files(event) }
      frame.drag_accept_files(true)
      frame.set_drop_target(nil)
      assert_equal [Wx::DRAG_COPY, "content"], [drag(files([dropped])), editor.get_value]
    end
    frame.drag_accept_files(1)
    assert_equal Wx::DRAG_CANCEL, drag(files)
  end

  def test_a_drop_on_a_text_control_goes_to_its_target_alone
    @to.destroy
    @to = Wx::TextCtrl.new(frame, -1, "", Wx::Point.new(200, 0), Wx::Size.new(190, 200), Wx::TE_MULTILINE)
    drops = []
    @to.set_drop_target(target(Wx::TextDropTarget, :on_drop_text) { |_x, _y, dropped| !!(drops << dropped) })
    assert_equal [Wx::DRAG_COPY, ["grüße"], ""], [drag(text), drops, @to.get_value]
  end

  def test_a_throw_or_the_end_of_the_window_ends_the_drag
    @to.set_drop_target(target(Wx::TextDropTarget, :on_drop_text) { |*| throw :out, :thrown })
    assert_equal :thrown, catch(:out) { drag(text) }

    define_singleton_method(:drag_steps) { |_| [-> { @from.destroy }] }
    assert_equal Wx::DRAG_CANCEL, drag(text)
  end

  def test_who_owns_what
    first, second = Array.new(2) { text }
    source = Wx::DropSource.new(@from)
    source.set_data(first)
    owner = Wx::DropTarget.new(first)
    assert_raises(ArgumentError) { Wx::DropTarget.new(first) }
    assert_raises(TypeError) { Wx::FileDropTarget.new.set_data_object(second) }
    2.times { owner.set_data_object(second) }
    assert_ended { first.get_text }
    assert_equal Wx::DRAG_NONE, source.do_drag_drop

    2.times { @to.set_drop_target(owner) }
    assert_raises(ArgumentError) { @from.set_drop_target(owner) }
    assert_equal [true, 3, "grüße"], [owner.on_drop(0, 0), owner.on_enter(0, 0, 3), second.get_text]
    @to.destroy
    assert_ended { owner.get_data }
    assert_ended { second.get_text }
  end
end
