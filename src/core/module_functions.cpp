// The module functions of Wx.

#include "core/app.h"
#include "core/binding/binding.h"
#include "core/startup.h"

namespace corvisto {

void define_module_functions() {
  ModuleBuilder().function<current_app_object>("get_app").function(
      "yield", [] { return !current_app_object().is_false() && yield_to_toolkit(); });
  register_wrapper_factories();
}

}  // namespace corvisto
