/*
 * Draws a one-page result form from fixed tables of rules and texts, then writes the computed
 * figures into it. The scores come from the result tables of the current plan, as ((load × k +
 * walls) × rigidity) ÷ load, and are printed once as they are and once times a deterioration
 * factor. Nothing is stored: the helpers only read the shared settings and results, so these must
 * be calculated before the page is drawn. Rules come first, then texts by font group, then the
 * figures, and the dotted comment lines last.
 */
#include "report/sheets/verification_cover_page.h"

#include <span>

#include "calc/strength/calc_support.h"
#include "model/deterioration.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "report/page/report_page.h"
#include "report/sheets/cover_page.h"
#include "report/sheets/sheet_form.h"

namespace {

using plat::FormatW;

// Divides the snow factor to give the depth printed in the comment box: a factor of 0.39 prints as
// 0.39 ÷ 0.26 = 1.50 m.
constexpr double kSnowFactorPerMetre = 0.26;

// Rules are in page millimetres, two corner points each. The texts below and the row heights in
// kRowY are placed by hand against these boxes, so moving a box means moving its texts and figures
// too.
constexpr FormRule kRects[] = {{15, 45, 196, 168.5}, {32, 86, 75, 114},   {95, 96, 116, 103},
                               {141, 86, 184, 114},  {40, 119, 171, 153}, {17, 189, 192.5, 231},
                               {15, 246, 191, 273}};
constexpr FormRule kLines[] = {
    {39, 93, 75, 93},     {32, 100, 75, 100},   {39, 107, 75, 107},   {148, 93, 184, 93},
    {141, 100, 184, 100}, {148, 107, 184, 107}, {39, 86, 39, 114},    {53, 86, 53, 114},
    {148, 86, 148, 114},  {162, 86, 162, 114},  {40, 129, 171, 129},  {40, 135, 171, 135},
    {40, 141, 171, 141},  {40, 147, 171, 147},  {97, 119, 97, 153},   {15, 255, 103, 255},
    {113, 255, 191, 255}, {15, 264, 191, 264},  {42, 246, 42, 273},   {103, 246, 103, 264},
    {113, 246, 113, 264}, {139, 246, 139, 264}, {22, 53.5, 139, 53.5}};
// Kept apart from kLines because they are drawn with the dotted pen, after everything else.
constexpr FormRule kCommentLines[] = {{41, 196, 190, 196},
                                      {20, 203, 190, 203},
                                      {20, 210, 190, 210},
                                      {20, 217, 190, 217},
                                      {20, 224, 190, 224}};

constexpr FormText kTitle[] = {{57, 28, u"新耐震木造住宅検証法 結果表"}};
constexpr FormText kAreaHeading[] = {
    {22, 49, u"一般診断法に準じた方法（専門家による検証）による評点と判定"}};
// The four verdict bands take their wording from kVerdictTexts, while their score limits are
// written out here as plain text.
constexpr FormText kBodyTexts[] = {
    {23, 56,
     u"※一般診断法の診断表に示された各階・各方向の評点に、一般診断法に準じた方法における劣化度による低"},
    {23, 62,
     u"  減係数     （0.7、0.85、1.0 のいずれか）を乗じ、その最小値を一般診断法に準じた方法による上部構"},
    {23, 68, u"  造評点とする。"},
    {38, 76, u"一般診断法の診断表"},
    {82, 76, u"一般診断法に準じた方法における"},
    {146, 76, u"一般診断法に準じた方法"},
    {45, 80, u"による評点"},
    {89, 80, u"劣化度による低減係数"},
    {154, 80, u"による評点"},
    {84, 98, u"×"},
    {128, 98, u"＝"},
    {70, 115, u"一般診断法に準じた方法による評点と判定"},
    {49, 121, u"一般診断法に準じた方法による"},
    {110, 121, u"一般診断法に準じた方法による"},
    {63, 125, u"評 点"},
    {129, 125, u"判 定"},
    {42, 130, u"1.5 以上"},
    {99, 130, kVerdictTexts[VerdictSafe]},
    {42, 136, u"1.0 以上"},
    {99, 136, kVerdictTexts[VerdictProbablySafe]},
    {42, 142, u"0.7 以上1.0 未満"},
    {99, 142, kVerdictTexts[VerdictPossibleCollapse]},
    {42, 148, u"0.7 未満"},
    {99, 148, kVerdictTexts[VerdictHighCollapse]},
    {20, 192, u"コメント欄："},
    {19, 249, u"検証実施者"},
    {121, 249, u"主催者"},
    {23, 258, u"所 属"},
    {115, 258, u"講習修了番号"},
    {23, 267, u"連絡先"},
    {44, 267, u"〒"},
    {140, 267, u"TEL："},
    {107, 250, u"講"},
    {107, 254, u"習"},
    {107, 258, u"会"},
    // The storey and direction labels of both score tables.
    {34, 88, u"２"},
    {34, 95, u"階"},
    {34, 102, u"１"},
    {34, 108, u"階"},
    {143, 88, u"２"},
    {143, 95, u"階"},
    {143, 102, u"１"},
    {143, 108, u"階"},
    {41, 88, u"Ｘ方向"},
    {41, 95, u"Ｙ方向"},
    {41, 102, u"Ｘ方向"},
    {41, 108, u"Ｙ方向"},
    {150, 88, u"Ｘ方向"},
    {150, 95, u"Ｙ方向"},
    {150, 102, u"Ｘ方向"},
    {150, 108, u"Ｙ方向"}};
constexpr FormText kPurposeTexts[] = {
    {20, 171,
     u"  この新耐震木造住宅検証法は、昭和５６年６月から平成１２年５月までに建築された木造住宅で、リーフ"},
    {20, 177,
     u"レット（木造住宅の耐震性能チェック）により本検証法の対象となった建物について、効率的に耐震性能を"},
    {20, 183, u"検証することを目的として作成されたものです。"}};
constexpr FormText kNotes[] = {
    {55, 38,
     u"※本表に一般診断法の診断表とリーフレット（木造住宅の耐震性能チェック）等を添付してください"},
    {32, 158,
     u"※１ チェック４やチェック６から判定した一般診断法に準じた方法における劣化度による低減係数"},
    {32, 162, u"※２ 小数点第３位を切り捨て"},
    {17, 240, u"必要に応じて以下の欄をご使用ください。"}};
constexpr FormText kNoteMarks[] = {{37, 61.5, u"※１"}, {172, 80, u"※２"}};

// The fixed texts by their font's cell, height × width in mm.
struct TextGroup {
  double heightMm, widthMm;
  std::span<const FormText> texts;
};
// Body and purpose texts share the height of 3.5 mm but not the width, 1.75 against 1.8, so they
// need separate groups. Each group costs one font selection for all its texts.
const TextGroup kTextGroups[] = {{7, 3.5, kTitle},        {4, 2, kAreaHeading},
                                 {3.5, 1.75, kBodyTexts}, {3.5, 1.8, kPurposeTexts},
                                 {3, 1.5, kNotes},        {2.5, 1.25, kNoteMarks}};

// The rows of both tables: ２階 X, ２階 Y, １階 X, １階 Y.
constexpr double kRowY[4] = {88, 95, 102, 109};

// The deterioration factor of the verification method: the survey's (or the retrofit's) factor
// under the general method and its verification, unless a value from the leaflet's checks is
// chosen.
double VerificationDeterioration(int plan) {
  // Stays 1.0, which leaves the score unchanged, under any method other than the two tested below.
  double d = 1.0;
  if (gDiagnosisMethod == MethodGeneral || gDiagnosisMethod == MethodNewVerification) {
    // The retrofit's factor needs both its rule set to 1 and a plan other than 0; plan 0 keeps the
    // survey's factor.
    d = gRetrofitDeteriorationRule == 1 && plan != 0 ? gRetrofitDeteriorationFactor
                                                     : gDeteriorationFactor;
  }
  // The chosen value is a percentage, and 0 means that none was chosen. It replaces the factor
  // found above and is not multiplied with it: 85 gives 0.85 whatever the survey said.
  if (gDiagnosisMethod == MethodNewVerification && gVerificationDeterioration != 0)
    d = gVerificationDeterioration / 100.0;
  return d;
}

// The score of a storey and direction at the plain case: ((Qr × k + W) × E) ÷ Qr, 0 without Qr.
double StoreyScore(int p, int s, int d, bool snow) {
  // Load, wall total and rigidity must all come from the same snow case; only k is shared by both
  // cases. With Qr = 50, k = 0.2, W = 40 and E = 0.9 the score is (10 + 40) × 0.9 ÷ 50 = 0.90.
  const double qr = (snow ? gStoreyLoad41 : gStoreyLoad31)[p][s];
  if (qr == 0) return 0;
  const bool x = d == 0;
  const double k = (x ? gStoreyLoad03 : gStoreyLoad04)[p][s];
  const double w =
      (snow ? (x ? gWallTotals39 : gWallTotals40) : (x ? gWallTotals37 : gWallTotals38))[p][s][0];
  const double e = (snow ? (x ? gFloorRigidity02 : gFloorRigidity03)
                         : (x ? gFloorRigidity00 : gFloorRigidity01))[p][s][0];
  return (qr * k + w) * e / qr;
}

}  // namespace

