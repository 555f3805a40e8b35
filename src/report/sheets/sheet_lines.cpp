#include "report/sheets/sheet_lines.h"

#include "model/grid.h"
#include "platform/core/number.h"
#include "platform/core/text_layout.h"

void SheetLines::SelectBodyFont() { pages_.SelectFont(u"ＭＳ ゴシック", 3, 1.5, 400); }

void SheetLines::Advance(double mm) { y_ = plat::TruncToInt(y_ + mm * kPreviewScale); }

bool SheetLines::KeepTogether(double mm) {
  // Each advance truncates, so the lines end no lower than this. The top of a continuation page
  // has nothing to part from.
  const int end = y_ + LayoutUnits(mm) + LayoutUnits(pages_.FontHeightMm());
  if (!finished_ && end > LayoutUnits(kFootMm) && y_ > LayoutUnits(kRunOnTopMm)) NextPage();
  return finished_;
}

void SheetLines::Line(double advanceMm, std::u16string_view text) {
  Advance(advanceMm);
  Write(text);
}

void SheetLines::Write(std::u16string_view text) { WriteAt(leftMm_, text); }

void SheetLines::WriteAt(double xMm, std::u16string_view text) {
  RunOn();
  if (finished_) return;
  const double scale = pages_.Scale();
  const int x = Mm(xMm, scale), y = FromLayoutUnits(y_, scale);
  const double widthMm = pages_.FontWidthMm();
  const int cells = plat::CellCount(text);
  if (widthMm <= 0 || cells == 0 || xMm + cells * widthMm <= kTextRightMm) {
    pages_.Canvas().TextOut(x, y, text);
    return;
  }
  // Too wide at the sheet's font: the same line in cells narrowed to end at the right edge.
  plat::Canvas& canvas = pages_.Canvas();
  const plat::LogFont font = canvas.font.log;
  canvas.font.log.width = Mm((kTextRightMm - xMm) / cells, scale);
  canvas.TextOut(x, y, text);
  canvas.font.log = font;
}

void SheetLines::SetColour(plat::Color colour) {
  if (!finished_) pages_.Canvas().font.color = colour;
}

bool SheetLines::BreakBelow(double limitMm) {
  if (!finished_ && Below(limitMm)) NextPage();
  return finished_;
}

void SheetLines::RunOn() {
  if (finished_ || y_ + LayoutUnits(pages_.FontHeightMm()) <= LayoutUnits(kFootMm)) return;
  NextPage();
}

void SheetLines::NextPage() {
  const plat::LogFont font = pages_.FontRecord();
  const double heightMm = pages_.FontHeightMm(), widthMm = pages_.FontWidthMm();
  const plat::Color colour = pages_.Canvas().font.color;
  if (pages_.End(true)) {
    finished_ = true;
    return;
  }
  pages_.Begin();
  pages_.RestoreFont(font, heightMm, widthMm);
  pages_.Canvas().font.color = colour;
  MoveTo(kRunOnTopMm);
}

const char16_t* GridLabelX(int index) { return gGridLabelX[ClampGridIndex(index)]; }
const char16_t* GridLabelY(int index) { return gGridLabelY[ClampGridIndex(index)]; }

std::u16string WithIdeographicBlanks(std::u16string row, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i <= last && i < row.size(); ++i)
    if (row[i] == u' ') row[i] = u'\u3000';
  return row;
}
