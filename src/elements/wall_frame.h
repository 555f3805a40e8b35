// The geometry of one wall on the plan view, in sheet pixels (doubles, nothing truncated until a
// point is drawn): its ends, the opening between the wing walls, the unit of every wall symbol
// and the directions along and across the wall. The wall drawing, its fitting symbols and its
// labels are all drawn in this frame.
#pragma once

#include <initializer_list>

#include "model/element_records.h"
#include "platform/core/canvas.h"

struct Vec {
  double x = 0, y = 0;
  friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec operator-(Vec a) { return {-a.x, -a.y}; }
  friend Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
  friend Vec operator/(Vec a, double k) { return {a.x / k, a.y / k}; }
};

struct WallFrame {
  Vec P1, P2;    // the ends
  double l = 0;  // the symbol unit, pixels per metre / 9
  Vec U, N;      // l along the wall from P1 to P2, and a quarter turn clockwise on screen
  Vec S1, S2;    // the ends of the opening, inside the wing walls
  Vec M, E1, E2;  // the opening's middle, and the middles between it and the two ends
  double theta = 0;  // the opening's direction, towards larger x or straight up
  Vec a, b;          // l along theta, and a quarter turn clockwise
  double sIO = 1, sLR = 1;  // -1 where 内外 or 左右 is flipped
  Vec F1, F2;               // the fitting's start and end
};

// The frame of a wall; false for a wall of no length, which has no direction to draw in.
bool MakeWallFrame(const WallRecord& wall, WallFrame& frame);

// A point of the wall drawing on the sheet: one pixel added, then truncated toward zero.
plat::Point ToPixel(Vec v);
// A point truncated toward zero without the added pixel.
plat::Point Truncated(Vec v);

// A stroke from a to b with the canvas's pen.
void Stroke(plat::Canvas& canvas, Vec a, Vec b);
// A filled polygon through the points, drawn with the pixel rule.
void FillPolygon(plat::Canvas& canvas, std::initializer_list<Vec> points);
// A solid pen of a colour and width in copy mode.
void SetSolidPen(plat::Canvas& canvas, plat::Color color, int width);
