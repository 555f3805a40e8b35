// The walls of the plan figure: a band coloured by deterioration and retrofit marks, the outline
// and the symbol of the wall's fitting, then its element marks and labels.
#include <algorithm>
#include <cmath>

#include "calc/strength/calc_support.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"
#include "report/figure/plan_figure.h"
#include "report/figure/wall_frame.h"

namespace {

// The caution loop tests this many low bits. A deterioration index of 2 with a retrofit change and
// four cautions reaches 2 + 3 + 12 = 17, so the colour table must hold that entry.
constexpr int kCautionBits = 4;
// Leaf angles in radians, measured from the closed wall line. Swing relies on cos 60° being one
// half to place the leaf's tip over the middle of the opening.
constexpr double kSixtyDegrees = 1.0471975513333334;
constexpr double kSeventyFiveDegrees = 1.3089969391666667;

bool AllUnknown(const WallRecord& w) {
  return w.brace == 1 && w.clayWall == 1 && w.boardLeft == 1 && w.boardRight == 1;
}

// The colours lie in groups of three, one entry per deterioration index, and each retrofit
// condition moves on by a group. Index 1 with a shown retrofit change and two caution bits gives 1
// + 3 + 6 = 10. Cautions count only on plans other than 0. A wall whose brace, clay wall and
// boards are all 1 skips this and takes a board colour.
plat::Color BandColour(const PlanFigure& f, const WallRecord& w, const WallResult& r) {
  if (AllUnknown(w)) return gBoardColours[1];
  int band = TableIndex(w.deterioration, 3);
  if (gShowRetrofitPlaces == 1 && r.RetrofitChangeFlags != 0) band += 3;
  if (r.RetrofitChangeFlags != 0 && f.plan != 0 && gShowRetrofitCaution == 1) {
    for (int bit = 0; bit < kCautionBits; ++bit) {
      if (r.RetrofitCautionFlags & (1 << bit)) band += 3;
    }
  }
  return gDeteriorationColours[band];
}

// Draws the symbol of one wall with the line and symbol pens.
class SymbolPainter {
 public:
  // The figure, record and frame are kept by reference and must outlive the painter; the result is
  // read only here, to choose the two colours.
  SymbolPainter(PlanFigure& f, const WallRecord& w, const WallResult& r, const WallFrame& frame)
      : f_(f), w_(w), fr_(frame) {
    const int partition = r.wallTypeCode >= 8 ? 1 : 0;
    // Eight colours per noStrength value, split into fours by partition and then by opening:
    // noStrength 1, partition 1 and opening 2 give 8 + 4 + 2 = 14.
    lineColour_ = gWallOutlineColours[8 * TableIndex(w.noStrength, 2) + 4 * partition +
                                      TableIndex(w.opening, 4)];
    symbolColour_ = gWallSymbolColours[TableIndex(r.wallTypeCode, 16)];
  }

  void Draw() {
    const int fitting = TableIndex(w_.fitting, kFittingSymbols);
    // This must precede the solid test: Simple outlines solid walls too, while a solid wall with
    // another fitting gets no lines from the painter.
    if (fitting == FittingSimple) return Simple();
    if (w_.opening == WallSolid) return;
    // A bay returns before Outline because it draws its own, interrupted at the opening.
    if (fitting == FittingBay2 || fitting == FittingBay4) return Bay(fitting == FittingBay4);
    Outline();
    Jambs();
    switch (fitting) {
      case FittingSliding: return Sliding();
      case FittingSingleSliding: return SingleSliding();
      case FittingFourSliding: return MultiSliding(Part(0.25), Part(0.75), true);
      case FittingThreeSliding: return MultiSliding(Part(1.0 / 3), Part(2.0 / 3), false);
      case FittingSwing: return Swing();
      case FittingDoubleSwing: return DoubleSwing();
      case FittingFolding: return Folding(false);
      case FittingDoubleFolding: return Folding(true);
      case FittingScreen: return Screen();
      default: return;
    }
  }

 private:
  bool Window() const { return w_.opening == WallWindow; }
  int TickSize() const { return Window() ? 1 : 2; }
  // Runs from s to v, so fractions follow the left-right flip. With s at 180 and v at 100,
  // Part(0.25) is 160.
  FigureVec Part(double t) const { return fr_.s + t * (fr_.v - fr_.s); }

