# frozen_string_literal: true

require "test_helper"

class StatusBarTest < WxTest
  def test_fields_and_their_texts
    bar = frame.create_status_bar
    assert_same bar, frame.get_status_bar
    bar.set_fields_count(3)
    bar.set_status_widths([-1, 80, 40])
    bar.set_status_text("Grüße, 世界", 1)
    bar.push_status_text("vorübergehend", 1)
    assert_equal ["vorübergehend", 3, 3], [bar.get_status_text(1), bar.get_fields_count(1, 2), bar.get_fields_count]
    bar.pop_status_text(1)
    assert_equal "Grüße, 世界", bar.get_status_text(1)
    show
    wait_until { bar.get_field_rect(2)&.width.to_i > 30 }
    first, second, third = (0..2).map { |field| numbers(bar.get_field_rect(field)) }
    assert_operator second[0], :>, first[0]
    assert_operator third[0], :>, second[0]
    assert_in_delta 80, second[2], 8
    assert_nil bar.get_field_rect(3)
    assert_nil bar.get_field_rect(-1)
  end

  def test_bad_widths_are_refused
    bar = Wx::StatusBar.new(frame, -1)
    assert_equal ["statusBar", Wx::ST_SIZEGRIP], [bar.get_name, bar.get_window_style_flag & Wx::ST_SIZEGRIP]
    bar.set_fields_count(2)
    assert_refused { bar.set_status_widths([10]) }
    assert_refused { bar.set_status_widths([10, 1 << 20]) }
    assert_raises(ArgumentError) { Wx::StatusBar.new(frame) }
    assert_raises(TypeError) { Wx::StatusBar.new("frame", -1) }
  end

  # The toolkit draws the size grip as a square as tall as the bar, and the X server would take minutes to fill one as
  # tall as a window may be. The script's own block still sees the paint.
  def test_a_bar_as_tall_as_a_window_may_be_paints_at_once
    assert_script_prints "2 bars of 19975 with their grip", <<~RUBY
      painted = []
      makers = [->(owner) { Wx::StatusBar.new(owner, -1) }, ->(owner) { owner.on_create_status_bar(1, Wx::ST_SIZEGRIP, -1, "bar") }]
      bars = makers.map do |make|
        # Once shown, a frame may grow past the screen; and its only child fills it.
        owner = Wx::Frame.new(nil, -1, "tall").tap(&:show)
        owner.set_client_size(Wx::Size.new(40, 20_000))
        make.call(owner).tap { |bar| bar.evt_paint { |event| event.skip(painted << bar.get_size.y) } }
      end
      deadline = Time.now + 20
      (Wx.yield && sleep(0.01)) until painted.uniq.size == 1 && painted.size >= 2 || Time.now > deadline
      grips = bars.map { _1.get_window_style_flag & Wx::ST_SIZEGRIP }.uniq
      print "\#{painted.size} bars of \#{painted.uniq.join(', ')} with\#{' their grip' if grips == [Wx::ST_SIZEGRIP]}"
    RUBY
  end

  def test_one_owner_and_nothing_after_it
    bar = frame.create_status_bar
    assert_raises(ArgumentError) { new_frame.set_status_bar(bar) }
    assert_same bar, frame.get_status_bar
    frame.destroy
    Wx.yield
    assert_ended { bar.get_fields_count }
  end
end
