/*
 * Prints the wall quantity check of the current plan as a run of sheets: floor areas per storey,
 * required quantities, existing walls per storey, and the judgement. The areas, quantities and
 * ratios are read from the result tables, which must be filled beforehand; little more than
 * subtotals, extra areas and pass marks is worked out here. One SheetLines object keeps the
 * writing position across all sheets. The functions that may break a page return true once the
 * preview's page is reached, and each caller passes that up at once so that drawing stops.
 */
#include "report/sheets/wall_quantity_page.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "calc/evaluation/wall_quantity_check.h"
#include "calc/strength/calc_support.h"
#include "calc/strength/strength_tables.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"
#include "platform/core/format.h"
#include "report/figure/plan_figure.h"
#include "report/page/report_page.h"
#include "report/sheets/sheet_lines.h"
#include "report/sheets/sheet_vocabulary.h"

namespace {

using plat::FormatW;

// The totals below the area tables, some 25 mm of lines, are written without another break check,
// so this limit has to leave room for them.
constexpr double kAreaRowBreakMm = 270;
// Lower than the area limit because the check comes before a wall row is written: the row, its
// subtotal and the closing totals may all still follow on the page.
constexpr double kWallRowBreakMm = 260;
constexpr std::u16string_view kPass = u"Ｏ";
constexpr std::u16string_view kFail = u"Ｘ";
// Classes 1 and 2 share one label but remain distinct as indexes into the coefficient and divisor
// tables.
constexpr std::u16string_view kWeightClassLabels[3] = {u"軽い", u"重い", u"重い"};
constexpr std::u16string_view kStoreyCountLabels[3] = {u"平屋建", u"２階建", u"３階建"};
constexpr const char16_t* kCoefficientLines[3] = {
    u"床面積当り必要壁量　１階(kＮ／㎡) ＝%4.2f", u"床面積当り必要壁量　２階(kＮ／㎡) ＝%4.2f",
    u"床面積当り必要壁量　３階(kＮ／㎡) ＝%4.2f"};

bool IsEaves(int type) { return type >= 10 && type <= 13; }
std::u16string_view Symbol(bool passes) { return passes ? kPass : kFail; }

// The pass/fail symbols of one storey and whether its storey checks pass.
struct StoreyJudgement {
  // The regions follow the order used throughout this class: 0 and 1 are ａ and ｂ of direction X, 2
  // and 3 are イ and ロ of direction Y.
  bool x = false, y = false;
  bool regions[kRegions] = {};
  bool fourDivisionX = false, fourDivisionY = false;
};

class WallQuantitySheets {
 public:
  explicit WallQuantitySheets(ReportPages& pages)
      : pages_(pages), lines_(pages, 20), p_(CurrentPlan()), top_(TopFloorOf(p_)),
        weightClass_(TableIndex(gWeightClass[p_], 3)),
        alpha_(kSoftGroundFactors[gVerySoftGround != 0 ? 1 : 0]), manual_(gManualFloorAreaFlag != 0) {}

  // The section's return value: 1 when the preview's page was reached and further pages follow.
  int Draw() {
    // The short circuit matters: when a sheet reports that the preview's page was reached,
    // EndSheet is not called and no further page is ended.
    for (int s = 0; s <= top_; ++s)
      if (FloorAreaSheet(s) || EndSheet()) return 1;
    RequiredSheet();
    if (EndSheet()) return 1;
    for (int s = 0; s <= top_; ++s)
      if (WallSheet(s) || EndSheet()) return 1;
    // Must run before the judgement sheet, which reads the marks and the overall verdict that it
    // leaves in judgement_ and suitable_.
    Judge();
    JudgementSheet();
    // The last sheet tests Finished alone and then ends its page with false, as no sheet follows;
    // the earlier sheets go through EndSheet, which passes true.
    if (lines_.Finished()) return 1;
    pages_.End(false);
    return 0;
  }

 private:
  // A sheet's last page; true when the preview's page was reached on it or before.
  bool EndSheet() { return lines_.Finished() || pages_.End(true); }

