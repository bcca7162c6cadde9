// Wx::HtmlWindow. It is a plain toolkit window: its virtual operations stay the toolkit's, and no self hash
// leads back to the script's object.

#include <wx/config.h>
#include <wx/html/htmlproc.h>
#include <wx/html/htmlwin.h>

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// No class of the module holds an HTML filter, so nothing that a script passes is one.
struct Filter : Rule<wxHtmlFilter*> {
  static Filter from(Value value) { fail_type(value, "an HTML filter"); }
};

// Nor a table of font sizes: anything but a data object stands for the toolkit's default sizes.
struct FontSizes : Rule<const int*> {
  static constexpr bool is_optional = true;
  static FontSizes from(Value value) {
    if (value.is_data()) fail_type(value, "nil in place of font sizes");
    return {nullptr};
  }
};

// The toolkit prints the title with the format. Of the script's text only the first "%s" stands for the title
// and "%%" for a percent sign; everything else is plain text.
wxString title_format(const wxString& text) {
  wxString format;
  bool has_title = false;
  for (auto c = text.begin(); c != text.end(); ++c) {
    const auto next = c + 1;
    if (*c != '%') {
      format += *c;
    } else if (next != text.end() && *next == '%') {
      format += "%%";
      ++c;
    } else if (next != text.end() && *next == 's' && !has_title) {
      format += "%s";
      has_title = true;
      ++c;
    } else {
      format += "%%";
    }
  }
  // The toolkit checks that its argument has a place in the format.
  return has_title ? format : format + "%.0s";
}

// The toolkit keeps a plain pointer to the frame, and would set the title of one that has ended.
struct RelatedFrame {
  Watch end;
};

void set_related_frame(wxHtmlWindow& window, wxFrame* frame, const wxString& format) {
  const wxString safe_format = title_format(format);
  window.SetRelatedFrame(frame, safe_format);
  RelatedFrame& related = attached<RelatedFrame>(window);
  related.end.reset(frame ? &handle_of(frame) : nullptr,
                    [&window, safe_format] { window.SetRelatedFrame(nullptr, safe_format); });
}

wxFrame* get_related_frame(wxHtmlWindow& window) {
  wxFrame* const frame = window.GetRelatedFrame();
  return has_ended(frame) ? nullptr : frame;
}

void read_customization(wxHtmlWindow& window, wxConfigBase& config, Optional<wxString> path) {
  window.ReadCustomization(&config, path);
}

// Whatever changes the store writes it to disk at once, as Wx::ConfigBase#write does.
void write_customization(wxHtmlWindow& window, wxConfigBase& config, Optional<wxString> path) {
  window.WriteCustomization(&config, path);
  config.Flush();
}

void define_HtmlWindow(Generated<wxHtmlWindow> klass) {
  klass
      .constructor<Identity::registered>(
          [](Required<Parent> parent, Optional<int, wxID_ANY> id, Typed<wxPoint> position, Typed<wxSize> size,
             Optional<Style, wxHW_SCROLLBAR_AUTO> style, Optional<wxString, "htmlWindow"> name) {
            return new wxHtmlWindow(parent, id, position, size, style, name);
          })
      .class_method("add_filter", [](Filter filter) { wxHtmlWindow::AddFilter(filter); })
      .class_method("add_global_processor",
                    [](wxHtmlProcessor& processor) { wxHtmlWindow::AddGlobalProcessor(adopt(&processor)); })
      .method<&wxHtmlWindow::SetPage>("set_page")
      .method<&wxHtmlWindow::AppendToPage>("append_to_page")
      .method<&wxHtmlWindow::LoadPage>("load_page")
      .method<&wxHtmlWindow::GetOpenedPage>("get_opened_page")
      .method<&wxHtmlWindow::GetOpenedAnchor>("get_opened_anchor")
      .method<&wxHtmlWindow::GetOpenedPageTitle>("get_opened_page_title")
      .method<set_related_frame>("set_related_frame")
      .method("get_related_frame", [](wxHtmlWindow& window) { return lookup_or_wrap(get_related_frame(window)); })
      .method("set_related_status_bar", [](wxHtmlWindow& window, int index) { window.SetRelatedStatusBar(index); })
      .method("set_fonts", [](wxHtmlWindow& window, const wxString& normal_face, const wxString& fixed_face,
                              FontSizes sizes) { window.SetFonts(normal_face, fixed_face, sizes); })
      .method<&wxHtmlWindow::SetBorders>("set_borders")
      .method<read_customization>("read_customization")
      .method<write_customization>("write_customization")
      .method<&wxHtmlWindow::HistoryBack>("history_back")
      .method<&wxHtmlWindow::HistoryForward>("history_forward")
      .method<&wxHtmlWindow::HistoryCanBack>("history_can_back")
      .method<&wxHtmlWindow::HistoryCanForward>("history_can_forward")
      .method<&wxHtmlWindow::HistoryClear>("history_clear")
      .method("add_processor",
              [](wxHtmlWindow& window, wxHtmlProcessor& processor) { window.AddProcessor(adopt(&processor)); })
      .method<&wxHtmlWindow::AcceptsFocusFromKeyboard>("accepts_focus_from_keyboard")
      .method<&wxHtmlWindow::OnSetTitle>("on_set_title");
}

const ClassRegistrar html_window_class{"HtmlWindow", "ScrolledWindow", define_HtmlWindow};

}  // namespace
}  // namespace corvisto
