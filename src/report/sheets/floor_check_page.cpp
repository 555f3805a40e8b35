/*
 * Prints the floor check table of one storey: the shear per unit floor area, then the rows of the
 * axes in the X direction and in the Y direction. DrawStoreySheets runs the callback that builds a
 * FloorCheckSheet, and Draw calls Direction twice, with kXAxes and with kYAxes. These two sets of
 * references let one loop print both directions from the global result tables. A true result from
 * Direction or from a page break leaves Draw at once, so nothing more is written after the
 * preview's page.
 */
#include "report/sheets/floor_check_page.h"

#include <algorithm>
#include <string>

#include "calc/strength/calc_support.h"
#include "model/grid.h"
#include "model/result_tables.h"
#include "platform/core/format.h"
#include "report/page/report_page.h"
#include "report/sheets/sheet_lines.h"

namespace {

using plat::FormatW;

// Tested only after an interval's second strength row, so this limit parts the table between an
// interval and the next axis, not inside an interval.
constexpr double kRowBreakMm = 270;
// Lower than the row limit by 20 mm, so that the Y headings are not left at the foot of a page
// without rows.
constexpr double kDirectionBreakMm = 250;

// The results of one direction's axes and intervals.
struct Axes {
  // Axes of the X direction lie one behind another in Y, so true makes Direction take the Y
  // extents and the Y labels.
  bool alongX;
  const LineStateValues &shear;
  // Entry j belongs to the interval between axis j and axis j + 1. Suffixes 1 and 2 are its two
  // strength rows.
  const LineValues &area, &multiplier1, &multiplier2;
  const LineStateValues &lower1, &lower2, &upper1, &upper2;
  const LineValues &lowerRatio1, &lowerRatio2, &upperRatio1, &upperRatio2;
  // A flag of 0 means failed; any other value leaves the row unmarked.
  const LineInts &lowerFlag1, &lowerFlag2, &upperFlag1, &upperFlag2;
};

// The references are bound by position and many share a type, so two swapped tables would still
// compile and print in each other's columns.
const Axes kXAxes = {true,           gFloorStrip31, gFloorStrip25, gFloorStrip27, gFloorStrip28,
                     gFloorStrip01,  gFloorStrip02, gFloorStrip03, gFloorStrip04, gFloorCheck09,
                     gFloorCheck10,  gFloorCheck11, gFloorCheck12, gFloorCheck01, gFloorCheck02,
                     gFloorCheck03,  gFloorCheck04};
const Axes kYAxes = {false,          gFloorStrip32, gFloorStrip26, gFloorStrip29, gFloorStrip30,
                     gFloorStrip05,  gFloorStrip06, gFloorStrip07, gFloorStrip08, gFloorCheck13,
                     gFloorCheck14,  gFloorCheck15, gFloorCheck16, gFloorCheck05, gFloorCheck06,
                     gFloorCheck07,  gFloorCheck08};

// A ratio kept within its column.
double Printable(double ratio) { return std::clamp(ratio, -999.999, 999.999); }

class FloorCheckSheet {
 public:
  // above_ is computed from p_, which must therefore stay declared before it.
  FloorCheckSheet(ReportPages& pages, int storey)
      : pages_(pages), lines_(pages, 20), p_(CurrentPlan()), s_(storey),
        above_(storey < TopFloorOf(p_)) {}

  // True when the preview's page was reached before the storey's last page.
  bool Draw() {
    pages_.Begin();
    DrawPageTitle(pages_, FormatW(u"%s床耐力検定（%2i階）", PlanTitlePrefix(), s_ + 1), 5, 2.5);
    lines_.MoveTo(20);
    BodyFont();
    std::u16string shear = FormatW(u"%2i階　(必要耐力%8.3f", s_ + 1, gStoreyLoad31[p_][s_]);
    if (above_) shear += FormatW(u"－上階必要耐力%8.3f", gStoreyLoad31[p_][s_ + 1]);
    shear += FormatW(u")／(床面積%8.3f)＝(単位面積あたりの層せん断力%8.3f)", gStoreyLoad80[p_][s_],
                     gStoreyLoad01[p_][s_]);
    lines_.Line(2, shear);
    lines_.Advance(4);
    lines_.AdvanceUnits(18);
    lines_.Heading(0, u"　　方　　　　 負担せん断力Ｐ　　　　　　 軸間層 　        　　　　 　  下(Ｘ)左(Ｙ)より加算　　上(Ｘ)右(Ｙ)より加算");
    lines_.Heading(3.2, u"階　向　軸名　　下階　  上階 　軸間面積　せん断力　 保有耐力（ 倍率 ） 　必要耐力　 耐力比 　　　必要耐力　 耐力比");
    if (Direction(kXAxes)) return true;
    if (lines_.BreakBelow(kDirectionBreakMm)) return true;
    lines_.Advance(4);
    lines_.Heading(3.6, u"　　方　　　　 負担せん断力Ｐ　　　　　　 軸間層 　        　　　　 　  下(Ｘ)左(Ｙ)より加算　　上(Ｘ)右(Ｙ)より加算");
    lines_.Heading(3.2, u"階　向　軸名　　下階　  上階 　軸間面積　せん断力　 保有耐力（ 倍率 ）   必要耐力　 耐力比 　　　必要耐力　 耐力比");
    if (Direction(kYAxes)) return true;
    return lines_.Finished();
  }

