#include "platform/core/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace plat;

TEST(Cp932, RoundTripOfTheWindowsExtensions) {
  // ～ is U+FF5E in code page 932's table (not U+301C as in plain Shift-JIS); ① and ㈱ are NEC
  // specials, 髙 an IBM extension.
  const std::string bytes = "\x87\x40\x87\x8a\xfb\xfc\x81\x60";
  EXPECT_EQ(Utf16ToCp932(u"①㈱髙～"), bytes);
  EXPECT_EQ(Utf16ToUtf8(Cp932ToUtf16(bytes)), Utf16ToUtf8(u"①㈱髙～"));
  EXPECT_EQ(Cp932ToUtf16("\x81\x7c"), u"\uFF0D");  // －, as Windows reads it

  // ASCII stays ASCII, backslash and tilde included; half-width katakana are single bytes.
  EXPECT_EQ(Utf16ToCp932(u"A\\~ｱ"), "A\\~\xb1");
  EXPECT_EQ(Cp932ToUtf16("A\\~\xb1"), u"A\\~ｱ");

  EXPECT_EQ(Cp932ToUtf16(std::string_view("a\0b", 3)), std::u16string(u"a\0b", 3));
}

TEST(Cp932, UndefinedBytesBecomeTheDefaultCharacter) {
  const struct {
    std::string_view bytes;
    std::u16string_view want;
  } cases[] = {
      {"\x81\x20", u"\u30FB "},  // a lead byte without a second byte is replaced alone
      {"ab\x81", u"ab\u30FB"},   // a lead byte at the end
      {"\x85\x40", u"\u30FB"},   // an unassigned pair is one character
      {"a\xa0z", u"a\u30FBz"},  {"a\xff\xfez", u"a\u30FB\u30FBz"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16ToUtf8(Cp932ToUtf16(c.bytes)), Utf16ToUtf8(c.want));
}

TEST(Cp932, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf16ToCp932(u"a😀b"), "a?b");
  EXPECT_EQ(Utf16ToCp932(std::u16string{u'a', 0xD800, u'b'}), "a?b");
  EXPECT_EQ(Utf16ToCp932(std::u16string{0xDC00}), "?");
  EXPECT_EQ(Utf16ToCp932(u"한"), "?");
}

TEST(Utf8, RoundTripAndMalformedInput) {
  const std::string text = "日本語 abc 😀";
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
  EXPECT_EQ(Utf8ToUtf16("😀").size(), 2u);

  EXPECT_EQ(Utf8ToUtf16("a\xff"), u"a\uFFFD");
  EXPECT_EQ(Utf8ToUtf16("\xc0\xaf"), u"\uFFFD\uFFFD");            // overlong
  EXPECT_EQ(Utf8ToUtf16("\xed\xa0\x80"), u"\uFFFD\uFFFD\uFFFD");  // an encoded surrogate
  EXPECT_EQ(Utf8ToUtf16("\xe6\x97"), u"\uFFFD\uFFFD");            // cut short
  EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', 0xDC00}), "a\xEF\xBF\xBD");
}

TEST(FittingLength, NeverSplitsACharacter) {
  EXPECT_EQ(FittingLength(std::string_view("a\x93\xfa"), 2), 1u);
  EXPECT_EQ(FittingLength(std::string_view("a\x93\xfa"), 3), 3u);
  EXPECT_EQ(FittingLength(std::string_view("ab"), 5), 2u);
  EXPECT_EQ(FittingLength(std::u16string_view(u"a😀"), 2), 1u);
  EXPECT_EQ(FittingLength(std::u16string_view(u"a😀"), 3), 3u);
}

}  // namespace
