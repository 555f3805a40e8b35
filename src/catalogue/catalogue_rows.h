// Which rows of the catalogue the user owns, which are predefined and which are never offered.
// Rows 0 (無し) and 1 (不明) of every element table are fixed; predefined rows change only once
// the user unlocks their table in the editor; user rows are always the user's.
#pragma once

enum class ElementTable { Boards, Braces, ClayWalls };

inline constexpr int kFixedElementRows = 2;

// The user rows: boards その他1..その他11, braces その他1 and その他2; clay walls have none.
constexpr bool IsUserElementRow(ElementTable table, int row) {
  switch (table) {
    case ElementTable::Boards: return row >= 34;
    case ElementTable::Braces: return row == 9 || row == 10;
    case ElementTable::ClayWalls: return false;
  }
  return false;
}

// Rows past these are never offered: no wall can select them and the editor hides them.
constexpr int ShownElementRows(ElementTable table) {
  switch (table) {
    case ElementTable::Boards: return 45;
    case ElementTable::Braces: return 13;
    case ElementTable::ClayWalls: return 6;
  }
  return 0;
}

constexpr bool IsPredefinedElementRow(ElementTable table, int row) {
  return row >= kFixedElementRows && row < ShownElementRows(table) &&
         !IsUserElementRow(table, row);
}

// The user rows of the floor diaphragm and horizontal-brace lists.
inline constexpr int kUserSpecRows = 5;
inline constexpr int kFirstUserFloorSpecRow = 17;
inline constexpr int kFirstUserHiuchiRow = 10;
