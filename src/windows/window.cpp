// Wx::Window: its making and its end, its names, its relatives and its event handlers.

#include "windows/window.h"

#include "core/events/handler_chain.h"
#include "platform/native_window.h"
#include "platform/text_editing.h"
#include "windows/bounded_size.h"
#include "windows/proxy.h"
#include "windows/window_tree.h"

namespace corvisto {

// Raises an error while the control is being written to; otherwise hands back the same control, so
// a call can be wrapped around an argument.
wxTextCtrl& changeable(wxTextCtrl& text) {
  refuse_unless(!platform::is_being_written(text), "the text control is in the middle of a change");
  return text;
}

wxString title_of(const wxWindow& window) {
  if (auto* top_level = dynamic_cast<const wxTopLevelWindow*>(&window)) return top_level->GetTitle();
  // wxTextEntry is not derived from wxWindow but is a second base of the text controls, so this
  // casts sideways and gives null for windows that hold no editable text.
  auto* const entry = dynamic_cast<const wxTextEntry*>(&window);
  return entry ? entry->GetValue() : window.GetLabel();
}

void set_title(wxWindow& window, const wxString& title) {
  if (auto* top_level = dynamic_cast<wxTopLevelWindow*>(&window)) return top_level->SetTitle(title);
  // Tested before anything is written, so a refused call leaves the text as it was.
  if (auto* text = dynamic_cast<wxTextCtrl*>(&window)) changeable(*text);
  auto* const entry = dynamic_cast<wxTextEntry*>(&window);
  // ChangeValue, unlike SetValue, sends no text event, so setting a title does not run the
  // script's text blocks.
  entry ? entry->ChangeValue(title) : window.SetLabel(title);
}

namespace {

wxWindow* find_by_id(int id, wxWindow* root) {
  return find_window(root, [=](const wxWindow& window) { return window.GetId() == id; });
}

wxWindow* find_by_name(const wxString& name, wxWindow* root) {
  return find_window(root, [&](const wxWindow& window) { return window.GetName() == name; });
}

// Compares the toolkit's own label and not title_of, so a text entry is not looked up by its text.
wxWindow* find_by_label(const wxString& label, wxWindow* root) {
  return find_window(root, [&](const wxWindow& window) { return window.GetLabel() == label; });
}

// A name beats a label wherever the two windows stand. Labels are searched only if no window under
// the root has the name: a button labelled "ok" loses to a deeper window named "ok". The instance
// method find_window_by_name searches names alone.
Value find_by_name_or_label(const wxString& name, Optional<wxWindow*> root) {
  wxWindow* const named = find_by_name(name, root);
  return wrap_by_class_name(named ? named : find_by_label(name, root));
}

Value free_window(Self self) {
  const Handle* const handle = handle_of(self);
  // Tested before value_to_ref, as an object without a live window is no error here. It gives
  // false, while a window that was freed gives nil.
  if (!handle || handle->has_ended()) return bool_to_value(false);
  wxWindow& window = value_to_ref<wxWindow>(self);
  refuse_unless(!is_inner_part(window), "the window's parent cannot do without it");
  destroy_window(window);
  rebind(self, nullptr);
  return nil;
}

void destroy_children(wxWindow& window) {
  // A child's destroy block may change the list.
  auto next_child = [&]() -> wxWindow* {
    // Each search starts again from the front, because an iterator kept across destroy_window
    // could point into a list that has changed.
    for (wxWindow* child : window.GetChildren()) {
      // A window that has ended may stay in the list until it is deleted. Without this test the
      // loop in destroy_children would get the same child again and never finish. Inner parts are
      // passed over for the same reason, and stay with their parent.
      if (!has_ended(child) && !is_inner_part(*child)) return child;
    }
    return nullptr;
  };
  while (wxWindow* child = next_child()) destroy_window(*child);
}

Value pop_event_handler(wxWindow& window, Optional<bool> delete_handler) {
  wxEvtHandler* const handler = first_handler(window);
  // The handler leaves the chain before it is destroyed or handed back, so the window no longer
  // sends events through it.
  refuse_unless(remove_handler(window, handler), "no handler has been pushed");
  // The script gets the handler back unless it asked for its deletion; then the result is nil.
  if (!delete_handler) return lookup_or_wrap(handler);
  destroy(dynamic_cast<wxWindow&>(*handler));
  return nil;
}

// Modality here means that the other top-level windows are disabled. Passing false enables them
// all, whatever their state was before, as none is recorded. The window itself is not touched.
void make_modal(wxWindow& window, bool modal) {
  refuse_unless(window.IsTopLevel(), "only a top-level window can be modal");
  for (wxWindow* other : wxTopLevelWindows) {
    if (other != &window) other->Enable(!modal);
  }
}

void define_Window(Generated<wxWindow> klass) {
  klass
      .constructor([](Parent parent, int id, Typed<wxPoint> position, Typed<wxSize> size, Optional<Style> style,
                      Optional<wxString, "panel"> name) {
        return new_window_or_proxy<BoundedSize<wxWindow>>(style, parent, id, position, size, style, name);
      })
      .class_method("find_focus", [] { return lookup_or_wrap(wxWindow::FindFocus()); })
      .class_method("get_capture", [] { return lookup_or_wrap(wxWindow::GetCapture()); })
      .class_method("find_window_by_id",
                    [](int id, Optional<wxWindow*> root) { return wrap_by_class_name(find_by_id(id, root)); })
      .class_method<find_by_name_or_label>("find_window_by_name")
      .class_method("find_window_by_label", [](const wxString& label, Optional<wxWindow*> root) {
        return wrap_by_class_name(find_by_label(label, root));
      });

  klass.method("close", [](wxWindow& window, Optional<bool> force) { return window.Close(force); })
      .method<destroy>("destroy")
      .method<destroy_children>("destroy_children")
      .method<make_modal>("make_modal")
      .method<&wxWindow::IsTopLevel>("is_top_level");

  // Both get_label and get_title are title_of, so a text entry answers either with its text.
  klass.method<&wxWindow::GetId>("get_id")
      .method<&wxWindow::SetId>("set_id")
      .method<&wxWindow::GetName>("get_name")
      .method<&wxWindow::SetName>("set_name")
      .method<title_of>("get_label")
      .method<title_of>("get_title")
      .method<set_title>("set_title")
      .method<&wxWindow::GetHelpText>("get_help_text")
      .method<&wxWindow::SetHelpText>("set_help_text")
      .method<platform::native_window_id>("get_handle");

  // In get_grand_parent the test of parent_of comes first, so that a window without a parent gives
  // nil and no null pointer is followed.
  klass.method("get_parent", [](wxWindow& window) { return lookup_or_wrap(parent_of(window)); })
      .method("get_grand_parent",
              [](wxWindow& window) { return parent_of(window) ? lookup_or_wrap(parent_of(*window.GetParent())) : nil; })
      .method<reparent>("reparent")
      .method("add_child",
              [](wxWindow& window, wxWindow* child) {
                // The child leaves its former parent, since reparent moves it. Nil is ignored.
                if (child) reparent(*child, &window);
              })
      .method("remove_child",
              [](wxWindow& window, wxWindow* child) {
                // A window that belongs to another parent is left where it is, without an error.
                if (child && child->GetParent() == &window) reparent(*child, nullptr);
              })
      .method("find_window_by_id", [](wxWindow& window, int id) { return wrap_by_class_name(find_by_id(id, &window)); })
      .method("find_window_by_name",
              [](wxWindow& window, const wxString& name) { return wrap_by_class_name(find_by_name(name, &window)); });

  klass.method("get_event_handler", [](wxWindow& window) { return lookup_or_wrap(first_handler(window)); })
      .method<set_first_handler>("set_event_handler")
      .method<push_handler>("push_event_handler")
      .method<pop_event_handler>("pop_event_handler")
      .method<remove_handler>("remove_event_handler");

  klass.hand_written()
      .method<free_window>("free")
      .method("GetClassInfo", [](wxWindow& window) { return wrap_static(window.GetClassInfo()); })
      .method<platform::native_window_id>("get_hwnd");

  // Each call adds its group of methods to this same class, so to the script they are all methods
  // of Wx::Window.
  define_window_geometry(klass);
  define_window_appearance(klass);
  define_window_input(klass);
  define_window_drops(klass);
  define_window_layout(klass);
}

const ClassRegistrar window_class{"Window", "EvtHandler", define_Window};

}  // namespace
}  // namespace corvisto
