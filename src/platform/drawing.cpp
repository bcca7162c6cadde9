#include "platform/drawing.h"

#include <wx/graphics.h>

#include <unordered_map>

namespace corvisto::platform {
namespace {

// The DC that each lent pen and brush belongs to.
std::unordered_map<const void*, wxDC*>& lenders() {
  static auto& lenders = *new std::unordered_map<const void*, wxDC*>;
  return lenders;
}

wxDC* lender_of(const void* tool) {
  const auto found = lenders().find(tool);
  return found == lenders().end() ? nullptr : found->second;
}

}  // namespace

void set_pen(wxDC& dc, const wxPen& pen) {
  wxGraphicsContext* const graphics = dc.GetGraphicsContext();
  if (!pen.IsOk() || pen.GetStyle() != wxPENSTYLE_STIPPLE) return dc.SetPen(pen);

  wxPen plain(pen);
  plain.SetStyle(wxPENSTYLE_SOLID);
  dc.SetPen(plain);
  if (graphics && pen.GetStipple() && pen.GetStipple()->IsOk()) graphics->SetPen(pen);
}

LentTools::~LentTools() {
  if (!m_pen) return;
  lenders().erase(m_pen);
  lenders().erase(m_brush);
}

void LentTools::lend(wxDC& dc) {
  m_pen = &dc.GetPen();
  m_brush = &dc.GetBrush();
  lenders()[m_pen] = &dc;
  lenders()[m_brush] = &dc;
}

void pass_on(const wxPen& pen) {
  if (wxDC* const dc = lender_of(&pen)) set_pen(*dc, wxPen(pen));
}

void pass_on(const wxBrush& brush) {
  if (wxDC* const dc = lender_of(&brush)) dc->SetBrush(wxBrush(brush));
}

}  // namespace corvisto::platform
