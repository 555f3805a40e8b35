// Reading numbers from typed text and from file fields, always in the C locale: decimal only,
// never hexadecimal, "inf" or "nan". The prefix readers behave like the C library's atof, atoi
// and wcstod (leading blanks skipped, the longest leading number taken, 0 without one); the
// strict parsers accept a text only when it is one number with nothing but blanks around it.
//
// Blanks are the ASCII white-space characters; in UTF-16 text the ideographic space U+3000 is
// one too, as the Windows wide-character functions treat it.
#pragma once

#include <cstddef>
#include <string_view>

namespace plat {

bool IsBlank(char c);
bool IsBlank(char16_t c);
// The index of the first non-blank of `text` from `from` on (text.size() when there is none).
std::size_t SkipBlanks(std::string_view text, std::size_t from = 0);
std::size_t SkipBlanks(std::u16string_view text, std::size_t from = 0);

// Reads the longest decimal number at the very start of `text` (no blanks skipped): an optional
// sign, digits with an optional decimal point, and an optional exponent. Returns the number of
// characters it takes, 0 (and `value` untouched) when the text does not start with a number.
// A magnitude beyond the range of double gives the largest finite double of its sign.
std::size_t ReadDoublePrefix(std::string_view text, double& value);
std::size_t ReadDoublePrefix(std::u16string_view text, double& value);

// The same for an optional sign and decimal digits; beyond the range of int the value is
// clamped to it.
std::size_t ReadIntPrefix(std::string_view text, int& value);
std::size_t ReadIntPrefix(std::u16string_view text, int& value);

// atof / wcstod: blanks skipped, then the longest leading number; 0 without one.
double ParseLeadingDouble(std::string_view text);
double ParseLeadingDouble(std::u16string_view text);

// atoi / atol / _wtoi: blanks skipped, then the leading integer; 0 without one.
int ParseLeadingInt(std::string_view text);
int ParseLeadingInt(std::u16string_view text);

// True, with `value` set, when the whole text is one decimal number (blanks around it allowed)
// within the range of the type; otherwise false and `value` untouched.
bool ParseDouble(std::string_view text, double& value);
bool ParseDouble(std::u16string_view text, double& value);
bool ParseInt(std::string_view text, int& value);
bool ParseInt(std::u16string_view text, int& value);

// Truncation toward zero, as a C cast does, but defined for every double: NaN gives 0 and
// values beyond the range of int give its nearest end.
int TruncToInt(double v);

}  // namespace plat
