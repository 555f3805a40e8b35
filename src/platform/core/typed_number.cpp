#include "platform/core/typed_number.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/dialogs.h"
#include "platform/core/format.h"
#include "platform/core/number.h"

namespace plat {
namespace {

// Full-width digits, signs and point as an input method types them, in their ASCII forms.
char16_t Narrow(char16_t c) {
  if (c >= u'０' && c <= u'９') return static_cast<char16_t>(u'0' + (c - u'０'));
  switch (c) {
    case u'＋':
      return u'+';
    case u'－':
      return u'-';
    case u'．':
      return u'.';
    case u'，':
      return u',';
    default:
      return c;
  }
}

std::u16string Narrowed(std::u16string_view text) {
  std::u16string narrow(text);
  for (char16_t& c : narrow) c = Narrow(c);
  return narrow;
}

// The characters of `value` written with the fewest of at most `decimals` decimals that keep it.
std::size_t WrittenLength(double value, int decimals) {
  for (int d = 0;; ++d) {
    const std::u16string text = FormatW(FormatW(u"%%.%df", d), value);
    if (d >= decimals || ParseLeadingDouble(text) == value) return text.size();
  }
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::size_t DigitsFrom(std::u16string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// `text` with the commas that group the thousands of its leading whole digits taken out
// ("-1,300.5m" is "-1300.5m"): one to three digits, then a comma before each three. Nothing when
// a comma there groups no thousands ("2,7", "1,30", "1,3000", "1234,567", "12,", "1,,300").
std::optional<std::u16string> Ungrouped(std::u16string_view text) {
  const std::size_t first = !text.empty() && (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
  std::size_t i = DigitsFrom(text, first);
  std::u16string digits(text.substr(0, i));
  if (i == first || i >= text.size() || text[i] != u',') return digits.append(text.substr(i));
  if (i - first > 3) return std::nullopt;
  while (i < text.size() && text[i] == u',') {
    const std::size_t end = DigitsFrom(text, i + 1);
    if (end - (i + 1) != 3) return std::nullopt;
    digits.append(text.substr(i + 1, 3));
    i = end;
  }
  return digits.append(text.substr(i));
}

}  // namespace

TypedNumber ReadTypedNumber(std::u16string_view text, FieldRange range) {
  const std::u16string narrow = Narrowed(text);
  const std::size_t start = SkipBlanks(narrow);
  if (start == narrow.size())
    return {range.takesEmpty ? TypedReading::Number : TypedReading::Empty, 0};
  const std::optional<std::u16string> number = Ungrouped(std::u16string_view(narrow).substr(start));
  if (!number) return {TypedReading::MisplacedComma, 0};
  double value = 0;
  const std::size_t read = ReadDoublePrefix(*number, value);
  if (read == 0) return {TypedReading::NoNumber, 0};
  // A comma right after the number would be a decimal comma or a group cut short ("1.5,3").
  if (read < number->size() && (*number)[read] == u',') return {TypedReading::MisplacedComma, 0};
  // The prefix reader gives the largest double for a magnitude beyond any double.
  if (!(std::abs(value) < std::numeric_limits<double>::max()) || value < range.lo ||
      value > range.hi)
    return {TypedReading::OutOfRange, 0};
  if (range.LimitsDecimals()) {
    const double scale = std::pow(10.0, range.decimals);
    // What the field keeps is the number itself, to the last decimal: nothing is rounded away.
    if (std::round(value * scale) / scale != value) return {TypedReading::TooManyDecimals, 0};
  }
  if (range.refusesZero && value == 0) return {TypedReading::OutOfRange, 0};
  if (range.fileCharacters > 0 && range.LimitsDecimals() &&
      WrittenLength(value, range.decimals) > static_cast<std::size_t>(range.fileCharacters))
    return {TypedReading::TooLongForFile, 0};
  return {TypedReading::Number, value};
}

FieldRange ShownRange(int width, int decimals, FieldRange kept) {
  // The digits before the point: the width less the point and the decimals, and less a sign.
  const int digits = width - (decimals > 0 ? decimals + 1 : 0);
  // Whole numbers of hundredths (say) divided once, so that the bounds are the numbers typed; cut
  // to the decimals the field keeps where they are fewer.
  const int places = kept.LimitsDecimals() ? std::min(decimals, kept.decimals) : decimals;
  const double scale = std::pow(10.0, places);
  const double hi = (std::pow(10.0, digits + places) - 1) / scale;
  const double lo = digits > 1 ? -(std::pow(10.0, digits - 1 + places) - 1) / scale : 0;
  return {std::max(lo, kept.lo), std::min(hi, kept.hi),
          kept.LimitsDecimals() ? kept.decimals : decimals, kept.refusesZero, kept.takesEmpty,
          kept.fileCharacters};
}

FieldRange TypedRange(int characters, int width, int decimals, FieldRange kept) {
  return ShownRange(characters > 0 ? std::min(characters, width) : width, decimals, kept);
}

namespace {

// A bound as the field takes it, in the fewest decimals that write it whole: "-9.99", "99999".
std::u16string BoundText(double bound, int decimals) {
  constexpr int kMostDecimals = 6;
  const int most = std::min(decimals, kMostDecimals);
  for (int d = 0; d < most; ++d) {
    const std::u16string text = FormatW(FormatW(u"%%.%df", d), bound);
    if (ParseLeadingDouble(text) == bound) return text;
  }
  return FormatW(FormatW(u"%%.%df", most), bound);
}

bool Unbounded(FieldRange range) {
  return range.lo <= kAnyNumber.lo && range.hi >= kAnyNumber.hi;
}

// What is wrong with a text, after its field's name and the text.
std::u16string Why(TypedReading reading, FieldRange range) {
  switch (reading) {
    case TypedReading::OutOfRange: return u"」は入力できる範囲を超えています。\n";
    case TypedReading::TooManyDecimals:
      return range.decimals > 0 ? u"」は小数点以下の桁数が多すぎます。\n"
                                : u"」は整数ではありません。\n";
    case TypedReading::MisplacedComma:
      return u"」のカンマは 3 桁ごとの区切りになっていません。\n";
    case TypedReading::TooLongForFile:
      return FormatW(u"」は記録できる桁数を超えています（符号と小数点を含めて %d 文字まで）。\n",
                     range.fileCharacters);
    default: return u"」は数値ではありません。\n";
  }
}

// The numbers a field takes: "数値", "整数", "小数点以下 2 桁までの数値".
std::u16string WhatItTakes(FieldRange range) {
  if (!range.LimitsDecimals()) return u"数値";
  if (range.decimals == 0) return u"整数";
  return FormatW(u"小数点以下 %d 桁までの数値", range.decimals);
}

}  // namespace

std::u16string TypedNumberRefusal(std::u16string_view field, std::u16string_view text,
                                  TypedReading reading, FieldRange range) {
  std::u16string message = u"「";
  message.append(field);
  if (reading == TypedReading::Empty) {
    message.append(u"」が空欄です。\n");
  } else {
    message.append(u"」の「").append(text).append(Why(reading, range));
  }
  if (!Unbounded(range)) {
    message.append(BoundText(range.lo, range.decimals))
        .append(u" から ")
        .append(BoundText(range.hi, range.decimals))
        .append(range.LimitsDecimals() && range.decimals > 0 ? u" までの、" : u" までの");
  }
  message.append(WhatItTakes(range));
  if (range.refusesZero) message.append(u"（0 を除く）");
  return message.append(u"を入力して下さい。");
}

TypedNumber ReadFieldText(std::u16string_view text, FieldRange range,
                          std::u16string_view shownText) {
  const bool typed = shownText.empty() || text != shownText;
  return ReadTypedNumber(text, typed ? range : kAnyNumber);
}

std::u16string ShownText(double value, FieldFormat format) {
  const auto text = [&](int decimals) {
    return FormatW(FormatW(u"%%%d.%df", format.width, decimals), value);
  };
  // What the document keeps, read back as a typed text would be.
  const int kept = std::max(format.kept, format.decimals);
  const double keptValue = ParseLeadingDouble(text(kept));
  for (int d = format.decimals; d < kept; ++d) {
    std::u16string shown = text(d);
    if (ParseLeadingDouble(shown) == keptValue) return shown;
  }
  return text(kept);
}

ShownNumber ShowNumber(double value, FieldFormat format) {
  return {value, ShownText(value, format)};
}

FieldFormat FormatOf(const NumberField& field) {
  return {field.width, field.decimals,
          field.kept.LimitsDecimals() ? field.kept.decimals : field.decimals};
}

std::u16string ShownText(double value, const NumberField& field) {
  return ShownText(value, FormatOf(field));
}

ShownNumber ShowNumber(double value, const NumberField& field) {
  return {value, ShownText(value, field)};
}

FieldRange TypedRange(const NumberField& field) {
  const FieldRange kept = field.notBelowZero ? NotBelowZero(field.kept) : field.kept;
  const int width = std::max(field.width, field.wholeWidth);
  const FieldRange shown = ShownRange(width, field.decimals, kept);
  // A field shows the decimals the document keeps beyond its format ("9999.995" where "%7.2f"
  // shows 9999.99): its bounds take them too, as many whole digits with every kept decimal,
  // where the file writes such a bound whole.
  const int extra = kept.LimitsDecimals() ? kept.decimals - field.decimals : 0;
  if (extra <= 0) return shown;
  const FieldRange widened =
      ShownRange(width + extra + (field.decimals == 0 ? 1 : 0), field.decimals + extra, kept);
  const auto fits = [&kept](double bound) {
    return kept.fileCharacters <= 0 ||
           WrittenLength(bound, kept.decimals) <= static_cast<std::size_t>(kept.fileCharacters);
  };
  return fits(widened.lo) && fits(widened.hi) ? widened : shown;
}

int CharacterLimit(const NumberField& field) {
  if (field.characters <= 0) return 0;
  // The widest text is a bound's, with every decimal the field may show.
  const FieldFormat format = FormatOf(field);
  const std::u16string widest =
      FormatW(u"%%%d.%df", format.width, std::max(format.decimals, format.kept));
  const FieldRange typed = TypedRange(field);
  std::size_t limit = static_cast<std::size_t>(field.characters);
  for (double bound : {field.kept.lo, field.kept.hi, typed.lo, typed.hi})
    limit = std::max(limit, FormatW(widest, bound).size());
  return static_cast<int>(limit);
}

TypedNumber ReadShownNumber(std::u16string_view text, FieldRange range, const ShownNumber& shown) {
  if (!shown.text.empty() && text == shown.text) return {TypedReading::Number, shown.value};
  return ReadTypedNumber(text, range);
}

FieldCheck TypedNumberCheck(std::u16string field, FieldRange range,
                            const std::u16string* shownText) {
  return [field = std::move(field), range,
          shownText](std::u16string_view text) -> std::optional<FieldRefusal> {
    const TypedNumber typed = ReadFieldText(text, range, shownText ? *shownText : u"");
    if (!typed.Refused()) return std::nullopt;
    return FieldRefusal{TypedNumberRefusal(field, text, typed.reading, range),
                        std::u16string(kTypedNumberCaption)};
  };
}

namespace {

struct FieldTexts {
  std::u16string told;  // the refused text the user was last told of: leaving again tells nothing
  std::u16string kept;  // what the form last showed or took: a close that uses nothing goes back
};

template <class Field>
void RefuseWhenLeftOrUsedT(Field& control, FieldCheck check) {
  auto texts = std::make_shared<FieldTexts>();
  auto accept = [&control, texts, check = std::move(check)] {
    const std::optional<FieldRefusal> refusal = check(control.Text());
    if (!refusal) {
      texts->told.clear();
      return true;
    }
    texts->told = control.Text();
    ShowMessage(refusal->text, refusal->caption, kMbIconWarning);
    control.SetFocus();
    control.SelectAll();
    return false;
  };
  control.OnExit = [&control, accept, texts] {
    if (control.Text() != texts->told) accept();
  };
  control.OnAcceptValue = std::move(accept);
  control.OnKeepValue = [&control, texts] {
    texts->kept = control.Text();
    texts->told.clear();
  };
  control.OnDropTyping = [&control, texts] {
    texts->told.clear();
    control.SetText(texts->kept);
  };
}

// The check of a field that takes its numbers for new elements: the text the form showed stands
// for its value, with every decimal the document keeps, but a value beyond the field's bounds (a
// size below zero that a file held) is refused as typing it would be.
FieldCheck TakenNumberCheck(std::u16string field, FieldRange range, const ShownNumber* shown) {
  return [field = std::move(field), range,
          shown](std::u16string_view text) -> std::optional<FieldRefusal> {
    TypedNumber typed = ReadFieldText(text, range, shown ? shown->text : u"");
    const bool showed = shown && !shown->text.empty() && text == shown->text;
    if (showed && (shown->value < range.lo || shown->value > range.hi))
      typed.reading = TypedReading::OutOfRange;
    if (!typed.Refused()) return std::nullopt;
    return FieldRefusal{TypedNumberRefusal(field, text, typed.reading, range),
                        std::u16string(kTypedNumberCaption)};
  };
}

template <class Field>
void TakeTyped(Field& control, std::u16string field, FieldRange range,
               std::function<void(double)> store, const ShownNumber* shown) {
  // A number taken as it is typed is kept: only a refused text is dropped.
  control.OnChange = [&control, range, store = std::move(store), shown] {
    const TypedNumber typed = shown ? ReadShownNumber(control.Text(), range, *shown)
                                    : ReadTypedNumber(control.Text(), range);
    if (typed.Refused()) return;
    store(typed.value);
    control.OnKeepValue();
  };
  RefuseWhenLeftOrUsedT(control, TakenNumberCheck(std::move(field), range, shown));
}

}  // namespace

void RefuseWhenLeftOrUsed(Edit& edit, FieldCheck check) {
  RefuseWhenLeftOrUsedT(edit, std::move(check));
}

void RefuseWhenLeftOrUsed(ComboBox& combo, FieldCheck check) {
  RefuseWhenLeftOrUsedT(combo, std::move(check));
}

void CheckTypedNumbers(Edit& edit, std::u16string field, FieldRange range,
                       const std::u16string* shownText) {
  RefuseWhenLeftOrUsedT(edit, TypedNumberCheck(std::move(field), range, shownText));
}

void CheckTypedNumbers(ComboBox& combo, std::u16string field, FieldRange range,
                       const std::u16string* shownText) {
  RefuseWhenLeftOrUsedT(combo, TypedNumberCheck(std::move(field), range, shownText));
}

void TakeTypedNumbers(Edit& edit, std::u16string field, FieldRange range,
                      std::function<void(double)> store, const ShownNumber* shown) {
  TakeTyped(edit, std::move(field), range, std::move(store), shown);
}

void TakeTypedNumbers(ComboBox& combo, std::u16string field, FieldRange range,
                      std::function<void(double)> store, const ShownNumber* shown) {
  TakeTyped(combo, std::move(field), range, std::move(store), shown);
}

void CheckTypedNumbers(Edit& edit, std::u16string name, const NumberField& field,
                       const ShownNumber& shown) {
  edit.maxLength = CharacterLimit(field);
  CheckTypedNumbers(edit, std::move(name), TypedRange(field), &shown.text);
}

void CheckTypedNumbers(ComboBox& combo, std::u16string name, const NumberField& field,
                       const ShownNumber& shown) {
  combo.maxLength = CharacterLimit(field);
  CheckTypedNumbers(combo, std::move(name), TypedRange(field), &shown.text);
}

void TakeTypedNumbers(Edit& edit, std::u16string name, const NumberField& field,
                      std::function<void(double)> store, const ShownNumber& shown) {
  edit.maxLength = CharacterLimit(field);
  TakeTyped(edit, std::move(name), TypedRange(field), std::move(store), &shown);
}

void TakeTypedNumbers(ComboBox& combo, std::u16string name, const NumberField& field,
                      std::function<void(double)> store, const ShownNumber& shown) {
  combo.maxLength = CharacterLimit(field);
  TakeTyped(combo, std::move(name), TypedRange(field), std::move(store), &shown);
}

TypedNumber ReadShownNumber(std::u16string_view text, const NumberField& field,
                            const ShownNumber& shown) {
  return ReadShownNumber(text, TypedRange(field), shown);
}

}  // namespace plat
