// The toolkit's protocols, as URLs and sockets use them. No Ruby code runs while one of them waits.
#pragma once

#include <wx/protocol/protocol.h>

namespace corvisto {

bool connect_protocol(wxProtocol& protocol, const wxIPV4address& address);

// A new stream that the script owns; null if there is none. A connection carries one transfer at a time, so an
// earlier stream from the same protocol breaks off.
wxInputStream* open_stream(wxProtocol& protocol, const wxString& path);

// Whether the text could end a command to a server and start another.
inline bool has_line_break(const wxString& text) { return text.find_first_of("\r\n") != wxString::npos; }

}  // namespace corvisto
