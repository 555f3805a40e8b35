// The storey sheets of the required-strength section: per storey of the current plan its plan
// figure, the legend of the roof/floor types and the tables of its areas (area methods) or of
// its weights (building law), running on to continuation pages; then the derivation sheets.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "calc/strength/calc_support.h"
#include "calc/strength/floor_quantities.h"
#include "calc/strength/strength_tables.h"
#include "calc/strength/wall_weights.h"
#include "model/grid.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"
#include "platform/core/format.h"
#include "report/figure/plan_figure.h"
#include "platform/core/number.h"
#include "report/sheets/required_strength_sheets.h"
#include "report/sheets/sheet_lines.h"
#include "report/sheets/sheet_vocabulary.h"

namespace {

using plat::FormatW;

// The limit is compared after a row has been drawn, so the last row on a page may reach past it.
constexpr double kRowBreakMm = 270;

// Eaves are listed with their weight under the building law but left out of the area tables.
bool IsEaves(int type) { return type >= 10 && type <= 13; }
// Balconies, roofs and eaves carry the snow.
bool CarriesSnow(int type) {
  // The ranges include the eaves, 10 to 13. Types outside them, such as 5 to 7 or 14 to 16, get no
  // snow load.
  return (type >= 2 && type <= 4) || (type >= 8 && type <= 13) || (type >= 17 && type <= 19);
}

// Draws the sheets of one storey and, under the building law, adds up its weights while the rows
// are printed. Printing and summing are therefore one pass: a row that is skipped or drawn twice
// would change the sums that the derivation sheets show later. The table methods return true to
// stop, and every caller passes that on at once.
class StoreySheet {
 public:
  // sums belongs to the caller and is shared by the sheets of all storeys; each sheet writes only
  // the entries of its own storey.
  StoreySheet(ReportPages& pages, int storey, StoreyWeightSums& sums)
      : pages_(pages), lines_(pages, 20), sums_(sums), p_(CurrentPlan()), s_(storey),
        snow_(gSnowFactor != 0), weightClass_(TableIndex(gWeightClass[p_], 3)) {}

  // Returns true when the preview's page was reached on this storey's pages.
  bool Draw() {
    // The page has to be begun and the cursor placed under the figure before a table can write its
    // first line.
    FirstPage();
    const bool weights = gRequiredStrengthMethod == ReqBuildingLaw;
    if (weights ? WeightTables() : AreaTables()) return true;
    if (lines_.Finished()) return true;
    // Always announces a further page, since another storey or the derivation follows.
    return pages_.End(true);
  }

 private:
  void FirstPage() {
    pages_.Begin();
    DrawReportPlan(pages_.Canvas(), FigureRequiredStrength, s_, pages_.Scale(), pages_.PageNumber());
    const bool weights = gRequiredStrengthMethod == ReqBuildingLaw;
    DrawPageTitle(pages_,
                  FormatW(weights ? u"%s必要耐力（%2i階重量）" : u"%s必要耐力（%2i階床面積）",
                          PlanTitlePrefix(), s_ + 1),
                  6, 3);
    lines_.SelectBodyFont();
    DrawRoofFloorLegend(pages_);
    // The tables start at 147 mm, leaving the upper part of the page to the figure and legend.
    lines_.MoveTo(147);
  }

  // After each element: past 270 mm the table runs on at the top of a continuation page from its
  // next row or heading; the totals stay with the last row. True when the preview's page was
  // reached.
  bool RowBreak() { return lines_.BreakBelow(kRowBreakMm); }

  // A heading: its first line at `first` mm, each further line at +3.5 mm and +1 mm after it.
  void Heading(double first, std::initializer_list<std::u16string> lines) {
    // A three-line heading with first = 5 takes 5 + 4.5 + 4.5 = 14 mm.
    bool isFirst = true;
    for (const std::u16string& line : lines) {
      lines_.Heading(isFirst ? first : 3.5, line);
      if (!isFirst) lines_.Advance(1);
      isFirst = false;
    }
  }

  void Row(std::u16string_view text) { lines_.Row(4, text); }

