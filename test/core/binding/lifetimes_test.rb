# frozen_string_literal: true

require "test_helper"

class LifetimesTest < WxTest
  def test_every_wrapper_of_a_window_ends_with_it
    { destroy: ->(parent, _) { parent.destroy }, destroy_children: ->(_, top) { top.destroy_children },
      close: ->(_, top) { top.close && Wx.yield } }.each_value do |ending|
      top = new_frame
      parent = Wx::Window.new(top, 1)
      child = Wx::Window.new(parent, 2)
      wrappers = [parent, child, child.get_parent, top.find_window_by_id(1), Wx::Window.find_window_by_id(2, top)]
      ending.call(parent, top)
      wrappers.each { |wrapper| assert_ended { wrapper.get_id } }
      assert_ended { Wx::Window.new(parent, -1) }
    end
  end

  def test_free_empties_its_wrapper_and_ends_the_others
    window = Wx::Window.new(frame, 1)
    other = frame.find_window_by_id(1)
    assert_equal [nil, false, false], [window.free, window.free, other.free]
    assert_ended { other.get_id }
    assert_raises(RuntimeError) { window.get_hwnd }
  end

  def test_a_window_keeps_the_scripts_own_object_alive_until_it_ends
    klass = Class.new(Wx::Window) { attr_accessor :note }
    children = Array.new(20) { |i| Wx::Window.new(klass.new(frame, -1).tap { _1.note = "note #{i}" }, -1) }
    collect_garbage
    assert_equal(Array.new(20) { "note #{_1}" }, children.map { _1.get_parent.note })

    frame.destroy_children
    collect_garbage
    assert_operator ObjectSpace.each_object(klass).count, :<, 5
  end

  def test_identity_and_blocks_under_gc_stress
    seen = []
    GC.stress = true
    Wx::Window.new(frame, 1).evt_close { |event| seen << event.get_event_object.get_parent }
    EVENT_CALLBACK_ARRAY.clear
    GC.stress = false
    collect_garbage
    frame.find_window_by_id(1).close
    assert_equal [frame], seen
  ensure
    GC.stress = false
  end

  def test_an_event_kept_past_its_block_has_ended
    kept = nil
    frame.evt_close { |event| kept = event }
    frame.close
    assert_ended { kept.can_veto }
    assert_ended { frame.ProcessEvent(kept) }
    assert_raises(RuntimeError) { Wx::CloseEvent.new.can_veto }
  end

  def test_a_window_may_end_itself_or_its_parent_from_its_own_handler
    show
    %i[destroy free].product(%i[itself get_parent]).each do |ending, victim|
      window = Wx::Window.new(Wx::Window.new(frame, -1, nil, Wx::Size.new(99, 99)), 5, nil, Wx::Size.new(99, 99))
      found = :not_yet
      window.evt_left_down { flunk "a block of an ended window ran" }
      window.evt_left_down do |event|
        window.send(victim).send(ending)
        Wx.yield
        found = frame.find_window_by_id(5)
        event.skip
      end
      click(painted(window))
      assert_eventually(nil) { found }
      assert ended?(window)
      frame.destroy_children
    end
  end

  def test_a_frame_may_end_and_wait_for_events_in_its_own_handler
    frame.evt_close do
      frame.destroy
      wait_until { ended?(frame) }
    end
    assert frame.close
  end

  def test_a_conversion_that_destroys_the_receiver_is_harmless
    window = Wx::Window.new(frame, -1)
    name = Object.new
    name.define_singleton_method(:to_str) { window.destroy.to_s }
    window.set_name(name)
    assert ended?(window)
  end

  def test_destroy_blocks_see_their_window_but_no_half_destroyed_parent
    child = Wx::Window.new(frame, 3)
    seen = nil
    child.evt_window_destroy { |event| seen = [event.get_event_object.get_id, ended?(child.get_parent)] }
    frame.destroy
    assert_eventually([3, true]) { seen }
  end

  def test_only_values_can_be_copied
    size = Wx::Size.new(1, 2)
    size.dup.set(3, 4)
    assert_equal [[1, 2], [1, 2]], [numbers(size), numbers(size.clone)]
    assert_raises(TypeError) { frame.dup }
  end
end
