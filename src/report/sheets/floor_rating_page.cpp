/*
 * Prints the floor rating of one storey: the plan figure, a table of floor rectangles, a table of
 * triangles, and the totals with the average multiplier. DrawStoreySheets runs the callback that
 * builds a FloorRatingSheet, whose Draw calls Rects and then Tris; both turn a record's code into
 * names and multipliers through DiaphragmOf. Areas, weighted areas, totals and the average are
 * only read from the result tables, which must be filled before drawing.
 */
#include "report/sheets/floor_rating_page.h"

#include <algorithm>
#include <string>

#include "calc/strength/calc_support.h"
#include "model/catalogue_tables.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/values_below_zero.h"
#include "platform/core/format.h"
#include "report/figure/plan_figure.h"
#include "report/page/report_page.h"
#include "report/sheets/sheet_lines.h"

namespace {

using plat::FormatW;

constexpr double kRowBreakMm = 270;

// The names and multipliers of a diaphragm code's floor and horizontal brace; a code that names
// no row gives an empty name and no multiplier.
struct Diaphragm {
  std::u16string floorName, braceName;
  // The zeros stay when a lookup finds no row, so the part prints as 0.00 and adds nothing to the
  // sum.
  double floor = 0, brace = 0;
};

// Floor and brace are looked up independently, so one code may give both, either or neither. The
// comma keeps both assignments under the one condition; split into two statements, the second
// would index its table with a negative row.
Diaphragm DiaphragmOf(int code) {
  Diaphragm d;
  if (const int f = FloorSpecOf(code); f >= 0) d.floorName = gFloorSpecNames[f], d.floor = CountedSize(gFloorSpecMultipliers[f]);
  if (const int b = HiuchiSpecOf(code); b >= 0) d.braceName = gHiuchiSpecNames[b], d.brace = CountedSize(gHiuchiSpecMultipliers[b]);
  return d;
}

// The two name fields keep their width with full-width names.
std::u16string AlignedNames(std::u16string row) {
  // The positions are tied to the row formats below: the number and its blanks take five places,
  // so the floor name starts at index 5 and, after 17 places and the plus sign, the brace name at
  // 23. A change of those widths must be matched here.
  return WithIdeographicBlanks(WithIdeographicBlanks(std::move(row), 7, 12), 27, 31);
}

class FloorRatingSheet {
 public:
  FloorRatingSheet(ReportPages& pages, int storey)
      : pages_(pages), lines_(pages, 20), p_(CurrentPlan()), s_(storey) {}

  // True when the preview's page was reached before the storey's last page.
  bool Draw() {
    pages_.Begin();
    DrawReportPlan(pages_.Canvas(), FigureFloorRating, s_, pages_.Scale(), pages_.PageNumber());
    DrawPageTitle(pages_, FormatW(u"%s平均床倍率（%2i階）", PlanTitlePrefix(), s_ + 1), 5, 2.5);
    lines_.MoveTo(142);
    // Tris does not run once Rects has reached the preview's page. Both return false for an empty
    // list, so a storey without areas still gets its totals.
    if (Rects() || Tris()) return true;
    lines_.Line(4, u"───────────────────────────────────────────────────────────────────");
    lines_.Line(4, FormatW(u"　計                                                                                                            %8.3f  %8.3f",
                           gFloorRigidity05[p_][s_], gFloorRigidity06[p_][s_]));
    // The average is the stored result, not a quotient of the two printed totals, so the rounding
    // of the rows does not enter it.
    lines_.Line(4, FormatW(u"           %i階平均床倍率=%8.3f", s_ + 1, gFloorRigidity04[p_][s_]));
    return lines_.Finished();
  }

 private:
  void BodyFont() { pages_.SelectFont(u"ＭＳ ゴシック", 2.5, 1.25, 400); }

  // After a row: past 270 mm the table runs on at the top of the next page from its next row;
  // the totals stay with the last row.
  bool RowBreak() { return lines_.BreakBelow(kRowBreakMm); }

  // Without rectangles not even the headings are printed, and the triangles start directly at the
  // table's top.
  bool Rects() {
    const int count = CountOf(gFloorSpecRectCount[p_][s_], kMaxFloorSpecRects);
    if (count == 0) return false;
    BodyFont();
    lines_.Heading(4, u"矩形                                                                単位      左下     左下     右上     右上      矩形      面積*");
    lines_.Heading(4, u"No.  床仕様                                                         床倍率    (X)      (Y)      (X)      (Y)       面積      係数 ");
    for (int i = 0; i < count; ++i) {
      const FloorSpecRectRecord& r = gFloorSpecRects[p_][s_][i];
      const Diaphragm d = DiaphragmOf(r.code);
      // A record may hold its corners in either order. The smaller X and the larger Y index make
      // the lower left corner: X 5 and 2 with Y 1 and 4 print as X 2, Y 4, then X 5, Y 1.
      lines_.Row(4, AlignedNames(FormatW(
          u"%2i   %-17ls+%-17ls %3.2f+%3.2f = %3.2f    %-6s   %-6s   %-6s   %-6s %8.3f  %8.3f", i + 1,
          d.floorName, d.braceName, d.floor, d.brace, d.floor + d.brace,
          GridLabelX(std::min(r.x1, r.x2)), GridLabelY(std::max(r.y1, r.y2)),
          GridLabelX(std::max(r.x1, r.x2)), GridLabelY(std::min(r.y1, r.y2)),
          gFloorRigidity08[p_][s_][i], gFloorRigidity09[p_][s_][i])));
      if (RowBreak()) return true;
    }
    return false;
  }

  bool Tris() {
    const int count = CountOf(gFloorSpecTriCount[p_][s_], kMaxFloorSpecTris);
    if (count == 0) return false;
    BodyFont();
    lines_.Heading(4, u"三角                                                                単位    No.1  No.1  No.2  No.2  No.3  No.3     矩形      面積*");
    lines_.Heading(4, u"No.  床仕様                                                         床倍率  (X)   (Y)   (X)   (Y)   (X)   (Y)      面積      係数 ");
    for (int i = 0; i < count; ++i) {
      const FloorSpecTriRecord& t = gFloorSpecTris[p_][s_][i];
      const Diaphragm d = DiaphragmOf(t.code);
      // The three vertices are printed in the record's own order, unlike the sorted corners of a
      // rectangle.
      lines_.Row(4, AlignedNames(FormatW(
          u"%2i   %-17ls+%-17ls %3.2f+%3.2f = %3.2f  %-6s%-6s%-6s%-6s%-6s%-6s%8.3f  %8.3f", i + 1,
          d.floorName, d.braceName, d.floor, d.brace, d.floor + d.brace,
          GridLabelX(t.x1), GridLabelY(t.y1), GridLabelX(t.x2), GridLabelY(t.y2), GridLabelX(t.x3),
          GridLabelY(t.y3), gFloorRigidity10[p_][s_][i], gFloorRigidity11[p_][s_][i])));
      if (RowBreak()) return true;
    }
    // The gap before the closing rule is added only after a table of triangles.
    lines_.Advance(4);
    return false;
  }

  ReportPages& pages_;
  SheetLines lines_;
  int p_, s_;
};

}  // namespace

int DrawFloorRatingPage(double scale, int pageNumber) {
  return DrawStoreySheets(kSectionFloorRating, scale, pageNumber, false,
                          [](ReportPages& pages, int storey, bool) { return FloorRatingSheet(pages, storey).Draw(); });
}
