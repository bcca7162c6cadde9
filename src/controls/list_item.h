// The records that a list control fills and reads.
#pragma once

#include <wx/listctrl.h>

#include "core/binding/binding.h"

namespace corvisto {

// The one Wx::ListItem that the module shares, pointed at an item that lives as long as `lender` does.
Value wrap_ListItem_shared(const wxListItem& item, Value lender);

// The one shared Wx::ListItemAttr, pointed at the attributes of the item behind `item_wrapper`; nil for none.
Value wrap_ListItemAttr_shared(const wxItemAttr* attributes, Value item_wrapper);

}  // namespace corvisto