  // The capacity passed with each count has to be that of the array its loop walks.
  int RectCount() const { return CountOf(gRoofFloorRectCount[p_][s_], kMaxRoofFloorRects); }
  int TriCount() const { return CountOf(gRoofFloorTriCount[p_][s_], kMaxRoofFloorTris); }
  int WallCount() const { return CountOf(gWallCount[p_][s_], kMaxWalls); }
  int GableCount() const { return CountOf(gGableCount[p_][s_], kMaxGables); }

  // --- area methods

  double AreaFactor(int type) const {
    const int t = TableIndex(type, kAreaTypes);
    // The simple table has weighting factors of its own for the same types.
    return gRequiredStrengthMethod == ReqSimpleStrengthTable ? kAreaFactorByTypeSimple[t]
                                                             : kAreaFactorByType[t];
  }
  double ExtraArea(double area, double extraLoad) const {
    // Turns an extra load into the floor area that would weigh as much: N/㎡ times ㎡ over 1000
    // gives kN, and the divisor of the weight class turns that into ㎡. For example, 10 ㎡ with 500
    // N/㎡ is 5 kN; a divisor of 2.5 would make it 2 ㎡.
    return area * extraLoad / 1000 / kExtraLoadDivisor[weightClass_];
  }

  bool AreaTables() {
    if (RectCount() != 0 && AreaRects()) return true;
    if (TriCount() != 0 && AreaTris()) return true;
    // Without rectangles and triangles there are no totals and no region areas either.
    if (RectCount() + TriCount() == 0) return false;
    lines_.Line(5, FormatW(u"　計　　　                                                                       %8.3f  %8.3f",
                           gStoreyLoad48[p_][s_], gStoreyLoad80[p_][s_]));
    // Only the simple weight method goes on to multiply roof, wall and floor areas by unit
    // weights, so only it shows the three areas separately.
    if (gRequiredStrengthMethod == ReqSimpleWeightTable) {
      lines_.Line(5, FormatW(u"　屋根計                                                                             %8.3f", gElementLoad04[p_][s_]));
      lines_.Line(5, FormatW(u"　壁計  　                                                                           %8.3f", gElementLoad05[p_][s_]));
      lines_.Line(5, FormatW(u"　床計  　                                                                           %8.3f", gElementLoad06[p_][s_]));
    }
    if (gBalanceMethod == BalanceFourDivision) {
      lines_.Advance(4);
      lines_.Line(4, u"領域毎の床面積");
      lines_.Line(4, FormatW(u"%i 階", s_ + 1));
      lines_.Line(4, u"方向Ｘ　　領域ａ　　領域ｂ　　方向Ｙ　領域イ　　領域ロ");
      lines_.Line(4, FormatW(u"　　　　%8.3f  %8.3f  　　　　%8.3f  %8.3f", gStoreyLoad53[p_][s_],
                             gStoreyLoad54[p_][s_], gStoreyLoad55[p_][s_], gStoreyLoad56[p_][s_]));
    }
    return false;
  }

  bool AreaRects() {
    // Breaking before the heading keeps it from starting below the limit, apart from its first
    // rows.
    if (RowBreak()) return true;
    Heading(5, {u"矩形　　　                       重付     左下      左下      右上      右上        矩形     算定用   　追加   　追加",
                u"No.　     種類　　　             係数      (X)       (Y)       (X)       (Y)        面積      面積      荷重 　　面積"});
    for (int i = 0; i < RectCount(); ++i) {
      const RoofFloorRectRecord& r = gRoofFloorRects[p_][s_][i];
      // Skipped eaves still use up their number, so No. stays the position of the record: with
      // eaves as the second of three, the rows read 1 and 3.
      if (!IsEaves(r.type)) {
        const double area = gElementLoad15[p_][s_][i];
        // The corners are sorted because a rectangle may be stored from any corner. The larger y
        // index is the lower edge: x 5 and 2 with y 1 and 4 prints the labels of X 2, Y 4 as lower
        // left and X 5, Y 1 as upper right.
        Row(WithIdeographicBlanks(FormatW(
            u"%2i     %-13ls%4.2f     %-6s    %-6s    %-6s    %-6s   %8.3f  %8.3f  %7.0f  %8.3f",
            i + 1, RoofFloorLabel(r.type), AreaFactor(r.type), GridLabelX(std::min(r.x1, r.x2)),
            GridLabelY(std::max(r.y1, r.y2)), GridLabelX(std::max(r.x1, r.x2)),
            GridLabelY(std::min(r.y1, r.y2)), area, gElementLoad01[p_][s_][i],
            CountedSize(r.extraLoad), ExtraArea(area, CountedSize(r.extraLoad))), 7, 19));
      }
      if (RowBreak()) return true;
    }
    return false;
  }