  void Pen(plat::Color colour, plat::PenStyle style = plat::PenStyle::Solid) {
    f_.canvas.pen = {colour, 1, style, plat::PenMode::Copy};
  }
  void Line(FigureVec a, FigureVec b) { f_.Line(Shifted(a), Shifted(b)); }
  void LinePair(FigureVec a, FigureVec b) {  // a and b on both faces
    const FigureVec n = fr_.d * fr_.normal;
    Line(a + n, b + n);
    Line(a - n, b - n);
  }
  // h counts half thicknesses to either side, so 1 just spans the band (0.12 m) and 2 spans 0.24
  // m. The symbol pen stays set afterwards, and callers draw on with it.
  void Tick(FigureVec q, double h) {
    Pen(symbolColour_);
    Line(q - (h * fr_.d) * fr_.mm, q + (h * fr_.d) * fr_.mm);
  }
  void Outline() {
    Pen(lineColour_);
    LinePair(fr_.p1 + fr_.d * fr_.along, fr_.p2 - fr_.d * fr_.along);
  }
  void Jambs() {
    Pen(lineColour_);
    const FigureVec n = fr_.d * fr_.normal;
    const FigureVec g = fr_.g + fr_.d * fr_.along, i = fr_.i - fr_.d * fr_.along;
    Line(g - n, g + n);
    Line(i - n, i + n);
  }
  // The closed face of a leaf: the wall line on the facing side.
  FigureVec Closed(FigureVec q) const { return q - (fr_.facing * fr_.d) * fr_.normal; }

  void Simple() {
    Outline();
    const double d = fr_.d;
    if (Window()) {
      // Besides marking the middle, this call selects the symbol pen for the two sash lines below.
      // They lie d/5 to either side of the axis and overlap by 4d/3 about the middle.
      Tick(fr_.m, 1);
      Line(fr_.p1 + d * fr_.along - (d / 5) * fr_.normal,
           fr_.m + (2 * d / 3) * fr_.along - (d / 5) * fr_.normal);
      Line(fr_.m - (2 * d / 3) * fr_.along + (d / 5) * fr_.normal,
           fr_.p2 - d * fr_.along + (d / 5) * fr_.normal);
    } else if (w_.opening == WallDoor) {
      Tick(fr_.m, 2);
      Line(fr_.p1 + d * fr_.a, fr_.p2 - d * fr_.a);
    }
  }

  void Sliding() {
    Pen(symbolColour_);
    // The two sashes lie on opposite sides of the axis, and each passes the middle by two thirds
    // of d, so they read as overlapping.
    Line(fr_.Step(fr_.s, 1, -0.2), fr_.Step(fr_.m, 2.0 / 3, -0.2));
    Line(fr_.Step(fr_.m, -2.0 / 3, 0.2), fr_.Step(fr_.v, -1, 0.2));
    Tick(fr_.m, TickSize());
  }

  void SingleSliding() {
    Pen(lineColour_);
    Line(fr_.Step(fr_.s, 1, -0.4), fr_.Step(fr_.m, 2.0 / 3, -0.4));
    Line(fr_.Step(fr_.m, -1, 0), fr_.Step(fr_.v, -1, 0));
    Line(fr_.Step(fr_.m, -1, 0), fr_.Step(fr_.m, -1, 1));
    // The dotted run continues the leaf's line over the other half of the opening, the way it
    // slides.
    Pen(lineColour_, plat::PenStyle::Dot);
    Line(fr_.Step(fr_.m, 2.0 / 3, -0.4), fr_.Step(fr_.v, -1, -0.4));
    Pen(lineColour_);
    if (!Window()) {
      // Only the start is truncated to whole units, not the middle; this shifts the tick, halfway
      // between them, by less than one unit.
      const FigureVec s{static_cast<double>(Units(fr_.s.x)), static_cast<double>(Units(fr_.s.y))};
      Tick(0.5 * (s + fr_.m), 2);
    }
  }

