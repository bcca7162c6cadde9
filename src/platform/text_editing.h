// What the toolkit's text control lacks on GTK: undo and redo, and a length limit for several lines.
#pragma once

#include <memory>

class wxTextCtrl;

namespace corvisto::platform {

// Forgets the edits so far. A control's edits are noted from the first call of any function here.
void start_history(wxTextCtrl& text);

bool can_undo(wxTextCtrl& text);
bool can_redo(wxTextCtrl& text);
void undo(wxTextCtrl& text);
void redo(wxTextCtrl& text);

// Limits what the user can enter; 0 for no limit.
void set_max_length(wxTextCtrl& text, int length);

// The toolkit inserts or removes a part of a multi-line control's text while it holds positions in the GTK buffer,
// sends the text event in between, and uses those positions afterwards: any change of the text in the meantime would
// leave them stale. While a Writing lives, its control counts as in the middle of such a change.
class Writing {
 public:
  explicit Writing(wxTextCtrl& text);
  ~Writing();
  Writing(const Writing&) = delete;
  Writing& operator=(const Writing&) = delete;

 private:
  std::shared_ptr<int> m_writers;
};

bool is_being_written(wxTextCtrl& text);

}  // namespace corvisto::platform