  // A new page with its title; a floor-area sheet draws its storey's plan figure first.
  void Title(std::u16string_view title, double heightMm, int figureStorey = -1) {
    // The body font is selected last, so that the text after the title does not depend on the
    // title's size. The roof/floor legend relies on this too, because it draws in the current
    // font.
    pages_.Begin();
    if (figureStorey >= 0)
      DrawReportPlan(pages_.Canvas(), FigureWallQuantity, figureStorey, pages_.Scale(),
                     pages_.PageNumber());
    DrawPageTitle(pages_, title, heightMm, heightMm / 2);
    lines_.SelectBodyFont();
  }

  // Past the limit the table runs on at 20 mm of the next page from its next row or heading.
  // True when the preview's page was reached.
  bool BreakPage(double limitMm) { return lines_.BreakBelow(limitMm); }

  // Chooses only which area is printed. The required quantities shown beside it are read from the
  // result tables and are not recomputed from this value.
  double StoreyArea(int s) const {
    return manual_ ? CountedSize(gManualFloorAreas[p_][s]) : gFloorAreas01[p_][s];
  }
  double RegionArea(int k, int s) const {
    return manual_ ? CountedSize(gManualRegionAreas[k][p_][s]) : gComputedRegionAreas[k][p_][s];
  }
  std::u16string ManualNote(std::u16string_view heading) const {
    return std::u16string(heading) + (manual_ ? u" 床面積修正入力" : u"");
  }

  // --- floor areas of a storey

  double ExtraArea(double area, double extraLoad) const {
    // An area of 20 with an extra load of 500 gives 20 × 500 ÷ 1000 = 10, which is then divided by
    // the divisor of the plan's weight class.
    return area * extraLoad / 1000 / kExtraLoadDivisor[weightClass_];
  }
  // Eaves count toward the building law's weights only.
  bool Listed(int type) const { return gRequiredStrengthMethod == ReqBuildingLaw || !IsEaves(type); }
  // 7 and 19 are the first and last positions of the 13-character type label in both row formats,
  // counted from 0: two digits and five blanks come before it. A change to the start of either
  // format must be matched here.
  void AreaRow(std::u16string_view row) { lines_.Row(4, WithIdeographicBlanks(std::u16string(row), 7, 19)); }

  bool FloorAreaSheet(int s) {
    Title(FormatW(u"%s必要壁量（%2i階床面積）", PlanTitlePrefix(), s + 1), 6, s);
    DrawRoofFloorLegend(pages_, true);
    // Starts the tables below the legend, whose twentieth line stands at 40 + 5 × 19 = 135 mm.
    lines_.MoveTo(147);
    if (AreaRects(s) || AreaTris(s)) return true;
    // The totals are read from the result tables, not summed from the rows above, so leaving eaves
    // out of the list does not change them.
    lines_.Line(5, std::u16string(u"　計") + std::u16string(77, u' ') +
                       FormatW(u"%8.3f  %8.3f", gStoreyLoad48[p_][s], gFloorAreas01[p_][s]));
    lines_.Advance(4);
    lines_.Line(4, u"領域毎の床面積");
    lines_.Line(4, FormatW(u"%i 階", s + 1));
    lines_.Line(4, u"方向Ｘ　　領域ａ　　領域ｂ　　方向Ｙ　領域イ　　領域ロ");
    lines_.Line(4, FormatW(u"　　　　%8.3f  %8.3f  　　　　%8.3f  %8.3f", gStoreyLoad53[p_][s],
                           gStoreyLoad54[p_][s], gStoreyLoad55[p_][s], gStoreyLoad56[p_][s]));
    return false;
  }

  void AreaHeading(std::u16string_view first, std::u16string_view second) {
    lines_.Heading(5, first);
    lines_.Heading(3.5, second);
    lines_.Advance(1);
  }

