/*
 * Holds the starting contents of the catalogue: the wall elements with their strengths and
 * stiffnesses, and the floor and 火打 specifications with their multipliers. Records refer to an
 * element by its row number, so the order of the rows is part of the data's meaning, and inserting
 * or moving one would change what existing walls contain. The plain brace table and the two
 * one-way tables are all built from the same starting rows, while names and multipliers of the
 * specifications are separate arrays joined by index.
 */
#include "model/catalogue_tables.h"

// Rows 6..14 of the clay walls are never offered and start blank.
WallElementRecord gClayWallElements[kClayWallRows] = {
    {u"  ", 0, 0, 0, 0, 0, u"無し"},  // 0
    {u"??", 0, 0, 0, 0, 0, u"不明"},  // 1
    {u"T1", 2.4, 480, 0, 1, 0, u"4～5cm"},  // 2
    {u"T2", 2.8, 560, 0.5, 1, 0, u"5～7cm"},  // 3
    {u"T3", 3.5, 680, 0.5, 0, 0, u"7～9cm"},  // 4
    {u"T4", 3.9, 750, 0.5, 0, 0, u"9cm～"},  // 5
};

namespace {

// Rows 13 and 14 are never offered and start blank.
constexpr WallElementRecord kBraceStartRows[kBraceRows] = {
    {u"  ", 0, 0, 0, 0, 0, u"無し"},  // 0
    {u"??", 0, 0, 0, 0, 0, u"不明"},  // 1
    {u"BT", 1.6, 210, 1, 0, 0, u"9mmφ"},  // 2
    {u"B1", 1.6, 320, 1, 1, 0, u"15x90"},  // 3
    {u"B2", 2.4, 480, 1.5, 0, 0, u"30x90"},  // 4
    {u"B2", 1.9, 390, 1.5, 1, 0, u"30x90くぎ打ち"},  // 5
    {u"B3", 3.2, 650, 2, 0, 0, u"45x90"},  // 6
    {u"B3", 2.6, 520, 2, 1, 0, u"45x90くぎ打ち"},  // 7
    {u"B4", 4.8, 830, 3, 0, 0, u"90x90"},  // 8
    {u"Ba", 0, 0, 0, 0, 0, u"その他1"},  // 9
    {u"Bb", 0, 0, 0, 0, 0, u"その他2"},  // 10
    {u"B5", 1.3, 220, 0, 0, 0, u"方杖添柱"},  // 11
    {u"B5", 0.7, 70, 0, 1, 0, u"方杖添無"},  // 12
};

// A row of a one-way brace table: the plain row with the strength and stiffness of the brace
// loaded in compression or in tension.
constexpr WallElementRecord OneWayBrace(int row, double baseStrength, double stiffness) {
  // Works on a copy, so symbol, name and the remaining values come from the starting row and only
  // the two numbers differ.
  WallElementRecord record = kBraceStartRows[row];
  record.baseStrength = baseStrength;
  record.stiffness = stiffness;
  return record;
}

}  // namespace

// A changeable copy of the starting rows. Changes made here do not reach the one-way tables, which
// were built from the constants. Rows 3, 5, 7 and 12 are also listed by number in
// DiagnosisOnlyBraceRow in wall_edit.cpp, so renumbering has to cover both places.
WallElementRecord gBraceElements[kBraceRows] = {
    kBraceStartRows[0],  kBraceStartRows[1],  kBraceStartRows[2],  kBraceStartRows[3],
    kBraceStartRows[4],  kBraceStartRows[5],  kBraceStartRows[6],  kBraceStartRows[7],
    kBraceStartRows[8],  kBraceStartRows[9],  kBraceStartRows[10], kBraceStartRows[11],
    kBraceStartRows[12], kBraceStartRows[13], kBraceStartRows[14],
};

// Rows 5 and 7 are 0.8 times the rows before them: 2.9 and 510 become 2.32 and 408, and 3.7 and
// 670 become 2.96 and 536. Row 2 carries nothing in compression. The rows after 12 are not listed
// and are therefore zeroed.
const WallElementRecord gBraceCompressionElements[kBraceRows] = {
    OneWayBrace(0, 0, 0),
    OneWayBrace(1, 0, 0),
    OneWayBrace(2, 0, 0),
    OneWayBrace(3, 1.7, 320),
    OneWayBrace(4, 2.9, 510),
    OneWayBrace(5, 2.32, 408),
    OneWayBrace(6, 3.7, 670),
    OneWayBrace(7, 2.96, 536),
    OneWayBrace(8, 6.9, 1010),
    OneWayBrace(9, 0, 0),
    OneWayBrace(10, 0, 0),
    OneWayBrace(11, 1.3, 220),
    OneWayBrace(12, 0.7, 70),
};

