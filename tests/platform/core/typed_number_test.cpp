#include "platform/core/typed_number.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/core/cp932.h"
#include "platform/core/form_layout.h"
#include "support/scripted_dialogs.h"

namespace {

using plat::TypedReading;

constexpr TypedReading kNumber = TypedReading::Number;
constexpr TypedReading kEmpty = TypedReading::Empty;
constexpr TypedReading kNoNumber = TypedReading::NoNumber;
constexpr TypedReading kOutOfRange = TypedReading::OutOfRange;
constexpr TypedReading kTooManyDecimals = TypedReading::TooManyDecimals;
constexpr TypedReading kTooLongForFile = TypedReading::TooLongForFile;
constexpr TypedReading kMisplacedComma = TypedReading::MisplacedComma;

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

// A number is read whole where commas group its thousands as the load lists write them, and a
// comma that groups none is refused: the text is never taken as a number other than the one
// written.
TEST(ReadTypedNumber, CommasGroupingThousandsAreReadWholeAndAnyOtherCommaIsRefused) {
  const struct {
    std::u16string_view text;
    TypedReading reading;
    double value;
  } cases[] = {
      {u"1,300", kNumber, 1300},
      {u"2,100", kNumber, 2100},
      {u"12,345,678", kNumber, 12345678},
      {u"1,300.5", kNumber, 1300.5},
      {u"-1,300", kNumber, -1300},
      {u"+999,999", kNumber, 999999},
      {u" 3,900以上", kNumber, 3900},
      {u"１，３００", kNumber, 1300},
      {u"1,300 ,5", kNumber, 1300},
      {u"12m2,5", kNumber, 12},
      {u"2,7", kMisplacedComma, 0},
      {u"1,30", kMisplacedComma, 0},
      {u"1,3000", kMisplacedComma, 0},
      {u"1234,567", kMisplacedComma, 0},
      {u"12,", kMisplacedComma, 0},
      {u"1,,300", kMisplacedComma, 0},
      {u"1,300,", kMisplacedComma, 0},
      {u"1,300,5", kMisplacedComma, 0},
      {u"1.5,3", kMisplacedComma, 0},
      {u"1,300.5,3", kMisplacedComma, 0},
      {u"２，７", kMisplacedComma, 0},
      {u",300", kNoNumber, 0},
      {u"-,3", kNoNumber, 0},
  };
  for (const auto& c : cases) {
    const plat::TypedNumber typed = plat::ReadTypedNumber(c.text);
    EXPECT_EQ(typed.reading, c.reading) << plat::Utf16ToUtf8(c.text);
    EXPECT_EQ(typed.value, c.value) << plat::Utf16ToUtf8(c.text);
  }
  // A grouped number is held to the field's range like any other.
  EXPECT_EQ(plat::ReadTypedNumber(u"100,000", {-9999, 99999}).reading, kOutOfRange);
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
    EXPECT_EQ(r.decimals, c.decimals) << "a field keeps the decimals it shows";
  }
  // Unless it says what it keeps: a length shown in centimetres, kept to the millimetre.
  EXPECT_EQ(plat::ShownRange(5, 2, {-99, 999, 3}).decimals, 3);
  EXPECT_EQ(plat::ShownRange(5, 2, {-99, 999, 3}).hi, 99.99);
  EXPECT_TRUE(plat::ShownRange(6, 0, {.lo = -99, .hi = 999, .takesEmpty = true}).takesEmpty);
}