  bool AreaRects(int s) {
    const int count = CountOf(gRoofFloorRectCount[p_][s], kMaxRoofFloorRects);
    // A storey without rectangles gets no heading either, and the triangles then begin directly.
    if (count == 0) return false;
    // Checked before the heading, so that a heading is not started below the limit.
    if (BreakPage(kAreaRowBreakMm)) return true;
    AreaHeading(u"矩形                       　　　重付     左下      左下      右上      右上        矩形     算定用   　追加   　追加",
                u"No.      種類              　　　係数      (X)       (Y)       (X)       (Y)        面積      面積      荷重 　　面積");
    for (int i = 0; i < count; ++i) {
      const RoofFloorRectRecord& r = gRoofFloorRects[p_][s][i];
      // An unlisted record still uses up its number: if record 2 is left out, the printed numbers
      // run 1, 3, 4 and keep matching the record's place in the table.
      if (Listed(r.type)) {
        const double area = gElementLoad15[p_][s][i];
        // The two stored corners may come in any order. The lower left takes the smaller x and the
        // larger y, as y grows downward: corners (6, 4) and (2, 9) print as lower left (2, 9) and
        // upper right (6, 4).
        AreaRow(FormatW(
            u"%2i     %-13ls%4.2f     %-6s    %-6s    %-6s    %-6s   %8.3f  %8.3f  %7.0f  %8.3f",
            i + 1, RoofFloorLabel(r.type), kFloorAreaFactorByType[TableIndex(r.type, kAreaTypes)],
            GridLabelX(std::min(r.x1, r.x2)), GridLabelY(std::max(r.y1, r.y2)),
            GridLabelX(std::max(r.x1, r.x2)), GridLabelY(std::min(r.y1, r.y2)), area,
            gElementLoad16[p_][s][i], CountedSize(r.extraLoad),
            ExtraArea(area, CountedSize(r.extraLoad))));
      }
      // Also runs after the last row, so the triangle heading or the total line that comes next
      // can open a new page.
      if (BreakPage(kAreaRowBreakMm)) return true;
    }
    return false;
  }

  bool AreaTris(int s) {
    const int count = CountOf(gRoofFloorTriCount[p_][s], kMaxRoofFloorTris);
    if (count == 0) return false;
    if (BreakPage(kAreaRowBreakMm)) return true;
    AreaHeading(u"三角                       　　　重付   No.1   No.1   No.2   No.2   No.3   No.3     三角     算定用   　追加   　追加",
                u"No.      種類              　　　係数    (X)    (Y)    (X)    (Y)    (X)    (Y)     面積      面積      荷重 　　面積");
    for (int i = 0; i < count; ++i) {
      const RoofFloorTriRecord& t = gRoofFloorTris[p_][s][i];
      if (Listed(t.type)) {
        const double area = gElementLoad27[p_][s][i];
        // Unlike the rectangles, the three corners are printed in their stored order, matching the
        // No.1 to No.3 headings.
        AreaRow(FormatW(
            u"%2i     %-13ls%4.2f   %-6s %-6s %-6s %-6s %-6s %-6s%8.3f  %8.3f  %7.0f  %8.3f", i + 1,
            RoofFloorLabel(t.type), kFloorAreaFactorByType[TableIndex(t.type, kAreaTypes)],
            GridLabelX(t.x1), GridLabelY(t.y1), GridLabelX(t.x2), GridLabelY(t.y2),
            GridLabelX(t.x3), GridLabelY(t.y3), area, gElementLoad28[p_][s][i],
            CountedSize(t.extraLoad), ExtraArea(area, CountedSize(t.extraLoad))));
      }
      if (BreakPage(kAreaRowBreakMm)) return true;
    }
    return false;
  }

  // --- required wall quantity

