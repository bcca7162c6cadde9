// Wx::StreamBase, Wx::InputStream, Wx::OutputStream and Wx::FileOutputStream.

#include <fcntl.h>
#include <wx/wfstream.h>

#include "core/binding/binding.h"
#include "core/binding/buffer.h"

namespace corvisto {
namespace {

using Byte = unsigned char;

// A stream reports failure through its last error, but the toolkit's files log it as well.
template <class F>
auto quietly(F operation) {
  // Logging stays off until the operation has returned or thrown, and is then as it was before.
  const wxLogNull silence;
  return operation();
}

struct SeekMode : Rule<wxSeekMode> {
  // The modes are consecutive, so one range check before the cast covers them.
  static SeekMode from(Value value) {
    const int mode = value_to_int(value);
    refuse_unless(mode >= wxFromStart && mode <= wxFromEnd, "there is no such seek mode");
    return {static_cast<wxSeekMode>(mode)};
  }
};

void free_stream(Self self) {
  // A wrapper without an object, or with one that has already ended, has nothing to delete. It is
  // detached in either case.
  const Handle* const handle = handle_of(self);
  if (handle && !handle->has_ended()) delete_object(&value_to_ref<wxStreamBase>(self));
  rebind(self, nullptr);
}

void define_StreamBase(HandWritten<wxStreamBase> klass) {
  klass.method<&wxStreamBase::GetLastError>("get_last_error")
      .method("is_ok", [](wxStreamBase& stream) { return stream.GetLastError() == wxSTREAM_NO_ERROR; })
      .method("reset", [](wxStreamBase& stream) { stream.Reset(); })
      .method<free_stream>("free");
}

Value read(wxInputStream& stream, Arguments arguments) {
  // Two arguments are a buffer and a count. Any other number goes to the form that takes an output
  // stream.
  if (arguments.size() == 2) {
    arguments.apply([&](TargetBuffer buffer, int count) {
      // The count that LastRead gives back may be smaller than the one asked for, as when the
      // stream ends early.
      buffer.fill(count, [&](char* bytes, size_t size) {
        return quietly([&] { return stream.Read(bytes, size).LastRead(); });
      });
    });
  } else {
    // This copies what is left of the input, until it ends or one of the two streams fails.
    arguments.apply([&](wxOutputStream& output) { quietly([&] { stream.Read(output); }); });
  }
  // The stream itself is the result, so the script learns the count from last_read and any failure
  // from get_last_error.
  return wrap_shared(&stream);
}

Value ungetch(wxInputStream& stream, Arguments arguments) {
  // A single byte answers whether it was put back; a buffer answers how many of its bytes were.
  if (arguments[0].is_integer()) return to_ruby(arguments.apply([&](Byte byte) { return stream.Ungetch(byte); }));
  const std::string bytes = arguments.apply([](SourceBuffer buffer, int count) { return buffer.first(count); });
  return to_ruby(bytes.empty() ? 0 : stream.Ungetch(bytes.data(), bytes.size()));
}

// Every mode is turned into a position from the start. On a stream of 100 bytes, -10 from the end
// seeks to 90, while -101 gives -1 and so wxInvalidOffset, without a seek. After ten bytes are
// read and two put back, TellI gives 8, so 3 from the current position seeks to 11.
wxFileOffset seek_i(wxInputStream& stream, int position, Optional<SeekMode, wxFromStart> mode) {
  const wxLogNull silence;
  if (!stream.IsSeekable()) return wxInvalidOffset;
  // The toolkit would count from beyond the bytes that were put back, which `peek` does too.
  const wxFileOffset origin = mode == wxFromStart ? 0 : mode == wxFromEnd ? stream.GetLength() : stream.TellI();
  return origin + position < 0 ? wxInvalidOffset : stream.SeekI(origin + position);
}

void define_InputStream(HandWritten<wxInputStream> klass) {
  // The constructor makes no toolkit stream. As get_c and peek narrow their result to a signed
  // char, a byte of 233 reaches the script as -23.
  klass.constructor([] {})
      .method<&wxInputStream::Eof>("eof")
      .method("get_c", [](wxInputStream& stream) -> signed char { return quietly([&] { return stream.GetC(); }); })
      .method("peek", [](wxInputStream& stream) -> signed char { return quietly([&] { return stream.Peek(); }); })
      .method<read>("read")
      .method<&wxInputStream::LastRead>("last_read")
      .method<ungetch>("ungetch")
      .method<seek_i>("seek_i")
      .method("tell_i", [](wxInputStream& stream) { return quietly([&] { return stream.TellI(); }); });
}

Value write(wxOutputStream& stream, Arguments arguments) {
  if (arguments.size() == 2) {
    // The bytes are copied out of the script's buffer first, and the stream writes from the copy.
    const std::string bytes = arguments.apply([](SourceBuffer buffer, int count) { return buffer.first(count); });
    quietly([&] { stream.Write(bytes.data(), bytes.size()); });
  } else {
    arguments.apply([&](wxInputStream& input) { quietly([&] { stream.Write(input); }); });
  }
  // As with a read, nothing here reports a short write: the script has to ask last_write or
  // get_last_error.
  return wrap_shared(&stream);
}

wxFileOffset seek_o(wxOutputStream& stream, int position, Optional<SeekMode, wxFromStart> mode) {
  // Only a negative position from the start can be refused without knowing the stream. From the
  // end or the current position it may be valid, so the toolkit decides.
  if (mode == wxFromStart && position < 0) return wxInvalidOffset;
  return quietly([&] { return stream.SeekO(position, mode); });
}

void define_OutputStream(HandWritten<wxOutputStream> klass) {
  klass.constructor([] {})
      .method("put_c", [](wxOutputStream& stream, Byte byte) { quietly([&] { stream.PutC(byte); }); })
      .method<write>("write")
      .method<&wxOutputStream::LastWrite>("last_write")
      .method<seek_o>("seek_o")
      .method("tell_o", [](wxOutputStream& stream) { return quietly([&] { return stream.TellO(); }); });
}

// Without an open file the toolkit fails its checks, and reports a write as a success.
class TsmFileOutputStream : public wxFileOutputStream {
 public:
  // Target is either a file name or a descriptor, and picks the matching constructor of the base
  // class.
  template <class Target>
  explicit TsmFileOutputStream(const Target& target) : wxFileOutputStream(target) {
    // The error is set at once, so that is_ok is already false before the first write.
    if (!is_open()) m_lasterror = wxSTREAM_WRITE_ERROR;
  }

