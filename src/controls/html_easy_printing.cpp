// Wx::HtmlEasyPrinting. The dialogs of printing are GTK's own and run loops of their own.

#include <wx/filesys.h>
#include <wx/html/htmprint.h>

#include <memory>

#include "core/binding/binding.h"
#include "platform/print_dialogs.h"

namespace corvisto {
namespace {

// The toolkit keeps a plain pointer to the parent, and would give an ended one to its dialogs and previews.
struct ParentFrame {
  Watch end;
};

constexpr auto new_printing = [](Optional<wxString, "Printing"> name, Optional<wxFrame*> parent) {
  auto* const printing = new wxHtmlEasyPrinting(name, parent);
  // Each print asks for a printer, as the first one does.
  printing->SetPromptMode(wxHtmlEasyPrinting::Prompt_Always);
  if (parent.value) {
    attached<ParentFrame>(*printing).end.reset(&handle_of(parent.value),
                                               [printing] { printing->SetParentWindow(nullptr); });
  }
  return printing;
};

// A call that shows a dialog and waits for it.
template <auto Function, class... Parameters>
auto modal(wxHtmlEasyPrinting& printing, Parameters... arguments) {
  require_display();
  const EventLoop loop(printing.GetParentWindow(), platform::cancel_print_dialogs);
  return (printing.*Function)(arguments...);
}

// The name of a page file. The toolkit would put the name of one that it cannot open into its message as the format.
struct PageFile : Rule<wxString> {
  static PageFile from(Value value) { return {value_to_string(value)}; }

  void check(wxHtmlEasyPrinting&) const {
    wxFileSystem files;
    const std::unique_ptr<wxFSFile> file(
        files.OpenFile(wxFileExists(value) ? wxFileSystem::FileNameToURL(value) : value));
    refuse_unless(file != nullptr, "the page cannot be opened");
  }
};

bool print_file(wxHtmlEasyPrinting& printing, PageFile file) {
  return modal<&wxHtmlEasyPrinting::PrintFile>(printing, file.value);
}

bool print_text(wxHtmlEasyPrinting& printing, const wxString& text, Optional<wxString> base_path) {
  return modal<&wxHtmlEasyPrinting::PrintText>(printing, text, base_path.value);
}

void page_setup(wxHtmlEasyPrinting& printing) { modal<&wxHtmlEasyPrinting::PageSetup>(printing); }

// The toolkit no longer has a dialog that only chooses the printer, so this is the print dialog, which keeps the
// settings for the next print.
void printer_setup(wxHtmlEasyPrinting& printing) {
  require_display();
  const EventLoop loop(printing.GetParentWindow(), platform::cancel_print_dialogs);
  platform::choose_printer(*printing.GetPrintData(), printing.GetParentWindow());
}

bool preview_text(wxHtmlEasyPrinting& printing, const wxString& text, Optional<wxString> base_path) {
  require_display();
  return printing.PreviewText(text, base_path);
}

bool preview_file(wxHtmlEasyPrinting& printing, PageFile file) {
  require_display();
  return printing.PreviewFile(file);
}

void define_HtmlEasyPrinting(Generated<wxHtmlEasyPrinting> klass) {
  klass.constructor<Identity::registered>(new_printing)
      .method<preview_file>("preview_file")
      .method<preview_text>("preview_text")
      .method<print_file>("print_file")
      .method<print_text>("print_text")
      .method<printer_setup>("printer_setup")
      .method<page_setup>("page_setup")
      .method("set_header", [](wxHtmlEasyPrinting& printing, const wxString& header,
                               Optional<int, wxPAGE_ALL> pages) { printing.SetHeader(header, pages); })
      .method("set_footer", [](wxHtmlEasyPrinting& printing, const wxString& footer, Optional<int, wxPAGE_ALL> pages) {
        printing.SetFooter(footer, pages);
      });
}

const ClassRegistrar html_easy_printing_class{"HtmlEasyPrinting", "Object", define_HtmlEasyPrinting};

}  // namespace
}  // namespace corvisto
