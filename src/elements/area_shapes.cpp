/*
 * Switches the shape being entered and tests corners for shapes without area, first on grid
 * indices and then on the positions of the grid lines.
 */
#include "elements/area_shapes.h"

#include "editor/plan_view.h"
#include "calc/strength/calc_support.h"

void ChooseAreaShape(int triangle) {
  gShapeTriangle = triangle;
  // Clicks counted for the former shape must not count towards the new one, which needs a
  // different number.
  gClickCount = 0;
  InvalidatePlanView();
}

bool RectIsDegenerate(int x1, int y1, int x2, int y2) { return x1 == x2 || y1 == y2; }

bool TriangleIsDegenerate(int x1, int y1, int x2, int y2, int x3, int y3) {
  const GridPoint a{x1, y1}, b{x2, y2}, c{x3, y3};
  // Indices of a record read from a file may be far outside the grid: multiplied in 64 bits.
  const long long dx2 = static_cast<long long>(x3) - x2, dy1 = static_cast<long long>(y3) - y1;
  const long long dx1 = static_cast<long long>(x3) - x1, dy2 = static_cast<long long>(y3) - y2;
  // Equal cross products mean three corners in line: (0,0), (1,1), (3,3) give 2 × 3 = 3 × 2.
  return a == b || b == c || a == c || dx2 * dy1 == dx1 * dy2;
}

bool RectHasNoArea(int x1, int y1, int x2, int y2) {
  return (GridXAt(x2) - GridXAt(x1)) * (GridYAt(y2) - GridYAt(y1)) == 0;
}

bool TriangleHasNoArea(int x1, int y1, int x2, int y2, int x3, int y3) {
  return ((GridXAt(x2) - GridXAt(x3)) * (GridYAt(y1) - GridYAt(y3)) -
          (GridXAt(x1) - GridXAt(x3)) * (GridYAt(y2) - GridYAt(y3))) /
             2 ==
         0;
}
