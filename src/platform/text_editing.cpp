#include "platform/text_editing.h"

#include <gtk/gtk.h>
#include <wx/textctrl.h>

#include <deque>
#include <utility>

namespace corvisto::platform {
namespace {

constexpr size_t most_edits = 100;

// One step of the history.
struct Edit {
  long position;
  wxString removed;
  wxString inserted;

  long end() const { return position + inserted.length(); }

  // Takes in an edit that goes on with this one: the second half of a replacement, or the next key of a run.
  bool absorb(const Edit& next) {
    if (next.removed.empty()) {
      const bool is_typed = next.inserted.length() == 1 && next.inserted != '\n';
      if (next.position != end() || !(is_typed || inserted.empty())) return false;
      inserted += next.inserted;
      return true;
    }
    const bool is_backspace = next.position + 1 == position;
    if (!inserted.empty() || next.removed.length() != 1 || !(is_backspace || next.position == position)) return false;
    removed = is_backspace ? next.removed + removed : removed + next.removed;
    position = next.position;
    return true;
  }
};

// The toolkit keeps this class to its subclasses.
struct TextEntryAccess : wxTextEntryBase {
  using wxTextEntryBase::EventsSuppressor;
};

// Follows the edits in a control's GTK buffer, and lives as long as that. The signals that it listens to come before
// the control's text event, so that a block finds the history up to date.
class Editor {
 public:
  static Editor& of(wxTextCtrl& text) {
    constexpr char key[] = "corvisto-editor";
    GtkWidget* const widget = text.GetConnectWidget();
    GObject* const buffer = GTK_IS_ENTRY(widget) ? G_OBJECT(gtk_entry_get_buffer(GTK_ENTRY(widget)))
                                                 : G_OBJECT(gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget)));
    if (void* editor = g_object_get_data(buffer, key)) return *static_cast<Editor*>(editor);

    auto* const editor = new Editor(text);
    g_object_set_data_full(buffer, key, editor, [](void* address) { delete static_cast<Editor*>(address); });
    GTK_IS_ENTRY(widget) ? editor->follow_line(buffer) : editor->follow_lines(buffer);
    return *editor;
  }

  // Reverses the latest edit of `from`, and puts the edit that would restore it on `to`.
  void reverse(std::deque<Edit>& from, std::deque<Edit>& to) {
    if (from.empty()) return;
    const Edit edit = std::move(from.back());
    from.pop_back();
    to.push_back({edit.position, edit.inserted, edit.removed});
    {
      const TextEntryAccess::EventsSuppressor silence(&m_text);
      m_is_reversing = true;
      m_text.Replace(edit.position, edit.end(), edit.removed);
      m_is_reversing = false;
    }
    m_may_absorb = false;
    m_text.MarkDirty();
    wxTextEntry::SendTextUpdatedEvent(&m_text);
  }

  std::deque<Edit> done;
  std::deque<Edit> undone;
  int max_length = 0;
  // Shared with each Writing, which may outlive the buffer.
  const std::shared_ptr<int> writers = std::make_shared<int>(0);

 private:
  explicit Editor(wxTextCtrl& text) : m_text(text) {}

  void note(Edit edit) {
    if (m_is_reversing || (edit.removed.empty() && edit.inserted.empty())) return;
    undone.clear();
    if (std::exchange(m_may_absorb, true) && !done.empty() && done.back().absorb(edit)) return;
    if (done.size() == most_edits) done.pop_front();
    done.push_back(std::move(edit));
  }

  void follow_line(GObject* buffer) {
    m_line = m_text.GetValue();
    g_signal_connect_swapped(buffer, "inserted-text", G_CALLBACK(on_inserted_in_line), this);
    g_signal_connect_swapped(buffer, "deleted-text", G_CALLBACK(on_deleted_in_line), this);
  }

  static void on_inserted_in_line(Editor* editor, guint position, const char* text, guint length) {
    const wxString inserted = wxString::FromUTF8(text, g_utf8_offset_to_pointer(text, length) - text);
    editor->m_line.insert(position, inserted);
    editor->note({position, {}, inserted});
  }

