/*
 * Ties Ruby objects to C++ handles: a wrapper's data pointer is either null or a handle on which
 * it holds a reference. Methods unwrap their receiver and arguments here, which checks that the
 * object is still live and casts it to the type asked for. The failure functions work out the
 * precise reason only after that has failed.
 */
#include "core/binding/wrapper.h"

#include <unordered_map>

#include "core/binding/disposal.h"

namespace corvisto {
namespace {

const rb_data_type_t wrapper_type{
    .wrap_struct_name = "Wx wrapper",
    .function = {.dfree = [](void* handle) { static_cast<Handle*>(handle)->release(); },
                 .dsize = [](const void* handle) { return static_cast<const Handle*>(handle)->weight(); }},
    .flags = RUBY_TYPED_FREE_IMMEDIATELY | RUBY_TYPED_WB_PROTECTED,
};

Handle* handle_in(VALUE wrapper) { return static_cast<Handle*>(RTYPEDDATA_DATA(wrapper)); }

bool is_wrapper(Value value) {
  // The order matters: the typed-data checks read fields that only a T_DATA object has.
  return value.is_data() && RTYPEDDATA_P(value.raw) && RTYPEDDATA_TYPE(value.raw) == &wrapper_type;
}

bool fits_class(Value wrapper, const Target& target) {
  // The exact class is compared first, which spares the common case the walk through the
  // ancestors. A target that no Ruby class binds accepts any wrapper here and leaves the decision
  // to the cast.
  return !target.ruby_class || RBASIC_CLASS(wrapper.raw) == target.ruby_class ||
         RTEST(rb_obj_is_kind_of(wrapper.raw, target.ruby_class));
}

[[noreturn, gnu::cold]] void fail_not_live(Value wrapper) {
  const std::string name(wrapper.class_name());
  if (handle_in(wrapper.raw)) fail(rb_eRuntimeError, "this " + name + " has ended and can no longer be used");
  fail(rb_eRuntimeError, "this " + name + " holds no object: it was never initialised, or it was freed");
}

[[noreturn, gnu::cold]] void fail_receiver(Value self, const Target& target, const Target* guarded_class) {
  // Comes first so that a subclass that skipped `super` gets that explanation and not the general
  // one about a missing object.
  if (guarded_class) check_initialized(self, *guarded_class);
  const Handle* const handle = handle_in(self.raw);
  if (!handle || handle->has_ended()) fail_not_live(self);
  fail(rb_eTypeError, "this method needs a " + target.display_name() + ", which the toolkit object of this " +
                          std::string(self.class_name()) + " is not");
}

}  // namespace

VALUE alloc_wrapper(VALUE ruby_class) { return TypedData_Wrap_Struct(ruby_class, &wrapper_type, nullptr); }

Handle* handle_of(Value value) { return is_wrapper(value) ? handle_in(value.raw) : nullptr; }

void rebind(Value wrapper, Handle* handle) {
  Handle* const previous = handle_in(wrapper.raw);
  // The new handle is acquired before the old one is released, so rebinding a wrapper to the
  // handle it already has cannot drop the last reference.
  RTYPEDDATA_DATA(wrapper.raw) = handle ? handle->acquire() : nullptr;
  if (!previous) return;
  // With other holders left, this release destroys nothing and can happen at once.
  if (previous->is_shared()) return previous->release();
  dispose([previous] { previous->release(); });  // A call further up the stack may be using the value.
}

void* unwrap_receiver(VALUE self, Target& target, const Target* guarded_class) {
  // Ruby calls a method only on an instance of its class, and every such instance is a wrapper.
  Handle* const handle = handle_in(self);
  // An ended handle gets one chance to `resolve` before the call is refused.
  if (handle && (!handle->has_ended() || handle->resolve())) [[likely]] {
    if (void* object = handle->cast(target)) return object;
  }
  fail_receiver({self}, target, guarded_class);
}

void* unwrap_argument(Value value, Target& target) {
  if (is_wrapper(value) && fits_class(value, target)) {
    Handle* const handle = handle_in(value.raw);
    if (!handle || (handle->has_ended() && !handle->resolve())) fail_not_live(value);
    if (void* object = handle->cast(target)) return object;
  }
  fail_type(value, target.display_name());
}

void check_initialized(Value wrapper, const Target& guarded_class) {
  if (handle_of(wrapper)) return;
  fail(rb_eFatal,
       std::string("A subclass of Wx") + guarded_class.ruby_name + " defined initialize that did not invoke super");
}

Value new_wrapper(VALUE ruby_class, Handle* handle) {
  if (!ruby_class) fail(rb_eNotImpError, "the result is of a type that no class of Wx binds");
  return {TypedData_Wrap_Struct(ruby_class, &wrapper_type, handle ? handle->acquire() : nullptr)};
}

// Reuses one wrapper per Ruby class, created empty on first use. Each call rebinds it, so a result
// that the script kept from an earlier call for the same class now refers to the new handle.
Value shared_wrapper(VALUE ruby_class, Handle* handle) {
  static auto& wrappers = *new std::unordered_map<VALUE, Retained>;
  Retained& wrapper = wrappers[ruby_class];
  if (wrapper.get().is_nil()) wrapper = new_wrapper(ruby_class, nullptr);
  rebind(wrapper, handle);
  return wrapper;
}

Loan::~Loan() {
  m_handle.end();
  // A wrapper that was rebound in the meantime is left alone. Otherwise it moves to the common
  // ended handle and no longer points at `m_handle`; the reference acquired here is the one that
  // freeing the wrapper releases.
  if (handle_in(m_wrapper.raw) == &m_handle) RTYPEDDATA_DATA(m_wrapper.raw) = Handle::ended().acquire();
}

}  // namespace corvisto