// The factor 0.8 holds here too: row 5 is 1.44 and 360, from 1.8 and 450 in row 4. Rows 11 and 12
// have the same numbers as in the compression and plain tables, so direction makes no difference
// to them.
const WallElementRecord gBraceTensionElements[kBraceRows] = {
    OneWayBrace(0, 0, 0),
    OneWayBrace(1, 0, 0),
    OneWayBrace(2, 3.1, 430),
    OneWayBrace(3, 1.3, 320),
    OneWayBrace(4, 1.8, 450),
    OneWayBrace(5, 1.44, 360),
    OneWayBrace(6, 2.6, 640),
    OneWayBrace(7, 2.08, 512),
    OneWayBrace(8, 2.7, 640),
    OneWayBrace(9, 0, 0),
    OneWayBrace(10, 0, 0),
    OneWayBrace(11, 1.3, 220),
    OneWayBrace(12, 0.7, 70),
};

// A wall's left and right boards both index this table. Symbols differ by case alone in places,
// such as "PB" and "Pb" or "SV" and "Sv", so they must be compared with case. Rows 34 to 44 start
// with no strength or stiffness.
WallElementRecord gBoardElements[kBoardRows] = {
    {u"  ", 0, 0, 0, 0, 0, u"無し"},  // 0
    {u"??", 0, 0, 0, 0, 0, u"不明"},  // 1
    {u"K1", 0.8, 70, 0.5, 1, 0, u"木ずり釘打ち"},  // 2
    {u"P1", 5.2, 860, 2.5, 0, 0, u"構造用合板大壁四周N50"},  // 3
    {u"Pa", 4.5, 760, 2.5, 1, 0, u"構造用合板大壁四周FN50"},  // 4
    {u"Pb", 3.4, 1040, 2.5, 0, 0, u"構造用合板大壁四周ﾋﾞｽ"},  // 5
    {u"P3", 3.1, 470, 0, 0, 1, u"構造用合板大壁川の字N50"},  // 6
    {u"Q1", 5, 920, 2.5, 0, 0, u"構造用パネル四周N50"},  // 7
    {u"PB", 5, 1060, 0, 0, 0, u"ﾊﾟｰﾃｨｸﾙﾎﾞｰﾄﾞ四周N50"},  // 8
    {u"HB", 3.9, 1140, 0, 0, 0, u"ﾊｰﾄﾞﾎﾞｰﾄﾞ四周N50"},  // 9
    {u"HW", 4.1, 1020, 1.5, 0, 0, u"硬質木片ｾﾒﾝﾄ板四周N50"},  // 10
    {u"KK", 3.1, 780, 2, 0, 0, u"けい酸ｶﾙｼｳﾑ板四周GNF40"},  // 11
    {u"FB", 3.8, 930, 2, 0, 0, u"ﾌﾚｷｼﾌﾞﾙ板四周GNF40"},  // 12
    {u"SB", 3, 790, 1, 0, 0, u"ｼｰｼﾞﾝｸﾞﾎﾞｰﾄﾞ外100中200SN40"},  // 13
    {u"MS", 2.5, 810, 1, 0, 0, u"ﾗｽｼｰﾄ＋ﾓﾙﾀﾙ塗り"},  // 14
    {u"MK", 2.2, 610, 0.5, 0, 0, u"木ずり＋ﾓﾙﾀﾙ塗り"},  // 15
    {u"SH", 0.8, 200, 0, 1, 0, u"窯業系ｻｲﾃﾞｨﾝｸﾞ横張"},  // 16
    {u"SV", 1.2, 260, 0, 1, 0, u"窯業系ｻｲﾃﾞｨﾝｸﾞ12縦張"},  // 17
    {u"Sv", 1.7, 260, 0, 1, 0, u"窯業系ｻｲﾃﾞｨﾝｸﾞ縦張"},  // 18
    {u"P5", 5, 910, 2.5, 0, 2, u"構造用合板真壁四周N50"},  // 19
    {u"P2", 3, 430, 1.5, 0, 2, u"構造用合板真壁貫N50"},  // 20
    {u"G1", 2.6, 450, 0.9, 0, 0, u"石膏ﾎﾞｰﾄﾞ12大壁四周GN40"},  // 21
    {u"Ga", 1.6, 310, 0.9, 1, 0, u"石膏ﾎﾞｰﾄﾞ12大壁四周GNF25"},  // 22
    {u"Gb", 2.2, 510, 0, 0, 0, u"石膏ﾎﾞｰﾄﾞ12大壁四周ﾋﾞｽ"},  // 23
    {u"G3", 2, 340, 0, 0, 1, u"石膏ﾎﾞｰﾄﾞ12大壁川の字ﾋﾞｽ"},  // 24
    {u"Gc", 1.3, 350, 0, 0, 3, u"石膏ﾎﾞｰﾄﾞ12胴縁ﾋﾞｽ"},  // 25
    {u"Gd", 1.1, 180, 0, 0, 3, u"石膏ﾎﾞｰﾄﾞ12胴縁GN40"},  // 26
    {u"L1", 0.9, 200, 0, 1, 0, u"合板3mm大壁四周N25"},  // 27
    {u"G4", 1.3, 290, 0, 0, 2, u"石膏ﾎﾞｰﾄﾞ12真壁川の字GNF40"},  // 28
    {u"G5", 1.6, 440, 0, 0, 2, u"石膏ﾎﾞｰﾄﾞ12真壁貫ﾋﾞｽ"},  // 29
    {u"P4", 4, 730, 0, 0, 2, u"構造用合板真壁川の字N50"},  // 30
    {u"RB", 1, 200, 0, 0, 2, u"ﾗｽﾎﾞｰﾄﾞ真壁貫"},  // 31
    {u"RS", 1.3, 250, 0, 0, 2, u"ﾗｽﾎﾞｰﾄﾞ＋漆喰"},  // 32
    {u"RM", 1.8, 340, 0, 0, 2, u"ﾗｽﾎﾞｰﾄﾞ＋ﾓﾙﾀﾙ塗り"},  // 33
    {u"X1", 0, 0, 0, 0, 0, u"その他1"},  // 34
    {u"X2", 0, 0, 0, 0, 0, u"その他2"},  // 35
    {u"X3", 0, 0, 0, 0, 0, u"その他3"},  // 36
    {u"X4", 0, 0, 0, 0, 0, u"その他4"},  // 37
    {u"X5", 0, 0, 0, 0, 0, u"その他5"},  // 38
    {u"X6", 0, 0, 0, 0, 0, u"その他6"},  // 39
    {u"X7", 0, 0, 0, 0, 0, u"その他7"},  // 40
    {u"X8", 0, 0, 0, 0, 0, u"その他8"},  // 41
    {u"X9", 0, 0, 0, 0, 0, u"その他9"},  // 42
    {u"Xa", 0, 0, 0, 0, 0, u"その他10"},  // 43
    {u"Xb", 0, 0, 0, 0, 0, u"その他11"},  // 44
};

