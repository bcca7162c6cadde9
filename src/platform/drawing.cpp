#include "platform/drawing.h"

#include <gtk/gtk.h>
#include <wx/graphics.h>

namespace corvisto::platform {

void set_pen(wxDC& dc, const wxPen& pen) {
  wxGraphicsContext* const graphics = dc.GetGraphicsContext();
  if (!pen.IsOk() || pen.GetStyle() != wxPENSTYLE_STIPPLE) return dc.SetPen(pen);

  wxPen plain(pen);
  plain.SetStyle(wxPENSTYLE_SOLID);
  dc.SetPen(plain);
  if (graphics && pen.GetStipple() && pen.GetStipple()->IsOk()) graphics->SetPen(pen);
}

wxSize cursor_size(const wxCursor& cursor) {
  if (!cursor.IsOk()) return {};
  GdkPixbuf* const image = gdk_cursor_get_image(cursor.GetCursor());
  if (!image) {
    // The X server keeps the shapes of its own cursors to itself.
    const int side = gdk_display_get_default_cursor_size(gdk_cursor_get_display(cursor.GetCursor()));
    return {side, side};
  }
  const wxSize size(gdk_pixbuf_get_width(image), gdk_pixbuf_get_height(image));
  g_object_unref(image);
  return size;
}

}  // namespace corvisto::platform
