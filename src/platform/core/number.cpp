/*
 * Reads decimal numbers from the start of narrow or UTF-16 text, the same way whatever the process
 * locale is. Two template readers do the work and report the length taken and whether the value
 * fitted. Three families are built on them: the prefix functions pass on the length, the leading
 * ones skip blanks and fall back to 0, and the whole-text ones refuse anything left over or out of
 * range. A value too large for its type is replaced by the nearest limit, not wrapped.
 */
#include "platform/core/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace plat {
namespace {

// Far beyond the exponent of any double, and small enough that adding digit counts never overflows.
constexpr long kExponentLimit = 100000;

// Accepts ASCII digits only; full-width digits end a number.
template <class Char>
bool IsDigit(Char c) {
  return c >= Char('0') && c <= Char('9');
}

// What a prefix reader found: how many characters, and whether the value fitted its type.
struct Prefix {
  // Includes the sign; 0 means that no number was found.
  std::size_t length = 0;
  bool inRange = true;
};

template <class Char>
std::size_t SkipSign(std::basic_string_view<Char> text, bool& negative) {
  negative = !text.empty() && text[0] == Char('-');
  return !text.empty() && (text[0] == Char('+') || text[0] == Char('-')) ? 1 : 0;
}

// Collects the number as ASCII, then lets from_chars round it. Leaves `value` alone when there is
// no digit.
template <class Char>
Prefix ReadDouble(std::basic_string_view<Char> text, double& value) {
  bool negative = false;
  std::size_t i = SkipSign(text, negative);
  // The accepted characters, without the sign, for from_chars; `order` is the decimal position
  // of the first non-zero digit (1 for units, 0 for tenths, ...), to tell overflow from underflow.
  std::string ascii;
  int digits = 0;
  long order = 0;
  bool nonZero = false;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
    if (nonZero) {
      order = std::min(order + 1, kExponentLimit);
    } else if (text[i] != Char('0')) {
      nonZero = true;
      order = 1;
    }
    ascii += static_cast<char>(text[i]);
  }
  if (i < text.size() && text[i] == Char('.')) {
    ascii += '.';
    // Position 0 is the tenths, so in "0.005" the first non-zero digit has order -2.
    long place = 0;
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits, --place) {
      if (!nonZero && text[i] != Char('0')) {
        nonZero = true;
        order = std::max(place, -kExponentLimit);
      }
      ascii += static_cast<char>(text[i]);
    }
  }
  // Digits on either side of the point are enough: ".5" and "5." are numbers, "." and "-" are not.
  if (digits == 0) return {};

  long exponent = 0;
  if (i < text.size() && (text[i] == Char('e') || text[i] == Char('E'))) {
    bool expNegative = false;
    std::size_t j = i + 1 + SkipSign(text.substr(i + 1), expNegative);
    // The exponent is taken only if a digit follows: "1e+" reads as 1 with length 1, leaving "e+"
    // unread.
    if (j < text.size() && IsDigit(text[j])) {
      for (; j < text.size() && IsDigit(text[j]); ++j)
        exponent = std::min(exponent * 10 + (text[j] - Char('0')), kExponentLimit);
      if (expNegative) exponent = -exponent;
      ascii += 'e' + std::to_string(exponent);
      i = j;
    }
  }

  double magnitude = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), magnitude);
  Prefix result{i, true};
  if (error == std::errc::result_out_of_range) {
    result.inRange = false;
    // from_chars does not say which way the value went out of range. "1e400" has 1 + 400 > 0 and
    // becomes the largest double; "1e-400" has 1 - 400 and becomes 0.
    magnitude = order + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
  }
  value = negative ? -magnitude : magnitude;
  return result;
}

