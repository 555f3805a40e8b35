// The foundation bands: under the walls with strength of the ground storey, and the foundations
// entered one by one, each reaching 0.18 m beyond its ends and to either side.
#include <cmath>
#include <cstdlib>

#include "calc/strength/calc_support.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "platform/core/format.h"
#include "report/figure/plan_figure.h"
#include "report/figure/plan_figure_layers.h"

namespace {

// gFoundationColours holds two groups of this size: first the colours of the wall bands, then
// those of the foundations entered one by one.
constexpr int kFoundationClasses = 3;
constexpr std::u16string_view kClassLabels[kFoundationClasses] = {u"K1", u"K2", u"K3"};

// The band of a segment between two truncated page points.
struct Band {
  plat::Point p1, p2;
  double h;      // a sixth of the band's reach, 0.06 m
  double theta;  // the segment's angle
  double a, b;
};

// a and b are the cosine and the negated sine of the angle times h, so DrawBand and DrawBandLabel
// can work without trigonometry. The angle is the same for either direction of the segment;
// DrawBand recovers the direction from the end points.
Band BandOf(const PlanFigure& f, int x1, int y1, int x2, int y2) {
  Band band{f.GridPoint(x1, y1), f.GridPoint(x2, y2), 0.06 * f.k, 0, 0, 0};
  const int dx = band.p2.x - band.p1.x, dy = band.p2.y - band.p1.y;
  // The axis-parallel cases avoid a division by zero. A segment of no length also lands here and
  // counts as horizontal, which gives a square band.
  if (dy == 0) {
    band.a = band.h;
  } else if (dx == 0) {
    band.theta = -M_PI / 2;
    band.b = band.h;
  } else {
    band.theta = std::atan(static_cast<double>(dy) / dx);
    band.a = std::cos(band.theta) * band.h;
    band.b = -std::sin(band.theta) * band.h;
  }
  return band;
}

// Whether the segment runs down-right or up-left on the page.
bool Falling(const Band& band) {
  // Page y grows downwards, so both coordinates rising or both falling from p1 to p2 means this
  // slope.
  return (band.p2.x < band.p1.x && band.p2.y < band.p1.y) ||
         (band.p1.x < band.p2.x && band.p1.y < band.p2.y);
}

void DrawBand(PlanFigure& f, const Band& band) {
  const int x1 = band.p1.x, y1 = band.p1.y, x2 = band.p2.x, y2 = band.p2.y;
  // After the signs are settled, (s, −t) points from p1 to p2 and (t, s) lies across it, both of
  // length h. Each corner is an end point moved 3 h outwards along the segment and 3 h to one
  // side. With h = 6, a band from (100,200) to (300,200) covers x 82..318 and y 182..218.
  const double s = x2 < x1 ? -band.a : band.a;
  double t = y1 < y2 ? -band.b : band.b;
  if (Falling(band)) t = -t;
  const plat::Point corners[4] = {
      {Units(x2 + 3 * t + 3 * s), Units(y2 + 3 * s - 3 * t)},
      {Units(x1 + 3 * t - 3 * s), Units(y1 + 3 * s + 3 * t)},
      {Units(x1 - 3 * t - 3 * s), Units(y1 - 3 * s + 3 * t)},
      {Units(x2 - 3 * t + 3 * s), Units(y2 - 3 * s - 3 * t)},
  };
  f.canvas.Polygon(corners, 4);
}

void SetLabelFont(PlanFigure& f, int escapement) {
  f.SetFont(Units(2.5 * f.sigma), Units(1.25 * f.sigma), escapement);
  f.canvas.font.color = 0x000000;
}

// The class label along the band, its top 1 mm off the segment on its upper or left side.
void DrawBandLabel(PlanFigure& f, const Band& band, int foundationClass) {
  // The offsets below are divided by h, which is zero when the scale is zero.
  if (band.h <= 0) return;
  const std::u16string_view label = kClassLabels[foundationClass];
  SetLabelFont(f, EscapementOf(band.theta));
  const double t = Falling(band) ? -std::fabs(band.b) : std::fabs(band.b);
  const double s = std::fabs(band.a);
  const double w = f.HalfWidth(label), h = band.h, sigma = f.sigma;
  const int mx = (band.p1.x + band.p2.x) / 2, my = (band.p1.y + band.p2.y) / 2;
  // Steps back half the text width along the segment, then sigma away from it. For a horizontal
  // segment with w = 10 and sigma = 4, the text starts 10 left of the middle and 4 above it.
  f.canvas.TextOut(mx - Units(w * s / h + sigma * t / h), my - Units(-w * t / h + sigma * s / h),
                   label);
}

bool CarriesStrength(const WallResult& r) { return r.strengthX[0] != 0 || r.strengthY[0] != 0; }

// The walls with strength of the ground storey whose foundation is of `foundationClass`.
template <typename Each>
void ForWallsOfClass(const PlanFigure& f, int foundationClass, Each each) {
  // On upper storeys the callback is not called at all. Walls and results are read by the same
  // index, so both tables must keep the same order.
  if (f.storey != 0) return;
  const int walls = CountOf(gWallCount[f.plan][0], kMaxWalls);
  for (int i = 0; i < walls; ++i) {
    const WallResult& r = gWallResults[f.plan][0][i];
    if (r.foundationClass != foundationClass || !CarriesStrength(r)) continue;
    const WallRecord& w = gWalls[f.plan][0][i];
    each(BandOf(f, w.x1, w.y1, w.x2, w.y2));
  }
}

void WallBandBrush(PlanFigure& f, int foundationClass) {
  f.canvas.pen.width = 1;
  // No outline, so the band covers just its own polygon. The brush is set again for each band
  // because the labels in DrawFoundationFigure change its style.
  f.canvas.pen.style = plat::PenStyle::Clear;
  f.canvas.pen.mode = plat::PenMode::Copy;
  f.canvas.brush.SetColor(gFoundationColours[foundationClass]);
  f.canvas.brush.SetStyle(plat::BrushStyle::Solid);
}

void DrawLegendSwatches(PlanFigure& f) {
  const double sigma = f.sigma;
  for (int r = 0; r < 2 * kFoundationClasses; ++r) {
    // Rows lie 5 sigma apart, and each swatch is as thick as a band at the figure's scale. Rows
    // 0..2 show the wall colours and 3..5 the entered ones; row 4 is centred at 121.5 sigma and
    // reads K2.
    const double middle = sigma * (5 * r + 101.5);
    f.canvas.brush.SetColor(gFoundationColours[r]);
    f.canvas.brush.SetStyle(plat::BrushStyle::Solid);
    f.canvas.Rectangle(Units(150 * sigma), Units(middle - 0.18 * f.k), Units(160 * sigma),
                       Units(middle + 0.18 * f.k));
    SetLabelFont(f, 0);
    f.canvas.brush.SetColor(gPaperColour);
    f.canvas.brush.SetStyle(r < kFoundationClasses ? plat::BrushStyle::Clear
                                                   : plat::BrushStyle::Solid);
    f.canvas.TextOut(Units(154 * sigma), Units(sigma * (5 * r + 100.5)),
                     kClassLabels[r % kFoundationClasses]);
  }
}

}  // namespace