// A field that lets fewer characters be typed than its format shows takes what the narrower
// writes; a size starts at zero whatever its format could show.
TEST(ShownRange, TheTypedCharactersAndSizesNarrowIt) {
  struct Case {
    plat::FieldRange range;
    double lo, hi;
  };
  const Case cases[] = {
      {plat::TypedRange(4, 5, 2), 0, 9.99},     {plat::TypedRange(6, 5, 2), -9.99, 99.99},
      {plat::TypedRange(0, 5, 2), -9.99, 99.99}, {plat::TypedRange(4, 5, 1), -9.9, 99.9},
      {plat::TypedRange(4, 1, 0, {-9, 99}), 0, 9},
      {plat::ShownRange(5, 2, plat::NotBelowZero({-99, 999, 3})), 0, 99.99},
      {plat::NotBelowZero({2, 3}), 2, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.range.lo, c.lo);
    EXPECT_EQ(c.range.hi, c.hi);
  }
  EXPECT_EQ(plat::TypedNumberRefusal(u"床倍率", u"-1", TypedReading::OutOfRange,
                                     plat::TypedRange(4, 5, 2)),
            u"「床倍率」の「-1」は入力できる範囲を超えています。\n0 から 9.99 までの、小数点以下 2 "
            u"桁までの数値を入力して下さい。");
}

