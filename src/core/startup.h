// The steps of the entry point that have files of their own.
#pragma once

namespace corvisto {

void define_module_functions();
void register_wrapper_factories();
// Goes on silently if there is no display.
void start_toolkit();
void define_constants();
void define_stock_objects();

}  // namespace corvisto
