// Reading and writing image files. Failure shows in the results alone; nothing is logged.
#pragma once

#include <wx/image.h>
#include <wx/stream.h>

#include <variant>

namespace corvisto {

// A bitmap type or a MIME type.
using ImageFormat = std::variant<wxBitmapType, wxString>;

// Leaves the image as it was unless the stream holds a whole one.
bool load_image(wxImage& image, wxInputStream& stream, const ImageFormat& format, int index = -1);
bool load_image(wxImage& image, const wxString& name, const ImageFormat& format, int index = -1);

// The stream stays where it is.
int count_images(wxInputStream& stream, wxBitmapType type);
int count_images(const wxString& name, wxBitmapType type);

// Nothing is written, and no file touched, unless the image can be put into the format.
bool save_image(const wxImage& image, wxOutputStream& stream, const ImageFormat& format);
bool save_image(wxImage& image, const wxString& name, const ImageFormat& format);

// An image without pixels can still hold options, but the toolkit cannot copy it, and it fails when it changes one
// that shares them with another. So such an image is given data of its own first, with the options that loading
// reads.
void unshare_empty(wxImage& image);

// The type that goes with the extension; wxBITMAP_TYPE_INVALID if none does.
wxBitmapType image_type_for_name(const wxString& name);

}  // namespace corvisto
