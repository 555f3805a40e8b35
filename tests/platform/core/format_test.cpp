#include "platform/core/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/core/cp932.h"

namespace {

using namespace plat;

struct WideCase {
  std::u16string got;
  std::u16string want;
};

TEST(FormatW, ConversionsOfTheReportsAndDialogs) {
  const WideCase cases[] = {
      {FormatW(u"%5i", 42), u"   42"},
      {FormatW(u"%5i", -42), u"  -42"},
      {FormatW(u"%3i", 123456), u"123456"},  // wider than the field: nothing is cut
      {FormatW(u"%i", std::numeric_limits<int>::min()), u"-2147483648"},
      {FormatW(u"%6d", 0), u"     0"},
      {FormatW(u"%05i", -42), u"-0042"},
      {FormatW(u"%7.3f", 1.5), u"  1.500"},
      {FormatW(u"%7.3f", -0.25), u" -0.250"},
      {FormatW(u"%7.3f", 1234.5678), u"1234.568"},
      {FormatW(u"%5.2f", 2.5), u" 2.50"},
      {FormatW(u"%7.2f", 70.0), u"  70.00"},
      {FormatW(u"%-7.3f|", -1.25), u"-1.250 |"},
      {FormatW(u"%+6.0f", 180.0), u"  +180"},
      {FormatW(u"%+6.0f", -50.0), u"   -50"},
      {FormatW(u"%f", 1.0), u"1.000000"},
      // A score cut to three decimals before printing, as the report pages do.
      {FormatW(u"%5.3f", 1.2349 - 0.0004999999999), u"1.234"},
      {FormatW(u"%5.3f", 1.2340 - 0.0004999999999), u"1.234"},
      {FormatW(u"%6.2f %", 12.5), u" 12.50 %"},
      {FormatW(u"%5.2f / %5.2f = %5.2f%", 1.0, 2.0, 50.0), u" 1.00 /  2.00 = 50.00%"},
      {FormatW(u"%3.0f%", 200.0), u"200%"},
      {FormatW(u"100%%"), u"100%"},
      {FormatW(u"%4d/%2d/%2d %2d:%2d:%2d", 2025, 3, 5, 9, 5, 7), u"2025/ 3/ 5  9: 5: 7"},
      {FormatW(u"%s 邸", u"山田"), u"山田 邸"},
      {FormatW(u"%2i)%s", 3, u"構造用合板"), u" 3)構造用合板"},
      {FormatW(u"%i(%i-%i)", 1, 3, 2), u"1(3-2)"},
      {FormatW(u"%s平面図（%2i階）", u"現況 ", 1), u"現況 平面図（ 1階）"},
      // Widths count characters, not cells: a full-width name pads with 12 blanks to 17.
      {FormatW(u"%-17ls+", u"構造用合板"), u"構造用合板            +"},
      {FormatW(u"%-13ls%4.2f", u"軽い屋根", 1.0), u"軽い屋根         1.00"},
      {FormatW(u"%-6s|%6s|", u"X1", u"Y12"), u"X1    |   Y12|"},
      {FormatW(u"%1ls", u"○"), u"○"},
      {FormatW(u"%hs", "ABC"), u"ABC"},
      {FormatW(u"%hs", "\x93\xfa\x96\x7b"), u"日本"},  // narrow texts are code page 932
      {FormatW(u"%.2s|", u"ABC"), u"AB|"},
      {FormatW(u"[%s]", std::u16string()), u"[]"},
  };
  for (const WideCase& c : cases) EXPECT_EQ(Utf16ToUtf8(c.got), Utf16ToUtf8(c.want));
}

TEST(FormatW, RoundsExactlyWithTiesToEven) {
  const WideCase cases[] = {
      {FormatW(u"%.2f", 0.125), u"0.12"},    // exact tie
      {FormatW(u"%.2f", 0.375), u"0.38"},    // exact tie
      {FormatW(u"%.2f", 2.675), u"2.67"},    // the double lies below 2.675
      {FormatW(u"%.2f", 1.005), u"1.00"},    // likewise
      {FormatW(u"%.3f", 0.0005), u"0.001"},  // the double lies above 0.0005
      {FormatW(u"%5.0f", 0.5), u"    0"},      {FormatW(u"%5.0f", 1.5), u"    2"},
      {FormatW(u"%5.0f", 2.5), u"    2"},      {FormatW(u"%5.0f", -1.5), u"   -2"},
      {FormatW(u"%5.0f", 66.66666), u"   67"},
  };
  for (const WideCase& c : cases) EXPECT_EQ(Utf16ToUtf8(c.got), Utf16ToUtf8(c.want));
}

// A number that prints as zero carries no minus sign, whatever its sign, with every flag alike;
// one a rounding unit further down keeps it.
TEST(FormatW, NoZeroPrintsWithAMinusSign) {
  const WideCase cases[] = {
      {FormatW(u"%6.3f", -0.0), u" 0.000"},
      {FormatW(u"%6.3f", -1e-300), u" 0.000"},
      {FormatW(u"%6.3f", -0.00049999), u" 0.000"},
      {FormatW(u"%6.3f", -0.0005), u"-0.001"},  // the double lies below -0.0005
      {FormatW(u"%6.3f", -0.0015), u"-0.002"},
      {FormatW(u"%5.2f", -0.001), u" 0.00"},
      {FormatW(u"%5.2f", -0.005), u"-0.01"},  // likewise
      {FormatW(u"%5.0f", -0.5), u"    0"},  // a tie rounds to the even 0
      {FormatW(u"%5.0f", -0.51), u"   -1"},
      {FormatW(u"%.0f", -0.4), u"0"},
      {FormatW(u"%-7.3f|", -0.0001), u"0.000  |"},
      {FormatW(u"%07.3f", -0.0001), u"000.000"},
      {FormatW(u"%+7.3f", -0.0001), u" +0.000"},
      {FormatW(u"% 7.3f", -0.0001), u"  0.000"},
      {FormatW(u"%6.3f", 0.0), u" 0.000"},
      {FormatW(u"%f", -0.0000001), u"0.000000"},
      {FormatW(u"%f", -0.0000005), u"0.000000"},  // the double lies above -0.0000005
      {FormatW(u"%f", -0.0000006), u"-0.000001"},
      {FormatW(u"%5i", -0.9), u"    0"},  // truncated toward zero
  };
  for (const WideCase& c : cases) EXPECT_EQ(Utf16ToUtf8(c.got), Utf16ToUtf8(c.want));
  EXPECT_EQ(Format("%6.3f|%6.3f", -0.0004, -0.25), " 0.000|-0.250");
}

// Every digit of the exact value, whatever the precision: the C runtime is the reference (less
// its minus sign on a zero).
TEST(Format, LongPrecisionsGiveEveryDigit) {
  for (const int precision : {79, 80, 81, 400, 1100}) {
    for (const double v : {0.1, -1e-300, 1e308, -std::numeric_limits<double>::denorm_min()}) {
      SCOPED_TRACE(std::to_string(precision) + " digits of " + std::to_string(v));
      std::string want(std::size_t{2000}, '\0');
      want.resize(std::snprintf(want.data(), want.size(), "%.*f", precision, std::fabs(v)));
      if (v < 0 && want.find_first_not_of("0.") != std::string::npos) want.insert(0, "-");
      EXPECT_EQ(Format("%." + std::to_string(precision) + "f", v), want);
    }
  }
}

TEST(FormatW, ArgumentsThatDoNotFitTheirConversion) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const WideCase cases[] = {
      {FormatW(u"%i|%s|"), u"||"},       // missing arguments print nothing
      {FormatW(u"<%5s>", 5), u"<>"},     // a number for a text
      {FormatW(u"<%5i>", u"5"), u"<>"},  // a text for a number
      {FormatW(u"%i", 2.9), u"2"},       // a double for an integer: truncated
      {FormatW(u"%i", -2.9), u"-2"},
      {FormatW(u"%i", nan), u"0"},
      {FormatW(u"%5.1f", 3), u"  3.0"},  // an integer for a double
      {FormatW(u"%x%i", 5), u"%x5"},     // an unknown conversion prints as it stands
      {FormatW(u"50%"), u"50%"},
      {FormatW(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)"},
  };
  for (const WideCase& c : cases) EXPECT_EQ(Utf16ToUtf8(c.got), Utf16ToUtf8(c.want));
}

// A NaN or an infinity prints as a result with nothing to compute: dashes for the digits, in the
// field's width and alignment, without a sign.
TEST(FormatW, NumbersWithoutAValuePrintAsDashes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const WideCase cases[] = {
      {FormatW(u"%6.2f", nan), u"  -.--"},  {FormatW(u"%6.2f", -nan), u"  -.--"},
      {FormatW(u"%7.2f", inf), u"   -.--"}, {FormatW(u"%+10.3f", -inf), u"     -.---"},
      {FormatW(u"%4.0f", inf), u"   -"},    {FormatW(u"%-6.2f|", nan), u"-.--  |"},
      {FormatW(u"%06.1f", nan), u"   -.-"}, {FormatW(u"%f", nan), u"-.------"},
      {FormatW(u"%2.2f", nan), u"-.--"},
  };
  for (const WideCase& c : cases) EXPECT_EQ(Utf16ToUtf8(c.got), Utf16ToUtf8(c.want));
  EXPECT_EQ(Format("1/%4.0f", -inf), "1/   -");
}

TEST(Format, FileFieldsAreNarrowAndCountBytes) {
  EXPECT_EQ(Format("%5i%5i%5i", 1, -9999, 99999), "    1-999999999");
  EXPECT_EQ(Format("%8li", 910L), "     910");
  EXPECT_EQ(Format("%16li", 2147483647L), "      2147483647");
  EXPECT_EQ(Format("%4i", 25), "  25");
  EXPECT_EQ(Format("%-7.3f%-7.3f", 0.5, -1.25), "0.500  -1.250 ");
  // A wide text becomes code page 932, and the width counts its bytes.
  EXPECT_EQ(Format("%ls", u"日本"), "\x93\xfa\x96\x7b");
  EXPECT_EQ(Format("%-6s|", "\x93\xfa\x96\x7b"), "\x93\xfa\x96\x7b  |");
  // A precision never splits a double-byte character.
  EXPECT_EQ(Format("%.3s|", "\x93\xfa\x96\x7b"), "\x93\xfa|");
  EXPECT_EQ(Format("%ls", u"😀"), "?");
}

TEST(SPrintfW, CutsToTheBufferAndAlwaysTerminates) {
  char16_t small[6];
  EXPECT_EQ(SPrintfW(small, u"%5i", 1234567), 5u);
  EXPECT_EQ(Utf16ToUtf8(small), "12345");

  char16_t pair[3];  // room for two units: the surrogate pair does not fit after "a"
  EXPECT_EQ(SPrintfW(pair, u"a%s", u"😀"), 1u);
  EXPECT_EQ(Utf16ToUtf8(pair), "a");

  char16_t untouched[2] = {u'x', u'y'};
  EXPECT_EQ(SPrintfW(&untouched[0], 0, u"%i", 5), 0u);
  EXPECT_EQ(untouched[0], u'x');

  char narrow[3];  // "a" and a double-byte character would need three bytes and the terminator
  EXPECT_EQ(SPrintf(narrow, "a%ls", u"日"), 1u);
  EXPECT_STREQ(narrow, "a");

  char16_t exact[4];
  EXPECT_EQ(SPrintfW(exact, u"%3i", 7), 3u);
  EXPECT_EQ(Utf16ToUtf8(exact), "  7");
}

TEST(FormatSignificant, FiveDigitsWithoutTrailingZeros) {
  const WideCase cases[] = {
      {FormatSignificant(0.91, 5), u"0.91"},
      {FormatSignificant(0.455, 5), u"0.455"},
      {FormatSignificant(0.91 / 6, 5), u"0.15167"},
      {FormatSignificant(-0.5, 5), u"-0.5"},
      {FormatSignificant(1234.56, 5), u"1234.6"},
      {FormatSignificant(12345.0, 5), u"12345"},
      {FormatSignificant(99999.5, 5), u"1E5"},
      {FormatSignificant(123456.0, 5), u"1.2346E5"},
      {FormatSignificant(0.00001, 5), u"0.00001"},
      {FormatSignificant(0.0000012345, 5), u"1.2345E-6"},
      {FormatSignificant(0.0, 5), u"0"},
  };
  for (const WideCase& c : cases) EXPECT_EQ(Utf16ToUtf8(c.got), Utf16ToUtf8(c.want));
}

TEST(SScanf, RunsOfFixedWidthIntegers) {
  int a = 99, b = 99, c = 99;
  EXPECT_EQ(SScanf("    1    2  -30", "%5i%5i%5i", &a, &b, &c), 3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, -30);

  EXPECT_EQ(SScanf("12345-9999", "%5i%5i", &a, &b), 2);
  EXPECT_EQ(a, 12345);
  EXPECT_EQ(b, -9999);

  EXPECT_EQ(SScanf("  010", "%5i", &a), 1);  // decimal fields: no octal
  EXPECT_EQ(a, 10);
}

TEST(SScanf, AFieldThatDoesNotConvertStopsTheScan) {
  int a = 99, b = 99;
  EXPECT_EQ(SScanf("  abc    7", "%5i%5i", &a, &b), 0);
  EXPECT_EQ(a, 99);
  EXPECT_EQ(b, 99);

  // Blanks before a field are skipped without counting toward its width, as scanf does: an
  // all-blank field takes its number from the next one.
  EXPECT_EQ(SScanf("        12", "%5i%5i", &a, &b), 1);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 99);

