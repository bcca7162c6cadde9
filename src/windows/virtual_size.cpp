/*
 * Keeps bounds attached to a window and fits sizes given to set_virtual_size between them.
 */
#include "windows/virtual_size.h"

#include "core/binding/binding.h"

namespace corvisto {
namespace {

struct VirtualSizeHints {
  wxSize minimum = wxDefaultSize;
  wxSize maximum = wxDefaultSize;
};

}  // namespace

void set_virtual_size_hints(wxWindow& window, wxSize minimum, wxSize maximum) {
  attached<VirtualSizeHints>(window) = {minimum, maximum};
  set_virtual_size(window, window.GetVirtualSize());
}

void set_virtual_size(wxWindow& window, wxSize size) {
  if (const auto* hints = find_attached<VirtualSizeHints>(window)) {
    size.IncTo(hints->minimum);
    // Applied last, so the maximum wins over a larger minimum: 50 with minimum 80 and maximum 60
    // becomes 60.
    size.DecToIfSpecified(hints->maximum);
  }
  window.SetVirtualSize(size);
}

}  // namespace corvisto
