#include "platform/adopted_window.h"

#include <wx/toplevel.h>

#include <algorithm>
#include <cstring>
#include <map>

// X11's macros collide with the toolkit's names, so its headers come last.
#include <X11/Xatom.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace corvisto::platform {
namespace {

// By the proxy's own widget.
auto& adoptions = *new std::map<GtkWidget*, AdoptedWindow*>;

// The connection to the X server, for one scope in which errors are ignored.
class Server {
 public:
  Server() { gdk_x11_display_error_trap_push(gdk_display_get_default()); }
  Server(const Server&) = delete;
  // Waits for the requests to be carried out.
  ~Server() { static_cast<void>(!gdk_x11_display_error_trap_pop(gdk_display_get_default())); }

  operator Display*() const { return gdk_x11_get_default_xdisplay(); }
};

Atom atom(const char* name) { return gdk_x11_get_xatom_by_name(name); }

// Items of 32 bits come as `long`, and bytes as `char`. Empty if the window has no such property.
template <class Item>
std::vector<Item> property(Window window, const char* name) {
  Atom type = None;
  int bits = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(Server(), window, atom(name), 0, 1 << 16, False, AnyPropertyType, &type, &bits, &count, &remaining,
                     &data);
  if (!data) return {};
  const auto* const first = reinterpret_cast<const Item*>(data);
  std::vector<Item> items(first, first + (bits == (sizeof(Item) == 1 ? 8 : 32) ? count : 0));
  XFree(data);
  return items;
}

std::optional<XWindowAttributes> attributes_of(Window window) {
  XWindowAttributes attributes;
  if (!window || !XGetWindowAttributes(Server(), window, &attributes)) return {};
  return attributes;
}

// A window manager may go on naming a window that has closed.
Window active_window() {
  if (!GDK_IS_X11_DISPLAY(gdk_display_get_default())) return None;
  const std::vector<long> active = property<long>(gdk_x11_get_default_root_xwindow(), "_NET_ACTIVE_WINDOW");
  return active.empty() || !attributes_of(active.front()) ? None : active.front();
}

Window x_window_of(GtkWidget* widget) {
  GdkWindow* const window = widget ? gtk_widget_get_window(widget) : nullptr;
  return window && GDK_IS_X11_WINDOW(window) ? gdk_x11_window_get_xid(window) : None;
}

AdoptedWindow* adoption_around(GtkWidget* widget) {
  for (; widget; widget = gtk_widget_get_parent(widget)) {
    if (const auto found = adoptions.find(widget); found != adoptions.end()) return found->second;
  }
  return nullptr;
}

// The toolkit names only top-level windows to GTK as owners, and a proxy need not be one.
GtkWidget* exact_owner(GtkWindow* window) {
  GtkWindow* const owner = gtk_window_get_transient_for(window);
  if (!owner) return nullptr;
  for (const wxWindow* each : wxTopLevelWindows) {
    if (each->GetHandle() == GTK_WIDGET(window) && each->GetParent()) return each->GetParent()->GetHandle();
  }
  return GTK_WIDGET(owner);
}

void hand_on(GtkWidget* widget) {
  if (adoptions.empty() || !GTK_IS_WINDOW(widget)) return;
  const AdoptedWindow* const owner = adoption_around(exact_owner(GTK_WINDOW(widget)));
  const Window window = x_window_of(widget);
  if (owner && owner->id() && window && window != owner->id()) XSetTransientForHint(Server(), window, owner->id());
}

// Native dialogs make their windows out of everybody's sight, so every window is watched. The window manager
// places a window by the owner that it has when it appears, and it may be given another before it appears again.
void watch_for_owned_windows() {
  static bool watching = false;
  if (std::exchange(watching, true)) return;
  const GSignalEmissionHook hook = [](GSignalInvocationHint*, guint, const GValue* arguments, gpointer) -> gboolean {
    hand_on(GTK_WIDGET(g_value_get_object(arguments)));
    return true;
  };
  for (const char* signal : {"realize", "map"}) {
    g_signal_add_emission_hook(g_signal_lookup(signal, GTK_TYPE_WIDGET), 0, hook, nullptr, nullptr);
  }
}

// A window that nobody sees, and that swallows the clicks on `window` at any size. The server removes it if this
// process dies.
Window new_shield(Window window) {
  const Server server;
  XSetWindowAttributes attributes{.do_not_propagate_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask};
  const Window shield =
      XCreateWindow(server, window, 0, 0, SHRT_MAX, SHRT_MAX, 0, 0, InputOnly, nullptr, CWDontPropagate, &attributes);
  XMapRaised(server, shield);
  return shield;
}

}  // namespace

