/*
 * Turns wall records and table codes into the text that calculation sheets print. The wall text
 * joins catalogue symbols looked up by the record's codes, with marks or blanks between them. The
 * legend takes its labels from RoofFloorLabel and writes them straight onto the page's canvas.
 */
#include "report/sheets/sheet_vocabulary.h"

#include "calc/strength/calc_support.h"
#include "model/catalogue_tables.h"
#include "model/element_records.h"
#include "platform/core/format.h"
#include "report/figure/figure_symbols.h"
#include "report/page/report_page.h"

namespace {

std::u16string SymbolOf(const WallElementRecord* rows, int count, int row) {
  return rows[TableIndex(row, count)].symbol;
}

// The brace symbol of an item and its end, as the plan figure marks it, and whether the row is
// the nailed variant; an item outside the list has no symbol.
std::u16string BraceSymbol(int item, int end, bool& nailed) {
  // Cleared before the range test, so that an item outside 0 to 10 also leaves the caller's flag
  // false.
  nailed = false;
  if (item < 0 || item > 10) return u"";
  return SymbolOf(gBraceElements, kBraceRows, BraceRowOf(item, end, nailed));
}

}  // namespace

const std::u16string_view gJointSpecNames[4] = {u"告示", u"ＶＰ", u"釘通", u"釘打"};

std::u16string WallElementSymbols(const WallRecord& w) {
  bool nailed = false;
  const std::u16string brace = BraceSymbol(w.brace, w.braceEnd, nailed);
  std::u16string text = u" " + SymbolOf(gBoardElements, kBoardRows, w.boardLeft) + u" " + brace;
  // A blank stands in for a missing cross or nailed mark, so both variants take the same number of
  // characters.
  text += w.brace > 1 && w.braceDirection == BraceCross ? u"W" : u" ";
  text += nailed ? u"*" : u" ";
  text += u" " + SymbolOf(gClayWallElements, kClayWallRows, w.clayWall) + u" " +
          SymbolOf(gBoardElements, kBoardRows, w.boardRight);
  return text;
}

void DrawRoofFloorLegend(ReportPages& pages, bool halfWidthBalcony) {
  constexpr std::u16string_view kBalcony = u"跳出バルコニー";
  for (int t = 0; t < kRoofFloorTypes; ++t) {
    std::u16string name = RoofFloorLabel(t);
    if (const std::size_t at = name.find(kBalcony); halfWidthBalcony && at != name.npos)
      name.replace(at, kBalcony.size(), u"跳出ﾊﾞﾙｺﾆｰ");
    // Type 3, for example, lands at y = 40 + 5 × 3 = 55 mm.
    DrawTextAtMm(pages.Canvas(), pages.Scale(), 150, 40 + 5 * t,
                 plat::FormatW(u"(%i):%s", t, name));
  }
}
