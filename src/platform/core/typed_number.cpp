#include "platform/core/typed_number.h"

#include <algorithm>
#include <cmath>

#include "platform/core/dialogs.h"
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
    default:
      return c;
  }
}

std::u16string Narrowed(std::u16string_view text) {
  std::u16string narrow(text);
  for (char16_t& c : narrow) c = Narrow(c);
  return narrow;
}

}  // namespace

TypedNumber ReadTypedNumber(std::u16string_view text, FieldRange range) {
  const std::u16string narrow = Narrowed(text);
  const std::size_t start = SkipBlanks(narrow);
  if (start == narrow.size()) return {TypedReading::Empty, 0};
  double value = 0;
  if (ReadDoublePrefix(std::u16string_view(narrow).substr(start), value) == 0)
    return {TypedReading::NoNumber, 0};
  // The prefix reader gives the largest double for a magnitude beyond any double.
  if (!(std::abs(value) < std::numeric_limits<double>::max()) || value < range.lo ||
      value > range.hi)
    return {TypedReading::OutOfRange, 0};
  return {TypedReading::Number, value};
}

FieldRange ShownRange(int width, int decimals, FieldRange kept) {
  // The digits before the point: the width less the point and the decimals, and less a sign.
  const int digits = width - (decimals > 0 ? decimals + 1 : 0);
  // Whole numbers of hundredths (say) divided once, so that the bounds are the numbers typed.
  const double scale = std::pow(10.0, decimals);
  const double hi = (std::pow(10.0, digits + decimals) - 1) / scale;
  const double lo = digits > 1 ? -(std::pow(10.0, digits - 1 + decimals) - 1) / scale : 0;
  return {std::max(lo, kept.lo), std::min(hi, kept.hi)};
}

bool BeginsANumber(std::u16string_view text) {
  const std::u16string narrow = Narrowed(text);
  std::size_t i = SkipBlanks(narrow);
  if (i < narrow.size() && (narrow[i] == u'+' || narrow[i] == u'-')) ++i;
  if (i < narrow.size() && narrow[i] == u'.') ++i;
  return i == narrow.size();
}

std::u16string TypedNumberRefusal(std::u16string_view field, std::u16string_view text,
                                  TypedReading reading) {
  const std::u16string_view why = reading == TypedReading::OutOfRange
                                      ? u"入力できる数値の範囲を超えています。"
                                      : u"数値ではありません。";
  std::u16string message = u"「";
  message.append(field).append(u"」の「").append(text).append(u"」は読み取れません。");
  message.append(why).append(u"\n数字で入力して下さい。");
  return message;
}

bool AcceptTypedNumber(std::u16string_view field, std::u16string_view text, FieldRange range,
                       double& value) {
  const TypedNumber typed = ReadTypedNumber(text, range);
  if (typed.Refused()) {
    ShowMessage(TypedNumberRefusal(field, text, typed.reading), kTypedNumberCaption,
                kMbIconWarning);
    return false;
  }
  value = typed.value;
  return true;
}

namespace {

template <class Control>
void TakeTyped(Control& control, std::u16string field, FieldRange range,
               std::function<void(double)> store) {
  control.OnChange = [&control, field = std::move(field), range, store = std::move(store),
                      last = std::u16string(control.Text())]() mutable {
    const std::u16string text = control.Text();
    const TypedNumber typed = ReadTypedNumber(text, range);
    if (!typed.Refused()) {
      last = text;
      store(typed.value);
    } else if (!BeginsANumber(text)) {
      ShowMessage(TypedNumberRefusal(field, text, typed.reading), kTypedNumberCaption,
                  kMbIconWarning);
      control.SetText(last);
    }
  };
}

}  // namespace

void TakeTypedNumbers(Edit& edit, std::u16string field, FieldRange range,
                      std::function<void(double)> store) {
  TakeTyped(edit, std::move(field), range, std::move(store));
}

void TakeTypedNumbers(ComboBox& combo, std::u16string field, FieldRange range,
                      std::function<void(double)> store) {
  TakeTyped(combo, std::move(field), range, std::move(store));
}

}  // namespace plat
