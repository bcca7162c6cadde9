#include "core/binding/handle.h"

namespace corvisto {

Handle& Handle::ended() {
  static Handle* const handle = (new Handle)->acquire();
  return *handle;
}

void Handle::end() {
  if (has_ended()) return;
  m_address = nullptr;
  on_end();
  recall_loans();
}

void Handle::recall_loans() {
  if (!m_watches) return;
  acquire();
  while (m_watches) {
    // The action is free to destroy its own watch.
    const std::function<void()> action = std::move(m_watches->m_action);
    m_watches->reset();
    if (action) action();
  }
  release();
}

void Watch::reset(Handle* handle, std::function<void()> action) {
  Handle* const previous_handle = m_handle;
  if (previous_handle) {
    (m_previous ? m_previous->m_next : previous_handle->m_watches) = m_next;
    if (m_next) m_next->m_previous = m_previous;
  }

  m_handle = handle && !handle->has_ended() ? handle->acquire() : nullptr;
  m_action = std::move(action);
  if (m_handle) {
    m_previous = nullptr;
    m_next = std::exchange(m_handle->m_watches, this);
    if (m_next) m_next->m_previous = this;
  }

  if (previous_handle) previous_handle->release();
}

void report_weight_change(size_t before, size_t after) {
  rb_gc_adjust_memory_usage(static_cast<ssize_t>(after) - static_cast<ssize_t>(before));
  // The collector looks at its account only when Ruby itself allocates, which a drawing loop may never do.
  if (after > before) ruby_xfree(ruby_xmalloc(1));
}

void BorrowedHandle::borrow_from(Handle& lender) {
  m_lender.reset(&lender, [this] { end(); });
  if (lender.has_ended()) end();
}

}  // namespace corvisto