// A declared field's bounds carry every decimal it keeps beyond its format, where the file
// writes them whole; fewer where it keeps fewer.
TEST(TypedRange, ADeclaredFieldsBoundsHaveTheDecimalsItKeeps) {
  constexpr plat::FieldRange kThousandths{-9999.999, 99999.999, 3};
  constexpr plat::FieldRange kSeven{-999999, 9999999, 3, false, false, 7};
  struct Case {
    const char* what;
    plat::NumberField field;
    double lo, hi;
    int decimals;
  };
  const Case cases[] = {
      {"\"%7.2f\" of thousandths", {7, 2, kThousandths}, -999.999, 9999.999, 3},
      {"never below zero", {.width = 7, .decimals = 2, .kept = kThousandths, .notBelowZero = true},
       0, 9999.999, 3},
      {"\"%5.2f\" of tenths", {5, 2, {-99.9, 999.9, 1}}, -9.9, 99.9, 1},
      {"\"%5.2f\" of hundredths", {5, 2, {-99.99, 999.99, 2}}, -9.99, 99.99, 2},
      {"\"%5.2f\" in seven file characters", {5, 2, kSeven}, -9.999, 99.999, 3},
      {"\"%6.2f\" in seven file characters", {6, 2, kSeven}, -99.999, 999.999, 3},
      {"\"%5.0f\" whose thousandths seven characters do not write", {5, 0, kSeven}, -9999, 99999,
       3},
      {"\"%5.0f\" of hundredths", {5, 0, {-9999999, 99999999, 2}}, -9999.99, 99999.99, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const plat::FieldRange range = plat::TypedRange(c.field);
    EXPECT_EQ(range.lo, c.lo);
    EXPECT_EQ(range.hi, c.hi);
    EXPECT_EQ(range.decimals, c.decimals);
  }
}

// One rule for every field: a number on the field's limits and to its last decimal is taken as
// typed; one decimal past, a fraction in a whole field, a number past a limit and an empty field
// are refused, each saying why. Only a field that gives an empty text a meaning takes it, as 0.
TEST(ReadTypedNumber, EveryFieldTakesItsLimitsToItsLastDecimalAndRefusesTheRest) {
  const plat::FieldRange hundredths = plat::ShownRange(5, 2);
  const plat::FieldRange thousandths = plat::ShownRange(6, 3, plat::kThousandthsField);
  const plat::FieldRange tenths{-99.9, 999.9, 1};
  const plat::FieldRange whole = plat::ShownRange(4, 0);
  const plat::FieldRange wholeNotZero{.lo = -9999, .hi = 99999, .decimals = 0, .refusesZero = true};
  const plat::FieldRange orEmpty = plat::ShownRange(6, 2, {.lo = -99, .hi = 999, .takesEmpty = true});
  // Five digits to the thousandth, in a file of seven characters: the file writes a wider number
  // with fewer decimals.
  const plat::FieldRange seven =
      plat::ShownRange(5, 0, {.lo = -999999, .hi = 9999999, .decimals = 3, .fileCharacters = 7});
  const struct {
    const char* field;
    plat::FieldRange range;
    std::u16string_view text;
    TypedReading reading;
    double value;
  } cases[] = {
      {"hundredths", hundredths, u"99.99", kNumber, 99.99},
      {"hundredths", hundredths, u"-9.99", kNumber, -9.99},
      {"hundredths", hundredths, u"1.23", kNumber, 1.23},
      {"hundredths", hundredths, u"1.230", kNumber, 1.23},
      {"hundredths", hundredths, u"1.2345", kTooManyDecimals, 0},
      {"hundredths", hundredths, u"0.005", kTooManyDecimals, 0},
      {"hundredths", hundredths, u"１．２３４", kTooManyDecimals, 0},
      {"hundredths", hundredths, u"99.999", kOutOfRange, 0},
      {"hundredths", hundredths, u"", kEmpty, 0},
      {"hundredths", hundredths, u"　 ", kEmpty, 0},
      {"thousandths", thousandths, u"2.8", kNumber, 2.8},
      {"thousandths", thousandths, u"99.999", kNumber, 99.999},
      {"thousandths", thousandths, u"2.8005", kTooManyDecimals, 0},
      {"thousandths", thousandths, u"39.7495", kTooManyDecimals, 0},
      {"thousandths", thousandths, u"1e-3", kNumber, 0.001},
      {"thousandths", thousandths, u"1e-4", kTooManyDecimals, 0},
      {"tenths", tenths, u"1.2", kNumber, 1.2},
      {"tenths", tenths, u"1.25", kTooManyDecimals, 0},
      {"whole", whole, u"9999", kNumber, 9999},
      {"whole", whole, u"1.5", kTooManyDecimals, 0},
      {"whole", whole, u"7.", kNumber, 7},
      {"whole", whole, u"10000", kOutOfRange, 0},
      {"whole", whole, u"", kEmpty, 0},
      {"whole not 0", wholeNotZero, u"0", kOutOfRange, 0},
      {"whole not 0", wholeNotZero, u"0.4", kTooManyDecimals, 0},
      {"whole not 0", wholeNotZero, u"", kEmpty, 0},
      {"or empty", orEmpty, u"", kNumber, 0},
      {"or empty", orEmpty, u"0.35", kNumber, 0.35},
      {"or empty", orEmpty, u"0.355", kTooManyDecimals, 0},
      {"any", plat::kAnyNumber, u"0.123456789", kNumber, 0.123456789},
      {"seven", seven, u"123.456", kNumber, 123.456},
      {"seven", seven, u"-12.345", kNumber, -12.345},
      {"seven", seven, u"-123.456", kTooLongForFile, 0},
      {"seven", seven, u"4123.45", kNumber, 4123.45},
      {"seven", seven, u"4123.450", kNumber, 4123.45},
      {"seven", seven, u"4123.456", kTooLongForFile, 0},
      {"seven", seven, u"-4123.4", kNumber, -4123.4},
      {"seven", seven, u"-4123.45", kTooLongForFile, 0},
      {"seven", seven, u"12345.6", kNumber, 12345.6},
      {"seven", seven, u"12345.67", kTooLongForFile, 0},
      {"seven", seven, u"4123.4567", kTooManyDecimals, 0},
  };
  for (const auto& c : cases) {
    const plat::TypedNumber typed = plat::ReadTypedNumber(c.text, c.range);
    EXPECT_EQ(typed.reading, c.reading) << c.field << " " << plat::Utf16ToUtf8(c.text);
    EXPECT_EQ(typed.value, c.value) << c.field << " " << plat::Utf16ToUtf8(c.text);
    EXPECT_EQ(typed.Refused(), c.reading != kNumber) << c.field << " " << plat::Utf16ToUtf8(c.text);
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
       u"-9.99 から 99.99 までの、小数点以下 2 桁までの数値を入力して下さい。"},
      {u"abc", kNoNumber, plat::ShownRange(5, 2),
       u"「壁の高さ」の「abc」は数値ではありません。\n"
       u"-9.99 から 99.99 までの、小数点以下 2 桁までの数値を入力して下さい。"},
      {u"2.735", kTooManyDecimals, plat::ShownRange(5, 2),
       u"「壁の高さ」の「2.735」は小数点以下の桁数が多すぎます。\n"
       u"-9.99 から 99.99 までの、小数点以下 2 桁までの数値を入力して下さい。"},
      {u"", TypedReading::Empty, plat::ShownRange(5, 2),
       u"「壁の高さ」が空欄です。\n"
       u"-9.99 から 99.99 までの、小数点以下 2 桁までの数値を入力して下さい。"},
      {u"1e9", kOutOfRange, plat::kThousandthsField,
       u"「壁の高さ」の「1e9」は入力できる範囲を超えています。\n"
       u"-2147483.648 から 2147483.647 までの、小数点以下 3 桁までの数値を入力して下さい。"},
      {u"-1", kOutOfRange, plat::ShownRange(1, 0),
       u"「壁の高さ」の「-1」は入力できる範囲を超えています。\n0 から 9 までの整数を入力して下さい。"},
      {u"1.5", kTooManyDecimals, plat::ShownRange(1, 0),
       u"「壁の高さ」の「1.5」は整数ではありません。\n0 から 9 までの整数を入力して下さい。"},
      {u"", TypedReading::Empty, {.lo = -9999, .hi = 99999, .decimals = 0, .refusesZero = true},
       u"「壁の高さ」が空欄です。\n-9999 から 99999 までの整数（0 を除く）を入力して下さい。"},
      {u"4123.456", kTooLongForFile,
       {.lo = -9999, .hi = 99999, .decimals = 3, .fileCharacters = 7},
       u"「壁の高さ」の「4123.456」は記録できる桁数を超えています（符号と小数点を含めて 7 文字まで）。\n"
       u"-9999 から 99999 までの、小数点以下 3 桁までの数値を入力して下さい。"},
      {u"x1", kNoNumber, plat::kAnyNumber,
       u"「壁の高さ」の「x1」は数値ではありません。\n数値を入力して下さい。"},
      {u"2,7", kMisplacedComma, plat::ShownRange(5, 2),
       u"「壁の高さ」の「2,7」のカンマは 3 桁ごとの区切りになっていません。\n"
       u"-9.99 から 99.99 までの、小数点以下 2 桁までの数値を入力して下さい。"},
      {u"", TypedReading::Empty, plat::kAnyNumber, u"「壁の高さ」が空欄です。\n数値を入力して下さい。"},
  };
  for (const auto& c : cases) {
    const std::u16string message = plat::TypedNumberRefusal(u"壁の高さ", c.text, c.reading, c.range);
    EXPECT_EQ(message, c.message) << plat::Utf16ToUtf8(c.text);
    EXPECT_EQ(message.find(u"数字"), std::u16string::npos);
  }
}

