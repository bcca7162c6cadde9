// Argument rules. A method states how it reads an argument by the type of the parameter; the plain types are
// in conversions.h, and these are the rest.
//
// A rule of a class's own needs `static from(Value)`. If it also has `check(Receiver&) const`, that runs once
// all arguments are converted, and may `refuse` the call.
#pragma once

#include <wx/gdicmn.h>
#include <wx/validate.h>
#include <wx/window.h>

#include <cstdint>

#include "core/binding/calls.h"

namespace corvisto {

// The base of a rule whose outcome is a plain V, for which it can stand.
template <class V>
struct Rule {
  using Plain = V;
  V value;

  operator const V&() const { return value; }
};

// A flag that counts only when it is `true` itself.
struct TrueOnly : Rule<bool> {
  static TrueOnly from(Value value) { return {value.is_true()}; }
};

// A flag that counts unless it is `false` itself.
struct FalseOnly : Rule<bool> {
  static FalseOnly from(Value value) { return {!value.is_false()}; }
};

// 32 style bits, as an argument or a result. Ruby sees them signed; the toolkit's `long` must not.
struct Style : Rule<long> {
  static Style from(Value value) { return {static_cast<std::uint32_t>(value_to_int(value))}; }
  Value to_ruby() const { return {INT2NUM(static_cast<std::int32_t>(value))}; }
};

// An object or nil. Unlike T*, it takes nothing else.
template <class T>
struct NilOr : Rule<T*> {
  static NilOr from(Value value) { return {value.is_nil() ? nullptr : &value_to_ref<T>(value)}; }
};

// An object together with its wrapper.
template <class T>
struct Wrapped {
  T& object;
  Value wrapper;

  static Wrapped from(Value value) { return {value_to_ref<T>(value), value}; }
};

// An Array whose length is what its `size` method answers.
template <Sequence T>
struct Sized : Rule<T> {
  static Sized from(Value array) { return {value_to_sequence<T>(array, value_to_int(call<"size">(array)))}; }
};

// The default of an optional argument: a number or a text.
struct Default {
  constexpr Default() = default;
  template <class N>
  requires std::is_arithmetic_v<N> || std::is_enum_v<N>
  constexpr Default(N value) : number(static_cast<double>(value)) {}
  template <size_t Size>
  constexpr Default(const char (&value)[Size]) {
    static_assert(Size <= sizeof(text));
    std::copy_n(value, Size, text);
  }

  template <class V>
  V as() const {
    if constexpr (std::same_as<V, wxString>) {
      return wxString::FromAscii(text);
    } else if constexpr (std::same_as<V, wxPoint> || std::same_as<V, wxSize>) {
      return {wxDefaultCoord, wxDefaultCoord};
    } else if constexpr (std::is_enum_v<V>) {
      return static_cast<V>(static_cast<long>(number));
    } else if constexpr (std::is_arithmetic_v<V>) {
      return static_cast<V>(number);
    } else {
      return V();
    }
  }

  double number = 0;
  char text[32] = {};
};

// What an optional parameter holds for the rule T: a pointer for a reference, else the plain value.
template <class T>
struct PlainOf : std::type_identity<std::conditional_t<std::is_reference_v<T>, std::remove_reference_t<T>*, T>> {};
template <class T>
requires requires { typename T::Plain; }
struct PlainOf<T> : std::type_identity<typename T::Plain> {};

// An argument that the script may leave out. Without a stated default it is zero, false, empty or null, and
// for a point or size the toolkit's default one.
template <class T, Default D = Default{}>
struct Optional : Rule<typename PlainOf<T>::type> {
  using Plain = typename PlainOf<T>::type;
  static constexpr bool is_optional = true;
  bool given;

  static Optional from(Value value) {
    if (value.is_absent()) return {{D.as<Plain>()}, false};
    if constexpr (std::is_reference_v<T>) {
      return {{&convert<T>(value)}, true};
    } else if constexpr (std::is_base_of_v<Rule<Plain>, T>) {
      return {{convert<T>(value).value}, true};
    } else {
      return {{convert<T>(value)}, true};
    }
  }

  template <class Receiver>
  requires requires(const T& rule, Receiver& receiver) { rule.check(receiver); }
  void check(Receiver& receiver) const {
    if (given) T{this->value}.check(receiver);
  }
};

// An optional argument that counts only if it has the Ruby type that goes with T (a small Integer, a String,
// an Array or a data object). Anything else leaves the default in place.
template <class T, Default D = Default{}>
struct Typed : Optional<T, D> {
  static Typed from(Value value) { return {Optional<T, D>::from(fits(value) ? value : Value::absent())}; }

  static bool fits(Value value) {
    using Plain = typename PlainOf<T>::type;
    if (Integer<Plain>) return value.is_small_integer();
    if (std::same_as<Plain, wxString>) return value.is_string();
    return Sequence<Plain> ? value.is_array() : value.is_data();
  }
};

// A Typed argument that may be of any type but may not be left out.
template <class T>
struct Required : T {
  static constexpr bool is_optional = false;
  static Required from(Value value) { return {T::from(value)}; }
};

// The parent of a child window. Leaving it out is a TypeError, like nil, and so is a control that has no
// room for children.
struct Parent : Rule<wxWindow*> {
  static constexpr bool is_optional = true;
  static Parent from(Value value);
};

// The validator of a control's constructor; the toolkit's default one when it is left out or nil.
struct OptionalValidator {
  static constexpr bool is_optional = true;
  const wxValidator* validator;

  static OptionalValidator from(Value value) { return {value_to_ptr<wxValidator>(value)}; }
  operator const wxValidator&() const { return validator ? *validator : wxDefaultValidator; }
};

// The receiver as a Ruby value, unchecked. It takes up no argument.
struct Self : Value {};

// As the last parameter of a hand-written method: arity -1, but surplus arguments are an ArgumentError.
struct NoMore {};

}  // namespace corvisto
