// The least that an extension can do for the same results: no checks, no lifetimes, no protection. It is the
// yardstick of bin/bench and is never installed.

#define RUBY_DONT_SUBST
#include <ruby.h>
#include <wx/wx.h>

namespace {

VALUE size_class, event_class;

const rb_data_type_t unowned_type{"unowned"};
const rb_data_type_t size_type{.wrap_struct_name = "size",
                               .function = {.dfree = [](void* size) { delete static_cast<wxSize*>(size); }},
                               .flags = RUBY_TYPED_FREE_IMMEDIATELY};

template <class T>
T& unwrap(VALUE self) {
  return *static_cast<T*>(DATA_PTR(self));
}

wxString to_string(VALUE string) { return wxString::FromUTF8(RSTRING_PTR(string), RSTRING_LEN(string)); }

VALUE frame_new(VALUE klass) { return TypedData_Wrap_Struct(klass, &unowned_type, new wxFrame(nullptr, wxID_ANY, "")); }

VALUE get_id(VALUE self) { return INT2NUM(unwrap<wxFrame>(self).GetId()); }

VALUE get_size(VALUE self) {
  return TypedData_Wrap_Struct(size_class, &size_type, new wxSize(unwrap<wxFrame>(self).GetSize()));
}

VALUE get_name(VALUE self) {
  const wxString name = unwrap<wxFrame>(self).GetName();
  const wxScopedCharBuffer bytes = name.utf8_str();
  return rb_utf8_str_new(bytes.data(), bytes.length());
}

VALUE set_name(VALUE self, VALUE name) {
  unwrap<wxFrame>(self).SetName(to_string(name));
  return Qnil;
}

VALUE close_frame(VALUE self) { return unwrap<wxFrame>(self).Close() ? Qtrue : Qfalse; }

VALUE evt_close(VALUE self) {
  const VALUE block = rb_block_proc();
  rb_gc_register_mark_object(block);
  unwrap<wxFrame>(self).Bind(wxEVT_CLOSE_WINDOW, [block, call = rb_intern("call")](wxCloseEvent& event) {
    rb_funcall(block, call, 1, TypedData_Wrap_Struct(event_class, &unowned_type, &event));
  });
  return Qnil;
}

void start_toolkit() {
  static char program[] = "floor";
  char* argv[] = {program, nullptr};
  int argc = 1;
  wxApp::SetInstance(new wxApp);
  wxEntryStart(argc, argv);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void Init_floor() {
  if (!wxTheApp) start_toolkit();
  const VALUE floor = rb_define_module("Floor");
  auto define_class = [=](const char* name) {
    const VALUE klass = rb_define_class_under(floor, name, rb_cObject);
    rb_undef_alloc_func(klass);
    return klass;
  };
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
}
