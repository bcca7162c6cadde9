// The link between wrappers and an object.
//
// A wrapper's data pointer is a Handle, and all wrappers of one toolkit object share it. Ending the handle
// therefore reaches every one of them at once.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "core/binding/types.h"

namespace corvisto {

class Watch;

class Handle {
 public:
  template <class T>
  explicit Handle(T* object) : m_address(address_of(object)), m_type(&Type::of(*object)) {}
  Handle(const Handle&) = delete;
  virtual ~Handle() = default;

  // A handle that has always been ended, for wrappers whose own handle is gone.
  static Handle& ended();

  bool has_ended() const { return !m_address; }
  // The object as the target type; null if it is not one. The handle must not have ended.
  void* cast(Target& target) const { return m_type->cast(m_address, target); }

  // From now on no wrapper reaches the object. Fires the watches.
  void end();
  // Fires the watches, and so ends what was borrowed from the object, which itself lives on.
  void recall_loans();

  Handle* acquire() {
    ++m_references;
    return this;
  }
  void release() {
    if (--m_references == 0) delete this;
  }
  bool is_shared() const { return m_references > 1; }

  // A handle whose object is made on first use makes it now. False if there is no object, nor will be.
  virtual bool resolve() { return false; }
  // A new handle with a copy of the object; null unless the object is a value.
  virtual Handle* copy() const { return nullptr; }
  // The memory outside Ruby's heap that the handle keeps alive, as last measured.
  virtual size_t weight() const { return 0; }
  // Measures it again and tells the collector.
  virtual void reweigh() {}

 protected:
  Handle() = default;
  template <class T>
  void point_at(T* object) {
    m_address = address_of(object);
    m_type = &Type::of(*object);
  }
  virtual void on_end() {}

  void* m_address = nullptr;
  Type* m_type = nullptr;

 private:
  friend Watch;
  Watch* m_watches = nullptr;
  unsigned m_references = 0;
};

// Runs an action when an object ends, unless the watch is reset or destroyed first. The action runs no Ruby
// code and does not throw. Watching a value keeps it from the collector.
class Watch {
 public:
  Watch() = default;
  Watch(Handle& handle, std::function<void()> action) { reset(&handle, std::move(action)); }
  Watch(const Watch&) = delete;
  ~Watch() { reset(); }

  // Watches `handle` instead; nothing, if that is null or has ended.
  void reset(Handle* handle = nullptr, std::function<void()> action = {});
  bool is_active() const { return m_handle; }

 private:
  friend Handle;
  Handle* m_handle = nullptr;
  Watch* m_previous = nullptr;
  Watch* m_next = nullptr;
  std::function<void()> m_action;
};

void report_weight_change(size_t before, size_t after);

// Holds a value, which ends when the collector frees its wrapper.
template <class T>
class ValueHandle final : public Handle {
 public:
  template <class U>
  explicit ValueHandle(U&& value) : m_value(std::forward<U>(value)) {
    point_at(&m_value);
    reweigh();
  }
  ~ValueHandle() override {
    if (m_weight) report_weight_change(m_weight, 0);
  }

  Handle* copy() const override { return new ValueHandle(m_value); }
  size_t weight() const override { return sizeof(*this) + m_weight; }
  void reweigh() override {
    if (!target<T>.weigh) return;
    const size_t before = std::exchange(m_weight, target<T>.weigh(&m_value));
    report_weight_change(before, m_weight);
  }

 private:
  T m_value;
  size_t m_weight = 0;
};

// Stands for an object of the process that is costly to make, such as a stock font, until a wrapper first needs
// it. Until then it counts as ended, and the cold paths that find it so call `resolve`.
template <class T>
class LazyHandle final : public Handle {
 public:
  explicit LazyHandle(T* (*make)()) : m_make(make) {}

  bool resolve() override {
    if (m_make) point_at(std::exchange(m_make, nullptr)());
    return !has_ended();
  }

 private:
  void on_end() override { m_make = nullptr; }

  T* (*m_make)();
};

// Points at a part of another object and ends with it.
class BorrowedHandle final : public Handle {
 public:
  template <class T>
  BorrowedHandle(T* part, Handle& lender) : Handle(part) {
    borrow_from(lender);
  }

 private:
  void borrow_from(Handle& lender);

  Watch m_lender;
};

}  // namespace corvisto
