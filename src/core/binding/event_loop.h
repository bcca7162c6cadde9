// What the module knows about the event loops and the events that are in progress.
#pragma once

#include <wx/event.h>
#include <wx/window.h>

#include <functional>
#include <vector>

#include "core/binding/value.h"

namespace corvisto {

// Marks a script's call as one that runs an event loop. While it exists, ordinary exceptions of callbacks
// are printed, and anything else (`exit`, a signal, `throw`) stops the loop and continues from the call.
// Modal dialogs get one by themselves.
class EventLoop {
 public:
  // `window` is what the loop works on: it and its ancestors are not deleted before the loop is over, and the
  // loop is stopped if it ends. `stop` makes the loop return; it may be called early and more than once.
  // A loop that returns by itself needs none.
  explicit EventLoop(wxWindow* window = nullptr, std::function<void()> stop = {});
  EventLoop(const EventLoop&) = delete;
  ~EventLoop();

  // Stops the loop if an exception waits for it to return or its window has ended.
  void stop_if_due();
  // Whether the loop waits for events, rather than returning once there are none.
  bool waits() const { return static_cast<bool>(m_stop); }

  // Whether a running loop works on any window; on this window or one inside it.
  static bool any_holds_a_window();
  static bool any_holds(const wxWindow& window);

  // Starts giving modal dialogs their EventLoop.
  static void init();

 private:
  wxWindow* m_window;
  std::function<void()> m_stop;
  EventLoop* m_outer;
};

// An event whose block is running. `source` is for comparing only.
struct Dispatch {
  wxEventType type;
  const wxObject* source;

  bool operator==(const Dispatch&) const = default;
};

// Notes a Dispatch for as long as it exists.
class DispatchInProgress {
 public:
  explicit DispatchInProgress(const wxEvent& event);
  DispatchInProgress(const DispatchInProgress&) = delete;
  ~DispatchInProgress();

 private:
  Dispatch m_dispatch;
};

// Outermost first.
const std::vector<Dispatch>& dispatches_in_progress();

// Whether a sizer may be walking its items further up the stack, so that they must stay as they are.
bool layout_in_progress();

// The Ruby class in which blocks receive events of a type; nil for the plain Wx::Event.
Value event_class_of(wxEventType type);
void set_event_class(wxEventType type, Value ruby_class);

}  // namespace corvisto
