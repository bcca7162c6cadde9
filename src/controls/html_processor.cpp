// Wx::HtmlProcessor: a script's filter over the source of every page that a window shows.

#include <wx/html/htmlproc.h>

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// Only the source reaches the script; the priority and the enabled flag stay the toolkit's.
class TsmHtmlProcessor : public wxHtmlProcessor {
 public:
  explicit TsmHtmlProcessor(Value self) : m_self(self) {}

  // A failure leaves the text as it was.
  wxString Process(const wxString& text) const override {
    return callback_or(text, [&] { return value_to_string(call<"process">(m_self.get(), text)); });
  }

 private:
  Retained m_self;
};

void define_HtmlProcessor(Generated<wxHtmlProcessor> klass) {
  klass
      .constructor([](Self self) { return new TsmHtmlProcessor(self); })
      // What a script's `super` reaches. Calling the toolkit's Process would come back here.
      .method("process", [](wxHtmlProcessor&, const wxString& text) { return text; })
      .method<&wxHtmlProcessor::GetPriority>("get_priority")
      .method("enable", [](wxHtmlProcessor& processor, Optional<bool, true> enable) { processor.Enable(enable); })
      .method<&wxHtmlProcessor::IsEnabled>("is_enabled");
}

const ClassRegistrar html_processor_class{"HtmlProcessor", "Object", define_HtmlProcessor};

}  // namespace
}  // namespace corvisto
