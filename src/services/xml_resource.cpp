// Wx::XmlResource and Wx.xrcid.

#include <wx/xrc/xmlres.h>

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// Blocks run while windows are built. A load from one of them could read a changed file anew, and so delete the
// document that the toolkit is walking.
class Loading {
 public:
  Loading() { refuse_unless(!std::exchange(s_in_progress, true), "a resource is being loaded already"); }
  Loading(const Loading&) = delete;
  ~Loading() { s_in_progress = false; }

 private:
  static inline bool s_in_progress = false;
};

bool load(wxXmlResource& resource, const wxString& mask) {
  const Loading loading;
  return !mask.empty() && resource.Load(mask);
}

// A dialog or a frame may go without a parent.
template <class Window>
using ParentFor = std::conditional_t<std::derived_from<Window, wxTopLevelWindow>, wxWindow*, Parent>;

template <class Window>
Window* build(wxXmlResource& resource, wxWindow* parent, const wxString& name) {
  require_display();
  const Loading loading;
  return dynamic_cast<Window*>(resource.LoadObject(parent, name, wxCLASSINFO(Window)->GetClassName()));
}

template <class Window>
Value load_window(wxXmlResource& resource, ParentFor<Window> parent, const wxString& name) {
  return lookup_or_wrap(build<Window>(resource, parent, name));
}

// A wrapper of Window's class, which need not hold an object.
template <class Window>
struct WrapperFor : Value {
  static WrapperFor from(Value value) {
    if (!is_kind_of<Window>(value)) fail_type(value, target<Window>.display_name());
    return {value};
  }
};

// The wrapper becomes the script's own for the new window, tied to it as the class's constructor would.
template <class Window, Identity Ties>
bool load_into(wxXmlResource& resource, WrapperFor<Window> wrapper, ParentFor<Window> parent, const wxString& name) {
  Window* const window = handle_of(wrapper) ? nullptr : build<Window>(resource, parent, name);
  if (window) bind_object(wrapper, window, Ties);
  return window;
}

int xrcid(const wxString& name) { return wxXmlResource::GetXRCID(name); }

void define_XmlResource(Generated<wxXmlResource> klass) {
  klass.constructor([](Arguments) { no_matching_constructor(); })
      .class_method("get", [] { return lookup_or_wrap(wxXmlResource::Get()); })
      .method<load>("load")
      .method<&wxXmlResource::InitAllHandlers>("init_all_handlers")
      .method<&wxXmlResource::GetVersion>("get_version")
      .method<load_window<wxDialog>>("load_dialog")
      .method<load_window<wxPanel>>("load_panel")
      .method<load_window<wxFrame>>("load_frame")
      .method<load_into<wxDialog, Identity::self_hash>>("load_dialog_subclass")
      .method<load_into<wxPanel, Identity::self_hash>>("load_panel_subclass")
      .method<load_into<wxFrame, Identity::both>>("load_frame_subclass");

  klass.hand_written().class_method<xrcid>("get_xrcid");
  ModuleBuilder().function<xrcid>("xrcid");
}

const ClassRegistrar xml_resource_class{"XmlResource", "Object", define_XmlResource};

}  // namespace
}  // namespace corvisto
