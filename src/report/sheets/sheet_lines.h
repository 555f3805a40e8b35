// The text lines of a calculation sheet: a cursor that runs down the page in layout units (the
// preview's output units), every advance truncated toward zero as the sheets lay out their rows,
// and the lines written at one left margin in the page's font. Every page break is decided on
// that cursor, so the preview and the printer break a sheet at the same rows; each line is then
// placed at the output's own scale. A line that would not fit above the foot of the page goes to
// a new page instead, where the sheet runs on at 20 mm in the same font and colour; once the
// preview has the page it asked for, the lines after it are dropped and Finished() says so.
// A line too wide for the page is written in a font narrowed to end at kTextRightMm.
#pragma once

#include <string>
#include <string_view>

#include "calc/strength/calc_support.h"
#include "report/page/report_page.h"

class SheetLines {
 public:
  SheetLines(ReportPages& pages, double leftMm) : pages_(pages), leftMm_(leftMm) {}

  // The body font of the sheets: "ＭＳ ゴシック" 3 × 1.5 mm, weight 400.
  void SelectBodyFont();

  void MoveTo(double yMm) { y_ = LayoutUnits(yMm); }
  // y := trunc(y + mm × kPreviewScale).
  void Advance(double mm);
  // y := y + units, in layout units whatever the output.
  void AdvanceUnits(int units) { y_ += units; }
  // Advances, then writes the line at the left margin.
  void Line(double advanceMm, std::u16string_view text);
  // Writes at the cursor without moving it, at the left margin or at another.
  void Write(std::u16string_view text);
  void WriteAt(double xMm, std::u16string_view text);
  // The colour of the lines from here on.
  void SetColour(plat::Color colour);

  // A row break: when the cursor lies below limitMm, the page ends and the sheet runs on at the
  // top of a new page in the same font and colour. True when the preview has its page (or had
  // it before): the page function returns 1.
  bool BreakBelow(double limitMm);

  // The preview's page was reached on a continuation page: the page function returns 1.
  bool Finished() const { return finished_; }
  // The foot of a page: its recorded height at the preview's scale, 291 mm.
  static constexpr double kFootMm = 291;
  // Where a continuation page's first line goes.
  static constexpr double kRunOnTopMm = 20;

  // The cursor in layout units.
  int Y() const { return y_; }
  bool Below(double mm) const { return y_ > mm * kPreviewScale; }
  // Ends the page now unless lines `mm` further down still end above the foot, so that a
  // heading starts a page only with its first row and a total follows its last row there.
  // True when the preview has its page.
  bool KeepTogether(double mm);
  // Around a table's rows, each of rowMm and followed by a break below limitMm: the run's last
  // row takes the lines below it (tailMm, 0 for none) onto its page, and no break parts them.
  bool BeforeRow(bool last, double rowMm, double tailMm) {
    return last && tailMm > 0 && KeepTogether(rowMm + tailMm);
  }
  bool AfterRow(bool last, double tailMm, double limitMm) {
    return !(last && tailMm > 0) && BreakBelow(limitMm);
  }

 private:
  // Starts a continuation page when a line at the cursor would reach past the foot.
  void RunOn();
  // Ends the page and begins the next in the same font and colour, with the cursor at 20 mm.
  void NextPage();

  ReportPages& pages_;
  double leftMm_;
  int y_ = 0;
  bool finished_ = false;
};

// The label of a grid line as a record's index names it.
const char16_t* GridLabelX(int index);
const char16_t* GridLabelY(int index);

// The ASCII blanks of a row's characters first..last become U+3000, so that a padded field of
// full-width text stays in line.
std::u16string WithIdeographicBlanks(std::u16string row, std::size_t first, std::size_t last);

// The pages of a section with a sheet per storey of the current plan, drawn by
// draw(pages, storey, snow) -> true when the preview has its page: once without snow and, with
// `snowPass`, once more with it. A page follows every storey's sheet but the last.
template <class DrawSheet>
int DrawStoreySheets(int section, double scale, int pageNumber, bool snowPass, DrawSheet draw) {
  ReportPages pages(section, scale, pageNumber);
  const int top = TopFloorOf(CurrentPlan());
  const int passes = snowPass ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (int storey = 0; storey <= top; ++storey) {
      if (draw(pages, storey, pass == 1)) return 1;
      if (pages.End(storey < top || pass + 1 < passes)) return 1;
    }
  }
  return 0;
}
