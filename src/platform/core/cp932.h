// Conversions between the Windows Japanese code page 932 (Shift-JIS with the NEC and IBM
// extensions), in which 8-bit file texts are kept, and UTF-16; and between UTF-8 (native paths,
// the toolkit) and UTF-16. The code page 932 conversions behave like MultiByteToWideChar and
// WideCharToMultiByte without flags: nothing fails, bad input is replaced.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// The first byte of a double-byte character in code page 932.
bool IsCp932LeadByte(unsigned char c);

// A byte or pair that code page 932 does not define becomes U+30FB (・), the code page's default
// character; a lead byte without a valid second byte is replaced alone.
std::u16string Cp932ToUtf16(std::string_view bytes);

// A character that code page 932 cannot show, and an unpaired surrogate, become '?'.
std::string Utf16ToCp932(std::u16string_view text);

// The length of the longest start of `text` with at most `max` units that splits no character:
// no double-byte character of code page 932, no surrogate pair.
std::size_t FittingLength(std::string_view cp932, std::size_t max);
std::size_t FittingLength(std::u16string_view text, std::size_t max);

// Malformed UTF-8 and unpaired surrogates become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace plat
