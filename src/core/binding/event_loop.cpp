#include "core/binding/event_loop.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/splitter.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "core/binding/errors.h"
#include "core/binding/registry.h"
#include "platform/adopted_window.h"
#include "platform/native_loop.h"

namespace corvisto {
namespace {

auto& running_loops = *new std::vector<EventLoop*>;
auto& dispatches = *new std::vector<Dispatch>;
auto& event_classes = *new std::unordered_map<wxEventType, Value>;

// Sees every modal dialog, also those that the toolkit makes and shows by itself.
class ModalLoops : public wxModalDialogHook {
  int Enter(wxDialog* dialog) override {
    const bool entered = callback(
        [&] { m_loops.push_back(std::make_unique<EventLoop>(dialog, [dialog] { platform::cancel_modal(*dialog); })); });
    if (entered) platform::AdoptedWindow::modal_dialog_begins(*dialog);
    return entered ? wxID_NONE : wxID_CANCEL;
  }

  void Exit(wxDialog* dialog) override {
    platform::AdoptedWindow::modal_dialog_ends(*dialog);
    m_loops.pop_back();
  }

  std::vector<std::unique_ptr<EventLoop>> m_loops;
};

}  // namespace

EventLoop::EventLoop(wxWindow* window, std::function<void()> stop)
    : m_window(window), m_stop(std::move(stop)), m_outer(context.loop) {
  // It would wait for the other thread, which in turn waits for the interpreter lock.
  if (platform::loop_runs_in_other_thread()) fail(rb_eThreadError, "another thread is running the event loop");
  running_loops.push_back(this);
  context.loop = this;
}

EventLoop::~EventLoop() {
  std::erase(running_loops, this);
  context.loop = m_outer;
  if (m_outer) m_outer->stop_if_due();
}

void EventLoop::stop_if_due() {
  if (m_stop && (context.pending_jump || (m_window && has_ended(m_window)))) m_stop();
}

bool EventLoop::any_holds_a_window() {
  return std::ranges::any_of(running_loops, [](const EventLoop* loop) { return loop->m_window; });
}

bool EventLoop::any_holds(const wxWindow& window) {
  for (const EventLoop* loop : running_loops) {
    for (const wxWindow* held = loop->m_window; held; held = held->GetParent()) {
      if (held == &window) return true;
    }
  }
  return false;
}

void EventLoop::init() { (new ModalLoops)->Register(); }

DispatchInProgress::DispatchInProgress(const wxEvent& event)
    : m_dispatch{event.GetEventType(), event.GetEventObject()} {
  dispatches.push_back(m_dispatch);
}

DispatchInProgress::~DispatchInProgress() {
  // It is the last one, unless another thread's dispatch began later and is still going on.
  auto own = dispatches.end();
  while (*--own != m_dispatch) continue;
  dispatches.erase(own);
}

const std::vector<Dispatch>& dispatches_in_progress() { return dispatches; }

bool layout_in_progress() {
  return std::ranges::any_of(dispatches, [](const Dispatch& dispatch) {
    return dispatch.type == wxEVT_SIZE || dispatch.type == wxEVT_MOVE || dispatch.type == wxEVT_SHOW ||
           dispatch.type == wxEVT_SPLITTER_SASH_POS_CHANGED;
  });
}

Value event_class_of(wxEventType type) {
  const auto found = event_classes.find(type);
  return found == event_classes.end() ? nil : found->second;
}

void set_event_class(wxEventType type, Value ruby_class) { event_classes[type] = ruby_class; }

}  // namespace corvisto
