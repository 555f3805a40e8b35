// The grid of lines (通り芯) on which every element is placed: positions, kinds, labels, origin
// lines and the extents of the drawing. Element records hold indices into these tables.
#pragma once

#include "model/plan_tables.h"

constexpr int kGridLines = 200;
constexpr int kLastGridLine = kGridLines - 1;
constexpr int kGridLabelSize = 12;

enum GridLineKind : int {
  GridLineMain = 0,       // numbered, with circle, leader and dimension
  GridLineAux = 1,        // sub-numbered, with leader and dimension
  GridLineAuxNoTick = 2,  // sub-numbered, left out of the dimension chain
};

// The entries of an extents block: the drawing's index ranges, then those of its walls alone.
enum ExtentEntry : int {
  kExtentMinX,
  kExtentMaxX,
  kExtentMinY,
  kExtentMaxY,
  kWallExtentMinX,
  kWallExtentMaxX,
  kWallExtentMinY,
  kWallExtentMaxY,
  kExtentEntries,
};

extern int gGridCountX;
extern int gGridCountY;
extern double gGridX[kGridLines];  // metres
extern double gGridY[kGridLines];
extern int gGridKindX[kGridLines];  // GridLineKind, kept as read from files
extern int gGridKindY[kGridLines];
extern char16_t gGridLabelX[kGridLines][kGridLabelSize];
extern char16_t gGridLabelY[kGridLines][kGridLabelSize];
extern int gOriginLineX;
extern int gOriginLineY;
extern double gModule;
extern int gAllExtents[kExtentEntries];
extern int gPlanExtents[kExtentEntries][kPlans][kFloors];
extern int gGridWarningArmed;

// Lines at whole modules from 0 m, all of them main lines (the document reset's grid).
void ResetGrid();

// An index as read from a record or file, kept within the grid's lines.
inline int ClampGridIndex(int index) { return index < 0 ? 0 : index > kLastGridLine ? kLastGridLine : index; }

// The smaller and the larger of two ints; the extents and the calculation fold indices with them.
inline int MinInt(int a, int b) { return a < b ? a : b; }
inline int MaxInt(int a, int b) { return b < a ? a : b; }
