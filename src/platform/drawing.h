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

}  // namespace corvisto::platform
