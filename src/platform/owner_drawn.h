// Items with a look of their own. The toolkit has these only on Windows.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>

class wxListBox;

namespace corvisto::platform {

class OwnerDrawn {
 public:
  static constexpr int default_margin_width = 15;

  // What is not set shows as in the other items.
  struct Look {
    wxFont font;
    wxColour text_colour;
    wxColour background_colour;
    wxBitmap checked_bitmap;
    wxBitmap unchecked_bitmap;
    int margin_width = default_margin_width;
    bool is_checkable = false;
    bool is_owner_drawn = false;  // Without this, none of the above shows.
  };

  OwnerDrawn(const wxString& name, const Look& look) : m_name(name), m_look(look) {}
  OwnerDrawn(const OwnerDrawn&) = default;
  virtual ~OwnerDrawn() = default;

  virtual wxString name() const { return m_name; }
  virtual void set_name(const wxString& name) { m_name = name; }

  const Look& look() const { return m_look; }
  virtual void set_look(const Look& look) { m_look = look; }

  wxString accel_string;

 private:
  wxString m_name;
  Look m_look;
};

// The item of a row, made on first use. It follows its row, and is passed to `release` when the row is gone.
OwnerDrawn& item_of_row(wxListBox& list, unsigned row, void (*release)(OwnerDrawn*));

}  // namespace corvisto::platform
