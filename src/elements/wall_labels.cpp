/*
 * Builds the texts beside a wall and places them parallel to it. DrawWallLabels first settles
 * whether the wall is labelled at all, then gets its strength from StrengthValue, derives reading
 * directions from the frame and draws each text through one local function. WallSymbolText joins
 * the catalogue symbols, using BraceLabelOf to turn the brace item and its end fixing into a table
 * row.
 */
#include "elements/wall_labels.h"

#include <cmath>
#include <string>

#include "catalogue/catalogue_rows.h"
#include "catalogue/wall_lookups.h"
#include "elements/wall_controls.h"
#include "model/catalogue_tables.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"

namespace {

constexpr double kPi = 3.141592654;
constexpr int kCellHeight = 12;

template <int Rows>
void AppendSymbol(std::u16string& text, const WallElementRecord (&table)[Rows], int row) {
  // Row 0 stands for no element and adds nothing; row 1, the unknown element, does add its symbol.
  if (row > 0 && row < Rows) text += CatalogueText(table[row].symbol);
}

// The brace row a label names, and whether its ends count as nailed; -1 for no brace.
struct BraceLabel {
  int row = -1;
  bool nailedEnds = false;
};

BraceLabel BraceLabelOf(int item, int end) {
  if (item <= 0 || item >= kBraceItems) return {};
  bool nailedEnds = false;
  // The heavier the item number, the more end fixings count as nailed: item 4 accepts one, item 5
  // two and item 6 three. Other items are never marked.
  if (item == 4) nailedEnds = end == BraceEndNailed;
  if (item == 5) nailedEnds = end == BraceEndNailed || end == BraceEnd15;
  if (item == 6) nailedEnds = end == BraceEndNailed || end == BraceEnd15 || end == BraceEnd20;
  return {BraceItemRow(item, nailedEnds), nailedEnds};
}

// The value written under a wall: its base strength, or the reduced one where that is shown.
double StrengthValue(const WallRecord& w, const WallResult& result, const WallResultExtra& extra) {
  const bool reduced = gShowWallReduction == 1 || (gDiagnosisMethod == MethodGeneral &&
                                                   gOtherElementsBasis == 0 && w.opening != 0);
  if (reduced) {
    // Without an effective length the value is 0, which DrawWallLabels leaves unwritten.
    if (result.effectiveLength == 0) return 0;
    // The snow result is used only when both the factor and the case are set.
    if (gSnowFactor == 0 || gSnowCase == 0) return result.reducedStrength[CaseUndirected];
    return extra.snowReducedStrength[CaseUndirected];
  }
  return GetWallBaseStrength(w.opening, w.noStrength, w.brace, w.braceEnd, w.braceDirection,
                             w.clayWall, w.boardLeft, w.boardRight, w.furringLeft, w.furringRight,
                             w.wallHeight, w.braceHeight, w.clayHeight, w.boardLeftHeight,
                             w.boardRightHeight, result.effectiveLength, 0, gCurrentFloor);
}

}  // namespace

std::u16string WallSymbolText(const WallRecord& w) {
  // The order is left board, brace with its marks, clay wall, right board. With the starting
  // catalogue, board 3, no brace, clay wall 3 and board 21 give "P1T2G1".
  std::u16string text;
  AppendSymbol(text, gBoardElements, w.boardLeft);
  const BraceLabel brace = BraceLabelOf(w.brace, w.braceEnd);
  if (brace.row >= 0) text += CatalogueText(gBraceElements[brace.row].symbol);
  if (w.brace > 1 && w.braceDirection == BraceCross) text += u"W";
  if (brace.nailedEnds) text += u"*";
  AppendSymbol(text, gClayWallElements, w.clayWall);
  AppendSymbol(text, gBoardElements, w.boardRight);
  return text;
}

void DrawWallLabels(plat::Canvas& canvas, const WallRecord& w, const WallResult& result,
                    const WallResultExtra& extra, const WallFrame& f) {
  if (gElementMode != ModeWalls) return;
  if (w.opening != 0 && gDiagnosisMethod == MethodGeneral && gOtherElementsBasis != 0) return;
  const double v = StrengthValue(w, result, extra);
  // Zero or less leaves the text empty. The width of five pads short values, so 2.4 becomes "
  // 2.40".
  const std::u16string value = v > 0 ? plat::FormatW(u"%5.2f", v) : std::u16string();
  const std::u16string number = result.RetrofitWallNumber != 0
                                    ? plat::FormatW(u"[%2i]", result.RetrofitWallNumber)
                                    : std::u16string();
  // Unit vectors across the wall (down the screen, or right) and along it (towards larger x,
  // or up), whichever way the wall was entered.
  const double c = std::abs(f.l * std::cos(f.theta));
  double d = std::abs(-f.l * std::sin(f.theta));
  // A wall that falls to the right on screen needs the sideways part reversed. At 45° it gets n =
  // (-0.71, 0.71) and t = (0.71, 0.71); a vertical wall keeps n = (1, 0) and t = (0, -1).
  const bool fallsRight = (f.P1.x < f.P2.x && f.P1.y < f.P2.y) || (f.P1.x > f.P2.x && f.P1.y > f.P2.y);
  if (fallsRight) d = -d;
  const Vec n = Vec{d, c} / f.l, t = Vec{c, -d} / f.l;

  // Escapement counts tenths of a degree counterclockwise while theta grows clockwise on screen,
  // hence the minus: a vertical wall's -90° gives about 900, text reading upwards. The font must
  // be set before the text widths are measured.
  canvas.font.log = plat::LogFont{.height = kCellHeight,
                                  .width = 6,
                                  .escapement = static_cast<int>(-f.theta * 180 / kPi * 10)};
  canvas.font.color = 0x000000;
  canvas.brush.SetColor(gPaperColour);
  canvas.brush.SetStyle(plat::BrushStyle::Clear);
  const Vec middle = (f.P1 + f.P2) / 2;
  // Centres the text on the anchor along the wall and lifts it by `cell` across it. On a
  // horizontal wall, a text 24 wide at (100, 50) with cell 12 starts at (88, 38) and so ends at
  // the anchor's height; cell 0 lets it hang below.
  const auto draw = [&](const std::u16string& text, Vec anchor, double cell) {
    const int w = canvas.TextWidth(text) / 2;
    const int ox = static_cast<int>(w * t.x + cell * n.x), oy = static_cast<int>(w * t.y + cell * n.y);
    canvas.TextOut(static_cast<int>(anchor.x - ox), static_cast<int>(anchor.y - oy), text);
  };
  const Vec upper = middle - (1.5 * f.l) * n;
  // A switch is on at 1 only, as its box shows it.
  if (gShowWallElements != 1 && !number.empty()) draw(number, upper, kCellHeight);
  if (gShowWallElements == 1) {
    const std::u16string symbols = WallSymbolText(w);
    if (!symbols.empty()) draw(symbols, upper, kCellHeight);
  }
  // The extra five pixels go right and down on the sheet, whatever the wall's direction.
  const Vec lower = middle + f.l * n + Vec{5, 5};
  if (gShowWallStrength == 1 && !value.empty()) draw(value, lower, 0);
}
