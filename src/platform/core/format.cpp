/*
 * Turns a format string and typed values into text, and text back into typed values, through
 * templates that serve bytes and UTF-16 units alike. Both directions parse a '%' conversion with
 * the same routine, which fills a small record that the code for one field then acts on. Numbers
 * are built and padded as ASCII and widened last, while texts are converted to the result's
 * encoding first and only then cut and padded. The functions outside the unnamed namespace mostly
 * just pick the unit type, and no state outlives a call.
 */
#include "platform/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/cp932.h"
#include "platform/core/number.h"

namespace plat {
namespace {

// Widths and precisions are cut to this, so that a stray format cannot ask for gigabytes.
constexpr int kMaxCount = 4096;

struct Directive {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool zero = false;
  int width = 0;
  int precision = -1;   // none given
  char conversion = 0;  // 0: not a known conversion
};

// Reads digits from f[i] on and leaves i after the last one. Without a digit it returns 0, which
// is how "%.f" comes to mean precision 0.
template <class Char>
int ReadCount(std::basic_string_view<Char> f, std::size_t& i) {
  int n = 0;
  // Cutting at each step, not at the end, keeps the product far from overflow however many digits
  // follow, and the surplus digits are still consumed.
  for (; i < f.size() && f[i] >= Char('0') && f[i] <= Char('9'); ++i)
    n = std::min(n * 10 + (f[i] - Char('0')), kMaxCount);
  return n;
}

// '%' counts as a conversion so that "%%" goes through the same parser as the others.
template <class Char>
bool IsConversion(Char c) {
  return c == Char('d') || c == Char('i') || c == Char('f') || c == Char('s') || c == Char('%');
}

// Reads the conversion whose '%' is at f[i - 1]; returns the index after what it read.
template <class Char>
std::size_t ParseDirective(std::basic_string_view<Char> f, std::size_t i, Directive& directive) {
  // Flags may come in any order and repeat. A '0' is a flag only here, before the first other
  // digit, so "%010d" has the zero flag and width 10.
  for (; i < f.size(); ++i) {
    if (f[i] == Char('-')) {
      directive.left = true;
    } else if (f[i] == Char('+')) {
      directive.plus = true;
    } else if (f[i] == Char(' ')) {
      directive.space = true;
    } else if (f[i] == Char('0')) {
      directive.zero = true;
    } else {
      break;
    }
  }
  directive.width = ReadCount(f, i);
  if (i < f.size() && f[i] == Char('.')) directive.precision = ReadCount(f, ++i);
  if (i < f.size() && f[i] == Char('h')) ++i;
  for (int l = 0; l < 2 && i < f.size() && f[i] == Char('l'); ++l) ++i;
  // An unknown letter is not consumed: the conversion stays 0 and the index returned points at
  // that letter, so the caller goes on from there.
  if (i < f.size() && IsConversion(f[i])) directive.conversion = static_cast<char>(f[i++]);
  return i;
}

// The sign, the digits and the padding of a number.
std::string PadNumber(const Directive& directive, bool negative, const std::string& digits,
                      bool mayPadWithZeros) {
  const std::string sign = negative ? "-" : directive.plus ? "+" : directive.space ? " " : "";
  const std::size_t length = sign.size() + digits.size();
  // Compared before subtracting, because the unsigned difference would wrap round when the number
  // is longer than the width.
  const std::size_t pad = static_cast<std::size_t>(directive.width) > length ? directive.width - length : 0;
  // '-' wins over '0': zeros added on the right would change the number.
  if (directive.left) return sign + digits + std::string(pad, ' ');
  // The zeros go between sign and digits: "%06d" of -42 gives "-00042".
  if (directive.zero && mayPadWithZeros) return sign + std::string(pad, '0') + digits;
  return std::string(pad, ' ') + sign + digits;
}

std::string IntegerField(const Directive& directive, long long v) {
  // Negated as unsigned, since the lowest long long has no positive counterpart and negating it as
  // signed would overflow.
  const unsigned long long magnitude = v < 0 ? 0 - static_cast<unsigned long long>(v) : v;
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
  std::string digits(buffer, end);
  // As in C, an explicit precision of 0 prints the value 0 as no digits at all; sign and padding
  // remain.
  if (directive.precision == 0 && v == 0) digits.clear();
  // The size is cast to int because the precision may be -1, which an unsigned comparison would
  // take for a huge number.
  if (static_cast<int>(digits.size()) < directive.precision)
    digits.insert(0, directive.precision - digits.size(), '0');
  // A given precision turns zero padding off: "%06.3d" of 5 gives "   005".
  return PadNumber(directive, v < 0, digits, directive.precision < 0);
}

std::string RealField(const Directive& directive, double v) {
  const int precision = directive.precision < 0 ? 6 : directive.precision;
  if (!std::isfinite(v)) {
    // No value: a dash before the point and one for each decimal, as where nothing is computed.
    Directive plain = directive;
    // The sign flags are dropped so that "%+6.2f" of a NaN shows "  -.--" without a plus; the
    // width and '-' still apply.
    plain.plus = plain.space = false;
    return PadNumber(plain, false, precision > 0 ? "-." + std::string(precision, '-') : "-",
                     false);
  }
  const std::size_t size = std::size_t{320} + precision;  // DBL_MAX has 309 digits
  // Most numbers are written on the stack; only a long precision needs the heap.
  char onStack[400];
  // An empty string here means that the stack buffer is large enough, which holds up to a
  // precision of 80.
  std::string onHeap(size > sizeof onStack ? size : 0, '\0');
  char* const first = onHeap.empty() ? onStack : onHeap.data();
  // The sign is left out here and decided below, once the rounded digits are known.
  const auto end =
      std::to_chars(first, first + size, std::fabs(v), std::chars_format::fixed, precision).ptr;
  const std::string digits(first, end);
  // A number that prints as zero takes no minus sign, where the C runtime gives "-0.000".
  const bool zero = digits.find_first_not_of("0.") == std::string::npos;
  return PadNumber(directive, std::signbit(v) && !zero, digits, true);
}

// A text argument in the encoding of the result.
std::string TextIn(const FormatArg& arg, char) {
  return arg.kind() == FormatArg::Kind::Narrow ? std::string(arg.narrow())
                                               : Utf16ToCp932(arg.wide());
}

// The unnamed second parameter only selects the overload by its type, so that the template below
// can ask for its own unit.
std::u16string TextIn(const FormatArg& arg, char16_t) {
  return arg.kind() == FormatArg::Kind::Wide ? std::u16string(arg.wide())
                                             : Cp932ToUtf16(arg.narrow());
}

template <class Char>
std::basic_string<Char> TextField(const Directive& directive, const FormatArg& arg) {
  std::basic_string<Char> text = TextIn(arg, Char());
  // The cut comes after the conversion, so the precision counts units of the result. A precision
  // of -1 leaves the text whole.
  if (directive.precision >= 0)
    text.resize(FittingLength(std::basic_string_view<Char>(text), directive.precision));
  const std::size_t pad =
      static_cast<std::size_t>(directive.width) > text.size() ? directive.width - text.size() : 0;
  return directive.left ? text + std::basic_string<Char>(pad, Char(' '))
                   : std::basic_string<Char>(pad, Char(' ')) + text;
}

// Copies unit by unit without any decoding, so it is right for ASCII only, which is all that the
// number fields produce.
template <class Char>
std::basic_string<Char> Widen(const std::string& ascii) {
  return std::basic_string<Char>(ascii.begin(), ascii.end());
}

// The characters of one conversion; empty when the argument does not fit it.
template <class Char>
std::basic_string<Char> Convert(const Directive& directive, const FormatArg* arg) {
  using Kind = FormatArg::Kind;
  if (!arg) return {};
  const bool number = arg->kind() == Kind::Integer || arg->kind() == Kind::Real;
  switch (directive.conversion) {
    case 'd':
    case 'i':
      if (!number) return {};
      // A real goes through the int range: 3e9 prints as 2147483647 and a NaN as 0. Integer
      // arguments keep all their 64 bits.
      return Widen<Char>(IntegerField(
          directive, arg->kind() == Kind::Integer ? arg->integer() : TruncToInt(arg->real())));
    case 'f':
      if (!number) return {};
      return Widen<Char>(RealField(
          directive, arg->kind() == Kind::Real ? arg->real() : static_cast<double>(arg->integer())));
    // Only 's' gets here, since the caller handles '%' and unknown conversions itself.
    default:  // 's'
      if (number) return {};
      return TextField<Char>(directive, *arg);
  }
}

template <class Char>
std::basic_string<Char> FormatAll(std::basic_string_view<Char> f, std::span<const FormatArg> args) {
  std::basic_string<Char> out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < f.size();) {
    if (f[i] != Char('%')) {
      out += f[i++];
      continue;
    }
    Directive directive;
    const std::size_t end = ParseDirective(f, i + 1, directive);
    if (directive.conversion == 0) {
      // Copies from the '%' up to where parsing stopped. For "%5q" that is "%5", and the 'q'
      // follows as an ordinary character in the next round.
      out.append(f.substr(i, end - i));
    } else if (directive.conversion == '%') {
      out += Char('%');
    } else {
      out += Convert<Char>(directive, next < args.size() ? &args[next] : nullptr);
      // The argument is used up even when it printed nothing, so the conversions after it still
      // meet their own arguments.
      ++next;
    }
    i = end;
  }
  return out;
}

template <class Char>
std::size_t CopyInto(Char* buffer, std::size_t size, std::basic_string_view<Char> text) {
  // Must come first: with a size of 0 the subtraction below would wrap and there is no room even
  // for the terminator.
  if (size == 0) return 0;
  const std::size_t n = FittingLength(text, size - 1);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = Char(0);
  return n;
}

// Stores one scanned field into `target`; returns the characters it took from `field`, 0 when
// the field does not convert or the target is of another kind.
template <class Char>
std::size_t ScanField(char conversion, std::basic_string_view<Char> field,
                      const ScanTarget& target) {
  using Kind = ScanTarget::Kind;
  switch (conversion) {
    case 'd':
    case 'i':
      // The kind is checked before as<int>(), which casts an untyped pointer and cannot notice a
      // mismatch itself.
      return target.kind() == Kind::Integer ? ReadIntPrefix(field, target.as<int>()) : 0;
    case 'f':
      return target.kind() == Kind::Real ? ReadDoublePrefix(field, target.as<double>()) : 0;
    default: {  // 's'
      const Kind text = std::is_same_v<Char, char> ? Kind::Narrow : Kind::Wide;
      std::size_t n = 0;
      while (n < field.size() && !IsBlank(field[n])) ++n;
      if (target.kind() != text || n == 0) return 0;
      // Assigned only once the field is known to be good, so a failed one leaves the target as it
      // was.
      target.as<std::basic_string<Char>>() = field.substr(0, n);
      return n;
    }
  }
}

template <class Char>
int ScanAll(std::basic_string_view<Char> text, std::basic_string_view<Char> f,
            std::span<const ScanTarget> targets) {
  std::size_t t = 0;
  int stored = 0;
  for (std::size_t i = 0; i < f.size();) {
    // A blank in the format matches any run of blanks in the text, including none.
    if (IsBlank(f[i])) {
      i = SkipBlanks(f, i);
      t = SkipBlanks(text, t);
      continue;
    }
    // A '%' gets into this branch only as "%%", which matches one '%' in the text and takes two
    // characters of the format.
    if (f[i] != Char('%') || (i + 1 < f.size() && f[i + 1] == Char('%'))) {
      if (t >= text.size() || text[t] != f[i]) return stored;
      ++t;
      i += f[i] == Char('%') ? 2 : 1;
      continue;
    }
    Directive directive;
    i = ParseDirective(f, i + 1, directive);
    // A conversion with no target left ends the scan, which also keeps targets[stored] within
    // bounds.
    if (directive.conversion == 0 || directive.conversion == '%' ||
        stored >= static_cast<int>(targets.size()))
      return stored;
    // Skipped before the width is applied: "%2d" on "  123" takes "12".
    t = SkipBlanks(text, t);
    const std::size_t width = directive.width > 0 ? directive.width : std::basic_string_view<Char>::npos;
    const std::size_t used = ScanField(directive.conversion, text.substr(t, width), targets[stored]);
    if (used == 0) return stored;
    // Advances by what was converted, not by the width: "%3d" on "12a" takes two characters and
    // leaves the 'a' for the rest of the format.
    t += used;
    ++stored;
  }
  return stored;
}

std::string StripTrailingZeros(std::string number) {
  // Without a point the zeros are part of the value: "100" would become "1".
  if (number.find('.') == std::string::npos) return number;
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number;
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  return FormatAll(format, args);
}

std::u16string FormatArgs(std::u16string_view format, std::span<const FormatArg> args) {
  return FormatAll(format, args);
}

std::size_t CopyTerminated(char* buffer, std::size_t size, std::string_view text) {
  return CopyInto(buffer, size, text);
}

std::size_t CopyTerminated(char16_t* buffer, std::size_t size, std::u16string_view text) {
  return CopyInto(buffer, size, text);
}

std::u16string FormatSignificant(double value, int digits) {
  // At least one digit is needed for the precision below, and 17 are enough to tell any two
  // doubles apart.
  digits = std::clamp(digits, 1, 17);
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  if (value == 0) return u"0";
  char buffer[400];
  // The exponent is taken after rounding, not from the value: 999.6 with 3 digits becomes
  // "1.00e+03", which no longer fits in 3 digits and so ends as "1E3".
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                           digits - 1)
                 .ptr;
  const std::string scientific(buffer, end);  // such as "-1.2345e+05"
  const std::size_t e = scientific.find('e');
  const int exponent = ParseLeadingInt(std::string_view(scientific).substr(e + 1));
  if (exponent >= -5 && exponent < digits) {
    // The decimals that leave `digits` significant ones: 1234.5 with 6 digits has exponent 3, so 2
    // decimals give "1234.50", then "1234.5". The test above keeps this count from going negative.
    end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                        digits - 1 - exponent)
              .ptr;
    return Widen<char16_t>(StripTrailingZeros(std::string(buffer, end)));
  }
  // Writing the exponent anew drops its plus sign and leading zero: "1.5e-07" becomes "1.5E-7".
  return Widen<char16_t>(StripTrailingZeros(scientific.substr(0, e)) + "E" +
                         (exponent < 0 ? "-" : "") + std::to_string(std::abs(exponent)));
}

int ScanArgs(std::string_view text, std::string_view format, std::span<const ScanTarget> targets) {
  return ScanAll(text, format, targets);
}

int ScanArgs(std::u16string_view text, std::u16string_view format,
             std::span<const ScanTarget> targets) {
  return ScanAll(text, format, targets);
}

}  // namespace plat
