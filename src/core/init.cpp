// The entry point of the extension.

#include <wx/scopeguard.h>

#include "core/binding/binding.h"
#include "core/startup.h"

extern "C" [[gnu::visibility("default")]] void Init_wxCorvisto() {
  using namespace corvisto;
  auto start = [](VALUE, int, const VALUE*) -> VALUE {
    // All that this makes, some 2,500 names and 2,000 methods, lasts as long as the process, so a collection in
    // between would only mark it. The objects that it allocates on the way would start two, one of them major.
    const wxScopeGuard enable_collection = wxMakeGuard(rb_gc_enable);
    if (RTEST(rb_gc_disable())) enable_collection.Dismiss();  // The script has turned collection off itself.

    init_object_registry();
    init_error_handling();
    ClassRegistrar::define_all();
    define_module_functions();
    start_toolkit();
    define_constants();  // Last, because the stock objects exist only once the toolkit runs.
    return Qnil;
  };
  boundary(Qnil, 0, nullptr, start, Failure::none);
}