  static void on_deleted_in_line(Editor* editor, guint position, guint length) {
    editor->note({position, editor->m_line.substr(position, length), {}});
    editor->m_line.erase(position, length);
  }

  void follow_lines(GObject* buffer) {
    g_signal_connect(buffer, "insert-text", G_CALLBACK(on_insert), this);
    g_signal_connect(buffer, "delete-range", G_CALLBACK(on_delete), this);
    g_signal_connect_swapped(buffer, "begin-user-action", G_CALLBACK(on_user_begins), this);
    g_signal_connect_swapped(buffer, "end-user-action", G_CALLBACK(on_user_ends), this);
  }

  static void on_insert(GtkTextBuffer* buffer, GtkTextIter* place, const char* text, int size, Editor* editor) {
    const int room = std::max(editor->max_length - gtk_text_buffer_get_char_count(buffer), 0);
    if (editor->m_user_acts && editor->max_length > 0 && g_utf8_strlen(text, size) > room) {
      g_signal_stop_emission_by_name(buffer, "insert-text");
      editor->m_has_cut_input = true;
      if (room > 0) gtk_text_buffer_insert(buffer, place, text, g_utf8_offset_to_pointer(text, room) - text);
    } else {
      editor->note({gtk_text_iter_get_offset(place), {}, wxString::FromUTF8(text, size)});
    }
  }

  static void on_delete(GtkTextBuffer*, GtkTextIter* start, GtkTextIter* end, Editor* editor) {
    char* const removed = gtk_text_iter_get_slice(start, end);
    editor->note({gtk_text_iter_get_offset(start), wxString::FromUTF8(removed), {}});
    g_free(removed);
  }

  static void on_user_begins(Editor* editor) { editor->m_user_acts = true; }

  static void on_user_ends(Editor* editor) {
    editor->m_user_acts = false;
    if (std::exchange(editor->m_has_cut_input, false)) editor->m_text.SendMaxLenEvent();
  }

  wxTextCtrl& m_text;
  wxString m_line;  // The text of a single line, since GTK tells of a deletion there only afterwards.
  bool m_is_reversing = false;
  bool m_may_absorb = false;
  bool m_user_acts = false;
  bool m_has_cut_input = false;
};

}  // namespace

void start_history(wxTextCtrl& text) {
  Editor& editor = Editor::of(text);
  editor.done.clear();
  editor.undone.clear();
}

bool can_undo(wxTextCtrl& text) { return !Editor::of(text).done.empty() && text.IsEditable(); }

bool can_redo(wxTextCtrl& text) { return !Editor::of(text).undone.empty() && text.IsEditable(); }

void undo(wxTextCtrl& text) {
  Editor& editor = Editor::of(text);
  if (text.IsEditable()) editor.reverse(editor.done, editor.undone);
}

void redo(wxTextCtrl& text) {
  Editor& editor = Editor::of(text);
  if (text.IsEditable()) editor.reverse(editor.undone, editor.done);
}

void set_max_length(wxTextCtrl& text, int length) {
  if (text.IsMultiLine()) {
    Editor::of(text).max_length = length;
    return;
  }
  // A shorter limit cuts the line, and GTK sends the text event of that before it tells the history: a change from
  // the event's block would come first. So the event follows the cut, as it does the other edits.
  const wxString before = text.GetValue();
  {
    const TextEntryAccess::EventsSuppressor silence(&text);
    text.SetMaxLength(std::max(length, 0));
  }
  if (text.GetValue() == before) return;
  text.MarkDirty();
  wxTextEntry::SendTextUpdatedEvent(&text);
}

Writing::Writing(wxTextCtrl& text) {
  if (text.IsSingleLine()) return;
  m_writers = Editor::of(text).writers;
  ++*m_writers;
}

Writing::~Writing() {
  if (m_writers) --*m_writers;
}

bool is_being_written(wxTextCtrl& text) { return *Editor::of(text).writers > 0; }

}  // namespace corvisto::platform
