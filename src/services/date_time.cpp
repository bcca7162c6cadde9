// Wx::DateTime. Other classes hand out a date by returning a wxDateTime.

#include <wx/datetime.h>

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// The toolkit's calendar begins with the Julian days. Dates outside these years are invalid.
constexpr int first_year = -4712;
constexpr int last_year = 999'999;
constexpr double seconds_per_day = 86'400;
constexpr double julian_day_of_1970 = 2'440'587.5;

bool is_in_calendar(double julian_day) { return julian_day >= 1 && julian_day < (last_year - first_year) * 365.2425; }

// The toolkit's constructor would take -1 for no date.
wxDateTime from_seconds(double seconds) {
  if (!is_in_calendar(julian_day_of_1970 + seconds / seconds_per_day)) return {};
  return wxDateTime(wxLongLong(static_cast<long>(seconds) * 1000));
}

wxDateTime from_julian_day(double day) { return is_in_calendar(day) ? wxDateTime(day) : wxDateTime(); }

// Parts that make no date are an ordinary outcome, of which the toolkit would complain.
wxDateTime from_parts(Arguments arguments) {
  using Part = wxDateTime::wxDateTime_t;
  return arguments.apply([](Part day, Optional<int, wxDateTime::Inv_Month> given_month,
                            Optional<int, wxDateTime::Inv_Year> given_year, Optional<Part> hour, Optional<Part> minute,
                            Optional<Part> second, Optional<Part> millisecond) {
    const int year = given_year == wxDateTime::Inv_Year ? wxDateTime::GetCurrentYear() : given_year.value;
    if (year < first_year || year > last_year || given_month < 0 || given_month > wxDateTime::Inv_Month)
      return wxDateTime();
    const auto month =
        given_month == wxDateTime::Inv_Month ? wxDateTime::GetCurrentMonth() : wxDateTime::Month(given_month.value);
    if (day < 1 || day > wxDateTime::GetNumberOfDays(month, year)) return wxDateTime();
    if (hour >= 24 || minute >= 60 || second >= 62 || millisecond >= 1000) return wxDateTime();
    return wxDateTime(day, month, year, hour, minute, second, millisecond);
  });
}

wxDateTime new_date(Arguments arguments) {
  if (arguments.empty()) return {};
  if (arguments.size() == 1 && arguments[0].is_integer()) return from_seconds(value_to_double(arguments[0]));
  if (arguments.size() == 1 && arguments[0].is_float()) return from_julian_day(value_to_double(arguments[0]));
  return from_parts(arguments);
}

const wxDateTime& valid(const wxDateTime& date) {
  refuse_unless(date.IsValid(), "the date is invalid");
  return date;
}

// GetTicks only reaches from 1970 to 2038.
Value to_time(wxDateTime& date) {
  const long milliseconds = date.IsValid() ? date.GetValue().GetValue() : -1000;
  const time_t seconds = milliseconds / 1000 - (milliseconds % 1000 < 0);
  return protect([=] { return rb_time_new(seconds, 0); });
}

void define_DateTime(HandWritten<wxDateTime> klass) {
  klass.constructor([](Arguments arguments) { return new_date(arguments); })
      .class_method<&wxDateTime::Today>("today")
      .method("get_day", [](wxDateTime& date) -> int { return valid(date).GetDay(); })
      .method("format_iso_date", [](wxDateTime& date) { return valid(date).FormatISODate(); })
      .method<to_time>("to_time")
      .method<&wxDateTime::IsValid>("is_valid");
}

const ClassRegistrar date_time_class{"DateTime", "Object", define_DateTime};

}  // namespace
}  // namespace corvisto
