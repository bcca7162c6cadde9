// Wx::Point, Wx::Size and Wx::Rect.

#include "core/binding/binding.h"

namespace corvisto {
namespace {

void define_Point(HandWritten<wxPoint> klass) {
  klass.constructor([](int x, int y) { return wxPoint(x, y); })
      .method("x", [](wxPoint& point) { return point.x; })
      .method("y", [](wxPoint& point) { return point.y; });
}

void define_Size(HandWritten<wxSize> klass) {
  klass.constructor([](int width, int height) { return wxSize(width, height); })
      .method<&wxSize::Set>("set")
      .method<&wxSize::SetHeight>("set_height")
      .method<&wxSize::SetWidth>("set_width")
      .method<&wxSize::GetHeight>("get_height")
      .method<&wxSize::GetWidth>("get_width")
      .method<&wxSize::GetWidth>("x")
      .method<&wxSize::GetHeight>("y");
}

void define_Rect(HandWritten<wxRect> klass) {
  klass.constructor([](int x, int y, int width, int height) { return wxRect(x, y, width, height); })
      .method<&wxRect::GetX>("x")
      .method<&wxRect::GetY>("y")
      .method<&wxRect::GetWidth>("width")
      .method<&wxRect::GetHeight>("height");
}

const ClassRegistrar point_class{"Point", "Object", define_Point};
const ClassRegistrar size_class{"Size", "Object", define_Size};
const ClassRegistrar rect_class{"Rect", "Object", define_Rect};

}  // namespace
}  // namespace corvisto
