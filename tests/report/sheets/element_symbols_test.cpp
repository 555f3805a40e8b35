// The columns of the wall-strength and wall-quantity sheets that print a name or symbol for a
// code: the wall type, 仕様記号, joint make-up, foundation class, deterioration and the
// retrofit number, cell by cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/strength/house_builder.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "report/sheets/wall_quantity_page.h"
#include "report/sheets/wall_strength_page.h"
#include "retrofit_house.h"
#include "sheet_pages.h"

namespace {

using sheettest::Page;
using testhouse::HouseBuilder;

class ElementSymbols : public sheettest::SheetPages {
 protected:
  ElementSymbols() : SheetPages(kSectionWallStrength, DrawWallStrengthPage) {}

  // The first row of a section whose text begins with `start`, over all its pages.
  static std::u16string RowOf(int section, std::u16string_view start) {
    for (const Page& page : sheettest::PreviewPages(section))
      for (const std::u16string& text : page)
        if (text.starts_with(start)) return text;
    return u"(none)";
  }
  // The 16 places of the 仕様記号 field: after the direction, retrofit number, line, two end
  // labels and the ten places of the wall type.
  static std::u16string SymbolsOf(const std::u16string& row) { return row.substr(39, 16); }

  // A storey of one boarded wall from X0 to X2 on Y10, computed with `method`; the wall.
  static WallRecord& OneBoardedWall(int method = 0) {
    HouseBuilder h(1);
    h.Rect(0, 0, 6, 6, 10, 0).ColumnsOnGrid(0, 0, 6, 6, 10);
    h.Wall(0, 0, 10, 2, 10, [](WallRecord& w) { w.boardLeft = testhouse::kBoardP1; });
    gEvaluationMethod = method;
    h.Recompute();
    sheettest::LabelGrid();
    return gWalls[0][0][0];
  }
  // That wall's row on a section's sheet.
  static std::u16string WallRow(int section) {
    return RowOf(section, u" Ｘ      Y10    X0     X2 ");
  }
};

// Every brace item 0..10 with each of its four ends, one way and crosswise, on both sheets: the
// symbol of the catalogue row the item stands for, "W" in the next place for a crosswise brace
// of item 2 or more, "*" in the place after it for the nailed or unsecured variant; then every
// clay row's symbol in its own place, before the right board's.
TEST_F(ElementSymbols, EveryBraceItemAndEndPrintsItsOwnSymbolOnBothSheets) {
  // By item and BraceEnd (くぎ打, 1.5, 2.0, 規定): the brace's two places, the "W" place and
  // the "*" place of a one-way brace.
  const char16_t* oneWay[11][4] = {
      {u"    ", u"    ", u"    ", u"    "},
      {u"??  ", u"??  ", u"??  ", u"??  "},
      {u"BT  ", u"BT  ", u"BT  ", u"BT  "},
      {u"B1  ", u"B1  ", u"B1  ", u"B1  "},
      {u"B2 *", u"B2  ", u"B2  ", u"B2  "},
      {u"B3 *", u"B3 *", u"B3  ", u"B3  "},
      {u"B4 *", u"B4 *", u"B4 *", u"B4  "},
      {u"Ba  ", u"Ba  ", u"Ba  ", u"Ba  "},
      {u"Bb  ", u"Bb  ", u"Bb  ", u"Bb  "},
      {u"B5  ", u"B5  ", u"B5  ", u"B5  "},
      {u"B5  ", u"B5  ", u"B5  ", u"B5  "}};
  // The board keeps the wall's strength and multiplier, so that both sheets list it whatever
  // the brace; the sheets read the brace from the wall itself.
  WallRecord& w = OneBoardedWall();
  for (int item = 0; item <= 10; ++item) {
    for (int end = 0; end < 4; ++end) {
      for (const int direction : {BraceOneWay, BraceCross}) {
        w.brace = item, w.braceEnd = end, w.braceDirection = direction;
        std::u16string brace = oneWay[item][end];
        if (direction == BraceCross && item > 1) brace[2] = u'W';
        const std::u16string expected = u" P1 " + brace + u"        ";
        for (const int section : {kSectionWallStrength, kSectionWallQuantity}) {
          SCOPED_TRACE(::testing::Message() << "section " << section << " item " << item
                                            << " end " << end << " direction " << direction);
          const std::u16string row = WallRow(section);
          ASSERT_GE(row.size(), 55u) << plat::Utf16ToUtf8(row);
          EXPECT_EQ(SymbolsOf(row), expected) << plat::Utf16ToUtf8(row);
        }
      }
    }
  }
  // The clay wall's and the right board's places: each clay row with its symbol.
  const char16_t* clays[6] = {u"  ", u"??", u"T1", u"T2", u"T3", u"T4"};
  w.brace = 0, w.boardLeft = 0, w.boardRight = testhouse::kBoardP1;
  for (int clay = 0; clay < 6; ++clay) {
    w.clayWall = clay;
    for (const int section : {kSectionWallStrength, kSectionWallQuantity}) {
      const std::u16string row = WallRow(section);
      ASSERT_GE(row.size(), 55u) << plat::Utf16ToUtf8(row);
      EXPECT_EQ(SymbolsOf(row), u"         " + std::u16string(clays[clay]) + u" P1  ")
          << "section " << section << " clay " << clay;
    }
  }
}

// Every wall type code on both sheets, and every joint make-up, foundation class and
// deterioration on the wall-strength sheet, each printed in its own place of the row: the wall
// type's name filled out to ten places with U+3000, the others right-aligned in four or five.
TEST_F(ElementSymbols, EveryCodeOfARowPrintsItsOwnName) {
  const char16_t* wallTypes[16] = {
      u"外周壁無開口壁",   u"外周壁マド＜１ｍ", u"外周壁マド＜２ｍ", u"外周壁マド＞２ｍ",
      u"外周壁戸＜１ｍ",   u"外周壁戸＜２ｍ",   u"外周壁戸＞２ｍ",   u"外周壁全開口壁",
      u"間仕切壁無開口壁", u"間仕切壁マド＜１ｍ", u"間仕切壁マド＜２ｍ", u"間仕切壁マド＞２ｍ",
      u"間仕切壁戸＜１ｍ", u"間仕切壁戸＜２ｍ", u"間仕切壁戸＞２ｍ", u"間仕切壁全開口壁"};
  const char16_t* joints[4] = {u"  告示", u"  ＶＰ", u"  釘通", u"  釘打"};
  const char16_t* foundations[3] = {u"   基Ⅰ", u"   基Ⅱ", u"   基Ⅲ"};
  const char16_t* deteriorations[3] = {u"  劣化", u"  部分", u"  なし"};
  WallRecord& w = OneBoardedWall();
  WallResult& r = gWallResults[0][0][0];
  for (int code = 0; code < 16; ++code) {
    r.wallTypeCode = code;
    std::u16string expected = wallTypes[code];
    expected.resize(10, u'\u3000');
    for (const int section : {kSectionWallStrength, kSectionWallQuantity})
      EXPECT_EQ(WallRow(section).substr(29, 10), expected) << "section " << section << " type " << code;
  }
  for (int j = 0; j < 4; ++j) {
    r.jointClass = j;
    EXPECT_EQ(WallRow(kSectionWallStrength).substr(86, 4), joints[j]) << j;
  }
  for (int f = 0; f < 3; ++f) {
    r.foundationClass = f;
    EXPECT_EQ(WallRow(kSectionWallStrength).substr(91, 5), foundations[f]) << f;
  }
  for (int d = 0; d < 3; ++d) {
    w.deterioration = d;
    EXPECT_EQ(WallRow(kSectionWallStrength).substr(102, 4), deteriorations[d]) << d;
  }
}

// The note under a row on the wall-strength sheet: each furring of each face and each height that
// is set, in their order, and nothing for a wall without either.
TEST_F(ElementSymbols, EveryFurringAndHeightHasItsNote) {
  WallRecord& w = OneBoardedWall();
  const auto note = [] {
    const Page page = sheettest::PreviewPages(kSectionWallStrength).front();
    for (std::size_t i = 0; i + 1 < page.size(); ++i)
      if (page[i].starts_with(u" Ｘ      Y10 ")) return page[i + 1];
    return std::u16string(u"(none)");
  };
  EXPECT_TRUE(note().starts_with(std::u16string(146, u' ') + u"小計-")) << "no note";
  const struct {
    int left, right;
    const char16_t* text;
  } furrings[] = {{FurringN75, FurringNone, u"  左上面材胴縁75下地"},
                  {Furring, FurringNone, u"  左上面材胴縁下地"},
                  {FurringNone, FurringN75, u"  右下面材胴縁75下地"},
                  {FurringNone, Furring, u"  右下面材胴縁下地"},
                  {Furring, FurringN75, u"  左上面材胴縁下地  右下面材胴縁75下地"}};
  for (const auto& f : furrings) {
    w.furringLeft = f.left, w.furringRight = f.right;
    EXPECT_EQ(note(), f.text) << f.left << " " << f.right;
  }
  w.furringLeft = w.furringRight = FurringNone;
  double WallRecord::*heights[] = {&WallRecord::wallHeight, &WallRecord::braceHeight,
                                   &WallRecord::clayHeight, &WallRecord::boardLeftHeight,
                                   &WallRecord::boardRightHeight};
  const char16_t* names[] = {u"  壁の高さ＝2.730", u"  筋かいの高さ＝2.730",
                             u"  土塗り壁の高さ＝2.730", u"  左上面材の高さ＝2.730",
                             u"  右下面材の高さ＝2.730"};
  for (int k = 0; k < 5; ++k) {
    w.*heights[k] = 2.73;
    EXPECT_EQ(note(), names[k]) << k;
    w.*heights[k] = 0;
  }
  w.furringRight = Furring, w.clayHeight = 2.5, w.wallHeight = 2.6;
  EXPECT_EQ(note(), u"  右下面材胴縁下地  壁の高さ＝2.600  土塗り壁の高さ＝2.500");
}

// The columns of the traditional method by their deterioration: 劣化, 部分 and なし with the
// factors 0.00, 0.50 and 1.00 under 係数 and 最小低減係数, and the strength and stiffness as
// reduced by them.
TEST_F(ElementSymbols, EveryColumnDeteriorationTakesItsFactor) {
  OneBoardedWall(1);
  for (int i = 0; i < gColumnCount[0][0]; ++i) gColumnResults[0][0][i].ColumnStrengthX = 0;
  gColumnResults[0][0][0].ColumnStrengthX = 2.0, gColumnResults[0][0][0].ColumnStiffnessX = 300;
  const char16_t* tails[3] = {u"劣化  0.00  0.00   0.000          0.000     0",
                              u"部分  0.50  0.50   1.000          1.000   150",
                              u"なし  1.00  1.00   2.000          2.000   300"};
  for (int d = 0; d < 3; ++d) {
    gColumns[0][0][0].deterioration = d;
    const Page page = sheettest::PreviewPages(kSectionWallStrength).front();
    std::u16string row = u"(none)";
    for (std::size_t i = page.size() - 1; i > 0; --i)  // the X list's, the first
      if (page[i - 1] == u"柱の耐力") row = page[i];
    EXPECT_TRUE(row.ends_with(tails[d])) << d << " " << plat::Utf16ToUtf8(row);
  }
  gEvaluationMethod = 0;
}

// On a retrofit plan's wall-strength sheet each changed wall carries "( n)" with its retrofit
// number and every other wall's cell is blank, also an unchanged wall listed after a changed
// one; the storey without changes has no number at all.
TEST_F(ElementSymbols, OnlyTheChangedWallsOfARetrofitPlanCarryTheirNumber) {
  ASSERT_TRUE(testhouse::BuildRetrofitHouse());
  ASSERT_EQ(gCurrentPlan, 1);
  // The house boards walls 1 and 5 of the ground storey in the retrofit plan, nothing else.
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < gWallCount[1][s]; ++i)
      EXPECT_EQ(gWallResults[1][s][i].RetrofitChangeFlags != 0, s == 0 && (i == 1 || i == 5))
          << s << " " << i;
  sheettest::LabelGrid();
  const std::vector<Page> pages = sheettest::PreviewPages(kSectionWallStrength);
  ASSERT_EQ(pages.size(), 2u);
  for (int s = 0; s < 2; ++s) {
    // The rows in list order: X walls, then Y walls, each printed wall once (none is diagonal).
    std::vector<int> walls;
    for (const bool alongX : {true, false}) {
      const int count = alongX ? gWallListCountX[1][s] : gWallListCountY[1][s];
      for (int k = 0; k < count; ++k) {
        const int i = (alongX ? gWallListX : gWallListY)[1][s][k];
        if (gWallResults[1][s][i].baseStrength[0] != 0) walls.push_back(i);
      }
    }
    std::vector<std::u16string> rows;
    for (const std::u16string& text : pages[s])
      if (text.starts_with(u" Ｘ ") || text.starts_with(u" Ｙ ")) rows.push_back(text);
    ASSERT_EQ(rows.size(), walls.size()) << s;
    int numbered = 0;
    bool blankAfterNumber = false;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const WallResult& r = gWallResults[1][s][walls[k]];
      const bool changed = s == 0 && (walls[k] == 1 || walls[k] == 5);
      const std::u16string cell = rows[k].substr(3, 4);
      SCOPED_TRACE(::testing::Message() << "storey " << s << " wall " << walls[k] << " row "
                                        << plat::Utf16ToUtf8(rows[k]));
      if (changed) {
        EXPECT_GT(r.RetrofitWallNumber, 0);
        EXPECT_EQ(cell, plat::FormatW(u"(%2i)", r.RetrofitWallNumber));
        ++numbered;
      } else {
        EXPECT_EQ(cell, u"    ");
        blankAfterNumber |= k > 0 && rows[k - 1][3] == u'(';
      }
    }
    EXPECT_EQ(numbered, s == 0 ? 2 : 0);
    if (s == 0) {
      EXPECT_TRUE(blankAfterNumber) << "an unchanged wall follows a changed one";
    }
  }
}

}  // namespace
