#include "platform/reentrant_sizer.h"

#include <utility>
#include <vector>

namespace corvisto::platform {

wxSize SizerItem::CalcMin() {
  if (std::exchange(m_is_measuring, true)) return {0, 0};
  const wxSize minimum = wxSizerItem::CalcMin();
  m_is_measuring = false;
  return minimum;
}

void SizerItem::SetDimension(const wxPoint& position, const wxSize& size) {
  m_place = wxRect(position, size);
  if (!m_waits) take_place();
}

void SizerItem::take_place() {
  if (std::exchange(m_is_moving, true)) return;
  const wxWeakRef<SizerItem> alive(this);
  // A handler may lay the sizer out anew, which takes a second round. One that does so every time gets no third.
  for (int round = 0; round < 2 && m_place; ++round) {
    const wxRect place = *std::exchange(m_place, std::nullopt);
    wxSizerItem::SetDimension(place.GetPosition(), place.GetSize());
    if (!alive) return;
  }
  m_is_moving = false;
}

void Reentrant::move_items(const wxSizerItemList& items) {
  std::vector<wxWeakRef<SizerItem>> waiting;
  waiting.reserve(items.size());
  for (wxSizerItem* item : items) waiting.emplace_back(dynamic_cast<SizerItem*>(item));
  for (const auto& item : waiting) {
    if (item) item->take_place();
  }
}

}  // namespace corvisto::platform
