// Wx::NotebookSizer.

#include "platform/notebook_sizer.h"

#include "core/binding/binding.h"

namespace corvisto {
namespace {

void define_NotebookSizer(HandWritten<wxNotebookSizer> klass) {
  klass.constructor([](wxNotebook& notebook) { return new wxNotebookSizer(&notebook); })
      .method<&wxSizer::Layout>("recalc_sizes")
      .method<&wxSizer::CalcMin>("calc_min")
      .method<&wxNotebookSizer::GetNotebook>("get_notebook");
}

const ClassRegistrar notebook_sizer_class{"NotebookSizer", "Sizer", define_NotebookSizer};

}  // namespace
}  // namespace corvisto
