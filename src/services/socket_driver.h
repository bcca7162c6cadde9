// Waiting and transfers on a socket.
//
// The toolkit's own waits are no use to a script: they take any signal for a lost connection, cannot be
// interrupted, and under the blocking flag ignore the timeout and send no events. So the toolkit's socket is only
// asked for what it can do at once, and the driver beside it keeps the script's flags and does the waiting.
#pragma once

#include <wx/socket.h>

#include <chrono>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "core/binding/wrapper.h"
#include "platform/native_socket.h"

namespace corvisto {

class SocketDriver {
 public:
  using Timeout = std::chrono::milliseconds;

  static SocketDriver& of(wxSocketBase& socket);

  wxSocketFlags flags = wxSOCKET_NONE;
  // The outcome of the last operation.
  wxSocketError last_error = wxSOCKET_NOERROR;
  size_t last_count = 0;

  Timeout own_timeout() const { return std::chrono::seconds(m_socket->GetTimeout()); }
  void set_event_handler(wxEvtHandler& handler, int id);
  void save_state();
  void restore_state();

  bool connect(const wxIPV4address& address, bool wait);
  // For a server. Whatever connection `taker` had is closed.
  bool accept_with(wxSocketBase& taker, bool wait);
  bool close();
  // Closes the socket and ends it, and the driver with it.
  bool destroy();

  // These return `last_count`.
  size_t read(char* bytes, size_t size);
  size_t peek(char* bytes, size_t size);
  size_t read_message(char* bytes, size_t size);

  void write(std::string_view bytes);
  void write_message(std::string_view bytes);
  void unread(std::string_view bytes);
  void discard();

  // Each is false if the time ran out or the wait was interrupted. Blocks and other threads run in the meantime,
  // and may do anything to the socket.
  bool wait_for_any(Timeout timeout);
  bool wait_for_read(Timeout timeout);
  bool wait_for_write(Timeout timeout);
  bool wait_for_lost(Timeout timeout);
  bool wait_on_connect(Timeout timeout);
  void interrupt_wait() { ++m_interruptions; }

 private:
  using Readiness = platform::Readiness;

  int descriptor() const { return m_socket->IsOk() ? m_socket->GetSocket() : -1; }
  bool is_connecting() const;
  bool is_ready(Readiness readiness) const;
  bool has_input() const { return !m_unread.empty() || is_ready(Readiness::input); }
  bool conclude(wxSocketError error);

  void follow_connection_attempt();
  bool wait_until(const std::function<bool()>& condition, Readiness awaited, Timeout timeout);
  void dispatch_events() const;
  void relay(wxSocketEvent& event);

  size_t receive(char* bytes, size_t size, wxSocketFlags mode);
  size_t send(std::string_view bytes, wxSocketFlags mode);
  size_t transfer(size_t size, wxSocketFlags mode, Readiness awaited, const std::function<size_t(size_t)>& step);
  bool receive_mark(std::uint32_t signature, std::uint32_t& length);

  wxSocketBase* m_socket = nullptr;
  std::deque<char> m_unread;
  std::vector<wxSocketFlags> m_saved_flags;
  unsigned m_interruptions = 0;
  int m_waiting_reads = 0;
  // Events queue up here, so that none outlives the socket or reaches a handler that has ended.
  wxEvtHandler m_relay;
  ObjectRef<wxEvtHandler> m_handler;
};

}  // namespace corvisto
