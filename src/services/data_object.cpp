// Wx::DataFormat and the data objects.

#include "services/data_object.h"

#include <cctype>
#include <cstring>

#include "core/binding/binding.h"
#include "core/binding/buffer.h"

namespace corvisto {

// The text is first converted in the toolkit's way. If that leaves nothing, the bytes are read
// again as UTF-8, with each invalid byte mapped to a private use character: 61 FF becomes an "a"
// and one such character. Empty input also takes the second pass and stays empty. The result is
// true in either case.
bool TsmTextDataObject::SetData(const wxDataFormat& format, size_t size, const void* bytes) {
  wxTextDataObject::SetData(format, size, bytes);
  const wxMBConvUTF8 lenient(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
  if (GetText().empty()) SetText(wxString(static_cast<const char*>(bytes), lenient, size));
  return true;
}

std::string TsmFileDataObject::uri_list() const {
  std::string list;
  for (const wxString& name : GetFilenames()) {
    list += "file://";
    // The byte has to be unsigned: std::isalnum is undefined for negative values, and the format
    // would print more than two digits for them.
    for (const unsigned char byte : name.ToStdString(*wxConvFileName)) {
      const bool is_plain = byte < 0x80 && (std::isalnum(byte) || std::strchr("/-._~", byte));
      list += is_plain ? std::string(1, byte) : wxString::Format("%%%02X", byte).ToStdString();
    }
    list += "\r\n";
  }
  return list;
}

// One more than the text, for the NUL that GetDataHere writes. Both build the list anew, so no
// file may be added between asking for the size and fetching the data.
size_t TsmFileDataObject::GetDataSize() const { return uri_list().size() + 1; }

bool TsmFileDataObject::GetDataHere(void* buffer) const {
  std::strcpy(static_cast<char*>(buffer), uri_list().c_str());
  return true;
}

namespace {

// Has no data, in no format.
class TsmDataObject : public Tracked<wxDataObject> {
  wxDataFormat GetPreferredFormat(Direction) const override { return wxFormatInvalid; }
  size_t GetFormatCount(Direction) const override { return 0; }
  // Writes one element although the count is 0, so a caller needs room for at least one.
  void GetAllFormats(wxDataFormat* formats, Direction) const override { *formats = wxFormatInvalid; }
  size_t GetDataSize(const wxDataFormat&) const override { return 0; }
  bool GetDataHere(const wxDataFormat&, void*) const override { return false; }
};

using Direction = Optional<wxDataObject::Direction, wxDataObject::Get>;

// A DataFormat has room for the first one only.
void get_all_formats(wxDataObject& data, wxDataFormat& first, Direction direction) {
  // The extra element keeps front() valid for an object with no formats, and gives TsmDataObject
  // the room that it writes to.
  std::vector<wxDataFormat> formats(data.GetFormatCount(direction) + 1);
  data.GetAllFormats(formats.data(), direction);
  first = formats.front();
}

// The data goes through a string of its own, so the script's buffer stays as it was if the object
// refuses the format. Data of exactly the buffer's size still fits.
bool get_data_here(wxDataObject& data, const wxDataFormat& format, TargetBuffer buffer) {
  const long size = data.GetDataSize(format);
  refuse_unless(size <= buffer.size(), "the data does not fit into the buffer");
  std::string bytes(size, '\0');
  if (!data.GetDataHere(format, bytes.data())) return false;
  buffer.fill(size, [&](char* room, size_t count) { return bytes.copy(room, count); });
  return true;
}

// The toolkit reads a list of files up to a NUL, which the copy has at its end.
bool set_data(wxDataObject& data, const wxDataFormat& format, int length, SourceBuffer buffer) {
  const std::string bytes = buffer.first(length);
  // The size does not count the NUL, which lies just behind the bytes.
  return data.SetData(format, bytes.size(), bytes.c_str());
}

void define_DataFormat(Generated<wxDataFormat> klass) {
  klass.constructor([](Arguments) { no_matching_constructor(); });
}

void define_DataObject(Generated<wxDataObject> klass) {
  klass.constructor([]() -> wxDataObject* { return new TsmDataObject; })
      .method<get_all_formats>("get_all_formats")
      .method("get_format_count",
              [](wxDataObject& data, Direction direction) { return data.GetFormatCount(direction); })
      .method("get_preferred_format",
              [](wxDataObject& data, Direction direction) { return data.GetPreferredFormat(direction); })
      .method<&wxDataObject::GetDataSize>("get_data_size")
      .method<get_data_here>("get_data_here")
      .method<set_data>("set_data");
}

// A simple object has one format, so its data methods take none from the script. They pass
// GetFormat() to the functions above, and so share the size check and the NUL at the end.
void define_DataObjectSimple(Generated<wxDataObjectSimple> klass) {
  klass.constructor([](Optional<wxDataFormat> format) { return new Tracked<wxDataObjectSimple>(format); })
      .method<&wxDataObjectSimple::GetFormat>("get_format")
      .method<&wxDataObjectSimple::SetFormat>("set_format")
      .method("get_data_size", [](wxDataObjectSimple& data) { return data.GetDataSize(); })
      .method("get_data_here", [](wxDataObjectSimple& data,
                                  TargetBuffer buffer) { return get_data_here(data, data.GetFormat(), buffer); })
      .method("set_data", [](wxDataObjectSimple& data, int length, SourceBuffer buffer) {
        return set_data(data, data.GetFormat(), length, buffer);
      });
}

// The receiver of a drop knows nothing of this process's working directory.
void add_file(wxFileDataObject& data, const wxString& name) {
  // With "/home/me" as the working directory, "a.txt" becomes "/home/me/a.txt". Only the leading
  // slash counts: a name such as "../a.txt" is joined as it stands, with its dots.
  data.AddFile(name.StartsWith("/") ? name : wxGetCwd() + "/" + name);
}

void define_FileDataObject(Generated<wxFileDataObject> klass) {
  klass.constructor([] { return new TsmFileDataObject; }).method<add_file>("add_file");
}

void define_TextDataObject(Generated<wxTextDataObject> klass) {
  // Scripts get the subclass, so text that arrives from elsewhere passes through its lenient
  // SetData.
  klass.constructor([](Optional<wxString> text) { return new TsmTextDataObject(text); })
      .method<&wxTextDataObject::GetTextLength>("get_text_length")
      .method<&wxTextDataObject::GetText>("get_text")
      .method<&wxTextDataObject::SetText>("set_text");
}

// The second name is the parent class. It follows the toolkit's inheritance, so that file and text
// objects also have the methods defined for DataObjectSimple.
const ClassRegistrar data_format_class{"DataFormat", "Object", define_DataFormat};
const ClassRegistrar data_object_class{"DataObject", "Object", define_DataObject};
const ClassRegistrar data_object_simple_class{"DataObjectSimple", "DataObject", define_DataObjectSimple};
const ClassRegistrar file_data_object_class{"FileDataObject", "DataObjectSimple", define_FileDataObject};
const ClassRegistrar text_data_object_class{"TextDataObject", "DataObjectSimple", define_TextDataObject};

}  // namespace
}  // namespace corvisto
