// Wx::EvtHandler: connecting blocks to events, and calling them.

#include <unordered_map>

#include "core/binding/binding.h"
#include "core/events/event_methods.h"
#include "core/events/handler_chain.h"

namespace corvisto {
namespace {

auto& event_callback_array = *new Retained;

// One connection of a block. The toolkit deletes it with the handler.
class TsmCallback : public wxObject {
 public:
  TsmCallback(wxEvtHandler& handler, wxEventType type, Value block)
      : m_handler(&handler), m_proc(block), m_event_class(event_class_of(type).raw) {
    if (NIL_P(m_event_class)) m_event_class = target<wxEvent>.ruby_class;
  }

  static void EventThunker(wxEvent& event) {
    const auto& connection = *static_cast<TsmCallback*>(event.GetEventUserData());
    if (!connection.m_handler || context.pending_jump) [[unlikely]] {
      // The block cannot run. The toolkit goes on as if there were none, short of closing a window unasked.
      event.Skip(event.GetEventType() != wxEVT_CLOSE_WINDOW);
      return;
    }
    callback([&] {
      const DispatchInProgress dispatch(event);
      call<"call">(connection.m_proc, Loan(event, connection.m_event_class));
    });
  }

 private:
  ObjectRef<wxEvtHandler> m_handler;
  Retained m_proc;
  VALUE m_event_class;
};

Value required_block() {
  if (!block_given()) fail(rb_eArgError, "a block is needed to handle the event");
  return protect([] { return rb_block_proc(); });
}

void connect_event(wxEvtHandler& handler, int id, int last_id, wxEventType type, Value block) {
  protect([=] { rb_ary_push(event_callback_array.get().raw, block.raw); });
  handler.Bind(wxEventTypeTag<wxEvent>(type), &TsmCallback::EventThunker, id, last_id,
               new TsmCallback(handler, type, block));
}

// One body serves every method of the table, and finds its row by the name that it was defined under.
auto& event_methods_by_name = *new std::unordered_map<ID, EventMethod>;

void connect_by_method_name(wxEvtHandler& handler, Arguments arguments) {
  const EventMethod& method = event_methods_by_name.at(rb_frame_this_func());
  const int count = static_cast<int>(method.ids);
  arguments.require(count, count);
  arguments.apply([&](Optional<int, wxID_ANY> id, Optional<int, wxID_ANY> last_id) {
    const Value block = required_block();
    for (const wxEventType type : method.types) connect_event(handler, id, last_id, type, block);
  });
}

// Such an event is only good for its own window, and only while the toolkit is sending it.
bool is_tied_to_its_moment(const wxEvent& event) {
  const wxEventType type = event.GetEventType();
  return type == wxEVT_PAINT || type == wxEVT_NC_PAINT || type == wxEVT_ERASE_BACKGROUND || type == wxEVT_DESTROY;
}

bool process_event(wxEvtHandler& handler, wxEvent& event) {
  refuse_unless(!is_tied_to_its_moment(event) || event.GetEventObject() == &handler,
                "this event cannot be passed to another window");
  return handler.ProcessEvent(event);
}

// The event's source may end before the copy is processed, and must then not be named in it.
void add_pending_event(wxEvtHandler& handler, wxEvent& event) {
  refuse_unless(!is_tied_to_its_moment(event), "this event cannot be postponed");
  const std::shared_ptr<wxEvent> copy(event.Clone());
  const auto source = std::make_shared<ObjectRef<wxObject>>(event.GetEventObject());
  handler.CallAfter([&handler, copy, source] {
    copy->SetEventObject(source->get());
    if (!has_ended(&handler)) handler.ProcessEvent(*copy);
  });
}

void define_EvtHandler(HandWritten<wxEvtHandler> klass) {
  event_callback_array = Value{rb_ary_new()};
  rb_define_global_const("EVENT_CALLBACK_ARRAY", event_callback_array.get().raw);

  klass.method<add_pending_event>("AddPendingEvent")
      .method<process_event>("ProcessEvent")
      .method<&wxEvtHandler::GetEvtHandlerEnabled>("GetEvtHandlerEnabled")
      .method("SetEvtHandlerEnabled",
              [](wxEvtHandler& handler, TrueOnly enabled) { handler.SetEvtHandlerEnabled(enabled); })
      .method<next_handler>("GetNextHandler")
      .method<previous_handler>("GetPreviousHandler")
      .method<set_next_handler>("SetNextHandler")
      .method<set_previous_handler>("SetPreviousHandler")
      .method("evt_command", [](wxEvtHandler& handler, int id, wxEventType type,
                                NoMore) { connect_event(handler, id, wxID_ANY, type, required_block()); })
      .method("evt_command_range", [](wxEvtHandler& handler, int id, int last_id, wxEventType type, NoMore) {
        connect_event(handler, id, last_id, type, required_block());
      });

  for (const EventMethod& method : event_methods()) {
    event_methods_by_name.emplace(rb_intern(method.name), method);
    klass.method<connect_by_method_name>(method.name);
  }
}

const ClassRegistrar evt_handler_class{"EvtHandler", "Object", define_EvtHandler};

}  // namespace
}  // namespace corvisto
