/*
 * Draws a wall's outline and the sign of its opening as strokes measured in the wall frame's unit,
 * so the picture scales with the view. DrawWallFitting turns away numbers outside its range,
 * prepares the pen and hands over to a short-lived FittingPainter. Its Draw strokes the outline
 * before the sign, using the canvas's one pen and switching its colour in between. Apart from the
 * simple sign, offsets across the wall go through Side and offsets along it mostly through Along;
 * these carry the two flips, so a sign is written once for its mirrored forms.
 */
#include "elements/wall_fittings.h"

#include <cmath>

namespace {

// Sideways swing of the screen's points: odd positions go to alternate sides of the axis, even
// ones lie on it.
constexpr int kScreenZigzag[12] = {0, 1, 0, -1, 0, 1, 0, -1, 0, 1, 0, -1};
constexpr double kSwingAngle = 1.0471975513333334;  // 60°
constexpr double kFoldAngle = 1.3089969391666667;   // 75°
constexpr double kTwoThirds = 2.0 / 3.0;

// The strokes of one wall with its frame, switching the pen between the two colours.
class FittingPainter {
 public:
  FittingPainter(plat::Canvas& canvas, const WallFrame& f, int opening, plat::Color outline,
                 plat::Color symbol)
      : c_(canvas), f_(f), opening_(opening), outline_(outline), symbol_(symbol) {}

  void Draw(int fitting);

 private:
  void Outline() { c_.pen.color = outline_; }
  void Symbol() { c_.pen.color = symbol_; }
  void Line(Vec a, Vec b) { Stroke(c_, a, b); }
  // The long edges lie one unit either side of the axis and stop one unit short of both wall ends.
  void Edges() {
    Line(f_.P1 + f_.U - f_.N, f_.P2 - f_.U - f_.N);
    Line(f_.P1 + f_.U + f_.N, f_.P2 - f_.U + f_.N);
  }
  void Jambs() {
    Line(f_.S1 + f_.U - f_.N, f_.S1 + f_.U + f_.N);
    Line(f_.S2 - f_.U - f_.N, f_.S2 - f_.U + f_.N);
  }
  // Uses b rather than N, so the stroke runs the same way on screen whichever end the wall was
  // entered from.
  void Tick(double k, Vec x) { Line(x - k * f_.b, x + k * f_.b); }
  // The usual ticks of an opening at a point: short for a window, long for a door or a full
  // opening.
  void OpeningTick(Vec x) {
    if (opening_ == 1) Tick(1, x);
    if (opening_ == 2 || opening_ == 3) Tick(2, x);
  }
  // A sash from a to b, `offset` units off the axis on the flipped side.
  Vec Side(double offset) const { return (offset * f_.sIO) * f_.N; }
  // F1 and F2 swap together with sLR, so a positive k leads from F1 towards F2 on a flipped wall
  // too.
  Vec Along(double k) const { return (k * f_.sLR) * f_.U; }
  void Arc(Vec hinge, double r, Vec tip, Vec closed, bool closedWithoutPixel);
  void SimpleSymbol();
  void SlidingPair(Vec from, Vec meet, Vec to, double offset);
  void Doors(int fitting);
  void Screen();
  void BayOutline();

