// Wx::TextCtrl and Wx::TextAttr.

#include <wx/file.h>

#include "core/binding/binding.h"
#include "platform/text_editing.h"
#include "windows/bounded_size.h"
#include "windows/window.h"

namespace corvisto {
namespace {

// A change in the middle of which the toolkit sends the text event.
template <class Change>
auto write(wxTextCtrl& text, Change change) {
  // The guard needs a name: a temporary would end at this semicolon, before the change. As a local
  // it lasts until the change has returned, and so covers the text event sent in the middle.
  const platform::Writing writing(changeable(text));
  return change(text);
}

// Turns a method of the toolkit into a function that can be bound and runs inside `write`. The
// bindings below spell out the parameter types, since nothing is there to deduce them from;
// append_value lets them be deduced from its arguments.
template <auto Method, class... Parameters>
auto written(wxTextCtrl& text, Parameters... arguments) {
  return write(text, [&](wxTextCtrl& control) { return (control.*Method)(arguments...); });
}

// A whole new text is no edit that could be undone.
void set_value(wxTextCtrl& text, const wxString& value) {
  changeable(text).SetValue(value);
  // Comes after SetValue, so the history begins with the new text and undo cannot bring back the
  // old one.
  platform::start_history(text);
}

// Files hold the bytes that scripts see, like file names. The toolkit would save in the locale's encoding, lose what
// that cannot spell, and miss a full disk.
const wxMBConv& file_encoding() { return *wxConvFileName; }

// The file that was last loaded or saved. It stands in for an empty name.
struct LastFile {
  wxString name;
};

bool load_file(wxTextCtrl& text, const wxString& name) {
  wxFile file;
  wxString contents;
  // The tests run from left to right. A missing file is caught before Open, which would log an
  // error of its own beside the message below. The contents are read completely before the control
  // is touched, so a failed load leaves its text, its modified mark and the remembered name as
  // they were.
  if (!wxFileExists(name) || !file.Open(name) || !file.ReadAll(&contents, file_encoding())) {
    wxLogError(_("File couldn't be loaded."));
    return false;
  }
  set_value(text, contents);
  // Follows the change of text, so a freshly loaded file counts as unmodified whatever setting the
  // text did to the mark.
  text.DiscardEdits();
  attached<LastFile>(text).name = name;
  return true;
}

bool save_file(wxTextCtrl& text, const wxString& given_name) {
  // After loading "a.txt", an empty name saves to "a.txt" again. If nothing has been loaded or
  // saved yet, the name stays empty and the next line refuses.
  const wxString name = given_name.empty() ? attached<LastFile>(text).name : given_name;
  refuse_unless(!name.empty(), "there is no file name");
  wxFile file;
  // `true` lets Create replace an existing file. Close is tested too, because a write error may
  // show up only then. After any failure the text still counts as modified and the remembered name
  // does not change.
  if (!file.Create(name, true) || !file.Write(text.GetValue(), file_encoding()) || !file.Close()) return false;
  text.DiscardEdits();
  attached<LastFile>(text).name = name;
  return true;
}

void on_drop_files(wxTextCtrl& text, wxDropFilesEvent& event) {
  // Of several dropped files only the first is loaded. The result can be ignored, as load_file has
  // logged any failure itself.
  if (event.GetNumberOfFiles() > 0) load_file(text, event.GetFiles()[0]);
}

// The script's `<<`. It returns the control itself, so calls can be chained. Values other than
// strings, small integers and floats add nothing.
Value append_value(wxTextCtrl& text, Self self, Value value) {
  if (value.is_string()) {
    written<&wxTextCtrl::AppendText>(text, value_to_string(value));
  } else if (value.is_small_integer()) {
    write(text, [number = value_to_int(value)](wxTextCtrl& control) { control << number; });
  } else if (value.is_float()) {
    // Two decimals, with a point in any locale: 3.14159 is added as "3.14".
    written<&wxTextCtrl::AppendText>(text, wxString::FromCDouble(value_to_double(value), 2));
  }
  return self;
}

wxPoint position_to_xy(wxTextCtrl& text, long position) {
  long x = 0;
  long y = 0;
  // Negative positions and those the toolkit rejects give (0, 0), the same answer as position 0,
  // so a caller cannot tell them apart.
  return position >= 0 && text.PositionToXY(position, &x, &y) ? wxPoint(x, y) : wxPoint(0, 0);
}

// Methods that edit the text go through `written`, and those that replace it go through set_value;
// `clear` is one of the latter, so it also restarts the undo history. A new method that changes
// the text should take one of these two ways.
void define_contents(Generated<wxTextCtrl> klass) {
  klass.method<&wxTextCtrl::GetValue>("get_value")
      .method<set_value>("set_value")
      .method<&wxTextCtrl::GetRange>("get_range")
      .method<&wxTextCtrl::GetLineText>("get_line_text")
      .method<&wxTextCtrl::GetLineLength>("get_line_length")
      .method<&wxTextCtrl::GetNumberOfLines>("get_number_of_lines")
      .method<written<&wxTextCtrl::AppendText, const wxString&>>("append_text")
      .method<written<&wxTextCtrl::WriteText, const wxString&>>("write_text")
      .method<written<&wxTextCtrl::Replace, long, long, const wxString&>>("replace")
      .method<written<&wxTextCtrl::Remove, long, long>>("remove")
      .method("clear", [](wxTextCtrl& text) { set_value(text, {}); })
      .method<written<&wxTextCtrl::EmulateKeyPress, const wxKeyEvent&>>("emulate_key_press")
      .method<&wxTextCtrl::IsModified>("is_modified")
      .method<&wxTextCtrl::DiscardEdits>("discard_edits")
      .method<load_file>("load_file")
      .method<save_file>("save_file")
      .method<on_drop_files>("on_drop_files")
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

// Copy leaves the text alone and is bound directly, while cut and paste go through `written`. Undo
// and redo, with their queries, come from the platform layer and not from wxTextCtrl, to match the
// history that start_history begins there.
void define_edit_commands(Generated<wxTextCtrl> klass) {
  klass.method<&wxTextCtrl::CanCopy>("can_copy")
      .method<&wxTextCtrl::Copy>("copy")
      .method<&wxTextCtrl::CanCut>("can_cut")
      .method<written<&wxTextCtrl::Cut>>("cut")
      .method<&wxTextCtrl::CanPaste>("can_paste")
      .method<written<&wxTextCtrl::Paste>>("paste")
      .method<platform::can_undo>("can_undo")
      .method("undo", [](wxTextCtrl& text) { platform::undo(changeable(text)); })
      .method<platform::can_redo>("can_redo")
      .method("redo", [](wxTextCtrl& text) { platform::redo(changeable(text)); });
}

void define_TextCtrl(Generated<wxTextCtrl> klass) {
  klass
      .constructor<Identity::registered>([](Parent parent, int id, Optional<wxString> text, Typed<wxPoint> position,
                                            Typed<wxSize> size, Optional<Style> style, OptionalValidator validator,
                                            Optional<wxString, "text"> name) {
        auto* const control = new BoundedSize<wxTextCtrl>(parent, id, text, position, size, style, validator, name);
        // Started once the control holds its initial text, so that text is not an edit the user
        // could undo.
        platform::start_history(*control);
        return control;
      })
      .method<&wxTextCtrl::IsMultiLine>("is_multi_line")
      .method<&wxTextCtrl::IsSingleLine>("is_single_line")
      .method<&wxTextCtrl::IsEditable>("is_editable")
      .method<&wxTextCtrl::SetEditable>("set_editable")
      .method<platform::set_max_length>("set_max_length")
      .method<&wxTextCtrl::SetStyle>("set_style")
      .method<&wxTextCtrl::SetDefaultStyle>("set_default_style");
  // These add their methods to the same class; they are split by topic.
  define_contents(klass);
  define_positions(klass);
  define_edit_commands(klass);
}

void define_TextAttr(Generated<wxTextAttr> klass) {
  klass
      .constructor([](const wxColour& text, Typed<wxColour> background, Typed<wxFont> font) {
        // Only the text colour has to be given as it is; the background and the font come in Typed
        // wrappers.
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
