// The fixed-width fields of the project file, written and read. The layout (project_layout.h) is
// one walk over the document that calls these for every field in file order: a FieldWriter
// appends each value's characters, a FieldReader takes each field by its byte count and, when
// it stores, puts the value into the document. A reader that does not store only checks that
// the whole file is there and that every count and index lies within its table, so that a
// damaged file is refused before anything of the document has changed.
//
// Whatever the reader refuses, the writer never writes: counts and indices are clamped into
// their ranges, and a number that needs more characters than its field is written with fewer
// decimals, or as the nearest value that fits, so that every later field stays in place.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace projectfile {

// The 8 bytes between the element records and the settings, the file's check of alignment.
inline constexpr std::string_view kTag{"[kihon]\0", 8};

class FieldWriter {
 public:
  static constexpr bool kWriting = true;
  bool Storing() const { return false; }
  bool Good() const { return true; }

  explicit FieldWriter(std::size_t expectedSize = 0) { bytes_.reserve(expectedSize); }
  std::string& Bytes() { return bytes_; }

  // "%<width>i": right-aligned, within the width's range.
  void Int(const int& v, int width);
  // "%2i" of the catalogue, read back as atol.
  void Atol(const int& v, int width) { Int(v, width); }
  // An index or count: written clamped into lo..hi, which is also returned.
  int Index(const int& v, int lo, int hi);
  // "%<width>li" of v × scale, rounded half away from zero so that negative values do not drift
  // by one unit on every save and open.
  void Scaled(const double& v, int width, int scale);
  // "%<width>.<decimals>f", or "%-<width>.<decimals>f" when left-aligned.
  void Fixed(const double& v, int width, int decimals, bool leftAligned = false);
  // UTF-16LE code units up to the terminator, zero-filled to `bytes` (cut when longer).
  template <std::size_t N>
  void Text(const char16_t (&v)[N], int bytes) {
    TextUnits(std::u16string_view(v, std::find(v, v + N, u'\0') - v), bytes);
  }
  template <std::size_t N>
  void Symbol(const char16_t (&v)[N], int bytes) {
    Text(v, bytes);
  }
  void Nul() { bytes_.push_back('\0'); }
  void Tag() { bytes_.append(kTag); }

 private:
  void TextUnits(std::u16string_view text, int bytes);
  void Aligned(std::string_view characters, int width, bool leftAligned);

  std::string bytes_;
};

class FieldReader {
 public:
  static constexpr bool kWriting = false;
  // `bytes` start after the magic.
  FieldReader(std::string_view bytes, bool storing) : bytes_(bytes), storing_(storing) {}
  bool Storing() const { return storing_; }
  // False once the file has ended early or a field broke its table's range or the tag.
  bool Good() const { return good_; }

  // scanf-style: blanks skipped, the integer that follows within the field; a field that does not
  // convert leaves v as it was.
  void Int(int& v, int width);
  // atol: a field that does not convert gives 0.
  void Atol(int& v, int width);
  // An integer that must lie within lo..hi; anything else makes the file unreadable. Returns the
  // value read, always within lo..hi.
  int Index(int& v, int lo, int hi);
  // atof / scale.
  void Scaled(double& v, int width, int scale);
  // atof: a field that does not convert gives 0.
  void Fixed(double& v, int width, int decimals, bool leftAligned = false);
  // The units up to the first terminator, at most one fewer than the field's units and the
  // global's capacity: blanks are part of a text.
  template <std::size_t N>
  void Text(char16_t (&v)[N], int bytes) {
    const std::string_view field = Take(bytes);
    StoreText(v, TextLength(field, N), field);
  }
  // A catalogue symbol: padding blanks in its third and fourth places end it.
  template <std::size_t N>
  void Symbol(char16_t (&v)[N], int bytes) {
    const std::string_view field = Take(bytes);
    StoreText(v, SymbolLength(field, N), field);
  }
  // An 8-bit text in code page 932 (revision "yta" and the older generation), converted into
  // the UTF-16 global and cut to its capacity. It ends at its zero byte, at the latest one byte
  // before the field's end (Terminated); at its first blank or zero byte (Blank); or, after its
  // leading blanks, likewise (Word).
  enum class AnsiEnd { Terminated, Blank, Word };
  template <std::size_t N>
  void AnsiText(char16_t (&v)[N], int bytes, AnsiEnd end = AnsiEnd::Terminated) {
    StoreAnsi(v, N, AnsiTextBytes(Take(bytes), end));
  }
  // A catalogue symbol of 8-bit text: padding blanks in its third and fourth places end it.
  template <std::size_t N>
  void AnsiSymbol(char16_t (&v)[N], int bytes) {
    StoreAnsi(v, N, AnsiSymbolBytes(Take(bytes)));
  }
  void Nul() { Take(1); }
  // Bytes that no reader looks at, but that the file must hold.
  void Skip(int bytes) { Take(bytes); }
  void Tag();

 private:
  std::string_view Take(int size);
  static std::string_view AnsiTextBytes(std::string_view field, AnsiEnd end);
  static std::string_view AnsiSymbolBytes(std::string_view field);
  void StoreAnsi(char16_t* v, std::size_t capacity, std::string_view text);
  static std::size_t TextLength(std::string_view field, std::size_t capacity);
  static std::size_t SymbolLength(std::string_view field, std::size_t capacity);
  static char16_t Unit(std::string_view field, std::size_t i);
  template <std::size_t N>
  void StoreText(char16_t (&v)[N], std::size_t length, std::string_view field) {
    if (!storing_ || !good_) return;
    for (std::size_t i = 0; i < length; ++i) v[i] = Unit(field, i);
    v[length] = u'\0';
  }

  std::string_view bytes_;
  std::size_t next_ = 0;
  bool storing_;
  bool good_ = true;
};

}  // namespace projectfile
