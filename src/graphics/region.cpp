// Wx::Region.

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// Within these bounds no edge overflows.
constexpr int max_coordinate = 1 << 29;
// A polygon is first drawn into a bitmap of its own size.
constexpr int max_polygon_extent = 16384;

bool is_coordinate(long number) { return std::abs(number) <= max_coordinate; }

wxRect checked(const wxRect& rect) {
  if (rect.width < 0 || rect.height < 0) fail(rb_eArgError, "a rectangle cannot have a negative size");
  if (!std::ranges::all_of(std::array{rect.x, rect.y, rect.width, rect.height}, is_coordinate)) {
    fail(rb_eArgError, "the rectangle is too large for a region");
  }
  return rect;
}

wxRect rect_from_numbers(Arguments arguments) {
  return arguments.apply([](int x, int y, int width, int height) { return checked({x, y, width, height}); });
}

bool is_rect(Value value) { return value.class_name_contains("Rect"); }

// The toolkit takes an empty region without data for a faulty one, and will not work with it.
wxRegion empty_region() { return wxRegion(0, 0, 0, 0); }

wxRegion& with_data(wxRegion& region) { return region.IsOk() ? region : region = empty_region(); }

wxRegion polygon(int count, const std::vector<wxPoint>& points, wxPolygonFillMode fill_style) {
  if (count < 0 || count > std::ssize(points)) fail(rb_eArgError, "the count must be from 0 to the number of points");
  if (count < 3) return empty_region();

  wxRect bounds(points[0], points[0]);
  for (int i = 0; i < count; ++i) bounds.Union(checked({points[i], wxSize(1, 1)}));
  if (std::max(bounds.width, bounds.height) > max_polygon_extent) fail(rb_eArgError, "the polygon is too large");
  return wxRegion(count, points.data(), fill_style);
}

wxRegion new_region(Arguments arguments) {
  if (arguments.empty()) return empty_region();
  if (arguments.size() == 1 && arguments[0].is_data()) return checked(value_to_ref<wxRect>(arguments[0]));
  if (arguments.size() == 2 && arguments[0].is_data()) {
    return arguments.apply([](wxPoint from, wxPoint to) {
      return checked({from, wxSize(to.x - from.x, to.y - from.y)});
    });
  }
  if (arguments.size() == 4) return rect_from_numbers(arguments);
  return arguments.apply([](int count, std::vector<wxPoint> points, Optional<wxPolygonFillMode, wxWINDING_RULE> rule) {
    return polygon(count, points, rule);
  });
}

wxRegionContain contains(wxRegion& region, Arguments arguments) {
  if (arguments.size() == 2) return arguments.apply([&](int x, int y) { return region.Contains(x, y); });
  if (arguments.size() != 1) return region.Contains(rect_from_numbers(arguments));
  if (is_rect(arguments[0])) return region.Contains(checked(value_to_ref<wxRect>(arguments[0])));
  return region.Contains(value_to_ref<wxPoint>(arguments[0]));
}

wxRegion rect_or_region(Value value) {
  return is_rect(value) ? checked(value_to_ref<wxRect>(value)) : with_data(value_to_ref<wxRegion>(value));
}

template <bool (wxRegionBase::*Operation)(const wxRegion&)>
bool combine(wxRegion& region, Arguments arguments) {
  const wxRegion other = arguments.size() == 1 ? rect_or_region(arguments[0]) : rect_from_numbers(arguments);
  return (with_data(region).*Operation)(other);
}

bool subtract(wxRegion& region, Value other) { return with_data(region).Subtract(rect_or_region(other)); }

bool offset(wxRegion& region, int x, int y) {
  const wxRect box = with_data(region).GetBox();
  if (!is_coordinate(long{box.x} + x) || !is_coordinate(long{box.y} + y)) fail(rb_eArgError, "the offset is too large");
  return region.Offset(x, y);
}

std::array<int, 4> get_box(wxRegion& region) {
  const wxRect box = with_data(region).GetBox();
  return {box.x, box.y, box.width, box.height};
}

void define_Region(HandWritten<wxRegion> klass) {
  klass.constructor([](Arguments arguments) { return new_region(arguments); })
      .method<&wxRegion::Clear>("clear")
      .method<contains>("contains")
      .method<get_box>("get_box")
      .method<&wxRegion::IsEmpty>("is_empty")
      .method<offset>("offset")
      .method<combine<&wxRegionBase::Intersect>>("intersect")
      .method<combine<&wxRegionBase::Union>>("union")
      .method<combine<&wxRegionBase::Xor>>("xor")
      .method<subtract>("subtract");
}

const ClassRegistrar region_class{"Region", "Object", define_Region};

}  // namespace
}  // namespace corvisto