  // Four sashes (outer pair and the middle pair at the quarters) or three (at the thirds).
  void MultiSliding(FigureVec q1, FigureVec q2, bool middleTick) {
    Pen(symbolColour_);
    Line(fr_.Step(fr_.s, 1, -0.2), fr_.Step(q1, 2.0 / 3, -0.2));
    Line(fr_.Step(q2, -2.0 / 3, -0.2), fr_.Step(fr_.v, -1, -0.2));
    // One line serves as the whole middle section. With four sashes the middle tick divides it in
    // two; with three it is a single sash.
    Line(fr_.Step(q1, -2.0 / 3, 0.2), fr_.Step(q2, 2.0 / 3, 0.2));
    if (middleTick) Tick(fr_.m, TickSize());
    Tick(q1, TickSize());
    Tick(q2, TickSize());
  }

  // The arc of radius λ about the hinge, the short way between the leaf and the closed face.
  void LeafArc(FigureVec hinge, FigureVec leaf, FigureVec closed, double lambda) {
    Pen(symbolColour_);
    const plat::Point h = Shifted(hinge), tip = Shifted(leaf), shut = Shifted(closed);
    // The sign tells on which side of the closed face the leaf lies, and start and end swap with
    // it so that the arc takes the short way. With the hinge at (0, 0), tip (10, 0) and shut (0,
    // 10), cross is 100 and the arc starts at shut. The casts make the products double, so large
    // coordinates cannot overflow int.
    const double cross = static_cast<double>(tip.x - h.x) * (shut.y - h.y) -
                         static_cast<double>(tip.y - h.y) * (shut.x - h.x);
    const plat::Point start = cross < 0 ? tip : shut, end = cross < 0 ? shut : tip;
    // The box is built from raw coordinates, so it needs the same one-unit shift that Shifted
    // gives the leaf's ends.
    const double x = hinge.x + 1, y = hinge.y + 1;
    f_.canvas.Arc(Units(x - lambda), Units(y - lambda), Units(x + lambda + 1),
                  Units(y + lambda + 1), start.x, start.y, end.x, end.y);
  }

  void Leaf(FigureVec hinge, FigureVec tip, FigureVec closed, double lambda) {
    Pen(symbolColour_);
    Line(tip, hinge);
    LeafArc(hinge, tip, closed, lambda);
  }

  FigureVec Open(FigureVec q, double lambda, double angle) const {
    // The extra d starts the height at the wall face, level with a hinge placed one step to that
    // side.
    return q - (fr_.facing * (lambda * std::sin(angle) + fr_.d)) * fr_.normal;
  }

  double Span() const { return (fr_.v - fr_.s).Length(); }

  void Swing() {
    // The radius loses d at each end, and a very narrow opening gives 0 instead of a negative
    // radius. An opening of 0.80 m gives 0.68 m; the hinge is then 0.40 − 0.06 = 0.34 m from the
    // middle, which is 0.68 × cos 60°, so the tip set over the middle lies exactly one radius
    // away.
    const double lambda = std::max(Span() - 2 * fr_.d, 0.0);
    const FigureVec hinge = fr_.Step(fr_.v, -1, -1);
    Leaf(hinge, Open(fr_.m, lambda, kSixtyDegrees), Closed(fr_.s), lambda);
    if (!Window()) Tick(fr_.m, 2);
  }

  void DoubleSwing() {
    // Each leaf reaches from its hinge, d inside the opening, to the middle: 1.60 m gives 0.80 −
    // 0.06 = 0.74 m, so the two arcs meet there.
    const double lambda = std::max(Span() / 2 - fr_.d, 0.0);
    Leaf(fr_.Step(fr_.v, -1, -1), Open(0.5 * (fr_.m + fr_.v), lambda, kSixtyDegrees),
         Closed(fr_.m), lambda);
    Leaf(fr_.Step(fr_.s, 1, -1), Open(0.5 * (fr_.m + fr_.s), lambda, kSixtyDegrees),
         Closed(fr_.m), lambda);
    if (!Window()) Tick(fr_.m, 2);
  }

