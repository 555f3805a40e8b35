// Feedback between repaints: what a click would act on is highlighted in XOR and described in
// the status bar as the pointer moves, and a pending click sequence shows its rubber band. Both
// are drawn straight onto the sheet and erased by drawing them again; a repaint removes them.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/element_tables.h"
#include "editor/plan_coords.h"
#include "app/grid_editing.h"
#include "app/hover_texts.h"
#include "app/mokuzaiki2012MAIN.h"
#include "model/grid.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "platform/core/number.h"

namespace {

enum class Shape { Line, Box, Triangle, Outline };

// A shape as drawn in XOR: drawing it again with the same pen takes it off.
struct XorShape {
  Shape shape = Shape::Line;
  plat::Color colour = 0;
  int width = 1;
};

// What is on the screen now: the highlight when gHoverKind is 1 or 3, and the rubber band.
XorShape gDrawnHighlight;
std::optional<XorShape> gDrawnBand;

// The half size of the hit zones and of the column square: a fifth of a metre.
int HoverReach() { return plat::TruncToInt(gPixelsPerMetre / 5); }

// The highlight colour of the mode (gHighlightColours), -1 for the modes without feedback.
int ModeColourIndex() {
  switch (gElementMode) {
    case ModeGrid: return gGridEditMode == GridDeleteOrKind ? 1 : 0;
    case ModeColumns: return 2;
    case ModeWalls: return 3;
    case ModeRoofFloor: return 4;
    case ModeFloorSpec: return 5;
    case ModeText: return 6;
    case ModeFoundations: return 7;
    case ModeFreeLines: return 8;
    case ModeGables: return 9;
    default: return -1;
  }
}

int HighlightWidth() {
  if (gElementMode == ModeGrid) return gGridEditMode == GridDeleteOrKind ? 3 : 1;
  if (gElementMode == ModeColumns) return 1;
  return plat::TruncToInt(1.5 * HoverReach());
}

void DrawXor(plat::Canvas& canvas, const XorShape& s, const int (&p)[6]) {
  canvas.pen = {s.colour, s.width, plat::PenStyle::Solid, plat::PenMode::Xor};
  canvas.brush.SetColor(s.colour);
  switch (s.shape) {
    case Shape::Line:
      canvas.MoveTo(p[0], p[1]);
      canvas.LineTo(p[2], p[3]);
      break;
    case Shape::Box: canvas.Rectangle(p[0], p[1], p[2], p[3]); break;
    case Shape::Triangle: {
      const plat::Point corners[] = {{p[0], p[1]}, {p[2], p[3]}, {p[4], p[5]}, {p[0], p[1]}};
      canvas.Polygon(corners, 4);
      break;
    }
    case Shape::Outline:
      canvas.MoveTo(p[0], p[1]);
      canvas.LineTo(p[0], p[3]);
      canvas.LineTo(p[2], p[3]);
      canvas.LineTo(p[2], p[1]);
      canvas.LineTo(p[0], p[1]);
      break;
  }
}

// --- What lies under the pointer ---

struct Hit {
  int kind = 1;  // the gHoverKind of the shape: 1, or 3 for a grid X band or line and triangles
  Shape shape = Shape::Line;
  int pixels[6] = {};
  std::u16string text;
};

template <typename Record, int Capacity>
int InUse(const Record (&)[kPlanSlots][kFloors][Capacity], const int (&counts)[kPlanSlots][kFloors]) {
  return RecordsInUse<Capacity>(counts[gCurrentPlan][gCurrentFloor]);
}

// The pixels of a record's grid points, in its order.
template <typename Record>
void SetEnds(Hit& hit, const Record& r) {
  int n = 0;
  ForEachRecordPoint(r, [&](int x, int y) {
    const plat::Point p = GridToPixel(x, y);
    hit.pixels[n++] = p.x;
    hit.pixels[n++] = p.y;
  });
}

void SetPixels(Hit& hit, int x0, int y0, int x1, int y1) {
  hit.pixels[0] = x0;
  hit.pixels[1] = y0;
  hit.pixels[2] = x1;
  hit.pixels[3] = y1;
}

// Whether (x, y) lies nearer than `reach` to the segment p0-p1; a segment of no length is its
// one point.
bool NearSegment(const int (&p)[6], int x, int y, int reach) {
  const std::int64_t dx = p[2] - p[0], dy = p[3] - p[1];
  const std::int64_t length2 = dx * dx + dy * dy;
  double t = 0;
  if (length2 > 0) {
    const std::int64_t dot = dx * (p[0] - x) + dy * (p[1] - y);
    t = std::clamp(-static_cast<double>(dot) / static_cast<double>(length2), 0.0, 1.0);
  }
  const double nx = p[0] + t * static_cast<double>(dx) - x;
  const double ny = p[1] + t * static_cast<double>(dy) - y;
  return static_cast<double>(reach) * reach > nx * nx + ny * ny;
}

bool StrictlyInside(const int (&p)[6], int x, int y) {
  const std::int64_t sx = std::int64_t{p[0] - x} * (p[2] - x);
  const std::int64_t sy = std::int64_t{p[1] - y} * (p[3] - y);
  return sx < 0 && sy < 0;
}

int Sign(std::int64_t v) { return (v > 0) - (v < 0); }

std::int64_t Cross(int ax, int ay, int bx, int by, int px, int py) {
  return std::int64_t{bx - ax} * (py - ay) - std::int64_t{by - ay} * (px - ax);
}

// Inside or on the edges; a triangle without area holds nothing.
bool InTriangle(const int (&p)[6], int x, int y) {
  const int orientation = Sign(Cross(p[0], p[1], p[2], p[3], p[4], p[5]));
  if (orientation == 0) return false;
  for (int e = 0; e < 3; ++e) {
    const int a = e * 2, b = (e * 2 + 2) % 6;
    const int side = Sign(Cross(p[a], p[a + 1], p[b], p[b + 1], x, y));
    if (side != 0 && side != orientation) return false;
  }
  return true;
}

// The first record of the storey that `test` takes; gHoverIndex (or `found`) is left at its
// index, or at the count when none is taken. A record with a point without labels is taken but
// not described.
template <typename Record, int Capacity, typename Test, typename Describe>
std::optional<Hit> FindFirst(const Record (&records)[kPlanSlots][kFloors][Capacity],
                             const int (&counts)[kPlanSlots][kFloors], int& found, Shape shape,
                             int kind, Test test, Describe describe) {
  const int used = InUse(records, counts);
  for (found = 0; found < used; ++found) {
    const Record& r = records[gCurrentPlan][gCurrentFloor][found];
    Hit hit;
    hit.kind = kind;
    hit.shape = shape;
    SetEnds(hit, r);
    if (!test(r, hit)) continue;
    bool labelled = true;
    ForEachRecordPoint(r, [&](int x, int y) { labelled = labelled && IsLabelledPoint(x, y); });
    if (labelled) hit.text = describe(r, found);
    return hit;
  }
  return std::nullopt;
}

template <typename Record, int Capacity, typename Describe>
std::optional<Hit> FindSegment(const Record (&records)[kPlanSlots][kFloors][Capacity],
                               const int (&counts)[kPlanSlots][kFloors], int x, int y,
                               Describe describe) {
  const int reach = HoverReach();
  return FindFirst(
      records, counts, gHoverIndex, Shape::Line, 1,
      [&](const Record&, const Hit& hit) { return NearSegment(hit.pixels, x, y, reach); },
      describe);
}

template <typename Rect, int RectCapacity, typename Tri, int TriCapacity, typename DescribeRect,
          typename DescribeTri>
std::optional<Hit> FindArea(const Rect (&rects)[kPlanSlots][kFloors][RectCapacity],
                            const int (&rectCounts)[kPlanSlots][kFloors],
                            const Tri (&tris)[kPlanSlots][kFloors][TriCapacity],
                            const int (&triCounts)[kPlanSlots][kFloors], int x, int y,
                            DescribeRect describeRect, DescribeTri describeTri) {
  std::optional<Hit> hit = FindFirst(
      rects, rectCounts, gHoverIndex, Shape::Box, 1,
      [&](const Rect& r, const Hit& h) {
        // The largest rectangle is a helper of the calculation, not an area to pick.
        if constexpr (requires { r.type; }) {
          if (r.type == AreaLargestRect) return false;
        }
        return StrictlyInside(h.pixels, x, y);
      },
      describeRect);
  if (hit) return hit;
  return FindFirst(
      tris, triCounts, gHoverTriIndex, Shape::Triangle, 3,
      [&](const Tri&, const Hit& h) { return InTriangle(h.pixels, x, y); }, describeTri);
}

std::optional<Hit> FindColumn(std::optional<GridPoint> snap) {
  const int reach = HoverReach();
  return FindFirst(
      gColumns, gColumnCount, gHoverIndex, Shape::Box, 1,
      [&](const ColumnRecord& c, Hit& hit) {
        if (!snap || c.x != snap->x || c.y != snap->y) return false;
        gHoverColumnPixel[0] = hit.pixels[0];
        gHoverColumnPixel[1] = hit.pixels[1];
        hit.pixels[0] = gHoverColumnPixel[0] - reach + 1;
        hit.pixels[1] = gHoverColumnPixel[1] - reach + 1;
        hit.pixels[2] = gHoverColumnPixel[0] + reach;
        hit.pixels[3] = gHoverColumnPixel[1] + reach;
        return true;
      },
      [](const ColumnRecord&, int index) { return ColumnHoverText(index); });
}

std::optional<Hit> FindText(int x, int y) {
  const int reach = HoverReach();
  return FindFirst(
      gTexts, gTextCount, gHoverIndex, Shape::Box, 1,
      [&](const TextRecord&, Hit& hit) {
        const int* p = hit.pixels;
        const int cx = (p[0] + p[2]) / 2, cy = (p[1] + p[3]) / 2;
        if (!(cx - reach < x && x < cx + reach && cy - reach < y && y < cy + reach)) return false;
        if (p[0] == p[2] || p[1] == p[3]) hit.shape = Shape::Line;
        return true;
      },
      [](const TextRecord& r, int) { return TextHoverText(r); });
}

// The grid mode hits always: the band of the cell under the pointer, or in the delete-or-kind
// sub-mode the line near it.
std::optional<Hit> FindGrid(double ex, double ey, int sheetWidth, int sheetHeight) {
  Hit hit;
  if (gGridEditMode == GridDeleteOrKind) {
    const double tolerance = gPixelsPerMetre / 40000 * gScaleDenominator;
    hit.shape = Shape::Line;
    if (const int m = GridLineNear(gGridX, ex, tolerance); m >= 0) {
      const int px = GridXToPixel(m);
      hit.kind = 3;
      SetPixels(hit, px, 0, px, sheetHeight);
      hit.text = GridLineHoverText(true, m);
      return hit;
    }
    if (const int n = GridLineNear(gGridY, ey, tolerance); n >= 0) {
      const int py = GridYToPixel(n);
      SetPixels(hit, 0, py, sheetWidth, py);
      hit.text = GridLineHoverText(false, n);
      return hit;
    }
    return std::nullopt;
  }
  hit.shape = Shape::Box;
  const bool inX = gGridEditMode == GridAddX || gGridEditMode == GridChangeX;
  const int cellX = GridCellOf(gGridX, ex), cellY = GridCellOf(gGridY, ey);
  const int k = cellX > 0 ? cellX : kLastGridLine;
  const int l = cellY > 0 ? cellY : kLastGridLine;
  if (inX) {
    hit.kind = 3;
    SetPixels(hit, GridXToPixel(k - 1), 0, GridXToPixel(k), sheetHeight);
  } else {
    SetPixels(hit, 0, GridYToPixel(l - 1), sheetWidth, GridYToPixel(l));
  }
  hit.text = GridBandHoverText(gGridEditMode, inX ? k : l);
  return hit;
}

std::optional<Hit> FindUnderPointer(int x, int y, std::optional<GridPoint> snap,
                                    const plat::PaintBox& sheet) {
  const auto noText = [](const auto&, int) { return std::u16string(); };
  switch (gElementMode) {
    case ModeGrid:
      return FindGrid(x / gPixelsPerMetre, y / gPixelsPerMetre, sheet.Width(), sheet.Height());
    case ModeColumns: return FindColumn(snap);
    case ModeWalls:
      return FindSegment(gWalls, gWallCount, x, y,
                         [](const WallRecord&, int index) { return WallHoverText(index); });
    case ModeRoofFloor:
      return FindArea(gRoofFloorRects, gRoofFloorRectCount, gRoofFloorTris, gRoofFloorTriCount, x,
                      y, [](const auto& r, int) { return RoofFloorRectHoverText(r); },
                      [](const auto& r, int) { return RoofFloorTriHoverText(r); });
    case ModeFloorSpec:
      return FindArea(gFloorSpecRects, gFloorSpecRectCount, gFloorSpecTris, gFloorSpecTriCount,
                      x, y, [](const auto& r, int) { return FloorSpecRectHoverText(r); },
                      [](const auto& r, int) { return FloorSpecTriHoverText(r); });
    case ModeText: return FindText(x, y);
    case ModeFoundations: return FindSegment(gFoundations, gFoundationCount, x, y, noText);
    case ModeFreeLines:
      return FindSegment(gFreeLines, gFreeLineCount, x, y,
                         [](const FreeLineRecord& r, int) { return FreeLineHoverText(r); });
    case ModeGables:
      return FindSegment(gGables, gGableCount, x, y,
                         [](const GableRecord& r, int) { return GableHoverText(r); });
    default: return std::nullopt;
  }
}

// --- The rubber band ---

// The band of the pending sequence in this mode, and which point of gRubberBandPixels moves.
std::optional<Shape> BandShape(int& movingPoint) {
  const bool area = gElementMode == ModeRoofFloor || gElementMode == ModeFloorSpec;
  const bool triangle = area && gShapeTriangle == 1;
  movingPoint = gClickCount == 2 ? 2 : 1;
  if (gClickCount == 2) return triangle ? std::optional(Shape::Triangle) : std::nullopt;
  if (gClickCount != 1) return std::nullopt;
  switch (gElementMode) {
    case ModeWalls:
    case ModeFoundations:
    case ModeFreeLines:
    case ModeGables: return Shape::Line;
    case ModeRoofFloor:
    case ModeFloorSpec: return triangle ? Shape::Line : Shape::Box;
    case ModeText: return Shape::Outline;
    default: return std::nullopt;
  }
}

}  // namespace

