#include "core/binding/disposal.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <algorithm>
#include <list>
#include <vector>

#include "core/binding/errors.h"
#include "core/binding/event_loop.h"

namespace corvisto {
namespace {

auto& waiting_actions = *new std::vector<std::function<void()>>;
auto& waiting_windows = *new std::list<wxWeakRef<wxWindow>>;
auto& window_releasers = *new std::vector<void (*)(wxWindow&)>;
auto& hide_checks = *new std::vector<bool (*)(const wxWindow&)>;

void release_window(wxWindow& window) {
  for (const auto release : window_releasers) release(window);
}

bool may_dispose() { return context.depth == 0 && !EventLoop::any_holds_a_window(); }

bool may_delete(const wxWindow& window) { return context.depth == 0 && !EventLoop::any_holds(window); }

// Ends a window's wrappers right after its destroy event. No handler of the window could do that, because a
// script's block can keep the event from any other.
class WindowEndFilter : public wxEventFilter {
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_DESTROY) [[likely]]
      return Event_Skip;
    auto* const window = static_cast<wxWindow*>(event.GetEventObject());
    window->GetEventHandler()->ProcessEvent(event);  // An event passes the filters only once.
    handle_of(window).end();
    release_window(*window);
    return Event_Processed;
  }
};

struct DestroyEventSender : wxWindow {
  static void send(wxWindow& window) { (window.*&DestroyEventSender::SendDestroyEvent)(); }
};

// The toolkit would send these events from its destructors, where a block finds half a parent.
void end_window_tree(wxWindow& window) {
  if (has_ended(&window)) return;
  DestroyEventSender::send(window);
  handle_of(&window).end();

  const wxWindowList& list = window.GetChildren();
  const std::vector<wxWindow*> children(list.begin(), list.end());
  for (wxWindow* child : children) {
    if (child->GetParent() == &window) end_window_tree(*child);
  }
}

void hide_top_level_windows_in(wxWindow& window) {
  for (wxWindow* child : window.GetChildren()) hide_top_level_windows_in(*child);
  if (window.IsTopLevel()) window.Hide();
}

void delete_later(wxWindow& window) {
  waiting_windows.emplace_back(&window);
  if (std::ranges::none_of(hide_checks, [&](const auto must_stay) { return must_stay(window); })) window.Hide();
  hide_top_level_windows_in(window);
  wxWakeUpIdle();
}

void delete_waiting_window(wxWindow& window) {
  release_window(window);
  wxWindow* const parent = window.IsTopLevel() ? nullptr : window.GetParent();
  delete &window;
  // A frame stretches an only child, and this window kept its successor from being one.
  if (parent && parent->IsTopLevel() && !parent->GetSizer() && !has_ended(parent)) parent->Layout();
}

}  // namespace

void dispose(std::function<void()> action) {
  if (may_dispose()) return action();
  dispose_later(std::move(action));
}

void dispose_later(std::function<void()> action) { waiting_actions.push_back(std::move(action)); }

void destroy_window(wxWindow& window) {
  end_window_tree(window);
  if (may_delete(window)) {
    delete &window;
  } else {
    delete_later(window);
  }
}

void on_window_end(void (*release)(wxWindow&)) { window_releasers.push_back(release); }

void on_window_hide(bool (*must_stay)(const wxWindow&)) { hide_checks.push_back(must_stay); }

void delete_pending_objects() {
  // Beneath a call that has not declared its loop, the toolkit is yielding in the middle of something.
  const bool is_idle = context.depth == 0 && (context.loop || !context.in_call);

  while (has_pending_deletions()) {
    wxObject* const object = wxPendingDelete.GetFirst()->GetData();
    wxPendingDelete.DeleteObject(object);
    if (auto* window = dynamic_cast<wxWindow*>(object)) {
      end_window_tree(*window);
      is_idle ? destroy_window(*window) : delete_later(*window);
    } else {
      dispose_later([object] { delete object; });
    }
  }
  if (!is_idle) return;

  for (auto each = waiting_windows.begin(); each != waiting_windows.end();) {
    if (*each && may_delete(**each)) delete_waiting_window(**each);
    each = *each ? std::next(each) : waiting_windows.erase(each);
  }
  if (may_dispose()) {
    for (const auto& action : std::exchange(waiting_actions, {})) action();
  }
}

bool has_pending_deletions() { return !wxPendingDelete.IsEmpty(); }

void init_disposal() { wxEvtHandler::AddFilter(new WindowEndFilter); }

}  // namespace corvisto
