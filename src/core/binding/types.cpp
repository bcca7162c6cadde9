/*
 * Names target types for messages and fills the per-type tables of pointer offsets behind
 * `Type::cast`. The first cast to a target searches for the subobject; its offset, or the fact
 * that there is none, is then stored for later casts.
 */
#include "core/binding/types.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace corvisto {

std::string Target::display_name() const {
  if (ruby_name) return std::string("Wx::") + ruby_name;
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : info.name();
}

Type::Type(const std::type_info& info, PointerThrower thrower) : m_info(info), m_thrower(thrower) {
  m_offsets.fill(unknown);
}

Type& Type::find(const std::type_info& info, PointerThrower thrower) {
  static auto& types = *new std::unordered_map<const std::type_info*, Type*>;
  Type*& type = types[&info];
  if (!type) type = new Type(info, thrower);
  return *type;
}

void* Type::cast_slowly(void* address, Target& target) {
  static size_t last_index = 0;
  // Slot 0 belongs to targets without an index and is never written, so it stays `unknown`. Once
  // indices 1 to 511 are given out, further targets remain at 0 and are searched for on every
  // cast.
  if (!target.index && last_index + 1 < m_offsets.size()) target.index = ++last_index;
  if (m_offsets[target.index] == unrelated) return nullptr;

  void* const found = target.find_in(address, m_thrower);
  if (target.index) {
    m_offsets[target.index] = found ? static_cast<char*>(found) - static_cast<char*>(address) : unrelated;
  }
  return found;
}

}  // namespace corvisto
