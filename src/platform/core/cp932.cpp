/*
 * Converts text between CP932, UTF-16 and UTF-8, and measures how much of a text fits a limit
 * without splitting a character. The two CP932 directions go through iconv in a shared conversion
 * loop, while the two UTF-8 directions decode and encode by hand, one code point at a time. No
 * conversion reports failure: input that can't be converted gives a replacement character and the
 * work goes on behind it, so a caller who must know of a loss has to compare the texts himself.
 */
#include "platform/core/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

namespace plat {
namespace {

// glibc's "CP932" carries Windows' table; its "SHIFT_JIS" does not (～, ①, 髙 and others differ).
constexpr const char* kCp932 = "CP932";
// The byte order is named outright because plain "UTF-16" would make iconv write a byte order
// mark; this way the bytes can be copied straight into char16_t.
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

bool IsCp932TrailByte(unsigned char c) {
  return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Gives 0 past the end, which is no surrogate, so a high surrogate at the very end counts as
// unpaired. Copied bytewise, as the view promises no alignment.
char16_t CodeUnitAt(std::string_view bytes, std::size_t unit) {
  char16_t c = 0;
  if (bytes.size() >= (unit + 1) * 2) std::memcpy(&c, bytes.data() + unit * 2, 2);
  return c;
}

// The bytes of one bad character at the start of the input, to be skipped and replaced.
std::size_t BadCp932Length(std::string_view bytes) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // Two bytes go only when they have the form of a pair. In 0x81 0x20 just the 0x81 is dropped,
  // and the space after it is kept.
  return bytes.size() >= 2 && IsCp932LeadByte(b(0)) && IsCp932TrailByte(b(1)) ? 2 : 1;
}

// A whole surrogate pair is skipped at once, so a character that CP932 lacks gives one
// replacement, not two.
std::size_t BadUtf16Length(std::string_view bytes) {
  return IsHighSurrogate(CodeUnitAt(bytes, 0)) && IsLowSurrogate(CodeUnitAt(bytes, 1)) ? 4 : 2;
}

// One conversion descriptor per direction and thread, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != kInvalid) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in` whole; a sequence the converter refuses (or any converter failure) takes
  // `badLength(rest)` input bytes and gives `replacement`.
  std::string Run(std::string_view in, std::string_view replacement,
                  std::size_t (*badLength)(std::string_view)) const {
    std::string out;
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    // The descriptor is reused between calls, so any state left by the last conversion is reset
    // first.
    if (cd_ != kInvalid) iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    while (left > 0) {
      char buffer[1024];
      char* dst = buffer;
      std::size_t room = sizeof buffer;
      const std::size_t result =
          cd_ == kInvalid ? static_cast<std::size_t>(-1) : iconv(cd_, &src, &left, &dst, &room);
      // What was converted before iconv stopped is kept, even when it stopped at an error.
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      // E2BIG only means that the buffer is full: src and left have moved on, and the next round
      // goes on with an empty one. errno is read only after a real iconv call.
      if (result != static_cast<std::size_t>(-1) || (cd_ != kInvalid && errno == E2BIG)) continue;
      // A character cut off at the end of the input lands here too. The skip is at least one byte,
      // so the loop ends even without a descriptor.
      const std::size_t skip = std::min(left, badLength(std::string_view(src, left)));
      out += replacement;
      src += skip;
      left -= skip;
    }
    return out;
  }

 private:
  static inline const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);
  iconv_t cd_;
};

// A view of the caller's memory, valid only as long as that text.
std::string_view BytesOf(std::u16string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * 2};
}

std::u16string Utf16FromBytes(std::string_view bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * 2);
  return text;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
  } else {
    // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200, give
    // 0xDE00.
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  }
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes the UTF-8 character at text[i]: its code point and length, or length 0 when the bytes
// there are not a well-formed character (overlong forms and surrogates included).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t min = 0;
  // 0xC0 and 0xC1 could start only overlong forms, and leads above 0xF4 only values past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, cp = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // E0 80 80 decodes to 0, below the 0x800 that three bytes must reach, and is refused. cp is then
  // already overwritten, so callers must go by the length.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

// The code units of the character that starts at text[i]: 2 for a pair, else 1.
std::size_t CharacterUnits(std::string_view text, std::size_t i) {
  return IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

std::size_t CharacterUnits(std::u16string_view text, std::size_t i) {
  return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? 2 : 1;
}

template <class Char>
std::size_t Fitting(std::basic_string_view<Char> text, std::size_t max) {
  // Stops before the character that would pass max: with a one-byte and then a two-byte character,
  // a max of 2 gives 1.
  std::size_t i = 0;
  while (i < text.size() && i + CharacterUnits(text, i) <= max) i += CharacterUnits(text, i);
  return i;
}

}  // namespace

bool IsCp932LeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

std::size_t FittingLength(std::string_view cp932, std::size_t max) { return Fitting(cp932, max); }
std::size_t FittingLength(std::u16string_view text, std::size_t max) { return Fitting(text, max); }

std::u16string Cp932ToUtf16(std::string_view bytes) {
  // One per thread, since a descriptor carries conversion state and can't serve two threads at
  // once.
  thread_local const Converter decoder(kUtf16, kCp932);
  const char16_t replacement = u'\u30FB';
  return Utf16FromBytes(decoder.Run(bytes, BytesOf({&replacement, 1}), BadCp932Length));
}

std::string Utf16ToCp932(std::u16string_view text) {
  thread_local const Converter encoder(kCp932, kUtf16);
  return encoder.Run(BytesOf(text), "?", BadUtf16Length);
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t length = DecodeUtf8(text, i, cp);
    AppendUtf16(out, length ? cp : U'\uFFFD');
    // A bad sequence is passed one byte at a time, so a text ending in E3 81 gives two U+FFFD.
    i += length ? length : 1;
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // The increment also consumes the low surrogate, so the loop doesn't meet it again as an
      // unpaired one.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
      cp = U'\uFFFD';
    }
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace plat