// These three start zeroed and have the row counts of the tables above, so a row number fits both.
WallElementRecord gClayWallElementsEdit[kClayWallRows];
WallElementRecord gBraceElementsEdit[kBraceRows];
WallElementRecord gBoardElementsEdit[kBoardRows];

// Each name sits in a fixed-length row, and a literal too long for it together with its terminator
// does not compile.
char16_t gFloorSpecNames[kFloorSpecRows][kSpecNameLength] = {
    u"吹抜",
    u"床合板12mm根太落込@340",
    u"床合板12mm根太半欠@340",
    u"床合板12mm根太転ばし@340",
    u"床合板12mm根太落込@500",
    u"床合板12mm根太半欠@500",
    u"床合板12mm根太転ばし@500",
    u"構造用合板厚24mm4周釘打",
    u"構造用合板厚24mm川字釘打",
    u"杉12*180根太落込半欠@340",
    u"杉12*180根太転ばし@340",
    u"杉12*180根太落込@500",
    u"杉12*180根太半欠転ばし",
    u"屋根5寸勾配合板厚9mm",
    u"屋根矩勾配合板厚9mm",
    u"屋根5寸勾配杉板厚9*180",
    u"屋根矩勾配杉板厚9*180",
    u"その他１",
    u"その他２",
    u"その他３",
    u"その他４",
    u"その他５",
};
// Entry i belongs to name i above. Among the 12mm plywood rows, 半欠 is 0.8 and 転ばし 0.5 of 落込, and
// @500 is 0.7 of @340: row 5 is 2 x 0.8 x 0.7 = 1.12.
double gFloorSpecMultipliers[kFloorSpecRows] = {
    0, 2, 1.6, 1, 1.4, 1.12, 0.7, 3, 1.2, 0.39, 0.3,
    0.26, 0.24, 0.7, 0.5, 0.2, 0.1, 0, 0, 0, 0, 0,
};

// Rows 1 to 9 run through three areas with three beam depths each, so 3.3㎡ with depth 150 is row 1
// + 3 + 1 = 5.
char16_t gHiuchiSpecNames[kHiuchiSpecRows][kSpecNameLength] = {
    u"火打なし",
    u"火打負担面積2.5㎡梁成240",
    u"火打負担面積2.5㎡梁成150",
    u"火打負担面積2.5㎡梁成105",
    u"火打負担面積3.3㎡梁成240",
    u"火打負担面積3.3㎡梁成150",
    u"火打負担面積3.3㎡梁成105",
    u"火打負担面積5.0㎡梁成240",
    u"火打負担面積5.0㎡梁成150",
    u"火打負担面積5.0㎡梁成105",
    u"その他１",
    u"その他２",
    u"その他３",
    u"その他４",
    u"その他５",
};
// Paired by index with the names above. The 3.3㎡ rows are 0.6 and the 5.0㎡ rows 0.3 of the 2.5㎡
// ones, so row 5 is 0.6 x 0.6 = 0.36. The five その他 rows start at 0.
double gHiuchiSpecMultipliers[kHiuchiSpecRows] = {
    0, 0.8, 0.6, 0.5, 0.48, 0.36, 0.3, 0.24, 0.18, 0.15,
    0, 0, 0, 0, 0,
};
