#include "report/sheets/sheet_lines.h"

#include "platform/core/number.h"

void SheetLines::SelectBodyFont() { pages_.SelectFont(u"ＭＳ ゴシック", 3, 1.5, 400); }

void SheetLines::Advance(double mm) { y_ = plat::TruncToInt(y_ + mm * pages_.Scale()); }

void SheetLines::Line(double advanceMm, std::u16string_view text) {
  Advance(advanceMm);
  Write(text);
}

void SheetLines::Write(std::u16string_view text) {
  pages_.Canvas().TextOut(Mm(leftMm_, pages_.Scale()), y_, text);
}