  bool is_open() const { return m_file->IsOpened(); }

 private:
  size_t OnSysWrite(const void* buffer, size_t size) override {
    const size_t count = is_open() ? m_file->Write(buffer, size) : 0;
    // If 3 of 5 bytes are written, the count is 3 and the stream is in error. A later write that
    // is complete clears the error again.
    m_lasterror = is_open() && count == size ? wxSTREAM_NO_ERROR : wxSTREAM_WRITE_ERROR;
    return count;
  }

  wxFileOffset OnSysSeek(wxFileOffset position, wxSeekMode mode) override {
    return is_open() ? m_file->Seek(position, mode) : wxInvalidOffset;
  }

  wxFileOffset OnSysTell() const override { return is_open() ? m_file->Tell() : wxInvalidOffset; }
};

// The stream will close the descriptor, which the interpreter would not survive for one of its own.
bool may_attach(int descriptor) { return fcntl(descriptor, F_GETFD) != -1 && !rb_reserved_fd_p(descriptor); }

TsmFileOutputStream* new_file_output_stream(Value target) {
  if (target.is_small_integer()) {
    const int descriptor = value_to_int(target);
    // An unsuitable descriptor raises nothing: the script gets a stream that is not open, whose ok
    // is false and whose writes fail.
    return new TsmFileOutputStream(may_attach(descriptor) ? descriptor : int{wxFile::fd_invalid});
  }
  if (!target.is_string()) fail_type(target, "a file name or descriptor");
  // The name is converted while the lambda is being made, before logging is turned off, so only
  // the opening of the file is silenced.
  return quietly([name = value_to_string(target)] { return new TsmFileOutputStream(name); });
}

void define_FileOutputStream(HandWritten<TsmFileOutputStream> klass) {
  // While ok tells whether the file is open, the inherited is_ok looks at the last error, and so
  // can be false for an open file.
  klass.constructor([](Value target) { return new_file_output_stream(target); })
      .method<&TsmFileOutputStream::is_open>("ok");
}

const ClassRegistrar stream_base_class{"StreamBase", "Object", define_StreamBase};
const ClassRegistrar input_stream_class{"InputStream", "StreamBase", define_InputStream};
const ClassRegistrar output_stream_class{"OutputStream", "StreamBase", define_OutputStream};
const ClassRegistrar file_output_stream_class{"FileOutputStream", "OutputStream", define_FileOutputStream};

}  // namespace
}  // namespace corvisto