 private:
  void BodyFont() { pages_.SelectFont(u"ＭＳ ゴシック", 2.5, 1.25, 400); }

  // A strength row of an interval: strength and multiplier, then each side's required strength
  // and ratio, marked when either side fails.
  std::u16string StrengthRow(double multiplier, double lower, double lowerRatio, double upper,
                             double upperRatio, bool failed) {
    // The clamp matches the %8.3f fields: -999.999 fills exactly eight places, and a ratio of 1500
    // prints as 999.999 without shifting the columns after it.
    std::u16string row = FormatW(u" %8.3f  (%6.3f)   %8.3f  %8.3f      %8.3f  %8.3f",
                                 multiplier * kStrengthPerMultiplier, multiplier, lower,
                                 Printable(lowerRatio), upper, Printable(upperRatio));
    if (failed) row += u"  <-- NG";
    return row;
  }

  bool Direction(const Axes& a) {
    const int first = ClampGridIndex(gPlanExtents[a.alongX ? kExtentMinY : kExtentMinX][p_][s_]);
    const int last = ClampGridIndex(gPlanExtents[a.alongX ? kExtentMaxY : kExtentMaxX][p_][s_]);
    for (int j = first; j <= last; ++j) {
      const char16_t* label = a.alongX ? GridLabelY(j) : GridLabelX(j);
      const double shear = a.shear[p_][s_][j][0];
      // Storey s_ + 1 is read only when above_ holds; the top storey prints dashes in that column.
      lines_.Row(3.6, above_ ? FormatW(a.alongX ? u"%2i  Ｘ  %-5s%8.3f%8.3f" : u"%2i  Ｙ  %-5s%8.3f%8.3f",
                                        s_ + 1, label, shear, a.shear[p_][s_ + 1][j][0])
                              : FormatW(a.alongX ? u"%2i  Ｘ  %-5s%8.3f  ------" : u"%2i  Ｙ  %-5s%8.3f  ------",
                                        s_ + 1, label, shear));
      // The last axis has no interval beyond it: axes 2 to 5 give four axis rows but three
      // intervals, 2 to 4.
      if (j == last) break;
      lines_.Advance(1.8);
      lines_.WriteAt(80, StrengthRow(a.multiplier1[p_][s_][j], a.lower1[p_][s_][j][0],
                                     a.lowerRatio1[p_][s_][j], a.upper1[p_][s_][j][0],
                                     a.upperRatio1[p_][s_][j],
                                     a.lowerFlag1[p_][s_][j] == 0 || a.upperFlag1[p_][s_][j] == 0));
      // The interval's shear is worked out here, as area times the storey's shear per unit area:
      // 10 at 0.5 gives 5.
      const double area = a.area[p_][s_][j];
      lines_.Line(1.8, FormatW(u"                              %8.3f  %8.3f", area,
                               area * gStoreyLoad01[p_][s_]));
      lines_.Advance(1.8);
      lines_.WriteAt(80, StrengthRow(a.multiplier2[p_][s_][j], a.lower2[p_][s_][j][0],
                                     a.lowerRatio2[p_][s_][j], a.upper2[p_][s_][j][0],
                                     a.upperRatio2[p_][s_][j],
                                     a.lowerFlag2[p_][s_][j] == 0 || a.upperFlag2[p_][s_][j] == 0));
      if (lines_.BreakBelow(kRowBreakMm)) return true;
    }
    return false;
  }

  ReportPages& pages_;
  SheetLines lines_;
  int p_, s_;
  bool above_;
};

}  // namespace

int DrawFloorCheckPage(double scale, int pageNumber) {
  return DrawStoreySheets(kSectionFloorCheck, scale, pageNumber, false,
                          [](ReportPages& pages, int storey, bool) { return FloorCheckSheet(pages, storey).Draw(); });
}