TEST(TypedNumberCheck, ARefusalNamesTheFieldUnderTheTypedNumberCaption) {
  const plat::FieldCheck check = plat::TypedNumberCheck(u"床面積", {0, 1000});
  const std::optional<plat::FieldRefusal> noNumber = check(u"abc");
  ASSERT_TRUE(noNumber);
  EXPECT_EQ(noNumber->text, u"「床面積」の「abc」は数値ではありません。\n0 から 1000 までの数値を入力して下さい。");
  EXPECT_EQ(noNumber->caption, plat::kTypedNumberCaption);
  const std::optional<plat::FieldRefusal> beyond = check(u"1e6");
  ASSERT_TRUE(beyond);
  EXPECT_NE(beyond->text.find(u"「1e6」は入力できる範囲を超えています。"), std::u16string::npos);
  for (std::u16string_view taken : {u"0", u"1000", u"35.2㎡"})
    EXPECT_FALSE(check(taken)) << plat::Utf16ToUtf8(taken);
  const std::optional<plat::FieldRefusal> empty = check(u" ");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->text, u"「床面積」が空欄です。\n0 から 1000 までの数値を入力して下さい。");
  EXPECT_TRUE(check(u"-0.001"));
  EXPECT_TRUE(check(u"1000.001"));
}

