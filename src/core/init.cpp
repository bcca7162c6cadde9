// The entry point of the extension.

#include "core/binding/binding.h"
#include "core/startup.h"

extern "C" [[gnu::visibility("default")]] void Init_wxCorvisto() {
  using namespace corvisto;
  auto start = [](VALUE, int, const VALUE*) -> VALUE {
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
