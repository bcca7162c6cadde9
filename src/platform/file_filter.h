// The wildcards of file dialogs.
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

}  // namespace corvisto::platform
