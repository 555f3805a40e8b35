// Lookups that turn one wall's element settings into its base strength (kN/m), base stiffness
// (per metre) and wall multiplier, and the overlap test of two wall segments on the grid.
#pragma once

double GetWallBaseStrength(int opening, int noStrength, int braceItem, int braceEnd,
                           int braceDirection, int clayRow, int boardRow1, int boardRow2,
                           int furring1, int furring2, double wallHeight, double braceHeight,
                           double clayHeight, double boardHeight1, double boardHeight2,
                           double wallLength, int braceSide, int floor);
double GetWallBaseStiffness(int opening, int noStrength, int braceItem, int braceEnd,
                            int braceDirection, int clayRow, int boardRow1, int boardRow2,
                            int furring1, int furring2, double wallHeight, double braceHeight,
                            double clayHeight, double boardHeight1, double boardHeight2,
                            double wallLength, int braceSide, int floor);
double GetWallMultiplier(int opening, int noStrength, int braceItem, int braceEnd,
                         int braceDirection, int clayRow, int boardRow1, int boardRow2,
                         int furring1, int furring2, double wallHeight, double braceHeight,
                         double clayHeight, double boardHeight1, double boardHeight2,
                         double wallLength, int braceSide, int floor);

// 1 when segment A (ax1, ay1)-(ax2, ay2) and segment B share more than a point, else 0; grid
// indices, end points in either order.
int CheckSegmentOverlap(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2);
