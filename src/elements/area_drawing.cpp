/*
 * Turns grid indices into pixels through GridToPixel and draws area outlines and their labels from
 * them. Outlines use the pen and brush the caller has set, while DrawAreaLabel replaces the
 * canvas's font and brush and leaves them changed.
 */
#include "elements/area_drawing.h"

#include <algorithm>

#include "editor/plan_coords.h"
#include "model/palette.h"

PixelRect SortedPixelRect(int x1, int y1, int x2, int y2) {
  const plat::Point a = GridToPixel(x1, y1), b = GridToPixel(x2, y2);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void DrawAreaRect(plat::Canvas& canvas, const PixelRect& r, bool diagonals) {
  canvas.Rectangle(r.left + 1, r.top + 1, r.right, r.bottom);
  if (!diagonals) return;
  canvas.MoveTo(r.left + 1, r.top + 1);
  canvas.LineTo(r.right, r.bottom);
  canvas.MoveTo(r.left + 1, r.bottom);
  canvas.LineTo(r.right, r.top + 1);
}

void DrawAreaTriangle(plat::Canvas& canvas, int x1, int y1, int x2, int y2, int x3, int y3) {
  const plat::Point corners[3] = {GridToPixel(x1, y1), GridToPixel(x2, y2), GridToPixel(x3, y3)};
  canvas.Polygon(corners, 3);
}

plat::Point LabelCentre(const PixelRect& r) {
  // The 1 matches the shifted left and top edges of DrawAreaRect: left 100 and right 201 give 302
  // / 2 = 151.
  return {(r.left + 1 + r.right) / 2, (r.top + 1 + r.bottom) / 2};
}

plat::Point LabelCentre(int x1, int y1, int x2, int y2, int x3, int y3) {
  const plat::Point a = GridToPixel(x1, y1), b = GridToPixel(x2, y2), c = GridToPixel(x3, y3);
  return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
}

void DrawAreaLabel(plat::Canvas& canvas, plat::Point centre, int height, int width,
                   std::u16string_view text) {
  canvas.font.log = plat::LogFont{};
  canvas.font.log.height = height;
  canvas.font.log.width = width;
  canvas.font.color = 0x000000;
  canvas.brush.SetColor(gPaperColour);
  canvas.brush.SetStyle(plat::BrushStyle::Solid);
  // Measured only after the font is set, since the width depends on it. A width of 40 and height
  // of 12 around (100, 50) put the text at (80, 44).
  const int w = canvas.TextWidth(text);
  canvas.TextOut(centre.x - w / 2, centre.y - height / 2, text);
}
