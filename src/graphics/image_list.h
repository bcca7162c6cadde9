// How controls use image lists.
//
//   notebook.SetImageList(use_image_list(notebook, list));             // set_image_list
//   control.SetImageList(own_image_list(control, list, which), which);  // assign_image_list
//   return wrap_ImageList_shared(notebook.GetImageList());              // get_image_list
//
// The toolkit is never told to own a list, because it would delete it from under the other controls that show its
// images. A list ends for the script with its owner, and is deleted once no control uses it.
#pragma once

#include <wx/imaglist.h>
#include <wx/window.h>

#include "core/binding/value.h"

namespace corvisto {

// Notes that `list`, which may be null, is now the control's list number `slot`, and returns it. A list that the
// control owned in that slot ends.
wxImageList* use_image_list(wxWindow& control, wxImageList* list, int slot = 0);

// The same, and the control becomes the owner. ArgumentError if the list has one.
wxImageList* own_image_list(wxWindow& control, wxImageList* list, int slot = 0);

// Nil for none, and for a list that has ended with its owner.
Value wrap_ImageList_shared(const wxImageList* list);

}  // namespace corvisto
