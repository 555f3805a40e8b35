// The 診断結果 and 総合評点 boxes of the cover: per storey and direction how the score comes about,
// without snow and in snow regions also with it, and the overall score. Scores are printed cut,
// never rounded up; every verdict is taken from the uncut score.
#include <cmath>
#include <string>

#include "calc/strength/calc_support.h"
#include "model/deterioration.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "report/sheets/cover_page.h"
#include "report/sheets/sheet_form.h"

namespace {

using plat::FormatW;

constexpr FormText kHeadings[] = {
    {125, 209, u"建物"},        {27, 214, u"階"},        {35, 214, u"方向"},
    {50, 214, u"強さ"},         {48, 220, u"Ｐ(kＮ)"},   {105, 209, u"全体の"},
    {105, 214, u"劣化度"},      {109, 220, u"Ｄ"},       {122, 214, u"保有耐力"},
    {123, 220, u"Ｐd(kＮ)"},    {139, 214, u"必要耐力"}, {140, 220, u"Ｑr(kＮ)"},
    {163, 214, u"上部構造評点"}};
constexpr FormText kGeneralHeadings[] = {
    {72, 209, u"配置などによる"}, {77, 214, u"低減係数"}, {82, 220, u"eＫfl"}};
constexpr FormText kPreciseHeadings[] = {
    {72, 209, u"剛性率偏心率等"}, {72, 214, u"による低減係数"}, {71, 220, u"Fs"}};
constexpr FormText kOverallLabels[] = {
    {46, 284.5, u"(建築基準法の想定する大地震動での倒壊の可能性)"},
    {158, 278, u"↓最小値"},
    {142, 284.25, u"評点＝"}};

// The six rows of the results, from the top: ３階 X, ３階 Y, ２階 X, ２階 Y, １階 X, １階 Y.
constexpr int kRows = 6;
constexpr int StoreyOfRow(int row) { return 2 - row / 2; }
constexpr int DirectionOfRow(int row) { return row % 2; }
// The y of each row's direction label, where the 全体の劣化度 column is written too.
constexpr double kLabelY[kRows] = {227.5, 236, 244.5, 253, 261.5, 270};
constexpr double kStoreyLabelY[3] = {265.5, 248.5, 231.5};  // １階, ２階, ３階

// The wall case of an evaluation case: the wall-strength step keeps five.
constexpr int WallCaseOf(int c) { return c == 0 ? 0 : (c - 1) / 4 + 1; }

// The results of one row in one state, at the row's governing case.
struct RowValues {
  double required, strength, reduction, fs, fep, fef, retained, score;
};

RowValues ValuesOf(int p, int s, int d, bool snow) {
  const int c = TableIndex(d == 0 ? (snow ? gMinScoreFloorSnow : gMinScoreFloor)[p][s]
                                  : (snow ? gScoreIndexBSnow : gScoreIndexB)[p][s],
                           kCaseCombinations);
  const int w = WallCaseOf(c);
  const bool x = d == 0;
  RowValues v;
  v.required = (snow ? gStoreyLoad41 : gStoreyLoad31)[p][s];
  const double k = (x ? gStoreyLoad03 : gStoreyLoad04)[p][s];
  const StoreyStateValues& walls =
      snow ? (x ? gWallTotals39 : gWallTotals40) : (x ? gWallTotals37 : gWallTotals38);
  v.strength = v.required * k + walls[p][s][w];
  v.reduction = (snow ? (x ? gFloorRigidity02 : gFloorRigidity03)
                      : (x ? gFloorRigidity00 : gFloorRigidity01))[p][s][c];
  v.fs =
      (snow ? (x ? gScoreTable11 : gScoreTable12) : (x ? gScoreTable05 : gScoreTable06))[p][s][c];
  v.fep =
      (snow ? (x ? gWallTotals35 : gWallTotals36) : (x ? gWallTotals33 : gWallTotals34))[p][s][w];
  v.fef = (x ? gWallTotals31 : gWallTotals32)[p][s][w];
  v.retained =
      (snow ? (x ? gScoreTable22 : gScoreTable23) : (x ? gScoreTable17 : gScoreTable18))[p][s][c];
  v.score =
      (snow ? (x ? gScoreTable25 : gScoreTable26) : (x ? gScoreTable20 : gScoreTable21))[p][s][c];
  return v;
}

class CoverResults {
 public:
  CoverResults(ReportPages& pages, int plan)
      : pages_(pages), p_(plan), top_(TopFloorOf(plan)), snowArea_(gSnowFactor != 0) {}

  void Draw() {
    for (int row = 0; row < kRows; ++row) {
      if (StoreyOfRow(row) > top_) continue;
      Line(row, false);
      if (snowArea_) Line(row, true);
    }
    Overall();
  }

 private:
  void Text(double x, double y, std::u16string_view text) {
    DrawTextAtMm(pages_.Canvas(), pages_.Scale(), x, y, text);
  }
  void ValueFont() { SelectFormFont(pages_, snowArea_ ? 2.5 : 3.5, 1.75); }
  void VerdictFont() { SelectFormFont(pages_, 2.5, 1.25); }

