// Sizers that may be changed by the windows they lay out.
//
// The toolkit's sizers resize each window in the middle of a walk over their items, and do not survive a size
// handler that adds or removes one. These first work out every place, and then move the windows.
#pragma once

#include <wx/sizer.h>
#include <wx/weakref.h>

#include <optional>

namespace corvisto::platform {

// An item for any sizer. It also breaks the circle when a window, through whatever sizers, contains itself.
class SizerItem : public wxSizerItem, public wxTrackable {
 public:
  using wxSizerItem::wxSizerItem;

  wxSize CalcMin() override;
  void SetDimension(const wxPoint& position, const wxSize& size) override;

  // From now on SetDimension only notes the place, and the sizer calls `take_place`.
  void wait_for_sizer() { m_waits = true; }
  // The item may be gone afterwards.
  void take_place();

 private:
  std::optional<wxRect> m_place;
  bool m_waits = false;
  bool m_is_measuring = false;
  bool m_is_moving = false;
};

// What every ReentrantSizer is, whatever its base.
class Reentrant {
 protected:
  static void move_items(const wxSizerItemList& items);
};

template <class Base>
class ReentrantSizer : public Base, public Reentrant {
 public:
  using Base::Base;

  void RepositionChildren(const wxSize& minimum) override {
    Base::RepositionChildren(minimum);
    move_items(this->m_children);
  }

 protected:
  wxSizerItem* DoInsert(size_t index, wxSizerItem* item) override {
    if (auto* own = dynamic_cast<SizerItem*>(item)) own->wait_for_sizer();
    return Base::DoInsert(index, item);
  }
};

}  // namespace corvisto::platform
