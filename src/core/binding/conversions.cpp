/*
 * Holds the slower number conversions and the Array check, with Ruby calls that may raise kept
 * inside `protect`.
 */
#include "core/binding/conversions.h"

namespace corvisto {

int value_to_int_slowly(Value value) {
  // NUM2INT raises a RangeError beyond 32 bits; the int travels out of `protect` as a Fixnum.
  return FIX2INT(protect([=] { return INT2FIX(NUM2INT(value.raw)); }).raw);
}

double value_to_double(Value value) {
  if (FIXNUM_P(value.raw)) return static_cast<double>(FIX2LONG(value.raw));
  if (value.is_float()) return RFLOAT_VALUE(value.raw);
  if (!value.is_integer()) fail_type(value, "Float");
  // Only a Bignum gets this far.
  return RFLOAT_VALUE(protect([=] { return DBL2NUM(rb_big2dbl(value.raw)); }).raw);
}

long array_length(Value array) {
  if (!array.is_array()) fail_type(array, "Array");
  return RARRAY_LEN(array.raw);
}

}  // namespace corvisto
