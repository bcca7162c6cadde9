/*
 * Reads the parent window of a new control, first as a wxWindow, then by whether it can hold
 * children.
 */
#include "core/binding/arguments.h"

#include "platform/native_window.h"

namespace corvisto {

Parent Parent::from(Value value) {
  wxWindow& window = value_to_ref<wxWindow>(value);
  if (!platform::can_hold_children(window)) fail_type(value, "a window that can hold children");
  return {&window};
}

}  // namespace corvisto
