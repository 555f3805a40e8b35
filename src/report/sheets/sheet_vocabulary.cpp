#include "report/sheets/sheet_vocabulary.h"

#include "calc/strength/calc_support.h"
#include "model/catalogue_tables.h"
#include "model/element_records.h"
#include "platform/core/format.h"
#include "report/page/report_page.h"

namespace {

// The use (床, 吹抜部, 跳出バルコニー, 屋根, 軒庇, 小屋裏収納, 最大矩形, 独立荷重) and the weight
// class (個別荷重, 軽い, 重い, 非常に重い, none) of each roof/floor type.
constexpr int gWeightTypeUse[kRoofFloorTypes] = {0, 1, 2, 3, 3, 5, 6, 7, 3, 3,
                                                 4, 4, 4, 4, 0, 0, 0, 2, 2, 2};
constexpr int gWeightTypeClass[kRoofFloorTypes] = {1, 4, 1, 1, 2, 4, 4, 4, 3, 0,
                                                   1, 2, 3, 0, 2, 3, 0, 2, 3, 0};
constexpr std::u16string_view gWeightTypeNames[8] = {u"床",   u"吹抜部",   u"跳出バルコニー",
                                                     u"屋根", u"軒庇",     u"小屋裏収納",
                                                     u"最大矩形", u"独立荷重"};
constexpr std::u16string_view gWeightClassPrefixes[5] = {u"個別荷重の", u"軽い", u"重い",
                                                         u"非常に重い", u""};

std::u16string SymbolOf(const WallElementRecord* rows, int count, int row) {
  return rows[TableIndex(row, count)].symbol;
}

// The brace symbol of an item and its end, and whether the row is the nailed variant.
std::u16string BraceSymbol(int item, int end, bool& nailed) {
  int row = -1;
  nailed = false;
  if (item >= 0 && item <= 3) row = item;
  if (item == 4) row = end != BraceEndNailed ? 4 : 5, nailed = end == BraceEndNailed;
  if (item == 5) row = end >= BraceEnd20 ? 6 : 7, nailed = end < BraceEnd20;
  if (item == 6) row = 8, nailed = end != BraceEndStandard;
  if (item >= 7 && item <= 10) row = item + 2;
  return row < 0 ? u"" : SymbolOf(gBraceElements, kBraceRows, row);
}

}  // namespace

const std::u16string_view gWallTypeNames[16] = {
    u"外周壁無開口壁",   u"外周壁マド＜１ｍ", u"外周壁マド＜２ｍ", u"外周壁マド＞２ｍ",
    u"外周壁戸＜１ｍ",   u"外周壁戸＜２ｍ",   u"外周壁戸＞２ｍ",   u"外周壁全開口壁",
    u"間仕切壁無開口壁", u"間仕切壁マド＜１ｍ", u"間仕切壁マド＜２ｍ", u"間仕切壁マド＞２ｍ",
    u"間仕切壁戸＜１ｍ", u"間仕切壁戸＜２ｍ", u"間仕切壁戸＞２ｍ", u"間仕切壁全開口壁"};

const std::u16string_view gGableShapeNames[4] = {u"片流れ", u"両流れ", u"ﾊﾟﾗﾍﾟｯﾄ", u""};

const std::u16string_view gDeteriorationLabels[3] = {u"劣化", u"部分", u"なし"};
const std::u16string_view gJointSpecNames[4] = {u"告示", u"ＶＰ", u"釘通", u"釘打"};
const std::u16string_view gFoundationClassLabels[3] = {u"基Ⅰ", u"基Ⅱ", u"基Ⅲ"};

std::u16string WallElementSymbols(const WallRecord& w) {
  bool nailed = false;
  const std::u16string brace = BraceSymbol(w.brace, w.braceEnd, nailed);
  std::u16string text = u" " + SymbolOf(gBoardElements, kBoardRows, w.boardLeft) + u" " + brace;
  text += w.brace > 1 && w.braceDirection == BraceCross ? u"W" : u" ";
  text += nailed ? u"*" : u" ";
  text += u" " + SymbolOf(gClayWallElements, kClayWallRows, w.clayWall) + u" " +
          SymbolOf(gBoardElements, kBoardRows, w.boardRight);
  return text;
}

std::u16string RoofFloorTypeName(int type) {
  const int t = TableIndex(type, kRoofFloorTypes);
  std::u16string name(gWeightClassPrefixes[gWeightTypeClass[t]]);
  name += gWeightTypeNames[gWeightTypeUse[t]];
  return name;
}

void DrawRoofFloorLegend(ReportPages& pages, bool halfWidthBalcony) {
  constexpr std::u16string_view kBalcony = u"跳出バルコニー";
  for (int t = 0; t < kRoofFloorTypes; ++t) {
    std::u16string name = RoofFloorTypeName(t);
    if (const std::size_t at = name.find(kBalcony); halfWidthBalcony && at != name.npos)
      name.replace(at, kBalcony.size(), u"跳出ﾊﾞﾙｺﾆｰ");
    DrawTextAtMm(pages.Canvas(), pages.Scale(), 150, 40 + 5 * t,
                 plat::FormatW(u"(%i):%s", t, name));
  }
}
