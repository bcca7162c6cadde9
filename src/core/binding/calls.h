// Calls into Ruby. A jump out of the Ruby code arrives as a C++ exception, so in a function that the toolkit
// calls these belong inside `callback` or `callback_or`.
#pragma once

#include <algorithm>
#include <array>

#include "core/binding/conversions.h"

namespace corvisto {

template <size_t Size>
struct MethodName {
  constexpr MethodName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
  char text[Size];
};

template <MethodName Name>
ID method_id() {
  static const ID id = rb_intern(Name.text);
  return id;
}

// Calls a method, be it private or public. The arguments are converted as results are.
template <class... Parameters>
Value call(Value receiver, ID method, Parameters&&... arguments) {
  const std::array<VALUE, sizeof...(Parameters)> argv{to_ruby(std::forward<Parameters>(arguments)).raw...};
  return protect([&] { return rb_funcallv(receiver.raw, method, argv.size(), argv.data()); });
}

template <MethodName Name, class... Parameters>
Value call(Value receiver, Parameters&&... arguments) {
  return call(receiver, method_id<Name>(), std::forward<Parameters>(arguments)...);
}

template <MethodName Name>
bool responds_to(Value receiver) {
  return protect([=] { return rb_respond_to(receiver.raw, method_id<Name>()) ? Qtrue : Qfalse; }).is_true();
}

// The block of the script's call.
inline bool block_given() { return rb_block_given_p(); }

template <class T>
Value yield(T&& argument) {
  const Value value = to_ruby(std::forward<T>(argument));
  return protect([=] { return rb_yield(value.raw); });
}

}  // namespace corvisto
