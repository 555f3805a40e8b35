/*
 * Turns values into fields of an exact byte count and back. On the writing side numbers are first
 * brought into the range of their field, then padded by Aligned. On the reading side every field
 * is cut by Take, which moves the position on and remembers the first failure; the conversions
 * store only while storing is on and nothing has failed. A walk can therefore run to its end and
 * ask Good() there, but values stored before a failure stay stored.
 */
#include "projectfile/fields.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "platform/core/cp932.h"
#include "platform/core/number.h"

namespace projectfile {

namespace {

// The widest numbers a field of `width` characters holds.
long long LargestOfWidth(int width) {
  // Width 5 gives 99999, and SmallestOfWidth(5) gives -9999, as the sign takes one place. The
  // bound in the loop stops v at 10^18, before it could overflow.
  long long v = 1;
  for (int i = 0; i < width && v < LLONG_MAX / 10; ++i) v *= 10;
  return v - 1;
}
long long SmallestOfWidth(int width) { return -LargestOfWidth(width - 1); }

// scanf's "%i" within one field: blanks skipped, then the integer, if there is one.
bool ScanIntField(std::string_view field, int& value) {
  return plat::ReadIntPrefix(field.substr(plat::SkipBlanks(field)), value) > 0;
}

}  // namespace

void FieldWriter::Aligned(std::string_view characters, int width, bool leftAligned) {
  const std::size_t pad = characters.size() < static_cast<std::size_t>(width)
                              ? static_cast<std::size_t>(width) - characters.size()
                              : 0;
  if (!leftAligned) bytes_.append(pad, ' ');
  bytes_.append(characters.substr(0, static_cast<std::size_t>(width)));
  if (leftAligned) bytes_.append(pad, ' ');
}

void FieldWriter::Int(const int& v, int width) {
  const long long fitted = std::clamp<long long>(v, SmallestOfWidth(width), LargestOfWidth(width));
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), fitted).ptr;
  Aligned(std::string_view(digits, static_cast<std::size_t>(end - digits)), width, false);
}

// The caller must go on with the returned count, not v: it is the one in the file, and v itself is
// not corrected.
int FieldWriter::Index(const int& v, int lo, int hi) {
  const int clamped = std::clamp(v, lo, hi);
  Int(clamped, 5);
  return clamped;
}

void FieldWriter::Scaled(const double& v, int width, int scale) {
  // The stored integer is 32 bits wide, whatever the width of its field.
  double scaled = v * scale;
  // A NaN would pass through the clamp, and converting it or an out-of-range double to int is
  // undefined.
  if (std::isnan(scaled)) scaled = 0;
  scaled = std::round(std::clamp(scaled, double{INT_MIN}, double{INT_MAX}));
  Int(static_cast<int>(scaled), width);
}

void FieldWriter::Fixed(const double& v, int width, int decimals, bool leftAligned) {
  // No field is wider than 16 characters: larger magnitudes end up at the field's limit anyway.
  double value = std::isnan(v) ? 0 : std::clamp(v, -1e17, 1e17);
  char characters[48];
  auto format = [&](int d) {
    const auto end = std::to_chars(std::begin(characters), std::end(characters), value,
                                   std::chars_format::fixed, d)
                         .ptr;
    return std::string_view(characters, static_cast<std::size_t>(end - characters));
  };
  std::string_view text;
  // Decimals are given up one at a time until the text fits: 1234.5678 in width 7 is "1234.568"
  // with three, too long, then "1234.57".
  for (int d = std::clamp(decimals, 0, 3);; --d) {
    text = format(d);
    if (text.size() <= static_cast<std::size_t>(width) || d == 0) break;
  }
  if (text.size() > static_cast<std::size_t>(width)) {
    // Even the whole number is too long: 12345678 in width 7 becomes 9999999. format reads `value`
    // by reference, so it must be replaced first.
    value = value > 0 ? static_cast<double>(LargestOfWidth(width))
                      : static_cast<double>(SmallestOfWidth(width));
    text = format(0);
  }
  Aligned(text, width, leftAligned);
}

void FieldWriter::TextUnits(std::u16string_view text, int bytes) {
  const std::size_t units = std::min(text.size(), static_cast<std::size_t>(bytes) / 2);
  for (std::size_t i = 0; i < units; ++i) {
    bytes_.push_back(static_cast<char>(text[i] & 0xFF));
    bytes_.push_back(static_cast<char>(text[i] >> 8));
  }
  bytes_.append(static_cast<std::size_t>(bytes) - 2 * units, '\0');
}

