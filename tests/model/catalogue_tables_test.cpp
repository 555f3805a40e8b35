/*
 * Compares the catalogue's global tables with values written out here, row by row: clay walls,
 * braces, boards, the one-way braces, and the floor and horizontal brace specifications. The row
 * index is what identifies an element, so the order of the expected rows matters as much as their
 * numbers. The tests read the live tables, so code in the same program that changes a row has to
 * put it back before they run.
 */
#include "model/catalogue_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One expected element. Table and index together locate it, because a symbol is not unique: brace
// rows 4 and 5 both carry B2 and differ in their nailing.
struct Row {
  const WallElementRecord* table;
  int row;
  std::u16string symbol;
  std::u16string name;
  double baseStrength, stiffness, multiplier;
  // `diagnosisOnly` is 0 or 1. `mounting` runs from 0 to 3 in the rows below: 1 for the two 川の字
  // boards on 大壁 (rows 6 and 24), 2 for the 真壁 boards and the ﾗｽﾎﾞｰﾄﾞ rows, 3 for the two on 胴縁.
  int diagnosisOnly, mounting;
};

TEST(CatalogueTables, PredefinedRowsHoldTheirStartValues) {
  // Every defined row of the three element tables, as the catalogue's tables give them.
  const Row rows[] = {
      {gClayWallElements, 0, u"  ", u"無し", 0, 0, 0, 0, 0},
      {gClayWallElements, 1, u"??", u"不明", 0, 0, 0, 0, 0},
      {gClayWallElements, 2, u"T1", u"4～5cm", 2.4, 480, 0, 1, 0},
      {gClayWallElements, 3, u"T2", u"5～7cm", 2.8, 560, 0.5, 1, 0},
      {gClayWallElements, 4, u"T3", u"7～9cm", 3.5, 680, 0.5, 0, 0},
      {gClayWallElements, 5, u"T4", u"9cm～", 3.9, 750, 0.5, 0, 0},
      {gBraceElements, 0, u"  ", u"無し", 0, 0, 0, 0, 0},
      {gBraceElements, 1, u"??", u"不明", 0, 0, 0, 0, 0},
      {gBraceElements, 2, u"BT", u"9mmφ", 1.6, 210, 1, 0, 0},
      {gBraceElements, 3, u"B1", u"15x90", 1.6, 320, 1, 1, 0},
      {gBraceElements, 4, u"B2", u"30x90", 2.4, 480, 1.5, 0, 0},
      {gBraceElements, 5, u"B2", u"30x90くぎ打ち", 1.9, 390, 1.5, 1, 0},
      {gBraceElements, 6, u"B3", u"45x90", 3.2, 650, 2, 0, 0},
      {gBraceElements, 7, u"B3", u"45x90くぎ打ち", 2.6, 520, 2, 1, 0},
      {gBraceElements, 8, u"B4", u"90x90", 4.8, 830, 3, 0, 0},
      {gBraceElements, 9, u"Ba", u"その他1", 0, 0, 0, 0, 0},
      {gBraceElements, 10, u"Bb", u"その他2", 0, 0, 0, 0, 0},
      {gBraceElements, 11, u"B5", u"方杖添柱", 1.3, 220, 0, 0, 0},
      {gBraceElements, 12, u"B5", u"方杖添無", 0.7, 70, 0, 1, 0},
      {gBoardElements, 0, u"  ", u"無し", 0, 0, 0, 0, 0},
      {gBoardElements, 1, u"??", u"不明", 0, 0, 0, 0, 0},
      {gBoardElements, 2, u"K1", u"木ずり釘打ち", 0.8, 70, 0.5, 1, 0},
      {gBoardElements, 3, u"P1", u"構造用合板大壁四周N50", 5.2, 860, 2.5, 0, 0},
      {gBoardElements, 4, u"Pa", u"構造用合板大壁四周FN50", 4.5, 760, 2.5, 1, 0},
      {gBoardElements, 5, u"Pb", u"構造用合板大壁四周ﾋﾞｽ", 3.4, 1040, 2.5, 0, 0},
      {gBoardElements, 6, u"P3", u"構造用合板大壁川の字N50", 3.1, 470, 0, 0, 1},
      {gBoardElements, 7, u"Q1", u"構造用パネル四周N50", 5, 920, 2.5, 0, 0},
      {gBoardElements, 8, u"PB", u"ﾊﾟｰﾃｨｸﾙﾎﾞｰﾄﾞ四周N50", 5, 1060, 0, 0, 0},
      {gBoardElements, 9, u"HB", u"ﾊｰﾄﾞﾎﾞｰﾄﾞ四周N50", 3.9, 1140, 0, 0, 0},
      {gBoardElements, 10, u"HW", u"硬質木片ｾﾒﾝﾄ板四周N50", 4.1, 1020, 1.5, 0, 0},
      {gBoardElements, 11, u"KK", u"けい酸ｶﾙｼｳﾑ板四周GNF40", 3.1, 780, 2, 0, 0},
      {gBoardElements, 12, u"FB", u"ﾌﾚｷｼﾌﾞﾙ板四周GNF40", 3.8, 930, 2, 0, 0},
      {gBoardElements, 13, u"SB", u"ｼｰｼﾞﾝｸﾞﾎﾞｰﾄﾞ外100中200SN40", 3, 790, 1, 0, 0},
      {gBoardElements, 14, u"MS", u"ﾗｽｼｰﾄ＋ﾓﾙﾀﾙ塗り", 2.5, 810, 1, 0, 0},
      {gBoardElements, 15, u"MK", u"木ずり＋ﾓﾙﾀﾙ塗り", 2.2, 610, 0.5, 0, 0},
      {gBoardElements, 16, u"SH", u"窯業系ｻｲﾃﾞｨﾝｸﾞ横張", 0.8, 200, 0, 1, 0},
      {gBoardElements, 17, u"SV", u"窯業系ｻｲﾃﾞｨﾝｸﾞ12縦張", 1.2, 260, 0, 1, 0},
      {gBoardElements, 18, u"Sv", u"窯業系ｻｲﾃﾞｨﾝｸﾞ縦張", 1.7, 260, 0, 1, 0},
      {gBoardElements, 19, u"P5", u"構造用合板真壁四周N50", 5, 910, 2.5, 0, 2},
      {gBoardElements, 20, u"P2", u"構造用合板真壁貫N50", 3, 430, 1.5, 0, 2},
      {gBoardElements, 21, u"G1", u"石膏ﾎﾞｰﾄﾞ12大壁四周GN40", 2.6, 450, 0.9, 0, 0},
      {gBoardElements, 22, u"Ga", u"石膏ﾎﾞｰﾄﾞ12大壁四周GNF25", 1.6, 310, 0.9, 1, 0},
      {gBoardElements, 23, u"Gb", u"石膏ﾎﾞｰﾄﾞ12大壁四周ﾋﾞｽ", 2.2, 510, 0, 0, 0},
      {gBoardElements, 24, u"G3", u"石膏ﾎﾞｰﾄﾞ12大壁川の字ﾋﾞｽ", 2, 340, 0, 0, 1},
      {gBoardElements, 25, u"Gc", u"石膏ﾎﾞｰﾄﾞ12胴縁ﾋﾞｽ", 1.3, 350, 0, 0, 3},
      {gBoardElements, 26, u"Gd", u"石膏ﾎﾞｰﾄﾞ12胴縁GN40", 1.1, 180, 0, 0, 3},
      {gBoardElements, 27, u"L1", u"合板3mm大壁四周N25", 0.9, 200, 0, 1, 0},
      {gBoardElements, 28, u"G4", u"石膏ﾎﾞｰﾄﾞ12真壁川の字GNF40", 1.3, 290, 0, 0, 2},
      {gBoardElements, 29, u"G5", u"石膏ﾎﾞｰﾄﾞ12真壁貫ﾋﾞｽ", 1.6, 440, 0, 0, 2},
      {gBoardElements, 30, u"P4", u"構造用合板真壁川の字N50", 4, 730, 0, 0, 2},
      {gBoardElements, 31, u"RB", u"ﾗｽﾎﾞｰﾄﾞ真壁貫", 1, 200, 0, 0, 2},
      {gBoardElements, 32, u"RS", u"ﾗｽﾎﾞｰﾄﾞ＋漆喰", 1.3, 250, 0, 0, 2},
      {gBoardElements, 33, u"RM", u"ﾗｽﾎﾞｰﾄﾞ＋ﾓﾙﾀﾙ塗り", 1.8, 340, 0, 0, 2},
      {gBoardElements, 34, u"X1", u"その他1", 0, 0, 0, 0, 0},
      {gBoardElements, 35, u"X2", u"その他2", 0, 0, 0, 0, 0},
      {gBoardElements, 36, u"X3", u"その他3", 0, 0, 0, 0, 0},
      {gBoardElements, 37, u"X4", u"その他4", 0, 0, 0, 0, 0},
      {gBoardElements, 38, u"X5", u"その他5", 0, 0, 0, 0, 0},
      {gBoardElements, 39, u"X6", u"その他6", 0, 0, 0, 0, 0},
      {gBoardElements, 40, u"X7", u"その他7", 0, 0, 0, 0, 0},
      {gBoardElements, 41, u"X8", u"その他8", 0, 0, 0, 0, 0},
      {gBoardElements, 42, u"X9", u"その他9", 0, 0, 0, 0, 0},
      {gBoardElements, 43, u"Xa", u"その他10", 0, 0, 0, 0, 0},
      {gBoardElements, 44, u"Xb", u"その他11", 0, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    const WallElementRecord& e = r.table[r.row];
    SCOPED_TRACE(::testing::Message() << "row " << r.row);
    // Wrapping the character arrays in strings compares their text up to the terminator instead of
    // their addresses. The symbol of row 0 is two blanks, so an empty one would fail.
    EXPECT_EQ(std::u16string(e.symbol), r.symbol);
    EXPECT_EQ(std::u16string(e.name), r.name);
    // The numbers are compared exactly, without a tolerance. A table value computed at run time
    // instead of written as the same decimal could fail on its last bit.
    EXPECT_EQ(e.baseStrength, r.baseStrength);
    EXPECT_EQ(e.stiffness, r.stiffness);
    EXPECT_EQ(e.wallMultiplier, r.multiplier);
    EXPECT_EQ(e.diagnosisOnly, r.diagnosisOnly);
    EXPECT_EQ(e.mounting, r.mounting);
  }
  // The one-way braces: strength and stiffness in compression and in tension; the symbols and
  // names repeat the plain braces.
  const struct {
    int row;
    // Rows 5 and 7, the nailed braces, hold four fifths of the rows before them: 2.9 * 0.8 = 2.32
    // and 450 * 0.8 = 360 for row 5, 3.7 * 0.8 = 2.96 for row 7. Row 2 has values in tension only.
    // A change to row 4 or 6 therefore calls for a look at the row after it.
    double compressionStrength, compressionStiffness, tensionStrength, tensionStiffness;
  } oneWay[] = {
      {0, 0, 0, 0, 0},
      {1, 0, 0, 0, 0},
      {2, 0, 0, 3.1, 430},
      {3, 1.7, 320, 1.3, 320},
      {4, 2.9, 510, 1.8, 450},
      {5, 2.32, 408, 1.44, 360},
      {6, 3.7, 670, 2.6, 640},
      {7, 2.96, 536, 2.08, 512},
      {8, 6.9, 1010, 2.7, 640},
      {9, 0, 0, 0, 0},
      {10, 0, 0, 0, 0},
      {11, 1.3, 220, 1.3, 220},
      {12, 0.7, 70, 0.7, 70},
  };
  for (const auto& r : oneWay) {
    SCOPED_TRACE(::testing::Message() << "one-way row " << r.row);
    EXPECT_EQ(gBraceCompressionElements[r.row].baseStrength, r.compressionStrength);
    EXPECT_EQ(gBraceCompressionElements[r.row].stiffness, r.compressionStiffness);
    EXPECT_EQ(gBraceTensionElements[r.row].baseStrength, r.tensionStrength);
    EXPECT_EQ(gBraceTensionElements[r.row].stiffness, r.tensionStiffness);
    // The expected symbol is taken from the plain brace table, so a renamed brace has to be
    // renamed in both tables.
    EXPECT_EQ(std::u16string(gBraceTensionElements[r.row].symbol),
              std::u16string(gBraceElements[r.row].symbol));
  }
}

// These rows lie past the last defined ones, which are clay 5 and brace 12. Blank means an empty
// string here, unlike row 0, whose symbol is two blanks and whose name is 無し.
TEST(CatalogueTables, RowsNeverOfferedStartBlank) {
  const WallElementRecord* blankRows[] = {&gClayWallElements[6], &gClayWallElements[14],
                                           &gBraceElements[13], &gBraceTensionElements[14]};
  for (const WallElementRecord* row : blankRows) {
    EXPECT_EQ(row->symbol[0], u'\0');
    EXPECT_EQ(row->name[0], u'\0');
    EXPECT_EQ(row->baseStrength, 0);
  }
}

TEST(CatalogueTables, FloorAndHorizontalBraceRows) {
  // This local type hides the Row above: these tables are plain arrays of names and multipliers
  // without the other element values.
  struct Row {
    std::u16string name;
    double multiplier;
  };
  // The array is sized by the constant, so too many entries would not compile, while a missing one
  // would turn into an empty name with multiplier 0. The plywood rows at @500 hold 0.7 times those
  // at @340: 2 becomes 1.4, 1.6 becomes 1.12 and 1 becomes 0.7.
  const Row floorSpecs[kFloorSpecRows] = {
      {u"吹抜", 0},
      {u"床合板12mm根太落込@340", 2},
      {u"床合板12mm根太半欠@340", 1.6},
      {u"床合板12mm根太転ばし@340", 1},
      {u"床合板12mm根太落込@500", 1.4},
      {u"床合板12mm根太半欠@500", 1.12},
      {u"床合板12mm根太転ばし@500", 0.7},
      {u"構造用合板厚24mm4周釘打", 3},
      {u"構造用合板厚24mm川字釘打", 1.2},
      {u"杉12*180根太落込半欠@340", 0.39},
      {u"杉12*180根太転ばし@340", 0.3},
      {u"杉12*180根太落込@500", 0.26},
      {u"杉12*180根太半欠転ばし", 0.24},
      {u"屋根5寸勾配合板厚9mm", 0.7},
      {u"屋根矩勾配合板厚9mm", 0.5},
      {u"屋根5寸勾配杉板厚9*180", 0.2},
      {u"屋根矩勾配杉板厚9*180", 0.1},
      {u"その他１", 0},
      {u"その他２", 0},
      {u"その他３", 0},
      {u"その他４", 0},
      {u"その他５", 0},
  };
  for (int row = 0; row < kFloorSpecRows; ++row) {
    EXPECT_EQ(std::u16string(gFloorSpecNames[row]), floorSpecs[row].name) << row;
    EXPECT_EQ(gFloorSpecMultipliers[row], floorSpecs[row].multiplier) << row;
  }
  // Rows 1 to 9 form three groups by area, each with beam depths 240, 150 and 105. The 3.3㎡ group
  // holds 0.6 times the 2.5㎡ one and the 5.0㎡ group 0.3 times: 0.8 becomes 0.48 and 0.24.
  const Row hiuchiSpecs[] = {
      {u"火打なし", 0},
      {u"火打負担面積2.5㎡梁成240", 0.8},
      {u"火打負担面積2.5㎡梁成150", 0.6},
      {u"火打負担面積2.5㎡梁成105", 0.5},
      {u"火打負担面積3.3㎡梁成240", 0.48},
      {u"火打負担面積3.3㎡梁成150", 0.36},
      {u"火打負担面積3.3㎡梁成105", 0.3},
      {u"火打負担面積5.0㎡梁成240", 0.24},
      {u"火打負担面積5.0㎡梁成150", 0.18},
      {u"火打負担面積5.0㎡梁成105", 0.15},
      {u"その他１", 0},
      {u"その他２", 0},
      {u"その他３", 0},
      {u"その他４", 0},
      {u"その他５", 0},
  };
  // The bound equals the number of entries listed above and has to change together with them.
  for (int row = 0; row < 15; ++row) {
    EXPECT_EQ(std::u16string(gHiuchiSpecNames[row]), hiuchiSpecs[row].name) << row;
    EXPECT_EQ(gHiuchiSpecMultipliers[row], hiuchiSpecs[row].multiplier) << row;
  }
}

}  // namespace
