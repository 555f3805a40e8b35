/*
 * Prints one sheet for a storey and snow state: a plan figure, a wall table for each direction,
 * then the torsion and eccentricity results. Draw begins the page and DrawStoreySheets ends it.
 * Table walks the storey's wall list, EndOf picks the values of the right wall end, and LineGroup
 * gathers neighbouring walls of a grid line until Row prints them. Totals and ratios are read from
 * result tables that must be filled beforehand. A true result means the preview has its page, and
 * it passes up through Table and Draw to stop the drawing.
 */
#include "report/sheets/rigidity_page.h"

#include <string>

#include "calc/strength/calc_support.h"
#include "model/grid.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "report/figure/plan_figure.h"
#include "report/page/report_page.h"
#include "report/sheets/sheet_lines.h"

namespace {

using plat::FormatW;

constexpr double kPageBreakMm = 270;

// The values of one wall end in one load state: stiffness along the table's direction, the end's
// distance from the origin line, its moment, its distance from the centre of rigidity and the
// torsion terms of both ends.
struct WallEnd {
  double stiffness, distance, moment, centreDistance, torsion1, torsion2;
};

// Offsets are taken across the table's direction: the X table reads Y offsets and the Y table X
// offsets. Both torsion terms are returned whichever end is asked for, since a diagonal wall needs
// their mean. An end other than 1 counts as the second.
WallEnd EndOf(bool alongX, bool snow, int p, int f, int wall, int end) {
  const WallResult& r = gWallResults[p][f][wall];
  const WallResultExtra& e = gWallResultsExtra[p][f][wall];
  const bool first = end == 1;
  if (alongX) {
    if (!snow)
      return {r.stiffnessX[0], first ? r.offsetY1[0] : r.offsetY2[0],
              first ? r.momentX1[0] : r.momentX2[0],
              first ? r.torsionArmY1[0] : r.torsionArmY2[0], r.torsionX1[0], r.torsionX2[0]};
    return {e.snowStiffnessX[0], first ? e.offsetY1[0] : e.offsetY2[0],
            first ? e.snowMomentX1[0] : e.snowMomentX2[0],
            first ? e.snowTorsionArmY1[0] : e.snowTorsionArmY2[0], e.snowTorsionX1[0],
            e.snowTorsionX2[0]};
  }
  if (!snow)
    return {r.stiffnessY[0], first ? r.offsetX1[0] : r.offsetX2[0],
            first ? r.momentY1[0] : r.momentY2[0], first ? r.torsionArmX1[0] : r.torsionArmX2[0],
            r.torsionY1[0], r.torsionY2[0]};
  return {e.snowStiffnessY[0], first ? e.offsetX1[0] : e.offsetX2[0],
          first ? e.snowMomentY1[0] : e.snowMomentY2[0],
          first ? e.snowTorsionArmX1[0] : e.snowTorsionArmX2[0], e.snowTorsionY1[0],
          e.snowTorsionY2[0]};
}

// The walls of one grid line summed into one row.
struct LineGroup {
  bool open = false;
  int line = 0;
  // Stiffness, moment and torsion are sums; the two distances are overwritten by each wall, which
  // works because the walls of a group share one line.
  double stiffness = 0, distance = 0, moment = 0, centreDistance = 0, torsion = 0;
};

class RigiditySheet {
 public:
  RigiditySheet(ReportPages& pages, int storey, bool snow)
      : pages_(pages), lines_(pages, 20), p_(CurrentPlan()), s_(storey), snow_(snow) {}

  // True when the preview's page was reached on a page before the storey's last.
  bool Draw() {
    pages_.Begin();
    DrawReportPlan(pages_.Canvas(), FigureRigidity, s_, pages_.Scale(), pages_.PageNumber());
    std::u16string title = FormatW(u"%s剛心･偏心率（%2i階）", PlanTitlePrefix(), s_ + 1);
    if (gSnowFactor != 0) title += snow_ ? u"  積雪時" : u"  雪なし時";
    DrawPageTitle(pages_, title, 5, 2.5);
    lines_.SelectBodyFont();
    lines_.MoveTo(142);
    if (CountOf(gWallCount[p_][s_], kMaxWalls) != 0) {
      if (Table(true)) return true;
      if (Table(false)) return true;
    }
    TorsionLines();
    return lines_.Finished();
  }

 private:
  void Line(std::u16string_view text) { lines_.Line(3.5, text); }
  // A state's storey total.
  double Total(const StoreyStateValues& plain, const StoreyStateValues& snow) const {
    return (snow_ ? snow : plain)[p_][s_][0];
  }