  void RequiredSheet() {
    Title(FormatW(u"%s必要壁量", PlanTitlePrefix()), 5);
    lines_.MoveTo(20);
    // The offset is taken back by the same amount after the heading, so that the lines below start
    // from the usual position.
    lines_.AdvanceUnits(30);
    lines_.Write(u"［必要壁量の算出］");
    lines_.AdvanceUnits(-30);
    lines_.Line(6, FormatW(u"（軟弱地盤割り増し係数） %4.1f 倍", alpha_));
    lines_.Line(6, u"〈単位面積あたりの必要壁量の算出〉");
    lines_.Line(6, FormatW(u"　　　　　　　　　　建物の重さ区分  %-10s　　　建物階数　%-8s",
                           kWeightClassLabels[weightClass_], kStoreyCountLabels[top_]));
    // Top storey first, as in the tables below. The coefficient depends on the building's height
    // as well as on the storey: the ground floor of a two-storey house reads row [1][0], that of a
    // single-storey house [0][0].
    for (int s = top_; s >= 0; --s)
      lines_.Line(6, FormatW(kCoefficientLines[s], kWallQuantityRows[top_][s][weightClass_]));

    lines_.Line(10, ManualNote(u"〈建物全体の必要壁量〉"));
    lines_.Line(6, u"　　 算出用　　床面積当たり　軟弱地盤");
    lines_.Line(4, u"　　 床面積　　　必要壁量　　割増係数　　 必要壁量");
    lines_.Line(4, manual_ ? u"階　 Ａ(㎡)　　　　(ｍ)　 　　  α 　　　　 (ｍ)"
                           : u"階　 Ａ(㎡)　　　 (ｍ/㎡) 　　  α 　　　　 (ｍ)");
    // The line shows a product, but its result is the stored requirement; it is not multiplied out
    // here.
    for (int s = top_; s >= 0; --s)
      lines_.Line(6, FormatW(u"%2i %8.3f　×%8.3f　×%8.3f　＝　%8.3f", s + 1, StoreyArea(s),
                             gStoreyLoad12[p_][s], alpha_, gStoreyLoad36[p_][s]));

    lines_.Line(10, ManualNote(u"〈領域毎の必要壁量〉"));
    lines_.Line(6, u"　　 　　　　　算出用　 床面積当たり 軟弱地盤");
    lines_.Line(4, u"　　 　　　　　床面積　　必要壁量　　割増係数　　必要壁量");
    lines_.Line(4, u"階 方向 領域　 Ａ(㎡)　　　(ｍ)　　　　 α 　　　　(ｍ)");
    // Entries must stay in region order, because k also selects the area in RegionArea. The
    // members are references, so the storey tables are not copied.
    const struct {
      const char16_t* format;
      StoreyValues& coefficient;
      StoreyValues& required;
    } regions[kRegions] = {
        {u"%2i  Ｘ　 ａ%8.3f　×%8.3f　×%8.3f　＝ %8.3f", gStoreyLoad13, gStoreyLoad37},
        {u"%2i  Ｘ　 ｂ%8.3f　×%8.3f　×%8.3f　＝ %8.3f", gStoreyLoad14, gStoreyLoad38},
        {u"%2i  Ｙ　 イ%8.3f　×%8.3f　×%8.3f　＝ %8.3f", gStoreyLoad15, gStoreyLoad39},
        {u"%2i  Ｙ　 ロ%8.3f　×%8.3f　×%8.3f　＝ %8.3f", gStoreyLoad16, gStoreyLoad40}};
    for (int s = top_; s >= 0; --s)
      for (int k = 0; k < kRegions; ++k)
        lines_.Line(6, FormatW(regions[k].format, s + 1, RegionArea(k, s),
                               regions[k].coefficient[p_][s], alpha_, regions[k].required[p_][s]));
  }

  // --- existing walls of a storey

  bool WallSheet(int s) {
    Title(FormatW(u"%s存在壁量（%2i階）", PlanTitlePrefix(), s + 1), 5);
    lines_.MoveTo(20);
    lines_.Heading(4, u" 方 補強 通り   始点   終点");
    lines_.Heading(3.5, u" 向 番号  名    座標   座標   壁タイプ   　     　　仕様記号      　 壁長  倍率  存在壁量");
    // True means that the preview's page was reached inside the list, so the totals and the other
    // direction are skipped.
    if (WallList(s, true)) return true;
    lines_.Advance(4);
    // The direction's total comes from the result tables; the subtotals in the list are added up
    // separately from the printed rows.
    lines_.Line(4, std::u16string(69, u' ') + FormatW(u"Ｘ方向　計= %7.3f", gWallTotals41[p_][s][0]));
    lines_.Advance(6);
    if (WallList(s, false)) return true;
    lines_.Advance(4);
    lines_.Line(4, std::u16string(69, u' ') + FormatW(u"Ｙ方向　計= %7.3f", gWallTotals42[p_][s][0]));
    lines_.Advance(4);
    lines_.Line(6, std::u16string(77, u'─'));
    lines_.Line(4, FormatW(u"　  Ｘ方向壁量計＝ %8.3f      Ｙ方向壁量計＝ %8.3f",
                           gWallTotals41[p_][s][0], gWallTotals42[p_][s][0]));
    return false;
  }

