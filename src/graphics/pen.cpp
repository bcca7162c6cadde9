// Wx::Pen and Wx::Brush.

#include <set>

#include "graphics/colour.h"
#include "platform/drawing.h"

namespace corvisto {
namespace {

struct PenWidth : Rule<int> {
  static PenWidth from(Value value) {
    const int width = value_to_int(value);
    if (width < 0 || width > 32767) fail(rb_eArgError, "a pen's width must be from 0 to 32767");
    return {width};
  }
};

template <class T>
Value get_stipple(T& object) {
  const wxBitmap* const stipple = object.IsOk() ? object.GetStipple() : nullptr;
  return stipple && stipple->IsOk() ? wrap_copy(*stipple) : wrap_static(&wxNullBitmap);
}

platform::Pen new_pen(Arguments arguments) {
  switch (arguments.size()) {
    case 0: return {};
    case 2:
      return arguments.apply([](const wxBitmap& stipple, PenWidth width) { return platform::Pen(stipple, width); });
    default:
      return arguments.apply([](ColourOrName colour, PenWidth width, wxPenStyle style, NoMore) {
        return platform::Pen(colour.value, width, style);
      });
  }
}

// A DC lends its own pen and brush to scripts, and has to hear of each change to them.
template <auto Change, class = decltype(Change)>
struct PassedOn;

template <auto Change, class T, class... P>
struct PassedOn<Change, void (T::*)(P...)> {
  static void change(T& object, P... arguments) {
    (object.*Change)(std::forward<P>(arguments)...);
    platform::pass_on(object);
  }
};

template <auto Change, class T, class... P>
struct PassedOn<Change, void (*)(T&, P...)> {
  static void change(T& object, P... arguments) {
    Change(object, std::forward<P>(arguments)...);
    platform::pass_on(object);
  }
};

template <auto Change>
constexpr auto passed_on = PassedOn<Change>::change;

template <class T, class Style>
void set_style(T& object, Style style) {
  object.SetStyle(style);
}

void set_width(wxPen& pen, PenWidth width) { pen.SetWidth(width); }

// A pen or brush without data answers with zero or the null colour, and without the toolkit's complaint.
template <auto Getter, class T = wxPen>
auto property(T& object) {
  return object.IsOk() ? (object.*Getter)() : decltype((object.*Getter)()){};
}

std::vector<wxDash> get_dashes(wxPen& pen) {
  wxDash* dashes = nullptr;
  const int count = pen.IsOk() ? pen.GetDashes(&dashes) : 0;
  return {dashes, dashes + count};
}

// A pen and all its copies only point at their dashes, so each pattern is kept once and for good.
void set_dashes(wxPen& pen, Value lengths) {
  using Pattern = std::vector<wxDash>;
  static auto& patterns = *new std::set<Pattern>;
  const Pattern& pattern = *patterns.insert(lengths.is_nil() ? Pattern() : convert<Pattern>(lengths)).first;
  pen.SetDashes(pattern.size(), pattern.data());
}

void define_Pen(HandWritten<wxPen> klass) {
  klass.constructor([](Arguments arguments) { return new_pen(arguments); })
      .method<property<&wxPen::GetCap>>("get_cap")
      .method<property<&wxPen::GetColour>>("get_colour")
      .method<property<&wxPen::GetJoin>>("get_join")
      .method<property<&wxPen::GetStyle>>("get_style")
      .method<property<&wxPen::GetWidth>>("get_width")
      .method<get_dashes>("get_dashes")
      .method<get_stipple<wxPen>>("get_stipple")
      .method<&wxPen::IsOk>("ok")
      .method<passed_on<&wxPen::SetCap>>("set_cap")
      .method<passed_on<set_colour<wxPen>>>("set_colour")
      .method<passed_on<set_dashes>>("set_dashes")
      .method<passed_on<&wxPen::SetJoin>>("set_join")
      .method<passed_on<&wxPen::SetStipple>>("set_stipple")
      .method<passed_on<set_style<wxPen, wxPenStyle>>>("set_style")
      .method<passed_on<set_width>>("set_width");
}

wxBrush new_brush(Arguments arguments) {
  switch (arguments.size()) {
    case 0: return {};
    case 1: return wxBrush(value_to_ref<wxBitmap>(arguments[0]));
    default:
      return arguments.apply(
          [](ColourOrName colour, wxBrushStyle style, NoMore) { return wxBrush(colour.value, style); });
  }
}

void define_Brush(HandWritten<wxBrush> klass) {
  klass.constructor([](Arguments arguments) { return new_brush(arguments); })
      .method<property<&wxBrush::GetColour, wxBrush>>("get_colour")
      .method<get_stipple<wxBrush>>("get_stipple")
      .method<property<&wxBrush::GetStyle, wxBrush>>("get_style")
      .method<&wxBrush::IsOk>("ok")
      .method<passed_on<set_colour<wxBrush>>>("set_colour")
      .method<passed_on<&wxBrush::SetStipple>>("set_stipple")
      .method<passed_on<set_style<wxBrush, wxBrushStyle>>>("set_style");
}

const ClassRegistrar pen_class{"Pen", "Object", define_Pen};
const ClassRegistrar brush_class{"Brush", "Object", define_Brush};

}  // namespace
}  // namespace corvisto