  // Prints one direction: headings, a row per grid line, then the totals. Only neighbouring list
  // entries are merged, so a line whose walls were not adjacent in the list would get several
  // rows.
  bool Table(bool alongX) {
    lines_.Heading(3.5, u"方向  通り名     剛性　   　原点からの距離                                        剛心からの距離");
    lines_.Heading(3.5, alongX ? u"                  Lx 　      Y        LxY                                          Y'      LxY'Y'"
                : u"                  Ly   　    X        LyX                                          X'      LyX'X'");
    const int(&list)[kWallListEntries] = alongX ? gWallListX[p_][s_] : gWallListY[p_][s_];
    const int(&keys)[kWallListEntries] = alongX ? gWallListKeyX[p_][s_] : gWallListKeyY[p_][s_];
    const int count = CountOf(alongX ? gWallListCountX[p_][s_] : gWallListCountY[p_][s_],
                              kWallListEntries);
    LineGroup group;
    for (int k = 0; k < count; ++k) {
      const int wall = TableIndex(list[k], kMaxWalls);
      const WallRecord& w = gWalls[p_][s_][wall];
      const WallResult& r = gWallResults[p_][s_][wall];
      // The test reads the stiffness without snow in both passes, so the same walls are listed
      // with and without snow.
      if ((alongX ? r.stiffnessX[0] : r.stiffnessY[0]) == 0) continue;
      const bool straight = alongX ? w.y1 == w.y2 : w.x1 == w.x2;
      // A straight wall's line comes from its own coordinates; a diagonal has two, and the key
      // says under which one this entry stands. In the X table a wall with y1=2 and y2=5 uses end
      // 1 for key 2 and end 2 for key 5.
      const int line = straight ? (alongX ? w.y1 : w.x1) : keys[k];
      // A row is printed once the next line shows up, so the last group is left for the call after
      // the loop. The break test belongs in here, where another row is certain to follow.
      if (group.open && line != group.line) {
        Row(alongX, group);
        group = {};
        if (BreakPage()) return true;
      }
      group.open = true;
      group.line = line;
      // A diagonal wall stands under each of its two lines with half its stiffness, and with
      // the end that lies on the line.
      const int end = straight || line == (alongX ? w.y1 : w.x1) ? 1 : 2;
      const WallEnd v = EndOf(alongX, snow_, p_, s_, wall, end);
      // A straight wall of 2.0 and a diagonal of 1.0 on the same line give 2.0 + 0.5 = 2.5. For
      // torsion the diagonal adds half the sum of its two ends.
      group.stiffness += straight ? v.stiffness : v.stiffness / 2;
      group.distance = v.distance;
      group.moment += v.moment;
      group.centreDistance = v.centreDistance;
      group.torsion += straight ? v.torsion1 : (v.torsion1 + v.torsion2) / 2;
    }
    // With no stiff wall in this direction, one row of zeros is printed under the origin line.
    if (!group.open) group.line = alongX ? gOriginLineY : gOriginLineX;
    Row(alongX, group);
    lines_.Advance(2);
    lines_.Write(u"─────────────────────────────────────────────────");
    lines_.Advance(2);
    if (alongX) {
      lines_.Write(FormatW(u"    計  ΣLx=%10.3f     ΣLxY=%10.3f      Ys=%7.3f    ey=%7.3f          Iy=%11.3f",
                           Total(gWallTotals03, gWallTotals09), Total(gWallTotals06, gWallTotals12),
                           Total(gWallTotals02, gWallTotals08), Total(gWallTotals24, gWallTotals30),
                           Total(gWallTotals14, gWallTotals17)));
      lines_.Advance(3.5);
    } else {
      lines_.Write(FormatW(u"    計  ΣLy=%10.3f     ΣLyX=%10.3f      Xs=%7.3f    ex=%7.3f          Ix=%11.3f",
                           Total(gWallTotals04, gWallTotals10), Total(gWallTotals05, gWallTotals11),
                           Total(gWallTotals01, gWallTotals07), Total(gWallTotals23, gWallTotals29),
                           Total(gWallTotals13, gWallTotals16)));
      lines_.Advance(4);
    }
    return false;
  }

  void Row(bool alongX, const LineGroup& g) {
    lines_.Row(3.5, FormatW(alongX ? u" Ｘ   %-6s %10.3f  %8.3f %10.3f                                   %8.3f %10.3f"
                        : u" Ｙ   %-6s %10.3f  %8.3f %10.3f                                   %8.3f %10.3f",
                 alongX ? GridLabelY(g.line) : GridLabelX(g.line), g.stiffness, g.distance,
                 g.moment, g.centreDistance, g.torsion));
  }

  // After a row below 270 mm the table runs on at the top of the next page from its next row.
  bool BreakPage() { return lines_.BreakBelow(kPageBreakMm); }

  // The formulas are only printed text; the numbers come from the tables. The X ratio pairs ey
  // with rex, the Y ratio ex with rey. Fep is left out in the national mode.
  void TorsionLines() {
    const double kr = Total(gWallTotals15, gWallTotals18);
    const double rex = Total(gWallTotals19, gWallTotals25), rey = Total(gWallTotals20, gWallTotals26);
    const double ratioX = Total(gWallTotals21, gWallTotals27);
    const double ratioY = Total(gWallTotals22, gWallTotals28);
    if (gOperatingMode != OperatingModeNational) {
      Line(FormatW(u"ねじり剛性 Kr=(Iy+Ix)=%11.3f  rex=(Kr/ΣLx)**1/2=%6.3f   偏心率 Rex=(ey/rex)=%6.3f   Fep=%6.3f",
                   kr, rex, ratioX, Total(gWallTotals33, gWallTotals35)));
      Line(FormatW(u"                                   rey=(Kr/ΣLy)**1/2=%6.3f   偏心率 Rey=(ex/rey)=%6.3f   Fep=%6.3f",
                   rey, ratioY, Total(gWallTotals34, gWallTotals36)));
    } else {
      Line(FormatW(u"ねじり剛性 Kr=(Iy+Ix)=%11.3f  rex=(Kr/ΣLx)**1/2=%6.3f   偏心率 Rex=(ey/rex)=%6.3f",
                   kr, rex, ratioX));
      Line(FormatW(u"                                   rey=(Kr/ΣLy)**1/2=%6.3f   偏心率 Rey=(ex/rey)=%6.3f",
                   rey, ratioY));
    }
  }

  ReportPages& pages_;
  SheetLines lines_;
  int p_, s_;
  bool snow_;
};

}  // namespace

// The snow sheets follow after every storey has been drawn without snow.
int DrawRigidityPage(double scale, int pageNumber) {
  return DrawStoreySheets(kSectionRigidity, scale, pageNumber, gSnowFactor != 0,
                          [](ReportPages& pages, int storey, bool snow) { return RigiditySheet(pages, storey, snow).Draw(); });
}