// A text the form put there and the user left alone passes whatever its number; typed, the same
// text is refused, and a shown text that is no number still is. The form's latest showing counts.
TEST(TypedNumberCheck, AShownTextTheUserLeftAlonePasses) {
  std::u16string shown = u"12345.00";
  const plat::FieldCheck check = plat::TypedNumberCheck(u"剛性", {0, 9999.99, 2}, &shown);
  EXPECT_FALSE(check(u"12345.00"));
  EXPECT_TRUE(check(u"12345.01"));
  shown = u"12345.01";
  EXPECT_FALSE(check(u"12345.01"));
  EXPECT_TRUE(check(u"12345.00"));
  shown = u"x";
  EXPECT_TRUE(check(u"x"));
  EXPECT_EQ(plat::ReadFieldText(u"12345.00", {0, 9999.99, 2}, u"12345.00").value, 12345);
}

// A field's text left as the form showed it is the value it was shown from, finer than the text
// or beyond the range; any other text is read as typed, the shown number retyped without its
// blanks too. A field shown nothing reads every text as typed.
TEST(ReadShownNumber, AShownTextLeftAloneIsTheValueItWasShownFrom) {
  const plat::FieldRange range{-99.999, 99.999, 3};
  const plat::ShownNumber shown{0.456, u" 0.46"}, beyond{123.4567, u"123.46"}, none{};
  const struct {
    std::u16string_view text;
    const plat::ShownNumber& shown;
    plat::TypedReading reading;
    double value;
  } cases[] = {
      {u" 0.46", shown, plat::TypedReading::Number, 0.456},
      {u"0.46", shown, plat::TypedReading::Number, 0.46},
      {u" 0.46 ", shown, plat::TypedReading::Number, 0.46},
      {u"0.123", shown, plat::TypedReading::Number, 0.123},
      {u"0.1234", shown, plat::TypedReading::TooManyDecimals, 0},
      {u"", shown, plat::TypedReading::Empty, 0},
      {u"123.46", beyond, plat::TypedReading::Number, 123.4567},
      {u"123.45", beyond, plat::TypedReading::OutOfRange, 0},
      {u"", none, plat::TypedReading::Empty, 0},
      {u"1.5", none, plat::TypedReading::Number, 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::Utf16ToUtf8(c.text));
    const plat::TypedNumber read = plat::ReadShownNumber(c.text, range, c.shown);
    EXPECT_EQ(read.reading, c.reading);
    EXPECT_EQ(read.value, c.value);
  }
}

