// The walk over what a number field shows that the forms' edit tables share: each character
// overtyped and deleted, a digit inserted at each place, a long number pasted over the whole; and
// what the user reads of the text he made (its leading number, the decimals it writes), so that
// the tables say from the field's own figures whether the form takes it or refuses it, in which
// words.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/format.h"
#include "support/scripted_dialogs.h"

namespace testsupport {

// The text with the commas that group its leading number's thousands taken out ("1,300.5" is
// "1300.5"), or nothing when a comma in or right after that number groups none ("2,7", "12,").
inline std::optional<std::string> Ungrouped(const std::u16string& text) {
  std::string narrow = ToUtf8(text);
  static const std::regex grouped(R"(^(\s*[+-]?\d{1,3})((,\d{3})+)(?![\d,]))");
  static const std::regex comma(R"(^\s*[+-]?\d+,)");
  if (std::smatch m; std::regex_search(narrow, m, grouped)) {
    std::string thousands = m[2].str();
    std::erase(thousands, ',');
    narrow = m[1].str() + thousands + m.suffix().str();
  } else if (std::regex_search(narrow, comma)) {
    return std::nullopt;
  }
  char* end = nullptr;
  std::strtod(narrow.c_str(), &end);
  if (end != narrow.c_str() && *end == ',') return std::nullopt;
  return narrow;
}

// Whether the user wrote a comma that groups no thousands.
inline bool CommaMisplaced(const std::u16string& text) { return !Ungrouped(text); }

// The number a text stands for, as the user reads it: its leading number, its thousands grouped
// or not, or nothing.
inline std::optional<double> LeadingNumber(const std::u16string& text) {
  const std::optional<std::string> narrow = Ungrouped(text);
  if (!narrow) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(narrow->c_str(), &end);
  if (end == narrow->c_str()) return std::nullopt;
  return v;
}

// The refusal of a comma that groups no thousands, after the field's name and the text.
inline constexpr std::u16string_view kMisplacedComma =
    u"のカンマは 3 桁ごとの区切りになっていません。\n";

// The decimals a text's number needs (trailing zeros need none).
inline int DecimalsOf(const std::u16string& text) {
  const std::string narrow = ToUtf8(text);
  const auto point = narrow.find('.');
  if (point == std::string::npos) return 0;
  std::size_t last = point;
  for (std::size_t i = point + 1; i < narrow.size() && std::isdigit(narrow[i]); ++i)
    if (narrow[i] != '0') last = i;
  return static_cast<int>(last - point);
}

// What a field takes, as its refusal names it.
struct Takes {
  double lo, hi;
  int decimals;
  bool refusesZero;
  const char16_t* range;  // "0 から 99.999 までの、小数点以下 3 桁までの数値"
  int fileCharacters = 0;  // the characters its file writes a number in whole (0: any)
};

// The characters of the number `made` begins with, written with the decimals it needs.
inline int WrittenLength(const std::u16string& made) {
  char text[64];
  return std::snprintf(text, sizeof text, "%.*f", DecimalsOf(made), *LeadingNumber(made));
}

// A text the form put into a field and the value it stands for.
struct Start {
  double value;
  std::u16string text;
};

// What the user's edit gives: the value taken, or the refusal.
struct Outcome {
  std::optional<double> value;
  std::u16string refusal;
};

// What the field named `name` makes of `made`, which the form showed as `start`. A change dialog
// takes the text it showed back as the value it showed (`shownPasses`); a tool window, which makes
// new elements of it, holds it to the field's bounds as typing it would.
inline Outcome Expected(std::u16string_view name, const Takes& takes, const Start& start,
                        const std::u16string& made, bool shownPasses = true) {
  if (made == start.text && shownPasses) return {start.value, u""};
  const std::u16string head = u"「" + std::u16string(name) + u"」";
  const std::u16string tail = std::u16string(takes.range) + u"を入力して下さい。";
  if (made.find_first_not_of(u' ') == std::u16string::npos)
    return {std::nullopt, head + u"が空欄です。\n" + tail};
  const std::u16string quoted = head + u"の「" + made + u"」";
  if (CommaMisplaced(made)) return {std::nullopt, quoted + std::u16string(kMisplacedComma) + tail};
  const std::optional<double> n = LeadingNumber(made);
  if (!n) return {std::nullopt, quoted + u"は数値ではありません。\n" + tail};
  if (*n < takes.lo || *n > takes.hi || (takes.refusesZero && *n == 0))
    return {std::nullopt, quoted + u"は入力できる範囲を超えています。\n" + tail};
  if (DecimalsOf(made) > takes.decimals) {
    return {std::nullopt, quoted +
                              (takes.decimals > 0 ? u"は小数点以下の桁数が多すぎます。\n"
                                                  : u"は整数ではありません。\n") +
                              tail};
  }
  if (takes.fileCharacters > 0 && WrittenLength(made) > takes.fileCharacters) {
    return {std::nullopt,
            quoted + u"は記録できる桁数を超えています（符号と小数点を含めて " +
                plat::FormatW(u"%d", takes.fileCharacters) + u" 文字まで）。\n" + tail};
  }
  if (made == start.text) return {start.value, u""};
  return {*n, u""};
}

struct Edited {
  std::u16string typed;  // what the widget hands the field
  std::size_t caret;
};

// Numbers pasted over the whole: thousands as the load lists write them, read whole, a decimal
// comma, which is refused, and a number below zero, which a size, load, weight or price refuses.
inline constexpr std::u16string_view kPastes[] = {u"1,300", u"2,7", u"-5"};

// Each character overtyped and deleted, a digit inserted at each place, a long number and kPastes
// pasted.
inline std::vector<Edited> EditsOf(const std::u16string& shown) {
  std::vector<Edited> edits;
  for (std::size_t p = 0; p < shown.size(); ++p) {
    std::u16string over = shown;
    over[p] = shown[p] == u'7' ? u'3' : u'7';
    edits.push_back({over, p + 1});
    std::u16string gone = shown;
    gone.erase(p, 1);
    edits.push_back({gone, p});
  }
  for (std::size_t p = 0; p <= shown.size(); ++p) {
    std::u16string more = shown;
    more.insert(p, 1, u'4');
    edits.push_back({more, p + 1});
  }
  const std::u16string pasted = u"12.3456789012345";
  edits.push_back({pasted, pasted.size()});
  for (std::u16string_view text : kPastes) edits.push_back({std::u16string(text), text.size()});
  return edits;
}

// A whole-number field's bounds, one beyond each and one digit wider than each, pasted whole.
inline std::vector<Edited> BoundsOf(const Takes& takes) {
  std::vector<Edited> edits;
  for (const auto& [bound, step] : {std::pair{takes.lo, -1.0}, std::pair{takes.hi, 1.0}}) {
    const double wider = bound * 10 + 9 * step;
    for (double v : {bound, bound + step, wider}) {
      const std::u16string text = plat::FormatW(u"%.0f", v);
      edits.push_back({text, text.size()});
    }
  }
  return edits;
}

}  // namespace testsupport
