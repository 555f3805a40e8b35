// Which rows of the catalogue the user owns, which are predefined and which are never offered.
// Rows 0 (無し) and 1 (不明) of every element table are fixed; predefined rows change only once
// the user unlocks their table in the editor; user rows are always the user's.
#pragma once

#include "model/element_records.h"

enum class ElementTable { Boards, Braces, ClayWalls };

inline constexpr int kFixedElementRows = 2;

// The user rows: boards その他1..その他10, braces その他1 and その他2; clay walls have none.
constexpr bool IsUserElementRow(ElementTable table, int row) {
  switch (table) {
    case ElementTable::Boards: return row >= 34 && row < 44;
    case ElementTable::Braces: return row == 9 || row == 10;
    case ElementTable::ClayWalls: return false;
  }
  return false;
}

// Rows past these are never offered: no wall can select them and the editor hides them. They are
// the rows the project file does not carry, so that no choice is lost by saving; the last board
// row (その他11) is one of them.
constexpr int ShownElementRows(ElementTable table) {
  switch (table) {
    case ElementTable::Boards: return 44;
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

// The brace row a brace item stands for (the wall dialogs list the brace rows without rows 5 and
// 7). Items 4 (90x30) and 5 (90x45) each have a nailed variant in the row after their own, which
// `nailedVariant` picks; each user decides by the brace end when the variant applies. -1 for an
// item outside the list.
constexpr int BraceItemRow(int item, bool nailedVariant = false) {
  constexpr int kRows[kBraceItems] = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12};
  if (item < 0 || item >= kBraceItems) return -1;
  return kRows[item] + (nailedVariant && (item == 4 || item == 5) ? 1 : 0);
}
