// Wx::Window: what is dropped on it.
//
// GTK does not survive a change of a window's drop target in the middle of a drop, and the toolkit cannot have a
// drop target and accept files at once. So a window that takes drops has one target for good, which passes them on.

#include <wx/dnd.h>

#include "platform/native_drag.h"
#include "windows/window.h"

namespace corvisto {
namespace {

// Turns a drop into an event.
class FileEventTarget : public wxFileDropTarget {
 public:
  explicit FileEventTarget(wxWindow& window) : m_window(window) {}

 private:
  bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override {
    if (names.empty()) return false;
    wxDropFilesEvent event(wxEVT_DROP_FILES, names.size(), wxCArrayString(names).Release());
    event.SetEventObject(&m_window);
    event.m_pos = {x, y};
    return m_window.HandleWindowEvent(event);
  }

  wxWindow& m_window;
};

struct Drops {
  ObjectRef<wxDropTarget> target;  // The script's, which the window owns.
  std::optional<FileEventTarget> file_events;
  bool accepts_files = false;
  Watch window_end;

  wxDropTarget* receiver() { return target ? target.get() : accepts_files ? &*file_events : nullptr; }
};

// Takes the formats that the present receiver takes.
class ReceiverFormats : public wxDataObjectSimple {
 public:
  explicit ReceiverFormats(Drops& drops) : m_drops(drops) {}

 private:
  bool IsSupportedFormat(const wxDataFormat& format, Direction direction) const override {
    const wxDropTarget* const receiver = m_drops.receiver();
    return receiver && receiver->GetDataObject() && receiver->GetDataObject()->IsSupportedFormat(format, direction);
  }

  Drops& m_drops;
};

class Relay : public platform::DropRelay {
 public:
  explicit Relay(Drops& drops) : DropRelay(new ReceiverFormats(drops)), m_drops(drops) {}

 private:
  wxDropTarget* receiver() override { return m_drops.receiver(); }

  Drops& m_drops;
};

Drops& drops_of(wxWindow& window) {
  if (Drops* drops = find_attached<Drops>(window)) return *drops;
  refuse_unless(window.GetHandle(), "the window has no native window");
  Drops& drops = attached<Drops>(window);
  drops.file_events.emplace(window);
  drops.window_end.reset(&handle_of(&window), [&drops] {
    drops.accepts_files = false;
    delete_object(drops.target.get());
  });
  window.SetDropTarget(new Relay(drops));
  return drops;
}

// A native control loses its own way with drops to the relay, so it gets none just to take nothing.
bool takes_drops(const wxWindow& window) { return find_attached<Drops>(window); }

void set_drop_target(wxWindow& window, wxDropTarget* target) {
  if (!target && !takes_drops(window)) return;
  Drops& drops = drops_of(window);
  wxDropTarget* const old = drops.target.get();
  if (target == old) return;
  drops.target.reset(adopt(target));
  delete_object(old);
}

void drag_accept_files(wxWindow& window, TrueOnly accept) {
  if (accept || takes_drops(window)) drops_of(window).accepts_files = accept;
}

}  // namespace

void define_window_drops(Generated<wxWindow> klass) {
  klass.method<set_drop_target>("set_drop_target").hand_written().method<drag_accept_files>("drag_accept_files");
}

}  // namespace corvisto
