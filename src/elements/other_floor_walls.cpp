// DrawOtherFloorWalls: the walls of the other storeys under the current storey's drawing (in the
// wall mode with 他階壁 on, as broad bands coloured by strength), or in the foundation mode the
// current storey's walls in black.
#include <algorithm>

#include "editor/element_tables.h"
#include "editor/plan_coords.h"
#include "elements/element_drawing.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"

namespace {

constexpr double kClassStep = 1.2;  // kN per strength class
constexpr plat::Color kPlainLine = 0xE0E0E0;

void Segment(plat::Canvas& canvas, const WallRecord& w) {
  const plat::Point a = GridToPixel(w.x1, w.y1), b = GridToPixel(w.x2, w.y2);
  canvas.MoveTo(a.x, a.y);
  canvas.LineTo(b.x, b.y);
}

// The larger of a wall's two strengths, in the snow case its snow strengths.
double StrengthOf(int floor, int index) {
  const bool snow = gSnowFactor != 0 && gSnowCase != 0;
  const WallResult& r = gWallResults[gCurrentPlan][floor][index];
  const WallResultExtra& e = gWallResultsExtra[gCurrentPlan][floor][index];
  const double x = snow ? e.snowStrengthX[CaseUndirected] : r.strengthX[CaseUndirected];
  const double y = snow ? e.snowStrengthY[CaseUndirected] : r.strengthY[CaseUndirected];
  return y > x ? y : x;
}

void DrawStrengthMap(plat::Canvas& canvas, int floor, int count) {
  for (int j = 0; j < count; ++j) {
    const double v = StrengthOf(floor, j);
    canvas.pen.width = v > 0 ? static_cast<int>(gPixelsPerMetre / 2) : 3;
    canvas.pen.color = gWallClassColours[std::clamp(static_cast<int>(v / kClassStep), 0, 5)];
    Segment(canvas, gWalls[gCurrentPlan][floor][j]);
  }
}

}  // namespace

void DrawOtherFloorWalls(plat::Canvas& canvas) {
  const bool foundations = gElementMode == ModeFoundations;
  for (int floor = 0; floor < kFloors; ++floor) {
    if (foundations != (floor == gCurrentFloor)) continue;
    const int count = RecordsInUse<kMaxWalls>(gWallCount[gCurrentPlan][floor]);
    canvas.pen.color = kPlainLine;
    canvas.pen.style = plat::PenStyle::Solid;
    canvas.pen.mode = plat::PenMode::Copy;
    if (gElementMode == ModeWalls && gShowOtherFloorWalls == 1) DrawStrengthMap(canvas, floor, count);
    canvas.pen.color = foundations ? 0x000000 : kPlainLine;
    canvas.pen.width = 3;
    for (int j = 0; j < count; ++j) Segment(canvas, gWalls[gCurrentPlan][floor][j]);
  }
}
