// Argument rules for Strings that serve as byte buffers. At most the String's length takes part, a negative
// count is 0, and the String keeps its length.
//
// The toolkit works on a copy of the bytes, because a block that runs while it waits could free the String's own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/binding/value.h"

namespace corvisto {

// A String that bytes are taken from.
struct SourceBuffer {
  Value string;

  static SourceBuffer from(Value value);

  // A copy of the first `count` bytes.
  std::string first(long count) const;
  // All of the String's own bytes; valid only until Ruby code runs.
  std::string_view view() const;
};

// A String that bytes are put into. A frozen one is a FrozenError.
struct TargetBuffer {
  // Writes to `bytes`, which has room for `size` of them, and returns how many it wrote.
  using Producer = std::function<size_t(char* bytes, size_t size)>;

  Value string;

  static TargetBuffer from(Value value);

  long size() const { return RSTRING_LEN(string.raw); }
  // Offers `produce` room for `count` bytes, and puts what it wrote at the start of the String.
  void fill(long count, const Producer& produce) const;
};

// A new binary String.
Value bytes_to_value(std::string_view bytes);

}  // namespace corvisto
