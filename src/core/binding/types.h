// Casts between C++ types at run time.
//
// Ruby's class tree is not C++'s (a Wx::ToggleButton is a Wx::Button, a wxToggleButton no wxButton), so an
// object is only ever used as a type that it really has. Each answer is worked out once and then costs a
// table lookup.
#pragma once

#include <wx/object.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "core/binding/value.h"

namespace corvisto {

// The address under which the module knows an object. It never reads the object.
template <class T>
void* address_of(const T* object) {
  if constexpr (std::derived_from<T, wxObject>) {
    return const_cast<wxObject*>(static_cast<const wxObject*>(object));
  } else {
    return const_cast<T*>(object);
  }
}

// Throws `address` as a pointer of its own type, for a catch clause to convert to any base class.
using PointerThrower = void (*)(void* address);

// A C++ type that methods ask for, with the Ruby class that binds it, if one does.
struct Target {
  const std::type_info& info;
  void* (*find_in)(void* address, PointerThrower thrower);
  size_t index = 0;  // Into Type's table; given out on first use.
  VALUE ruby_class = 0;
  const char* ruby_name = nullptr;  // Without "Wx::".
  size_t (*weigh)(const void* object) = nullptr;

  std::string display_name() const;
};

template <class T>
void* find_subobject(void* address, PointerThrower thrower) {
  if (!thrower) return dynamic_cast<T*>(static_cast<wxObject*>(address));
  try {
    thrower(address);
  } catch (T* subobject) {
    return subobject;
  } catch (...) {
  }
  return nullptr;
}

template <class T>
inline constinit Target target{typeid(T), find_subobject<T>};

// The type of a wrapped object: its run-time type for a wxObject, otherwise the type it was wrapped as.
class Type {
 public:
  template <class T>
  static Type& of(const T& object) {
    static constinit Type* latest = nullptr;
    if constexpr (std::derived_from<T, wxObject>) {
      if (!latest || &latest->m_info != &typeid(object)) latest = &find(typeid(object), nullptr);
    } else {
      if (!latest) latest = &find(typeid(T), [](void* address) { throw static_cast<T*>(address); });
    }
    return *latest;
  }

  // The object at `address` as the target type; null if it is not one.
  void* cast(void* address, Target& target) {
    const Offset offset = m_offsets[target.index];
    return offset > unrelated ? static_cast<char*>(address) + offset : cast_slowly(address, target);
  }

 private:
  using Offset = std::int16_t;
  static constexpr Offset unknown = INT16_MIN;
  static constexpr Offset unrelated = INT16_MIN + 1;

  Type(const std::type_info& info, PointerThrower thrower);
  static Type& find(const std::type_info& info, PointerThrower thrower);
  void* cast_slowly(void* address, Target& target);

  const std::type_info& m_info;
  PointerThrower m_thrower;  // Null for a wxObject.
  std::array<Offset, 512> m_offsets;
};

}  // namespace corvisto
