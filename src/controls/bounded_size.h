// Controls that GTK draws into a surface of their own size.
#pragma once

#include <wx/gdicmn.h>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace corvisto {

// The window system refuses a surface with a side longer than 32767 pixels, and its error ends the process. GTK
// draws such a control through a surface somewhat larger than the control. So the control is never made longer than
// this, however its size is set: also not to fit a very long item when it is made.
constexpr int longest_side = 30000;

// A constructor's size, whatever its argument's type; any other argument as it is.
template <class T>
decltype(auto) bounded(T&& argument) {
  if constexpr (std::is_convertible_v<T, wxSize>) {
    const wxSize size = argument;
    return wxSize(std::min(size.x, longest_side), std::min(size.y, longest_side));
  } else {
    return std::forward<T>(argument);
  }
}

template <class Control>
class BoundedSize : public Control {
 public:
  // The toolkit's constructors set the first size before this class's override can take the call, and take a given
  // size without it.
  template <class... Arguments>
  explicit BoundedSize(Arguments&&... arguments) {
    this->Create(bounded(std::forward<Arguments>(arguments))...);
  }

 protected:
  void DoSetSize(int x, int y, int width, int height, int flags) override {
    Control::DoSetSize(x, y, std::min(width, longest_side), std::min(height, longest_side), flags);
  }
};

}  // namespace corvisto
