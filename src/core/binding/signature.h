// From a function's signature to a Ruby method: arity, argument conversion and the result.
#pragma once

#include <utility>

#include "core/binding/arguments.h"

namespace corvisto {

// As the last parameter: the remaining arguments, however many. It makes a method take any number, and lets
// one with several forms choose among them.
class Arguments {
 public:
  Arguments(VALUE self, int count, const VALUE* values) : m_self(self), m_count(count), m_values(values) {}

  int size() const { return m_count; }
  bool empty() const { return m_count == 0; }
  // Value::absent() past the end.
  Value operator[](int index) const { return index < m_count ? Value{m_values[index]} : Value::absent(); }
  Arguments after(int count) const {
    return count < m_count ? Arguments(m_self, m_count - count, m_values + count) : Arguments(m_self, 0, nullptr);
  }
  Self self() const { return {m_self}; }

  // ArgumentError unless the count is within the bounds; a negative maximum is none.
  void require(int minimum, int maximum = -1) const {
    if (m_count < minimum || (maximum >= 0 && m_count > maximum)) [[unlikely]]
      fail_argument_count(m_count, minimum, maximum);
  }

  // Calls `form` with the arguments, read by its signature as those of a hand-written method are. With a
  // receiver, that is its first parameter.
  template <class F, class... Receiver>
  decltype(auto) apply(F&& form, Receiver&... receiver) const;

 private:
  VALUE m_self;
  int m_count;
  const VALUE* m_values;
};

namespace detail {

template <class P>
concept TakesNoArgument = std::same_as<P, Self> || std::same_as<P, NoMore> || std::same_as<P, Arguments>;

template <class P>
concept MayBeAbsent = std::remove_cvref_t<P>::is_optional;

template <class P>
decltype(auto) read_parameter(const Arguments& arguments, int position) {
  if constexpr (std::same_as<P, Self>) {
    return arguments.self();
  } else if constexpr (std::same_as<P, NoMore>) {
    return NoMore{};
  } else if constexpr (std::same_as<P, Arguments>) {
    return arguments.after(position);
  } else {
    return convert<P>(arguments[position]);
  }
}

template <class T, class... Receiver>
void check_parameter(const T& parameter, Receiver&... receiver) {
  if constexpr (requires { parameter.check(receiver...); }) parameter.check(receiver...);
}

// A tuple that is filled left to right and is cheap to compile.
template <size_t Index, class P>
struct Slot {
  decltype(read_parameter<P>(std::declval<Arguments>(), 0)) value;
};
template <class... Each>
struct Slots : Each... {};

// Everything up to the last parameter that cannot be absent.
template <class... P>
constexpr int count_required() {
  int position = 0;
  int required = 0;
  for (const auto& [taken, optional] : {std::pair{false, false}, std::pair{!TakesNoArgument<P>, MayBeAbsent<P>}...}) {
    position += taken;
    if (taken && !optional) required = position;
  }
  return required;
}

// The parameters that a function fills from the script's call.
template <class... P>
struct Parameters {
  static constexpr int maximum = (0 + ... + !TakesNoArgument<P>);
  static constexpr int minimum = count_required<P...>();
  static constexpr bool takes_rest = (std::same_as<P, Arguments> || ...);
  static constexpr bool takes_no_more = (std::same_as<P, NoMore> || ...);
  static constexpr bool is_fixed = minimum == maximum && !takes_rest && !takes_no_more;

