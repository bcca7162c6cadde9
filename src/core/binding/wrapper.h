// Wrappers: the Ruby objects of the module's classes.
//
// A wrapper is empty (only allocated, or freed), live, or ended (its object is gone).
#pragma once

#include "core/binding/errors.h"
#include "core/binding/registry.h"

namespace corvisto {

VALUE alloc_wrapper(VALUE ruby_class);

// The wrapper's handle; null for an empty wrapper and for any other value.
Handle* handle_of(Value value);

// Points `wrapper` at another handle; with null, empties it.
void rebind(Value wrapper, Handle* handle);

// Makes `wrapper` the script's own for a new object on the heap.
template <class T>
void bind_object(Value wrapper, T* object, Identity identity) {
  ObjectHandle& handle = handle_of(object);
  handle.refresh_type(object);
  rebind(wrapper, &handle);
  register_object(wrapper, handle, identity);
}

// Unwrapping

// A method's receiver. An empty one is a RuntimeError or, given `guarded_class`, that class's fatal error.
void* unwrap_receiver(VALUE self, Target& target, const Target* guarded_class);
// An argument: TypeError unless it is a wrapper of the target's class, RuntimeError unless that is live.
void* unwrap_argument(Value value, Target& target);
// The fatal error of a class whose `initialize` left the wrapper empty.
void check_initialized(Value wrapper, const Target& guarded_class);

template <class T>
T& value_to_ref(Value value) {
  return *static_cast<T*>(unwrap_argument(value, target<T>));
}

// Null for a value that is no data object.
template <class T>
T* value_to_ptr(Value value) {
  return value.is_data() ? &value_to_ref<T>(value) : nullptr;
}

// Whether the value's Ruby class is the one that binds T, or a subclass.
template <class T>
bool is_kind_of(Value value) {
  return !value.is_absent() && RTEST(rb_obj_is_kind_of(value.raw, target<T>.ruby_class));
}

// Wrapping. Each function gives nil for a null pointer.

Value new_wrapper(VALUE ruby_class, Handle* handle);
// Re-points the one wrapper that the class shares among its results, and returns it.
Value shared_wrapper(VALUE ruby_class, Handle* handle);

// A new wrapper of T's class for an object that the toolkit or the script owns.
template <class T>
Value wrap(const T* object) {
  return object ? new_wrapper(target<T>.ruby_class, &handle_of(object)) : nil;
}

// The script's own wrapper if it is registered, else a new one.
template <class T>
Value lookup_or_wrap(const T* object) {
  const Value own = lookup_object(address_of(object));
  return own.is_nil() ? wrap(object) : own;
}

template <class T>
Value wrap_copy(T&& value) {
  using Plain = std::remove_cvref_t<T>;
  return new_wrapper(target<Plain>.ruby_class, new ValueHandle<Plain>(std::forward<T>(value)));
}

// For a part of the object behind the wrapper `lender`; usable while that is.
template <class T>
Value wrap_borrowed(const T* part, Value lender) {
  if (!part) return nil;
  return new_wrapper(target<T>.ruby_class, new BorrowedHandle(const_cast<T*>(part), *handle_of(lender)));
}

// For an object that lasts as long as the process.
template <class T>
Value wrap_static(const T* object) {
  return object ? new_wrapper(target<T>.ruby_class, new Handle(const_cast<T*>(object))) : nil;
}

// The same, for an object that `make` gives when it is first used.
template <class T>
Value wrap_static(T* (*make)()) {
  return new_wrapper(target<T>.ruby_class, new LazyHandle<T>(make));
}

template <class T>
Value wrap_shared(const T* object) {
  return object ? shared_wrapper(target<T>.ruby_class, &handle_of(object)) : nil;
}

template <class T>
Value wrap_shared_copy(const T& value) {
  return shared_wrapper(target<T>.ruby_class, new ValueHandle<T>(value));
}

template <class T>
Value wrap_shared_borrowed(const T* part, Value lender) {
  if (!part) return nil;
  return shared_wrapper(target<T>.ruby_class, new BorrowedHandle(const_cast<T*>(part), *handle_of(lender)));
}

// Lends an object to the script for one scope: its wrapper, and all that was borrowed through it, ends with
// the Loan.
class Loan {
 public:
  template <class T>
  explicit Loan(T& object, VALUE ruby_class = target<T>.ruby_class)
      : m_handle(&object), m_wrapper(new_wrapper(ruby_class, m_handle.acquire())) {}
  ~Loan();

  Value to_ruby() const { return m_wrapper; }

 private:
  Handle m_handle;
  Value m_wrapper;
};

// A pointer for keeping: it turns null when its object ends, and it keeps a value from the collector.
template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(T* object) { reset(object); }

  // For an object that the toolkit or the script owns.
  void reset(T* object = nullptr) { reset(object, object ? &handle_of(object) : nullptr); }
  // For the object behind a wrapper of any kind, values included.
  void reset(Value wrapper) { reset(value_to_ptr<T>(wrapper), handle_of(wrapper)); }

  T* get() const { return m_watch.is_active() ? m_object : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return m_watch.is_active(); }

 private:
  void reset(T* object, Handle* handle) {
    m_object = object;
    m_watch.reset(handle);
  }

  T* m_object = nullptr;
  Watch m_watch;
};

}  // namespace corvisto
