// printf- and scanf-style conversions into and out of memory, narrow and wide, with the results
// the Windows C runtime gives, in the C locale whatever the process locale is.
//
// Formatting knows the conversions d, i, f and s, the flags '-', '+', ' ' and '0', a width, a
// precision, and "%%". The size prefixes h, l and ll are accepted and change nothing: each
// argument carries its own type, so "%s", "%ls" and "%hs" all print a narrow or a wide text
// correctly. A narrow text is in the ANSI code page (932) and is converted to UTF-16 in a wide
// result; a wide text is converted to code page 932 in a narrow result. Widths and precisions
// count the units of the result: bytes in a narrow result, UTF-16 code units in a wide one.
// An integer given to %f prints as a double; a double given to %d or %i prints its truncation
// toward zero. A conversion without an argument of a fitting kind prints nothing; a '%' that
// does not begin a known conversion (a "%" at the end of the format, say) prints as it stands.
// Doubles are rounded exactly, ties to even ("%.2f" of 0.125 is "0.12"; "%.2f" of 2.675 is
// "2.67" because the double lies below 2.675).
// Two departures from the runtime, so that no screen or page shows a negative zero, a NaN or an
// infinity, whatever value reaches it: a number whose printed digits are all zeros never carries
// a minus sign ("%6.3f" of -0.0004 and of -0.0 is " 0.000"), and a NaN or an infinity, which a
// formula without a value gives, prints as a result with nothing to compute shows: a dash before
// the point and one for each decimal ("%6.2f" gives "  -.--", "%4.0f" gives "   -").
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace plat {

// The integer types an argument may have: characters and bool are left out so that they cannot
// pass for numbers by mistake.
template <class T>
concept FormatInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, char16_t> && !std::same_as<T, char32_t> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t>;
template <class T>
concept FormatEnum = std::is_enum_v<T>;

// One argument of a conversion: a number or a text, with its kind.
class FormatArg {
 public:
  enum class Kind { Integer, Real, Narrow, Wide };

  template <FormatInteger T>
  FormatArg(T v) : kind_(Kind::Integer), integer_(static_cast<long long>(v)) {}
  template <FormatEnum E>
  FormatArg(E v) : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}
  template <std::floating_point T>
  FormatArg(T v) : kind_(Kind::Real), real_(static_cast<double>(v)) {}
  FormatArg(const char* s) : kind_(Kind::Narrow), narrow_(s ? s : "(null)") {}
  FormatArg(std::string_view s) : kind_(Kind::Narrow), narrow_(s) {}
  FormatArg(const std::string& s) : kind_(Kind::Narrow), narrow_(s) {}
  FormatArg(const char16_t* s) : kind_(Kind::Wide), wide_(s ? s : u"(null)") {}
  FormatArg(std::u16string_view s) : kind_(Kind::Wide), wide_(s) {}
  FormatArg(const std::u16string& s) : kind_(Kind::Wide), wide_(s) {}

  Kind kind() const { return kind_; }
  long long integer() const { return integer_; }
  double real() const { return real_; }
  std::string_view narrow() const { return narrow_; }
  std::u16string_view wide() const { return wide_; }

 private:
  Kind kind_;
  long long integer_ = 0;
  double real_ = 0;
  std::string_view narrow_;
  std::u16string_view wide_;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);
std::u16string FormatArgs(std::u16string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(format, list);
}

template <class... Args>
std::u16string FormatW(std::u16string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(format, list);
}

// Copies as much of `text` as fits into buffer[0 .. size-1] without splitting a character (a
// surrogate pair, a double-byte character of code page 932) and terminates it; returns the
// number of units copied. Writes nothing when size is 0.
std::size_t CopyTerminated(char* buffer, std::size_t size, std::string_view text);
std::size_t CopyTerminated(char16_t* buffer, std::size_t size, std::u16string_view text);

// Formats into a buffer of `size` units, cut to fit and always terminated (when size > 0);
// returns the number of units stored before the terminator.
template <class... Args>
std::size_t SPrintf(char* buffer, std::size_t size, std::string_view format, const Args&... args) {
  return CopyTerminated(buffer, size, Format(format, args...));
}

template <class... Args>
std::size_t SPrintfW(char16_t* buffer, std::size_t size, std::u16string_view format,
                     const Args&... args) {
  return CopyTerminated(buffer, size, FormatW(format, args...));
}

template <std::size_t N, class... Args>
std::size_t SPrintf(char (&buffer)[N], std::string_view format, const Args&... args) {
  return SPrintf(buffer, N, format, args...);
}

template <std::size_t N, class... Args>
std::size_t SPrintfW(char16_t (&buffer)[N], std::u16string_view format, const Args&... args) {
  return SPrintfW(buffer, N, format, args...);
}

// A number with at most `digits` significant digits and no trailing zeros ("0.91", "0.455",
// "1234.5"), in exponent form ("1.5E-7", "1E20") when its magnitude is below 0.00001 or it has
// more than `digits` digits before the point.
std::u16string FormatSignificant(double value, int digits);

// Where a scanned field goes: an int for %d and %i, a double for %f and %lf, a text for %s.
class ScanTarget {
 public:
  enum class Kind { Integer, Real, Narrow, Wide };
  ScanTarget(int* p) : kind_(Kind::Integer), pointer_(p) {}
  ScanTarget(double* p) : kind_(Kind::Real), pointer_(p) {}
  ScanTarget(std::string* p) : kind_(Kind::Narrow), pointer_(p) {}
  ScanTarget(std::u16string* p) : kind_(Kind::Wide), pointer_(p) {}

  Kind kind() const { return kind_; }
  template <class T>
  T& as() const {
    return *static_cast<T*>(pointer_);
  }

 private:
  Kind kind_;
  void* pointer_;
};

// Reads fields from `text` as sscanf does, for the directives: white space (skips any blanks),
// an ordinary character (must match), and %[width][h|l|ll] followed by d or i (a decimal
// integer: fields here are decimal, "010" is ten), f (a decimal number) or s (a run of
// non-blanks, into a text of the same width as `text`). Blanks before a field are skipped and
// not counted in its width. Stops at the first field that does not convert, leaving it and the
// following targets unchanged; returns the number of fields stored. A target of the wrong kind
// ends the scan.
int ScanArgs(std::string_view text, std::string_view format, std::span<const ScanTarget> targets);
int ScanArgs(std::u16string_view text, std::u16string_view format,
             std::span<const ScanTarget> targets);

template <class... Targets>
int SScanf(std::string_view text, std::string_view format, Targets*... targets) {
  const std::array<ScanTarget, sizeof...(Targets)> list{ScanTarget(targets)...};
  return ScanArgs(text, format, list);
}

template <class... Targets>
int SScanfW(std::u16string_view text, std::u16string_view format, Targets*... targets) {
  const std::array<ScanTarget, sizeof...(Targets)> list{ScanTarget(targets)...};
  return ScanArgs(text, format, list);
}

}  // namespace plat
