// Wx::Protocol.

#include "services/protocol.h"

#include <wx/protocol/file.h>
#include <wx/protocol/ftp.h>
#include <wx/uri.h>

#include "core/binding/binding.h"
#include "platform/native_socket.h"

namespace corvisto {
namespace {

// Surrounds every call in which a protocol may talk to its server.
class Conversation {
 public:
  explicit Conversation(wxProtocol& protocol) { protocol.SetFlags(wxSOCKET_WAITALL_WRITE); }

 private:
  platform::UndisturbedWaits m_undisturbed;
  wxLogNull m_silence;
};

using Transfer = ObjectRef<wxInputStream>;

// The toolkit's stream uses its protocol to the last, also in its destructor.
void end_transfer(wxProtocol& protocol) {
  const Conversation conversation(protocol);
  delete attached<Transfer>(protocol).get();
}

// What the script holds in place of the toolkit's stream. It gives a read error once the transfer has been ended
// from outside, and when the server hangs up before the length that it announced.
class TransferStream : public wxInputStream {
 public:
  TransferStream(wxProtocol& protocol, wxInputStream& transfer)
      : m_protocol(protocol),
        m_transfer(&transfer),
        m_protocol_watch(handle_of(&protocol), [&protocol] { end_transfer(protocol); }) {
    if (dynamic_cast<wxHTTP*>(&protocol) && transfer.GetSize() != SIZE_MAX) m_remaining = transfer.GetSize();
  }

  ~TransferStream() override {
    if (m_transfer) end_transfer(m_protocol);
  }

 private:
  size_t OnSysRead(void* buffer, size_t size) override {
    size_t count = 0;
    if (m_transfer && m_remaining != 0) {
      const Conversation conversation(m_protocol);
      count = m_transfer->Read(buffer, std::min(size, m_remaining.value_or(size))).LastRead();
      if (m_remaining) *m_remaining -= count;
    }
    const bool is_complete = m_remaining ? m_remaining == 0 : m_transfer && m_transfer->Eof();
    m_lasterror = count > 0 ? wxSTREAM_NO_ERROR : is_complete ? wxSTREAM_EOF : wxSTREAM_READ_ERROR;
    return count;
  }

  wxProtocol& m_protocol;  // Exists as long as the transfer does.
  Transfer m_transfer;
  Watch m_protocol_watch;
  std::optional<size_t> m_remaining;
};

bool reconnect(wxProtocol& protocol) {
  wxIPV4address address;
  return protocol.IsOk() && protocol.GetPeer(address) && connect_protocol(protocol, address);
}

bool abort_transfer(wxProtocol& protocol) {
  end_transfer(protocol);
  const Conversation conversation(protocol);
  return protocol.Abort();
}

// A user name or password.
struct Credential : Rule<wxString> {
  static Credential from(Value value) {
    const wxString text = value_to_string(value);
    if (has_line_break(text)) fail(rb_eArgError, "a user name or password cannot contain a line break");
    return {text};
  }
};

void define_Protocol(HandWritten<wxProtocol> klass) {
  klass.method<reconnect>("reconnect")
      .method<abort_transfer>("abort")
      .method<&wxProtocol::GetError>("get_error")
      .method<&wxProtocol::GetContentType>("get_content_type")
      .method("get_input_stream",
              [](wxProtocol& protocol, const wxString& path) { return wrap_shared(open_stream(protocol, path)); })
      .method("set_user", [](wxProtocol& protocol, Credential user) { protocol.SetUser(user); })
      .method("set_password", [](wxProtocol& protocol, Credential password) { protocol.SetPassword(password); });
}

const ClassRegistrar protocol_class{"Protocol", "SocketClient", define_Protocol};

}  // namespace

bool connect_protocol(wxProtocol& protocol, const wxIPV4address& address) {
  end_transfer(protocol);
  const Conversation conversation(protocol);
  return platform::has_low_descriptors() && protocol.Connect(address);
}

wxInputStream* open_stream(wxProtocol& protocol, const wxString& path) {
  end_transfer(protocol);
  const Conversation conversation(protocol);
  if (dynamic_cast<wxFileProto*>(&protocol)) return protocol.GetInputStream(path);

  // FTP sends the path unescaped, and takes its connection for granted.
  const bool is_ftp = dynamic_cast<wxFTP*>(&protocol);
  if (has_line_break(is_ftp ? wxURI::Unescape(path) : path) || (is_ftp && !protocol.IsConnected())) return nullptr;
  wxInputStream* const transfer = platform::has_low_descriptors() ? protocol.GetInputStream(path) : nullptr;
  attached<Transfer>(protocol).reset(transfer);
  return transfer ? new TransferStream(protocol, *transfer) : nullptr;
}

}  // namespace corvisto
