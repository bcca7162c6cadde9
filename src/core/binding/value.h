// A Ruby value, and the way to hold one from C++.
#pragma once

#define RUBY_DONT_SUBST  // Keeps Ruby from redefining snprintf and its kin under the toolkit's headers.
#include <ruby.h>

#include <string_view>

namespace corvisto {

// Any Ruby value. It is a type of its own because VALUE is indistinguishable from size_t. The collector
// sees a Value on the stack; one that is stored anywhere else must be a Retained.
struct Value {
  VALUE raw = Qnil;

  // Stands for an argument that the script did not pass. It never reaches Ruby.
  static constexpr Value absent() { return {Qundef}; }
  static Value from(Value value) { return value; }

  bool is_absent() const { return raw == Qundef; }
  bool is_nil() const { return raw == Qnil; }
  bool is_true() const { return raw == Qtrue; }
  bool is_false() const { return raw == Qfalse; }
  bool is_integer() const { return RB_INTEGER_TYPE_P(raw); }
  bool is_float() const { return RB_FLOAT_TYPE_P(raw); }
  bool is_string() const { return RB_TYPE_P(raw, T_STRING); }
  bool is_array() const { return RB_TYPE_P(raw, T_ARRAY); }
  // A wrapper, or any other object that is implemented in C (a Time, a Proc).
  bool is_data() const { return RB_TYPE_P(raw, T_DATA); }
  // An Integer that fits a signed 32 bits.
  bool is_small_integer() const { return FIXNUM_P(raw) && FIX2LONG(raw) == static_cast<int>(FIX2LONG(raw)); }

  std::string_view class_name() const { return rb_obj_classname(raw); }
  bool class_name_contains(std::string_view text) const { return class_name().find(text) != text.npos; }

  bool operator==(const Value&) const = default;
};

inline constexpr Value nil{};

// Keeps a Ruby value alive, and in place under compaction, for as long as it exists itself.
class Retained {
 public:
  Retained(Value value = nil);
  Retained(const Retained& other) : Retained(other.m_value) {}
  Retained& operator=(const Retained& other) { return *this = other.m_value; }
  Retained& operator=(Value value);
  ~Retained();

  operator Value() const { return m_value; }
  Value get() const { return m_value; }

  // Creates the garbage-collector root behind every Retained.
  static void init();

 private:
  static void mark_all(void*);

  Value m_value;
  Retained* m_previous = nullptr;
  Retained* m_next;
};

}  // namespace corvisto
