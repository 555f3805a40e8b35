// The deterioration sheet, the cover's second page with the general method: the thirteen items
// of the survey as the method's printed form lists them, their existence and degradation points
// (on a retrofit plan also the degradation after the retrofit), the totals and the factor Ｄ.
#include <string>

#include "model/deterioration.h"
#include "platform/core/format.h"
#include "report/sheets/cover_page.h"
#include "report/sheets/sheet_form.h"

namespace {

using plat::FormatW;

constexpr int kNoItem = -1, kTotalsRow = -2;

struct SheetRow {
  std::u16string_view text;
  int item;             // DeteriorationItem, or none, or the totals
  double pointsOffset;  // mm below the row: an item of two rows stands between them
  double ruleX1, ruleX2;
};

// The blanks of the texts belong to the layout.
constexpr SheetRow kRows[] = {
    {u" 屋根 　　 金属板　　　　　　　変退色、さび、さび穴、ずれ、めくれがある", ItemRoof, 3, 33,
     150},
    {u"葺き材　　 瓦・スレート　　　　割れ、欠け、ずれ、欠落がある", kNoItem, 0, 18, 180},
    {u"  樋　　　 軒・呼び樋　　    　変退色、さび、割れ、ずれ、欠落がある", ItemGutter, 0, 33,
     180},
    {u"　　　　　 竪樋　　　　　　　　変退色、さび、割れ、ずれ、欠落がある", ItemDownpipe, 0, 18,
     180},
    {u"　　　　　 木製板、合板　　　　水浸み痕、こけ、割れ、抜け節、ずれ、腐朽がある", kNoItem, 0,
     33, 150},
    {u" 外壁 　　 窯業系サイディング　こけ、割れ、ずれ、欠落、シール切れがある", ItemOuterWall, 0,
     33, 150},
    {u"仕上げ　　 金属サイディング　　変退色、さび、さび穴、ずれ、めくれ、目地空き、シール切れがある",
     kNoItem, 0, 33, 150},
    {u"　　　　　 モルタル　　　　　　こけ、0.3mm以上の亀裂、剥落がある", kNoItem, 0, 18, 180},
    {u"　露出した躯体　               水浸み痕、こけ、腐朽、蟻道、蟻害がある", ItemExposedFrame, 0,
     18, 180},
    {u"バ　　　　 木製板、合板　　　　水浸み痕、こけ、割れ、抜け節、ずれ、腐朽がある", kNoItem, 0,
     33, 150},
    {u"ル 手すり  窯業系サイディング　こけ、割れ、ずれ、欠落、シール切れがある",
     ItemBalconyHandrail, 0, 33, 150},
    {u"コ   壁　  金属サイディング　　変退色、さび、さび穴、ずれ、めくれ、目地空き、シール切れがある",
     kNoItem, 0, 33, 180},
    {u"ニ　　　　 外壁との接合部　　　外壁面との接合部に亀裂、隙間、緩み、シール切れ・剥離がある",
     ItemBalconyJoint, 0, 23, 180},
    {u"｜ 床排水　　　　　　　　　　  壁面を伝って流れている、または排水の仕組みが無い",
     ItemBalconyDrain, 0, 18, 180},
    {u"内 一般室  内壁、窓下　　　　　水浸み痕、はがれ、亀裂、カビがある", ItemInnerWall, 0, 23,
     180},
    {u"壁 浴室　  タイル壁　　　　　　目地の亀裂、タイルの割れがある", ItemBath, 3, 33, 150},
    {u"　　　　   タイル以外　　　　　水浸み痕、変色、亀裂、カビ、腐朽、蟻害がある", kNoItem, 0, 18,
     180},
    {u"　 床面　  一般室　　　　　　　傾斜、過度の振動、床鳴りがある", ItemFloorSurface, 0, 33,
     180},
    {u"床　　　　 廊下　　　　　　　　傾斜、過度の振動、床鳴りがある", ItemCorridor, 0, 23, 180},
    {u"　 床下　　　　　　　　　　　  基礎の亀裂や床下部材に腐朽、蟻道、蟻害がある", ItemUnderfloor,
     0, 18, 180},
    {u"　　　　　　　　　　　　　　　　　　　　　　合　　計", kTotalsRow, 0, 18, 180},
};

// The frame's verticals, from the top of the table T = 25 mm: the rules of the part, the
// material and the points columns.
constexpr FormRule kVerticals[] = {{18, 32.5, 180, 32.5},     {18, 32.5, 18, 174.5},
                                   {33, 32.5, 33, 86.5},      {33, 92.5, 33, 116.5},
                                   {33, 122.5, 33, 158.5},    {23, 92.5, 23, 158.5},
                                   {59.5, 32.5, 59.5, 158.5}, {150, 32.5, 150, 164.5},
                                   {165, 32.5, 165, 164.5},   {180, 32.5, 180, 174.5}};

std::u16string Points(bool retrofit, int exist, int degrade, int retrofitDegrade) {
  return retrofit ? FormatW(u"%3i       %3i (%2i)", exist, degrade, retrofitDegrade)
                  : FormatW(u"%3i       %3i", exist, degrade);
}

}  // namespace

void DrawDeteriorationSheet(ReportPages& pages, int plan) {
  const double scale = pages.Scale();
  plat::Canvas& canvas = pages.Canvas();
  ClearFormBrush(pages);
  SelectFormFont(pages, 3, 1.3);
  SetFormPen(pages, 0.2);
  const bool retrofit = plan != 0;
  int exist = 0, degrade = 0, retrofitDegrade = 0;
  for (int i = 0; i < kDeteriorationItems; ++i) {
    exist += gDeteriorationExistPoints[i];
    degrade += gDeteriorationDegradePoints[i];
    retrofitDegrade += gRetrofitDegradePoints[i];
  }
  int y = 10 + 15;
  DrawTextAtMm(canvas, scale, 20, y, u"劣化度による低減係数");
  y += 9;
  DrawTextAtMm(canvas, scale, 20, y, u" 部位 　　 材料、部材等　　　　劣化事象");
  DrawTextAtMm(canvas, scale, 153, y, u"存在点数  劣化点数");
  DrawLineAtMm(canvas, scale, 18, 38.5, 180, 38.5);
  for (const SheetRow& row : kRows) {
    y += 6;
    DrawTextAtMm(canvas, scale, 20, y, row.text);
    if (row.item == kTotalsRow) {
      DrawTextAtMm(canvas, scale, 155, y, Points(retrofit, exist, degrade, retrofitDegrade));
    } else if (row.item != kNoItem) {
      const int i = row.item;
      DrawTextAtMm(canvas, scale, 155, y + row.pointsOffset,
                   Points(retrofit, gDeteriorationExistPoints[i], gDeteriorationDegradePoints[i],
                          gRetrofitDegradePoints[i]));
    }
    DrawLineAtMm(canvas, scale, row.ruleX1, y + 4.5, row.ruleX2, y + 4.5);
  }
  y += 8;
  DrawTextAtMm(
      canvas, scale, 20, y,
      u"劣化度による低減係数　                                   Ｄ＝１－（劣化点数／存在点数）＝");
  DrawTextAtMm(canvas, scale, 160, y,
               retrofit
                   ? FormatW(u"%5.3f (%5.3f)", gDeteriorationFactor, gRetrofitDeteriorationFactor)
                   : FormatW(u"%5.3f", gDeteriorationFactor));
  DrawFormLines(pages, kVerticals);
  DrawLineAtMm(canvas, scale, 18, y + 6.5, 180, y + 6.5);
}
