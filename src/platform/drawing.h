// What the toolkit's drawing lacks on GTK.
#pragma once

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/pen.h>

namespace corvisto::platform {

// A pen with room for a stipple. Cairo can draw with one, but the toolkit's own pen cannot hold it.
class Pen : public wxPen {
 public:
  Pen() = default;
  Pen(const wxColour& colour, int width, wxPenStyle style) : wxPen(colour, width, style) {}
  Pen(const wxBitmap& stipple, int width) : wxPen(*wxBLACK, width, wxPENSTYLE_STIPPLE), m_stipple(stipple) {}

  wxBitmap* GetStipple() const override { return &m_stipple; }
  void SetStipple(const wxBitmap& stipple) override {
    m_stipple = stipple;
    SetStyle(wxPENSTYLE_STIPPLE);
  }

 private:
  mutable wxBitmap m_stipple;
};

// wxDC::SetPen, which by itself loses the stipple.
void set_pen(wxDC& dc, const wxPen& pen);

// A DC's own pen and brush, which scripts may change in place. The toolkit gives the DC's graphics context a copy
// of each as it is set, so such a change reaches the drawing only when it is passed on. Kept beside the DC.
class LentTools {
 public:
  LentTools() = default;
  LentTools(const LentTools&) = delete;
  ~LentTools();

  void lend(wxDC& dc);

 private:
  const wxPen* m_pen = nullptr;
  const wxBrush* m_brush = nullptr;
};

// After a change in place: a pen or brush that a DC has lent is what it draws with from now on.
void pass_on(const wxPen& pen);
void pass_on(const wxBrush& brush);

}  // namespace corvisto::platform
