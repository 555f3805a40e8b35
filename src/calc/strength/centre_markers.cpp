// The centre markers of the plan view: the centre of gravity, the centre or centres of rigidity,
// and around the centre of gravity the rectangle inside which a centre of rigidity keeps the
// eccentricity ratio at 0.15 or below.
#include <cmath>

#include "calc/strength/calc_support.h"
#include "calc/strength/strength_steps.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"

namespace {

constexpr double kEccentricityLimit = 0.15;

struct Pixel {
  int x, y;
};

// A position from the origin lines on the sheet, truncated as every plan drawing.
Pixel PixelOf(double x, double y) {
  return {static_cast<int>((x + GridXAt(gOriginLineX)) * gPixelsPerMetre),
          static_cast<int>((GridYAt(gOriginLineY) - y) * gPixelsPerMetre)};
}

void Line(plat::Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void Arrowhead(plat::Canvas& canvas, int x1, int y1, int x2, int y2, int x3, int y3) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
  canvas.LineTo(x3, y3);
}

void UprightCross(plat::Canvas& canvas, Pixel c) {
  Line(canvas, c.x - 10, c.y, c.x + 10, c.y);
  Line(canvas, c.x, c.y - 10, c.x, c.y + 10);
}

// The senses of a loading state: the horizontal arrowhead at the left end for X forward, at the
// right end for X backward; the vertical one at the upper end for Y forward, at the lower end
// for Y backward.
void SenseArrowheads(plat::Canvas& canvas, Pixel c, int state) {
  const int sx = gLoadingStateXCase[state] == CaseXForward ? -1 : 1;
  const int sy = gLoadingStateYCase[state] == CaseYForward ? -1 : 1;
  Arrowhead(canvas, c.x + 6 * sx, c.y - 2, c.x + 10 * sx, c.y, c.x + 5 * sx, c.y + 3);
  Arrowhead(canvas, c.x - 2, c.y + 6 * sy, c.x, c.y + 10 * sy, c.x + 3, c.y + 5 * sy);
}

void EccentricityRectangle(plat::Canvas& canvas, Pixel g, int p, int f, int state) {
  const double hx = gWallTotals20[p][f][state] * gPixelsPerMetre * kEccentricityLimit;
  const double hy = gWallTotals19[p][f][state] * gPixelsPerMetre * kEccentricityLimit;
  // Radii without a value (stiffnesses of mixed signs) give no rectangle.
  if (!std::isfinite(hx) || !std::isfinite(hy)) return;
  canvas.Rectangle(static_cast<int>(g.x - hx), static_cast<int>(g.y - hy),
                   static_cast<int>(g.x + hx) + 1, static_cast<int>(g.y + hy) + 1);
}

}  // namespace

void DrawCentreMarkers(plat::Canvas& canvas) {
  const int p = CurrentPlan(), f = TableIndex(gCurrentFloor, kFloors);
  canvas.pen = {.color = gCentreMarkColours[6],
                .width = 3,
                .style = plat::PenStyle::Solid,
                .mode = plat::PenMode::Copy};
  canvas.brush.SetStyle(plat::BrushStyle::Clear);

  Pixel g{0, 0};
  const double gravityX = gGravityCentreX[p][f], gravityY = gGravityCentreY[p][f];
  if (gravityX != 0 || gravityY != 0) {
    g = PixelOf(gravityX, gravityY);
    const auto at = [](int v, double d) { return static_cast<int>(v + d); };
    Line(canvas, at(g.x, -7.1), at(g.y, -7.1), at(g.x, 7.1), at(g.y, 7.1));
    Line(canvas, at(g.x, 7.1), at(g.y, -7.1), at(g.x, -7.1), at(g.y, 7.1));
    canvas.Ellipse(g.x - 7, g.y - 7, g.x + 7, g.y + 7);
  }

  const bool snow = gSnowCase == 1;
  const StoreyStateValues& centreX = snow ? gWallTotals07 : gWallTotals01;
  const StoreyStateValues& centreY = snow ? gWallTotals08 : gWallTotals02;
  if (gDistinguishBraceDirection == 1) {
    for (int t = 1; t < kLoadingStates; ++t) {
      canvas.pen.width = 1;
      canvas.pen.color = gCentreMarkColours[t + 1];
      if (centreX[p][f][t] == 0 && centreY[p][f][t] == 0) continue;
      const Pixel c = PixelOf(centreX[p][f][t], centreY[p][f][t]);
      UprightCross(canvas, c);
      canvas.Ellipse(c.x - 6, c.y - 6, c.x + 7, c.y + 7);
      SenseArrowheads(canvas, c, t);
      canvas.pen.width = 1;
      canvas.pen.style = plat::PenStyle::Solid;
      EccentricityRectangle(canvas, g, p, f, t);
    }
    return;
  }
  canvas.pen.width = 3;
  canvas.pen.color = gCentreMarkColours[snow ? 1 : 0];
  if (centreX[p][f][0] == 0 && centreY[p][f][0] == 0) return;
  const Pixel c = PixelOf(centreX[p][f][0], centreY[p][f][0]);
  UprightCross(canvas, c);
  canvas.Ellipse(c.x - 7, c.y - 7, c.x + 8, c.y + 8);
  canvas.pen.width = 1;
  EccentricityRectangle(canvas, g, p, f, 0);
}
