// Wx::ToolBar.

#include "windows/tool_bar.h"

#include "core/binding/binding.h"
#include "platform/native_bars.h"

namespace corvisto {
namespace {

using Tool = wxToolBarToolBase;
using Help = Optional<wxString>;
using OptionalBitmap = Optional<wxBitmap>;
using ClientData = Optional<Value>;

// What the binding keeps beside each tool: the script's data and, for a tool made by
// insert_control, the watch that removes the tool when its control ends.
struct ToolState {
  Retained client_data;
  Watch control_end;
};

// Where a new tool can go.
struct Position : Rule<int> {
  static Position from(Value value) { return {value_to_int(value)}; }
  void check(wxToolBar& bar) const {
    // The end counts as a position: with three tools, 0 to 3 are accepted, and 3 appends.
    // delete_tool_by_pos stops one earlier, since it needs a tool that exists.
    refuse_unless(value >= 0 && std::cmp_less_equal(value, bar.GetToolsCount()), "there is no such position");
  }
};

struct ToolId : Rule<int> {
  static ToolId from(Value value) { return {value_to_int(value)}; }
  // Methods that take a ToolId may use the result of FindById without a test for null, as
  // set_tool_client_data does.
  void check(wxToolBar& bar) const { refuse_unless(bar.FindById(value), "there is no such tool"); }
};

struct ToolKind : Rule<wxItemKind> {
  static ToolKind from(Value value) {
    const int kind = value_to_int(value);
    // Other numbers are not refused but give a normal tool, even wxITEM_SEPARATOR.
    return {kind == wxITEM_CHECK || kind == wxITEM_RADIO ? wxItemKind(kind) : wxITEM_NORMAL};
  }
};

// Ruby's class tree is no guide to what the toolkit counts as a control.
struct Control : Rule<wxControl*> {
  static Control from(Value value) {
    auto* const control = dynamic_cast<wxControl*>(&value_to_ref<wxWindow>(value));
    if (!control) fail_type(value, "a control");
    return {control};
  }
  void check(wxToolBar& bar) const {
    // The watch set by insert_control finds the bar through the control's parent, so the two must
    // belong together.
    refuse_unless(value->GetParent() == &bar, "the control is not a child of the tool bar");
    // position_of stops at the first match, so a control may stand for one tool only.
    if (is_tool(*value)) fail(rb_eArgError, "this control is on the tool bar already");
  }
};

int position_of(const wxToolBar& bar, const wxWindow& control) {
  for (size_t i = 0; i < bar.GetToolsCount(); ++i) {
    const Tool& tool = *bar.GetToolByPos(i);
    // IsControl comes first because the toolkit asserts when GetControl is called on a tool of
    // another kind.
    if (tool.IsControl() && tool.GetControl() == &control) return i;
  }
  return wxNOT_FOUND;
}

// The toolkit can only remove a tool by its id, which need not be unique, or else delete it at once together
// with its control.
struct ToolRemover : wxToolBar {
  struct ControlReleaser : Tool {
    // A tool destroys its control in its destructor if its style says that it has one. Turned into
    // a separator, it leaves the control alone. The style is protected, hence the derived struct.
    static void release(Tool& tool) { tool.*& ControlReleaser::m_toolStyle = wxTOOL_STYLE_SEPARATOR; }
  };

