#include "model/catalogue_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
  const WallElementRecord* table;
  int row;
  std::u16string symbol;
  std::u16string name;
  double baseStrength, stiffness, multiplier;
  int diagnosisOnly, mounting;
};

TEST(CatalogueTables, PredefinedRowsHoldTheirStartValues) {
  for (const Row& r : {
           Row{gClayWallElements, 0, u"  ", u"無し", 0, 0, 0, 0, 0},
           Row{gClayWallElements, 2, u"T1", u"4～5cm", 2.4, 480, 0, 1, 0},
           Row{gClayWallElements, 5, u"T4", u"9cm～", 3.9, 750, 0.5, 0, 0},
           Row{gBraceElements, 1, u"??", u"不明", 0, 0, 0, 0, 0},
           Row{gBraceElements, 2, u"BT", u"9mmφ", 1.6, 210, 1, 0, 0},
           Row{gBraceElements, 7, u"B3", u"45x90くぎ打ち", 2.6, 520, 2, 1, 0},
           Row{gBraceElements, 12, u"B5", u"方杖添無", 0.7, 70, 0, 1, 0},
           Row{gBraceCompressionElements, 8, u"B4", u"90x90", 6.9, 1010, 3, 0, 0},
           Row{gBraceCompressionElements, 2, u"BT", u"9mmφ", 0, 0, 1, 0, 0},
           Row{gBraceTensionElements, 2, u"BT", u"9mmφ", 3.1, 430, 1, 0, 0},
           Row{gBraceTensionElements, 12, u"B5", u"方杖添無", 0.7, 70, 0, 1, 0},
           Row{gBoardElements, 2, u"K1", u"木ずり釘打ち", 0.8, 70, 0.5, 1, MountingOpen},
           Row{gBoardElements, 13, u"SB", u"ｼｰｼﾞﾝｸﾞﾎﾞｰﾄﾞ外100中200SN40", 3, 790, 1, 0, 0},
           Row{gBoardElements, 17, u"SV", u"窯業系ｻｲﾃﾞｨﾝｸﾞ12縦張", 1.2, 260, 0, 1, 0},
           Row{gBoardElements, 18, u"Sv", u"窯業系ｻｲﾃﾞｨﾝｸﾞ縦張", 1.7, 260, 0, 1, 0},
           Row{gBoardElements, 25, u"Gc", u"石膏ﾎﾞｰﾄﾞ12胴縁ﾋﾞｽ", 1.3, 350, 0, 0, MountingFurring},
           Row{gBoardElements, 33, u"RM", u"ﾗｽﾎﾞｰﾄﾞ＋ﾓﾙﾀﾙ塗り", 1.8, 340, 0, 0, MountingInset},
           Row{gBoardElements, 34, u"X1", u"その他1", 0, 0, 0, 0, 0},
           Row{gBoardElements, 43, u"Xa", u"その他10", 0, 0, 0, 0, 0},
           Row{gBoardElements, 44, u"Xb", u"その他11", 0, 0, 0, 0, 0},
       }) {
    const WallElementRecord& e = r.table[r.row];
    SCOPED_TRACE(::testing::Message() << "row " << r.row);
    EXPECT_EQ(std::u16string(e.symbol), r.symbol);
    EXPECT_EQ(std::u16string(e.name), r.name);
    EXPECT_EQ(e.baseStrength, r.baseStrength);
    EXPECT_EQ(e.stiffness, r.stiffness);
    EXPECT_EQ(e.wallMultiplier, r.multiplier);
    EXPECT_EQ(e.diagnosisOnly, r.diagnosisOnly);
    EXPECT_EQ(e.mounting, r.mounting);
  }
}

TEST(CatalogueTables, RowsNeverOfferedStartBlank) {
  const WallElementRecord* blankRows[] = {&gClayWallElements[6], &gClayWallElements[14],
                                           &gBraceElements[13], &gBraceTensionElements[14]};
  for (const WallElementRecord* row : blankRows) {
    EXPECT_EQ(row->symbol[0], u'\0');
    EXPECT_EQ(row->name[0], u'\0');
    EXPECT_EQ(row->baseStrength, 0);
  }
}

TEST(CatalogueTables, FloorAndHorizontalBraceSpecifications) {
  EXPECT_EQ(std::u16string(gFloorSpecNames[0]), u"吹抜");
  EXPECT_EQ(std::u16string(gFloorSpecNames[12]), u"杉12*180根太半欠転ばし");
  EXPECT_EQ(std::u16string(gFloorSpecNames[16]), u"屋根矩勾配杉板厚9*180");
  EXPECT_EQ(std::u16string(gFloorSpecNames[21]), u"その他５");
  const double floorMultipliers[kFloorSpecRows] = {0,   2,    1.6,  1,   1.4, 1.12, 0.7, 3,
                                                   1.2, 0.39, 0.3,  0.26, 0.24, 0.7,  0.5, 0.2,
                                                   0.1, 0,    0,    0,    0,    0};
  for (int row = 0; row < kFloorSpecRows; ++row) {
    EXPECT_EQ(gFloorSpecMultipliers[row], floorMultipliers[row]) << row;
  }

  EXPECT_EQ(std::u16string(gHiuchiSpecNames[0]), u"火打なし");
  EXPECT_EQ(std::u16string(gHiuchiSpecNames[4]), u"火打負担面積3.3㎡梁成240");
  EXPECT_EQ(std::u16string(gHiuchiSpecNames[9]), u"火打負担面積5.0㎡梁成105");
  EXPECT_EQ(std::u16string(gHiuchiSpecNames[10]), u"その他１");
  EXPECT_EQ(std::u16string(gHiuchiSpecNames[14]), u"その他５");
  EXPECT_EQ(gHiuchiSpecMultipliers[1], 0.8);
  EXPECT_EQ(gHiuchiSpecMultipliers[9], 0.15);
  EXPECT_EQ(gHiuchiSpecMultipliers[14], 0);
}

}  // namespace
