/*
 * Draws coloured bands half a metre outside the four sides of the plan's extents, one grid
 * interval at a time, and writes two sums and their percentage at a corner for each side. The
 * values and sums are those of the current plan and floor. Pen width, style and mode are set once
 * ahead of the loops, so BandSegment changes only colours and relies on the rest being in place.
 */
#include "elements/side_bands.h"

#include <algorithm>

#include "model/grid.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "platform/core/format.h"

namespace {

constexpr int kTopBand = 8, kBottomBand = 9, kLeftBand = 10, kRightBand = 11;
constexpr double kBandOffset = 0.5;  // metres outside the extents

int Pixels(double metres) { return static_cast<int>(metres * gPixelsPerMetre); }
int XPixel(int i) { return Pixels(gGridX[ClampGridIndex(i)]); }
int YPixel(int j) { return Pixels(gGridY[ClampGridIndex(j)]); }

void BandSegment(plat::Canvas& canvas, int value, int x1, int y1, int x2, int y2) {
  // A value outside 0 to 3 leaves a gap in the band. The others take colours 1 to 4, as colour 0
  // is the one DrawOutlineEdges uses.
  if (value < 0 || value > 3) return;
  canvas.pen.color = gOutlineEdgeColours[1 + value];
  canvas.brush.SetColor(gOutlineEdgeColours[1 + value]);
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

}  // namespace

void DrawSideBands(plat::Canvas& canvas) {
  const int p = gCurrentPlan, f = gCurrentFloor;
  const int minX = ClampGridIndex(gAllExtents[kExtentMinX]), maxX = ClampGridIndex(gAllExtents[kExtentMaxX]);
  const int minY = ClampGridIndex(gAllExtents[kExtentMinY]), maxY = ClampGridIndex(gAllExtents[kExtentMaxY]);
  const int top = Pixels(gGridY[minY] - kBandOffset), bottom = Pixels(gGridY[maxY] + kBandOffset);
  const int left = Pixels(gGridX[minX] - kBandOffset), right = Pixels(gGridX[maxX] + kBandOffset);
  canvas.pen.width = 5;
  canvas.pen.style = plat::PenStyle::Solid;
  canvas.pen.mode = plat::PenMode::Mask;
  const auto& bands = gWallBandValues;
  // Index i stands for the interval between grid lines i and i + 1, so the loop stops short of
  // maxX: extents 2 to 5 give intervals 2, 3 and 4, and equal extents give none.
  for (int i = minX; i < maxX; ++i) {
    BandSegment(canvas, bands[kTopBand][p][f][i], XPixel(i), top, XPixel(i + 1), top);
    BandSegment(canvas, bands[kBottomBand][p][f][i], XPixel(i), bottom, XPixel(i + 1), bottom);
  }
  for (int j = minY; j < maxY; ++j) {
    BandSegment(canvas, bands[kLeftBand][p][f][j], left, YPixel(j), left, YPixel(j + 1));
    BandSegment(canvas, bands[kRightBand][p][f][j], right, YPixel(j), right, YPixel(j + 1));
  }
  // Mask was meant for the bands alone; the pen's width of 5 and its last band colour stay on the
  // canvas.
  canvas.pen.mode = plat::PenMode::Copy;

  canvas.font.color = 0x000000;
  canvas.brush.SetColor(gOutlineEdgeColours[0]);
  canvas.brush.SetStyle(plat::BrushStyle::Solid);
  // The sides stand in the order top, bottom, left, right, which must match the first index of
  // gQuarterSums. Each text starts at a corner and runs on past the end of its side: 900 reads
  // upwards from the upper right corner, 2700 downwards from the lower left.
  const struct {
    int escapement;
    plat::Point origin;
  } sides[4] = {{1800, {XPixel(minX), top}},
                {0, {XPixel(maxX), bottom}},
                {2700, {left, YPixel(maxY)}},
                {900, {right, YPixel(minY)}}};
  for (int k = 0; k < 4; ++k) {
    const double walled = gQuarterSums[k][p][f], solid = gQuarterSums[k + 4][p][f];
    // A side whose sum is 0 gets no text, which also keeps the division below from a zero divisor.
    // With solid 3 and walled 4 the percentage is 75.00.
    if (walled == 0) continue;
    canvas.font.log = plat::LogFont{.height = 12, .width = 6, .escapement = sides[k].escapement};
    canvas.TextOut(sides[k].origin.x, sides[k].origin.y,
                   plat::FormatW(u"%5.2f / %5.2f = %5.2f%%", solid, walled, solid / walled * 100));
  }
}
