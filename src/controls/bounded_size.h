// Controls that GTK draws into a surface of their own size.
#pragma once

#include <algorithm>

namespace corvisto {

// The window system refuses a surface with a side longer than this, and its error ends the process. So such a
// control is never made longer, however its size is set.
constexpr int longest_side = 32767;

template <class Control>
class BoundedSize : public Control {
 public:
  using Control::Control;

 protected:
  void DoSetSize(int x, int y, int width, int height, int flags) override {
    Control::DoSetSize(x, y, std::min(width, longest_side), std::min(height, longest_side), flags);
  }
};

}  // namespace corvisto
