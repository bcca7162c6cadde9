#include "core/binding/value.h"

namespace corvisto {
namespace {

Retained* first_retained = nullptr;

}  // namespace

Retained::Retained(Value value) : m_value(value), m_next(first_retained) {
  if (m_next) m_next->m_previous = this;
  first_retained = this;
}

Retained& Retained::operator=(Value value) {
  m_value = value;
  return *this;
}

Retained::~Retained() {
  (m_previous ? m_previous->m_next : first_retained) = m_next;
  if (m_next) m_next->m_previous = m_previous;
}

void Retained::mark_all(void*) {
  for (const Retained* each = first_retained; each; each = each->m_next) rb_gc_mark(each->m_value.raw);
}

void Retained::init() {
  // The root has no write barrier, so every collection, minor ones too, marks the list afresh.
  static const rb_data_type_t type{"Wx retained values", {.dmark = mark_all}};
  rb_gc_register_mark_object(TypedData_Wrap_Struct(0, &type, &first_retained));
}

}  // namespace corvisto
