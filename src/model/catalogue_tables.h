// The wall element catalogue: clay walls (土塗り壁), braces (筋かい) and boards (面材) with their
// strengths, stiffnesses and wall multipliers, the constant one-way brace tables, and the floor
// (床仕様) and horizontal-brace (火打ち) types. The tables start with the predefined rows
// below and keep the user's edits across File New; only the catalogue editor, the element data
// file and reading a project file change them.
#pragma once

#include "model/element_records.h"

enum BoardMounting : int {
  MountingOpen = 0,       // 大壁
  MountingThreeBars = 1,  // 川の字
  MountingInset = 2,      // 真壁
  MountingFurring = 3,    // 胴縁
};

constexpr int kElementSymbolLength = 8;
constexpr int kElementNameLength = 66;

// One catalogue row. `mounting` belongs to board rows only.
struct WallElementRecord {
  char16_t symbol[kElementSymbolLength];
  double baseStrength;    // kN/m (knee-brace rows: for the whole wall)
  double stiffness;
  double wallMultiplier;
  int diagnosisOnly;      // 1 = 診断専用
  int mounting;           // BoardMounting
  char16_t name[kElementNameLength];
};

constexpr int kClayWallRows = 15;
constexpr int kBraceRows = 15;
constexpr int kBoardRows = 45;
constexpr int kSpecNameLength = 32;

extern WallElementRecord gClayWallElements[kClayWallRows];
extern WallElementRecord gBraceElements[kBraceRows];
extern const WallElementRecord gBraceCompressionElements[kBraceRows];
extern const WallElementRecord gBraceTensionElements[kBraceRows];
extern WallElementRecord gBoardElements[kBoardRows];

// The catalogue editor's working copies.
extern WallElementRecord gClayWallElementsEdit[kClayWallRows];
extern WallElementRecord gBraceElementsEdit[kBraceRows];
extern WallElementRecord gBoardElementsEdit[kBoardRows];

extern char16_t gFloorSpecNames[kFloorSpecRows][kSpecNameLength];
extern double gFloorSpecMultipliers[kFloorSpecRows];
extern char16_t gHiuchiSpecNames[kHiuchiSpecRows][kSpecNameLength];
extern double gHiuchiSpecMultipliers[kHiuchiSpecRows];
