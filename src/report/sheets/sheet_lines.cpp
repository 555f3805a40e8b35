/*
 * Carries out the page breaks of a sheet. Heading and Row open a block through StartBlock; each
 * line then passes RunOn before Place draws it, and block_ keeps a copy so that the block can be
 * taken back and drawn again on the next page. Every break goes through NextPage, which sets
 * finished_ when the preview has its page.
 */
#include "report/sheets/sheet_lines.h"

#include <utility>

#include "model/grid.h"
#include "platform/core/number.h"
#include "platform/core/text_layout.h"

void SheetLines::SelectBodyFont() { pages_.SelectFont(u"ＭＳ ゴシック", 3, 1.5, 400); }

void SheetLines::Advance(double mm) { y_ = plat::TruncToInt(y_ + mm * kPreviewScale); }

void SheetLines::Heading(double advanceMm, std::u16string_view text) {
  // Successive headings stay in one block, and so does the first row after them. A block left on
  // an earlier page does not count.
  if (!inHeading_ || blockPage_ != pages_.PagesBegun()) StartBlock();
  inHeading_ = true;
  Line(advanceMm, text);
}

void SheetLines::Row(double advanceMm, std::u16string_view text) {
  if (!inHeading_ || blockPage_ != pages_.PagesBegun()) StartBlock();
  inHeading_ = false;
  Line(advanceMm, text);
}

void SheetLines::Line(double advanceMm, std::u16string_view text) {
  Advance(advanceMm);
  Write(text);
}

void SheetLines::Write(std::u16string_view text) { WriteAt(leftMm_, text); }

void SheetLines::WriteAt(double xMm, std::u16string_view text) {
  RunOn();
  if (finished_) return;
  Placed line{xMm, y_, std::u16string(text), pages_.Canvas().font.log, pages_.FontWidthMm(),
              pages_.Canvas().font.color};
  Place(line);
  // Lines written before the sheet's first row, heading or page break belong to no block and stay
  // behind at a break.
  if (blockPage_ == pages_.PagesBegun()) block_.push_back(std::move(line));
}

void SheetLines::Place(const Placed& line) {
  const double scale = pages_.Scale();
  plat::Canvas& canvas = pages_.Canvas();
  const plat::Font font = canvas.font;
  canvas.font.log = line.font;
  canvas.font.color = line.colour;
  // Too wide at the line's font: the same line in cells narrowed to end at the right edge.
  const int cells = plat::CellCount(line.text);
  if (line.widthMm > 0 && cells > 0 && line.xMm + cells * line.widthMm > kTextRightMm)
    canvas.font.log.width = Mm((kTextRightMm - line.xMm) / cells, scale);
  canvas.TextOut(Mm(line.xMm, scale), FromLayoutUnits(line.y, scale), line.text);
  canvas.font = font;
}

void SheetLines::SetColour(plat::Color colour) {
  if (!finished_) pages_.Canvas().font.color = colour;
}

bool SheetLines::BreakBelow(double limitMm) {
  // Only notes the page; StartBlock makes the break. A note for a page already left no longer
  // matches and has no effect.
  if (!finished_ && Below(limitMm)) breakDue_ = pages_.PagesBegun();
  return finished_;
}

void SheetLines::StartBlock() {
  if (finished_) return;
  if (breakDue_ == pages_.PagesBegun()) NextPage();
  if (finished_) return;
  breakDue_ = -1;
  block_.clear();
  blockPage_ = pages_.PagesBegun();
  blockStart_ = y_;
  blockMark_ = pages_.Recorded();
}

void SheetLines::RunOn() {
  // A 3 mm font at 288 mm just reaches 291 and stays; at 289 mm it moves on.
  if (finished_ || y_ + LayoutUnits(pages_.FontHeightMm()) <= LayoutUnits(kFootMm)) return;
  // The top of a continuation page has nothing to part from.
  const bool takeAlong = blockPage_ == pages_.PagesBegun() && blockStart_ > LayoutUnits(kRunOnTopMm);
  // A block begun at 280 mm with the cursor at 289 shifts by -260 to start at 20, leaving the
  // cursor at 29. Without a block to take along, the cursor itself goes to 20.
  const int from = takeAlong ? blockStart_ : y_, y = y_;
  std::vector<Placed> kept;
  if (takeAlong) {
    // Both steps must come before NextPage, which ends the page and clears block_.
    kept = std::move(block_);
    pages_.TakeBack(blockMark_);
  }
  NextPage();
  if (finished_) return;
  const int shift = y_ - from;
  for (Placed& line : kept) {
    line.y += shift;
    Place(line);
  }
  block_ = std::move(kept);
  y_ = y + shift;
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
  breakDue_ = -1;
  block_.clear();
  blockPage_ = pages_.PagesBegun();
  blockStart_ = y_;
  blockMark_ = pages_.Recorded();
}

const char16_t* GridLabelX(int index) { return gGridLabelX[ClampGridIndex(index)]; }
const char16_t* GridLabelY(int index) { return gGridLabelY[ClampGridIndex(index)]; }

std::u16string WithIdeographicBlanks(std::u16string row, std::size_t first, std::size_t last) {
  // Both bounds are inclusive, and a row shorter than last is converted up to its end.
  for (std::size_t i = first; i <= last && i < row.size(); ++i)
    if (row[i] == u' ') row[i] = u'\u3000';
  return row;
}
