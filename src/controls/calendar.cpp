// Wx::CalendarCtrl, Wx::CalendarDateAttr and Wx::CalendarEvent.

#include <wx/calctrl.h>
#include <wx/generic/calctrlg.h>

#include "core/binding/binding.h"
#include "platform/native_window.h"
#include "windows/window_tree.h"

namespace corvisto {
namespace {

// The toolkit's generic calendar: GTK's has no day attributes and no holidays. It makes its month and year
// switches as children of its own parent, and deletes them itself.
class TsmCalendarCtrl : public wxGenericCalendarCtrl {
 public:
  // The base constructor adds the calendar to the parent's children first and its switches after
  // it. At this moment every later sibling is therefore a switch. With the children label,
  // calendar, month and year, the loop collects month and year. Run later, it would also pick up
  // unrelated controls made since.
  TsmCalendarCtrl(wxWindow* parent, int id, const wxDateTime& date, wxPoint position, wxSize size, long style)
      : wxGenericCalendarCtrl(parent, id, date, position, size, style, "CalendarCtrl") {
    for (auto* node = parent->GetChildren().Find(this)->GetNext(); node; node = node->GetNext()) {
      m_switches.push_back(node->GetData());
      mark_inner_part(*node->GetData());
    }
  }

  // The switches are siblings of the calendar, not its children, so moving the calendar alone
  // would leave them behind in the old parent. If the base class declines the move, they stay
  // where they are too.
  bool Reparent(wxWindowBase* parent) override {
    if (!wxGenericCalendarCtrl::Reparent(parent)) return false;
    for (wxWindow* each : m_switches) {
      platform::release_unlisted_widget(*each);
      each->Reparent(parent);
    }
    return true;
  }

 private:
  // These are borrowed pointers, filled once by the constructor. The generic calendar deletes the
  // windows, so this class must not.
  std::vector<wxWindow*> m_switches;
};

// The years that the year switch can show, 4300 BC to AD 10000, as seconds since 1970.
bool is_in_years(wxLongLong seconds) { return seconds >= -197'860'000'000 && seconds <= 253'430'000'000; }

// Validity is tested first, because an invalid date has no value to read. The toolkit counts in
// milliseconds, hence the division: 86'400'000 becomes 86'400 seconds, the second day of 1970.
bool is_showable(const wxDateTime& date) { return date.IsValid() && is_in_years(date.GetValue() / 1000); }

// A Time or a Wx::DateTime, but no subclass of either.
struct CalendarDate : Rule<wxDateTime> {
  static CalendarDate from(Value value) {
    // The exact class is compared, which is what shuts out subclasses. A wrong class fails here
    // with a TypeError, while a date out of range gets as far as check.
    const VALUE ruby_class = rb_obj_class(value.raw);
    if (ruby_class == target<wxDateTime>.ruby_class) return {value_to_ref<wxDateTime>(value)};
    if (ruby_class != rb_cTime) fail(rb_eTypeError, "Must pass Time or DateTime");
    time_t seconds = 0;
    // Reading the time can raise a Ruby error, so it runs inside protect. Fractions of a second
    // are dropped.
    protect([&] { seconds = rb_time_timeval(value.raw).tv_sec; });
    // A time outside the years is not converted at all. For example, 300'000'000'000 seconds is
    // above the upper bound and becomes the invalid date, which check then refuses.
    return {is_in_years(seconds) ? wxDateTime(seconds) : wxInvalidDateTime};
  }

