// Texts that GTK's dialogs would take differently from how scripts mean them.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

namespace corvisto::platform {

// Scripts write "*.*", or nothing, for all files. GTK would show only the names that have a dot, or none. The
// toolkit crashes on a filter without a pattern once the dialog has a file name, so such a filter matches all.
inline wxString native_wildcard(const wxString& wildcard) {
  if (wildcard.empty() || wildcard == "*.*") return "*";
  wxArrayString parts = wxSplit(wildcard, '|', '\0');
  if (parts.size() == 1) return wildcard;
  if (parts.size() % 2) parts.push_back("*");
  for (size_t pattern = 1; pattern < parts.size(); pattern += 2) {
    if (parts[pattern].empty() || parts[pattern] == "*.*") parts[pattern] = "*";
  }
  return wxJoin(parts, '|', '\0');
}

// The toolkit gives a message box no title at all for exactly this caption.
inline wxString native_caption(const wxString& caption) { return caption == "Message" ? caption + " " : caption; }

}  // namespace corvisto::platform
