// Wx::ClassInfo, and the toolkit class names that the window finders know.

#include "core/binding/binding.h"
#include "core/startup.h"

namespace corvisto {
namespace {

// Each of these stands for the toolkit class of the same name behind "wx".
constexpr const char* findable_classes[] = {"Bitmap",
                                            "BitmapButton",
                                            "Brush",
                                            "Button",
                                            "CalendarCtrl",
                                            "CheckBox",
                                            "CheckListBox",
                                            "Choice",
                                            "ComboBox",
                                            "Colour",
                                            "ColourData",
                                            "Cursor",
                                            "DC",
                                            "Dialog",
                                            "Event",
                                            "EvtHandler",
                                            "Font",
                                            "FontData",
                                            "Frame",
                                            "Gauge",
                                            "Icon",
                                            "Image",
                                            "IndividualLayoutConstraint",
                                            "LayoutConstraints",
                                            "List",
                                            "Mask",
                                            "MenuBar",
                                            "Notebook",
                                            "Palette",
                                            "Panel",
                                            "Pen",
                                            "Region",
                                            "ScrollBar",
                                            "Sizer",
                                            "Slider",
                                            "StatusBar",
                                            "SpinButton",
                                            "SpinCtrl",
                                            "StaticLine",
                                            "TextCtrl",
                                            "ToolBar",
                                            "ToolTip",
                                            "Validator",
                                            "Window",
                                            "ListCtrl",
                                            "ListBox",
                                            "TreeCtrl",
                                            "RadioBox",
                                            "RadioButton",
                                            "StaticText",
                                            "StaticBitmap"};

void define_ClassInfo(HandWritten<wxClassInfo> klass) {
  klass.method("get_class_name", [](wxClassInfo& info) { return wxString(info.GetClassName()); });
}

const ClassRegistrar class_info_class{"ClassInfo", "Object", define_ClassInfo};

}  // namespace

void register_wrapper_factories() {
  for (const char* name : findable_classes) {
    register_wrapper_factory({wxString("wx") + name, ClassRegistrar::class_named(name)});
  }
  for (const char* name : {"wxGenericCalendarCtrl", "wxGtkCalendarCtrl"}) {
    register_wrapper_factory({name, ClassRegistrar::class_named("CalendarCtrl")});
  }
}

}  // namespace corvisto
