// Wx::SocketBase, Wx::SocketServer, Wx::SocketClient and Wx::SocketEvent.

#include <wx/protocol/protocol.h>

#include "core/binding/binding.h"
#include "core/binding/buffer.h"
#include "services/protocol.h"
#include "services/socket_driver.h"

namespace corvisto {
namespace {

SocketDriver& driver(wxSocketBase& socket) { return SocketDriver::of(socket); }

Value wrap_SocketBase_shared(const wxSocketBase* socket) { return wrap_shared(socket); }

// Nothing for a host that is not known. A server must not listen on every address in its place.
std::optional<wxIPV4address> address_for(const std::optional<wxString>& host, int port) {
  wxIPV4address address;
  if (host ? host->empty() || !address.Hostname(*host) : !address.AnyAddress()) return {};
  address.Service(static_cast<unsigned short>(port));
  return address;
}

template <bool (SocketDriver::*Wait)(SocketDriver::Timeout)>
bool wait(wxSocketBase& socket, Optional<int, -1> seconds, Optional<int> milliseconds) {
  const auto given = std::chrono::seconds(seconds.value) + std::chrono::milliseconds(milliseconds.value);
  return (driver(socket).*Wait)(seconds == -1 ? driver(socket).own_timeout() : given);
}

template <size_t (SocketDriver::*Read)(char*, size_t)>
Value read(wxSocketBase& socket, TargetBuffer buffer, int count) {
  buffer.fill(count, [&](char* bytes, size_t size) { return (driver(socket).*Read)(bytes, size); });
  return wrap_SocketBase_shared(&socket);
}

template <void (SocketDriver::*Write)(std::string_view)>
Value write(wxSocketBase& socket, SourceBuffer buffer, int count) {
  (driver(socket).*Write)(buffer.first(count));
  return wrap_SocketBase_shared(&socket);
}

Value discard(wxSocketBase& socket) {
  driver(socket).discard();
  return wrap_SocketBase_shared(&socket);
}

std::tuple<wxString, int> get_peer(wxSocketBase& socket) {
  wxIPV4address address;
  if (!socket.IsOk() || !socket.IsConnected() || !socket.GetPeer(address)) return {"", 0};
  const wxString name = address.Hostname();
  return {name.empty() ? address.IPAddress() : name, address.Service()};
}

void define_SocketBase(HandWritten<wxSocketBase> klass) {
  klass.method("close", [](wxSocketBase& socket) { return driver(socket).close(); })
      .method("destroy", [](wxSocketBase& socket) { return driver(socket).destroy(); })
      .method<&wxSocketBase::IsOk>("ok")
      .method<&wxSocketBase::IsConnected>("is_connected")
      .method<&wxSocketBase::IsDisconnected>("is_disconnected")
      .method("is_data", [](wxSocketBase& socket) { return driver(socket).wait_for_read({}); })
      .method<get_peer>("get_peer")
      .method("error", [](wxSocketBase& socket) { return driver(socket).last_error != wxSOCKET_NOERROR; })
      .method("last_error", [](wxSocketBase& socket) { return driver(socket).last_error; })
      .method("last_count", [](wxSocketBase& socket) { return driver(socket).last_count; })
      .method("get_flags", [](wxSocketBase& socket) { return driver(socket).flags; })
      .method("set_flags", [](wxSocketBase& socket, int flags) { driver(socket).flags = flags; })
      .method("set_timeout", [](wxSocketBase& socket, int seconds) { socket.SetTimeout(std::max(seconds, 0)); })
      .method("notify", [](wxSocketBase& socket, TrueOnly notify) { socket.Notify(notify); })
      .method<&wxSocketBase::SetNotify>("set_notify")
      .method("set_event_handler", [](wxSocketBase& socket, wxEvtHandler& handler,
                                      Optional<int, wxID_ANY> id) { driver(socket).set_event_handler(handler, id); })
      .method("save_state", [](wxSocketBase& socket) { driver(socket).save_state(); })
      .method("restore_state", [](wxSocketBase& socket) { driver(socket).restore_state(); })
      .method("interrupt_wait", [](wxSocketBase& socket) { driver(socket).interrupt_wait(); })
      .method<wait<&SocketDriver::wait_for_any>>("wait")
      .method<wait<&SocketDriver::wait_for_read>>("wait_for_read")
      .method<wait<&SocketDriver::wait_for_write>>("wait_for_write")
      .method<wait<&SocketDriver::wait_for_lost>>("wait_for_lost")
      .method<read<&SocketDriver::read>>("read")
      .method<read<&SocketDriver::peek>>("peek")
      .method<read<&SocketDriver::read_message>>("read_msg")
      .method<write<&SocketDriver::write>>("write")
      .method<write<&SocketDriver::write_message>>("write_msg")
      .method<write<&SocketDriver::unread>>("unread")
      .method<discard>("discard");
}

// The toolkit objects to any other flag for a socket that a thread makes.
constexpr wxSocketFlags flags_at_creation = wxSOCKET_BLOCK;

wxSocketServer* new_server(Arguments arguments) {
  const auto address = arguments.size() == 2
                           ? arguments.apply([](const wxString& host, int port) { return address_for(host, port); })
                           : arguments.apply([](int port) { return address_for({}, port); });
  auto* const server = new wxSocketServer(address.value_or(wxIPV4address()), flags_at_creation);
  server->SetFlags(wxSOCKET_NOWAIT);
  if (!server->IsOk()) driver(*server).last_error = address ? wxSOCKET_IOERR : wxSOCKET_NOHOST;
  return server;
}

Value accept(wxSocketServer& server, Optional<FalseOnly, true> wait) {
  auto socket = std::make_unique<wxSocketBase>();
  driver(*socket).flags = driver(server).flags;
  return driver(server).accept_with(*socket, wait) ? wrap_SocketBase_shared(socket.release()) : nil;
}

bool accept_with(wxSocketServer& server, wxSocketBase& taker, Optional<FalseOnly, true> wait) {
  refuse_unless(taker.GetType() != wxSOCKET_SERVER, "a server cannot take a connection");
  return driver(server).accept_with(taker, wait);
}

void define_SocketServer(HandWritten<wxSocketServer> klass) {
  klass.constructor([](Arguments arguments) { return new_server(arguments); })
      .method<accept>("accept")
      .method<accept_with>("accept_with")
      .method<wait<&SocketDriver::wait_for_read>>("wait_for_accept");
}

wxSocketClient* new_client(int flags) {
  auto* const client = new wxSocketClient(flags_at_creation);
  driver(*client).flags = flags;
  return client;
}

bool connect(wxSocketClient& client, Arguments arguments) {
  const auto address = arguments.size() >= 2
                           ? arguments.apply([](const wxString& host, int port) { return address_for(host, port); })
                           : arguments.apply([](int port) { return address_for({}, port); });
  if (!address) {
    driver(client).last_error = wxSOCKET_NOHOST;
    return false;
  }
  if (auto* protocol = dynamic_cast<wxProtocol*>(&client)) return connect_protocol(*protocol, *address);
  return driver(client).connect(*address, !arguments[arguments.size() - 1].is_false());
}

void define_SocketClient(HandWritten<wxSocketClient> klass) {
  klass.constructor([](Optional<int, wxSOCKET_NONE> flags) { return new_client(flags); })
      .method<connect>("connect")
      .method<wait<&SocketDriver::wait_on_connect>>("wait_on_connect");
}

void define_SocketEvent(HandWritten<wxSocketEvent> klass) {
  klass.receives({wxEVT_SOCKET})
      .method("get_socket", [](wxSocketEvent& event) { return wrap_SocketBase_shared(event.GetSocket()); })
      .method<&wxSocketEvent::GetSocketEvent>("get_socket_event");
}

const ClassRegistrar socket_base_class{"SocketBase", "Object", define_SocketBase};
const ClassRegistrar socket_server_class{"SocketServer", "SocketBase", define_SocketServer};
const ClassRegistrar socket_client_class{"SocketClient", "SocketBase", define_SocketClient};
const ClassRegistrar socket_event_class{"SocketEvent", "Event", define_SocketEvent};

}  // namespace
}  // namespace corvisto
