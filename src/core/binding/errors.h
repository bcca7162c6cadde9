// How failures travel between Ruby and C++.
//
// Ruby leaves a frame by longjmp and C++ by unwinding, and the toolkit tolerates neither. So `protect`
// turns a Ruby jump into a C++ exception, `callback` stops any exception short of the toolkit, and
// `boundary` turns it back into a Ruby jump once no C++ object is left on the stack.
#pragma once

#include <string>
#include <type_traits>

#include "core/binding/value.h"

namespace corvisto {

// Raises a Ruby exception from the script's call; with rb_eFatal, the interpreter's fatal error.
[[noreturn]] void fail(VALUE exception_class, const std::string& message);
[[noreturn]] void fail_type(Value given, std::string_view expected);
[[noreturn]] void fail_argument_count(int given, int minimum, int maximum);

// Ends the script's call as a failed check does: one warning, and the failure value of the method's result
// type (nil, false, -1, 0 for an unsigned count, "") unless `result` gives another.
[[noreturn]] void refuse(const std::string& reason, Value result = Value::absent());

inline void refuse_unless(bool condition, const char* reason) {
  if (!condition) [[unlikely]]
    refuse(reason);
}

// Prints one line through Ruby's `warn`. Safe anywhere, also beneath the toolkit.
void warn(const std::string& message) noexcept;

// Raises a RuntimeError unless the toolkit has started on a display.
void require_display();
bool has_display();
void set_display_available(bool available);

// Routes the toolkit's failed checks to `warn` and arranges for silence once the interpreter is gone.
void init_error_handling();

class EventLoop;

// What is going on around the code that runs now. Only the holder of the interpreter lock touches it.
struct Context {
  // A script's call is the nearest thing up the stack, so there is someone to raise an exception to.
  bool in_call = false;
  // The loop that this call is running, if any.
  EventLoop* loop = nullptr;
  // The number of pieces of Ruby code, in any thread, that are running beneath C++ frames.
  int depth = 0;
  // The tag of a Ruby jump that waits for the stack to unwind. No Ruby code runs in the meantime, which
  // keeps the jump's payload intact and other threads out.
  int pending_jump = 0;
  // Set while the main thread waits without the interpreter lock: wakes it, since another thread's call may have
  // changed what it waits for.
  void (*wake_waiting)() = nullptr;
};

extern constinit Context context;

// Whether the C++ frames above a piece of Ruby code refer to objects that the Ruby code could end.
enum class Holding { objects, nothing };

VALUE protect(VALUE (*function)(VALUE), VALUE argument, Holding holding);

// Runs `function`, which may run Ruby code or raise but must own nothing that has a destructor.
template <class F>
Value protect(F function, Holding holding = Holding::objects) {
  auto run = [](VALUE address) -> VALUE {
    F& call = *reinterpret_cast<F*>(address);
    if constexpr (std::is_void_v<decltype(call())>) {
      call();
      return Qnil;
    } else {
      return call();
    }
  };
  return {protect(run, reinterpret_cast<VALUE>(&function), holding)};
}

// Runs `function` without the interpreter lock, so that the interpreter's other threads run meanwhile, as they would
// in Ruby code beneath C++ frames. It must touch nothing of Ruby's or the toolkit's, and must return soon after
// `wake`, which may be called from any thread and from a signal handler, so it may only do what is safe there.
// Nothing runs if an interrupt is due (Thread#raise, a signal, another thread's turn), or if this is no time for
// Ruby code.
enum class Unlocked { ran, interrupted, not_now };

Unlocked run_unlocked(void (*function)(void*), void* data, void (*wake)());

template <class F>
Unlocked run_unlocked(F& function, void (*wake)()) {
  return run_unlocked([](void* address) { (*static_cast<F*>(address))(); }, &function, wake);
}

// What becomes of a StandardError or ScriptError that Ruby code raises under an event loop. With
// `print_anywhere` it is printed under a script's own call too.
enum class InLoop { print, propagate, print_anywhere };

// For a catch block: prints the exception in flight, or leaves it to be raised from the script's call.
void defer_exception(InLoop in_loop) noexcept;

// Runs `function` on behalf of the toolkit. False if it failed, or was skipped for an earlier failure.
template <class F>
bool callback(F&& function, InLoop in_loop = InLoop::print) noexcept {
  if (context.pending_jump) [[unlikely]]
    return false;
  try {
    function();
    return true;
  } catch (...) {
    defer_exception(in_loop);
    return false;
  }
}

// The same for a function with a result: the toolkit gets `fallback` if there is none.
template <class R, class F>
R callback_or(R fallback, F&& function) noexcept {
  callback([&] { fallback = function(); });
  return fallback;
}

// The result of a method that was refused.
enum class Failure { none, boolean, index, count, text };

using MethodBody = VALUE (*)(VALUE self, int argc, const VALUE* argv);

// The one door from Ruby into the module: runs `body`, then raises whatever went wrong beneath it.
VALUE boundary(VALUE self, int argc, const VALUE* argv, MethodBody body, Failure failure);

}  // namespace corvisto
