// Texts that GTK's dialogs would take differently from how scripts mean them.
#pragma once

#include <wx/string.h>

namespace corvisto::platform {

// Scripts write "*.*", or nothing, for all files. GTK would show only the names that have a dot, or none.
inline wxString native_wildcard(const wxString& wildcard) {
  if (wildcard.empty() || wildcard == "*.*") return "*";
  wxString filters = wildcard + "|";
  filters.Replace("|*.*|", "|*|");
  return filters.RemoveLast();
}

// The toolkit gives a message box no title at all for exactly this caption.
inline wxString native_caption(const wxString& caption) { return caption == "Message" ? caption + " " : caption; }

}  // namespace corvisto::platform
