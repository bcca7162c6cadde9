// GTK's side of drag and drop.
#pragma once

#include <wx/dnd.h>

namespace corvisto::platform {

// One drag of `data` from a window.
class Drag {
 public:
  Drag(wxWindow& window, wxDataObject& data) : m_source(data, &window) {}

  // Runs the drag, and gives wxDragNone if the receiver refused the data.
  wxDragResult run(int flags);
  // Makes `run` return soon.
  void cancel();

 private:
  wxDropSource m_source;
  bool m_cancelled = false;
};

// A drop target that leaves the drops to another one.
class DropRelay : public wxDropTarget {
 public:
  using wxDropTarget::wxDropTarget;

 private:
  // Null if there is none at present.
  virtual wxDropTarget* receiver() = 0;

  bool OnDrop(wxCoord x, wxCoord y) override;
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;

  GtkWidget* m_widget = nullptr;
};

}  // namespace corvisto::platform
