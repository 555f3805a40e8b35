// The text lines of a calculation sheet: a cursor that runs down the page in layout units (the
// preview's output units), every advance truncated toward zero as the sheets lay out their rows,
// and the lines written at one left margin in the page's font. Every page break is decided on
// that cursor, so the preview and the printer break a sheet at the same rows; each line is then
// placed at the output's own scale. A line too wide for the page is written in a font narrowed
// to end at kTextRightMm.
//
// Where a page may end: before a table's row or heading, never elsewhere while the sheet's rows
// run. A heading line is kept with the row below it; any other line (a row's note, subtotals,
// totals, rules, results) is kept with the line above it. A line that would not fit above the
// foot of the page goes to a new page, where the sheet runs on at 20 mm in the same font and
// colour, and the lines kept with it since the last place a page may end go along: so no page
// ends on a heading and none holds only totals. Once the preview has the page it asked for, the
// lines after it are dropped and Finished() says so.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

  // Advances, then writes the line at the left margin: a heading line (kept with the row below
  // it), a table's row (a page may end before it), or any other line (kept with the line above).
  void Heading(double advanceMm, std::u16string_view text);
  void Row(double advanceMm, std::u16string_view text);
  void Line(double advanceMm, std::u16string_view text);
  // Writes at the cursor without moving it, at the left margin or at another: a line kept with
  // the one above it.
  void Write(std::u16string_view text);
  void WriteAt(double xMm, std::u16string_view text);
  // The colour of the lines from here on.
  void SetColour(plat::Color colour);

  // A sheet's row-break test: when the cursor lies below limitMm, the page ends before the next
  // row or heading, and the lines kept with the row above stay on its page. True when the
  // preview has had its page: the page function returns 1.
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

 private:
  // A line as it was placed, to be placed again on the next page.
  struct Placed {
    double xMm;
    int y;
    std::u16string text;
    plat::LogFont font;
    double widthMm;
    plat::Color colour;
  };

  // A place where a page may end: a due break ends the page here, and the lines kept together
  // start anew.
  void StartBlock();
  // Starts a continuation page when a line at the cursor would reach past the foot, and takes
  // the lines kept with it along.
  void RunOn();
  // Ends the page and begins the next in the same font and colour, with the cursor at 20 mm.
  void NextPage();
  void Place(const Placed& line);

  ReportPages& pages_;
  double leftMm_;
  int y_ = 0;
  bool finished_ = false;
  // The page on which a row break fell due (-1: none).
  int breakDue_ = -1;
  // The last line begun was a heading's: the row below it joins its lines.
  bool inHeading_ = false;
  // The lines since the last place a page may end: on page blockPage_ (as ReportPages counts
  // them), from the cursor blockStart_ on, drawn after the page's first blockMark_ calls.
  std::vector<Placed> block_;
  int blockPage_ = -1, blockStart_ = 0;
  std::size_t blockMark_ = 0;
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
