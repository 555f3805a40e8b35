// Extents of every storey's outline, the quarter lines of the four-division method, the areas of
// the four side regions, the short side and the shape factor, for every plan.
#pragma once

// The larger and the smaller of two doubles; b on ties and on an unordered comparison.
double MaxDouble(double a, double b);
double MinDouble(double a, double b);

// The outline extents and the largest rectangle of every plan and storey.
void ComputePlanExtents();
// Quarter lines, region areas, short side and shape factor of every plan's storeys.
void ComputePlanRegions();
