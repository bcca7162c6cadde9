// How long a side any window may have.
#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>

#include "core/binding/binding.h"

namespace corvisto {

// The window system refuses a surface with a side longer than 32767 pixels, and its error ends the process. GTK
// draws some windows through a surface larger than the window: a text view through one half as tall again as itself.
// So no window is given a size, a client size or a bound on its size that is longer than this.
inline constexpr int longest_side = 20000;

inline int bounded_side(int side) { return std::min(side, longest_side); }
inline wxSize bounded(wxSize size) { return {bounded_side(size.x), bounded_side(size.y)}; }
inline wxRect bounded(wxRect rect) { return {rect.GetPosition(), bounded(rect.GetSize())}; }

// A width or height, or a bound on one, as an argument.
struct Side : Rule<int> {
  static Side from(Value value) { return {bounded_side(value_to_int(value))}; }
};

// A window's size as an argument.
struct WindowSize : Rule<wxSize> {
  static WindowSize from(Value value) { return {bounded(value_to_ref<wxSize>(value))}; }
};

// A constructor's size, whatever its argument's type; any other argument as it is.
template <class T>
decltype(auto) bounded_argument(T&& argument) {
  if constexpr (std::is_convertible_v<T, wxSize>) {
    return bounded(wxSize(argument));
  } else {
    return std::forward<T>(argument);
  }
}

// A window that keeps to the rule however its size is set: also by the toolkit, to fit its contents, or by a sizer.
template <class Window>
class BoundedSize : public Window {
 public:
  // The toolkit's constructors set the first size before this class's override can take the call, and take a given
  // size without it.
  template <class... Arguments>
  explicit BoundedSize(Arguments&&... arguments) {
    this->Create(bounded_argument(std::forward<Arguments>(arguments))...);
  }

  void SetMinSize(const wxSize& size) override { Window::SetMinSize(bounded(size)); }

 protected:
  void DoSetSize(int x, int y, int width, int height, int flags) override {
    Window::DoSetSize(x, y, bounded_side(width), bounded_side(height), flags);
  }

  void DoSetClientSize(int width, int height) override {
    Window::DoSetClientSize(bounded_side(width), bounded_side(height));
  }

  void DoSetSizeHints(int min_width, int min_height, int max_width, int max_height, int step_x, int step_y) override {
    Window::DoSetSizeHints(bounded_side(min_width), bounded_side(min_height), bounded_side(max_width),
                           bounded_side(max_height), step_x, step_y);
  }
};

}  // namespace corvisto
