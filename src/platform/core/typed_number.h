// Numbers typed into the fields of the forms, one rule for every form: the leading number counts
// ("12m2" is 12, "12,5" is 12), a text that begins with no number is refused with a message that
// names the field, and so is a number the field cannot keep. An input method's full-width digits,
// signs and point read as their ASCII forms.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/controls.h"

namespace plat {

// The values a field keeps, bounds included.
struct FieldRange {
  double lo;
  double hi;
};
inline constexpr FieldRange kAnyNumber{-std::numeric_limits<double>::max(),
                                       std::numeric_limits<double>::max()};
// A value kept in thousandths by a 32-bit integer, as the files keep areas and lengths.
inline constexpr FieldRange kThousandthsField{-2147483.648, 2147483.647};

// The numbers of at most `decimals` decimals that a field showing `width` characters of a fixed
// format ("%5.2f": -9.99 .. 99.99) shows whole, within the range `kept` of what it keeps: a
// number beyond would be shown cut, and read back cut.
FieldRange ShownRange(int width, int decimals, FieldRange kept = kAnyNumber);

enum class TypedReading {
  Number,      // a leading number within the field's range
  Empty,       // blanks only: the field's own meaning applies (0 unless its form says otherwise)
  NoNumber,    // the text begins with no number ("abc", "nan", "inf", "-")
  OutOfRange,  // a number the field cannot keep, or beyond any double
};

struct TypedNumber {
  TypedReading reading = TypedReading::Empty;
  double value = 0;  // the number when reading is Number, else 0
  bool Refused() const {
    return reading == TypedReading::NoNumber || reading == TypedReading::OutOfRange;
  }
};

// Leading blanks (ASCII and ideographic) skipped, then an optional sign, digits with an optional
// decimal point and an optional exponent; the rest of the text is not looked at.
TypedNumber ReadTypedNumber(std::u16string_view text, FieldRange range = kAnyNumber);

// True while the text may still become a number as the user goes on typing: blanks, a sign and
// a point only ("", "-", "－．").
bool BeginsANumber(std::u16string_view text);

// The refusal message of a text in the field named `field`, under kTypedNumberCaption.
std::u16string TypedNumberRefusal(std::u16string_view field, std::u16string_view text,
                                  TypedReading reading);
inline constexpr std::u16string_view kTypedNumberCaption = u"入力値の確認";

// Reads the text of the field named `field`: true with `value` set (0 for an empty text), or
// false with the refusal shown and `value` untouched.
bool AcceptTypedNumber(std::u16string_view field, std::u16string_view text, FieldRange range,
                       double& value);

// A field that takes its number at every change, as the tool windows' fields do: `store` gets the
// leading number (0 for an empty text) as the user types; a text that can no longer become a
// number is refused with the message, and the field goes back to the text of its last number.
void TakeTypedNumbers(Edit& edit, std::u16string field, FieldRange range,
                      std::function<void(double)> store);
void TakeTypedNumbers(ComboBox& combo, std::u16string field, FieldRange range,
                      std::function<void(double)> store);

}  // namespace plat