// A field shows its format, widened by the decimals the value has beyond it, up to those the
// document keeps: on the format's last digit, the format alone; a finer value whole, never cut;
// a value finer than the document keeps (a computation's, not yet stored), to the kept decimal.
TEST(ShownText, TheFormatWidenedByTheDecimalsTheValueHasUpToThoseKept) {
  constexpr plat::FieldFormat length{5, 2, 3}, weight{5, 0, 3}, load{6, 0, 3}, gable{6, 2, 2};
  const struct {
    double value;
    plat::FieldFormat format;
    const char* text;
  } cases[] = {
      {2.45, length, " 2.45"},       {2.4, length, " 2.40"},       {0, length, " 0.00"},
      {-0.0, length, " 0.00"},       {2.456, length, "2.456"},     {2.805, length, "2.805"},
      {2.8049999999999, length, "2.805"}, {12.345, length, "12.345"}, {-9.999, length, "-9.999"},
      {-1.5, length, "-1.50"},       {0.1234, length, "0.123"},    {99.99, length, "99.99"},
      {123, weight, "  123"},        {123.456, weight, "123.456"}, {123.4, weight, "123.4"},
      {123.45, weight, "123.45"},    {-0.5, weight, " -0.5"},       {1900.7, load, "1900.7"},
      {1800, load, "  1800"},        {1234.5, gable, "1234.50"},   {1.005, gable, "  1.00"},
      {12.35, gable, " 12.35"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(plat::Utf16ToUtf8(plat::ShownText(c.value, c.format)), c.text);
    const plat::ShownNumber shown = plat::ShowNumber(c.value, c.format);
    EXPECT_EQ(shown.value, c.value);
    EXPECT_EQ(plat::Utf16ToUtf8(shown.text), c.text);
  }
}

// A field that takes its number as it is typed, given what its form showed: the form's own
// showing stores the value it was shown from, exactly, and passes where the field's range would
// refuse it (a file's 123.456 in a whole-number field); a typed text is read and refused as ever.
TEST(TakeTypedNumbers, AShownNumberIsTakenAsTheValueItWasShownFrom) {
  testsupport::ScriptedDialogs dialogs;
  plat::Form form("form");
  plat::Edit height(&form, "height"), weight(&form, "weight");
  double storedHeight = -1, storedWeight = -1;
  plat::ShownNumber shownHeight, shownWeight;
  plat::TakeTypedNumbers(height, u"壁の高さ", plat::ShownRange(5, 2, {-99, 99, 3}),
                         [&](double v) { storedHeight = v; }, &shownHeight);
  plat::TakeTypedNumbers(weight, u"壁の重さ", plat::ShownRange(5, 0),
                         [&](double v) { storedWeight = v; }, &shownWeight);
  // 2.4564 is finer than the field keeps: it shows to the millimetre and stays whole.
  for (double value : {2.4564, 2.45, 2.456}) {
    shownHeight = plat::ShowNumber(value, plat::FieldFormat{5, 2, 3});
    height.SetText(shownHeight.text);
    EXPECT_EQ(storedHeight, value);
  }
  shownWeight = plat::ShowNumber(123.456, plat::FieldFormat{5, 0, 3});
  weight.SetText(shownWeight.text);
  EXPECT_EQ(storedWeight, 123.456);
  EXPECT_TRUE(plat::ValuesAccepted(form));
  weight.Type(u"123.45");
  EXPECT_EQ(storedWeight, 123.456) << "a typed fraction is refused";
  dialogs.Message(plat::kIdOk, u"「壁の重さ」の「123.45」は整数ではありません。");
  EXPECT_FALSE(plat::ValuesAccepted(form));
  weight.Type(u"123.456");
  EXPECT_EQ(storedWeight, 123.456) << "the shown text typed anew";
  EXPECT_TRUE(plat::ValuesAccepted(form));
  height.Type(u"2.5");
  EXPECT_EQ(storedHeight, 2.5);
  EXPECT_TRUE(dialogs.Done());
}

// The one path every form's fields refuse through: at leaving and at use, with the warning icon,
// the focus back on the refused field (its tab brought up) and its whole text selected; the
// text stays for correction.
TEST(CheckTypedNumbers, ARefusalSendsTheUserBackToTheFieldWithItsTextSelected) {
  testsupport::ScriptedDialogs dialogs;
  plat::Form form("form");
  plat::PageControl pages(&form, "pages");
  plat::TabSheet first(&pages, "first"), second(&pages, "second");
  plat::Edit area(&second, "area"), other(&first, "other");
  plat::CheckTypedNumbers(area, u"床面積", {0, 1000});
  plat::CheckTypedNumbers(other, u"高さ", {0, 10});
  other.SetText(u"2.5");

  const struct {
    const char* when;
    std::function<bool()> refuse;  // false when the value was not taken
  } cases[] = {
      {"left", [&] {
         other.SetFocus();  // the user went on to the other field
         area.Leave();
         return !area.Focused();
       }},
      {"used", [&] { return plat::ValuesAccepted(form); }},
  };
  for (const auto& c : cases) {
    area.Type(u"12m");
    area.Type(u"abc");
    other.SetFocus();
    pages.SetTabIndex(0);
    dialogs.Message(plat::kIdOk, u"「床面積」の「abc」は数値ではありません。");
    EXPECT_FALSE(c.refuse()) << c.when;
    ASSERT_FALSE(dialogs.Messages().empty()) << c.when;
    EXPECT_EQ(dialogs.Messages().back().flags, plat::kMbOk | plat::kMbIconWarning) << c.when;
    EXPECT_TRUE(area.Focused()) << c.when;
    EXPECT_FALSE(other.Focused()) << c.when;
    EXPECT_TRUE(area.AllSelected()) << c.when;
    EXPECT_EQ(pages.TabIndex(), 1) << c.when << ": the field's page is brought up";
    EXPECT_EQ(area.Text(), u"abc") << c.when;
    area.Type(u"5");
    EXPECT_FALSE(area.AllSelected()) << "typing replaces the selection";
    EXPECT_TRUE(plat::ValuesAccepted(form));
  }
  EXPECT_TRUE(dialogs.Done());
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
      u"「壁の高さ」の「99999」は入力できる範囲を超えています。\n"
      u"-9.99 から 99.99 までの、小数点以下 2 桁までの数値を入力して下さい。";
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

  // An emptied field takes nothing: the last number stays until one is typed.
  for (std::u16string_view text : {u"", u"-", u"-.", u"-.5"}) {
    edit.Type(text);
    if (text.size() < 3) {
      EXPECT_EQ(stored, 99) << plat::Utf16ToUtf8(text);
    }
  }
  EXPECT_EQ(stored, -0.5);
  edit.Leave();
  EXPECT_TRUE(plat::ValuesAccepted(form));
  // The same text refused again after a number: told again.
  edit.Type(u"abc");
  dialogs.Message(plat::kIdOk, u"「壁の高さ」の「abc」は数値ではありません。");
  edit.Leave();
  EXPECT_EQ(stored, -0.5);
}

// A dialog that keeps its texts between showings: a checked field, a field that takes its
// number as it is typed, OK and キャンセル.
struct TypingForm : plat::Form {
  TypingForm() : Form("typingForm") {
    PutDefaultButton(ok, 0, 0, 80, 24, u"OK");
    PutCancelButton(cancel, 90, 0, 80, 24);
    plat::CheckTypedNumbers(checked, u"高さ", plat::ShownRange(5, 2));
    plat::TakeTypedNumbers(live, u"重さ", plat::ShownRange(5, 0), [this](double v) { stored = v; });
    checked.SetText(u"1.00");
    live.SetText(u"7");
  }
  plat::Edit checked{this, "checked"};
  plat::Edit live{this, "live"};
  plat::Button ok{this, "ok"};
  plat::Button cancel{this, "cancel"};
  double stored = 0;
};

enum class Closing { CancelClick, Escape, CloseBox };

void CloseBy(TypingForm& form, Closing closing) {
  switch (closing) {
    case Closing::CancelClick: form.cancel.Click(); break;
    case Closing::Escape: EXPECT_TRUE(form.PressEscape()); break;
    case Closing::CloseBox: form.Close(); break;
  }
}

// Whatever was typed since the form showed or took its fields is dropped by a close that uses
// nothing, and refused neither by the focus-out that follows the click nor when the form shows
// again; a number a live field took as it was typed stays taken.
TEST(DropTyping, AFormClosedWithoutUseGoesBackToWhatItShowedOrLastTook) {
  const struct {
    const char* what;
    void (*typing)(TypingForm&);
    std::u16string checked;
    std::u16string live;
    double stored;
  } cases[] = {
      {"a refused text", [](TypingForm& f) { f.checked.Type(u"abc"); }, u"1.00", u"7", 7},
      {"a number typed", [](TypingForm& f) { f.checked.Type(u"2"); }, u"1.00", u"7", 7},
      {"a number used, then a refused text",
       [](TypingForm& f) {
         f.checked.Type(u"2");
         EXPECT_TRUE(plat::ValuesAccepted(f));
         f.checked.Type(u"100");
       },
       u"2", u"7", 7},
      {"numbers taken as typed, then one the field refuses",
       [](TypingForm& f) {
         for (std::u16string_view text : {u"8", u"80", u"800000"}) f.live.Type(text);
       },
       u"1.00", u"80", 80},
      {"both fields",
       [](TypingForm& f) {
         f.live.Type(u"x");
         f.checked.Type(u"-10");
       },
       u"1.00", u"7", 7},
  };
  for (const auto& c : cases) {
    for (const Closing closing : {Closing::CancelClick, Closing::Escape, Closing::CloseBox}) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(static_cast<int>(closing));
      testsupport::ScriptedDialogs dialogs;
      TypingForm form;
      dialogs.Modal("typingForm", [&](plat::Form&) {
        form.checked.SetFocus();
        c.typing(form);
        CloseBy(form, closing);
      });
      EXPECT_EQ(form.ShowModal(), plat::kMrCancel);
      form.checked.Leave();  // the focus-out a window system sends after the click
      form.live.Leave();
      EXPECT_EQ(form.checked.Text(), c.checked);
      EXPECT_EQ(form.live.Text(), c.live);
      EXPECT_EQ(form.stored, c.stored);
      dialogs.Modal("typingForm", [&](plat::Form&) {
        form.checked.Leave();
        form.live.Leave();
        EXPECT_TRUE(plat::ValuesAccepted(form));
        form.ok.Click();
      });
      EXPECT_EQ(form.ShowModal(), plat::kMrOk);
      EXPECT_TRUE(dialogs.Messages().empty()) << "nothing refused, then or at the next showing";
      EXPECT_TRUE(dialogs.Done());
    }
  }
}

