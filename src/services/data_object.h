// The data objects for text and for files, which the drop targets need as well.
#pragma once

#include <wx/dataobj.h>

#include "core/binding/registry.h"

namespace corvisto {

// The toolkit's own turns a text with one invalid byte into nothing.
class TsmTextDataObject : public Tracked<wxTextDataObject> {
 public:
  using Tracked::Tracked;

 private:
  bool SetData(const wxDataFormat& format, size_t size, const void* bytes) override;
};

// The toolkit's own leaves out the names that the locale cannot spell.
class TsmFileDataObject : public Tracked<wxFileDataObject> {
  size_t GetDataSize() const override;
  bool GetDataHere(void* buffer) const override;

  std::string uri_list() const;
};

}  // namespace corvisto
