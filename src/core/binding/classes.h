// Defining classes and methods.
//
//   void define_Gauge(HandWritten<wxGauge> gauge) {
//     gauge.constructor([](Parent parent, Typed<int, wxID_ANY> id) { return new wxGauge(parent, id, 100); })
//         .method<&wxGauge::GetValue>("get_value")
//         .method("is_full", [](wxGauge& gauge) { return gauge.GetValue() == gauge.GetRange(); });
//   }
//
//   const ClassRegistrar gauge_class{"Gauge", "Window", define_Gauge};
#pragma once

#include <functional>
#include <initializer_list>

#include "core/binding/event_loop.h"
#include "core/binding/signature.h"

namespace corvisto {

// The module Wx.
VALUE wx_module();

// The two sets of manners that classes have towards scripts.
enum class Dialect {
  // Every method has arity -1 and counts its arguments itself. An empty receiver, and a constructor call with
  // a wrong count, are fatal errors.
  generated,
  // A method without optional parameters has a fixed arity; any other ignores surplus arguments. An empty
  // receiver is a RuntimeError.
  hand_written,
};

// The fatal error of a generated constructor.
[[noreturn]] void no_matching_constructor();

namespace detail {

void define_method(VALUE ruby_class, const char* name, Entry entry);
void define_class_method(VALUE ruby_class, const char* name, Entry entry);
void define_module_function(const char* name, Entry entry);
void define_generic_new(VALUE ruby_class, int arity);
VALUE generic_new_argv(int argc, const VALUE* argv, VALUE ruby_class);

template <Dialect D, class Taken>
inline constexpr int arity = D == Dialect::hand_written&& Taken::is_fixed ? Taken::maximum : -1;

// The greatest number of arguments that is no error; -1 for any.
template <Dialect D, class Taken>
inline constexpr int limit = (D == Dialect::generated && !Taken::takes_rest) || Taken::takes_no_more ? Taken::maximum
                                                                                                     : -1;

template <Dialect D, class Taken>
Arguments counted(VALUE self, int argc, const VALUE* argv) {
  if constexpr (arity<D, Taken> >= 0) return {self, Taken::maximum, argv};
  const Arguments arguments(self, argc, argv);
  arguments.require(Taken::minimum, limit<D, Taken>);
  return arguments;
}

template <Dialect D, class F>
VALUE function_body(VALUE self, int argc, const VALUE* argv) {
  using Taken = typename SignatureOf<F>::All;
  return call_and_convert<Taken, F>(counted<D, Taken>(self, argc, argv));
}

template <class T, Dialect D, class F>
VALUE method_body(VALUE self, int argc, const VALUE* argv) {
  using Receiver = std::remove_cvref_t<typename SignatureOf<F>::Receiver>;
  using Taken = typename SignatureOf<F>::AfterReceiver;
  const Target* const guarded_class = D == Dialect::generated ? &target<T> : nullptr;
  auto& receiver = *static_cast<Receiver*>(unwrap_receiver(self, target<Receiver>, guarded_class));
  return call_and_convert<Taken, F>(counted<D, Taken>(self, argc, argv), receiver);
}

template <Dialect D, class F>
Entry function_entry() {
  using Of = SignatureOf<F>;
  return entry<function_body<D, F>, arity<D, typename Of::All>, failure_of<typename Of::Result>()>();
}

template <class T, Dialect D, class F>
Entry method_entry() {
  using Of = SignatureOf<F>;
  if constexpr (std::same_as<typename Of::Receiver, Self>) {
    return function_entry<D, F>();
  } else {
    return entry<method_body<T, D, F>, arity<D, typename Of::AfterReceiver>, failure_of<typename Of::Result>()>();
  }
}

template <class T, Dialect D, Identity Ties, class F>
VALUE construct(VALUE self, int argc, const VALUE* argv) {
  using Taken = typename SignatureOf<F>::All;
  using Result = typename SignatureOf<F>::Result;
  if constexpr (D == Dialect::generated) {
    if (argc < Taken::minimum || (!Taken::takes_rest && argc > Taken::maximum)) no_matching_constructor();
  }
  if constexpr (std::derived_from<T, wxWindow>) require_display();

  const Arguments arguments = counted<D, Taken>(self, argc, argv);
  if constexpr (std::is_void_v<Result>) {
    Taken::call(F{}, arguments);
  } else if constexpr (std::is_pointer_v<Result>) {
    bind_object({self}, Taken::call(F{}, arguments), Ties);
  } else {
    rebind({self}, new ValueHandle<Result>(Taken::call(F{}, arguments)));
  }
  return self;
}

template <class T>
VALUE guarded_new(int argc, const VALUE* argv, VALUE ruby_class) {
  auto check = [](VALUE wrapper, int, const VALUE*) {
    check_initialized({wrapper}, target<T>);
    return wrapper;
  };
  return boundary(generic_new_argv(argc, argv, ruby_class), 0, nullptr, check, Failure::none);
}

}  // namespace detail

// Adds methods to the Ruby class that binds T.
//
// A method is a lambda without captures, or a function, whose first parameter is the receiver: a reference to
// whatever C++ type the method needs, or Self. The other parameters are the script's arguments.
template <class T, Dialect D>
class ClassBuilder {
  static constexpr Identity usual_identity =
      static_cast<Identity>((D == Dialect::generated ? static_cast<int>(Identity::registered) : 0) |
                            (std::derived_from<T, wxWindow> ? static_cast<int>(Identity::self_hash) : 0));