  plat::Canvas& c_;
  // Held by reference, so the frame has to outlive the painter.
  const WallFrame& f_;
  int opening_;
  plat::Color outline_, symbol_;
};

// Draws the swing of a leaf of length r about its hinge, between the open tip and the closed
// position. The tip and closed points only give directions from the hinge; they need not lie on
// the circle.
void FittingPainter::Arc(Vec hinge, double r, Vec tip, Vec closed, bool closedWithoutPixel) {
  const Vec one{1, 1};
  const Vec h = hinge + one, t = tip + one, cp = closed + one;
  const Vec cz = closedWithoutPixel ? closed : cp;
  // The sign of the cross product tells on which side of the tip the closed position lies. Below
  // zero, with y growing downwards, the turn from tip to closed is counterclockwise on screen, so
  // the arc starts at the tip; otherwise the ends are swapped. Start to end is thus the short
  // counterclockwise sweep in both cases.
  const double z = (t.x - h.x) * (cz.y - h.y) - (t.y - h.y) * (cz.x - h.x);
  const plat::Point start = Truncated(z < 0 ? t : cp), end = Truncated(z < 0 ? cp : t);
  c_.Arc(static_cast<int>(h.x - r), static_cast<int>(h.y - r), static_cast<int>(h.x + r + 1),
         static_cast<int>(h.y + r + 1), start.x, start.y, end.x, end.y);
}

// Fitting 0 takes the wall's own ends and no flips.
void FittingPainter::SimpleSymbol() {
  const WallFrame& f = f_;
  if (opening_ == 1) {
    Tick(1, f.M);
    Line(f.P1 + f.U - 0.2 * f.N, f.M + kTwoThirds * f.U - 0.2 * f.N);
    Line(f.M - kTwoThirds * f.U + 0.2 * f.N, f.P2 - f.U + 0.2 * f.N);
  } else if (opening_ == 2) {
    Tick(2, f.M);
    Line(f.P1 + f.a, f.P2 - f.a);
  }
}

// Two sashes that overlap at `meet`: one from `from` on the near side, one to `to` beyond.
void FittingPainter::SlidingPair(Vec from, Vec meet, Vec to, double offset) {
  // Each sash runs 2/3 unit past `meet`, an overlap of 4/3 units; an offset of 0.2 puts the
  // strokes 0.4 units apart.
  Line(from + Along(1) - Side(offset), meet + Along(kTwoThirds) - Side(offset));
  Line(meet - Along(kTwoThirds) + Side(offset), to - Along(1) + Side(offset));
}

void FittingPainter::Doors(int fitting) {
  const WallFrame& f = f_;
  const Vec span = f.S2 - f.S1;
  const double d = std::hypot(span.x, span.y);
  // The closed position shared by the door signs other than the single swing: the opening's
  // middle, one unit off the axis.
  const Vec closedMiddle = f.M - Side(1);
  switch (fitting) {
    case FittingSwing: {
      const double r = d - 2 * f.l;
      // The leaf stands open at 60°, so its tip is r/2 along from the hinge, which is exactly the
      // opening's middle. With d = 100 and l = 10, r is 80 and k about 7.93: the tip lies 40 along
      // and 69.3 across from the hinge. The added 1 is the hinge's own offset from the axis.
      const double k = std::sin(kSwingAngle) * r / f.l + 1;
      const Vec h = f.F2 - Along(1) - Side(1), t = f.M - Side(k), closed = f.F1 - Side(1);
      Line(t, h);
      Arc(h, r, t, closed, false);
      break;
    }
    case FittingDoubleSwing: {
      const double r = d / 2 - f.l;
      const double k = std::sin(kSwingAngle) * r / f.l + 1;
      const Vec t2 = (f.M + f.F2) / 2 - Side(k), h2 = f.F2 - Along(1) - Side(1);
      const Vec t1 = (f.M + f.F1) / 2 - Side(k), h1 = f.F1 + Along(1) - Side(1);
      Line(t2, h2);
      Line(t1, h1);
      Arc(h2, r, t2, closedMiddle, true);
      Arc(h1, r, t1, closedMiddle, true);
      break;
    }
    case FittingFolding:
    case FittingDoubleFolding: {
      // One folding door covers half the opening and a pair a quarter each, less the unit at the
      // jamb: with d = 120 and l = 10, r is 50 or 20.
      const double r = fitting == FittingFolding ? d / 2 - f.l : d / 4 - f.l;
      const double ks = std::sin(kFoldAngle) * r / f.l + 1;
      const double kc = std::cos(kFoldAngle) * r / f.l + 1;
      const Vec t2 = f.F2 - Along(kc) - Side(ks), h2 = f.F2 - Along(1) - Side(1);
      Line(t2, h2);
      // The second panel returns from the fold to the wall line at twice the fold's distance from
      // F2, making the sign a V.
      Line(t2, f.F2 - Along(2 * kc) - Side(1));
      if (fitting == FittingFolding) {
        Arc(h2, r, t2, closedMiddle, true);
        break;
      }
      const Vec t1 = f.F1 + Along(kc) - Side(ks), h1 = f.F1 + Along(1) - Side(1);
      Line(t1, h1);
      Line(t1, f.F1 + Along(2 * kc) - Side(1));
      Arc(h2, r, t2, closedMiddle, true);
      Arc(h1, r, t1, closedMiddle, true);
      break;
    }
    default: break;
  }
}

void FittingPainter::Screen() {
  const WallFrame& f = f_;
  Line(f.M + Along(kTwoThirds), f.M - Along(kTwoThirds));
  const Vec start = f.F1 + Along(1), end = f.M - Along(kTwoThirds);
  // Twelve equal steps lead from the start to the end; the loop places the eleven points between,
  // and the exact end is drawn after it.
  const Vec step = (start - end) / 12;
  plat::Point p = ToPixel(start);
  c_.MoveTo(p.x, p.y);
  for (int i = 1; i < 12; ++i) {
    p = ToPixel(start - i * step - (0.8 * f.sIO * kScreenZigzag[i]) * f.N);
    c_.LineTo(p.x, p.y);
  }
  p = ToPixel(end);
  c_.LineTo(p.x, p.y);
}

void FittingPainter::BayOutline() {
  const WallFrame& f = f_;
  Line(f.P1 + f.U - f.N, f.S1 + f.U - f.N);
  Line(f.P1 + f.U + f.N, f.S1 + f.U + f.N);
  Line(f.P2 - f.U - f.N, f.S2 - f.U - f.N);
  Line(f.P2 - f.U + f.N, f.S2 - f.U + f.N);
  Line(f.S1 + f.U + (-0.5 - 4 * f.sIO) * f.N, f.S2 - f.U + (-0.5 - 4 * f.sIO) * f.N);
  Line(f.S1 + f.U + (0.5 - 4 * f.sIO) * f.N, f.S2 - f.U + (0.5 - 4 * f.sIO) * f.N);
  Jambs();
  Line(f.S1 + f.U - Side(4.5), f.S1 + f.U - Side(1));
  Line(f.S2 - f.U - Side(4.5), f.S2 - f.U - Side(1));
}

void FittingPainter::Draw(int fitting) {
  const WallFrame& f = f_;
  const Vec quarter1 = (f.M + f.F1) / 2, quarter2 = (f.M + f.F2) / 2;
  const Vec openQuarter1 = (f.M + f.S1) / 2, openQuarter2 = (f.M + f.S2) / 2;
  Outline();
  if (fitting == FittingBay2 || fitting == FittingBay4) {
    BayOutline();
  } else {
    Edges();
    // The simple sign spans the whole wall, so it gets no jambs.
    if (fitting != FittingSimple) Jambs();
  }
  switch (fitting) {
    case FittingSimple:
      Symbol();
      SimpleSymbol();
      break;
    case FittingSliding:
      Symbol();
      SlidingPair(f.F1, f.M, f.F2, 0.2);
      OpeningTick(f.M);
      break;
    case FittingSingleSliding: {
      // The moving leaf and the fixed part beside it are stroked before Symbol, and so keep the
      // outline colour.
      Line(f.F1 + Along(1) - Side(0.4), f.M + Along(kTwoThirds) - Side(0.4));
      Line(f.M - Along(1), f.F2 - Along(1));
      Symbol();
      Line(f.M - Along(1), f.M - Along(1) + Side(1));
      c_.pen.style = plat::PenStyle::Dot;
      Line(f.M + Along(kTwoThirds) - Side(0.4), f.F2 - Along(1) - Side(0.4));
      // The pen is shared, so the dotted style must be undone here or the following strokes would
      // be dotted too.
      c_.pen.style = plat::PenStyle::Solid;
      // F1 loses its fraction before the averaging, which can shift the tick by up to half a
      // pixel: 100.9 and 150 give 125, not 125.45.
      const plat::Point f1 = Truncated(f.F1);
      if (opening_ == 2 || opening_ == 3) Tick(2, (f.M + Vec{double(f1.x), double(f1.y)}) / 2);
      break;
    }
    case FittingFourSliding:
      Symbol();
      Line(f.F1 + Along(1) - Side(0.2), quarter1 + Along(kTwoThirds) - Side(0.2));
      Line(quarter2 - Along(kTwoThirds) - Side(0.2), f.F2 - Along(1) - Side(0.2));
      // The two inner sashes are one stroke on the other side of the axis, overlapping both outer
      // sashes.
      Line(quarter1 - Along(kTwoThirds) + Side(0.2), quarter2 + Along(kTwoThirds) + Side(0.2));
      for (Vec x : {f.M, openQuarter1, openQuarter2}) OpeningTick(x);
      break;
    case FittingThreeSliding: {
      const Vec t1 = (2 * f.F1 + f.F2) / 3, t2 = (f.F1 + 2 * f.F2) / 3;
      Symbol();
      Line(f.F1 + Along(1) - Side(0.2), t1 + Along(kTwoThirds) - Side(0.2));
      Line(t2 - Along(kTwoThirds) - Side(0.2), f.F2 - Along(1) - Side(0.2));
      Line(t1 - Along(kTwoThirds) + Side(0.2), t2 + Along(kTwoThirds) + Side(0.2));
      OpeningTick(t1);
      OpeningTick(t2);
      break;
    }
    case FittingSwing:
    case FittingDoubleSwing:
    case FittingFolding:
    case FittingDoubleFolding:
      Symbol();
      Doors(fitting);
      if (opening_ == 2 || opening_ == 3) Tick(2, f.M);
      break;
    case FittingScreen:
      Symbol();
      Screen();
      if (opening_ == 2 || opening_ == 3) Tick(2, f.M);
      break;
    case FittingBay2:
    case FittingBay4: {
      Symbol();
      // The sashes lie 1/6 unit either side of the bay front's centre line, which is 4 units out.
      const double near = 25.0 / 6, far = 23.0 / 6;
      if (fitting == FittingBay2) {
        Line(f.F1 + Along(1) - Side(near), f.M + Along(kTwoThirds) - Side(near));
        Line(f.M - Along(kTwoThirds) - Side(far), f.F2 - Along(1) - Side(far));
      } else {
        Line(f.F1 + Along(1) - Side(near), quarter1 + Along(kTwoThirds) - Side(near));
        Line(quarter2 - Along(kTwoThirds) - Side(near), f.F2 - Along(1) - Side(near));
        Line(quarter1 - Along(kTwoThirds) - Side(far), quarter2 + Along(kTwoThirds) - Side(far));
      }
      const Vec out = Side(4);
      OpeningTick(f.M - out);
      // A window also gets a line on the side away from the bay, running the wall's full length
      // and not just the opening's.
      if (opening_ == 1) Line(f.P1 + f.U + Side(1), f.P2 - f.U + Side(1));
      if (fitting == FittingBay4) {
        OpeningTick(openQuarter1 - out);
        OpeningTick(openQuarter2 - out);
      }
      break;
    }
    default: break;
  }
}

}  // namespace

void DrawWallFitting(plat::Canvas& canvas, const WallFrame& f, int fitting, int opening,
                     plat::Color outline, plat::Color symbol) {
  if (fitting < 0 || fitting > 11) return;
  SetSolidPen(canvas, outline, 1);
  FittingPainter(canvas, f, opening, outline, symbol).Draw(fitting);
}
