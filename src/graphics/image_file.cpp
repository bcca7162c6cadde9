#include "graphics/image_file.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace corvisto {
namespace {

// Lets the decoders seek in any stream, as they must to tell the format, by keeping what it has read. Afterwards
// the stream gets back the bytes that they did not use.
class RewindableStream : public wxInputStream {
 public:
  explicit RewindableStream(wxInputStream& source) : m_source(source) {}

  ~RewindableStream() override {
    if (m_position < m_bytes.size()) m_source.Ungetch(&m_bytes[m_position], m_bytes.size() - m_position);
  }

  // Whether a decoder asked for more when there was nothing left.
  bool ran_dry() const { return m_ran_dry; }

  wxInputStream& Read(void* buffer, size_t size) override {
    wxInputStream::Read(buffer, size);
    m_ran_dry |= size > 0 && LastRead() == 0;
    return *this;
  }

  bool IsSeekable() const override { return true; }

  wxFileOffset GetLength() const override {
    fetch(std::numeric_limits<size_t>::max());
    return m_bytes.size();
  }

 private:
  size_t OnSysRead(void* buffer, size_t size) override {
    fetch(m_position + size);
    const size_t count = m_bytes.copy(static_cast<char*>(buffer), size, m_position);
    m_position += count;
    if (count == 0) m_lasterror = wxSTREAM_EOF;
    return count;
  }

  wxFileOffset OnSysSeek(wxFileOffset offset, wxSeekMode mode) override {
    if (mode != wxFromStart) offset += mode == wxFromEnd ? GetLength() : OnSysTell();
    if (offset < 0 || !fetch(offset)) return wxInvalidOffset;
    return m_position = offset;
  }

  wxFileOffset OnSysTell() const override { return m_position; }

  // Whether there are that many bytes.
  bool fetch(size_t count) const {
    char block[16384];
    while (m_bytes.size() < count) {
      if (m_source.Read(block, sizeof(block)).LastRead() == 0) return false;
      m_bytes.append(block, m_source.LastRead());
    }
    return true;
  }

  wxInputStream& m_source;
  mutable std::string m_bytes;
  size_t m_position = 0;
  bool m_ran_dry = false;
};

// These decoders make up the rest of a file that breaks off.
bool hides_truncation(wxBitmapType type) { return type == wxBITMAP_TYPE_JPEG || type == wxBITMAP_TYPE_GIF; }

// The decoders that may read the stream, in the toolkit's order.
std::vector<wxImageHandler*> decoders_for(const ImageFormat& format) {
  std::vector<wxImageHandler*> decoders;
  if (const auto* mime_type = std::get_if<wxString>(&format)) {
    decoders.push_back(wxImage::FindHandlerMime(*mime_type));
  } else if (std::get<wxBitmapType>(format) != wxBITMAP_TYPE_ANY) {
    decoders.push_back(wxImage::FindHandler(std::get<wxBitmapType>(format)));
  } else {
    for (auto node = wxImage::GetHandlers().GetFirst(); node; node = node->GetNext()) {
      decoders.push_back(static_cast<wxImageHandler*>(node->GetData()));
    }
  }
  std::erase(decoders, nullptr);
  return decoders;
}

// Halves the image until it is within the largest size that its options allow, as the toolkit does.
void shrink(wxImage& image, int max_width, int max_height) {
  int width = image.GetWidth();
  int height = image.GetHeight();
  while ((max_width > 0 && width > max_width) || (max_height > 0 && height > max_height)) {
    width /= 2;
    height /= 2;
  }
  if (width == image.GetWidth() && height == image.GetHeight()) return;
  const int original_width = image.GetWidth();
  const int original_height = image.GetHeight();
  image.Rescale(std::max(width, 1), std::max(height, 1), wxIMAGE_QUALITY_HIGH);
  image.SetOption(wxIMAGE_OPTION_ORIGINAL_WIDTH, original_width);
  image.SetOption(wxIMAGE_OPTION_ORIGINAL_HEIGHT, original_height);
}

// The toolkit's own loading, except that the decoders are told to be quiet: the JPEG one would print its
// complaints on the terminal.
bool decode(wxImage& image, wxInputStream& stream, const ImageFormat& format, int index) {
  const int max_width = image.GetOptionInt(wxIMAGE_OPTION_MAX_WIDTH);
  const int max_height = image.GetOptionInt(wxIMAGE_OPTION_MAX_HEIGHT);
  for (wxImageHandler* const decoder : decoders_for(format)) {
    if (!decoder->CanRead(stream)) continue;
    const wxFileOffset start = stream.TellI();
    if (decoder->LoadFile(&image, stream, false, index) && image.IsOk()) {
      shrink(image, max_width, max_height);
      image.SetType(decoder->GetType());
      return true;
    }
    stream.SeekI(start);
  }
  return false;
}

bool encode(const wxImage& image, const ImageFormat& format, wxMemoryOutputStream& bytes) {
  return image.IsOk() && std::visit([&](const auto& each) { return image.SaveFile(bytes, each); }, format);
}

bool write(const wxMemoryOutputStream& bytes, wxOutputStream& stream) {
  return stream.WriteAll(bytes.GetOutputStreamBuffer()->GetBufferStart(), bytes.GetLength());
}

}  // namespace

