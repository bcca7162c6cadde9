#include "services/socket_driver.h"

#include <ruby/io.h>
#include <wx/scopeguard.h>

#include <algorithm>

#include "core/app.h"
#include "core/binding/disposal.h"
#include "platform/native_loop.h"

namespace corvisto {
namespace {

using namespace std::chrono_literals;

// A message stands between two marks. Each is a signature and a length, of four bytes with the lowest first.
constexpr std::uint32_t header_signature = 0xfeeddead;
constexpr std::uint32_t trailer_signature = 0xdeadfeed;

std::string mark(std::uint32_t signature, std::uint32_t length) {
  const std::uint32_t words[] = {wxUINT32_SWAP_ON_BE(signature), wxUINT32_SWAP_ON_BE(length)};
  return {reinterpret_cast<const char*>(words), sizeof(words)};
}

// Lets other threads run and signals arrive, until the descriptor is ready or the time is over.
void pause(int descriptor, platform::Readiness awaited, std::chrono::microseconds time) {
  protect([=] {
    timeval limit{.tv_usec = time.count()};
    if (awaited == platform::Readiness::hang_up) return rb_thread_wait_for(limit);
    rb_wait_for_single_fd(descriptor, awaited == platform::Readiness::input ? RB_WAITFD_IN : RB_WAITFD_OUT, &limit);
  });
}

}  // namespace

SocketDriver& SocketDriver::of(wxSocketBase& socket) {
  SocketDriver& driver = attached<SocketDriver>(socket);
  if (!std::exchange(driver.m_socket, &socket)) driver.m_relay.Bind(wxEVT_SOCKET, &SocketDriver::relay, &driver);
  return driver;
}

bool SocketDriver::conclude(wxSocketError error) {
  last_error = error;
  return error == wxSOCKET_NOERROR;
}

void SocketDriver::save_state() {
  m_socket->SaveState();
  m_saved_flags.push_back(flags);
}

void SocketDriver::restore_state() {
  if (m_saved_flags.empty()) return;
  m_socket->RestoreState();
  flags = m_saved_flags.back();
  m_saved_flags.pop_back();
}

// Events

void SocketDriver::set_event_handler(wxEvtHandler& handler, int id) {
  m_handler.reset(&handler);
  m_socket->SetEventHandler(m_relay, id);
}

void SocketDriver::relay(wxSocketEvent& event) {
  if (event.GetSocketEvent() == wxSOCKET_CONNECTION) last_error = wxSOCKET_NOERROR;
  // A block that was told of input that a read has taken, or is about to take, would wait for more.
  if (event.GetSocketEvent() == wxSOCKET_INPUT && (m_waiting_reads > 0 || !has_input())) return;
  if (m_handler && !has_ended(m_socket)) m_handler->ProcessEvent(event);
}

// Connections

bool SocketDriver::is_connecting() const {
  return descriptor() >= 0 && !m_socket->IsConnected() && m_socket->GetType() == wxSOCKET_CLIENT;
}

// The toolkit learns how an attempt went only from its event loop, which may not be running.
void SocketDriver::follow_connection_attempt() {
  if (!is_connecting() || !platform::is_ready(descriptor(), Readiness::output)) return;
  const platform::UndisturbedWaits undisturbed;
  static_cast<wxSocketClient*>(m_socket)->WaitOnConnect(0, 0);
  m_socket->OnRequest(m_socket->IsConnected() ? wxSOCKET_CONNECTION : wxSOCKET_LOST);
  if (!m_socket->IsConnected()) m_socket->Close();
}

bool SocketDriver::connect(const wxIPV4address& address, bool wait) {
  close();
  m_unread.clear();
  if (!platform::has_low_descriptors()) return conclude(wxSOCKET_IOERR);

  m_socket->SetFlags(wxSOCKET_NOWAIT);
  if (static_cast<wxSocketClient*>(m_socket)->Connect(address, false)) {
    m_socket->OnRequest(wxSOCKET_CONNECTION);
  } else if (!m_socket->IsOk() || m_socket->LastError() != wxSOCKET_WOULDBLOCK) {
    m_socket->OnRequest(wxSOCKET_LOST);
    m_socket->Close();
  } else if (!wait) {
    return conclude(wxSOCKET_WOULDBLOCK);
  } else if (!wait_on_connect(own_timeout())) {
    m_socket->Close();
    return conclude(wxSOCKET_TIMEDOUT);
  }
  return conclude(m_socket->IsConnected() ? wxSOCKET_NOERROR : wxSOCKET_IOERR);
}

bool SocketDriver::accept_with(wxSocketBase& taker, bool wait) {
  if (!wait_for_read(wait ? own_timeout() : 0ms) || descriptor() < 0 || has_ended(&taker)) {
    return conclude(descriptor() < 0 ? wxSOCKET_INVSOCK : wait ? wxSOCKET_TIMEDOUT : wxSOCKET_WOULDBLOCK);
  }
  SocketDriver& taker_driver = of(taker);
  taker_driver.close();
  taker_driver.m_unread.clear();
  taker.SetFlags(wxSOCKET_NOWAIT);
  const bool accepted = static_cast<wxSocketServer*>(m_socket)->AcceptWith(taker, false);
  return conclude(taker_driver.last_error = accepted ? wxSOCKET_NOERROR : wxSOCKET_IOERR);
}

bool SocketDriver::close() {
  const platform::UndisturbedWaits undisturbed;  // A protocol may take its leave first.
  return m_socket->Close();
}

bool SocketDriver::destroy() {
  handle_of(m_socket).end();  // First, so that a protocol's stream ends its transfer.
  close();
  delete_object(m_socket);
  return true;
}

// Waiting

bool SocketDriver::is_ready(Readiness readiness) const {
  return descriptor() >= 0 && !is_connecting() && platform::is_ready(descriptor(), readiness);
}

void SocketDriver::dispatch_events() const {
  if ((flags & wxSOCKET_BLOCK) || !wxIsMainThread() || platform::loop_runs_in_other_thread()) return;
  // Idle time would otherwise count as safe for deleting this socket, or whatever else the call is using.
  ++context.depth;
  wxON_BLOCK_EXIT_SET(context.depth, context.depth - 1);
  yield_to_toolkit();
}

bool SocketDriver::wait_until(const std::function<bool()>& condition, Readiness awaited, Timeout timeout) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + timeout;
  const unsigned interruptions = m_interruptions;
  for (bool has_paused = false;; has_paused = true) {
    follow_connection_attempt();
    if (condition()) return true;
    const auto left = duration_cast<microseconds>(deadline - steady_clock::now());
    if (descriptor() < 0 || m_interruptions != interruptions || left <= 0us) return false;

    if (has_paused) dispatch_events();
    if (descriptor() < 0) continue;
    pause(descriptor(), is_connecting() ? Readiness::output : awaited, std::min<microseconds>(left, 5ms));
  }
}