  bool AreaTris() {
    if (RowBreak()) return true;
    Heading(5, {u"三角　　　                       重付   No.1   No.1   No.2   No.2   No.3   No.3     三角     算定用   　追加   　追加",
                u"No.      種類　　　              係数    (X)    (Y)    (X)    (Y)    (X)    (Y)     面積      面積      荷重 　　面積"});
    for (int i = 0; i < TriCount(); ++i) {
      const RoofFloorTriRecord& t = gRoofFloorTris[p_][s_][i];
      if (!IsEaves(t.type)) {
        const double area = gElementLoad27[p_][s_][i];
        // Triangle corners are printed in their stored order, unlike those of rectangles, which
        // are sorted.
        Row(WithIdeographicBlanks(FormatW(
            u"%2i     %-13ls%4.2f   %-6s %-6s %-6s %-6s %-6s %-6s%8.3f  %8.3f  %7.0f  %8.3f", i + 1,
            RoofFloorLabel(t.type), AreaFactor(t.type), GridLabelX(t.x1), GridLabelY(t.y1),
            GridLabelX(t.x2), GridLabelY(t.y2), GridLabelX(t.x3), GridLabelY(t.y3), area,
            gElementLoad02[p_][s_][i], CountedSize(t.extraLoad),
            ExtraArea(area, CountedSize(t.extraLoad))), 7, 19));
      }
      if (RowBreak()) return true;
    }
    return false;
  }

  // --- building law: weights

  // The weight (kN) of an area row, and the snow suffix of the row with its snow weight; a load
  // below zero counts as 0.
  std::u16string AreaWeight(int type, double area, double unitWeight, double liveLoad,
                            double extraLoad, double& weight) {
    // The fixed load depends on the type and the record's own unit weight, cut to a whole number.
    // The rows make the same call for their fixed-load column, so the two must be changed
    // together.
    const double dead = GetFloorElementUnitWeight(type, plat::TruncToInt(CountedSize(unitWeight)));
    // All loads are in N/㎡: (340 + 600 + 0) × 10 ㎡ / 1000 = 9.4 kN. The result is added to the
    // storey's sum here, so this must run exactly once per row.
    weight = (dead + CountedSize(liveLoad) + CountedSize(extraLoad)) * area / 1000;
    sums_.roofFloor[s_] += weight;
    if (!snow_) return u"";
    // gSnowFactor × 5.0 is the snow load in kN/㎡, so it is not divided by 1000. With a factor of
    // 0.26 the 9.4 kN above become 9.4 + 13 = 22.4 kN. Types that carry no snow still enter the
    // snow sum with their plain weight.
    const double snowWeight = weight + (CarriesSnow(type) ? area * gSnowFactor * 5.0 : 0);
    sums_.roofFloorSnow[s_] += snowWeight;
    return FormatW(u"   (%8.3f)", snowWeight);
  }

  // Adds the heading of the snow column under the same condition as AreaWeight adds its value, so
  // headings and rows stay the same width.
  std::u16string SnowHeading(std::u16string_view line, std::u16string_view suffix) const {
    std::u16string text(line);
    if (snow_) text += suffix;
    return text;
  }