// Returns 0 in every case, since the section is a single page. The pages object lives only for
// this call, and all drawing has to fall between its Begin and End.
int DrawVerificationCoverPage(double scale, int pageNumber) {
  const int plan = CurrentPlan();
  ReportPages pages(kSectionVerificationCover, scale, pageNumber);
  pages.Begin();
  ClearFormBrush(pages);
  SetFormPen(pages, 0.2);
  DrawFormRects(pages, kRects);
  DrawFormLines(pages, kLines);

  for (const TextGroup& group : kTextGroups) {
    SelectFormFont(pages, group.heightMm, group.widthMm);
    DrawFormTexts(pages, group.texts);
  }

  // The state the main window shows: with snow only when it shows the snow case.
  const bool snow = gSnowFactor != 0 && gSnowCase != 0;
  const double d = VerificationDeterioration(plan);
  SelectFormFont(pages, 3.5, 1.75);
  plat::Canvas& canvas = pages.Canvas();
  DrawTextAtMm(canvas, scale, 95, 98, FormatW(u"%7.2f", d));
  for (int row = 0; row < 4; ++row) {
    // Rows run from the upper storey down: rows 0 and 1 give storey index 1, rows 2 and 3 give
    // index 0. The remainder row % 2 is the direction, 0 for X and 1 for Y.
    const int storey = 1 - row / 2;
    // A storey the plan does not have is left blank: a 0.00 would read as its score.
    if (storey > TopFloorOf(plan)) continue;
    const double g = StoreyScore(plan, storey, row % 2, snow);
    DrawTextAtMm(canvas, scale, 57, kRowY[row], FormatW(u"%7.2f", CutForPrint(g, kCutTwoDecimals)));
    // The product uses the uncut score and is cut only for print, so it can differ from the
    // product of the two printed figures. A score of 1.299 prints as 1.29; times 0.85 it is 1.104
    // and prints 1.10, whereas 1.29 × 0.85 would print 1.09.
    DrawTextAtMm(canvas, scale, 166, kRowY[row],
                 FormatW(u"%7.2f", CutForPrint(g * d, kCutTwoDecimals)));
  }
  if (snow) {
    // Sits beside the comment label, just above the first dotted line at y = 196, and takes up the
    // start of that line.
    DrawTextAtMm(canvas, scale, 42, 192,
                 FormatW(u"積雪 %4.2fｍ", gSnowFactor / kSnowFactorPerMetre));
  }
  SetFormPen(pages, 0.2, plat::PenStyle::Dot);
  DrawFormLines(pages, kCommentLines);
  pages.End(false);
  return 0;
}
