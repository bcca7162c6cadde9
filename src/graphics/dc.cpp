// Wx::DC: drawing, and the state that goes with it.

#include <wx/dcgraph.h>

#include <cmath>
#include <functional>

#include "core/binding/binding.h"
#include "platform/drawing.h"

namespace corvisto {
namespace {

// Cairo aborts on a number that is not finite.
struct Finite : Rule<double> {
  static Finite from(Value value) {
    const double number = value_to_double(value);
    if (!std::isfinite(number)) fail(rb_eArgError, "the number must be finite");
    return {number};
  }
};

// In degrees. Cairo would go round as often as it is told to.
struct Angle : Rule<double> {
  static Angle from(Value value) {
    const double degrees = Finite::from(value);
    return {std::abs(degrees) > 360 ? std::fmod(degrees, 360) : degrees};
  }
};

// A matrix that cannot be inverted spoils Cairo's context for good.
struct Scale : Rule<double> {
  static Scale from(Value value) {
    const double scale = Finite::from(value);
    if (std::abs(scale) < 1e-6 || std::abs(scale) > 1e6) fail(rb_eArgError, "the scale is too small or too large");
    return {scale};
  }
};

using Points = std::vector<wxPoint>;

// For the operations that the toolkit starts on without asking whether there is a surface.
wxDC& usable(wxDC& dc) {
  refuse_unless(dc.IsOk(), "the device context has nothing to draw on");
  return dc;
}

wxRect rect_from_numbers(Arguments arguments) {
  return arguments.apply([](int x, int y, int width, int height) { return wxRect(x, y, width, height); });
}

wxRect rect_from_objects(Arguments arguments) {
  if (arguments.size() == 1) return value_to_ref<wxRect>(arguments[0]);
  return arguments.apply([](wxPoint position, wxSize size) { return wxRect(position, size); });
}

void draw_check_mark(wxDC& dc, Arguments arguments) {
  const bool is_object = arguments.size() == 1 && arguments[0].is_data();
  dc.DrawCheckMark(is_object ? rect_from_objects(arguments) : rect_from_numbers(arguments));
}

void draw_circle(wxDC& dc, Arguments arguments) {
  if (arguments.size() == 2 && arguments[0].is_data()) {
    arguments.apply([&](wxPoint centre, int radius) { dc.DrawCircle(centre, radius); });
  } else {
    arguments.apply([&](int x, int y, int radius) { dc.DrawCircle(x, y, radius); });
  }
}

void draw_ellipse(wxDC& dc, Arguments arguments) {
  const bool is_object = arguments.size() <= 2 && arguments[0].is_data();
  dc.DrawEllipse(is_object ? rect_from_objects(arguments) : rect_from_numbers(arguments));
}

void draw_elliptic_arc(wxDC& dc, int x, int y, int width, int height, Angle start, Angle end) {
  // The toolkit scales a circle by the ratio of the two.
  if (width != 0 && height != 0) dc.DrawEllipticArc(x, y, width, height, start, end);
}

void draw_rounded_rectangle(wxDC& dc, int x, int y, int width, int height, Optional<Finite, 20> radius) {
  // A negative radius is a proportion of the shorter side.
  const double side = std::min(std::abs(double{1} * width), std::abs(double{1} * height));
  dc.DrawRoundedRectangle(x, y, width, height, std::min(radius < 0 ? -radius * side : radius, side / 2));
}

void draw_lines(wxDC& dc, const Points& points, Optional<int> x_offset, Optional<int> y_offset) {
  if (points.size() >= 2) dc.DrawLines(points.size(), points.data(), x_offset, y_offset);
}

void draw_polygon(wxDC& dc, const Points& points, Optional<int> x_offset, Optional<int> y_offset,
                  Optional<wxPolygonFillMode, wxODDEVEN_RULE> fill_style) {
  if (points.size() >= 2) dc.DrawPolygon(points.size(), points.data(), x_offset, y_offset, fill_style);
}

void draw_spline(wxDC& dc, const Points& points) {
  if (points.size() >= 2) dc.DrawSpline(points.size(), points.data());
}

// Pango gives up on glyphs that the scale makes too large, and says so on the terminal.
void require_drawable_text(wxDC& dc, const wxFont* font = nullptr) {
  double x = 1;
  double y = 1;
  dc.GetUserScale(&x, &y);
  const double largest = std::max(std::abs(x), std::abs(y));
  const wxFont& used = font ? *font : dc.GetFont();
  const double points = used.IsOk() ? used.GetFractionalPointSize() : 0;
  refuse_unless(largest <= 2000 && points * largest * largest <= 20000, "the text would be too large to draw");
}

const wxString& drawable(wxDC& dc, const wxString& text) {
  require_drawable_text(dc);
  return text;
}

void draw_text(wxDC& dc, Arguments arguments) {
  if (arguments.size() == 3) {
    arguments.apply([&](const wxString& text, int x, int y) { dc.DrawText(drawable(dc, text), x, y); });
  } else {
    arguments.apply([&](const wxString& text, wxPoint position) { dc.DrawText(drawable(dc, text), position); });
  }
}

void draw_bitmap(wxDC& dc, const wxBitmap& bitmap, int x, int y, TrueOnly use_mask) {
  refuse_unless(bitmap.IsOk(), "the bitmap has no data");
  dc.DrawBitmap(bitmap, x, y, use_mask);
}

// The toolkit reads and writes pixels without looking where they are.
bool is_on_surface(wxDC& dc, int x, int y) {
  return dc.IsOk() && wxRect(dc.GetSize()).Contains(dc.LogicalToDevice(x, y));
}

bool flood_fill(wxDC& dc, int x, int y, const wxColour& colour, Optional<wxFloodFillStyle, wxFLOOD_SURFACE> style) {
  refuse_unless(colour.IsOk(), "the colour has no value");
  usable(dc);
  // The toolkit's fill queue has room for two pixels a pixel, and on a surface of one it never runs empty.
  refuse_unless(dc.GetSize() != wxSize(1, 1), "the toolkit cannot fill a surface of one pixel");
  return is_on_surface(dc, x, y) && dc.FloodFill(x, y, colour, style);
}

// The colour of a pixel off the surface has no value.
wxColour get_pixel(wxDC& dc, int x, int y) {
  wxColour colour;
  if (is_on_surface(dc, x, y)) dc.GetPixel(x, y, &colour);
  return colour;
}

std::array<int, 4> get_text_extent(wxDC& dc, const wxString& text, Optional<const wxFont&> font) {
  std::array<int, 4> extent{};
  require_drawable_text(dc, font.value);
  dc.GetTextExtent(text, &extent[0], &extent[1], &extent[2], &extent[3], font);
  return extent;
}

void set_clipping_region(wxDC& dc, Arguments arguments) {
  const bool is_object = arguments.size() == 1 || arguments.size() == 2;
  dc.SetClippingRegion(is_object ? rect_from_objects(arguments) : rect_from_numbers(arguments));
}

std::array<int, 4> get_clipping_box(wxDC& dc) {
  std::array<int, 4> box{};
  usable(dc).GetClippingBox(&box[0], &box[1], &box[2], &box[3]);
  return box;
}

// A memory DC keeps the size of the bitmap that it had.
std::array<int, 2> get_size(wxDC& dc) {
  const wxSize size = dc.IsOk() ? dc.GetSize() : wxSize();
  return {size.x, size.y};
}

std::array<double, 2> get_user_scale(wxDC& dc) {
  std::array<double, 2> scale{};
  dc.GetUserScale(&scale[0], &scale[1]);
  return scale;
}

// Cairo has no bitwise operations. The toolkit keeps a function that it cannot compose, and then draws nothing at
// all until another is set; so such a function is refused, and the one before it stays.
struct ComposingDC : wxGCDCImpl {
  using wxGCDCImpl::m_logicalFunctionSupported;
};

bool draws_with_its_function(const wxDC& dc) {
  const auto* const composing = dynamic_cast<const wxGCDCImpl*>(dc.GetImpl());
  return !composing || composing->*&ComposingDC::m_logicalFunctionSupported;
}

void require_composable(wxDC& dc, wxRasterOperationMode function) {
  const wxRasterOperationMode previous = dc.GetLogicalFunction();
  dc.SetLogicalFunction(function);
  const bool is_composable = draws_with_its_function(dc);
  dc.SetLogicalFunction(previous);
  refuse_unless(is_composable, "the device context cannot draw with this logical function");
}

void set_logical_function(wxDC& dc, wxRasterOperationMode function) {
  require_composable(dc, function);
  dc.SetLogicalFunction(function);
}

// A memory DC has no graphics context while it has no bitmap, and these methods of the toolkit use one all the
// same. On a fresh memory DC, whose context only measures text, they change nothing that shows.
template <auto Method, class... P>
void in_context(wxDC& dc, P... arguments) {
  if (dc.GetGraphicsContext()) std::invoke(Method, dc, std::forward<P>(arguments)...);
}

// The toolkit's blit draws with the function that it is given, and afterwards puts back only its own record of the
// DC's function: Cairo's is left as it was, and a function that Cairo cannot compose stops all drawing.
bool blit(wxDC& dc, int x, int y, int width, int height, wxDC& source, int source_x, int source_y,
          Optional<wxRasterOperationMode, wxCOPY> operation, Optional<TrueOnly> use_mask,
          Optional<int, wxDefaultCoord> mask_x, Optional<int, wxDefaultCoord> mask_y) {
  usable(dc);
  usable(source);
  require_composable(dc, operation);
  const bool is_copied = dc.Blit(x, y, width, height, &source, source_x, source_y, operation, use_mask, mask_x, mask_y);
  dc.SetLogicalFunction(dc.GetLogicalFunction());
  return is_copied;
}

// The DC's own pen or brush, which the script may change in place.
template <auto Tool>
Value lent(wxDC& dc, Self self) {
  attached<platform::LentTools>(dc).lend(dc);
  return wrap_borrowed(&(dc.*Tool)(), self);
}

// A device context that is only lent to the script stays with its lender.
void free_dc(Self self) {
  const Handle* const handle = handle_of(self);
  if (handle && !handle->has_ended()) {
    wxDC& dc = value_to_ref<wxDC>(self);
    if (self_of(&dc) == self) delete_object(&dc);
  }
  rebind(self, nullptr);
}

void define_drawing(HandWritten<wxDC> klass) {
  klass.method<&wxDC::Clear>("clear")
      .method<blit>("blit")
      .method("cross_hair", [](wxDC& dc, int x, int y) { dc.CrossHair(x, y); })
      .method("draw_arc",
              [](wxDC& dc, int x1, int y1, int x2, int y2, int xc, int yc) { dc.DrawArc(x1, y1, x2, y2, xc, yc); })
      .method<draw_bitmap>("draw_bitmap")
      .method<draw_check_mark>("draw_check_mark")
      .method<draw_circle>("draw_circle")
      .method<draw_ellipse>("draw_ellipse")
      .method<draw_elliptic_arc>("draw_elliptic_arc")
      .method("draw_icon", [](wxDC& dc, const wxIcon& icon, int x, int y) { dc.DrawIcon(icon, x, y); })
      .method("draw_line", [](wxDC& dc, int x1, int y1, int x2, int y2) { dc.DrawLine(x1, y1, x2, y2); })
      .method<draw_lines>("draw_lines")
      .method("draw_point", [](wxDC& dc, int x, int y) { dc.DrawPoint(x, y); })
      .method<draw_polygon>("draw_polygon")
      .method("draw_rectangle",
              [](wxDC& dc, int x, int y, int width, int height) { dc.DrawRectangle(x, y, width, height); })
      .method("draw_rotated_text", [](wxDC& dc, const wxString& text, int x, int y,
                                      Angle angle) { dc.DrawRotatedText(drawable(dc, text), x, y, angle); })
      .method<draw_rounded_rectangle>("draw_rounded_rectangle")
      .method<draw_spline>("draw_spline")
      .method<draw_text>("draw_text")
      .method<flood_fill>("flood_fill")
      .method<get_pixel>("get_pixel");
}

void define_tools(HandWritten<wxDC> klass) {
  klass.method("get_background", [](wxDC& dc, Self self) { return wrap_borrowed(&dc.GetBackground(), self); })
      .method<&wxDC::SetBackground>("set_background")
      .method<lent<&wxDC::GetBrush>>("get_brush")
      .method<&wxDC::SetBrush>("set_brush")
      .method<lent<&wxDC::GetPen>>("get_pen")
      .method<platform::set_pen>("set_pen")
      .method<&wxDC::SetPalette>("set_palette")
      .method<&wxDC::GetLogicalFunction>("get_logical_function")
      .method<in_context<set_logical_function, wxRasterOperationMode>>("set_logical_function")
      .method<&wxDC::GetFont>("get_font")
      .method<&wxDC::SetFont>("set_font")
      .method<&wxDC::GetTextBackground>("get_text_background")
      .method<&wxDC::SetTextBackground>("set_text_background")
      .method<&wxDC::GetTextForeground>("get_text_foreground")
      .method<&wxDC::SetTextForeground>("set_text_foreground")
      .method<&wxDC::GetBackgroundMode>("get_background_mode")
      .method<&wxDC::SetBackgroundMode>("set_background_mode")
      .method("get_char_height",
              [](wxDC& dc) {
                require_drawable_text(dc);
                return dc.GetCharHeight();
              })
      .method("get_char_width",
              [](wxDC& dc) {
                require_drawable_text(dc);
                return dc.GetCharWidth();
              })
      .method<get_text_extent>("get_text_extent");
}

void define_coordinates(HandWritten<wxDC> klass) {
  klass.method<get_size>("get_size")
      .method<&wxDC::DeviceToLogicalX>("device_to_logical_x")
      .method<&wxDC::DeviceToLogicalXRel>("device_to_logical_x_rel")
      .method<&wxDC::DeviceToLogicalY>("device_to_logical_y")
      .method<&wxDC::DeviceToLogicalYRel>("device_to_logical_y_rel")
      .method<&wxDC::LogicalToDeviceX>("logical_to_device_x")
      .method<&wxDC::LogicalToDeviceXRel>("logical_to_device_x_rel")
      .method<&wxDC::LogicalToDeviceY>("logical_to_device_y")
      .method<&wxDC::LogicalToDeviceYRel>("logical_to_device_y_rel")
      .method("set_axis_orientation",
              [](wxDC& dc, int left_right, int bottom_up) { dc.SetAxisOrientation(left_right, bottom_up); })
      .method<&wxDC::SetDeviceOrigin>("set_device_origin")
      .method<&wxDC::GetMapMode>("get_map_mode")
      .method<&wxDC::SetMapMode>("set_map_mode")
      .method<get_user_scale>("get_user_scale")
      .method("set_user_scale", [](wxDC& dc, Scale x, Scale y) { dc.SetUserScale(x, y); })
      .method<set_clipping_region>("set_clipping_region")
      .method<get_clipping_box>("get_clipping_box")
      .method<in_context<&wxDC::DestroyClippingRegion>>("destroy_clipping_region")
      .method<&wxDC::CalcBoundingBox>("calc_bounding_box")
      .method<&wxDC::ResetBoundingBox>("reset_bounding_box")
      .method<&wxDC::MinX>("min_x")
      .method<&wxDC::MinY>("min_y")
      .method<&wxDC::MaxX>("max_x")
      .method<&wxDC::MaxY>("max_y");
}

// The toolkit has nothing to optimise, so the flag is only remembered.
struct Optimization {
  bool is_on = true;
};

void define_DC(HandWritten<wxDC> klass) {
  klass.constructor([] {})
      .method<free_dc>("free")
      .method<&wxDC::IsOk>("ok")
      .method("begin_drawing", [](wxDC&) {})
      .method("end_drawing", [](wxDC&) {})
      .method("get_optimization", [](wxDC& dc) { return attached<Optimization>(dc).is_on; })
      .method("set_optimization", [](wxDC& dc, TrueOnly on) { attached<Optimization>(dc).is_on = on; })
      .method<in_context<&wxDC::StartDoc, const wxString&>>("start_doc")
      .method<in_context<&wxDC::EndDoc>>("end_doc")
      .method<in_context<&wxDC::StartPage>>("start_page")
      .method<in_context<&wxDC::EndPage>>("end_page");
  define_drawing(klass);
  define_tools(klass);
  define_coordinates(klass);
}

const ClassRegistrar dc_class{"DC", "Object", define_DC};

}  // namespace
}  // namespace corvisto