  // Clears the caller's sum after printing it, so that the next group starts from zero.
  void Subtotal(double& subtotal) {
    lines_.Line(4, std::u16string(76, u' ') + FormatW(u"小計- %6.3f", subtotal));
    subtotal = 0;
  }

  // One direction's list, grouped by grid line with a subtotal after each group; the list's last
  // subtotal line is printed whatever it holds.
  bool WallList(int s, bool alongX) {
    const int count = CountOf(alongX ? gWallListCountX[p_][s] : gWallListCountY[p_][s],
                              kWallListEntries);
    const int(&list)[kWallListEntries] = alongX ? gWallListX[p_][s] : gWallListY[p_][s];
    const int(&keys)[kWallListEntries] = alongX ? gWallListKeyX[p_][s] : gWallListKeyY[p_][s];
    const bool withoutOpenings = gEvaluationMethod == 1;
    double subtotal = 0;
    bool grouped = false;
    int lastKey = 0;
    for (int k = 0; k < count; ++k) {
      const int i = TableIndex(list[k], kMaxWalls);
      const WallRecord& w = gWalls[p_][s][i];
      const WallResult& r = gWallResults[p_][s][i];
      // These walls are passed over before the key is updated, so they neither open nor close a
      // group.
      if (r.baseStrength[0] == 0 || (withoutOpenings && w.opening != WallSolid)) continue;
      const std::u16string retrofit =
          r.RetrofitChangeFlags != 0 ? FormatW(u"(%2i)", r.RetrofitWallNumber) : u"  ";
      const bool straight = alongX ? w.y1 == w.y2 : w.x1 == w.x2;
      // A wall lying along the direction is grouped by its own grid coordinate. A slanting wall
      // has no single coordinate, so it takes the key stored with the list entry.
      const int key = straight ? (alongX ? w.y1 : w.x1) : keys[k];
      // A group whose walls all had a zero multiplier has nothing to sum and gets no line. The
      // test comes before the page break below, so a subtotal is written before the next group's
      // first row can move to a new page.
      if (grouped && key != lastKey && subtotal != 0) Subtotal(subtotal);
      grouped = true, lastKey = key;
      // Skipped only after the key is noted: such a wall prints no row but still marks the change
      // of grid line.
      if (r.multiplier[0] == 0) continue;
      if (BreakPage(kWallRowBreakMm)) return true;
      double quantity = alongX ? r.multiplierLengthX[0] : r.multiplierLengthY[0];
      // A slanting wall counts with half its quantity for the direction, both in the row and in
      // the subtotal: 1.820 is printed as 0.910.
      if (!straight) quantity /= 2;
      const std::u16string row = FormatW(
          alongX ? u" Ｘ %4s %-6s %-6s %-6s %-10ls%-16s  %-6.3f %-5.2f   %-6.3f"
                 : u" Ｙ %4s %-6s %-6s %-6s %-10ls%-16s  %-6.3f %-5.2f   %-6.3f",
          retrofit, alongX ? GridLabelY(key) : GridLabelX(key),
          alongX ? GridLabelX(w.x1) : GridLabelY(w.y1), alongX ? GridLabelX(w.x2) : GridLabelY(w.y2),
          gWallTypeNames[TableIndex(r.wallTypeCode, 16)], WallElementSymbols(w), r.wallLength,
          r.multiplier[0], quantity);
      // 29 and 38 are the first and last positions of the 10-character wall type in the row,
      // counted from 0. They must move with any change to the fields before it.
      lines_.Row(4, WithIdeographicBlanks(row, 29, 38));
      subtotal += quantity;
    }
    Subtotal(subtotal);
    return lines_.Finished();
  }

  // --- judgement

