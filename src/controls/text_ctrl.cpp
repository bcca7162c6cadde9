// Wx::TextCtrl and Wx::TextAttr.

#include "core/binding/binding.h"

namespace corvisto {
namespace {

Value append_value(wxTextCtrl& text, Self self, Value value) {
  if (value.is_string()) {
    text.AppendText(value_to_string(value));
  } else if (value.is_small_integer()) {
    text << value_to_int(value);
  } else if (value.is_float()) {
    text.AppendText(wxString::FromCDouble(value_to_double(value), 2));
  }
  return self;
}

wxPoint position_to_xy(wxTextCtrl& text, long position) {
  long x = 0;
  long y = 0;
  return position >= 0 && text.PositionToXY(position, &x, &y) ? wxPoint(x, y) : wxPoint(0, 0);
}

void define_contents(Generated<wxTextCtrl> klass) {
  klass.method<&wxTextCtrl::GetValue>("get_value")
      .method<&wxTextCtrl::SetValue>("set_value")
      .method<&wxTextCtrl::GetRange>("get_range")
      .method<&wxTextCtrl::GetLineText>("get_line_text")
      .method<&wxTextCtrl::GetLineLength>("get_line_length")
      .method<&wxTextCtrl::GetNumberOfLines>("get_number_of_lines")
      .method<&wxTextCtrl::AppendText>("append_text")
      .method<&wxTextCtrl::WriteText>("write_text")
      .method<&wxTextCtrl::Replace>("replace")
      .method<&wxTextCtrl::Remove>("remove")
      .method<&wxTextCtrl::Clear>("clear")
      .method<&wxTextCtrl::EmulateKeyPress>("emulate_key_press")
      .method<&wxTextCtrl::IsModified>("is_modified")
      .method<&wxTextCtrl::DiscardEdits>("discard_edits")
      .method("load_file", [](wxTextCtrl& text, const wxString& name) { return text.LoadFile(name); })
      .method("save_file", [](wxTextCtrl& text, const wxString& name) { return text.SaveFile(name); })
      .method<&wxTextCtrl::OnDropFiles>("on_drop_files")
      .hand_written()
      .method<append_value>("<<");
}

void define_positions(Generated<wxTextCtrl> klass) {
  klass.method<&wxTextCtrl::GetInsertionPoint>("get_insertion_point")
      .method<&wxTextCtrl::SetInsertionPoint>("set_insertion_point")
      .method<&wxTextCtrl::SetInsertionPointEnd>("set_insertion_point_end")
      .method<&wxTextCtrl::GetLastPosition>("get_last_position")
      .method<&wxTextCtrl::GetStringSelection>("get_string_selection")
      .method<&wxTextCtrl::SetSelection>("set_selection")
      .method<&wxTextCtrl::ShowPosition>("show_position")
      .method<&wxTextCtrl::XYToPosition>("xy_to_position")
      .hand_written()
      .method<position_to_xy>("position_to_xy");
}

void define_edit_commands(Generated<wxTextCtrl> klass) {
  klass.method<&wxTextCtrl::CanCopy>("can_copy")
      .method<&wxTextCtrl::Copy>("copy")
      .method<&wxTextCtrl::CanCut>("can_cut")
      .method<&wxTextCtrl::Cut>("cut")
      .method<&wxTextCtrl::CanPaste>("can_paste")
      .method<&wxTextCtrl::Paste>("paste")
      .method<&wxTextCtrl::CanUndo>("can_undo")
      .method<&wxTextCtrl::Undo>("undo")
      .method<&wxTextCtrl::CanRedo>("can_redo")
      .method<&wxTextCtrl::Redo>("redo");
}

void define_TextCtrl(Generated<wxTextCtrl> klass) {
  klass
      .constructor<Identity::registered>([](Parent parent, int id, Optional<wxString> text, Typed<wxPoint> position,
                                            Typed<wxSize> size, Optional<Style> style, OptionalValidator validator,
                                            Optional<wxString, "text"> name) {
        return new wxTextCtrl(parent, id, text, position, size, style, validator, name);
      })
      .method<&wxTextCtrl::IsMultiLine>("is_multi_line")
      .method<&wxTextCtrl::IsSingleLine>("is_single_line")
      .method<&wxTextCtrl::IsEditable>("is_editable")
      .method<&wxTextCtrl::SetEditable>("set_editable")
      .method<&wxTextCtrl::SetMaxLength>("set_max_length")
      .method<&wxTextCtrl::SetStyle>("set_style")
      .method<&wxTextCtrl::SetDefaultStyle>("set_default_style");
  define_contents(klass);
  define_positions(klass);
  define_edit_commands(klass);
}

void define_TextAttr(Generated<wxTextAttr> klass) {
  klass
      .constructor([](const wxColour& text, Typed<wxColour> background, Typed<wxFont> font) {
        return new wxTextAttr(text, background, font);
      })
      .method<&wxTextAttr::GetTextColour>("get_text_colour")
      .method<&wxTextAttr::GetBackgroundColour>("get_background_colour")
      .method<&wxTextAttr::GetFont>("get_font")
      .method<&wxTextAttr::HasTextColour>("has_text_colour")
      .method<&wxTextAttr::HasBackgroundColour>("has_background_colour")
      .method<&wxTextAttr::HasFont>("has_font")
      .method<&wxTextAttr::IsDefault>("is_default");
}

const ClassRegistrar text_ctrl_class{"TextCtrl", "Control", define_TextCtrl};
const ClassRegistrar text_attr_class{"TextAttr", "Object", define_TextAttr};

}  // namespace
}  // namespace corvisto
