# frozen_string_literal: true

require "test_helper"
require "tmpdir"

class CalendarTest < WxTest
  MARK = [0, 200, 100].freeze

  def calendar(date = Time.local(2024, 5, 15, 12))
    @calendar ||= Wx::CalendarCtrl.new(frame, 31).tap { |control| control.set_date(date) }
  end

  def colours(window)
    x, y = screen_position(window, 0, 0)
    width, height = numbers(window.get_size)
    tool("import", "-silent", "-window", "root", "-crop", "#{width}x#{height}+#{x}+#{y}", "-depth", 8, "rgb:-")
      .bytes.each_slice(3).to_a
  end

  def marked_pixels(window) = colours(window).count(MARK)

  def focused_calendar(date)
    calendar(date)
    show
    calendar.set_focus
    wait_until { Wx::Window.find_focus&.get_id == 31 }
    calendar
  end

  def test_keys_change_the_day_month_and_year_and_reach_the_blocks
    events = []
    %i[evt_calendar_sel_changed evt_calendar_day evt_calendar_month evt_calendar_year].each do |connect|
      frame.send(connect, 31) { |event| events << [connect, event.class, event.get_date.format_iso_date] }
    end
    focused_calendar(Time.local(2024, 12, 30, 12))
    press("Right")
    wait_until { events.size >= 2 }
    press("Next")
    wait_until { events.size >= 4 }
    expected = [[:evt_calendar_sel_changed, "2024-12-31"], [:evt_calendar_day, "2024-12-31"],
                [:evt_calendar_sel_changed, "2025-01-31"], [:evt_calendar_year, "2025-01-31"]]
    assert_equal expected.sort, events.map { |connect, _, date| [connect, date] }.sort
    assert_equal [Wx::CalendarEvent], events.map { |event| event[1] }.uniq
    assert_equal "2025-01-31", calendar.get_date.format_iso_date
  end

  def test_a_day_attribute_shows_and_goes
    focused_calendar(Time.local(2024, 5, 1, 12))
    wait_until("the calendar on the screen") { colours(calendar).uniq.size > 2 }
    assert_equal 0, marked_pixels(calendar)
    calendar.set_attr(20, Wx::CalendarDateAttr.new(Wx::Colour.new(255, 255, 255), Wx::Colour.new(*MARK)))
    assert_equal MARK, numbers_of(calendar.get_attr(20).get_background_colour)
    wait_until("the marked day") { marked_pixels(calendar) > 50 }
    calendar.reset_attr(20)
    assert_nil calendar.get_attr(20)
    wait_until("the plain day") { marked_pixels(calendar).zero? }
  end

  def test_holidays_show_when_enabled
    focused_calendar(Time.local(2024, 5, 1, 12))
    wait_until("the calendar on the screen") { colours(calendar).uniq.size > 2 }
    with_holidays = colours(calendar)
    calendar.enable_holiday_display(false)
    wait_until("the weekends in plain colours") { colours(calendar) != with_holidays }
    calendar.enable_holiday_display
    wait_until("the weekends marked again") { colours(calendar) == with_holidays }
  end

  def test_the_calendar_keeps_its_own_copy_of_an_attribute
    attribute = Wx::CalendarDateAttr.new(Wx::Colour.new(0, 0, 0), Wx::Colour.new(0, 255, 0))
    calendar.set_attr(3, attribute)
    calendar.set_attr(4, attribute)
    held = calendar.get_attr(3)
    calendar.set_attr(3, Wx::CalendarDateAttr.new(Wx::CAL_BORDER_SQUARE))
    calendar.reset_attr(4)
    calendar.set_attr(0, attribute)
    calendar.set_attr(32, attribute)
    assert_equal [nil, nil, nil], [calendar.get_attr(0), calendar.get_attr(32), calendar.get_attr(4)]
    calendar.destroy
    Wx.yield
    collect_garbage
    assert_equal [[0, 255, 0], [0, 255, 0]], [attribute, held].map { |each| numbers_of(each.get_background_colour) }
  end

  def test_dates_and_switches
    assert_raises(TypeError) { calendar.set_date("2006-04-06") }
    assert_raises(TypeError) { calendar.set_date(Class.new(Time).now) }
    calendar.set_date(Time.at(0))
    assert_equal Time.at(0).strftime("%F"), calendar.get_date.format_iso_date
    assert_refused { calendar.set_date(Time.at(2**40)) }
    assert_equal Time.at(0).strftime("%F"), calendar.get_date.format_iso_date
    assert Wx::CalendarCtrl.new(frame).get_date.is_valid, "an invalid date becomes today"

    calendar.enable_month_change(false)
    calendar.enable_year_change(false)
    show
    calendar.set_focus
    wait_until { Wx::Window.find_focus&.get_id == 31 }
    press("Next")
    Wx.yield
    assert_equal Time.at(0).strftime("%F"), calendar.get_date.format_iso_date, "the month stays"
  end

  # The switches are children of the notebook, which GTK does not count as its own.
  def test_the_switches_move_out_of_a_notebook_with_the_calendar
    assert_script_prints("true\n", <<~RUBY)
      book = Wx::Notebook.new(frame, -1, Wx::DEFAULT_POSITION, Wx::Size.new(300, 250))
      calendar = Wx::CalendarCtrl.new(book, -1)
      calendar.reparent(frame)
      book.destroy
      frame.show
      calendar.set_size(Wx::Size.new(250, 200))
      Wx.yield
      puts calendar.get_parent == frame
    RUBY
  end

  def test_the_finders_know_both_calendars
    assert_instance_of Wx::CalendarCtrl, frame.find_window_by_id(calendar.get_id)
    Dir.mktmpdir do |directory|
      File.write("#{directory}/calendar.xrc", <<~XRC)
        <?xml version="1.0"?>
        <resource version="2.5.3.0">
          <object class="wxPanel" name="dates">
            <object class="wxCalendarCtrl" name="native_calendar"/>
          </object>
        </resource>
      XRC
      resource = Wx::XmlResource.get
      resource.init_all_handlers
      assert resource.load("#{directory}/calendar.xrc")
      panel = resource.load_panel(frame, "dates")
      native = panel.find_window_by_id(Wx.xrcid("native_calendar"))
      assert_instance_of Wx::CalendarCtrl, native
      assert_equal "wxGtkCalendarCtrl", native.GetClassInfo.get_class_name
      assert native.get_date.is_valid
      assert_refused { native.enable_year_change(true) }
    end
  end

  def numbers_of(colour) = [colour.red, colour.green, colour.blue]
end
