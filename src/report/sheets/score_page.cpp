/*
 * Prints the reduction factors and scores of the current plan, with the storeys side by side for X
 * and then for Y. A table line is described by a constant Row, whose function pointers fetch the
 * value for a plan, storey and direction; ScoreSheet chooses the rows by diagnosis method and
 * operating mode. Draw runs once without snow and, in snow areas, again with it, and snow_ tells
 * Print which half of a Row to use. The factors and scores are read from result tables that must
 * be filled beforehand; only the strength products and sums are worked out here.
 */
#include "report/sheets/score_page.h"

#include <algorithm>
#include <string>

#include "calc/strength/calc_support.h"
#include "model/deterioration.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "platform/core/number.h"
#include "report/page/report_page.h"
#include "report/sheets/sheet_lines.h"

namespace {

using plat::FormatW;

constexpr plat::Color kBlack = 0x000000, kBlue = 0xFF0000, kMaroon = 0x000080;

// A value of a storey in a direction (0 X, 1 Y) of plan p.
using Cell = double (*)(int p, int s, int direction);

// How a row's cells are formatted: decimals, the storey drift "1/n", or the whole number rs.
enum class CellKind { Decimal, Drift, Whole };

// One row of a table: its label (with the first cell's format) and value without and with snow;
// a row without a snow label prints the same in both passes.
struct Row {
  // Serves as the format string of the first cell, so it must hold exactly one floating-point
  // conversion. The field width varies with the label's length so that the number ends at the same
  // column in each row.
  const char16_t* label;
  Cell value;
  const char16_t* snowLabel;
  Cell snowValue;
  CellKind kind = CellKind::Decimal;
  plat::Color colour = kBlack;
  bool cut = false;  // a score: cut to three decimals
};

// The result table is a template argument, so each use yields a plain function that fits Cell. The
// direction is ignored: X and Y print the same storey value.
template <const StoreyValues& T>
double Storey(int p, int s, int) { return T[p][s]; }
template <const StoreyStateValues& X, const StoreyStateValues& Y>
double State(int p, int s, int d) { return (d == 0 ? X : Y)[p][s][0]; }
template <const StoreyCaseValues& X, const StoreyCaseValues& Y>
double Case(int p, int s, int d) { return (d == 0 ? X : Y)[p][s][0]; }

// A requirement of 40 and a factor of 0.25 give 10; with 30 from the walls the strength row shows
// 40. The strength functions add this product whether or not its own row is printed.
double OtherElements(int p, int s, int d, const StoreyValues& required) {
  return required[p][s] * (d == 0 ? gStoreyLoad03 : gStoreyLoad04)[p][s];
}
double OtherElementsPlain(int p, int s, int d) { return OtherElements(p, s, d, gStoreyLoad31); }
double OtherElementsSnow(int p, int s, int d) { return OtherElements(p, s, d, gStoreyLoad41); }
double StrengthPlain(int p, int s, int d) {
  return OtherElementsPlain(p, s, d) + (d == 0 ? gWallTotals37 : gWallTotals38)[p][s][0];
}
double StrengthSnow(int p, int s, int d) {
  return OtherElementsSnow(p, s, d) + (d == 0 ? gWallTotals39 : gWallTotals40)[p][s][0];
}
// One factor serves all storeys and both directions: plan 0 has its own, any other plan takes the
// retrofit one.
double Deterioration(int p, int, int) {
  return p == 0 ? gDeteriorationFactor : gRetrofitDeteriorationFactor;
}

const Row kRequired = {u"必要耐力           %10.3f", Storey<gStoreyLoad31>,
                       u"必要耐力(積雪時)   %10.3f", Storey<gStoreyLoad41>};
const Row kStiffness = {u"剛性    　　       %10.3f", State<gWallTotals03, gWallTotals04>,
                        u"剛性(積雪時)       %10.3f", State<gWallTotals09, gWallTotals10>};
const Row kDrift = {u"層間変形角             1/%4.0f", State<gScoreTable01, gScoreTable02>,
                    u"層間変形角(積雪時)     1/%4.0f", State<gScoreTable07, gScoreTable08>,
                    CellKind::Drift};
// Reads the same tables as the drift row: a value of 150 appears there as "1/ 150" and here as
// 150.
const Row kRs = {u"rs    　　　　          %4.0f", State<gScoreTable01, gScoreTable02>,
                 u"rs(積雪時)  　          %4.0f", State<gScoreTable07, gScoreTable08>,
                 CellKind::Whole};
const Row kStiffnessRatio = {u"剛性率(Rs)    　   %10.3f", Case<gScoreTable03, gScoreTable04>,
                             u"剛性率(Rs)(積雪時) %10.3f", Case<gScoreTable09, gScoreTable10>};
const Row kFsr = {u"低減係数(Fsr)    　%10.3f", Case<gScoreTable05, gScoreTable06>,
                  u"低減係数(Fsr)(積雪時)%8.3f", Case<gScoreTable11, gScoreTable12>,
                  CellKind::Decimal, kBlue};
const Row kEccentricity = {u"偏心率(Re)         %10.3f", State<gWallTotals21, gWallTotals22>,
                           u"偏心率(Re)(積雪時) %10.3f", State<gWallTotals27, gWallTotals28>};
const Row kFep = {u"偏心率低減係数(Fep)%10.3f", State<gWallTotals33, gWallTotals34>,
                  u"偏心率低減係数(Fep)%10.3f", State<gWallTotals35, gWallTotals36>,
                  CellKind::Decimal, kMaroon};
const Row kFloorMultiplier = {u"平均床倍率         %10.3f", Storey<gFloorRigidity04>};
const Row kFef = {u"床仕様低減係数(Fef)%10.3f", State<gWallTotals31, gWallTotals32>, nullptr,
                  nullptr, CellKind::Decimal, kMaroon};
const Row kFe = {u"低減係数(Fe) 　　　%10.3f", Case<gFloorRigidity00, gFloorRigidity01>,
                 u"低減係数(Fe)(積雪時)%9.3f", Case<gFloorRigidity02, gFloorRigidity03>,
                 CellKind::Decimal, kMaroon};
// The same values as kFe under another label and in black; kE serves the general method, kFe the
// precise one in national mode.
const Row kE = {u"低減係数Ｅ         %10.3f", Case<gFloorRigidity00, gFloorRigidity01>,
                u"低減係数Ｅ(積雪時) %10.3f", Case<gFloorRigidity02, gFloorRigidity03>};
const Row kScoreRequired = {u"必要耐力(kN)       %10.3f", Storey<gStoreyLoad31>,
                            u"必要耐力(kN)(積雪時)%9.3f", Storey<gStoreyLoad41>};
const Row kWallStrength = {u"壁の耐力           %10.3f", State<gWallTotals37, gWallTotals38>,
                           u"壁の耐力(積雪時)   %10.3f", State<gWallTotals39, gWallTotals40>};
const Row kOtherElements = {u"無開口壁率による耐力%9.3f", OtherElementsPlain,
                            u"無開口壁率による耐力%9.3f", OtherElementsSnow};
const Row kStrength = {u"強さ　　           %10.3f", StrengthPlain, u"強さ(積雪時)       %10.3f",
                       StrengthSnow};
const Row kDeterioration = {u"劣化度　　         %10.3f", Deterioration};
const Row kRetained = {u"保有する耐力       %10.3f", Case<gScoreTable17, gScoreTable18>,
                       u"保有する耐力(積雪時)%9.3f", Case<gScoreTable22, gScoreTable23>};
const Row kScore = {u"評点               %10.3f", Case<gScoreTable20, gScoreTable21>,
                    u"評点(積雪時)       %10.3f", Case<gScoreTable25, gScoreTable26>,
                    CellKind::Decimal, kBlack, true};

class ScoreSheet {
 public:
  // The initialisers depend on the order of the members: storeys_ needs p_, and pitch_ needs
  // snowArea_. In snow areas a pitch is 4 mm instead of 7, as the tables of both passes stand one
  // below the other.
  explicit ScoreSheet(ReportPages& pages)
      : pages_(pages), lines_(pages, 20), p_(CurrentPlan()), storeys_(TopFloorOf(p_) + 1),
        snowArea_(gSnowFactor != 0), pitch_(LayoutUnits(snowArea_ ? 4 : 7)) {}