std::string_view FieldReader::Take(int size) {
  const auto n = static_cast<std::size_t>(size);
  // next_ never passes the end, so the subtraction cannot wrap. After one failure every later call
  // yields an empty field too.
  if (!good_ || bytes_.size() - next_ < n) {
    good_ = false;
    return {};
  }
  const std::string_view field = bytes_.substr(next_, n);
  next_ += n;
  return field;
}

void FieldReader::Int(int& v, int width) {
  int value = 0;
  if (ScanIntField(Take(width), value) && storing_) v = value;
}

void FieldReader::Atol(int& v, int width) {
  const int value = plat::ParseLeadingInt(Take(width));
  // A failed Take converts to 0, which must not overwrite v.
  if (storing_ && good_) v = value;
}

int FieldReader::Index(int& v, int lo, int hi) {
  int value = lo;
  const std::string_view field = Take(5);
  // Failures return lo, so a caller may still use the result as a subscript or count.
  if (!good_) return lo;
  if (!ScanIntField(field, value) || value < lo || value > hi) {
    good_ = false;
    return lo;
  }
  if (storing_) v = value;
  return value;
}

void FieldReader::Scaled(double& v, int width, int scale) {
  const double value = plat::ParseLeadingDouble(Take(width)) / scale;
  if (storing_ && good_) v = value;
}

// The unnamed parameters match FieldWriter::Fixed, so one walk can call either class.
void FieldReader::Fixed(double& v, int width, int, bool) {
  const double value = plat::ParseLeadingDouble(Take(width));
  if (storing_ && good_) v = value;
}

void FieldReader::Tag() {
  if (Take(static_cast<int>(kTag.size())) != kTag) good_ = false;
}

std::string_view FieldReader::AnsiTextBytes(std::string_view field, AnsiEnd end) {
  if (end == AnsiEnd::Terminated) {
    const std::size_t most = field.empty() ? 0 : field.size() - 1;
    const std::size_t zero = field.substr(0, most).find('\0');
    // Without its zero byte the text must not end in half a character.
    const std::size_t n = zero != std::string_view::npos ? zero : plat::FittingLength(field, most);
    return field.substr(0, n);
  }
  // In a field of blanks only, find_first_not_of gives npos; the minimum turns that into an empty
  // text.
  if (end == AnsiEnd::Word) field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
  // The explicit length 2 keeps the zero byte in the set of end marks.
  return field.substr(0, std::min(field.find_first_of(std::string_view(" \0", 2)), field.size()));
}

std::string_view FieldReader::AnsiSymbolBytes(std::string_view field) {
  std::string_view text = AnsiTextBytes(field, AnsiEnd::Terminated);
  // "AB  " is cut to three bytes here and to two below. A blank is never the second byte of a code
  // page 932 character, so no character is split.
  if (text.size() > 3 && text[3] == ' ') text = text.substr(0, 3);
  if (text.size() > 2 && text[2] == ' ') text = text.substr(0, 2);
  return text;
}

void FieldReader::StoreAnsi(char16_t* v, std::size_t capacity, std::string_view text) {
  if (!storing_ || !good_ || capacity == 0) return;
  const std::u16string converted = plat::Cp932ToUtf16(text);
  // The cut comes after the conversion because the capacity counts UTF-16 units, not bytes; one
  // unit is left for the terminator.
  const std::size_t n = plat::FittingLength(converted, capacity - 1);
  std::copy_n(converted.begin(), n, v);
  v[n] = u'\0';
}

char16_t FieldReader::Unit(std::string_view field, std::size_t i) {
  // Without the unsigned casts a byte from 0x80 up would be sign-extended and spoil the other
  // half. Bytes 0x42 0x30 give 0x3042.
  return static_cast<char16_t>(static_cast<unsigned char>(field[2 * i]) |
                               static_cast<unsigned char>(field[2 * i + 1]) << 8);
}

std::size_t FieldReader::TextLength(std::string_view field, std::size_t capacity) {
  const std::size_t units = field.size() / 2;
  if (units == 0 || capacity == 0) return 0;
  // A field of 10 bytes has 5 units, so at most 4 are text; a capacity of 4 lowers that to 3,
  // leaving StoreText room for its terminator.
  const std::size_t most = std::min(units - 1, capacity - 1);
  std::size_t n = 0;
  while (n < most && Unit(field, n) != u'\0') ++n;
  return n;
}

std::size_t FieldReader::SymbolLength(std::string_view field, std::size_t capacity) {
  std::size_t n = TextLength(field, capacity);
  if (n > 3 && Unit(field, 3) == u' ') n = 3;
  if (n > 2 && Unit(field, 2) == u' ') n = 2;
  return n;
}

}  // namespace projectfile
