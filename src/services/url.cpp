// Wx::URL.

#include <wx/protocol/file.h>
#include <wx/protocol/ftp.h>
#include <wx/protocol/http.h>
#include <wx/url.h>

#include "core/binding/binding.h"
#include "core/binding/buffer.h"
#include "services/protocol.h"
#include "services/socket_driver.h"

namespace corvisto {
namespace {

// The toolkit keeps the headers of a response, and would send them back with the next request.
class TsmHTTP : public wxHTTP {
 public:
  // The value of the Host header for each request. Connect takes it from the toolkit, and TsmURL
  // then puts its own authority in its place.
  wxString host;

  bool Connect(const wxSockAddress& address, bool wait) override {
    const bool connected = wxHTTP::Connect(address, wait);
    host = GetHeader("Host");
    return connected;
  }

  wxInputStream* GetInputStream(const wxString& path) override {
    // The order matters: clearing removes Host too, so it has to be set again afterwards. No other
    // header is carried over.
    ClearHeaders();
    SetHeader("Host", host);
    return wxHTTP::GetInputStream(path);
  }
};

using Proxy = std::optional<wxURI>;

// From "host:port", with or without a scheme in front.
Proxy parse_proxy(const wxString& text) {
  // Without a scheme in front, "localhost:3128" would be parsed with "localhost" as its scheme.
  // Text without a port, such as an empty string, gives no proxy, which is how a script turns one
  // off.
  const wxURI proxy(text.Contains("://") ? text : "http://" + text);
  return proxy.HasServer() && proxy.HasPort() ? Proxy(proxy) : std::nullopt;
}

// It is never deleted, so no destructor takes it away while the process ends.
auto& default_proxy = *new Proxy;

const Proxy& current_default_proxy() {
  // The environment is asked until it yields no usable proxy, and then never again. If it did
  // yield one and the script clears the default, the next call asks once more.
  static bool asks_environment = true;
  if (!default_proxy && asks_environment) {
    default_proxy = parse_proxy(wxGetenv("HTTP_PROXY"));
    asks_environment = default_proxy.has_value();
  }
  return default_proxy;
}

// Takes the place of the toolkit's URL class, whose objects share their proxy's protocol object and delete it from
// under each other.
class TsmURL : public wxURI {
 public:
  explicit TsmURL(const wxString& text) : wxURI(text) {
    // A remote URL needs a server, but a file URL does not. A scheme other than http, ftp or file
    // is well formed, yet has no protocol.
    if (!HasScheme() || (is_remote() && !HasServer())) {
      m_error = wxURL_SNTXERR;
    } else if (!is_remote() && !is("file")) {
      m_error = wxURL_NOPROTO;
    } else {
      m_is_valid = true;
      use_proxy(current_default_proxy());
    }
  }

  wxURLError error() const { return m_error; }
  wxProtocol* protocol() const { return m_protocol.get(); }
  wxString protocol_name() const { return m_is_valid ? GetScheme().Lower() : wxString(); }

  // A local file never goes through a proxy.
  void use_proxy(const Proxy& proxy) {
    // An invalid URL thus never has a protocol object, and connect answers wxURL_NOPROTO for it.
    if (!m_is_valid) return;
    m_proxy = is_remote() ? proxy : std::nullopt;
    // The old object cannot be kept, since the proxy decides its class: an ftp URL has a wxFTP
    // without one and a TsmHTTP with one.
    if (m_protocol) SocketDriver::of(*protocol()).destroy();
    m_protocol.reset(new_protocol());
  }

  wxInputStream* open() {
    wxInputStream* stream = nullptr;
    // Each call replaces the error of the one before, so a success clears it.
    m_error = connect();
    if (m_error == wxURL_NOERR && !(stream = open_stream(*protocol(), request_target()))) m_error = wxURL_PROTOERR;
    return stream;
  }

 private:
  bool is(const char* scheme) const { return GetScheme().Lower() == scheme; }
  bool is_remote() const { return is("http") || is("ftp"); }
  wxString authority() const { return HasPort() ? GetServer() + ":" + GetPort() : GetServer(); }