bool SocketDriver::wait_for_any(Timeout timeout) {
  return wait_until([this] { return has_input() || is_ready(Readiness::output); }, Readiness::input, timeout);
}

bool SocketDriver::wait_for_read(Timeout timeout) {
  return wait_until([this] { return has_input(); }, Readiness::input, timeout);
}

bool SocketDriver::wait_for_write(Timeout timeout) {
  return wait_until([this] { return is_ready(Readiness::output); }, Readiness::output, timeout);
}

bool SocketDriver::wait_for_lost(Timeout timeout) {
  if (!wait_until([this] { return descriptor() < 0 || is_ready(Readiness::hang_up); }, Readiness::hang_up, timeout)) {
    return false;
  }
  // The toolkit notices the loss when it reads, but there may be data before it.
  char byte;
  if (m_socket->IsConnected() && m_socket->Read(&byte, 1).LastReadCount() == 1) m_unread.push_back(byte);
  return true;
}

bool SocketDriver::wait_on_connect(Timeout timeout) {
  if (!m_socket->IsOk() || !wait_until([this] { return !is_connecting(); }, Readiness::output, timeout)) return false;
  conclude(m_socket->IsConnected() ? wxSOCKET_NOERROR : wxSOCKET_IOERR);
  return true;
}

// Transfers

