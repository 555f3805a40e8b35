// Numbers typed into the fields of the forms, one rule for every form: the leading number counts
// ("12m2" is 12), read whole where commas group its thousands as the load lists write them
// ("1,300" is 1300); a comma that groups no thousands ("2,7", "1,30") is refused, since the text
// would be taken as another number than the one written. A text that begins with no number is
// refused, and so is a number
// the field cannot keep (beyond its range, or with more decimals than it keeps: what is typed is
// what the document and its file keep from then on) and an empty field, with a message that
// names the field, says what is wrong and what the field takes. Typing is never interrupted: a
// field refuses when the user leaves it or when its value is to be used, and keeps what was typed
// for correction. An input method's full-width digits, signs and point read as their ASCII forms.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/controls.h"
#include "platform/core/dialogs.h"

namespace plat {

// The decimals of a field that keeps whatever a double holds.
inline constexpr int kEveryDecimal = std::numeric_limits<int>::max();

// The values a field keeps, bounds included, and the decimals it keeps: a typed number finer than
// that is refused, so that what is typed is what the document and its file keep from then on (0
// decimals: a whole-number field, which refuses a fraction). A field whose 0 would mean nothing
// of its own refuses what it would keep as 0. An empty field is refused as empty, unless the
// field gives it the meaning 0 (a list that offers an empty item).
struct FieldRange {
  double lo;
  double hi;
  int decimals = kEveryDecimal;
  bool refusesZero = false;
  bool takesEmpty = false;
  // The characters the file writes the value in (0: as many as it needs): a number whose
  // decimals do not fit them is refused, since the file would keep it rounded ("4123.456" in
  // seven characters is kept as 4123.46).
  int fileCharacters = 0;
  bool LimitsDecimals() const { return decimals != kEveryDecimal; }
};
inline constexpr FieldRange kAnyNumber{-std::numeric_limits<double>::max(),
                                       std::numeric_limits<double>::max()};
// A size (a length, height, width or area), a load, weight or price kept in `range`: never below
// zero, which would give results that cannot be (a sign slipped makes a house lighter).
constexpr FieldRange NotBelowZero(FieldRange range) {
  if (range.lo < 0) range.lo = 0;
  return range;
}
// A value kept in thousandths by a 32-bit integer, as the files keep areas and lengths.
inline constexpr FieldRange kThousandthsField{-2147483.648, 2147483.647, 3};

// The numbers that a field showing `width` characters of a fixed format of `decimals` decimals
// ("%5.2f": -9.99 .. 99.99) shows whole, within the range `kept` of what it keeps: a number
// beyond would be shown cut, and read back cut. The field keeps the decimals `kept` names (its
// bounds cut to them: a field of tenths shown "%5.2f" takes -9.9 .. 99.9), or else those it
// shows (a form that reads back what it shows keeps no more).
FieldRange ShownRange(int width, int decimals, FieldRange kept = kAnyNumber);
// The numbers a field takes that lets `characters` be typed (0: no limit) and shows its numbers
// `width` wide: those the narrower of the two writes whole (a four-character cell that shows
// "%5.2f" takes 0 to 9.99), so that its refusal names only numbers the user can type.
FieldRange TypedRange(int characters, int width, int decimals, FieldRange kept = kAnyNumber);

enum class TypedReading {
  Number,      // a leading number within the field's range
  Empty,       // blanks only, where the field needs a number
  NoNumber,    // the text begins with no number ("abc", "nan", "inf", "-")
  MisplacedComma,  // a comma in or right after the number that groups no thousands ("2,7", "12,")
  OutOfRange,  // a number the field cannot keep, or beyond any double
  TooManyDecimals,  // within the range, but finer than the field keeps (a fraction in a whole one)
  TooLongForFile,   // within the range and its decimals, but wider than the file writes it whole
};

struct TypedNumber {
  TypedReading reading = TypedReading::Empty;
  double value = 0;  // the number when reading is Number, else 0
  bool Refused() const { return reading != TypedReading::Number; }
};

// Leading blanks (ASCII and ideographic) skipped, then an optional sign, digits (grouped in
// threes by commas, or not at all) with an optional decimal point and an optional exponent; the
// rest of the text is not looked at unless it begins with a comma. An empty text
// is the Number 0 in a field that takes it so, else Empty.
TypedNumber ReadTypedNumber(std::u16string_view text, FieldRange range = kAnyNumber);

// The refusal message of a text in the field named `field` that takes `range`: what is wrong
// with the text, then the numbers the field takes ("-9.99 から 99.99 までの数値を入力して下さい。"),
// with the decimals it takes ("小数点以下 2 桁までの数値", "整数") and without 0 when it refuses
// that; an empty field is told that it is empty.
std::u16string TypedNumberRefusal(std::u16string_view field, std::u16string_view text,
                                  TypedReading reading, FieldRange range);
inline constexpr std::u16string_view kTypedNumberCaption = u"入力値の確認";

// What a field says of a text it refuses: the message and its caption.
struct FieldRefusal {
  std::u16string text;
  std::u16string caption;
};
// The refusal of a text, or nothing when the field takes it.
using FieldCheck = std::function<std::optional<FieldRefusal>(std::u16string_view text)>;

// A field that refuses a text `check` refuses, when the user leaves the field (once for a text)
// and whenever its form asks for the field's value to be used (plat::ValuesAccepted). The
// refusal shows its message with the warning icon, then gives the field the focus with its text
// selected, so that the user retypes it at once; the field keeps what was typed. A form that
// closes without using the field (キャンセル, 閉じる, Escape, the close box) drops what was
// typed since the form showed or took it, and so refuses nothing then or when it shows again.
void RefuseWhenLeftOrUsed(Edit& edit, FieldCheck check);
void RefuseWhenLeftOrUsed(ComboBox& combo, FieldCheck check);

// Reads a field's text that the form showed as `shownText` (empty: nothing of its own): a text the
// user left alone is read whatever its number, since he did not type it; a typed one in `range`.
TypedNumber ReadFieldText(std::u16string_view text, FieldRange range,
                          std::u16string_view shownText);

// A number the form put into a field: the value it showed and the text it showed it as (empty:
// nothing of its own).
struct ShownNumber {
  double value = 0;
  std::u16string text;
};

// A number field's fixed format ("%5.2f": width 5, 2 decimals) and the decimals the document
// keeps of its value (3: the file's thousandths).
struct FieldFormat {
  int width;
  int decimals;
  int kept;
};

// The text a field shows `value` in: its format, widened by as many decimals, up to those the
// document keeps, as the value has (2.456 shows "2.456" where "%5.2f" would say " 2.46"; 2.45
// shows " 2.45"), so that the field never hides what the document holds, nor gives back less.
std::u16string ShownText(double value, FieldFormat format);
// The value with the text ShownText gives it, for a form to put into its field and keep.
ShownNumber ShowNumber(double value, FieldFormat format);

// A number field declared once: its fixed format ("%5.2f": width 5, 2 decimals), what the
// document keeps of its value (range and decimals) and the characters its form gives it (0: no
// limit). What it shows, how much may be typed, what it takes and how it reads all follow from
// this one declaration, so that a field never shows a text it cannot then take back, nor a
// text its limit would cut.
struct NumberField {
  int width;
  int decimals;
  FieldRange kept;
  int characters = 0;
  // A size, strength, multiplier, load, weight or price: never typed below zero (NotBelowZero),
  // though a value below zero that the document keeps (from a file) shows, and is kept while the
  // user leaves it alone.
  bool notBelowZero = false;
  // The characters its typed numbers are counted whole in where more than its format's width:
  // a field without a character limit whose format is the least it shows, or one that must take
  // what a wider field of the same value takes (0: the width).
  int wholeWidth = 0;
};
// Its format, widened by the decimals the document keeps.
FieldFormat FormatOf(const NumberField& field);
// What the field shows of `value`: ShownText of its format.
std::u16string ShownText(double value, const NumberField& field);
ShownNumber ShowNumber(double value, const NumberField& field);
// The numbers the user may type: what its format shows whole (or its wholeWidth) within what the
// document keeps, never below zero where it is not, to the decimals the document keeps, so that one
// digit changed in what the field shows is taken while it stays in that range.
FieldRange TypedRange(const NumberField& field);
// The characters the user may type (0: no limit): those its form gives it, and never fewer than
// it shows of a value the document may hold or the user may type.
int CharacterLimit(const NumberField& field);

// The number of a field the form showed `shown` in: while the user leaves its text alone, the
// value it was shown from, exactly (showing a value finer than the field's format does not cut
// it); a typed text is read in `range`.
TypedNumber ReadShownNumber(std::u16string_view text, FieldRange range, const ShownNumber& shown);

// The check of the number field named `field` that takes `range`: the refusal of
// TypedNumberRefusal under kTypedNumberCaption. The text the form itself put there (`*shownText`,
// when given; the form keeps it) is taken whatever its number.
FieldCheck TypedNumberCheck(std::u16string field, FieldRange range,
                            const std::u16string* shownText = nullptr);

// A number field that the form reads when it uses it (ReadFieldText, after ValuesAccepted).
void CheckTypedNumbers(Edit& edit, std::u16string field, FieldRange range,
                       const std::u16string* shownText = nullptr);
void CheckTypedNumbers(ComboBox& combo, std::u16string field, FieldRange range,
                       const std::u16string* shownText = nullptr);

// A field that takes its number at every change, as the tool windows' fields do: `store` gets the
// leading number as the user types, and nothing while the text is refused (an emptied field too),
// which the field keeps. It refuses as a checked field does (CheckTypedNumbers); a close that
// uses nothing drops only a refused text, back to the number last taken.
// With `shown` (the form keeps it), the text the form showed is its value, taken as a change
// dialog takes it (ReadShownNumber): showing a number never replaces it. Since the window makes
// new elements of it, the field refuses a shown value beyond its bounds as typing it would.
void TakeTypedNumbers(Edit& edit, std::u16string field, FieldRange range,
                      std::function<void(double)> store, const ShownNumber* shown = nullptr);
void TakeTypedNumbers(ComboBox& combo, std::u16string field, FieldRange range,
                      std::function<void(double)> store, const ShownNumber* shown = nullptr);

// The same for a declared number field: its character limit and its typed range.
void CheckTypedNumbers(Edit& edit, std::u16string name, const NumberField& field,
                       const ShownNumber& shown);
void CheckTypedNumbers(ComboBox& combo, std::u16string name, const NumberField& field,
                       const ShownNumber& shown);
void TakeTypedNumbers(Edit& edit, std::u16string name, const NumberField& field,
                      std::function<void(double)> store, const ShownNumber& shown);
void TakeTypedNumbers(ComboBox& combo, std::u16string name, const NumberField& field,
                      std::function<void(double)> store, const ShownNumber& shown);
// The number of a declared field shown as `shown` (ReadShownNumber in its typed range).
TypedNumber ReadShownNumber(std::u16string_view text, const NumberField& field,
                            const ShownNumber& shown);

}  // namespace plat
