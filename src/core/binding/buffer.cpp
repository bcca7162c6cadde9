#include "core/binding/buffer.h"

#include <algorithm>
#include <memory>

#include "core/binding/errors.h"
#include "core/binding/text.h"

namespace corvisto {
namespace {

// Raises if the String is frozen or locked, and parts it from any String that shares its bytes.
void make_writable(Value string) {
  protect([=] { rb_str_modify(string.raw); });
}

}  // namespace

SourceBuffer SourceBuffer::from(Value value) { return {value_to_ruby_string(value)}; }

std::string SourceBuffer::first(long count) const { return std::string(view().substr(0, std::max(count, 0L))); }

std::string_view SourceBuffer::view() const {
  return {RSTRING_PTR(string.raw), static_cast<size_t>(RSTRING_LEN(string.raw))};
}

TargetBuffer TargetBuffer::from(Value value) {
  const Value string = value_to_ruby_string(value);
  make_writable(string);
  return {string};
}

void TargetBuffer::fill(long count, const Producer& produce) const {
  const size_t room = std::clamp(count, 0L, size());
  const auto bytes = std::make_unique_for_overwrite<char[]>(room);
  const size_t produced = std::min(produce(bytes.get(), room), room);

  make_writable(string);  // Ruby code may have run in the meantime.
  std::copy_n(bytes.get(), std::min<size_t>(produced, size()), RSTRING_PTR(string.raw));
}

Value bytes_to_value(std::string_view bytes) {
  return protect([=] { return rb_str_new(bytes.data(), bytes.size()); });
}

}  // namespace corvisto
