#include "core/events/handler_chain.h"

#include "core/binding/binding.h"

namespace corvisto {
namespace {

struct Links {
  ObjectRef<wxEvtHandler> next;
  ObjectRef<wxEvtHandler> previous;
  ObjectRef<wxEvtHandler> first;
  bool has_relays = false;
};

// Offers an event to the blocks of each handler from `handler` on, stopping short of `end`.
bool offer(wxEvent& event, wxEvtHandler* handler, const wxEvtHandler* end) {
  for (; handler && handler != end; handler = next_handler(*handler)) {
    size_t cookie = 0;
    const bool listens = handler->GetEvtHandlerEnabled() && handler->GetFirstDynamicEntry(cookie);
    if (listens && handler->SearchDynamicEventTable(event)) return true;
  }
  return false;
}

// Stands in the toolkit's chain for the script's handlers on one side of a window.
class Relay : public wxEvtHandler {
 public:
  Relay(wxWindow& window, const ObjectRef<wxEvtHandler>& start) : m_window(window), m_start(start) {}

 private:
  bool TryBefore(wxEvent& event) override { return offer(event, m_start.get(), &m_window); }

  const wxWindow& m_window;
  const ObjectRef<wxEvtHandler>& m_start;
};

void install_relays(wxWindow& window, const Links& links) {
  auto* const front = new Relay(window, links.first);
  auto* const back = new Relay(window, links.next);
  window.PushEventHandler(front);
  window.wxEvtHandler::SetNextHandler(back);

  when_ended(handle_of(&window), [&window, front, back] {
    window.wxEvtHandler::SetNextHandler(nullptr);
    window.RemoveEventHandler(front);
    dispose_later([front, back] {
      delete front;
      delete back;
    });
  });
}

// Closes the gap that a handler leaves in the chain.
void unlink(wxEvtHandler& handler) {
  Links& links = attached<Links>(handler);
  wxEvtHandler* const next = links.next.get();
  wxEvtHandler* const previous = links.previous.get();
  if (previous && next_handler(*previous) == &handler) attached<Links>(*previous).next.reset(next);
  if (next && previous_handler(*next) == &handler) attached<Links>(*next).previous.reset(previous);
  links.next.reset();
  links.previous.reset();
}

Links& active_links(wxEvtHandler& handler) {
  Links& links = attached<Links>(handler);
  auto* const window = dynamic_cast<wxWindow*>(&handler);
  if (window && !has_ended(window) && !std::exchange(links.has_relays, true)) install_relays(*window, links);
  return links;
}

bool leads_to(const wxEvtHandler* start, const wxEvtHandler& goal) {
  while (start && start != &goal) start = next_handler(*start);
  return start;
}

}  // namespace

wxEvtHandler* next_handler(const wxEvtHandler& handler) {
  const Links* links = find_attached<Links>(handler);
  return links ? links->next.get() : nullptr;
}

wxEvtHandler* previous_handler(const wxEvtHandler& handler) {
  const Links* links = find_attached<Links>(handler);
  return links ? links->previous.get() : nullptr;
}

void set_next_handler(wxEvtHandler& handler, wxEvtHandler& next) {
  refuse_unless(!leads_to(&next, handler), "the chain would be a circle");
  active_links(handler).next.reset(&next);
}

void set_previous_handler(wxEvtHandler& handler, wxEvtHandler& previous) {
  attached<Links>(handler).previous.reset(&previous);
}

wxEvtHandler* first_handler(wxWindow& window) {
  const Links* links = find_attached<Links>(window);
  return links && links->first ? links->first.get() : &window;
}

void set_first_handler(wxWindow& window, wxEvtHandler& handler) { active_links(window).first.reset(&handler); }

void push_handler(wxWindow& window, wxEvtHandler& handler) {
  refuse_unless(!next_handler(handler) && !previous_handler(handler), "the handler is already in a chain");
  wxEvtHandler& former_first = *first_handler(window);
  set_next_handler(handler, former_first);
  set_previous_handler(former_first, handler);
  set_first_handler(window, handler);
}

bool remove_handler(wxWindow& window, wxEvtHandler* handler) {
  if (!handler || handler == &window) return false;
  wxEvtHandler* const first = first_handler(window);
  if (!leads_to(first, *handler) || leads_to(&window, *handler)) return false;
  if (handler == first) attached<Links>(window).first.reset(next_handler(*handler));
  unlink(*handler);
  return true;
}

}  // namespace corvisto
