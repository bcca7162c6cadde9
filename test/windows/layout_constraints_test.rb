# frozen_string_literal: true

require "test_helper"

class LayoutConstraintsTest < WxTest
  def parent = @parent ||= Wx::Window.new(frame, -1, Wx::DEFAULT_POSITION, Wx::Size.new(400, 200))

  def child = Wx::Window.new(parent, -1)

  def rect(window) = numbers(window.get_rect)

  def constrain(window)
    constraints = Wx::LayoutConstraints.new
    yield constraints
    window.set_constraints(constraints)
    constraints
  end

  def test_windows_are_placed_by_their_edges
    left, right, below = child, child, child
    constrain(left) do |c|
      c.left.same_as(parent, Wx::LAYOUT_LEFT, 10)
      c.top.same_as(parent, Wx::LAYOUT_TOP, 5)
      c.width.percent_of(parent, Wx::LAYOUT_WIDTH, 25)
      c.height.absolute(50)
    end
    constrain(right) do |c|
      c.left.right_of(left, 4)
      c.right.same_as(parent, Wx::LAYOUT_RIGHT)
      c.top.same_as(left, Wx::LAYOUT_TOP)
      c.height.same_as(left, Wx::LAYOUT_HEIGHT)
    end
    constrain(below) do |c|
      c.top.below(left, 6)
      c.centre_x.same_as(parent, Wx::LAYOUT_CENTRE_X)
      c.width.percent_of(parent, Wx::LAYOUT_WIDTH, nil)
      c.bottom.same_as(parent, Wx::LAYOUT_BOTTOM, 1)
    end
    parent.layout
    assert_equal [10, 5, 100, 50], rect(left)
    assert_equal [114, 5, 286, 50], rect(right)
    assert_equal [100, 61, 200, 138], rect(below)
  end

  def test_an_edge_is_part_of_its_constraints_and_ends_with_them
    window = child
    constraints = constrain(window) do |c|
      c.left.absolute(30)
      c.top.absolute(20)
      c.width.absolute(40)
      c.height.as_is
    end
    first, second = constraints.left, constraints.left
    refute_same first, second
    second.absolute(70)
    parent.layout
    assert_equal [70, 20, 40], rect(window)[0, 3]

    window.set_constraints(Wx::LayoutConstraints.new)
    Wx.yield
    collect_garbage
    [-> { first.absolute(1) }, -> { constraints.top }].each { |call| assert_ended(&call) }
  end

  def test_an_edge_lets_go_of_a_window_that_ended
    other, window = child, child
    constrain(other) { |c| [c.left, c.top, c.width, c.height].each { |edge| edge.absolute(10) } }
    constrain(window) do |c|
      c.left.right_of(other, 5)
      c.top.absolute(0)
      c.width.absolute(10)
      c.height.absolute(10)
    end
    parent.layout
    assert_equal 25, window.get_position.x
    other.destroy
    Wx.yield
    parent.layout
    assert_equal [25, 0], numbers(window.get_position), "the edge stays as it was"
    constraints = Wx::LayoutConstraints.new
    constraints.left.left_of(nil)
    assert_raises(ArgumentError) { constraints.left.same_as(parent) }
    assert_raises(ArgumentError) { constraints.right.below }
  end

  def test_constraints_have_one_window
    constraints = constrain(child) { |c| c.left.absolute(1) }
    assert_raises(ArgumentError) { child.set_constraints(constraints) }
  end
end