void DrawWallFoundationBands(PlanFigure& f) {
  // Counting down puts class 0 on top where bands overlap.
  for (int c = kFoundationClasses - 1; c >= 0; --c) {
    ForWallsOfClass(f, c, [&f, c](const Band& band) {
      WallBandBrush(f, c);
      DrawBand(f, band);
    });
  }
}

void DrawFoundationFigure(PlanFigure& f) {
  const int p = f.plan;
  // The storey test sits in the loop condition, so upper storeys skip the bands but still get the
  // legend.
  for (int c = kFoundationClasses - 1; c >= 0 && f.storey == 0; --c) {
    ForWallsOfClass(f, c, [&f, c](const Band& band) {
      WallBandBrush(f, c);
      DrawBand(f, band);
      f.canvas.brush.SetColor(gFoundationColours[c]);
      f.canvas.brush.SetStyle(plat::BrushStyle::Clear);
      DrawBandLabel(f, band, c);
    });
    const int count = CountOf(gFoundationCount[p][0], kMaxFoundations);
    for (int i = 0; i < count; ++i) {
      const FoundationRecord& r = gFoundations[p][0][i];
      // Within a class the entered foundations lie over the wall bands, but a wall band of a lower
      // class still covers them. A type outside 0..2 matches no pass and is not drawn.
      if (r.type != c) continue;
      const Band band = BandOf(f, r.x1, r.y1, r.x2, r.y2);
      const plat::Color colour = gFoundationColours[kFoundationClasses + c];
      f.canvas.pen = {colour, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
      f.canvas.brush.SetColor(colour);
      f.canvas.brush.SetStyle(plat::BrushStyle::Solid);
      DrawBand(f, band);
      // The paper colour gives this label a background of its own, while the labels on wall bands
      // let the band show through.
      f.canvas.brush.SetColor(gPaperColour);
      f.canvas.brush.SetStyle(plat::BrushStyle::Solid);
      DrawBandLabel(f, band, c);
    }
  }
  DrawLegendSwatches(f);
}