  // The count has been checked.
  template <class F, class... Receiver>
  static decltype(auto) call(F&& function, const Arguments& arguments, Receiver&... receiver) {
    return [&]<size_t... I>(std::index_sequence<I...>)->decltype(auto) {
      [[maybe_unused]] int position = 0;
      [[maybe_unused]] Slots<Slot<I, P>...> slots{
          {read_parameter<P>(arguments, TakesNoArgument<P> ? position : position++)}...};
      (check_parameter(static_cast<Slot<I, P>&>(slots).value, receiver...), ...);
      return function(receiver...,
                      static_cast<decltype(Slot<I, P>::value)&&>(static_cast<Slot<I, P>&>(slots).value)...);
    }
    (std::index_sequence_for<P...>{});
  }
};

template <class R, class... P>
struct Signature {
  using Result = R;
  using All = Parameters<P...>;
};
template <class R, class First, class... P>
struct Signature<R, First, P...> {
  using Result = R;
  using All = Parameters<First, P...>;
  using Receiver = First;
  using AfterReceiver = Parameters<P...>;
};

template <class R, class C, class... P>
Signature<R, P...> signature_of(R (C::*)(P...) const);
template <class R, class C, class... P>
Signature<R, P...> signature_of(R (C::*)(P...));
template <class R, class... P>
Signature<R, P...> signature_of(R (*)(P...));

template <class F>
using SignatureOf = decltype(signature_of(&std::remove_cvref_t<F>::operator()));

// Function objects that stand for a function pointer: `Drop` discards the result.

template <auto Function, bool Drop, class Of = decltype(signature_of(Function))>
struct FreeFunction;
template <auto Function, bool Drop, class R, class... P>
struct FreeFunction<Function, Drop, Signature<R, P...>> {
  using Result = std::conditional_t<Drop, void, R>;
  Result operator()(P... arguments) const { return static_cast<Result>(Function(std::forward<P>(arguments)...)); }
};

template <class T, auto Member, bool Drop, class Of = decltype(signature_of(Member))>
struct MemberFunction;
template <class T, auto Member, bool Drop, class R, class... P>
struct MemberFunction<T, Member, Drop, Signature<R, P...>> {
  using Result = std::conditional_t<Drop, void, R>;
  Result operator()(T& receiver, P... arguments) const {
    return static_cast<Result>((receiver.*Member)(std::forward<P>(arguments)...));
  }
};

template <class T, auto Function, bool Drop>
auto function_object() {
  if constexpr (std::is_member_function_pointer_v<decltype(Function)>) {
    return MemberFunction<T, Function, Drop>{};
  } else {
    return FreeFunction<Function, Drop>{};
  }
}

template <class Taken, class F, class... Receiver>
VALUE call_and_convert(const Arguments& arguments, Receiver&... receiver) {
  if constexpr (std::is_void_v<typename SignatureOf<F>::Result>) {
    Taken::call(F{}, arguments, receiver...);
    return Qnil;
  } else {
    return to_ruby(Taken::call(F{}, arguments, receiver...)).raw;
  }
}

// The C function that Ruby calls, with the arity to register it under.
struct Entry {
  void (*function)();
  int arity;
};

template <size_t>
using Argument = VALUE;

template <MethodBody Body, Failure OnRefusal, size_t... I>
VALUE enter_fixed(VALUE self, Argument<I>... arguments) {
  if constexpr (sizeof...(I) == 0) {
    return boundary(self, 0, nullptr, Body, OnRefusal);
  } else {
    const VALUE argv[] = {arguments...};
    return boundary(self, sizeof...(I), argv, Body, OnRefusal);
  }
}

template <MethodBody Body, Failure OnRefusal>
VALUE enter_any(int argc, const VALUE* argv, VALUE self) {
  return boundary(self, argc, argv, Body, OnRefusal);
}

template <MethodBody Body, Failure OnRefusal, size_t... I>
Entry fixed_entry(std::index_sequence<I...>) {
  return {reinterpret_cast<void (*)()>(enter_fixed<Body, OnRefusal, I...>), sizeof...(I)};
}

template <MethodBody Body, int Arity, Failure OnRefusal = Failure::none>
Entry entry() {
  if constexpr (Arity < 0) {
    return {reinterpret_cast<void (*)()>(enter_any<Body, OnRefusal>), -1};
  } else {
    return fixed_entry<Body, OnRefusal>(std::make_index_sequence<Arity>{});
  }
}

}  // namespace detail

template <class F, class... Receiver>
decltype(auto) Arguments::apply(F&& form, Receiver&... receiver) const {
  auto call = [&]<class Taken>(Taken) -> decltype(auto) {
    require(Taken::minimum, Taken::takes_no_more ? Taken::maximum : -1);
    return Taken::call(form, *this, receiver...);
  };
  if constexpr (sizeof...(Receiver) == 0) {
    return call(typename detail::SignatureOf<F>::All{});
  } else {
    return call(typename detail::SignatureOf<F>::AfterReceiver{});
  }
}

}  // namespace corvisto
