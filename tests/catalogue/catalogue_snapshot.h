// Every table of the wall element catalogue and of the floor lists, live and in the editor's
// copies, taken as a whole and given back: tests that change the catalogue leave it as they
// found it, and a test can give a new run the catalogue every run starts with.
#pragma once

#include <cstring>

#include "model/catalogue_tables.h"

struct CatalogueSnapshot {
  WallElementRecord clay[kClayWallRows], brace[kBraceRows], board[kBoardRows];
  WallElementRecord clayEdit[kClayWallRows], braceEdit[kBraceRows], boardEdit[kBoardRows];
  char16_t floorNames[kFloorSpecRows][kSpecNameLength];
  double floorMultipliers[kFloorSpecRows];
  char16_t hiuchiNames[kHiuchiSpecRows][kSpecNameLength];
  double hiuchiMultipliers[kHiuchiSpecRows];

  static CatalogueSnapshot Take() {
    CatalogueSnapshot c;
    Each(c, [](auto& global, auto& kept) { std::memcpy(&kept, &global, sizeof kept); });
    return c;
  }
  void Restore() const {
    Each(*this, [](auto& global, const auto& kept) { std::memcpy(&global, &kept, sizeof kept); });
  }

 private:
  // `copy` of each table of the program and its place in `snapshot`.
  template <class Snapshot, class Copy>
  static void Each(Snapshot& snapshot, Copy copy) {
    copy(gClayWallElements, snapshot.clay);
    copy(gBraceElements, snapshot.brace);
    copy(gBoardElements, snapshot.board);
    copy(gClayWallElementsEdit, snapshot.clayEdit);
    copy(gBraceElementsEdit, snapshot.braceEdit);
    copy(gBoardElementsEdit, snapshot.boardEdit);
    copy(gFloorSpecNames, snapshot.floorNames);
    copy(gFloorSpecMultipliers, snapshot.floorMultipliers);
    copy(gHiuchiSpecNames, snapshot.hiuchiNames);
    copy(gHiuchiSpecMultipliers, snapshot.hiuchiMultipliers);
  }
};