AdoptedWindow::AdoptedWindow(wxWindow& proxy) : m_widget(proxy.GetHandle()), m_id(active_window()) {
  adoptions.emplace(m_widget, this);
  watch_for_owned_windows();
  gtk_widget_hide(m_widget);
  // A notebook, for one, shows its pages without asking them.
  g_signal_connect_after(m_widget, "show", G_CALLBACK(gtk_widget_hide), nullptr);
}

AdoptedWindow::~AdoptedWindow() {
  release();
  adoptions.erase(m_widget);
}

AdoptedWindow* AdoptedWindow::around(const wxWindow& window) { return adoption_around(window.GetHandle()); }

void AdoptedWindow::release() {
  m_id = None;
  update_shield();
}

bool AdoptedWindow::is_shown() const {
  const auto attributes = attributes_of(m_id);
  return attributes && attributes->map_state != IsUnmapped;
}

void AdoptedWindow::show(bool show) {
  if (m_id) show ? XMapWindow(Server(), m_id) : XWithdrawWindow(Server(), m_id, gdk_x11_get_default_screen());
}

void AdoptedWindow::raise() {
  if (m_id) XRaiseWindow(Server(), m_id);
}

void AdoptedWindow::lower() {
  if (m_id) XLowerWindow(Server(), m_id);
}

wxString AdoptedWindow::title() const {
  if (!m_id) return {};
  const std::vector<char> utf8 = property<char>(m_id, "_NET_WM_NAME");
  if (!utf8.empty()) return wxString::FromUTF8(utf8.data(), utf8.size());
  const std::vector<char> latin1 = property<char>(m_id, "WM_NAME");
  return wxString::From8BitData(latin1.data(), latin1.size());
}

void AdoptedWindow::set_title(const wxString& title) {
  if (!m_id) return;
  const std::string text = title.utf8_string();
  for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
    XChangeProperty(Server(), m_id, atom(name), atom("UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), text.size());
  }
}

std::optional<wxRect> AdoptedWindow::inner_rect() const {
  const auto attributes = attributes_of(m_id);
  if (!attributes) return {};
  wxRect rect(0, 0, attributes->width, attributes->height);
  Window child = None;
  XTranslateCoordinates(Server(), m_id, attributes->root, 0, 0, &rect.x, &rect.y, &child);
  return rect;
}

std::optional<wxRect> AdoptedWindow::outer_rect() const {
  const std::optional<wxRect> inner = inner_rect();
  if (!inner) return {};
  std::vector<long> extents = property<long>(m_id, "_NET_FRAME_EXTENTS");
  extents.resize(4);
  const wxPoint top_left(extents[0], extents[2]);
  const wxPoint bottom_right(extents[1], extents[3]);
  return wxRect(inner->GetTopLeft() - top_left, inner->GetBottomRight() + bottom_right);
}

void AdoptedWindow::move(wxPoint position) {
  auto limited = [](int coordinate) { return std::clamp(coordinate, SHRT_MIN, SHRT_MAX); };
  if (m_id) XMoveWindow(Server(), m_id, limited(position.x), limited(position.y));
}

void AdoptedWindow::resize(wxSize outer_size) {
  const std::optional<wxRect> inner = inner_rect();
  const std::optional<wxRect> outer = outer_rect();
  if (!inner || !outer) return;
  const wxSize size = outer_size - (outer->GetSize() - inner->GetSize());
  XResizeWindow(Server(), m_id, std::clamp(size.x, 1, SHRT_MAX), std::clamp(size.y, 1, SHRT_MAX));
}

void AdoptedWindow::enable(bool enable) {
  m_enabled = enable;
  update_shield();
}

void AdoptedWindow::modal_dialog_begins(const wxWindow& dialog) {
  for (const auto& [widget, adopted] : adoptions) {
    if (x_window_of(dialog.GetHandle()) != adopted->m_id) adopted->m_modal_dialogs.push_back(&dialog);
    adopted->update_shield();
  }
}

void AdoptedWindow::modal_dialog_ends(const wxWindow& dialog) {
  for (const auto& [widget, adopted] : adoptions) {
    std::erase(adopted->m_modal_dialogs, &dialog);
    adopted->update_shield();
  }
}

void AdoptedWindow::update_shield() {
  const bool wanted = m_id && (!m_enabled || !m_modal_dialogs.empty());
  if (wanted && !m_shield) m_shield = new_shield(m_id);
  if (!wanted && m_shield) XDestroyWindow(Server(), std::exchange(m_shield, None));
}

void hand_to_adopted_owner(const wxWindow& top_level) { hand_on(top_level.GetHandle()); }

}  // namespace corvisto::platform
