/*
 * Converts Ruby strings to toolkit strings and back, one character at a time. Decoding turns each
 * byte that is not part of valid UTF-8 into an escape character, and encoding turns that escape
 * back into the single byte. Both directions share one length function, which also decides what
 * counts as valid, so they have to be changed together.
 */
#include "core/binding/text.h"

#include <ruby/encoding.h>

#include <cstring>
#include <memory>

#include "core/binding/errors.h"

namespace corvisto {
namespace {

using Byte = unsigned char;

// A stray byte is this plus its value: the mapping of wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA.
constexpr char32_t escape_base = 0x100000;

// Bytes below 0x80 are ASCII and never stray, so the escapes run from 0x100080 to 0x1000FF.
bool is_escape(char32_t code) { return code >= escape_base + 0x80 && code <= escape_base + 0xFF; }

bool is_scalar(char32_t code) { return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF); }

// Has to agree with `encode`, which writes into a buffer sized by this. An escape takes one byte,
// and a code that is no scalar takes three, the length of the U+FFFD written in its place.
int encoded_length(char32_t code) {
  if (code < 0x80 || is_escape(code)) return 1;
  if (code < 0x800) return 2;
  return code < 0x10000 || !is_scalar(code) ? 3 : 4;
}

// Reads the character at `next`, which is not ASCII, and steps over it.
char32_t decode(const Byte*& next, const Byte* end) {
  const Byte lead = *next;
  const int length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length && end - next >= length) {
    // Keeps the payload bits of the lead byte. For E2 82 AC the mask is 0x7F >> 3 = 0x0F, leaving
    // 2; the next two bytes make it 0x82 and then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    int read = 1;
    while (read < length && (next[read] & 0xC0) == 0x80) code = code << 6 | (next[read++] & 0x3F);
    // The length comparison rejects overlong forms: C0 80 decodes to 0, which needs one byte and
    // not two. It also rejects the four-byte form of an escape, such as F4 80 82 80 for 0x100080,
    // whose bytes are then escaped one by one and so survive the round trip.
    if (read == length && is_scalar(code) && encoded_length(code) == length) {
      next += length;
      return code;
    }
  }
  // Steps over one byte only, so a valid character right after a stray byte is still recognised.
  return escape_base + *next++;
}

char* encode(char32_t code, char* out) {
  const int length = encoded_length(code);
  if (length == 1) {
    *out = static_cast<char>(code);
    return out + 1;
  }
  if (!is_scalar(code)) code = 0xFFFD;
  for (int i = length - 1; i > 0; --i, code >>= 6) out[i] = static_cast<char>(0x80 | (code & 0x3F));
  // The shift puts the length marker into the low byte: 0xF00 >> 2 is 0x3C0, cut to 0xC0, and
  // 0xF00 >> 3 is 0x1E0, cut to 0xE0.
  out[0] = static_cast<char>(0xF00 >> length | code);
  return out + length;
}

wxString bytes_to_string(const char* bytes, size_t size) {
  wchar_t short_buffer[256];
  // Every character uses up at least one byte, so `size` elements are always enough.
  std::unique_ptr<wchar_t[]> long_buffer(size > std::size(short_buffer) ? new wchar_t[size] : nullptr);
  wchar_t* const buffer = long_buffer ? long_buffer.get() : short_buffer;

  size_t length = 0;
  const auto* next = reinterpret_cast<const Byte*>(bytes);
  for (const Byte* const end = next + size; next != end && *next;) {
    buffer[length++] = *next < 0x80 ? *next++ : decode(next, end);
  }
  return length ? wxString(buffer, length) : wxString();
}

// US-ASCII and binary strings are read as UTF-8 directly; binary bytes that do not fit become
// escapes.
bool needs_transcoding(VALUE string) {
  const int encoding = RB_ENCODING_GET(string);
  return encoding != rb_utf8_encindex() && encoding != rb_usascii_encindex() && encoding != rb_ascii8bit_encindex();
}

}  // namespace

Value value_to_ruby_string(Value value) {
  return value.is_string() ? value : protect([=] { return rb_str_to_str(value.raw); });
}

wxString value_to_string(Value value) {
  VALUE string = value_to_ruby_string(value).raw;
  if (needs_transcoding(string)) {
    // What cannot be transcoded is handed back as it is.
    string = protect([=] { return rb_str_conv_enc(string, nullptr, rb_utf8_encoding()); }).raw;
  }
  wxString text = bytes_to_string(RSTRING_PTR(string), RSTRING_LEN(string));
  // Keeps the string from being collected while its bytes are read through a bare pointer.
  RB_GC_GUARD(string);
  return text;
}

Value string_to_value(const wxString& text) {
  const wchar_t* const characters = text.wx_str();
  // The first pass measures the exact size, because the second writes into the string without
  // checking bounds.
  long size = 0;
  for (const wchar_t* each = characters; *each; ++each) size += encoded_length(*each);

  const VALUE string = rb_utf8_str_new(nullptr, size);
  char* out = RSTRING_PTR(string);
  for (const wchar_t* each = characters; *each; ++each) out = encode(*each, out);
  return {string};
}

void init_file_name_encoding() { wxConvFileName = new wxMBConvUTF8(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA); }

}  // namespace corvisto