  void check(wxCalendarCtrlBase&) const { refuse_unless(is_showable(value), "the calendar cannot show this date"); }
};

bool is_day(int day) { return day >= 1 && day <= 31; }

// Attributes pass in and out as copies, because the calendar deletes its own when it sees fit.

void set_attr(wxCalendarCtrlBase& calendar, int day, const wxCalendarDateAttr* attribute) {
  // A day such as 0 or 32 is ignored without an error, for setting as well as for resetting.
  if (!is_day(day)) return;
  // The calendar takes ownership of the copy, so the script's own attribute can change or go away
  // without touching it. A null pointer removes the day's attribute.
  calendar.SetAttr(day, attribute ? new wxCalendarDateAttr(*attribute) : nullptr);
  calendar.Refresh();
}

Value get_attr(wxCalendarCtrlBase& calendar, int day) {
  // A day out of range and a day without an attribute both give nil.
  const wxCalendarDateAttr* const attribute = is_day(day) ? calendar.GetAttr(day) : nullptr;
  return attribute ? wrap_copy(*attribute) : nil;
}

void enable_year_change(wxCalendarCtrlBase& calendar, Optional<FalseOnly, true> enable) {
  // Calendars made by the constructor below are generic and pass. One that came from a resource
  // file may be native, and then the cast gives null.
  auto* const generic = dynamic_cast<wxGenericCalendarCtrl*>(&calendar);
  refuse_unless(generic, "a native calendar has no year switch of its own");
  generic->EnableYearChange(enable);
}

// A resource file makes the native calendar, so the class binds what the two have in common.
void define_CalendarCtrl(HandWritten<wxCalendarCtrlBase> klass) {
  klass
      .constructor([](Parent parent, Typed<int, wxID_ANY> id, Typed<wxDateTime> date, Typed<wxPoint> position,
                      Typed<wxSize> size, Typed<Style, wxCAL_SHOW_HOLIDAYS> style) {
        // Unlike set_date, the constructor does not refuse a date that cannot be shown. It passes
        // the default date, for which the calendar starts at today.
        return new TsmCalendarCtrl(parent, id, is_showable(date.value) ? date.value : wxDefaultDateTime, position, size,
                                   style);
      })
      .method<&wxCalendarCtrlBase::GetDate>("get_date")
      .method("set_date", [](wxCalendarCtrlBase& calendar, CalendarDate date) { calendar.SetDate(date); })
      .method<get_attr>("get_attr")
      .method("set_attr", [](wxCalendarCtrlBase& calendar, int day,
                             const wxCalendarDateAttr& attribute) { set_attr(calendar, day, &attribute); })
      .method("reset_attr", [](wxCalendarCtrlBase& calendar, int day) { set_attr(calendar, day, nullptr); })
      .method("enable_holiday_display",
              [](wxCalendarCtrlBase& calendar, Optional<FalseOnly, true> display) {
                calendar.EnableHolidayDisplay(display);
              })
      .method("enable_month_change", [](wxCalendarCtrlBase& calendar,
                                        Optional<FalseOnly, true> enable) { calendar.EnableMonthChange(enable); })
      .method<enable_year_change>("enable_year_change");
}

constexpr auto new_attribute = [](Arguments arguments) {
  // There are two argument lists, told apart by the first argument. An integer there is a border
  // style with an optional colour after it. Anything else is read as the long form, which begins
  // with the text colour and ends with the border.
  if (arguments[0].is_small_integer()) {
    return arguments.apply(
        [](wxCalendarDateBorder border, Optional<wxColour> colour) { return wxCalendarDateAttr(border, colour); });
  }
  return arguments.apply([](Optional<wxColour> text, Optional<wxColour> background, Optional<wxColour> border_colour,
                            Optional<wxFont> font, Optional<wxCalendarDateBorder, wxCAL_BORDER_NONE> border) {
    return wxCalendarDateAttr(text, background, border_colour, font, border);
  });
};

void define_CalendarDateAttr(HandWritten<wxCalendarDateAttr> klass) {
  klass.constructor(new_attribute).method<&wxCalendarDateAttr::GetBackgroundColour>("get_background_colour");
}

void define_CalendarEvent(HandWritten<wxCalendarEvent> klass) {
  klass
      .receives({wxEVT_CALENDAR_DOUBLECLICKED, wxEVT_CALENDAR_SEL_CHANGED, wxEVT_CALENDAR_DAY_CHANGED,
                 wxEVT_CALENDAR_MONTH_CHANGED, wxEVT_CALENDAR_YEAR_CHANGED, wxEVT_CALENDAR_WEEKDAY_CLICKED})
      .method<&wxCalendarEvent::GetDate>("get_date");
}

const ClassRegistrar calendar_ctrl_class{"CalendarCtrl", "Window", define_CalendarCtrl};
const ClassRegistrar calendar_date_attr_class{"CalendarDateAttr", "Object", define_CalendarDateAttr};
const ClassRegistrar calendar_event_class{"CalendarEvent", "Event", define_CalendarEvent};

}  // namespace
}  // namespace corvisto