bool load_image(wxImage& image, wxInputStream& stream, const ImageFormat& format, int index) {
  const wxLogNull silence;
  RewindableStream source(stream);
  wxImage loaded = image;  // Its options say how to load.
  unshare_empty(loaded);
  if (!decode(loaded, source, format, index)) return false;
  if (source.ran_dry() && hides_truncation(loaded.GetType())) return false;
  image = loaded;
  return true;
}

bool load_image(wxImage& image, const wxString& name, const ImageFormat& format, int index) {
  const wxLogNull silence;
  wxFileInputStream file(name);
  return file.IsOk() && load_image(image, file, format, index);
}

int count_images(wxInputStream& stream, wxBitmapType type) {
  const wxLogNull silence;
  RewindableStream source(stream);
  const int count = wxImage::GetImageCount(source, type);
  source.SeekI(0);
  return count;
}

int count_images(const wxString& name, wxBitmapType type) {
  const wxLogNull silence;
  wxFileInputStream file(name);
  return file.IsOk() ? count_images(file, type) : 0;
}

bool save_image(const wxImage& image, wxOutputStream& stream, const ImageFormat& format) {
  const wxLogNull silence;
  wxMemoryOutputStream bytes;
  return encode(image, format, bytes) && stream.IsOk() && write(bytes, stream);
}

bool save_image(wxImage& image, const wxString& name, const ImageFormat& format) {
  const wxLogNull silence;
  if (image.IsOk()) image.SetOption(wxIMAGE_OPTION_FILENAME, name);  // An XPM file names its picture after it.
  wxMemoryOutputStream bytes;
  if (!encode(image, format, bytes)) return false;
  wxFileOutputStream file(name);
  return file.IsOk() && write(bytes, file) && file.Close();
}

void unshare_empty(wxImage& image) {
  const wxObjectRefData* const data = image.GetRefData();
  if (image.IsOk() || !data || data->GetRefCount() == 1) return;
  wxImage own;
  for (const wxString& option : {wxIMAGE_OPTION_MAX_WIDTH, wxIMAGE_OPTION_MAX_HEIGHT}) {
    if (image.HasOption(option)) own.SetOption(option, image.GetOption(option));
  }
  image = own;
}

wxBitmapType image_type_for_name(const wxString& name) {
  const wxImageHandler* const handler = wxImage::FindHandler(name.AfterLast('.').Lower(), wxBITMAP_TYPE_ANY);
  return handler ? handler->GetType() : wxBITMAP_TYPE_INVALID;
}

}  // namespace corvisto