  bool WeightTables() {
    if (RectCount() != 0 && WeightRects()) return true;
    if (TriCount() != 0 && WeightTris()) return true;
    // Stands after both tables because rectangles and triangles share one sum. A storey whose sum
    // is zero gets no total line.
    if (sums_.roofFloor[s_] != 0) {
      std::u16string sum = FormatW(
          u"　                                                                                 %2i階屋根床等計  ＝  %8.3f",
          s_ + 1, sums_.roofFloor[s_]);
      if (snow_) sum += FormatW(u"   (%8.3f)", sums_.roofFloorSnow[s_]);
      lines_.Line(10, sum);
    }
    // Walls and gables are checked on their own, so they are printed even for a storey without
    // roof or floor elements.
    if (WallCount() != 0 && Walls()) return true;
    if (GableCount() != 0 && Gables()) return true;
    return false;
  }

  void AreaWeightHeading(double first, std::u16string_view h1, std::u16string_view h2,
                         std::u16string_view shape) {
    Heading(first, {SnowHeading(h1, u"      積雪時"), SnowHeading(h2, shape),
                    SnowHeading(u"                                                                        (㎡)    (N/㎡)  (N/㎡)  (N/㎡)    (KN)",
                                u"       (kN)")});
  }

  bool WeightRects() {
    if (RowBreak()) return true;
    AreaWeightHeading(5, u"矩形                       左下       左下       右上       右上        矩形     単位面積当たりの重量　　 矩形",
                      u"No.      種類              (X)        (Y)        (X)        (Y)         面積     固定    積載    追加　　 重量",
                      u"    (矩形重量)");
    for (int i = 0; i < RectCount(); ++i) {
      const RoofFloorRectRecord& r = gRoofFloorRects[p_][s_][i];
      const double area = gElementLoad17[p_][s_][i];
      double weight = 0;
      // Called in a statement of its own because it fills weight, which the row prints; inside the
      // Row expression the order of evaluation would not be guaranteed.
      const std::u16string snow =
          AreaWeight(r.type, area, r.unitWeight, r.liveLoad, r.extraLoad, weight);
      Row(FormatW(u"%2i     %-20s%-6s     %-6s     %-6s     %-6s   %8.3f %7.0f %7.0f %7.0f　%8.3f",
                  i + 1, RoofFloorLabel(r.type), GridLabelX(std::min(r.x1, r.x2)),
                  GridLabelY(std::max(r.y1, r.y2)), GridLabelX(std::max(r.x1, r.x2)),
                  GridLabelY(std::min(r.y1, r.y2)), area,
                  GetFloorElementUnitWeight(r.type, plat::TruncToInt(CountedSize(r.unitWeight))),
                  CountedSize(r.liveLoad), CountedSize(r.extraLoad), weight) +
          snow);
      if (RowBreak()) return true;
    }
    return false;
  }

  bool WeightTris() {
    if (RowBreak()) return true;
    AreaWeightHeading(10, u"三角                      No.1   No.1   No.2   No.2   No.3   No.3       三角     単位面積当たりの重量　　 三角",
                      u"No.      種類              (X)    (Y)    (X)    (Y)    (X)    (Y)       面積     固定    積載    追加　　 重量",
                      u"    (三角重量)");
    for (int i = 0; i < TriCount(); ++i) {
      const RoofFloorTriRecord& t = gRoofFloorTris[p_][s_][i];
      const double area = gElementLoad29[p_][s_][i];
      double weight = 0;
      const std::u16string snow =
          AreaWeight(t.type, area, t.unitWeight, t.liveLoad, t.extraLoad, weight);
      Row(FormatW(u"%2i     %-20s%-6s %-6s %-6s %-6s %-6s %-6s %8.3f %7.0f %7.0f %7.0f　%8.3f",
                  i + 1, RoofFloorLabel(t.type), GridLabelX(t.x1), GridLabelY(t.y1), GridLabelX(t.x2),
                  GridLabelY(t.y2), GridLabelX(t.x3), GridLabelY(t.y3), area,
                  GetFloorElementUnitWeight(t.type, plat::TruncToInt(CountedSize(t.unitWeight))),
                  CountedSize(t.liveLoad), CountedSize(t.extraLoad), weight) +
          snow);
      if (RowBreak()) return true;
    }
    return false;
  }

