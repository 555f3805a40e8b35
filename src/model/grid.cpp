/*
 * Holds the grid tables and lays their lines out evenly on a reset.
 */
#include "model/grid.h"

#include <algorithm>

int gGridCountX = kGridLines;
int gGridCountY = kGridLines;
double gGridX[kGridLines];
double gGridY[kGridLines];
int gGridKindX[kGridLines];
int gGridKindY[kGridLines];
char16_t gGridLabelX[kGridLines][kGridLabelSize];
char16_t gGridLabelY[kGridLines][kGridLabelSize];
int gOriginLineX;
int gOriginLineY;
double gModule = 0.910;
int gAllExtents[kExtentEntries];
int gPlanExtents[kExtentEntries][kPlans][kFloors];
int gGridWarningArmed = 1;

void ResetGrid() {
  for (int i = 0; i < kGridLines; ++i) {
    gGridX[i] = i * gModule;
    gGridY[i] = i * gModule;
    gGridKindX[i] = GridLineMain;
    gGridKindY[i] = GridLineMain;
  }
}

