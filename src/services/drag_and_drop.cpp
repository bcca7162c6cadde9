// Wx::DropSource and the drop targets. How a drop reaches a target is in windows/window_drops.cpp.

#include <wx/dnd.h>

#include "core/binding/binding.h"
#include "platform/native_drag.h"
#include "services/data_object.h"
#include "windows/window_tree.h"

namespace corvisto {
namespace {

// The toolkit's source points at its window and its data, either of which may end. So one is made for each drag.
struct DropSource {
  explicit DropSource(wxWindow* origin) : window(origin) {}

  ObjectRef<wxWindow> window;
  ObjectRef<wxDataObject> data;
};

wxDragResult do_drag_drop(DropSource& source, Optional<int, wxDrag_CopyOnly> flags) {
  if (!source.data || source.data->GetPreferredFormat() == wxDF_INVALID) return wxDragNone;
  require_display();
  wxWindow& window = source.window && source.window->GetHandle() ? *source.window.get() : shelter();
  platform::Drag drag(window, *source.data.get());
  const EventLoop loop(&window, [&drag] { drag.cancel(); });
  return drag.run(flags);
}

void define_DropSource(Generated<DropSource> klass) {
  klass.constructor([](Optional<wxWindow*> window) { return new DropSource(window); })
      .method("set_data", [](DropSource& source, wxDataObject& data) { source.data.reset(&data); })
      .method<do_drag_drop>("do_drag_drop");
}

// The toolkit would delete the old data object at once, even from under a drop that is reading it.
struct DataObjectSlot : wxDropTarget {
  static void replace(wxDropTarget& target, wxDataObject* data) {
    delete_object(std::exchange(target.*&DataObjectSlot::m_dataObject, data));
  }
};

// What the three targets with a script's methods have in common.
template <class Target>
class ScriptTarget : public Tracked<Target> {
 public:
  ScriptTarget(Value self, wxDataObject* data) : m_self(self) { DataObjectSlot::replace(*this, data); }

  // Whether the formats match has been settled by then.
  bool OnDrop(wxCoord, wxCoord) override { return true; }

 protected:
  Retained m_self;

 private:
  Watch m_end{handle_of<Target>(this), [this] { DataObjectSlot::replace(*this, nullptr); }};
};

bool callback_result_to_bool(Value result) {
  if (!result.is_true() && !result.is_false() && !result.is_nil()) fail(rb_eTypeError, "Must return true or false/nil");
  return result.is_true();
}

class TsmDropTarget : public ScriptTarget<wxDropTarget> {
 public:
  using ScriptTarget::ScriptTarget;

  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override {
    return callback_or(wxDragNone, [&] { return convert<wxDragResult>(call<"on_data">(m_self, x, y, suggested)); });
  }
};

class TsmFileDropTarget : public ScriptTarget<wxFileDropTarget> {
 public:
  explicit TsmFileDropTarget(Value self) : ScriptTarget(self, new TsmFileDataObject) {}

  bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override {
    return callback_or(false, [&] { return callback_result_to_bool(call<"on_drop_files">(m_self, x, y, names)); });
  }
};

class TsmTextDropTarget : public ScriptTarget<wxTextDropTarget> {
 public:
  explicit TsmTextDropTarget(Value self) : ScriptTarget(self, new TsmTextDataObject) {}

  bool OnDropText(wxCoord x, wxCoord y, const wxString& text) override {
    return callback_or(false, [&] { return callback_result_to_bool(call<"on_drop_text">(m_self, x, y, text)); });
  }
};

// The targets for files and for text take their data object to be of their kind.
void set_data_object(wxDropTarget& target, Wrapped<wxDataObject> data) {
  if (dynamic_cast<wxFileDropTarget*>(&target)) value_to_ref<wxFileDataObject>(data.wrapper);
  if (dynamic_cast<wxTextDropTarget*>(&target)) value_to_ref<wxTextDataObject>(data.wrapper);
  if (&data.object != target.GetDataObject()) DataObjectSlot::replace(target, adopt(&data.object));
}

// In each class, the method that a script is meant to define refuses the drop.

void define_DropTarget(Generated<wxDropTarget> klass) {
  klass.constructor([](Self self, Optional<wxDataObject*> data) { return new TsmDropTarget(self, adopt(data.value)); })
      .action<&wxDropTarget::GetData>("get_data")
      .method("on_data", [](wxDropTarget&, int, int, int) { return wxDragNone; })
      .method<&wxDropTarget::OnDrop>("on_drop")
      .method<&wxDropTarget::OnEnter>("on_enter")
      .method<&wxDropTarget::OnDragOver>("on_drag_over")
      .method<&wxDropTarget::OnLeave>("on_leave")
      .method<set_data_object>("set_data_object");
}

void define_FileDropTarget(Generated<wxFileDropTarget> klass) {
  klass.constructor([](Self self) { return new TsmFileDropTarget(self); })
      .action<&wxFileDropTarget::GetData>("get_data")
      .method("on_drop_files", [](wxFileDropTarget&, int, int, Value) { return false; });
}

void define_TextDropTarget(Generated<wxTextDropTarget> klass) {
  klass.constructor([](Self self) { return new TsmTextDropTarget(self); })
      .action<&wxTextDropTarget::GetData>("get_data")
      .method("on_drop_text", [](wxTextDropTarget&, int, int, const wxString&) { return false; });
}

const ClassRegistrar drop_source_class{"DropSource", "Object", define_DropSource};
const ClassRegistrar drop_target_class{"DropTarget", "Object", define_DropTarget};
const ClassRegistrar file_drop_target_class{"FileDropTarget", "DropTarget", define_FileDropTarget};
const ClassRegistrar text_drop_target_class{"TextDropTarget", "DropTarget", define_TextDropTarget};

}  // namespace
}  // namespace corvisto
