/*
 * Prints the centre of gravity of one storey: the plan figure, the weighted areas and moments of
 * its rectangles and triangles, and the sums that lead to Xg and Yg. GravitySheet settles the
 * weighting rule once, in its constructor; ownWeights_ then selects the result tables through
 * WeightedOf, the printed factor in Factor and the way Sums adds the storeys, so these must change
 * together. Draw runs Rects, Tris and Sums in page order. The element values are read from stored
 * results, and only the sums over the storeys are formed here.
 */
#include "report/sheets/gravity_page.h"

#include <algorithm>
#include <string>

#include "calc/strength/calc_support.h"
#include "calc/strength/strength_tables.h"
#include "calc/strength/wall_weights.h"
#include "model/grid.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "report/figure/plan_figure.h"
#include "report/page/report_page.h"
#include "report/sheets/sheet_lines.h"
#include "report/sheets/sheet_vocabulary.h"

namespace {

using plat::FormatW;

// The weighted results of the rule in force: by the types' own unit weights (1) or not (0).
struct Weighted {
  // Only values that depend on the rule are gathered here; the rows read plain areas and centroids
  // from the same tables under either rule.
  const AreaValues &rectArea, &rectX, &rectY, &triArea, &triX, &triY;
  const StoreyValues &sum, &sumX, &sumY;
};

// The lists fill the references by position, so their order must follow the members of Weighted:
// area, X and Y of the rectangles, the same of the triangles, then the three storey sums.
Weighted WeightedOf(bool ownWeights) {
  if (ownWeights)
    return {gElementLoad18, gElementLoad22, gElementLoad23, gElementLoad30, gElementLoad34,
            gElementLoad35, gStoreyLoad79, gStoreyLoad82, gStoreyLoad83};
  return {gElementLoad01, gElementLoad24, gElementLoad25, gElementLoad02, gElementLoad36,
          gElementLoad37, gStoreyLoad49, gStoreyLoad84, gStoreyLoad85};
}

class GravitySheet {
 public:
  // Own weights need both a rule that gives a centre and a nonzero setting. w_ is chosen from
  // ownWeights_, so it must stay declared after it.
  GravitySheet(ReportPages& pages, int storey)
      : pages_(pages), lines_(pages, 5), p_(CurrentPlan()), s_(storey),
        ownWeights_(GravityRuleGivesCentre() && gGravityCentreRule != 0),
        w_(WeightedOf(ownWeights_)) {}

  // True when the preview's page was reached on a continuation page.
  bool Draw() {
    pages_.Begin();
    DrawReportPlan(pages_.Canvas(), FigureGravity, s_, pages_.Scale(), pages_.PageNumber());
    DrawPageTitle(pages_, FormatW(u"%s重心（%2i階）", PlanTitlePrefix(), s_ + 1), 5, 2.5);
    lines_.SelectBodyFont();
    DrawRoofFloorLegend(pages_);
    lines_.MoveTo(142);
    Rects();
    Tris();
    Sums();
    // The three table methods return nothing, so the preview's page is asked for only once, here
    // at the end.
    return lines_.Finished();
  }

 private:
  void Line(std::u16string_view text) { lines_.Line(4, text); }
  void Empty() { lines_.Advance(4); }

  void Heading(std::u16string_view first, std::u16string_view second) {
    lines_.Heading(4, first);
    lines_.Heading(4, second);
  }
  void Row(std::u16string_view text) { lines_.Row(4, text); }

  // Gives the factor for display only, since the weighted areas in the rows are already stored.
  // Without own weights the required strength method decides between the two tables, and
  // TableIndex is applied first because the type indexes all three.
  double Factor(int type) const {
    const int t = TableIndex(type, kAreaTypes);
    if (ownWeights_) return kGravityFactorByType[t];
    return gRequiredStrengthMethod == ReqSimpleStrengthTable ? kAreaFactorByTypeSimple[t]
                                                             : kAreaFactorByType[t];
  }

  void Rects() {
    const int count = CountOf(gRoofFloorRectCount[p_][s_], kMaxRoofFloorRects);
    if (count == 0) return;
    Heading(u"矩形   　　     　　　         重付     左下     左下     右上     右上     矩形      面積*     図心   面*係*位置   図心   面*係*位置",
            u"No.    種類     　　　         係数      (X)      (Y)      (X)      (Y)     面積      係数       (X)       (X)       (Y)       (Y)");
    for (int i = 0; i < count; ++i) {
      const RoofFloorRectRecord& r = gRoofFloorRects[p_][s_][i];
      // The printed number is the record's position, so a skipped rectangle leaves a gap: with the
      // second of three skipped, the rows are numbered 1 and 3.
      if (r.type == 6) continue;  // the largest rectangle weighs nothing
      // The corners are sorted as printed, lower left before upper right, whatever order the
      // record holds. The label's 13 places run from index 5 to 17, the bounds given to
      // WithIdeographicBlanks, so the format and these numbers belong together.
      Row(WithIdeographicBlanks(FormatW(
          u"%2i   %-13ls%4.2f    %-6s   %-6s   %-6s   %-6s %8.3f %8.3f  %8.3f  %8.3f  %8.3f  %8.3f",
          i + 1, RoofFloorLabel(r.type), Factor(r.type), GridLabelX(std::min(r.x1, r.x2)),
          GridLabelY(std::max(r.y1, r.y2)), GridLabelX(std::max(r.x1, r.x2)),
          GridLabelY(std::min(r.y1, r.y2)), gElementLoad17[p_][s_][i], w_.rectArea[p_][s_][i],
          gElementLoad20[p_][s_][i], w_.rectX[p_][s_][i], gElementLoad21[p_][s_][i],
          w_.rectY[p_][s_][i]), 5, 17));
    }
    Empty();
  }