  void Judge() {
    // Storeys can only turn suitable_ from true to false, so a single failing storey decides the
    // overall verdict. A ratio of exactly 1.0 passes.
    for (int s = top_; s >= 0; --s) {
      StoreyJudgement& j = judgement_[s];
      j.x = gWallTotals43[p_][s] >= 1.0;
      j.y = gWallTotals44[p_][s] >= 1.0;
      if (!j.x || !j.y) suitable_ = false;
      const StoreyValues* ratios[kRegions] = {&gWallTotals59, &gWallTotals60, &gWallTotals61,
                                              &gWallTotals62};
      // The region marks are for print only. The verdict depends on them just through
      // FourDivisionPasses, which gets the same two ratios together with the ratio between the
      // walls of both ends.
      for (int k = 0; k < kRegions; ++k) j.regions[k] = (*ratios[k])[p_][s] >= 1.0;
      j.fourDivisionX = FourDivisionPasses(gWallTotals59[p_][s], gWallTotals60[p_][s], gWallTotals63[p_][s]);
      j.fourDivisionY = FourDivisionPasses(gWallTotals61[p_][s], gWallTotals62[p_][s], gWallTotals64[p_][s]);
      if (!j.fourDivisionX || !j.fourDivisionY) suitable_ = false;
    }
  }

  // A row of the whole-storey table: the label with the X value of １階, the X values of the
  // upper storeys, then the Y values.
  template <typename Value>
  void StoreyRow(const char16_t* label, Value value) {
    // The label holds the number format for the first value, so it must contain exactly one
    // floating-point field. For two storeys the values come out as X1, X2, Y1, Y2, lower storey
    // first, unlike the top-down tables.
    std::u16string row = FormatW(label, value(true, 0));
    for (int s = 1; s <= top_; ++s) row += FormatW(u" %10.3f", value(true, s));
    row += FormatW(u"  %10.3f", value(false, 0));
    for (int s = 1; s <= top_; ++s) row += FormatW(u" %10.3f", value(false, s));
    lines_.Line(6, row);
  }

  void JudgementSheet() {
    Title(FormatW(u"%s壁量判定", PlanTitlePrefix()), 5);
    lines_.MoveTo(20);
    lines_.Line(6, u"[ 全体壁量判定 ]");
    std::u16string directions = u"方向                     Ｘ";
    std::u16string storeys = u"階                      １階";
    // Eleven blanks match the width of one further storey value, a blank and ten characters, and
    // so keep Ｙ above its own columns.
    for (int s = 1; s <= top_; ++s) directions += std::u16string(11, u' ');
    directions += u"          Ｙ";
    // Indexed by storey; the empty entry 0 only keeps the numbering, as the loops begin at 1.
    const char16_t* upper[3] = {u"", u"       ２階", u"       ３階"};
    for (int s = 1; s <= top_; ++s) storeys += upper[s];
    storeys += u"        １階";
    for (int s = 1; s <= top_; ++s) storeys += upper[s];
    lines_.Line(6, directions);
    lines_.Line(6, storeys);

    // Areas, coefficients and requirements do not depend on the direction, so these rows ignore
    // the first argument and repeat the same values under X and Y.
    StoreyRow(u"床面積(㎡)　       %10.3f", [&](bool, int s) { return StoreyArea(s); });
    StoreyRow(u"壁量係数(m/㎡)     %10.3f", [&](bool, int s) { return gStoreyLoad12[p_][s]; });
    StoreyRow(u"軟弱地盤割増係数   %10.3f", [&](bool, int) { return alpha_; });
    StoreyRow(u"必要壁量(ｍ)       %10.3f", [&](bool, int s) { return gStoreyLoad36[p_][s]; });
    StoreyRow(u"存在壁量(ｍ)       %10.3f", [&](bool x, int s) {
      return (x ? gWallTotals41 : gWallTotals42)[p_][s][0];
    });
    StoreyRow(u"壁量充足率　       %10.3f", [&](bool x, int s) {
      return (x ? gWallTotals43 : gWallTotals44)[p_][s];
    });
    std::u16string verdicts = FormatW(u"壁量判定　　       　　　%1ls", Symbol(judgement_[0].x));
    for (int s = 1; s <= top_; ++s) verdicts += FormatW(u"         %1ls", Symbol(judgement_[s].x));
    verdicts += FormatW(u"          %1ls", Symbol(judgement_[0].y));
    for (int s = 1; s <= top_; ++s) verdicts += FormatW(u"         %1ls", Symbol(judgement_[s].y));
    lines_.Line(6, verdicts);

    lines_.Line(10, u"[ 四分割法判定 ]");
    lines_.Line(6, u"　　　　　端部　端部面積　壁量係数　軟弱地盤　必要壁量　存在壁量　壁量充足率　判定　壁率比　判定");
    lines_.Line(4, u"階　方向　位置　　(㎡)　　(ｍ／㎡)　割増係数　　(ｍ)　　　(ｍ)");
    for (int s = top_; s >= 0; --s) FourDivisionRows(s);

    // Changes the font for the verdict line alone; nothing is written after it, so the body font
    // is not restored.
    pages_.SelectFont(u"ＭＳ ゴシック", 5, 2.5, 800);
    lines_.Line(20, FormatW(u"%s壁量判定", PlanTitlePrefix()) +
                        (suitable_ ? u" --- 適合" : u" --- 不適合"));
  }

