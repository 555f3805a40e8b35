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
    EXPECT_EQ(r.decimals, c.decimals) << "the bounds are written as the field shows them";
  }
}

// What is wrong with the text, then the range the field takes in the field's decimals; never a
// request for digits.
TEST(TypedNumberRefusal, SaysWhatIsWrongAndTheRangeTheFieldTakes) {
  const struct {
    std::u16string_view text;
    TypedReading reading;
    plat::FieldRange range;
    std::u16string_view message;
  } cases[] = {
      {u"999", kOutOfRange, plat::ShownRange(5, 2),
       u"「壁の高さ」の「999」は入力できる範囲を超えています。\n"
       u"-9.99 から 99.99 までの数値を入力して下さい。"},
      {u"abc", kNoNumber, plat::ShownRange(5, 2),
       u"「壁の高さ」の「abc」は数値ではありません。\n"
       u"-9.99 から 99.99 までの数値を入力して下さい。"},
      {u"1e9", kOutOfRange, plat::kThousandthsField,
       u"「壁の高さ」の「1e9」は入力できる範囲を超えています。\n"
       u"-2147483.648 から 2147483.647 までの数値を入力して下さい。"},
      {u"-1", kOutOfRange, plat::ShownRange(1, 0),
       u"「壁の高さ」の「-1」は入力できる範囲を超えています。\n0 から 9 までの数値を入力して下さい。"},
      {u"x1", kNoNumber, plat::kAnyNumber,
       u"「壁の高さ」の「x1」は数値ではありません。\n数値を入力して下さい。"},
  };
  for (const auto& c : cases) {
    const std::u16string message = plat::TypedNumberRefusal(u"壁の高さ", c.text, c.reading, c.range);
    EXPECT_EQ(message, c.message) << plat::Utf16ToUtf8(c.text);
    EXPECT_EQ(message.find(u"数字"), std::u16string::npos);
  }
}

TEST(AcceptTypedNumber, ARefusalNamesTheFieldAndLeavesTheValue) {
  testsupport::ScriptedDialogs dialogs;
  dialogs.Message(plat::kIdOk, u"「床面積」の「abc」は数値ではありません。")
      .Message(plat::kIdOk, u"「床面積」の「1e6」は入力できる範囲を超えています。\n0 から 1000 まで");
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

// A text the form put there and the user left alone passes whatever its number; typed, the same
// text is refused, and a shown text that is no number still is.
TEST(AcceptTypedNumber, AShownTextTheUserLeftAlonePasses) {
  testsupport::ScriptedDialogs dialogs;
  double value = 7;
  EXPECT_TRUE(plat::AcceptTypedNumber(u"剛性", u"12345.00", {0, 9999.99, 2}, value, u"12345.00"));
  EXPECT_EQ(value, 12345);
  dialogs.Message(plat::kIdOk, u"「剛性」の「12345.01」は入力できる範囲を超えています。");
  EXPECT_FALSE(plat::AcceptTypedNumber(u"剛性", u"12345.01", {0, 9999.99, 2}, value, u"12345.00"));
  dialogs.Message(plat::kIdOk, u"「剛性」の「x」は数値ではありません。");
  EXPECT_FALSE(plat::AcceptTypedNumber(u"剛性", u"x", {0, 9999.99, 2}, value, u"x"));
  EXPECT_EQ(value, 12345);
}

// Typing "99999" key by key into a field of "%5.2f": no box between the keys (the script fails
// the test on any), the last number taken stays, and the text stays for correction. Leaving the
// field refuses once; using the value refuses each time; a corrected text passes.
TEST(TakeTypedNumbers, TypingIsNeverInterruptedAndARefusalComesOnLeavingOrUse) {
  testsupport::ScriptedDialogs dialogs;
  plat::Form form("form");
  plat::Edit edit(&form, "edit");
  double stored = -1;
  plat::TakeTypedNumbers(edit, u"壁の高さ", plat::ShownRange(5, 2), [&](double v) { stored = v; });
  for (std::u16string_view text : {u"9", u"99", u"999", u"9999", u"99999"}) edit.Type(text);
  EXPECT_EQ(stored, 99) << "the last number the field takes";
  EXPECT_EQ(edit.Text(), u"99999");
  EXPECT_TRUE(dialogs.Messages().empty());

  const std::u16string refusal =
      u"「壁の高さ」の「99999」は入力できる範囲を超えています。\n-9.99 から 99.99 までの数値を入力して下さい。";
  dialogs.Message(plat::kIdOk, refusal);
  edit.Leave();
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages().back().text, refusal);
  EXPECT_EQ(dialogs.Messages().back().flags, plat::kMbOk | plat::kMbIconWarning);
  edit.Leave();
  EXPECT_EQ(dialogs.Messages().size(), 1u) << "a text refused once is not refused again on leaving";
  EXPECT_EQ(edit.Text(), u"99999");

  dialogs.Message(plat::kIdOk, refusal);
  EXPECT_FALSE(plat::ValuesAccepted(form)) << "the value is not used";
  edit.SetEnabled(false);
  EXPECT_TRUE(plat::ValuesAccepted(form)) << "what the user cannot correct is not asked";
  edit.SetEnabled(true);

  for (std::u16string_view text : {u"", u"-", u"-.", u"-.5"}) edit.Type(text);
  EXPECT_EQ(stored, -0.5);
  edit.Leave();
  EXPECT_TRUE(plat::ValuesAccepted(form));
  // The same text refused again after a number: told again.
  edit.Type(u"abc");
  dialogs.Message(plat::kIdOk, u"「壁の高さ」の「abc」は数値ではありません。");
  edit.Leave();
  EXPECT_EQ(stored, -0.5);
}

}  // namespace
