// Catalogue lookups not written yet: each gives nothing until the lookups land.
#include "catalogue/wall_lookups.h"

// Answers four wall queries with a constant zero whatever the arguments; wall_lookups.cpp defines
// the same signatures, so one program can link only one of the two files.
double GetWallBaseStrength(int, int, int, int, int, int, int, int, int, int, double, double,
                           double, double, double, double, int, int) { return 0; }
double GetWallBaseStiffness(int, int, int, int, int, int, int, int, int, int, double, double,
                            double, double, double, double, int, int) { return 0; }
double GetWallMultiplier(int, int, int, int, int, int, int, int, int, int, double, double,
                         double, double, double, double, int, int) { return 0; }
// Zero is also the answer for segments that neither cross nor share a stretch, so every pair reads
// as apart.
int CheckSegmentOverlap(int, int, int, int, int, int, int, int) { return 0; }