  // Gives the tool's control, which lives on, if it had one.
  static wxControl* remove(wxToolBar& bar, int position) {
    Tool* const tool = bar.GetToolByPos(position);
    // Read before release changes the style, after which IsControl would be false and the control
    // lost to the caller.
    wxControl* const control = tool->IsControl() ? tool->GetControl() : nullptr;
    (bar.*&ToolRemover::DoDeleteTool)(position, tool);
    (bar.*&ToolRemover::m_tools).DeleteObject(tool);
    // The control may live on without the tool, so the tool's interest in its end is given up
    // here.
    attached<ToolState>(*tool).control_end.reset();
    ControlReleaser::release(*tool);
    // By now the tool is off the native bar and out of the list, so neither is left with a pointer
    // to it.
    delete_object(tool);
    return control;
  }
};

bool delete_tool_by_pos(wxToolBar& bar, int position) {
  refuse_unless(position >= 0 && std::cmp_less(position, bar.GetToolsCount()), "there is no such position");
  // The tool goes first and its control second, so the control is no longer a tool when it is
  // destroyed.
  if (wxControl* control = ToolRemover::remove(bar, position)) destroy_window(*control);
  return true;
}

// An id that is not on the bar gives false instead of an error. Where tools share an id, one call
// deletes one of them.
bool delete_tool(wxToolBar& bar, int id) { return bar.FindById(id) && delete_tool_by_pos(bar, bar.GetToolPos(id)); }

// Unlike delete_tool, this drops the pointer that remove returns and leaves the control alive as a
// child of the bar. It is then no tool, so Control accepts it again for add_control or
// insert_control.
void remove_tool(wxToolBar& bar, int id) {
  if (bar.FindById(id)) ToolRemover::remove(bar, bar.GetToolPos(id));
}

// A control that ends takes its tool with it. A bar that is being destructed is no wxToolBar any more.
bool insert_control(wxToolBar& bar, size_t position, wxControl* control) {
  Tool* const tool = bar.InsertControl(position, control);
  if (!tool) return false;
  // The block holds only the control and looks up bar and position when it runs, since tools put
  // in or taken out meanwhile shift the positions.
  attached<ToolState>(*tool).control_end.reset(&handle_of(control), [control] {
    auto* const bar = dynamic_cast<wxToolBar*>(control->GetParent());
    // is_tool rules out wxNOT_FOUND, which remove would otherwise get as a position.
    if (bar && is_tool(*control)) ToolRemover::remove(*bar, position_of(*bar, *control));
  });
  return true;
}

// False is stored as nil, so a script that sets false reads back nil.
void set_client_data(Tool& tool, Value data) { attached<ToolState>(tool).client_data = data.is_false() ? nil : data; }

// The toolkit wants a bitmap for every tool.
wxBitmap or_blank(const wxBitmap& bitmap) {
  if (bitmap.IsOk()) return bitmap;
  // A new image is black all over, and black is made its mask colour, so the whole bitmap is
  // transparent.
  wxImage blank(16, 16);
  blank.SetMaskColour(0, 0, 0);
  return blank;
}

void insert_tool(wxToolBar& bar, Position position, int id, const wxString& label, OptionalBitmap bitmap,
                 OptionalBitmap disabled, Optional<ToolKind> kind, Help short_help, Help long_help, ClientData data) {
  // Only the main bitmap gets a blank in its place. The one for the disabled state is passed on as
  // it came.
  Tool* const tool = bar.InsertTool(position, id, label, or_blank(bitmap), disabled.value, kind, short_help, long_help);
  if (tool) set_client_data(*tool, data);
}

// The position after the last tool, where an insertion appends.
Position end_of(const wxToolBar& bar) { return {static_cast<int>(bar.GetToolsCount())}; }

// The first of the remaining arguments picks one of two forms. A wrapped object, such as a bitmap,
// means the long form that starts with the disabled bitmap. Anything else, nil included, means the
// short form: add_tool(5, "Bold", bitmap, "Bold text", 1) gives the short help and then the kind,
// here a check tool.
void add_tool(wxToolBar& bar, int id, const wxString& label, OptionalBitmap bitmap, Arguments rest) {
  if (rest[0].is_data()) {
    rest.apply([&](OptionalBitmap disabled, Optional<ToolKind> kind, Help short_help, Help long_help, ClientData data) {
      insert_tool(bar, end_of(bar), id, label, bitmap, disabled, kind, short_help, long_help, data);
    });
  } else {
    rest.apply([&](Help short_help, Optional<ToolKind> kind) {
      insert_tool(bar, end_of(bar), id, label, bitmap, {}, kind, short_help, {}, {});
    });
  }
}

// The kind is fixed by the template argument, so the script cannot pass one to add_check_tool or
// add_radio_tool.
template <wxItemKind Kind>
void add_toggle_tool(wxToolBar& bar, int id, const wxString& label, OptionalBitmap bitmap, OptionalBitmap disabled,
                     Help short_help, Help long_help, ClientData data) {
  insert_tool(bar, end_of(bar), id, label, bitmap, disabled, {{Kind}, true}, short_help, long_help, data);
}

// An unknown id gives nil here, while set_tool_client_data refuses it through ToolId.
Value get_tool_client_data(wxToolBar& bar, int id) {
  const Tool* const tool = bar.FindById(id);
  return tool ? attached<ToolState>(*tool).client_data.get() : nil;
}

// GTK lays a bar out in sums of pixels.
struct Spacing : Rule<int> {
  static Spacing from(Value value) { return {value_to_int(value)}; }
  void check(const wxToolBar&) const { refuse_unless(value >= 0 && value <= 1024, "a space must be from 0 to 1024"); }
};

// Every bitmap is scaled to it.
void set_tool_bitmap_size(wxToolBar& bar, wxSize size) {
  // The smaller side is tested for the lower bound and the larger for the upper: 16 by 0 fails the
  // first test, 16 by 2000 the second, and 1024 by 1024 passes.
  refuse_unless(std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= 1024, "a side must be from 1 to 1024");
  bar.SetToolBitmapSize(size);
}

// Methods that take a ToolId raise an error for an unknown id; delete_tool and remove_tool take a
// plain int and do not.
void define_tools(HandWritten<wxToolBar> klass) {
  klass.method<add_tool>("add_tool")
      .method<add_toggle_tool<wxITEM_CHECK>>("add_check_tool")
      .method<add_toggle_tool<wxITEM_RADIO>>("add_radio_tool")
      .method<insert_tool>("insert_tool")
      .method("add_control", [](wxToolBar& bar, Control control) { return insert_control(bar, end_of(bar), control); })
      .method("insert_control",
              [](wxToolBar& bar, Position position, Control control) { insert_control(bar, position, control); })
      .action<&wxToolBar::AddSeparator>("add_separator")
      .method("insert_separator", [](wxToolBar& bar, Position position) { bar.InsertSeparator(position); })
      .method<delete_tool>("delete_tool")
      .method<delete_tool_by_pos>("delete_tool_by_pos")
      .method<remove_tool>("remove_tool")
      .method<&wxToolBar::Realize>("realize")
      .method("enable_tool", [](wxToolBar& bar, ToolId id, TrueOnly enabled) { bar.EnableTool(id, enabled); })
      .method("toggle_tool", [](wxToolBar& bar, ToolId id, TrueOnly toggled) { bar.ToggleTool(id, toggled); })
      .method<&wxToolBar::GetToolEnabled>("get_tool_enabled")
      .method<&wxToolBar::GetToolState>("get_tool_state")
      .method<get_tool_client_data>("get_tool_client_data")
      .method("set_tool_client_data",
              [](wxToolBar& bar, ToolId id, Value data) { set_client_data(*bar.FindById(id), data); })
      .method<&wxToolBar::GetToolLongHelp>("get_tool_long_help")
      .method<&wxToolBar::SetToolLongHelp>("set_tool_long_help")
      .method<&wxToolBar::GetToolShortHelp>("get_tool_short_help")
      .method<&wxToolBar::SetToolShortHelp>("set_tool_short_help");
}

void define_ToolBar(HandWritten<wxToolBar> klass) {
  klass
      .constructor([](Parent parent, Typed<int, wxID_ANY> id, Typed<wxPoint> position, Typed<wxSize> size,
                      Typed<Style, long{wxNO_BORDER} | wxTB_HORIZONTAL> style) {
        return new wxToolBar(parent, id, position, size, style, "panel");
      })
      .method<&wxToolBar::GetToolMargins>("get_margins")
      .method("set_margins", [](wxToolBar& bar, Spacing x, Spacing y) { platform::set_tool_bar_margins(bar, x, y); })
      .method<&wxToolBar::GetToolBitmapSize>("get_tool_bitmap_size")
      .method<set_tool_bitmap_size>("set_tool_bitmap_size")
      .method<&wxToolBar::GetToolSize>("get_tool_size")
      .method<&wxToolBar::GetToolPacking>("get_tool_packing")
      .method("set_tool_packing", [](wxToolBar& bar, Spacing packing) { platform::set_tool_packing(bar, packing); })
      .method<&wxToolBar::GetToolSeparation>("get_tool_separation")
      .method("set_tool_separation",
              [](wxToolBar& bar, Spacing separation) { platform::set_tool_separation(bar, separation); })
      .method<&wxToolBar::SetRows>("set_rows")
      .method<&wxToolBar::SetMaxRowsCols>("set_max_rows_cols")
      .method<&wxToolBar::GetMaxRows>("get_max_rows")
      .method<&wxToolBar::GetMaxCols>("get_max_cols");
  define_tools(klass);
}

const ClassRegistrar tool_bar_class{"ToolBar", "Window", define_ToolBar};

}  // namespace

// Being a child of the bar is not enough: a control that was never added, or that remove_tool took
// off, is not a tool.
bool is_tool(const wxWindow& window) {
  auto* const bar = dynamic_cast<const wxToolBar*>(window.GetParent());
  return bar && position_of(*bar, window) != wxNOT_FOUND;
}

}  // namespace corvisto
