#include "platform/native_window.h"

#include <wx/mdi.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/adopted_window.h"

// X11's macros collide with the toolkit's names, so its headers come last.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace corvisto::platform {
namespace {

class HeldEvents : public wxEventFilter {
 public:
  HeldEvents() { wxEvtHandler::AddFilter(this); }
  HeldEvents(const HeldEvents&) = delete;
  ~HeldEvents() override { release(); }

  int FilterEvent(wxEvent& event) override {
    m_held.push_back({dynamic_cast<wxEvtHandler*>(event.GetEventObject()), std::unique_ptr<wxEvent>(event.Clone())});
    return Event_Processed;
  }

  void release() {
    if (std::exchange(m_is_released, true)) return;
    wxEvtHandler::RemoveFilter(this);
    for (auto& [target, event] : m_held) {
      auto* const window = dynamic_cast<wxWindow*>(target.get());
      if (target) (window ? window->GetEventHandler() : target.get())->SafelyProcessEvent(*event);
    }
  }

 private:
  struct Held {
    wxWeakRef<wxEvtHandler> target;
    std::unique_ptr<wxEvent> event;
  };
  std::vector<Held> m_held;
  bool m_is_released = false;
};

}  // namespace

void realize(GtkWidget* widget) {
  HeldEvents held;
  gtk_widget_realize(widget);
  held.release();
}

unsigned long native_window_id(wxWindow& window) {
  if (const AdoptedWindow* adopted = AdoptedWindow::around(window)) return adopted->id();
  GtkWidget* const widget = window.GetHandle();
  if (!widget || !gtk_widget_is_toplevel(gtk_widget_get_toplevel(widget))) return 0;
  realize(widget);
  // GTK 3 gives a child no X window of its own, and forcing one on it breaks its drawing.
  GdkWindow* const drawable = gtk_widget_get_window(gtk_widget_get_toplevel(widget));
  return drawable && GDK_IS_X11_WINDOW(drawable) ? gdk_x11_window_get_xid(drawable) : 0;
}

bool is_on_screen(const wxWindow& window) { return window.IsShownOnScreen() && !AdoptedWindow::around(window); }

bool can_capture_mouse(wxWindow& window) {
  if (!window.m_widget) return false;
  return window.m_wxwindow ? window.GTKGetDrawingWindow() : gtk_widget_get_window(window.GetConnectWidget());
}

bool can_hold_children(const wxWindow& window) {
  if (dynamic_cast<const wxMDIClientWindow*>(&window)) return false;  // It takes any child for an MDI frame.
  return window.m_wxwindow || dynamic_cast<const wxNotebook*>(&window) || dynamic_cast<const wxToolBar*>(&window) ||
         dynamic_cast<const wxStaticBox*>(&window);
}

namespace {

// Whether the window's widget has a GTK parent that does not list it among its children.
bool is_unlisted(const wxWindow& window) {
  GtkWidget* const widget = window.GetHandle();
  GtkWidget* const parent = widget && !window.IsTopLevel() ? gtk_widget_get_parent(widget) : nullptr;
  if (!GTK_IS_CONTAINER(parent)) return false;
  GList* const children = gtk_container_get_children(GTK_CONTAINER(parent));
  const bool is_listed = g_list_find(children, widget);
  g_list_free(children);
  return !is_listed;
}

}  // namespace

void release_unlisted_widget(wxWindow& window) {
  if (is_unlisted(window)) gtk_widget_unparent(window.GetHandle());
}

void unrealize_unlisted_widgets(wxWindow& window) {
  for (wxWindow* child : window.GetChildren()) {
    if (child->IsTopLevel()) continue;
    unrealize_unlisted_widgets(*child);
    if (is_unlisted(*child) && gtk_widget_get_realized(child->GetHandle())) gtk_widget_unrealize(child->GetHandle());
  }
}

void set_owner(wxWindow& top_level, wxWindow* owner) {
  GtkWidget* const widget = top_level.GetHandle();
  if (!widget) return;
  GtkWidget* const owner_widget = owner && owner->GetHandle() ? gtk_widget_get_toplevel(owner->GetHandle()) : nullptr;
  // GTK does not know of an adopted window, and would leave it as the owner.
  if (GdkWindow* window = gtk_widget_get_window(widget)) {
    gdk_property_delete(window, gdk_atom_intern_static_string("WM_TRANSIENT_FOR"));
  }
  gtk_window_set_transient_for(GTK_WINDOW(widget), GTK_IS_WINDOW(owner_widget) ? GTK_WINDOW(owner_widget) : nullptr);
  hand_to_adopted_owner(top_level);
  // Other clients, the window manager among them, see the new owner at once.
  gdk_display_flush(gtk_widget_get_display(widget));
}

}  // namespace corvisto::platform