  wxProtocol* new_protocol() const {
    // A proxy is spoken to in HTTP, whatever the URL's own scheme is.
    if (m_proxy || is("http")) return new TsmHTTP;
    if (is("ftp")) return new wxFTP;
    return new wxFileProto;
  }

  // For the path /a and the query b=1 this is "/a?b=1". A proxy also gets the scheme and authority
  // in front, or it could not tell which server is meant.
  wxString request_target() const {
    wxString target = HasPath() ? GetPath() : "/";
    if (HasQuery()) target += "?" + GetQuery();
    return m_proxy ? protocol_name() + "://" + authority() + target : target;
  }

  wxURLError connect() {
    if (!m_protocol) return wxURL_NOPROTO;
    if (!is_remote()) return wxURL_NOERR;

    if (HasUserInfo()) {
      // The check is made on the unescaped text, because a line break written as %0A shows only
      // there.
      if (has_line_break(Unescape(GetUserInfo()))) return wxURL_SNTXERR;
      m_protocol->SetUser(Unescape(GetUser()));
      m_protocol->SetPassword(Unescape(GetPassword()));
    }

    const wxURI& server = m_proxy ? *m_proxy : static_cast<const wxURI&>(*this);
    unsigned long port = is("ftp") ? 21 : 80;
    // ToULong fails on text that is no number. The limit keeps 65536 from becoming port 0 in the
    // cast below.
    if (!server.GetPort().empty() && (!server.GetPort().ToULong(&port) || port > USHRT_MAX)) return wxURL_SNTXERR;
    wxIPV4address address;
    if (server.GetServer().empty() || !address.Hostname(server.GetServer())) return wxURL_NOHOST;
    address.Service(static_cast<unsigned short>(port));
    if (!connect_protocol(*protocol(), address)) return wxURL_CONNERR;

    // This has to follow the connection, because TsmHTTP::Connect overwrites the host. Even
    // through a proxy it names the URL's own server. For wxFTP the cast gives null.
    if (auto* http = dynamic_cast<TsmHTTP*>(protocol())) http->host = authority();
    return wxURL_NOERR;
  }

  bool m_is_valid = false;
  wxURLError m_error = wxURL_NOERR;
  Proxy m_proxy;
  ObjectRef<wxProtocol> m_protocol;  // A script can destroy it.
};

wxString convert_to_valid_uri(const wxString& text) {
  // The percent sign is not among these, so text that is already escaped is escaped again: "%20"
  // becomes "%2520".
  constexpr std::string_view marks_and_delimiters = "-_.!~*()';/?:@&=+$,";
  wxString uri;
  for (const char byte : SourceBuffer{string_to_value(text)}.first(LONG_MAX)) {
    if (rb_isalnum(byte) || marks_and_delimiters.find(byte) != std::string_view::npos) {
      uri += byte;
    } else {
      // The mask undoes the sign extension of a char: without it the byte C3 could come out as
      // FFFFFFC3.
      uri += wxString::Format("%%%02X", byte & 0xff);
    }
  }
  return uri;
}

void define_URL(HandWritten<TsmURL> klass) {
  // A new default proxy affects only URLs made later, since each takes its proxy when it is
  // constructed. For an existing one there is set_proxy.
  klass.constructor([](const wxString& text) { return new TsmURL(text); })
      .class_method<convert_to_valid_uri>("convert_to_valid_uri")
      .class_method("set_default_proxy", [](const wxString& proxy) { default_proxy = parse_proxy(proxy); })
      .method("set_proxy", [](TsmURL& url, const wxString& proxy) { url.use_proxy(parse_proxy(proxy)); })
      .method<&TsmURL::error>("get_error")
      .method<&TsmURL::GetPath>("get_path")
      .method<&TsmURL::protocol_name>("get_protocol_name")
      .method("get_protocol", [](TsmURL& url) { return wrap_shared(url.protocol()); })
      .method("get_input_stream", [](TsmURL& url) { return wrap_shared(url.open()); });
}

const ClassRegistrar url_class{"URL", "Object", define_URL};

}  // namespace
}  // namespace corvisto
