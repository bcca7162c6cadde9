#include "platform/native_bars.h"

#include <gtk/gtk.h>
#include <wx/mdi.h>
#include <wx/menu.h>

namespace corvisto::platform {
namespace {

bool tool_tips_enabled = true;

gboolean withhold_tool_tip(GtkWidget* widget) {
  if (!tool_tips_enabled) g_signal_stop_emission_by_name(widget, "query-tooltip");
  return false;
}

// A hook cannot change the answer itself. But GTK asks as the pointer arrives, and again before it shows a tip.
gboolean watch_widget(GSignalInvocationHint*, guint, const GValue* parameters, gpointer) {
  const gpointer widget = g_value_get_object(parameters);
  const auto handler = reinterpret_cast<gpointer>(withhold_tool_tip);
  if (!g_signal_handler_find(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, handler, nullptr)) {
    g_signal_connect(widget, "query-tooltip", G_CALLBACK(handler), nullptr);
  }
  return true;
}

}  // namespace

// An MDI parent hides and detaches all bars but the one that it shows, and a child cannot give its bar up.
void detach_menu_bar(wxFrame& frame) {
  wxMenuBar* const bar = frame.GetMenuBar();
  if (!bar) return;
  if (auto* child = dynamic_cast<wxMDIChildFrame*>(&frame)) {
    if (bar->IsAttached()) bar->Detach();
    gtk_container_remove(GTK_CONTAINER(gtk_widget_get_parent(bar->GetHandle())), bar->GetHandle());
    bar->SetParent(nullptr);
    child->m_menuBar = nullptr;
  } else {
    if (!bar->IsAttached()) bar->Attach(&frame);
    frame.SetMenuBar(nullptr);
  }
  bar->Show();
}

void enable_tool_tips(bool enabled) {
  [[maybe_unused]] static const gulong hook = [] {
    g_type_class_ref(GTK_TYPE_WIDGET);  // Its signals exist only from then on.
    return g_signal_add_emission_hook(g_signal_lookup("query-tooltip", GTK_TYPE_WIDGET), 0, watch_widget, nullptr,
                                      nullptr);
  }();
  tool_tips_enabled = enabled;
}

}  // namespace corvisto::platform