template <class Char>
Prefix ReadInt(std::basic_string_view<Char> text, int& value) {
  bool negative = false;
  std::size_t i = SkipSign(text, negative);
  const std::size_t first = i;
  // 2147483648, one more than the largest int, so that the lowest int can be read with its sign.
  constexpr long long kLimit = -static_cast<long long>(std::numeric_limits<int>::min());
  long long magnitude = 0;
  bool inRange = true;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    magnitude = magnitude * 10 + (text[i] - Char('0'));
    if (magnitude > kLimit) {
      // Held at the limit so that the next multiplication cannot overflow, while the loop goes on
      // to consume all the digits.
      magnitude = kLimit;
      inRange = false;
    }
  }
  if (i == first) return {};
  long long v = negative ? -magnitude : magnitude;
  // Catches a positive 2147483648, which the limit in the loop lets through.
  if (v > std::numeric_limits<int>::max()) {
    v = std::numeric_limits<int>::max();
    inRange = false;
  }
  value = static_cast<int>(v);
  return {i, inRange};
}

template <class Char>
std::size_t SkipBlanksFrom(std::basic_string_view<Char> text, std::size_t i) {
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

// The 0 stands when no number is found; an out-of-range number gives its limit, with no sign of it
// to the caller.
template <class Char>
double LeadingDouble(std::basic_string_view<Char> text) {
  double v = 0;
  ReadDouble(text.substr(SkipBlanks(text)), v);
  return v;
}

template <class Char>
int LeadingInt(std::basic_string_view<Char> text) {
  int v = 0;
  ReadInt(text.substr(SkipBlanks(text)), v);
  return v;
}

// The whole text must be blanks, one number read by `read`, and blanks.
template <class Char, class T, class Reader>
bool ParseWhole(std::basic_string_view<Char> text, T& value, Reader read) {
  const std::size_t start = SkipBlanks(text);
  // Read into a local so that a failure leaves the caller's value unchanged.
  T v{};
  const Prefix p = read(text.substr(start), v);
  if (p.length == 0 || !p.inRange || SkipBlanks(text, start + p.length) != text.size())
    return false;
  value = v;
  return true;
}

}  // namespace

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// The wide form also takes the ideographic space U+3000; the narrow one looks at single bytes and
// cannot recognise a double-byte space.
bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u3000'; }

std::size_t SkipBlanks(std::string_view text, std::size_t from) {
  return SkipBlanksFrom(text, from);
}
std::size_t SkipBlanks(std::u16string_view text, std::size_t from) {
  return SkipBlanksFrom(text, from);
}

// Does not skip blanks, and an out-of-range number still returns its full length, with the limit
// stored.
std::size_t ReadDoublePrefix(std::string_view text, double& value) {
  return ReadDouble(text, value).length;
}
std::size_t ReadDoublePrefix(std::u16string_view text, double& value) {
  return ReadDouble(text, value).length;
}
std::size_t ReadIntPrefix(std::string_view text, int& value) { return ReadInt(text, value).length; }
std::size_t ReadIntPrefix(std::u16string_view text, int& value) {
  return ReadInt(text, value).length;
}

double ParseLeadingDouble(std::string_view text) { return LeadingDouble(text); }
double ParseLeadingDouble(std::u16string_view text) { return LeadingDouble(text); }
int ParseLeadingInt(std::string_view text) { return LeadingInt(text); }
int ParseLeadingInt(std::u16string_view text) { return LeadingInt(text); }

bool ParseDouble(std::string_view text, double& value) {
  return ParseWhole(text, value, ReadDouble<char>);
}
bool ParseDouble(std::u16string_view text, double& value) {
  return ParseWhole(text, value, ReadDouble<char16_t>);
}
bool ParseInt(std::string_view text, int& value) { return ParseWhole(text, value, ReadInt<char>); }
bool ParseInt(std::u16string_view text, int& value) {
  return ParseWhole(text, value, ReadInt<char16_t>);
}

int TruncToInt(double v) {
  // Tested first because a NaN passes through clamp unchanged.
  if (std::isnan(v)) return 0;
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  // Clamped before the cast, which is undefined for values that int cannot hold. Both limits are
  // exact as doubles.
  return static_cast<int>(std::clamp(std::trunc(v), lo, hi));
}

}  // namespace plat