  // True when the preview's page was reached on a continuation page.
  bool Draw() {
    DrawPageTitle(pages_, FormatW(u"%s低減係数･上部構造評点", PlanTitlePrefix()), 5, 2.5, 10, 10);
    lines_.MoveTo(15);
    // Snow areas go through k = 0 and 1. Elsewhere the step of 2 ends the loop after the pass
    // without snow.
    for (int k = 0; k < 2; k += snowArea_ ? 1 : 2) {
      snow_ = k == 1;
      if (snowArea_) {
        // The caption keeps the weight of the font before it.
        pages_.SelectFont(u"ＭＳ ゴシック", 5, 2.5, pages_.FontRecord().weight);
        lines_.Line(10, snow_ ? u"積雪時" : u"雪なし時");
      }
      pages_.SelectFont(u"ＭＳ ゴシック", snowArea_ ? 3 : 4, 2, 400);
      gDiagnosisMethod == MethodGeneral ? GeneralFactors() : PreciseFactors();
      ScoreTable();
      if (snow_) GoverningScore();
    }
    return lines_.Finished();
  }

 private:
  // Each advance is truncated by itself, so two advances of 1.5 pitches can come out a unit short
  // of one of 3.
  void Advance(double pitches) { lines_.AdvanceUnits(plat::TruncToInt(pitches * pitch_)); }
  // Black is set again by default, so a coloured row does not tint the ones after it.
  void Text(double pitches, std::u16string_view text, plat::Color colour = kBlack) {
    Advance(pitches);
    lines_.SetColour(colour);
    lines_.Write(text);
  }