// `step` moves what it can at once, given how much has been moved before.
size_t SocketDriver::transfer(size_t size, wxSocketFlags mode, Readiness awaited,
                              const std::function<size_t(size_t)>& step) {
  const bool reads = awaited == Readiness::input;
  const bool may_wait = !(mode & (reads ? wxSOCKET_NOWAIT_READ : wxSOCKET_NOWAIT_WRITE));
  const bool wants_all = may_wait && (mode & (reads ? wxSOCKET_WAITALL_READ : wxSOCKET_WAITALL_WRITE));

  size_t moved = 0;
  wxSocketError error = wxSOCKET_NOERROR;
  while (moved < size && (moved == 0 || wants_all) && !error) {
    follow_connection_attempt();
    if (const size_t count = step(moved)) {
      moved += count;
    } else if (descriptor() < 0) {
      error = m_socket->IsOk() ? wxSOCKET_IOERR : wxSOCKET_INVSOCK;
    } else if (!is_connecting() && m_socket->Error() && m_socket->LastError() != wxSOCKET_WOULDBLOCK) {
      error = wxSOCKET_IOERR;
    } else if (!may_wait) {
      error = wxSOCKET_WOULDBLOCK;
    } else if (!(reads ? wait_for_read(own_timeout()) : wait_for_write(own_timeout()))) {
      error = descriptor() < 0 ? wxSOCKET_IOERR : wxSOCKET_TIMEDOUT;
    }
  }
  conclude(error);
  return moved;
}

size_t SocketDriver::receive(char* bytes, size_t size, wxSocketFlags mode) {
  ++m_waiting_reads;
  wxON_BLOCK_EXIT_SET(m_waiting_reads, m_waiting_reads - 1);
  return transfer(size, mode, Readiness::input, [=, this](size_t moved) {
    size_t count = std::min(size - moved, m_unread.size());
    std::copy_n(m_unread.begin(), count, bytes + moved);
    m_unread.erase(m_unread.begin(), m_unread.begin() + count);
    if (m_socket->IsOk()) {
      m_socket->SetFlags(wxSOCKET_NOWAIT);
      count += m_socket->Read(bytes + moved + count, size - moved - count).LastReadCount();
    }
    return count;
  });
}

size_t SocketDriver::send(std::string_view bytes, wxSocketFlags mode) {
  return transfer(bytes.size(), mode, Readiness::output, [=, this](size_t moved) -> size_t {
    if (!m_socket->IsOk()) return 0;
    m_socket->SetFlags(wxSOCKET_NOWAIT);
    return m_socket->Write(bytes.data() + moved, bytes.size() - moved).LastWriteCount();
  });
}

size_t SocketDriver::read(char* bytes, size_t size) { return last_count = receive(bytes, size, flags); }

size_t SocketDriver::peek(char* bytes, size_t size) {
  read(bytes, size);
  m_unread.insert(m_unread.begin(), bytes, bytes + last_count);
  return last_count;
}

void SocketDriver::write(std::string_view bytes) { last_count = send(bytes, flags); }

void SocketDriver::unread(std::string_view bytes) {
  m_unread.insert(m_unread.begin(), bytes.begin(), bytes.end());
  last_count = bytes.size();
  last_error = wxSOCKET_NOERROR;
}

void SocketDriver::discard() {
  char block[16384];
  last_count = 0;
  for (size_t count = sizeof(block); count == sizeof(block); last_count += count) {
    count = receive(block, sizeof(block), wxSOCKET_NOWAIT);
  }
  last_error = wxSOCKET_NOERROR;
}

bool SocketDriver::receive_mark(std::uint32_t signature, std::uint32_t& length) {
  std::uint32_t words[2];
  if (receive(reinterpret_cast<char*>(words), sizeof(words), wxSOCKET_WAITALL) < sizeof(words)) return false;
  length = wxUINT32_SWAP_ON_BE(words[1]);
  return conclude(wxUINT32_SWAP_ON_BE(words[0]) == signature ? wxSOCKET_NOERROR : wxSOCKET_IOERR);
}

// What does not fit is read and dropped, so that the next message starts in the right place.
size_t SocketDriver::read_message(char* bytes, size_t size) {
  std::uint32_t length = 0;
  if (!receive_mark(header_signature, length)) return last_count = 0;
  const size_t count = receive(bytes, std::min<size_t>(size, length), wxSOCKET_WAITALL);

  char block[16384];
  for (size_t left = length - count; left > 0 && !last_error;) {
    left -= receive(block, std::min(left, sizeof(block)), wxSOCKET_WAITALL);
  }
  if (!last_error) receive_mark(trailer_signature, length);
  return last_count = count;
}

void SocketDriver::write_message(std::string_view bytes) {
  const std::string header = mark(header_signature, bytes.size());
  const size_t sent = send(header + std::string(bytes) + mark(trailer_signature, 0), wxSOCKET_WAITALL);
  last_count = std::min(sent - std::min(sent, header.size()), bytes.size());
}

}  // namespace corvisto
