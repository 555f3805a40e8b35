/*
 * Checks turning narrow and UTF-16 text into numbers and cutting a double down to an int. The
 * leading readers skip blanks and always answer, with 0 or a clamped limit where needed. The
 * prefix readers skip nothing and return how many characters they took, while the whole-text
 * parsers return false unless the text is one number with blanks around it. These last two kinds
 * write through an output argument and leave it untouched on failure, so the tests preset it.
 */
#include "platform/core/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/cp932.h"

namespace {

using namespace plat;

constexpr double kMax = std::numeric_limits<double>::max();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// An exponent counts only when digits follow it, so "1e+" gives 1, and "0x1A" stops at the x with
// 0. Overflow clamps to the largest finite double, but a zero mantissa stays 0 whatever its
// exponent.
TEST(ParseLeadingDouble, TakesTheLongestLeadingDecimalNumber) {
  const struct {
    std::u16string_view text;
    double want;
  } cases[] = {
      {u"0.35", 0.35},   {u"  12.5abc", 12.5}, {u"200%", 200},   {u"abc", 0},
      {u"", 0},          {u"-1.5e2x", -150},   {u"1e", 1},       {u"1e+", 1},
      {u".5", 0.5},      {u"5.", 5},           {u".", 0},        {u"+3", 3},
      {u"- 3", 0},       {u"0x1A", 0},         {u"inf", 0},      {u"nan", 0},
      {u"\u3000\t7", 7}, {u"１２", 0},         {u"1e999", kMax}, {u"-1e999", -kMax},
      {u"1e-999", 0},    {u"0.000e999", 0},    {u"1E2", 100},    {u"12.5.3", 12.5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseLeadingDouble(c.text), c.want) << Utf16ToUtf8(c.text);
}

TEST(ParseLeadingDouble, NarrowFileFields) {
  // Exact equality holds because 910 and 1000 are exact doubles and their quotient rounds to the
  // double nearest 0.91, as the literal does.
  EXPECT_EQ(ParseLeadingDouble("     910") / 1000, 0.91);
  EXPECT_EQ(ParseLeadingDouble("  1.500"), 1.5);
  EXPECT_EQ(ParseLeadingDouble("       "), 0);
  const std::string_view ideographicSpaceThen5 = "\x81\x40\x35";
  EXPECT_EQ(ParseLeadingDouble(ideographicSpaceThen5), 0);  // in bytes it is no blank
}

// Overflow clamps by sign. The lowest int has no positive counterpart, so "-2147483648" covers a
// limit that negating an int after reading its digits would overflow.
TEST(ParseLeadingInt, TakesTheLeadingInteger) {
  const struct {
    std::u16string_view text;
    int want;
  } cases[] = {
      {u"90", 90},
      {u"270abc", 270},
      {u" -5", -5},
      {u"x", 0},
      {u"", 0},
      {u"12.7", 12},
      {u"+8", 8},
      {u"0x10", 0},
      {u"1e3", 1},
      {u"99999999999", kIntMax},
      {u"-99999999999", kIntMin},
      {u"-2147483648", kIntMin},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseLeadingInt(c.text), c.want) << Utf16ToUtf8(c.text);
  EXPECT_EQ(ParseLeadingInt(" 1"), 1);
}

TEST(ReadPrefix, CountsTheCharactersTaken) {
  double d = -1;
  EXPECT_EQ(ReadDoublePrefix(std::string_view("1.5e3x"), d), 5u);
  EXPECT_EQ(d, 1500);
  EXPECT_EQ(ReadDoublePrefix(std::string_view("-.5"), d), 3u);
  EXPECT_EQ(d, -0.5);
  EXPECT_EQ(ReadDoublePrefix(std::string_view("1e+x"), d), 1u);
  // The reads above wrote d, so it is set again to show that a count of 0 leaves it alone.
  d = -1;
  EXPECT_EQ(ReadDoublePrefix(std::string_view("-"), d), 0u);
  EXPECT_EQ(ReadDoublePrefix(std::string_view(" 1"), d), 0u);  // no blanks skipped
  EXPECT_EQ(d, -1);
  int i = -1;
  EXPECT_EQ(ReadIntPrefix(std::u16string_view(u"-12a"), i), 3u);
  EXPECT_EQ(i, -12);
}

// "1e" and "1e999" fail here, where the leading reader gives 1 and kMax.
TEST(ParseDouble, AcceptsOneNumberWithBlanksAround) {
  const struct {
    std::u16string_view text;
    bool ok;
    double want;
  } cases[] = {
      {u"1.5", true, 1.5},  {u" 1.5 ", true, 1.5}, {u"-0.25", true, -0.25}, {u"+3", true, 3},
      {u"1e3", true, 1000}, {u".5", true, 0.5},    {u"5.", true, 5},        {u"\u3000 2 ", true, 2},
      {u"", false},         {u" ", false},         {u"abc", false},         {u"1.5x", false},
      {u"1.5 x", false},    {u"1 2", false},       {u"0x10", false},        {u"inf", false},
      {u"nan", false},      {u"1e999", false},     {u"--1", false},         {u".", false},
      {u"e5", false},       {u"1e", false},
  };
  for (const auto& c : cases) {
    double v = 42;
    EXPECT_EQ(ParseDouble(c.text, v), c.ok) << Utf16ToUtf8(c.text);
    EXPECT_EQ(v, c.ok ? c.want : 42);
  }
  double v = 0;
  EXPECT_TRUE(ParseDouble(std::string_view(" 0.91"), v));
  EXPECT_EQ(v, 0.91);
}

// One past either limit is refused, not clamped as in ParseLeadingInt.
TEST(ParseInt, AcceptsOneIntegerWithinRange) {
  const struct {
    std::string_view text;
    bool ok;
    int want;
  } cases[] = {
      {"42", true, 42},
      {" -7 ", true, -7},
      {"+0", true, 0},
      {"2147483647", true, kIntMax},
      {"-2147483648", true, kIntMin},
      {"2147483648", false},
      {"-2147483649", false},
      {"1.0", false},
      {"1e3", false},
      {"", false},
      {"0x1", false},
      {"12a", false},
  };
  for (const auto& c : cases) {
    int v = 42;
    EXPECT_EQ(ParseInt(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.want : 42) << c.text;
  }
  int v = 0;
  EXPECT_TRUE(ParseInt(std::u16string_view(u"\u300012"), v));
  EXPECT_EQ(v, 12);
}

// In C++ a plain conversion is undefined for NaN and for a truncated value that does not fit, so
// these get fixed answers: 0 or the nearer limit. 2147483647.9 still fits once truncated,
// 2147483648.0 does not, and both give kIntMax.
TEST(TruncToInt, TowardZeroAndDefinedEverywhere) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double v;
    int want;
  } cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {0.0, 0},
      {-0.0, 0},
      {1e300, kIntMax},
      {-1e300, kIntMin},
      {inf, kIntMax},
      {-inf, kIntMin},
      {std::nan(""), 0},
      {2147483647.9, kIntMax},
      {-2147483648.5, kIntMin},
      {2147483648.0, kIntMax},
  };
  for (const auto& c : cases) EXPECT_EQ(TruncToInt(c.v), c.want) << c.v;
}

}  // namespace