  // The rows of walls and gables share their layout.
  void SegmentRow(int i, std::u16string_view name, int x1, int y1, int x2, int y2, double a,
                  double b, double c, double unit, double weight) {
    // Column c has two meanings: the area for walls, the slope for gables. The headings of the two
    // tables name it accordingly.
    Row(FormatW(u"%2i     %-16s    %-6s     %-6s     %-6s     %-6s     %6.3f  %6.3f  %6.3f  %6.0f    %6.3f",
                i + 1, name, GridLabelX(x1), GridLabelY(y1), GridLabelX(x2), GridLabelY(y2), a, b, c, unit,
                weight));
  }

  bool Walls() {
    if (RowBreak()) return true;
    Heading(10, {u"壁　                       始点       始点       終点       終点             　　　　　　　    単位面積　  壁",
                 u"No.      種類              (X)        (Y)        (X)        (Y)         長さ    高さ    面積    の重量    重量",
                 u"                                                                        (ｍ)    (ｍ)    (㎡)    (N/㎡)    (KN)"});
    for (int i = 0; i < WallCount(); ++i) {
      const WallRecord& w = gWalls[p_][s_][i];
      const WallResult& r = gWallResults[p_][s_][i];
      // The name comes from the type code in the wall results, while the grid points come from the
      // entered wall; both are found by the same index i.
      const int code = TableIndex(r.wallTypeCode, 16);
      const SegmentWeight m = WallWeightOf(p_, s_, i);
      // WallWeightOf gives N, while the sheet and sums_ use kN. Gables are converted in the same
      // way.
      const double weight = m.weight / 1000;
      sums_.walls[s_] += weight;
      SegmentRow(i, gWallTypeNames[code], w.x1, w.y1, w.x2, w.y2, m.length, m.height,
                 m.length * m.height, m.unitWeight, weight);
      if (RowBreak()) return true;
    }
    lines_.Line(10, FormatW(u"　                                                                                       %2i階壁計  ＝  %8.3f",
                            s_ + 1, sums_.walls[s_]));
    return false;
  }

  bool Gables() {
    if (RowBreak()) return true;
    Heading(10, {u"矢切等                     始点       始点       終点       終点             　　　　　　　　　単位面積　矢切等",
                 u"No.      種類              (X)        (Y)        (X)        (Y)         長さ  　高さ  　勾配  　の重量  　重量",
                 u"                                                                        (ｍ)  　(ｍ)  　(分)    (N/㎡)    (KN)"});
    for (int i = 0; i < GableCount(); ++i) {
      const GableRecord& g = gGables[p_][s_][i];
      const SegmentWeight m = GableWeightOf(g);
      const double weight = m.weight / 1000;
      // Gables keep their own sum because the derivation halves the walls between two storeys but
      // takes the gables whole.
      sums_.gables[s_] += weight;
      // The slope goes in the place where walls show their area, so length × height × unit weight
      // cannot be read off this row as it can for walls.
      SegmentRow(i, gGableShapeNames[TableIndex(g.shape, 4)], g.x1, g.y1, g.x2, g.y2, m.length,
                 m.height, g.slope, m.unitWeight, weight);
      if (RowBreak()) return true;
    }
    lines_.Line(10, FormatW(u"　                                                                                   %2i階矢切等計  ＝  %8.3f",
                            s_ + 1, sums_.gables[s_]));
    return false;
  }

  ReportPages& pages_;
  SheetLines lines_;
  // Refers to the sums that outlive this sheet, as the derivation reads them after the last
  // storey.
  StoreyWeightSums& sums_;
  int p_, s_;
  bool snow_;
  int weightClass_;
};

}  // namespace

int DrawRequiredStrengthPage(double scale, int pageNumber) {
  ReportPages pages(kSectionRequiredStrength, scale, pageNumber);
  // Lives across all storeys and the derivation. When the preview stops early the sums are
  // incomplete, but the function then returns before they are read.
  StoreyWeightSums sums;
  for (int storey = 0; storey <= TopFloorOf(CurrentPlan()); ++storey) {
    if (StoreySheet(pages, storey, sums).Draw()) return 1;
  }
  // Has to come last: the weight table of the derivation needs the sums of every storey. The
  // return value is 1 if the preview's page was reached, otherwise 0.
  return DrawRequiredStrengthDerivation(pages, sums);
}
