#include "windows/window_tree.h"

#include <wx/bookctrl.h>
#include <wx/mdi.h>
#include <wx/splitter.h>

#include <algorithm>

#include "core/binding/binding.h"
#include "platform/native_window.h"
#include "windows/tool_bar.h"

namespace corvisto {
namespace {

wxWindow* the_shelter = nullptr;

struct InnerPartMark {};

// The toolkit classes that hold nothing but what a script or a resource puts into them.
bool is_plain_container(const wxWindow& window) {
  // Some of the toolkit's ready-made dialogs have no class name of their own.
  if (dynamic_cast<const wxDialog*>(&window)) return typeid(window) == typeid(wxDialog);
  constexpr const wchar_t* names[] = {L"wxFrame",          L"wxMDIParentFrame", L"wxMDIChildFrame",  L"wxPanel",
                                      L"wxScrolledWindow", L"wxNotebook",       L"wxSplitterWindow", L"wxStaticBox",
                                      L"wxToolBar",        L"wxWindow"};
  const std::wstring_view name = window.GetClassInfo()->GetClassName();
  return std::ranges::find(names, name) != std::end(names);
}

bool is_within(const wxWindow* window, const wxWindow& ancestor) {
  while (window && window != &ancestor) window = window->GetParent();
  return window;
}

// Whether the parent keeps a pointer to the window beside the one in its list of children.
bool has_role_in_parent(wxWindow& window) {
  wxWindow* const parent = window.GetParent();
  if (auto* book = dynamic_cast<wxBookCtrlBase*>(parent)) return book->FindPage(&window) != wxNOT_FOUND;
  if (auto* splitter = dynamic_cast<wxSplitterWindow*>(parent)) {
    return splitter->GetWindow1() == &window || splitter->GetWindow2() == &window;
  }
  if (auto* frame = dynamic_cast<wxFrame*>(parent)) {
    return frame->GetToolBar() == &window || frame->GetStatusBar() == &window;
  }
  return is_tool(window);
}

// GTK goes on drawing a top-level window's tree after the paint event of a window in it, and would stumble over a
// window that moved meanwhile.
bool is_being_drawn(const wxWindow* window) {
  const wxWindow* const top_level = window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr;
  return top_level && std::ranges::any_of(dispatches_in_progress(), [=](const Dispatch& dispatch) {
           auto* const painted = dynamic_cast<const wxWindow*>(dispatch.source);
           return (dispatch.type == wxEVT_PAINT || dispatch.type == wxEVT_ERASE_BACKGROUND) && painted &&
                  wxGetTopLevelParent(const_cast<wxWindow*>(painted)) == top_level;
         });
}

// The toolkit's Reparent would put the window inside its new parent.
void change_owner(wxWindow& top_level, wxWindow* parent) {
  if (top_level.GetParent()) top_level.GetParent()->RemoveChild(&top_level);
  if (parent) parent->wxWindow::AddChild(&top_level);
  platform::set_owner(top_level, parent);
}

}  // namespace

wxWindow& shelter() {
  if (!the_shelter) {
    the_shelter = new wxFrame(nullptr, wxID_ANY, "");
    wxTopLevelWindows.DeleteObject(the_shelter);  // It must not keep the main loop running.
  }
  return *the_shelter;
}

wxWindow* parent_of(const wxWindow& window) { return window.GetParent() == the_shelter ? nullptr : window.GetParent(); }

void mark_inner_part(const wxWindow& window) { attached<InnerPartMark>(window); }

bool is_inner_part(const wxWindow& window) {
  if (find_attached<InnerPartMark>(window)) return true;
  if (!self_of(&window).is_nil() || window.IsTopLevel() || !parent_of(window)) return false;
  const wxWindow& parent = *window.GetParent();
  if (auto* mdi_parent = dynamic_cast<const wxMDIParentFrame*>(&parent))
    return mdi_parent->GetClientWindow() == &window;
  return !is_plain_container(parent) || is_inner_part(parent) || is_tool(window);
}

bool reparent(wxWindow& window, wxWindow* parent) {
  if (parent == parent_of(window)) return false;
  refuse_unless(!is_within(parent, window), "a window cannot be put inside itself");
  if (window.IsTopLevel()) {
    change_owner(window, parent);
    return true;
  }

  const bool is_fixed = is_inner_part(window) || has_role_in_parent(window) || dynamic_cast<wxMDIChildFrame*>(&window);
  refuse_unless(!is_fixed, "the window's parent cannot do without it");
  refuse_unless(!parent || platform::can_hold_children(*parent), "the new parent cannot hold children");
  refuse_unless(!is_being_drawn(&window) && !is_being_drawn(parent),
                "a window cannot change its parent while its top-level window is drawn");
  platform::release_unlisted_widget(window);
  platform::unrealize_unlisted_widgets(window);
  return window.Reparent(parent ? parent : &shelter());
}

bool destroy(wxWindow& window) {
  refuse_unless(!is_inner_part(window), "the window's parent cannot do without it");
  if (window.IsTopLevel() && window.GetHandle()) return window.Destroy();
  destroy_window(window);
  return true;
}

wxWindow* find_window(wxWindow* root, const std::function<bool(const wxWindow&)>& matches) {
  if (root && has_ended(root)) return nullptr;
  if (root && matches(*root)) return root;
  for (wxWindow* child : root ? root->GetChildren() : wxTopLevelWindows) {
    if (wxWindow* found = find_window(child, matches)) return found;
  }
  return nullptr;
}

}  // namespace corvisto