  // k selects the area and the pass mark, while the caller passes the other four tables. Both must
  // mean the same region: k = 2, for instance, belongs with gStoreyLoad15 and gWallTotals61.
  void RegionRow(double advanceMm, const char16_t* format, int s, int k,
                 const StoreyValues& coefficient, const StoreyValues& required,
                 const StoreyValues& existing, const StoreyValues& ratio) {
    lines_.Line(advanceMm, FormatW(format, s + 1, RegionArea(k, s), coefficient[p_][s], alpha_,
                                   required[p_][s], existing[p_][s], ratio[p_][s],
                                   Symbol(judgement_[s].regions[k])));
  }
  // Printed between the two region rows of a direction: the rows advance by 3 mm each, so the
  // ratio stands midway between regions 6 mm apart. The blanks push it into the last two columns.
  void RatioRow(double wallRatioRatio, bool passes) {
    lines_.Line(3, u"       　　" + std::u16string(68, u' ') +
                       FormatW(u"%10.3f    %1ls", wallRatioRatio, Symbol(passes)));
  }

  void FourDivisionRows(int s) {
    const StoreyJudgement& j = judgement_[s];
    RegionRow(6, u"%2i   Ｘ　　ａ%10.3f%10.3f%10.3f%10.3f%10.3f %10.3f     %1ls", s, 0, gStoreyLoad13,
              gStoreyLoad37, gWallTotals53, gWallTotals59);
    RatioRow(gWallTotals63[p_][s], j.fourDivisionX);
    RegionRow(3, u"%2i   Ｘ　　ｂ%10.3f%10.3f%10.3f%10.3f%10.3f %10.3f     %1ls", s, 1, gStoreyLoad14,
              gStoreyLoad38, gWallTotals54, gWallTotals60);
    RegionRow(6, u"%2i   Ｙ　　１%10.3f%10.3f%10.3f%10.3f%10.3f %10.3f     %1ls", s, 2, gStoreyLoad15,
              gStoreyLoad39, gWallTotals55, gWallTotals61);
    RatioRow(gWallTotals64[p_][s], j.fourDivisionY);
    RegionRow(3, u"%2i   Ｙ　　２%10.3f%10.3f%10.3f%10.3f%10.3f %10.3f     %1ls", s, 3, gStoreyLoad16,
              gStoreyLoad40, gWallTotals56, gWallTotals62);
  }

  ReportPages& pages_;
  SheetLines lines_;
  // The declaration order is also the order of initialisation: top_ and weightClass_ are worked
  // out from p_, so p_ has to stay first.
  int p_, top_, weightClass_;
  double alpha_;
  bool manual_;
  // Judge fills the entries up to top_; the rest keep their false defaults and are not printed.
  StoreyJudgement judgement_[kFloors];
  bool suitable_ = true;
};

}  // namespace

// The sheets hold a reference to pages, which therefore has to outlive the temporary object; the
// result of Draw is handed on unchanged.
int DrawWallQuantityPage(double scale, int pageNumber) {
  ReportPages pages(kSectionWallQuantity, scale, pageNumber);
  return WallQuantitySheets(pages).Draw();
}