  EXPECT_EQ(SScanf("3+4", "%i-%i", &a, &b), 1);
  EXPECT_EQ(SScanf("12", "%s", &a), 0);  // a target of the wrong kind
}

TEST(SScanf, ReadsBackTheFreeLineFieldsAsWritten) {
  const std::string line =
      Format("%-7.3f%-7.3f%-7.3f%-7.3f%5i%8i", 0.5, -1.25, 0.0, 12.0, 3, 16711680);
  ASSERT_EQ(line.size(), 41u);
  double x1 = 9, y1 = 9, x2 = 9, y2 = 9;
  int style = 9, color = 9;
  EXPECT_EQ(SScanf(line, "%7lf%7lf%7lf%7lf%1i%8i", &x1, &y1, &x2, &y2, &style, &color), 6);
  EXPECT_EQ(x1, 0.5);
  EXPECT_EQ(y1, -1.25);
  EXPECT_EQ(x2, 0.0);
  EXPECT_EQ(y2, 12.0);
  EXPECT_EQ(style, 3);
  EXPECT_EQ(color, 16711680);
}

TEST(SScanfW, EraDigitAndYearText) {
  int era = 6;
  std::u16string year;
  EXPECT_EQ(SScanfW(FormatW(u"%1i%8s", 3, u"56"), u"%1i%8s", &era, &year), 2);
  EXPECT_EQ(era, 3);
  EXPECT_EQ(Utf16ToUtf8(year), "56");

  era = 6;
  year.clear();
  EXPECT_EQ(SScanfW(FormatW(u"%1i%8s", 4, u""), u"%1i%8s", &era, &year), 1);
  EXPECT_EQ(era, 4);
  EXPECT_EQ(year, u"");

  EXPECT_EQ(SScanfW(u"5123456789", u"%1i%8s", &era, &year), 2);
  EXPECT_EQ(Utf16ToUtf8(year), "12345678");

  era = 6;
  EXPECT_EQ(SScanfW(u"", u"%1i%8s", &era, &year), 0);
  EXPECT_EQ(era, 6);
}

}  // namespace
