#include "elements/area_shapes.h"

#include "app/editor/plan_view.h"
#include "model/grid.h"

namespace {

double X(int i) { return gGridX[ClampGridIndex(i)]; }
double Y(int j) { return gGridY[ClampGridIndex(j)]; }

}  // namespace

void ChooseAreaShape(int triangle) {
  gShapeTriangle = triangle;
  gClickCount = 0;
  InvalidatePlanView();
}

bool RectIsDegenerate(int x1, int y1, int x2, int y2) { return x1 == x2 || y1 == y2; }

bool TriangleIsDegenerate(int x1, int y1, int x2, int y2, int x3, int y3) {
  const GridPoint a{x1, y1}, b{x2, y2}, c{x3, y3};
  // Indices of a record read from a file may be far outside the grid: multiplied in 64 bits.
  const long long dx2 = static_cast<long long>(x3) - x2, dy1 = static_cast<long long>(y3) - y1;
  const long long dx1 = static_cast<long long>(x3) - x1, dy2 = static_cast<long long>(y3) - y2;
  return a == b || b == c || a == c || dx2 * dy1 == dx1 * dy2;
}

bool RectHasNoArea(int x1, int y1, int x2, int y2) {
  return (X(x2) - X(x1)) * (Y(y2) - Y(y1)) == 0;
}

bool TriangleHasNoArea(int x1, int y1, int x2, int y2, int x3, int y3) {
  return ((X(x2) - X(x3)) * (Y(y1) - Y(y3)) - (X(x1) - X(x3)) * (Y(y2) - Y(y3))) / 2 == 0;
}
