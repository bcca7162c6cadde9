# frozen_string_literal: true

require "test_helper"

class DateTimeTest < WxTest
  def test_seconds_julian_days_and_calendar_parts
    {
      Wx::DateTime.new(1_000_000_000) => Time.at(1_000_000_000),
      Wx::DateTime.new(15) => Time.at(15),
      Wx::DateTime.new(-86_400) => Time.at(-86_400),
      Wx::DateTime.new(Time.now.to_i - 100) => Time.at(Time.now.to_i - 100),
      Wx::DateTime.new(2_440_587.5) => Time.at(0),
      Wx::DateTime.new(29, 1, 2004) => Time.local(2004, 2, 29),
      Wx::DateTime.new(31, 11, 1999, 23, 59, 58, 999) => Time.local(1999, 12, 31, 23, 59, 58),
      Wx::DateTime.new(1, 0, 2000, 1, 2, 3, 4, 5) => Time.local(2000, 1, 1, 1, 2, 3)
    }.each do |date, time|
      assert_equal [true, time, 0], [date.is_valid, date.to_time, date.to_time.usec]
    end
    today = Time.now
    # Month 12 and the missing year stand for the current ones.
    assert_equal [Time.local(today.year, today.month, today.day)] * 2,
                 [Wx::DateTime.new(today.day, 12).to_time, Wx::DateTime.today.to_time]
  end

  def test_dates_beyond_the_range_of_32_bit_seconds_keep_their_seconds
    {
      Wx::DateTime.new(1, 0, 1965, 10, 20, 30) => Time.local(1965, 1, 1, 10, 20, 30),
      Wx::DateTime.new(19, 0, 2038, 3, 14, 8) => Time.local(2038, 1, 19, 3, 14, 8),
      Wx::DateTime.new(1, 6, 2100) => Time.local(2100, 7, 1),
      Wx::DateTime.new(-2_208_988_800) => Time.utc(1900, 1, 1)
    }.each do |date, time|
      assert_equal time, date.to_time
    end
    # Dates that come back from the toolkit are copies of their whole seconds too.
    calendar = Wx::CalendarCtrl.new(frame, -1, Wx::DateTime.new(1, 0, 1965, 10, 20, 30))
    assert_equal Time.local(1965, 1, 1, 10, 20, 30), calendar.get_date.to_time
    calendar.set_date(Wx::DateTime.new(2, 3, 2040, 5, 6, 7))
    assert_equal [Time.local(2040, 4, 2, 5, 6, 7), "2040-04-02", 2],
                 [calendar.get_date.to_time, calendar.get_date.format_iso_date, calendar.get_date.get_day]
    refute_same calendar.get_date, calendar.get_date
  end

  def test_invalid_dates
    [Wx::DateTime.new, Wx::DEFAULT_DATE_TIME, Wx::DateTime.new(29, 1, 2001), Wx::DateTime.new(1, 0, 2000, 24),
     Wx::DateTime.new(32, 0, 2000), Wx::DateTime.new(1, 13, 2000), Wx::DateTime.new(1, 0, 2000, 0, 60)].each do |date|
      assert_equal [false, Time.at(-1)], [date.is_valid, date.to_time]
    end
    assert_refused("") { Wx::DateTime.new.format_iso_date }
    assert_raises(TypeError) { Wx::DateTime.new(1, "January") }
    assert_raises(RangeError) { Wx::DateTime.new(1, 2**40) }
  end
end