// A repaint has drawn over the feedback: nothing of it is on the screen any more, and the band
// starts again from its clicks at the next move.
void ForgetSheetFeedback() {
  if (gHoverKind == 1 || gHoverKind == 3) gHoverKind = 0;
  gDrawnBand.reset();
  if (gClickCount == 1) std::copy_n(gRubberBandPixels, 2, gRubberBandPixels + 2);
  if (gClickCount == 2) std::copy_n(gRubberBandPixels + 2, 2, gRubberBandPixels + 4);
}

void TmokuzaikiForm::SheetMouseMove(int x, int y) {
  pointerOnSheet_ = plat::Point{x, y};
  if (gHoverKind == 2) {
    gHoverKind = 0;
    return;
  }
  const std::optional<GridPoint> snap = SnapToGrid(x, y);
  StatusBar.SetSimpleText(u"");
  if (gClickCount != 0) {
    MoveRubberBand(snap);
    return;
  }
  const int colour = ModeColourIndex();
  if (colour < 0) return;
  const bool shown = gHoverKind == 1 || gHoverKind == 3;
  gHoverKind = 0;
  std::optional<Hit> hit = FindUnderPointer(x, y, snap, Sheet);
  const XorShape old = gDrawnHighlight;
  const int oldPixels[6] = {gHoverPixels[0], gHoverPixels[1], gHoverPixels[2],
                            gHoverPixels[3], gHoverPixels[4], gHoverPixels[5]};
  if (hit) {
    StatusBar.SetSimpleText(hit->text);
    std::copy_n(hit->pixels, 6, gHoverPixels);
    gDrawnHighlight = {hit->shape, gHighlightColours[colour], HighlightWidth()};
    gHoverKind = hit->kind;
  }
  if (!shown && !hit) return;
  Sheet.DrawOnScreen([&](plat::Canvas& canvas) {
    if (shown) DrawXor(canvas, old, oldPixels);
    if (hit) DrawXor(canvas, gDrawnHighlight, gHoverPixels);
  });
}