  void Tris() {
    const int count = CountOf(gRoofFloorTriCount[p_][s_], kMaxRoofFloorTris);
    if (count == 0) return;
    Heading(u"三角   屋根     　　　         重付  No.1  No.1  No.2  No.2  No.3  No.3     矩形      面積*     図心   面*係*位置   図心   面*係*位置",
            u"No.    ・床     　　　         係数   (X)   (Y)   (X)   (Y)   (X)   (Y)     面積      係数       (X)       (X)       (Y)       (Y)");
    // No type is left out here, so the numbers run without gaps.
    for (int i = 0; i < count; ++i) {
      const RoofFloorTriRecord& t = gRoofFloorTris[p_][s_][i];
      Row(WithIdeographicBlanks(FormatW(
          u"%2i   %-13ls%4.2f  %-6s%-6s%-6s%-6s%-6s%-6s%8.3f %8.3f  %8.3f  %8.3f  %8.3f  %8.3f",
          i + 1, RoofFloorLabel(t.type), Factor(t.type), GridLabelX(t.x1), GridLabelY(t.y1),
          GridLabelX(t.x2), GridLabelY(t.y2), GridLabelX(t.x3), GridLabelY(t.y3), gElementLoad29[p_][s_][i],
          w_.triArea[p_][s_][i], gElementLoad32[p_][s_][i], w_.triX[p_][s_][i],
          gElementLoad33[p_][s_][i], w_.triY[p_][s_][i]), 5, 17));
    }
    Empty();
  }

  // Works in three stages: the storey's own totals under the rows, one line for each storey from
  // this one to the top with a running sum, and the quotients for Xg and Yg.
  void Sums() {
    lines_.Write(u"─────────────────────────────────────────────────────────────────");
    Line(FormatW(u"　計                                                                              %8.3f            %8.3f            %8.3f",
                 w_.sum[p_][s_], w_.sumX[p_][s_], w_.sumY[p_][s_]));
    Empty();
    double sum = 0, sumX = 0, sumY = 0;
    const int top = TopFloorOf(p_), weightClass = TableIndex(gWeightClass[p_], 3);
    // The storeys above count too: the lowest of three lists all three, the top one only itself.
    for (int s = s_; s <= top; ++s) {
      if (ownWeights_) {
        sum += gStoreyLoad79[p_][s], sumX += gStoreyLoad82[p_][s], sumY += gStoreyLoad83[p_][s];
        Line(FormatW(u"       %2i階　Σ面積*係数=%8.3f　Σ面積*係数*位置(X)=%8.3f　Σ面積*係数*位置(Y)=%8.3f",
                     s + 1, gStoreyLoad79[p_][s], gStoreyLoad82[p_][s], gStoreyLoad83[p_][s]));
      } else {
        // The coefficient depends on the weight class, the building's top floor and the storey.
        // With 2.00, an area sum of 50 and an X moment of 200 become 100 and 400. For a single
        // storey it cancels out of the quotient; over several it sets how much each one pulls the
        // centre.
        const double w = kStoreyWeightPerArea[weightClass][top][s];
        const double a = w * gStoreyLoad49[p_][s], x = w * gStoreyLoad84[p_][s],
                     y = w * gStoreyLoad85[p_][s];
        sum += a, sumX += x, sumY += y;
        Line(FormatW(u" %2i階 重量表係数=%4.2f　Σ面積*係数=%8.3f　Σ面積*係数*位置(X)=%8.3f　Σ面積*係数*位置(Y)=%8.3f",
                     s + 1, w, a, x, y));
      }
    }
    Empty();
    Line(FormatW(ownWeights_
                     ? u"       　計　Σ面積*係数=%8.3f　Σ面積*係数*位置(X)=%8.3f　Σ面積*係数*位置(Y)=%8.3f"
                     : u" 　計　Σ面積*係数=%8.3f　Σ面積*係数*位置(X)=%8.3f　Σ面積*係数*位置(Y)=%8.3f",
                 sum, sumX, sumY));
    Empty();
    // The centre is the quotient the calculation took: of the sums above when they are its own;
    // of the weights (kN) under the building law; of nothing under a rule that gives no centre.
    const GravityCentreSums c = GravityCentreSumsOf(p_, s_);
    // Moment and weight are divided alike, so the quotient is untouched: 250000 over 50000 prints
    // as 250.000 over 50.000, still 5.
    const double unit = gRequiredStrengthMethod == ReqBuildingLaw ? 1000.0 : 1.0;
    // Xg and Yg are read from the results and not divided here, so a weight of zero causes no
    // division by zero.
    Line(FormatW(u"           Xg= %8.3f ／ %8.3f =%8.3f   Yg= %8.3f ／ %8.3f =%8.3f", c.x / unit,
                 c.weight / unit, gGravityCentreX[p_][s_], c.y / unit, c.weight / unit,
                 gGravityCentreY[p_][s_]));
  }

  ReportPages& pages_;
  SheetLines lines_;
  int p_, s_;
  bool ownWeights_;
  Weighted w_;
};

}  // namespace

int DrawGravityPage(double scale, int pageNumber) {
  return DrawStoreySheets(kSectionGravity, scale, pageNumber, false,
                          [](ReportPages& pages, int storey, bool) { return GravitySheet(pages, storey).Draw(); });
}