  // A folding pair hinged at V, or at S when `fromStart`: hinge, fold point and the leaf's end.
  void FoldingPair(bool fromStart, double lambda) {
    const double sign = fromStart ? 1 : -1;
    const FigureVec end = fromStart ? fr_.s : fr_.v;
    const FigureVec hinge = fr_.Step(end, sign, -1);
    // The d makes up for the hinge's inset from the end, so the fold point is exactly lambda from
    // the hinge. Doubling the reach brings the second panel back to the wall face.
    const double reach = lambda * std::cos(kSeventyFiveDegrees) + fr_.d;
    const FigureVec fold = Open(end + (sign * reach) * fr_.sHat, lambda, kSeventyFiveDegrees);
    const FigureVec last = Closed(end + (sign * 2 * reach) * fr_.sHat);
    Pen(symbolColour_);
    Line(fold, hinge);
    Line(fold, last);
    LeafArc(hinge, fold, Closed(fr_.m), lambda);
  }

  void Folding(bool both) {
    // The opening is shared among two panels for one pair and four for two pairs. With 2.00 m and
    // both pairs, lambda is 0.50 − 0.06 = 0.44 m.
    const double lambda = std::max(Span() / (both ? 4 : 2) - fr_.d, 0.0);
    FoldingPair(false, lambda);
    if (both) FoldingPair(true, lambda);
    if (!Window()) Tick(fr_.m, 2);
  }

  void Screen() {
    Pen(symbolColour_);
    Line(fr_.Step(fr_.m, 2.0 / 3, 0), fr_.Step(fr_.m, -2.0 / 3, 0));
    const FigureVec z0 = fr_.Step(fr_.s, 1, 0), z12 = fr_.Step(fr_.m, -2.0 / 3, 0);
    // Offsets repeat every four points, so the twelve segments make three full waves. They cover
    // the start half only and end where the short straight line at the middle begins.
    constexpr double kSides[4] = {0, -1, 0, 1};
    plat::Point zigzag[13];
    for (int i = 0; i <= 12; ++i) {
      const double side = i == 0 || i == 12 ? 0 : kSides[i % 4];
      zigzag[i] = Shifted(z0 + (i / 12.0) * (z12 - z0) +
                          (side * fr_.facing * 0.8 * fr_.d) * fr_.normal);
    }
    f_.canvas.MoveTo(zigzag[0].x, zigzag[0].y);
    for (int i = 1; i <= 12; ++i) f_.canvas.LineTo(zigzag[i].x, zigzag[i].y);
    if (!Window()) Tick(fr_.m, 2);
  }

  // A bay window: the outline beside the opening, the bay frame, the sashes and the ticks
  // across the bay.
  void Bay(bool four) {
    const double d = fr_.d, p = fr_.facing;
    const FigureVec u = d * fr_.along, n = d * fr_.normal;
    const FigureVec g = fr_.g + u, i = fr_.i - u;
    Pen(lineColour_);
    LinePair(fr_.p1 + u, g);
    LinePair(fr_.p2 - u, i);
    Jambs();
    Pen(lineColour_);
    // The bay stands out on the side opposite to positive side steps. Its frame lines lie 4.5 and
    // 3.5 half thicknesses from the axis (0.27 and 0.21 m), the ticks centre on 4, and the sashes
    // run at 25/6 and 23/6, a sixth to either side of that.
    Line(g - (p * 4.5) * n, i - (p * 4.5) * n);
    Line(g - (p * 3.5) * n, i - (p * 3.5) * n);
    Line(g - (p * 4.5) * n, g - p * n);
    Line(i - (p * 4.5) * n, i - p * n);
    Pen(symbolColour_);
    const auto tick = [&](FigureVec q) { Tick(q - (p * 4) * n, TickSize()); };
    if (four) {
      const FigureVec q1 = Part(0.25), q3 = Part(0.75);
      Line(fr_.Step(fr_.s, 1, -25.0 / 6), fr_.Step(q1, 2.0 / 3, -25.0 / 6));
      Line(fr_.Step(q3, -2.0 / 3, -25.0 / 6), fr_.Step(fr_.v, -1, -25.0 / 6));
      Line(fr_.Step(q1, -2.0 / 3, -23.0 / 6), fr_.Step(q3, 2.0 / 3, -23.0 / 6));
      tick(fr_.m);
      tick(q1);
      tick(q3);
    } else {
      Line(fr_.Step(fr_.s, 1, -25.0 / 6), fr_.Step(fr_.m, 2.0 / 3, -25.0 / 6));
      Line(fr_.Step(fr_.m, -2.0 / 3, -23.0 / 6), fr_.Step(fr_.v, -1, -23.0 / 6));
      tick(fr_.m);
    }
    // A window also gets the wall face away from the bay drawn unbroken across the opening; the
    // bay side stays open.
    if (Window()) {
      Pen(lineColour_);
      Line(fr_.p1 + u + p * n, fr_.p2 - u + p * n);
    }
  }

