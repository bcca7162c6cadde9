#include "platform/drawing.h"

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

}  // namespace corvisto::platform
