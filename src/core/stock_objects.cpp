// The constants of Wx that are objects. Points, sizes and colours are copies; the others are the toolkit's own.

#include "core/binding/binding.h"
#include "core/startup.h"

namespace corvisto {
namespace {

template <class T>
using Table = std::initializer_list<std::pair<const char*, const T*>>;

template <class T>
void define_shared(Table<T> objects) {
  for (const auto& [name, object] : objects) ModuleBuilder().constant(name, wrap_static(object));
}

template <class T>
void define_copies(Table<T> objects) {
  for (const auto& [name, object] : objects) ModuleBuilder().constant(name, *object);
}

// Without a display the toolkit cannot make fonts and cursors, and objects without data stand in. The first stock
// font loads GTK's theme, and the first cursor the cursor theme, which take longer than all the rest of loading the
// module. So each is made when a script first uses it.
template <wxStockGDI::Item item>
wxCursor* cursor() {
  return const_cast<wxCursor*>(has_display() ? wxStockGDI::GetCursor(item) : new wxCursor);
}

template <wxStockGDI::Item item>
wxFont* font() {
  return const_cast<wxFont*>(has_display() ? wxStockGDI::instance().GetFont(item) : new wxFont);
}

template <class T>
void define_lazy(std::initializer_list<std::pair<const char*, T* (*)()>> objects) {
  for (const auto& [name, make] : objects) ModuleBuilder().constant(name, wrap_static(make));
}

}  // namespace

// clang-format off
void define_stock_objects() {
  if (!wxTheColourDatabase) wxTheColourDatabase = new wxColourDatabase;  // It comes with the display.

  define_copies<wxPoint>({{"DEFAULT_POSITION", &wxDefaultPosition}});
  define_copies<wxSize>({{"DEFAULT_SIZE", &wxDefaultSize}});
  define_shared<wxDateTime>({{"DEFAULT_DATE_TIME", &wxDefaultDateTime}});
  define_shared<wxBitmap>({{"NULL_BITMAP", &wxNullBitmap}});
  define_copies<wxColour>({
      {"NULL_COLOUR", &wxNullColour}, {"BLACK", wxBLACK}, {"WHITE", wxWHITE}, {"RED", wxRED}, {"BLUE", wxBLUE},
      {"GREEN", wxGREEN}, {"CYAN", wxCYAN}, {"LIGHT_GREY", wxLIGHT_GREY}});
  define_shared<wxPen>({
      {"NULL_PEN", &wxNullPen}, {"RED_PEN", wxRED_PEN}, {"CYAN_PEN", wxCYAN_PEN}, {"GREEN_PEN", wxGREEN_PEN},
      {"BLACK_PEN", wxBLACK_PEN}, {"WHITE_PEN", wxWHITE_PEN}, {"TRANSPARENT_PEN", wxTRANSPARENT_PEN},
      {"BLACK_DASHED_PEN", wxBLACK_DASHED_PEN}, {"GREY_PEN", wxGREY_PEN}, {"MEDIUM_GREY_PEN", wxMEDIUM_GREY_PEN},
      {"LIGHT_GREY_PEN", wxLIGHT_GREY_PEN}});
  define_shared<wxBrush>({
      {"NULL_BRUSH", &wxNullBrush}, {"BLUE_BRUSH", wxBLUE_BRUSH}, {"GREEN_BRUSH", wxGREEN_BRUSH},
      {"WHITE_BRUSH", wxWHITE_BRUSH}, {"BLACK_BRUSH", wxBLACK_BRUSH}, {"GREY_BRUSH", wxGREY_BRUSH},
      {"MEDIUM_GREY_BRUSH", wxMEDIUM_GREY_BRUSH}, {"LIGHT_GREY_BRUSH", wxLIGHT_GREY_BRUSH},
      {"TRANSPARENT_BRUSH", wxTRANSPARENT_BRUSH}, {"CYAN_BRUSH", wxCYAN_BRUSH}, {"RED_BRUSH", wxRED_BRUSH}});
  define_shared<wxFont>({{"NULL_FONT", &wxNullFont}});
  define_lazy<wxFont>({{"NORMAL_FONT", font<wxStockGDI::FONT_NORMAL>}, {"SMALL_FONT", font<wxStockGDI::FONT_SMALL>},
                       {"ITALIC_FONT", font<wxStockGDI::FONT_ITALIC>}, {"SWISS_FONT", font<wxStockGDI::FONT_SWISS>}});
  define_lazy<wxCursor>({{"STANDARD_CURSOR", cursor<wxStockGDI::CURSOR_STANDARD>},
                         {"HOURGLASS_CURSOR", cursor<wxStockGDI::CURSOR_HOURGLASS>},
                         {"CROSS_CURSOR", cursor<wxStockGDI::CURSOR_CROSS>}});
}
// clang-format on

}  // namespace corvisto