  void Line(int row, bool snow) {
    const int s = StoreyOfRow(row);
    const RowValues v = ValuesOf(p_, s, DirectionOfRow(row), snow);
    const double base = 226.25 + 6 * row + 2.5 * row + (snowArea_ ? 0.25 : 0);
    const double top = snow ? base + 3.5 : base;  // the Qr and the verdict of the upper line
    const double y = base + 0.5 + (snow ? 3 : 0);
    ValueFont();
    Text(46, y, FormatW(u"%8.3f", v.strength));
    if (gDiagnosisMethod == MethodGeneral) {
      Text(77, y, FormatW(u"%8.3f", v.reduction));
    } else {
      Text(68, y, FormatW(u"%5.3f", v.fs));
      if (gOperatingMode != OperatingModeNational) {
        Text(80, y, FormatW(u"%5.3f", v.fep));
        Text(92, y, FormatW(u"%5.3f", v.fef));
      } else {
        Text(80, y, FormatW(u"%5.3f", v.reduction));
      }
    }
    Text(121, y, FormatW(u"%8.3f", v.retained));
    Text(138, top, FormatW(u"%8.3f", v.required));
    Text(156, y, FormatW(u"%5.3f", CutForPrint(v.score, kCutThreeDecimals)));
    // A first storey on a storey of RC or steel judges no score of 0 or less.
    const bool noVerdict = s == 0 && gMixedStructure != 0 && v.score <= 0;
    const int verdict = noVerdict ? VerdictNone : GetVerdictClass(v.score);
    if (verdict != VerdictNone) {
      VerdictFont();
      Text(167, top, kVerdictTexts[verdict]);
    }
  }

  // The smaller of the building's scores without and with snow; the no-snow score on a tie.
  void Overall() {
    double m = gScoreTable19[p_][TableIndex(gScoreIndexA[p_], kCaseCombinations)];
    if (snowArea_) {
      const double snow = gScoreTable24[p_][TableIndex(gScoreIndexASnow[p_], kCaseCombinations)];
      if (m > snow) m = snow;
    }
    SelectFormFont(pages_, 3.5, 1.75);
    Text(154.25, 284.25, FormatW(u"%5.2f", CutForPrint(m, kCutTwoDecimals)));
    VerdictFont();
    const int verdict = GetVerdictClass(m);
    if (verdict != VerdictNone) Text(167, 284.5, kVerdictTexts[verdict]);
    if (snowArea_) Text(43, 203, u"（上段：雪なし時、下段：積雪時）");
  }

  ReportPages& pages_;
  int p_, top_;
  bool snowArea_;
};

}  // namespace

int GetVerdictClass(double score) {
  if (score >= 1.5) return VerdictSafe;
  if (score >= 1.0) return VerdictProbablySafe;
  if (score >= 0.7) return VerdictPossibleCollapse;
  if (score >= 0) return VerdictHighCollapse;
  return VerdictNone;
}

void DrawCoverResultLabels(ReportPages& pages, int plan) {
  const int top = TopFloorOf(plan);
  DrawFormTexts(pages, kHeadings);
  if (gDiagnosisMethod == MethodGeneral) {
    DrawFormTexts(pages, kGeneralHeadings);
  } else {
    DrawFormTexts(pages, kPreciseHeadings);
    if (gOperatingMode == OperatingModeNational) {
      DrawTextAtMm(pages.Canvas(), pages.Scale(), 82, 220, u"Fe");
    } else {
      DrawTextAtMm(pages.Canvas(), pages.Scale(), 82, 220, u"Fep");
      DrawTextAtMm(pages.Canvas(), pages.Scale(), 94, 220, u"Fef");
    }
  }
  for (int s = 0; s <= top; ++s) {
    DrawTextAtMm(pages.Canvas(), pages.Scale(), 25, kStoreyLabelY[s],
                 s == 0   ? u"１階"
                 : s == 1 ? u"２階"
                          : u"３階");
  }
  for (int row = 0; row < kRows; ++row) {
    if (StoreyOfRow(row) > top) continue;
    DrawTextAtMm(pages.Canvas(), pages.Scale(), 37, kLabelY[row],
                 DirectionOfRow(row) == 0 ? u"Ｘ" : u"Ｙ");
  }
  DrawFormTexts(pages, kOverallLabels);
}

void DrawCoverDeteriorationColumn(ReportPages& pages, int plan) {
  const int top = TopFloorOf(plan);
  const int method = gDiagnosisMethod;
  double value = 0;
  bool lowerTwoOnly = false;
  if (method == MethodGeneral ||
      (method == MethodNewVerification && gVerificationDeterioration == 0)) {
    value = plan == 0 ? gDeteriorationFactor : gRetrofitDeteriorationFactor;
  } else if (method == MethodNewVerification) {
    value = gVerificationDeterioration / 100.0;
    lowerTwoOnly = true;  // the verification method judges the lower two storeys only
  } else {
    return;
  }
  for (int row = 0; row < kRows; ++row) {
    const int s = StoreyOfRow(row);
    if (s > top || (lowerTwoOnly && s == 2)) continue;
    DrawTextAtMm(pages.Canvas(), pages.Scale(), 102, kLabelY[row], FormatW(u"%8.3f", value));
  }
}

void DrawCoverResults(ReportPages& pages, int plan) { CoverResults(pages, plan).Draw(); }