  PlanFigure& f_;
  const WallRecord& w_;
  const WallFrame& fr_;
  plat::Color lineColour_ = 0;
  plat::Color symbolColour_ = 0;
};

}  // namespace

WallFrame WallFrameOf(const PlanFigure& f, const WallRecord& w) {
  WallFrame fr{};
  fr.p1 = f.GridAt(w.x1, w.y1);
  fr.p2 = f.GridAt(w.x2, w.y2);
  fr.d = 0.06 * f.k;
  const FigureVec span = fr.p2 - fr.p1;
  const double length = span.Length();
  // A wall of no length has no direction of its own: it is drawn as one running rightwards.
  fr.along = length > 0 ? (1 / length) * span : FigureVec{1, 0};
  fr.normal = {-fr.along.y, fr.along.x};
  const double wingStart = CountedSize(w.wingStart), wingEnd = CountedSize(w.wingEnd);
  fr.g = wingStart == 0 ? fr.p1 : fr.p1 + (wingStart * f.k) * fr.along;
  fr.i = wingEnd == 0 ? fr.p2 : fr.p2 - (wingEnd * f.k) * fr.along;
  fr.m = 0.5 * (fr.g + fr.i);
  const FigureVec opening = fr.i - fr.g;
  // The angle is folded into −90° up to, but not including, 90°, so a wall drawn in either
  // direction gets the same one. The zero tests also keep the division away from x = 0.
  if (opening.y == 0) fr.theta = 0;
  else if (opening.x == 0) fr.theta = -M_PI / 2;
  else fr.theta = std::atan(opening.y / opening.x);
  fr.a = {std::cos(fr.theta), std::sin(fr.theta)};
  fr.mm = {-std::sin(fr.theta), std::cos(fr.theta)};
  fr.facing = w.flipInOut ? -1 : 1;
  // A flip swaps s and v and reverses ŝ together, so positive steps along ŝ still lead from the
  // start to the end.
  const double hinge = w.flipLeftRight ? -1 : 1;
  fr.s = hinge > 0 ? fr.g : fr.i;
  fr.v = hinge > 0 ? fr.i : fr.g;
  fr.sHat = hinge * fr.along;
  return fr;
}

void DrawFigureWalls(PlanFigure& f) {
  const int p = f.plan, s = f.storey;
  const int walls = CountOf(gWallCount[p][s], kMaxWalls);
  for (int index = 0; index < walls; ++index) {
    const WallRecord& w = gWalls[p][s][index];
    const WallResult& r = gWallResults[p][s][index];
    const WallFrame fr = WallFrameOf(f, w);
    const plat::Color band = BandColour(f, w, r);
    f.canvas.pen = {band, 2, plat::PenStyle::Solid, plat::PenMode::Copy};
    f.canvas.brush.SetColor(band);
    f.canvas.brush.SetStyle(plat::BrushStyle::Solid);
    // The band stops d short of both ends, as the outline does: a 0.91 m wall gets a 0.79 m band.
    const FigureVec u = fr.d * fr.along, n = fr.d * fr.normal;
    const plat::Point corners[4] = {Shifted(fr.p1 + u + n), Shifted(fr.p2 - u + n),
                                    Shifted(fr.p2 - u - n), Shifted(fr.p1 + u - n)};
    f.canvas.Polygon(corners, 4);
    // The filled band has to come first or it would hide the symbol and marks. Walls are finished
    // one at a time, so a later band can cover an earlier wall's labels where they overlap.
    SymbolPainter(f, w, r, fr).Draw();
    DrawWallMarks(f, w, fr);
    DrawWallLabels(f, w, index, fr);
  }
}
