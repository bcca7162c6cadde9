// The device contexts that a script makes: Wx::MemoryDC, Wx::WindowDC, Wx::ClientDC and Wx::PaintDC.

#include <wx/eventfilter.h>

#include <list>

#include "core/binding/binding.h"
#include "platform/native_bitmap.h"

namespace corvisto {
namespace {

// The memory of an ended device context may have to wait, but what it draws on must not: a paint context has
// to be as the toolkit left it before GTK goes on. Its deletion is under way by then, so its window's end must
// not start another.
struct Surface {
  Watch dc_end;
  Watch window_end;
};

void let_go(wxDC& dc) { dc.SetGraphicsContext(nullptr); }

// Its bitmap is no longer drawn on, however long the DC's memory waits.
void let_go(wxMemoryDC& dc) {
  if (dc.GetSelectedBitmap().IsOk()) platform::end_drawing_on(dc.GetSelectedBitmap());
  dc.SetGraphicsContext(nullptr);
}

template <class DC>
DC* letting_go_when_ended(DC* dc) {
  Surface& surface = attached<Surface>(*dc);
  surface.dc_end.reset(&handle_of(dc), [dc, &surface] {
    surface.window_end.reset();
    let_go(*dc);
  });
  return dc;
}

wxMemoryDC* new_memory_dc() {
  require_display();
  return letting_go_when_ended(new wxMemoryDC);
}

template <class DC>
DC* new_window_dc(wxWindow& window) {
  DC* const dc = letting_go_when_ended(new DC(&window));
  attached<Surface>(*dc).window_end.reset(&handle_of(&window), [dc] { delete_object(dc); });
  return dc;
}

// The paint device contexts of a window's current paint event, oldest first.
struct PaintDCs {
  std::list<ObjectRef<wxPaintDC>> all;
};

// Ends them with that event, whether or not the script has freed them.
class PaintEndFilter : public wxEventFilter {
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_PAINT) [[likely]]
      return Event_Skip;
    auto* const window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!window) return Event_Skip;

    const bool is_handled = window->GetEventHandler()->ProcessEvent(event);  // It passes the filters only once.
    if (PaintDCs* dcs = find_attached<PaintDCs>(*window)) {
      for (; !dcs->all.empty(); dcs->all.pop_back()) delete_object(dcs->all.back().get());
    }
    return is_handled ? Event_Processed : Event_Ignore;
  }
};

wxPaintDC* new_paint_dc(wxWindow& window) {
  if (!window.GTKPaintContext()) fail(rb_eRuntimeError, "a Wx::PaintDC can only be made in its window's paint event");
  wxPaintDC* const dc = new_window_dc<wxPaintDC>(window);
  attached<PaintDCs>(window).all.emplace_back(dc);
  return dc;
}

// The toolkit gives the DC a new graphics context for each bitmap, and none at all without one. A new context
// draws with the default logical function, whatever the DC says that it draws with.
void select_object(wxMemoryDC& dc, wxBitmap& bitmap) {
  const wxBitmap previous = dc.GetSelectedBitmap();
  dc.SelectObject(bitmap);
  const wxBitmap& selected = dc.GetSelectedBitmap();
  if (selected.IsSameAs(previous)) return;
  if (previous.IsOk()) platform::end_drawing_on(previous);
  if (!selected.IsOk()) return;
  platform::begin_drawing_on(selected);
  dc.SetLogicalFunction(dc.GetLogicalFunction());
}

void define_MemoryDC(HandWritten<wxMemoryDC> klass) {
  klass.constructor([] { return new_memory_dc(); }).method<select_object>("select_object");
}

void define_WindowDC(HandWritten<wxWindowDC> klass) {
  klass.constructor([](wxWindow& window) { return new_window_dc<wxWindowDC>(window); });
}

void define_ClientDC(HandWritten<wxClientDC> klass) {
  klass.constructor([](wxWindow& window) { return new_window_dc<wxClientDC>(window); });
}

void define_PaintDC(HandWritten<wxPaintDC> klass) {
  klass.constructor([](wxWindow& window) { return new_paint_dc(window); });
  wxEvtHandler::AddFilter(new PaintEndFilter);
}

const ClassRegistrar memory_dc_class{"MemoryDC", "DC", define_MemoryDC};
const ClassRegistrar window_dc_class{"WindowDC", "DC", define_WindowDC};
const ClassRegistrar client_dc_class{"ClientDC", "WindowDC", define_ClientDC};
const ClassRegistrar paint_dc_class{"PaintDC", "WindowDC", define_PaintDC};

}  // namespace
}  // namespace corvisto