 public:
  // Defines `initialize` and a matching `new`. The function returns the new object: by value for one that the
  // collector frees, by pointer for one that lives until it is deleted, or not at all for an empty wrapper.
  // Generated classes are registered and windows have a self hash, unless `Ties` says otherwise.
  template <Identity Ties = usual_identity, class F>
  ClassBuilder constructor(F function) const {
    return own_new(detail::arity<D, typename detail::SignatureOf<F>::All>).template initializer<Ties>(function);
  }

  // Only `initialize`.
  template <Identity Ties = usual_identity, class F>
  ClassBuilder initializer(F) const {
    constexpr int arity = detail::arity<D, typename detail::SignatureOf<F>::All>;
    return add("initialize", detail::entry<detail::construct<T, D, Ties, F>, arity>());
  }

  // Only `new`.
  ClassBuilder own_new(int arity) const {
    if constexpr (D == Dialect::generated) {
      detail::define_class_method(ruby_class(), "new", {reinterpret_cast<void (*)()>(detail::guarded_new<T>), -1});
    } else {
      detail::define_generic_new(ruby_class(), arity);
    }
    return *this;
  }

  template <class F>
  ClassBuilder method(const char* name, F) const {
    return add(name, detail::method_entry<T, D, F>());
  }

  // A member function, or a function that takes the receiver first.
  template <auto Function>
  ClassBuilder method(const char* name) const {
    return method(name, detail::function_object<T, Function, false>());
  }

  // The same, but the script gets nil in place of the function's result.
  template <auto Function>
  ClassBuilder action(const char* name) const {
    return method(name, detail::function_object<T, Function, true>());
  }

  template <class F>
  ClassBuilder class_method(const char* name, F) const {
    detail::define_class_method(ruby_class(), name, detail::function_entry<D, F>());
    return *this;
  }

  template <auto Function>
  ClassBuilder class_method(const char* name) const {
    return class_method(name, detail::FreeFunction<Function, false>{});
  }

  // For a large value: how many bytes one holds, so that the collector keeps pace.
  template <class F>
  ClassBuilder weighs(F) const {
    target<T>.weigh = [](const void* value) -> size_t { return F{}(*static_cast<const T*>(value)); };
    return *this;
  }

  // For an event class: the event types that blocks receive in it.
  ClassBuilder receives(std::initializer_list<wxEventType> types) const {
    for (const wxEventType type : types) set_event_class(type, {ruby_class()});
    return *this;
  }

  // For the few methods of a generated class that have the other manners.
  ClassBuilder<T, Dialect::hand_written> hand_written() const { return {}; }

 private:
  static VALUE ruby_class() { return target<T>.ruby_class; }

  ClassBuilder add(const char* name, detail::Entry entry) const {
    detail::define_method(ruby_class(), name, entry);
    return *this;
  }
};

template <class T>
using Generated = ClassBuilder<T, Dialect::generated>;

template <class T>
using HandWritten = ClassBuilder<T, Dialect::hand_written>;

// Adds module functions to Wx, with the manners of hand-written methods.
struct ModuleBuilder {
  template <class F>
  ModuleBuilder function(const char* name, F) const {
    detail::define_module_function(name, detail::function_entry<Dialect::hand_written, F>());
    return *this;
  }

  template <auto Function>
  ModuleBuilder function(const char* name) const {
    return function(name, detail::FreeFunction<Function, false>{});
  }

  template <class V>
  ModuleBuilder constant(const char* name, V&& value) const {
    rb_define_const(wx_module(), name, to_ruby(std::forward<V>(value)).raw);
    return *this;
  }
};

// A static object that announces one class of Wx. The entry point then defines each, superclasses first.
class ClassRegistrar {
 public:
  // `superclass` is the name of another class of Wx, or "Object".
  template <class T, Dialect D>
  ClassRegistrar(const char* name, const char* superclass, void (*define)(ClassBuilder<T, D>))
      : ClassRegistrar(name, superclass, target<T>, [define] { define({}); }) {}
  ClassRegistrar(const ClassRegistrar&) = delete;

  static void define_all();
  // The Ruby class of that name, defined now if it was not yet; 0 if no registrar announced it.
  static VALUE class_named(std::string_view name);

 private:
  ClassRegistrar(const char* name, const char* superclass, Target& target, std::function<void()> define);
  VALUE define() const;

  const char* m_name;
  const char* m_superclass;
  Target& m_target;
  std::function<void()> m_define;
  const ClassRegistrar* m_next;
};

}  // namespace corvisto