// Only a close that happens drops: a click whose handler takes its result back, a close the
// form refuses, and OK leave the typing as it is.
TEST(DropTyping, WhatDoesNotCloseTheFormOrUsesItsFieldsKeepsTheTyping) {
  testsupport::ScriptedDialogs dialogs;
  TypingForm form;
  bool takeBack = true;
  form.cancel.OnClick = [&] {
    if (takeBack) form.SetModalResult(plat::kMrNone);
  };
  dialogs.Modal("typingForm", [&](plat::Form&) {
    form.checked.Type(u"abc");
    form.cancel.Click();
    EXPECT_EQ(form.checked.Text(), u"abc") << "the handler took the result back";
    form.checked.Type(u"2");
    form.ok.Click();
  });
  EXPECT_EQ(form.ShowModal(), plat::kMrOk);
  EXPECT_EQ(form.checked.Text(), u"2") << "OK after a click taken back";

  takeBack = false;
  bool mayClose = false;
  form.OnCloseQuery = [&](bool& canClose) { canClose = mayClose; };
  dialogs.Modal("typingForm", [&](plat::Form&) {
    form.checked.Type(u"abc");
    for (const Closing closing : {Closing::CancelClick, Closing::Escape, Closing::CloseBox}) {
      CloseBy(form, closing);
      EXPECT_EQ(form.checked.Text(), u"abc") << "the form refused to close";
    }
    mayClose = true;
    form.ok.Click();
  });
  EXPECT_EQ(form.ShowModal(), plat::kMrOk);
  EXPECT_EQ(form.checked.Text(), u"abc");
  EXPECT_TRUE(dialogs.Done());
}