  // The direction and storey rows under a table's heading.
  void Heading(double pitches, std::u16string_view heading, plat::Color colour) {
    Text(pitches, heading, colour);
    // Columns are counted in half-width cells, a full-width character taking two: 11 cells for
    // each further storey and 12 for the first of Y, the same widths as in Print. There are names
    // for one to three storeys.
    std::u16string directions = u"方向                     Ｘ", storeys = u"階                      １階";
    for (int s = 1; s < storeys_; ++s) directions += u"           ";
    directions += u"          Ｙ";
    if (storeys_ >= 2) storeys += u"       ２階";
    if (storeys_ >= 3) storeys += u"       ３階";
    storeys += u"        １階";
    if (storeys_ >= 2) storeys += u"       ２階";
    if (storeys_ >= 3) storeys += u"       ３階";
    Text(1.5, directions);
    Text(1, storeys);
  }

  // The first X value comes out of the label's own format; the further storeys and the Y direction
  // are appended. Two storeys thus print X1, X2, Y1, Y2.
  void Print(const Row& row, double pitches = 1) {
    const bool snow = snow_ && row.snowLabel;
    const char16_t* label = snow ? row.snowLabel : row.label;
    const Cell value = snow ? row.snowValue : row.value;
    const auto cellValue = [&](int s, int d) { 
      const double v = value(p_, s, d);
      return row.cut ? CutForPrint(v) : v;
    };
    std::u16string text = FormatW(label, cellValue(0, 0));
    const char16_t* cell = row.kind == CellKind::Drift   ? u"     1/%4.0f"
                           : row.kind == CellKind::Whole ? u"       %4.0f"
                                                         : u" %10.3f";
    const char16_t* firstY = row.kind == CellKind::Drift   ? u"      1/%4.0f"
                             : row.kind == CellKind::Whole ? u"        %4.0f"
                                                           : u"  %10.3f";
    for (int s = 1; s < storeys_; ++s) text += FormatW(cell, cellValue(s, 0));
    text += FormatW(firstY, cellValue(0, 1));
    for (int s = 1; s < storeys_; ++s) text += FormatW(cell, cellValue(s, 1));
    Text(pitches, text, row.colour);
  }

