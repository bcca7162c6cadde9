#include "platform/native_bars.h"

#include <gtk/gtk.h>
#include <wx/mdi.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <optional>
#include <string>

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

// What a tool bar has beyond the toolkit's. It lives as long as the bar's GtkToolbar. GTK gives a widget's own style
// to that widget alone, so the rules are the screen's, and name the bar by a class of its own.
struct BarSpacing {
  std::optional<wxSize> margins;
  std::optional<int> packing;
  std::optional<int> separation;
  std::string name;
  GdkScreen* screen;
  GtkCssProvider* style = gtk_css_provider_new();

  ~BarSpacing() {
    gtk_style_context_remove_provider_for_screen(screen, GTK_STYLE_PROVIDER(style));
    g_object_unref(style);
  }
};

std::string pixels(int number) { return std::to_string(number) + "px"; }

BarSpacing& spacing_of(wxToolBar& bar) {
  constexpr char key[] = "corvisto-spacing";
  GtkWidget* const toolbar = GTK_WIDGET(bar.GTKGetToolbar());
  if (void* spacing = g_object_get_data(G_OBJECT(toolbar), key)) return *static_cast<BarSpacing*>(spacing);

  static unsigned bars = 0;
  auto* const spacing =
      new BarSpacing{.name = "corvisto-bar-" + std::to_string(++bars), .screen = gtk_widget_get_screen(toolbar)};
  g_object_set_data_full(G_OBJECT(toolbar), key, spacing,
                         [](void* address) { delete static_cast<BarSpacing*>(address); });
  gtk_style_context_add_class(gtk_widget_get_style_context(toolbar), spacing->name.c_str());
  gtk_style_context_add_provider_for_screen(spacing->screen, GTK_STYLE_PROVIDER(spacing->style),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  return *spacing;
}

std::string margins(const char* start, int before, const char* end, int after) {
  return std::string("margin-") + start + ": " + pixels(before) + "; margin-" + end + ": " + pixels(after) + ";";
}

// A tool's button or control keeps half the packing on either side, since GTK gives all tool buttons the width of
// the widest one. A separator is a line in the middle of its length.
void restyle(wxToolBar& bar, const BarSpacing& spacing) {
  const std::string selector = "toolbar." + spacing.name;
  std::string rules;
  if (spacing.margins) {
    rules += selector + " { padding: " + pixels(spacing.margins->y) + " " + pixels(spacing.margins->x) + "; }\n";
  }
  struct Axis {
    const char *bar, *start, *end, *length;
  };
  const int packing = spacing.packing.value_or(0);
  for (const Axis axis :
       {Axis{".horizontal", "left", "right", "width"}, Axis{".vertical", "top", "bottom", "height"}}) {
    const std::string along = selector + axis.bar;
    if (spacing.packing) {
      rules += along + " > toolbutton > *, " + along + " > toolitem > *, " + along + " > separator { " +
               margins(axis.start, packing - packing / 2, axis.end, packing / 2) + " }\n";
    }
    if (spacing.separation) {
      const int line = std::min(*spacing.separation, 1);
      const int space = *spacing.separation - line;
      rules += along + " > separator { padding: 0; min-" + axis.length + ": " + pixels(line) + "; " +
               margins(axis.start, packing - packing / 2 + space - space / 2, axis.end, packing / 2 + space / 2) +
               " }\n";
    }
  }
  gtk_css_provider_load_from_data(spacing.style, rules.c_str(), -1, nullptr);

  // GTK would restyle the tools only as it next lays the window out, and until then give their old sizes.
  GtkToolbar* const toolbar = bar.GTKGetToolbar();
  for (int i = 0; i < gtk_toolbar_get_n_items(toolbar); ++i) {
    GtkWidget* const item = GTK_WIDGET(gtk_toolbar_get_nth_item(toolbar, i));
    GtkWidget* const inside = gtk_bin_get_child(GTK_BIN(item));
    gtk_widget_queue_resize(inside ? inside : item);
  }
  bar.InvalidateBestSize();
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

void set_tool_bar_margins(wxToolBar& bar, int x, int y) {
  bar.SetMargins(x, y);
  BarSpacing& spacing = spacing_of(bar);
  spacing.margins = wxSize(x, y);
  restyle(bar, spacing);
}

void set_tool_packing(wxToolBar& bar, int packing) {
  bar.SetToolPacking(packing);
  BarSpacing& spacing = spacing_of(bar);
  spacing.packing = packing;
  restyle(bar, spacing);
}

void set_tool_separation(wxToolBar& bar, int separation) {
  bar.SetToolSeparation(separation);
  BarSpacing& spacing = spacing_of(bar);
  spacing.separation = separation;
  restyle(bar, spacing);
}

}  // namespace corvisto::platform
