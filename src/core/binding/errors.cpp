#include "core/binding/errors.h"

#include <ruby/thread.h>
#include <ruby/vm.h>
#include <wx/debug.h>
#include <wx/string.h>

#include <cstdio>
#include <utility>

#include "core/binding/event_loop.h"

namespace corvisto {

constinit Context context;

namespace {

// The three things that the module throws.
struct Error {
  VALUE exception_class;
  std::string message;
};
struct Refusal {
  std::string reason;
  Value result;
};
struct Jump {};  // Its tag is context.pending_jump and its payload the interpreter's error info.

// Every level costs toolkit frames whose size Ruby's own stack check knows nothing about.
constexpr int max_depth = 200;

bool display_available = false;
bool interpreter_gone = false;

// Has Ruby raise the error under protection, which makes it the pending jump.
void make_pending(const Error& error) {
  if (context.pending_jump) return;
  auto raise = [](VALUE address) -> VALUE {
    const auto& error = *reinterpret_cast<const Error*>(address);
    if (error.exception_class == rb_eFatal) rb_fatal("%s", error.message.c_str());
    rb_exc_raise(rb_exc_new_str(error.exception_class, rb_utf8_str_new_cstr(error.message.c_str())));
  };
  int tag = 0;
  ++context.depth;
  rb_protect(raise, reinterpret_cast<VALUE>(&error), &tag);
  --context.depth;
  context.pending_jump = tag;
}

std::string current_method_name() {
  ID method = 0;
  VALUE owner = Qnil;
  if (!rb_frame_method_id_and_class(&method, &owner) || !method) return "Wx";
  if (!RB_TYPE_P(owner, T_CLASS) || RB_FL_TEST(owner, RUBY_FL_SINGLETON)) return rb_id2name(method);
  return std::string(rb_class2name(owner)) + "#" + rb_id2name(method);
}

// For a catch block. Gives the result that a refusal asked for, if it did.
Value absorb_exception() noexcept {
  try {
    throw;
  } catch (const Jump&) {
  } catch (const Refusal& refusal) {
    // The collector does not look into the exception, and `warn` runs Ruby code.
    VALUE result = refusal.result.raw;
    warn(current_method_name() + ": " + refusal.reason);
    RB_GC_GUARD(result);
    return {result};
  } catch (const Error& error) {
    make_pending(error);
  } catch (const std::bad_alloc&) {
    make_pending({rb_eNoMemError, "failed to allocate memory"});
  } catch (const std::exception& error) {
    make_pending({rb_eRuntimeError, error.what()});
  } catch (...) {
    make_pending({rb_eRuntimeError, "unknown C++ exception"});
  }
  return Value::absent();
}

VALUE failure_value(Failure failure) {
  switch (failure) {
    case Failure::boolean: return Qfalse;
    case Failure::index: return INT2FIX(-1);
    case Failure::count: return INT2FIX(0);
    case Failure::text: return rb_utf8_str_new("", 0);
    case Failure::none: break;
  }
  return Qnil;
}

// The payload of `throw`, `break` or a thread's end is an internal object without a class.
bool pending_jump_is(VALUE exception_class) {
  const VALUE payload = rb_errinfo();
  return RB_TYPE_P(payload, T_OBJECT) && rb_obj_is_kind_of(payload, exception_class);
}

bool pending_jump_is_ordinary_error() { return pending_jump_is(rb_eStandardError) || pending_jump_is(rb_eScriptError); }

void drop_pending_jump() {
  context.pending_jump = 0;
  rb_set_errinfo(Qnil);
}

void print_pending_exception() {
  const VALUE exception = rb_errinfo();
  drop_pending_jump();
  try {
    protect([=] { rb_io_write(rb_stderr, rb_funcall(exception, rb_intern("full_message"), 0)); });
  } catch (...) {
    if (pending_jump_is_ordinary_error()) drop_pending_jump();
  }
}

void report_failed_check(const wxString&, int, const wxString& function, const wxString& condition,
                         const wxString& message) {
  wxString line = "toolkit check failed in " + function + "(): " + (message.empty() ? condition : message);
  line.Replace("\n", " ");
  warn(line.utf8_string());
}

}  // namespace

void fail(VALUE exception_class, const std::string& message) { throw Error{exception_class, message}; }

void fail_type(Value given, std::string_view expected) {
  const std::string name(given.is_nil() || given.is_absent() ? "nil" : given.class_name());
  fail(rb_eTypeError, "wrong argument type " + name + " (expected " + std::string(expected) + ")");
}

void fail_argument_count(int given, int minimum, int maximum) {
  std::string expected = std::to_string(minimum);
  if (maximum != minimum) expected += maximum < 0 ? "+" : ".." + std::to_string(maximum);
  fail(rb_eArgError, "wrong number of arguments (given " + std::to_string(given) + ", expected " + expected + ")");
}

void refuse(const std::string& reason, Value result) { throw Refusal{reason, result}; }

void warn(const std::string& message) noexcept {
  if (interpreter_gone || !ruby_native_thread_p() || rb_during_gc() || context.pending_jump) {
    std::fprintf(stderr, "warning: %s\n", message.c_str());
  } else {
    callback([&] { protect([&] { rb_warn("%s", message.c_str()); }); });
  }
}

void require_display() {
  if (!display_available) fail(rb_eRuntimeError, "this needs a display, and the toolkit could not open one");
}

bool has_display() { return display_available; }

void set_display_available(bool available) { display_available = available; }

void init_error_handling() {
  wxSetAssertHandler(report_failed_check);
  ruby_vm_at_exit([](ruby_vm_t*) {
    interpreter_gone = true;
    context.pending_jump = -1;  // A host may go on dispatching events; from now on no callback runs.
  });
}

VALUE protect(VALUE (*function)(VALUE), VALUE argument, Holding holding) {
  if (context.pending_jump) throw Jump{};
  if (context.depth >= max_depth) fail(rb_eSysStackError, "stack level too deep");

  const int level = holding == Holding::objects;
  const bool in_call = std::exchange(context.in_call, false);
  EventLoop* const loop = std::exchange(context.loop, nullptr);
  int tag = 0;
  context.depth += level;
  const VALUE result = rb_protect(function, argument, &tag);
  context.depth -= level;
  context.in_call = in_call;
  context.loop = loop;

  if (tag) [[unlikely]] {
    context.pending_jump = tag;
    throw Jump{};
  }
  return result;
}

Unlocked run_unlocked(void (*function)(void*), void* data, void (*wake)()) {
  if (context.pending_jump || !ruby_native_thread_p()) return Unlocked::not_now;

  struct Call {
    void (*function)(void*);
    void* data;
    void (*wake)();
  } call{function, data, wake};
  const auto run = [](void* address) -> void* {
    const auto& call = *static_cast<Call*>(address);
    call.function(call.data);
    return address;
  };
  const auto cut_short = [](void* address) { static_cast<Call*>(address)->wake(); };

  const bool in_call = std::exchange(context.in_call, false);
  EventLoop* const loop = std::exchange(context.loop, nullptr);
  ++context.depth;
  context.wake_waiting = wake;
  // A signal handler may then wake the function itself. Otherwise the interpreter would start a thread of its own
  // for each call of a script that has no others, just to pass signals on.
  const void* const ran = rb_nogvl(run, &call, cut_short, &call, RB_NOGVL_INTR_FAIL | RB_NOGVL_UBF_ASYNC_SAFE);
  context.wake_waiting = nullptr;
  --context.depth;
  context.in_call = in_call;
  context.loop = loop;
  return ran ? Unlocked::ran : Unlocked::interrupted;
}

void defer_exception(InLoop in_loop) noexcept {
  absorb_exception();
  if (in_loop == InLoop::print_anywhere && context.pending_jump && pending_jump_is_ordinary_error()) {
    print_pending_exception();
  }
  if (!context.pending_jump) return;

  if (!context.in_call) {
    // The loop is the host application's own, so no script's call is there to continue from.
    if (pending_jump_is(rb_eException)) print_pending_exception();
    drop_pending_jump();
  } else if (context.loop) {
    if (in_loop == InLoop::print && pending_jump_is_ordinary_error()) print_pending_exception();
    context.loop->stop_if_due();
  }
}

VALUE boundary(VALUE self, int argc, const VALUE* argv, MethodBody body, Failure failure) {
  VALUE result;
  context.in_call = true;
  try {
    result = body(self, argc, argv);
  } catch (...) {
    result = absorb_exception().raw;
  }
  context.in_call = false;
  if (context.wake_waiting) [[unlikely]]
    context.wake_waiting();

  if (context.pending_jump) [[unlikely]]
    rb_jump_tag(std::exchange(context.pending_jump, 0));
  return result == Qundef ? failure_value(failure) : result;
}

}  // namespace corvisto