  // One value per direction: the mean of rs over the storeys; blank for one storey.
  void MeanRs() {
    // One pitch is still used up, so the rows below stand at the same height as with more storeys.
    if (storeys_ == 1) return Advance(1);
    const PlanCaseValues& x = snow_ ? gScoreTable15 : gScoreTable13;
    const PlanCaseValues& y = snow_ ? gScoreTable16 : gScoreTable14;
    const char16_t* label =
        storeys_ == 2 ? (snow_ ? u"rsの平均(積雪時)             %4.0f" : u"rsの平均                     %4.0f")
                      : (snow_ ? u"rsの平均(積雪時)                   %4.0f"
                               : u"rsの平均                           %4.0f");
    std::u16string text = FormatW(label, x[p_][0]);
    for (int s = 1; s < storeys_; ++s) text += u"           ";
    // Eleven blanks per further storey carry the Y mean to the same place among the Y columns as
    // the X mean has among its own.
    text += FormatW(u"        %4.0f", y[p_][0]);
    Text(1, text);
  }

  // Outside the national mode Fep and Fef are printed as two factors; in it the single factor Fe
  // stands in their place.
  void PreciseFactors() {
    Heading(2, u"[ 剛性率による低減係数 ]", kBlue);
    for (const Row* row : {&kRequired, &kStiffness, &kDrift, &kRs}) Print(*row);
    MeanRs();
    Print(kStiffnessRatio);
    Print(kFsr, 1.5);
    Heading(1.5, u"[ 偏心率と床仕様による低減係数 ]", kMaroon);
    Print(kEccentricity);
    if (gOperatingMode != OperatingModeNational) Print(kFep);
    Print(kFloorMultiplier);
    Print(gOperatingMode != OperatingModeNational ? kFef : kFe);
  }

  void GeneralFactors() {
    Heading(2, u"[ 配置などによる低減係数 ]", kBlack);
    if (gBalanceMethod == BalanceEccentricity) Print(kEccentricity);
    Print(kFloorMultiplier);
    Print(kE);
  }

  // Prints the factors of the earlier tables once more beside the required and the wall strength,
  // so a change in the choice of factors concerns both places.
  void ScoreTable() {
    Heading(1.5, u"[ 上部構造評点 ]", kBlack);
    Print(kScoreRequired);
    Print(kWallStrength);
    if (gDiagnosisMethod != MethodGeneral) {
      Print(kFsr);
      if (gOperatingMode != OperatingModeNational) {
        Print(kFep);
        Print(kFef);
      } else {
        Print(kFe);
      }
    } else {
      if (gEvaluationMethod == 0 && gOtherElementsBasis == 1) Print(kOtherElements);
      Print(kStrength);
      Print(kE);
      Print(kDeterioration);
    }
    Print(kRetained);
    Print(kScore, 1.5);
    // The minimum named in the text is not taken here but read from the table. A score of 0.9996
    // prints as 0.999, where the format alone would round it up to 1.000.
    const double score = CutForPrint((snow_ ? gScoreTable24 : gScoreTable19)[p_][0]);
    Text(1.5, FormatW(snow_ ? u"上部構造評点(積雪時)%9.3f ＝ 各階各方向評点の最小値"
                            : u"上部構造評点       %10.3f ＝ 各階各方向評点の最小値",
                      score));
  }

  // Called after the snow tables only, since it compares both states. Scores of 0.85 without and
  // 0.72 with snow print 0.720 and point to snow; equal scores point to the state without it. The
  // minimum is taken before the cut.
  void GoverningScore() {
    const double plain = gScoreTable19[p_][0], snow = gScoreTable24[p_][0];
    Text(2, FormatW(u"当該建物の耐震診断評点%7.3f %s", CutForPrint(std::min(plain, snow)),
                    plain <= snow ? u"＜－－ 雪なし時の上部構造評点" : u"＜－－ 積雪時の上部構造評点"));
  }

  ReportPages& pages_;
  SheetLines lines_;
  int p_, storeys_;
  bool snowArea_;
  int pitch_;  // layout units
  bool snow_ = false;
};

}  // namespace

// When Draw returns true, SheetLines has already ended the page, so 1 is returned without a second
// End.
int DrawScorePage(double scale, int pageNumber) {
  ReportPages pages(kSectionScore, scale, pageNumber);
  pages.Begin();
  if (ScoreSheet(pages).Draw()) return 1;
  pages.End(false);
  return 0;
}
