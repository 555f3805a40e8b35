// Constant tables of the columns of evaluation method 2 (伝統的構法): the strength and stiffness
// of a column at the end of a door or window wall, and the deterioration factors of columns.
#pragma once

constexpr int kHangingWallColumnTables = 28;
constexpr int kColumnSectionRows = 6;  // ＜120mm, ≧120mm, ≧135mm, ≧150mm, ≧180mm, ≧240mm
constexpr int kWallStrengthClasses = 6;

// [table][section row][strength class]. Tables 0..3: general method door narrow, door wide,
// window narrow, window wide (strength, also the stiffness). Tables 4..9 and 10..15: precise
// method 1 strength of door and of window columns, スギ narrow, スギ wide, ヒノキ narrow,
// ヒノキ wide, ケヤキ narrow, ケヤキ wide; tables 16..27 the stiffnesses in the same order. A
// negative strength marks a column that may break (折損の可能性あり).
extern const double gHangingWallColumnTables[kHangingWallColumnTables][kColumnSectionRows]
                                            [kWallStrengthClasses];

// By ElementDeterioration: 劣化, 部分, なし.
extern const double gElementDeteriorationFactors[3];
