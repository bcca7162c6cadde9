// Conversions between Ruby values and C++ types, chosen by the C++ type.
//
//   integers, enums   any number that fits a signed 32 bits; unsigned char takes the low 8 bits
//   bool              false only for nil and false
//   double            an Integer or a Float
//   wxString          a String, or an object with to_str
//   std::vector<T>, wxArrayString   an Array
//   T&, const T&, T   a wrapper of T's class; as a result, a new wrapper with a copy
//   T*                the same, and null for anything that is no data object; as a result, `wrap`
//   a type with `static from(Value)` or `to_ruby()` converts itself; see arguments.h
//
// Also as results: std::optional (nil if empty), and std::tuple or any range (an Array).
#pragma once

#include <wx/arrstr.h>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "core/binding/text.h"
#include "core/binding/wrapper.h"

namespace corvisto {

int value_to_int_slowly(Value value);

inline int value_to_int(Value value) {
  return value.is_small_integer() ? static_cast<int>(FIX2LONG(value.raw)) : value_to_int_slowly(value);
}

inline bool value_to_bool(Value value) { return RTEST(value.raw); }

inline Value bool_to_value(bool flag) { return {flag ? Qtrue : Qfalse}; }

double value_to_double(Value value);

// The length of an Array; TypeError for anything else.
long array_length(Value array);

template <class T, template <class...> class Template>
inline constexpr bool is_instance_of = false;
template <template <class...> class Template, class... Parameters>
inline constexpr bool is_instance_of<Template<Parameters...>, Template> = true;

template <class T>
concept Integer = (std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

template <class T>
concept Sequence = std::same_as<T, wxArrayString> || is_instance_of<T, std::vector>;

// The first `count` elements of an Array. Converting one can run Ruby code that changes the Array.
template <Sequence T>
T value_to_sequence(Value array, long count);

// `value` as an argument for a parameter of type P.
template <class P>
decltype(auto) convert(Value value) {
  using T = std::remove_cvref_t<P>;
  if constexpr (std::same_as<T, bool>) {
    return value_to_bool(value);
  } else if constexpr (Integer<T>) {
    return static_cast<T>(value_to_int(value));
  } else if constexpr (std::same_as<T, double>) {
    return value_to_double(value);
  } else if constexpr (std::same_as<T, wxString>) {
    return value_to_string(value);
  } else if constexpr (Sequence<T>) {
    return value_to_sequence<T>(value, array_length(value));
  } else if constexpr (std::is_pointer_v<T>) {
    return value_to_ptr<std::remove_const_t<std::remove_pointer_t<T>>>(value);
  } else if constexpr (requires { T::from(value); }) {
    return T::from(value);
  } else {
    return value_to_ref<T>(value);
  }
}

template <Sequence T>
T value_to_sequence(Value array, long count) {
  T elements;
  elements.reserve(std::clamp(count, 0L, array_length(array)));
  for (long i = 0; i < count; ++i) elements.push_back(convert<typename T::value_type>({rb_ary_entry(array.raw, i)}));
  return elements;
}

template <class R>
Value to_ruby(R&& result) {
  using T = std::remove_cvref_t<R>;
  if constexpr (std::derived_from<T, Value> || std::same_as<T, Retained>) {
    return result;
  } else if constexpr (std::same_as<T, bool>) {
    return bool_to_value(result);
  } else if constexpr (Integer<T>) {
    return {LONG2NUM(static_cast<long>(result))};
  } else if constexpr (std::floating_point<T>) {
    return {DBL2NUM(result)};
  } else if constexpr (std::same_as<T, wxString>) {
    return string_to_value(result);
  } else if constexpr (std::is_pointer_v<T>) {
    return wrap(result);
  } else if constexpr (requires { result.to_ruby(); }) {
    return result.to_ruby();
  } else if constexpr (is_instance_of<T, std::optional>) {
    return result ? to_ruby(*std::forward<R>(result)) : nil;
  } else if constexpr (is_instance_of<T, std::tuple>) {
    const VALUE array = rb_ary_new_capa(std::tuple_size_v<T>);
    std::apply([=](const auto&... element) { (rb_ary_push(array, to_ruby(element).raw), ...); }, result);
    return {array};
  } else if constexpr (requires { result.begin() != result.end(); }) {
    const VALUE array = rb_ary_new();
    for (const auto& element : result) rb_ary_push(array, to_ruby(element).raw);
    return {array};
  } else {
    return wrap_copy(std::forward<R>(result));
  }
}

// What a method with the result type R gives when it is refused.
template <class R>
constexpr Failure failure_of() {
  using T = std::remove_cvref_t<R>;
  if constexpr (requires { T::failure; }) return T::failure;
  if (std::same_as<T, bool>) return Failure::boolean;
  if (std::unsigned_integral<T>) return Failure::count;
  if (Integer<T>) return Failure::index;
  return std::same_as<T, wxString> ? Failure::text : Failure::none;
}

}  // namespace corvisto
