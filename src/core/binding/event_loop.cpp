#include "core/binding/event_loop.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>
#include <wx/splitter.h>

#include <algorithm>
#include <list>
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

// The loop of a modal dialog.
class ModalLoop : public EventLoop {
 public:
  explicit ModalLoop(wxDialog& dialog)
      : EventLoop(&dialog, [&dialog] { platform::cancel_modal(dialog); }), m_dialog(dialog) {
    platform::AdoptedWindow::modal_dialog_begins(dialog);
  }
  ~ModalLoop() { platform::AdoptedWindow::modal_dialog_ends(m_dialog); }

  // EndModal leaves the toolkit's loop running unless that is the innermost one. So it would go on for ever for a
  // dialog that was ended from beneath another, or before its loop began.
  bool outlives_dialog() const {
    return context.loop == this && !m_has_exited && !m_dialog.IsModal() && wxEventLoopBase::GetActive() != m_enclosing;
  }

  void exit() {
    m_has_exited = true;
    wxEventLoopBase::GetActive()->ScheduleExit();
  }

 private:
  wxDialog& m_dialog;
  wxEventLoopBase* m_enclosing = wxEventLoopBase::GetActive();
  bool m_has_exited = false;
};

auto& modal_loops = *new std::list<ModalLoop>;

// Sees every modal dialog, also those that the toolkit makes and shows by itself, and a file dialog twice. Any result
// of Enter but wxID_NONE becomes that of ShowModal, which then shows nothing.
class ModalHook : public wxModalDialogHook {
  int Enter(wxDialog* dialog) override {
    wxWakeUpIdle();  // Idle time stops a loop that was due before it began.
    return callback([=] { modal_loops.emplace_back(*dialog); }) ? wxID_NONE : wxID_CANCEL;
  }

  void Exit(wxDialog*) override {
    modal_loops.pop_back();
    platform::flush_display();
    wxWakeUpIdle();  // The same for one that became due beneath this one.
  }
};

// A native dialog is no child of its parent, and so does not end with it.
bool is_within_ended_window(const wxWindow* window) {
  while (window && !has_ended(window)) window = window->GetParent();
  return window;
}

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
  if (m_stop && (context.pending_jump || is_within_ended_window(m_window))) m_stop();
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

void EventLoop::init() {
  (new ModalHook)->Register();
  platform::run_in_loop_when([] { return !modal_loops.empty() && modal_loops.back().outlives_dialog(); },
                             [] { modal_loops.back().exit(); });
}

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
