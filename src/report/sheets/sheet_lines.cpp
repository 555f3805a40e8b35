#include "report/sheets/sheet_lines.h"

#include "model/grid.h"
#include "platform/core/number.h"

void SheetLines::SelectBodyFont() { pages_.SelectFont(u"ＭＳ ゴシック", 3, 1.5, 400); }

void SheetLines::Advance(double mm) { y_ = plat::TruncToInt(y_ + mm * pages_.Scale()); }

void SheetLines::Line(double advanceMm, std::u16string_view text) {
  Advance(advanceMm);
  Write(text);
}

void SheetLines::Write(std::u16string_view text) { WriteAt(leftMm_, text); }

void SheetLines::WriteAt(double xMm, std::u16string_view text) {
  RunOn();
  if (finished_) return;
  pages_.Canvas().TextOut(Mm(xMm, pages_.Scale()), y_, text);
}

void SheetLines::SetColour(plat::Color colour) {
  if (!finished_) pages_.Canvas().font.color = colour;
}

bool SheetLines::BreakBelow(double limitMm) {
  if (!finished_ && Below(limitMm)) NextPage();
  return finished_;
}

void SheetLines::RunOn() {
  if (finished_ || y_ + pages_.FontRecord().height <= Mm(kFootMm, pages_.Scale())) return;
  NextPage();
}

void SheetLines::NextPage() {
  const plat::LogFont font = pages_.FontRecord();
  const plat::Color colour = pages_.Canvas().font.color;
  if (pages_.End(true)) {
    finished_ = true;
    return;
  }
  pages_.Begin();
  pages_.FontRecord() = font;
  pages_.ApplyFont();
  pages_.Canvas().font.color = colour;
  MoveTo(20);
}

const char16_t* GridLabelX(int index) { return gGridLabelX[ClampGridIndex(index)]; }
const char16_t* GridLabelY(int index) { return gGridLabelY[ClampGridIndex(index)]; }

std::u16string WithIdeographicBlanks(std::u16string row, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i <= last && i < row.size(); ++i)
    if (row[i] == u' ') row[i] = u'\u3000';
  return row;
}
