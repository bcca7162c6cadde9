#include "platform/native_drag.h"

#include <gtk/gtk.h>

#include <utility>

#include "platform/native_window.h"

namespace corvisto::platform {

wxDragResult Drag::run(int flags) {
  GtkWidget* const widget = GTK_WIDGET(g_object_ref(m_source.m_widget));
  realize(widget);
  m_source.m_dragContext = nullptr;

  // The toolkit reports success as soon as the receiver has asked for the data.
  bool accepted = false;
  auto note_outcome =
      +[](GtkWidget*, GdkDragContext* context, bool* outcome) { *outcome = gdk_drag_drop_succeeded(context); };
  const gulong connection = g_signal_connect(widget, "drag-end", G_CALLBACK(note_outcome), &accepted);
  const wxDragResult result = m_source.DoDragDrop(flags);

  g_signal_handler_disconnect(widget, connection);
  g_object_unref(widget);
  while (g_source_remove_by_user_data(this)) continue;
  return wxIsDragResultOk(result) && !accepted ? wxDragNone : result;
}

// Not at once, since GTK may be in the middle of delivering this very drag.
void Drag::cancel() {
  if (std::exchange(m_cancelled, true)) return;
  const GSourceFunc cancel_now = [](gpointer drag) -> gboolean {
    const wxDropSource& source = static_cast<Drag*>(drag)->m_source;
    // As the Escape key does. gtk_drag_cancel would leave the mouse grabbed.
    if (source.m_waiting && source.m_dragContext) {
      g_signal_emit_by_name(source.m_dragContext, "cancel", GDK_DRAG_CANCEL_USER_CANCELLED);
    }
    return G_SOURCE_REMOVE;
  };
  g_idle_add_full(G_PRIORITY_HIGH, cancel_now, this, nullptr);
}

bool DropRelay::OnDrop(wxCoord x, wxCoord y) {
  m_widget = m_dragWidget;
  return wxDropTarget::OnDrop(x, y);
}

wxDragResult DropRelay::OnData(wxCoord x, wxCoord y, wxDragResult suggested) {
  // A text control would insert the data as well.
  if (m_widget) g_signal_stop_emission_by_name(m_widget, "drag-data-received");
  wxDropTarget* const target = receiver();
  if (!target) return wxDragNone;

  GtkSelectionData* const outer = std::exchange(target->m_dragData, m_dragData);
  const wxDragResult result = target->OnData(x, y, suggested);
  target->m_dragData = outer;
  return result;
}

}  // namespace corvisto::platform
