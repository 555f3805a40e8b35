#include "platform/core/typed_number.h"

#include <gtest/gtest.h>

#include "platform/core/cp932.h"
#include "support/scripted_dialogs.h"

namespace {

using plat::TypedReading;

constexpr TypedReading kNumber = TypedReading::Number;
constexpr TypedReading kEmpty = TypedReading::Empty;
constexpr TypedReading kNoNumber = TypedReading::NoNumber;
constexpr TypedReading kOutOfRange = TypedReading::OutOfRange;

TEST(ReadTypedNumber, TheLeadingNumberCountsAndNothingElseBecomesANumber) {
  constexpr plat::FieldRange kFiveDigits{-9999, 99999};
  const struct {
    std::u16string_view text;
    plat::FieldRange range;
    TypedReading reading;
    double value;
  } cases[] = {
      {u"12m2", plat::kAnyNumber, kNumber, 12},
      {u"950N", plat::kAnyNumber, kNumber, 950},
      {u"12,5", plat::kAnyNumber, kNumber, 12},
      {u" 3.5", plat::kAnyNumber, kNumber, 3.5},
      {u"\u3000\t-0.25e1 m", plat::kAnyNumber, kNumber, -2.5},
      {u".5", plat::kAnyNumber, kNumber, 0.5},
      {u"1e", plat::kAnyNumber, kNumber, 1},
      // What an input method types in full width.
      {u"１２．５", plat::kAnyNumber, kNumber, 12.5},
      {u"－３", plat::kAnyNumber, kNumber, -3},
      {u"＋．７５ｍ", plat::kAnyNumber, kNumber, 0.75},
      {u"", plat::kAnyNumber, kEmpty, 0},
      {u" \u3000", plat::kAnyNumber, kEmpty, 0},
      {u"abc", plat::kAnyNumber, kNoNumber, 0},
      {u"m2 12", plat::kAnyNumber, kNoNumber, 0},
      {u"-", plat::kAnyNumber, kNoNumber, 0},
      {u"- 3", plat::kAnyNumber, kNoNumber, 0},
      {u"nan", plat::kAnyNumber, kNoNumber, 0},
      {u"inf", plat::kAnyNumber, kNoNumber, 0},
      {u"-infinity", plat::kAnyNumber, kNoNumber, 0},
      {u"0x1A", plat::kAnyNumber, kNumber, 0},
      {u"1e999", plat::kAnyNumber, kOutOfRange, 0},
      {u"-1e999", plat::kAnyNumber, kOutOfRange, 0},
      {u"1e-999", plat::kAnyNumber, kNumber, 0},
      // The field's width.
      {u"99999", kFiveDigits, kNumber, 99999},
      {u"100000", kFiveDigits, kOutOfRange, 0},
      {u"-9999", kFiveDigits, kNumber, -9999},
      {u"-10000円", kFiveDigits, kOutOfRange, 0},
  };
  for (const auto& c : cases) {
    const plat::TypedNumber typed = plat::ReadTypedNumber(c.text, c.range);
    EXPECT_EQ(typed.reading, c.reading) << plat::Utf16ToUtf8(c.text);
    EXPECT_EQ(typed.value, c.value) << plat::Utf16ToUtf8(c.text);
  }
}

TEST(ReadTypedNumber, OnlySignsAndAPointMayStillBecomeANumber) {
  for (std::u16string_view text : {u"", u" -", u"+.", u"－", u"．"})
    EXPECT_TRUE(plat::BeginsANumber(text)) << plat::Utf16ToUtf8(text);
  for (std::u16string_view text : {u"a", u"-a", u"..", u"1"})
    EXPECT_FALSE(plat::BeginsANumber(text)) << plat::Utf16ToUtf8(text);
}

// The numbers a fixed format shows whole in a field's characters, within what the field keeps.
TEST(ShownRange, TheWidestNumbersOfTheFormatWithinWhatTheFieldKeeps) {
  struct Case {
    int width, decimals;
    plat::FieldRange kept;
    double lo, hi;
  };
  const Case cases[] = {
      {5, 2, plat::kAnyNumber, -9.99, 99.99},     {7, 2, plat::kAnyNumber, -999.99, 9999.99},
      {4, 0, plat::kAnyNumber, -999, 9999},       {1, 0, plat::kAnyNumber, 0, 9},
      {4, 1, plat::kAnyNumber, -9.9, 99.9},       {5, 2, {-99.9, 50}, -9.99, 50},
      {7, 2, {-100, 999.9}, -100, 999.9},
  };
  for (const Case& c : cases) {
    const plat::FieldRange r = plat::ShownRange(c.width, c.decimals, c.kept);
    EXPECT_EQ(r.lo, c.lo) << c.width << "." << c.decimals;
    EXPECT_EQ(r.hi, c.hi) << c.width << "." << c.decimals;
  }
}

TEST(AcceptTypedNumber, ARefusalNamesTheFieldAndLeavesTheValue) {
  testsupport::ScriptedDialogs dialogs;
  dialogs.Message(plat::kIdOk, u"「床面積」の「abc」は読み取れません。数値ではありません。")
      .Message(plat::kIdOk, u"「床面積」の「1e6」は読み取れません。入力できる数値の範囲");
  double value = 7;
  EXPECT_FALSE(plat::AcceptTypedNumber(u"床面積", u"abc", plat::kAnyNumber, value));
  EXPECT_FALSE(plat::AcceptTypedNumber(u"床面積", u"1e6", {0, 1000}, value));
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(plat::AcceptTypedNumber(u"床面積", u"", plat::kAnyNumber, value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(plat::AcceptTypedNumber(u"床面積", u"35.2㎡", plat::kAnyNumber, value));
  EXPECT_EQ(value, 35.2);
  for (const testsupport::ShownMessage& m : dialogs.Messages()) {
    EXPECT_EQ(m.caption, plat::kTypedNumberCaption);
    EXPECT_EQ(m.flags, plat::kMbOk | plat::kMbIconWarning) << "a refusal, not a question";
  }
}

// Typing "12", "12m", "-", "-x" into a field that takes its number at every change.
TEST(TakeTypedNumbers, AFieldGoesBackToItsLastNumberWhenItsTextIsRefused) {
  testsupport::ScriptedDialogs dialogs;
  plat::Form form("form");
  plat::Edit edit(&form, "edit");
  double stored = -1;
  plat::TakeTypedNumbers(edit, u"勾配", plat::kAnyNumber, [&](double v) { stored = v; });
  edit.SetText(u"12");
  edit.SetText(u"12m");
  EXPECT_EQ(stored, 12);
  edit.SetText(u"");
  EXPECT_EQ(stored, 0);
  edit.SetText(u"-");
  EXPECT_EQ(stored, 0);
  dialogs.Message(plat::kIdOk, u"「勾配」の「-x」は読み取れません。");
  edit.SetText(u"-x");
  EXPECT_EQ(edit.Text(), u"");
  EXPECT_EQ(stored, 0);
  EXPECT_EQ(dialogs.Messages().back().flags, plat::kMbOk | plat::kMbIconWarning);
}

}  // namespace
