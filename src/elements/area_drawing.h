// What the drawings of the roof and floor areas and of the floor diaphragms share: a rectangle
// with its diagonals, a triangle, and a label centred on the area.
#pragma once

#include <string_view>

#include "platform/core/canvas.h"

// The sheet rectangle of two corners given as grid indices, sorted so that left ≤ right and
// top ≤ bottom.
struct PixelRect {
  int left, top, right, bottom;
};
PixelRect SortedPixelRect(int x1, int y1, int x2, int y2);

// The rectangle (left + 1, top + 1, right, bottom) with the canvas's pen and brush; with its two
// diagonals when asked.
void DrawAreaRect(plat::Canvas& canvas, const PixelRect& r, bool diagonals);
void DrawAreaTriangle(plat::Canvas& canvas, int x1, int y1, int x2, int y2, int x3, int y3);

// Where a label is centred: the middle of the drawn rectangle, the mean of a triangle's corners.
plat::Point LabelCentre(const PixelRect& r);
plat::Point LabelCentre(int x1, int y1, int x2, int y2, int x3, int y3);

// Black text of `height` × `width` pixels on a white background, its width centred on `centre`
// and its top `height` ÷ 2 above it.
void DrawAreaLabel(plat::Canvas& canvas, plat::Point centre, int height, int width,
                   std::u16string_view text);
