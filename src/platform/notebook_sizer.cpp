/*
 * Measures a notebook by its largest page and hands it the sizer's whole rectangle, with one flag
 * for each direction that cuts off a nested call.
 */
#include "platform/notebook_sizer.h"

#include <utility>

wxSize wxNotebookSizer::CalcMin() {
  const wxNotebook* const notebook = GetNotebook();
  // A nested call returns an empty size, which cannot raise the outer call's maximum.
  if (!notebook || std::exchange(m_is_measuring, true)) return {0, 0};
  wxSize largest(0, 0);
  for (size_t i = 0; i < notebook->GetPageCount(); ++i) largest.IncTo(notebook->GetPage(i)->GetEffectiveMinSize());
  m_is_measuring = false;
  return notebook->CalcSizeFromPage(largest);
}

void wxNotebookSizer::RepositionChildren(const wxSize&) {
  if (!GetNotebook() || std::exchange(m_is_moving, true)) return;
  m_notebook->SetSize(wxRect(m_position, m_size), wxSIZE_ALLOW_MINUS_ONE);
  m_is_moving = false;
}