// The highlight waits for the next move, as after every edit; only the text follows at once,
// for where the pointer is now: moves may have come between the click and the repaint, and a
// dialog or a control may have taken it off the plan, which leaves nothing to describe.
void TmokuzaikiForm::RefreshHoverText() {
  std::optional<Hit> hit;
  if (pointerOnSheet_ && gClickCount == 0 && ModeColourIndex() >= 0) {
    const plat::Point p = *pointerOnSheet_;
    hit = FindUnderPointer(p.x, p.y, SnapToGrid(p.x, p.y), Sheet);
  }
  StatusBar.SetSimpleText(hit ? hit->text : u"");
}

void TmokuzaikiForm::ForgetHoverText() {
  StatusBar.SetSimpleText(u"");
  hoverTextDue_ = true;
}

void TmokuzaikiForm::SheetMouseLeave() {
  pointerOnSheet_.reset();
  if (gHoverKind != 1 && gHoverKind != 3) return;
  gHoverKind = 0;
  Sheet.DrawOnScreen([](plat::Canvas& canvas) { DrawXor(canvas, gDrawnHighlight, gHoverPixels); });
}

// Beside every grid point the band stays where it was, as a click there takes no point.
void TmokuzaikiForm::MoveRubberBand(std::optional<GridPoint> snap) {
  int moving = 1;
  const std::optional<Shape> shape = BandShape(moving);
  const int colour = ModeColourIndex();
  if (!snap) return;
  const std::optional<XorShape> old = gDrawnBand;
  int oldPixels[6];
  std::copy_n(gRubberBandPixels, 6, oldPixels);
  const plat::Point p = GridToPixel(snap->x, snap->y);
  gRubberBandPixels[moving * 2] = p.x;
  gRubberBandPixels[moving * 2 + 1] = p.y;
  gDrawnBand.reset();
  if (shape && colour >= 0) gDrawnBand = XorShape{*shape, gHighlightColours[colour], 1};
  if (!old && !gDrawnBand) return;
  Sheet.DrawOnScreen([&](plat::Canvas& canvas) {
    if (old) DrawXor(canvas, *old, oldPixels);
    if (gDrawnBand) DrawXor(canvas, *gDrawnBand, gRubberBandPixels);
  });
}