// A window shown modeless, as a tool window, keeps what it shows; its close box drops the rest.
TEST(DropTyping, AModelessFormsCloseBoxDropsWhatWasTypedSinceItShowed) {
  testsupport::ScriptedDialogs dialogs;
  TypingForm form;
  form.checked.SetText(u"3.50");
  form.Show();
  form.checked.Type(u"abc");
  form.live.Type(u"9");
  form.Close();
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(form.checked.Text(), u"3.50");
  EXPECT_EQ(form.live.Text(), u"9") << "taken as typed";
  EXPECT_TRUE(dialogs.Messages().empty());
}

// A disabled キャンセル still lets Escape ask the form to close; a form without one leaves the
// key to its window.
TEST(DropTyping, EscapeWithoutAUsableCancelButton) {
  testsupport::ScriptedDialogs dialogs;
  TypingForm form;
  form.cancel.SetEnabled(false);
  dialogs.Modal("typingForm", [&](plat::Form&) {
    form.checked.Type(u"abc");
    EXPECT_TRUE(form.PressEscape());
  });
  EXPECT_EQ(form.ShowModal(), plat::kMrCancel);
  EXPECT_EQ(form.checked.Text(), u"1.00");
  form.cancel.SetVisible(false);
  EXPECT_FALSE(form.PressEscape());
  EXPECT_TRUE(dialogs.Done());
}

}  // namespace
