// The least that an extension can do for the same results: no checks, no lifetimes, no protection. It is the
// yardstick of bin/bench and is never installed.

#define RUBY_DONT_SUBST
#include <ruby.h>
#include <wx/listctrl.h>
#include <wx/wx.h>

namespace {

// Init_floor fills these in before it defines the methods that read them, so get_size, the close
// handler and app_new find them set.
VALUE size_class, event_class;
ID on_init;

// With no free function, collecting a wrapper of this type leaves its C++ object alone. Apps,
// frames, device contexts, lists and events are wrapped this way.
const rb_data_type_t unowned_type{"unowned"};
// Here Ruby owns the object: get_size puts a copy on the heap, and it is deleted with its wrapper.
// It may be freed immediately because the deleter does not call back into Ruby.
const rb_data_type_t size_type{.wrap_struct_name = "size",
                               .function = {.dfree = [](void* size) { delete static_cast<wxSize*>(size); }},
                               .flags = RUBY_TYPED_FREE_IMMEDIATELY};

// The pointer was stored as void*, so T must be the very type that was wrapped. A cast to a base
// class would not adjust the address.
template <class T>
T& unwrap(VALUE self) {
  return *static_cast<T*>(DATA_PTR(self));
}

// The length is passed along, so a zero byte inside the Ruby string does not cut the text short.
wxString to_string(VALUE string) { return wxString::FromUTF8(RSTRING_PTR(string), RSTRING_LEN(string)); }

VALUE to_ruby(const wxString& text) {
  const wxScopedCharBuffer bytes = text.utf8_str();
  return rb_utf8_str_new(bytes.data(), bytes.length());
}

VALUE frame_new(VALUE klass) { return TypedData_Wrap_Struct(klass, &unowned_type, new wxFrame(nullptr, wxID_ANY, "")); }

VALUE get_id(VALUE self) { return INT2NUM(unwrap<wxFrame>(self).GetId()); }

VALUE get_size(VALUE self) {
  return TypedData_Wrap_Struct(size_class, &size_type, new wxSize(unwrap<wxFrame>(self).GetSize()));
}

VALUE get_name(VALUE self) { return to_ruby(unwrap<wxFrame>(self).GetName()); }

VALUE set_name(VALUE self, VALUE name) {
  unwrap<wxFrame>(self).SetName(to_string(name));
  return Qnil;
}

// Close is true when a handler took the event and did not veto it. A block bound by evt_close
// counts as such a handler and replaces the default one, so the frame then stays.
VALUE close_frame(VALUE self) { return unwrap<wxFrame>(self).Close() ? Qtrue : Qfalse; }

VALUE evt_close(VALUE self) {
  const VALUE block = rb_block_proc();
  // The block is held by a C++ lambda, where the garbage collector does not look. Registering it
  // keeps it alive until the process ends.
  rb_gc_register_mark_object(block);
  unwrap<wxFrame>(self).Bind(wxEVT_CLOSE_WINDOW, [block, call = rb_intern("call")](wxCloseEvent& event) {
    rb_funcall(block, call, 1, TypedData_Wrap_Struct(event_class, &unowned_type, &event));
  });
  return Qnil;
}

VALUE dc_new(VALUE klass) {
  auto* const bitmap = new wxBitmap(64, 64);
  return TypedData_Wrap_Struct(klass, &unowned_type, new wxMemoryDC(*bitmap));
}

VALUE draw_line(VALUE self, VALUE x1, VALUE y1, VALUE x2, VALUE y2) {
  unwrap<wxMemoryDC>(self).DrawLine(NUM2INT(x1), NUM2INT(y1), NUM2INT(x2), NUM2INT(y2));
  return Qnil;
}

// A virtual list stores no texts. It asks these overrides for them when it needs them, and they
// pass the question on to the Ruby object.
struct VirtualList : wxListCtrl {
  VirtualList(wxWindow* parent) : wxListCtrl(parent, wxID_ANY, {}, {}, wxLC_REPORT | wxLC_VIRTUAL) {
    InsertColumn(0, "");
    SetItemCount(1);
  }
  wxString OnGetItemText(long item, long column) const override {
    static const ID method = rb_intern("on_get_item_text");
    return to_string(rb_funcall(self, method, 2, LONG2NUM(item), LONG2NUM(column)));
  }
  int OnGetItemImage(long item) const override {
    static const ID method = rb_intern("on_get_item_image");
    return NUM2INT(rb_funcall(self, method, 1, LONG2NUM(item)));
  }
  // Ruby is asked whether it has the method, but the answer is not used. A null pointer means that
  // the item has no colours or font of its own.
  wxItemAttr* OnGetItemAttr(long) const override {
    static const ID method = rb_intern("on_get_item_attr");
    rb_respond_to(self, method);
    return nullptr;
  }
  // list_new sets this after the constructor has returned, so the constructor must not do anything
  // that calls an override.
  VALUE self;
};

VALUE list_new(VALUE klass, VALUE frame) {
  auto* const list = new VirtualList(&unwrap<wxFrame>(frame));
  list->self = TypedData_Wrap_Struct(klass, &unowned_type, list);
  rb_gc_register_mark_object(list->self);
  return list->self;
}

VALUE get_item_text(VALUE self, VALUE item) { return to_ruby(unwrap<VirtualList>(self).GetItemText(NUM2INT(item))); }

VALUE app_new(VALUE klass) {
  auto* const app = new wxApp;
  // This app object replaces the one that start_toolkit installed. The toolkit was started with
  // that other object, so OnInitGui is called by hand for this one.
  wxApp::SetInstance(app);
  const VALUE self = TypedData_Wrap_Struct(klass, &unowned_type, app);
  app->SetAppName("floor");
  app->OnInitGui();
  if (rb_respond_to(self, on_init)) rb_funcall(self, on_init, 0);
  return self;
}

void start_toolkit() {
  static char program[] = "floor";
  char* argv[] = {program, nullptr};
  int argc = 1;
  // The app object has to be installed before wxEntryStart, which works with the instance it
  // finds.
  wxApp::SetInstance(new wxApp);
  wxEntryStart(argc, argv);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void Init_floor() {
  // If the process already has an app object, the toolkit is taken as it is and not started a
  // second time.
  if (!wxTheApp) start_toolkit();
  const VALUE floor = rb_define_module("Floor");
  auto define_class = [=](const char* name) {
    const VALUE klass = rb_define_class_under(floor, name, rb_cObject);
    // Without an allocator Ruby cannot make an instance that has no C++ object behind it. The
    // classes that scripts create get a "new" of their own instead, and Size and Event have none.
    rb_undef_alloc_func(klass);
    return klass;
  };
  on_init = rb_intern("on_init");
  const VALUE app = define_class("App");
  rb_define_singleton_method(app, "new", app_new, 0);

  size_class = define_class("Size");
  event_class = define_class("Event");

  const VALUE frame = define_class("Frame");
  rb_define_singleton_method(frame, "new", frame_new, 0);
  rb_define_method(frame, "get_id", get_id, 0);
  rb_define_method(frame, "get_size", get_size, 0);
  rb_define_method(frame, "get_name", get_name, 0);
  rb_define_method(frame, "set_name", set_name, 1);
  rb_define_method(frame, "close", close_frame, 0);
  rb_define_method(frame, "evt_close", evt_close, 0);

  const VALUE dc = define_class("MemoryDC");
  rb_define_singleton_method(dc, "new", dc_new, 0);
  rb_define_method(dc, "draw_line", draw_line, 4);

  const VALUE list = define_class("ListCtrl");
  rb_define_singleton_method(list, "new", list_new, 1);
  rb_define_method(list, "get_item_text", get_item_text, 1);
}
