// The `evt_` methods that connect a block to fixed event types.
#pragma once

#include <wx/event.h>

#include <vector>

namespace corvisto {

// Which sources a method's arguments select. The value is the number of arguments.
enum class Ids { any, one, range };

struct EventMethod {
  const char* name;
  Ids ids;
  std::vector<wxEventType> types;
};

std::vector<EventMethod> event_methods();

}  // namespace corvisto
