/*
 * Turns the static registrars into Ruby classes under Wx. Each registrar links itself into one
 * list when constructed; `define_all` walks that list, and `define` climbs to the superclass by
 * name before it creates its own class and runs the class's builder function. The `detail`
 * functions hand the builder's entries to Ruby, and the generic `new` allocates a wrapper and then
 * initializes it.
 */
#include "core/binding/classes.h"

namespace corvisto {
namespace {

// Constant initialization makes this null before any registrar's constructor runs, so the
// registrars may be constructed in any order.
constinit const ClassRegistrar* first_registrar = nullptr;

using RubyFunction = VALUE (*)(ANYARGS);

RubyFunction ruby_function(detail::Entry entry) { return reinterpret_cast<RubyFunction>(entry.function); }

// Ruby passes a fixed-arity method its arguments one by one; this gathers them into an array for
// the shared body.
template <class... Values>
VALUE generic_new(VALUE ruby_class, Values... arguments) {
  const std::array<VALUE, sizeof...(Values)> argv{arguments...};
  return detail::generic_new_argv(argv.size(), argv.data(), ruby_class);
}

// `dup` and `clone` copy a value. Anything else would end up with two owners.
void initialize_copy(Self self, Value original) {
  const Handle* const handle = handle_of(original);
  // Copying an empty wrapper leaves the copy empty, and copying an object onto itself changes
  // nothing.
  if (!handle || self == original) return;
  // The classes must match exactly, singleton classes aside. A null from `copy()` ends in the same
  // TypeError.
  Handle* const copy = rb_obj_class(self.raw) == rb_obj_class(original.raw) ? handle->copy() : nullptr;
  if (!copy) fail(rb_eTypeError, "can't copy " + std::string(original.class_name()));
  rebind(self, copy);
}

}  // namespace

VALUE wx_module() {
  static const VALUE module = rb_define_module("Wx");
  return module;
}

void no_matching_constructor() { fail(rb_eFatal, "No matching constructor found"); }

namespace detail {

// The parentheses step around macros that want the arity at compile time.

void define_method(VALUE ruby_class, const char* name, Entry entry) {
  (rb_define_method)(ruby_class, name, ruby_function(entry), entry.arity);
}

void define_class_method(VALUE ruby_class, const char* name, Entry entry) {
  (rb_define_singleton_method)(ruby_class, name, ruby_function(entry), entry.arity);
}

void define_module_function(const char* name, Entry entry) {
  (rb_define_module_function)(wx_module(), name, ruby_function(entry), entry.arity);
}

// Owns nothing, so Ruby may jump out of it.
VALUE generic_new_argv(int argc, const VALUE* argv, VALUE ruby_class) {
  // Passed on so that keywords given to `new` reach `initialize` as keywords, not as a plain Hash.
  const int keywords = rb_keyword_given_p();
  const VALUE object = rb_funcallv(ruby_class, method_id<"allocate">(), 0, nullptr);
  rb_obj_call_init_kw(object, argc, argv, keywords);
  return object;
}

void define_generic_new(VALUE ruby_class, int arity) {
  using Function = void (*)();
  // Indexed by arity + 1, so arity -1 takes the first entry and arity 2 takes the fourth, with two
  // VALUEs. Arities above 4 have no entry.
  static const Function by_arity[] = {
      reinterpret_cast<Function>(generic_new_argv),
      reinterpret_cast<Function>(generic_new<>),
      reinterpret_cast<Function>(generic_new<VALUE>),
      reinterpret_cast<Function>(generic_new<VALUE, VALUE>),
      reinterpret_cast<Function>(generic_new<VALUE, VALUE, VALUE>),
      reinterpret_cast<Function>(generic_new<VALUE, VALUE, VALUE, VALUE>),
  };
  define_class_method(ruby_class, "new", {by_arity[arity + 1], arity});
}

}  // namespace detail

ClassRegistrar::ClassRegistrar(const char* name, const char* superclass, Target& target, std::function<void()> define)
    : m_name(name),
      m_superclass(superclass),
      m_target(target),
      m_define(std::move(define)),
      m_next(std::exchange(first_registrar, this)) {}

void ClassRegistrar::define_all() {
  for (const ClassRegistrar* each = first_registrar; each; each = each->m_next) each->define();
}

VALUE ClassRegistrar::class_named(std::string_view name) {
  for (const ClassRegistrar* each = first_registrar; each; each = each->m_next) {
    if (each->m_name == name) return each->define();
  }
  return 0;
}

VALUE ClassRegistrar::define() const {
  // A class may already have been defined as the superclass of another; the stored Ruby class
  // marks it as done.
  if (m_target.ruby_class) return m_target.ruby_class;

  const bool is_root = m_superclass == std::string_view("Object");
  const VALUE ruby_class = rb_define_class_under(wx_module(), m_name, is_root ? rb_cObject : class_named(m_superclass));
  // Must be set before `m_define` runs, because the builder reads the Ruby class from the target.
  m_target.ruby_class = ruby_class;
  m_target.ruby_name = m_name;
  if (is_root) {
    // Subclasses inherit the allocator and `initialize_copy`, so only root classes need them.
    rb_define_alloc_func(ruby_class, alloc_wrapper);
    using Copy = detail::FreeFunction<initialize_copy, false>;
    detail::define_method(ruby_class, "initialize_copy", detail::function_entry<Dialect::hand_written, Copy>());
  }
  m_define();
  return ruby_class;
}

}  // namespace corvisto
