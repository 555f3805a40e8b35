// The plan view's clicks: snapped to the grid, gathered into the click sequence of the element
// mode, and handed to the mode's edit function with grid indices.
#include <optional>

#include "editor/plan_coords.h"
#include "app/grid_editing.h"
#include "app/main_steps.h"
#include "app/mokuzaiki2012MAIN.h"
#include "elements/element_edits.h"
#include "model/grid.h"
#include "model/plan_tables.h"

EditFunctions gEditFunctions = {
    .editGridLine = EditGridLine,
    .editColumnAt = EditColumnAt,
    .editWallSegment = EditWallSegment,
    .editRoofFloorRect = EditRoofFloorRect,
    .editRoofFloorTriangle = EditRoofFloorTriangle,
    .editFloorSpecRect = EditFloorSpecRect,
    .editFloorSpecTriangle = EditFloorSpecTriangle,
    .editTextAt = EditTextAt,
    .editFoundationSegment = EditFoundationSegment,
    .editFreeLine = EditFreeLine,
    .editGable = EditGable,
};

namespace {

constexpr int kNoLine = kGridLines;      // a click near no line
constexpr int kNoCell = kGridLines + 1;  // a click exactly on a line

// The cell of `metres` (1-based), or kNoCell on a line.
int CellOf(const double (&lines)[kGridLines], double metres) {
  const int cell = GridCellOf(lines, metres);
  return cell > 0 ? cell : kNoCell;
}

// The first line within `tolerance` of `metres`, or kNoLine.
int LineNear(const double (&lines)[kGridLines], double metres, double tolerance) {
  const int line = GridLineNear(lines, metres, tolerance);
  return line >= 0 ? line : kNoLine;
}

void CycleKind(int& kind) { kind = kind + 1 > GridLineAuxNoTick ? GridLineMain : kind + 1; }

// The record under the pointer in the current plan and storey, when the index names one.
template <typename Record, int Capacity>
const Record* Hovered(const Record (&records)[kPlanSlots][kFloors][Capacity],
                      const int (&counts)[kPlanSlots][kFloors], int index) {
  const int count = counts[gCurrentPlan][gCurrentFloor];
  if (index < 0 || index >= count || index >= Capacity) return nullptr;
  return &records[gCurrentPlan][gCurrentFloor][index];
}

template <typename Record>
void EditSegment(int (*edit)(int, int, int, int), const Record* r) {
  if (r) edit(r->x1, r->y1, r->x2, r->y2);
}

template <typename Record>
void EditTriangle(int (*edit)(int, int, int, int, int, int), const Record* r) {
  if (r) edit(r->x1, r->y1, r->x2, r->y2, r->x3, r->y3);
}

// The clicks a mode takes before its completing one; -1 for the modes without an edit.
int ClicksBeforeCompletion() {
  switch (gElementMode) {
    case ModeColumns: return 0;
    case ModeWalls:
    case ModeText:
    case ModeFoundations:
    case ModeFreeLines:
    case ModeGables: return 1;
    case ModeRoofFloor:
    case ModeFloorSpec: return gShapeTriangle == 1 ? 2 : 1;
    default: return -1;
  }
}

// A column takes one click whatever sequence another mode left pending.
bool CompletesSequence() {
  return gElementMode == ModeColumns || gClickCount == ClicksBeforeCompletion();
}

}  // namespace

void TmokuzaikiForm::SheetMouseUp(plat::MouseButton button, int x, int y) {
  pointerOnSheet_ = plat::Point{x, y};
  const std::optional<GridPoint> snap = SnapToGrid(x, y);
  if (snap) {
    gSnapX = snap->x;
    gSnapY = snap->y;
  }
  if (gElementMode == ModeGrid) {
    GridClick(button, x, y);
    hoverTextDue_ = true;
    return;
  }
  if (button == plat::MouseButton::Right) {
    RightClick(snap.has_value());
    hoverTextDue_ = true;
    return;
  }
  // Beside every grid point a click picks none: what needs a point does nothing, the rest runs.
  if (CompletesSequence()) {
    if (snap) CompleteSequence();
    hoverTextDue_ = true;
  } else if (snap || button == plat::MouseButton::Middle) {
    TakeSequencePoint(button);
  }
}

void TmokuzaikiForm::GridClick(plat::MouseButton button, int x, int y) {
  const double mx = x / gPixelsPerMetre;
  const double my = y / gPixelsPerMetre;
  const bool deleteOrKind = gGridEditMode == GridDeleteOrKind;
  int p = kNoCell;
  int q = kNoCell;
  if (deleteOrKind) {
    const double tolerance = gPixelsPerMetre / 40000 * gScaleDenominator;
    p = LineNear(gGridX, mx, tolerance);
    q = LineNear(gGridY, my, tolerance);
  } else {
    p = CellOf(gGridX, mx);
    q = CellOf(gGridY, my);
  }
  const bool left = button == plat::MouseButton::Left;
  const bool right = button == plat::MouseButton::Right;
  if ((left && !deleteOrKind) || (right && deleteOrKind)) gEditFunctions.editGridLine(p, q);
  if (left && deleteOrKind) {
    if (p < kNoLine) CycleKind(gGridKindX[p]);
    if (q < kNoLine) CycleKind(gGridKindY[q]);
    gGridWarningArmed = 1;
  }
  gClickCount = 0;
  gModified = 1;
  gHoverKind = 2;
  Sheet.Invalidate();
}

// Edits the element under the pointer again with its own points, which opens its change dialog
// or removes it; a column is edited at the snapped point, when the click has one.
void TmokuzaikiForm::RightClick(bool snapped) {
  if (gClickCount != 0) Sheet.Invalidate();
  const EditFunctions& e = gEditFunctions;
  const bool single = gHoverKind == 1;
  const bool triangle = gHoverKind == 3;
  switch (gElementMode) {
    case ModeColumns:
      if (single && snapped) e.editColumnAt(gSnapX, gSnapY);
      break;
    case ModeWalls:
      if (single) EditSegment(e.editWallSegment, Hovered(gWalls, gWallCount, gHoverIndex));
      break;
    case ModeRoofFloor:
      if (single)
        EditSegment(e.editRoofFloorRect,
                    Hovered(gRoofFloorRects, gRoofFloorRectCount, gHoverIndex));
      if (triangle)
        EditTriangle(e.editRoofFloorTriangle,
                     Hovered(gRoofFloorTris, gRoofFloorTriCount, gHoverTriIndex));
      break;
    case ModeFloorSpec:
      if (single)
        EditSegment(e.editFloorSpecRect,
                    Hovered(gFloorSpecRects, gFloorSpecRectCount, gHoverIndex));
      if (triangle)
        EditTriangle(e.editFloorSpecTriangle,
                     Hovered(gFloorSpecTris, gFloorSpecTriCount, gHoverTriIndex));
      break;
    case ModeText:
      if (single) EditSegment(e.editTextAt, Hovered(gTexts, gTextCount, gHoverIndex));
      break;
    case ModeFoundations:
      if (single)
        EditSegment(e.editFoundationSegment, Hovered(gFoundations, gFoundationCount, gHoverIndex));
      break;
    case ModeFreeLines:
      if (single) EditSegment(e.editFreeLine, Hovered(gFreeLines, gFreeLineCount, gHoverIndex));
      break;
    case ModeGables:
      if (single) EditSegment(e.editGable, Hovered(gGables, gGableCount, gHoverIndex));
      break;
    default: break;
  }
  gClickCount = 0;
  gModified = 1;
  gHoverKind = 2;
  Sheet.Invalidate();
}

// The edit functions invalidate the view themselves.
void TmokuzaikiForm::CompleteSequence() {
  const EditFunctions& e = gEditFunctions;
  const int p = gSnapX, q = gSnapY;
  const int x1 = gFirstPointX, y1 = gFirstPointY, x2 = gSecondPointX, y2 = gSecondPointY;
  const bool triangle = gShapeTriangle == 1;
  switch (gElementMode) {
    case ModeColumns: e.editColumnAt(p, q); break;
    case ModeWalls:
      // Two clicks on one point edit the column there.
      if (p == x1 && q == y1) {
        e.editColumnAt(p, q);
      } else {
        e.editWallSegment(x1, y1, p, q);
      }
      break;
    case ModeRoofFloor:
      triangle ? e.editRoofFloorTriangle(x1, y1, x2, y2, p, q) : e.editRoofFloorRect(x1, y1, p, q);
      break;
    case ModeFloorSpec:
      triangle ? e.editFloorSpecTriangle(x1, y1, x2, y2, p, q) : e.editFloorSpecRect(x1, y1, p, q);
      break;
    case ModeText: e.editTextAt(x1, y1, p, q); break;
    case ModeFoundations: e.editFoundationSegment(x1, y1, p, q); break;
    case ModeFreeLines: e.editFreeLine(x1, y1, p, q); break;
    case ModeGables: e.editGable(x1, y1, p, q); break;
  }
  gClickCount = 0;
  gModified = 1;
  gHoverKind = 2;
}

// A click of a pending sequence: the left button takes its point; the middle one only counts.
void TmokuzaikiForm::TakeSequencePoint(plat::MouseButton button) {
  const plat::Point pixel = GridToPixel(gSnapX, gSnapY);
  if (button == plat::MouseButton::Left) {
    if (gClickCount == 0) {
      gFirstPointX = gSnapX;
      gFirstPointY = gSnapY;
      gHoverKind = 0;
      Sheet.Invalidate();
      gRubberBandPixels[0] = gRubberBandPixels[2] = pixel.x;
      gRubberBandPixels[1] = gRubberBandPixels[3] = pixel.y;
    } else if (gClickCount == 1) {
      gSecondPointX = gSnapX;
      gSecondPointY = gSnapY;
      gRubberBandPixels[2] = gRubberBandPixels[4] = pixel.x;
      gRubberBandPixels[3] = gRubberBandPixels[5] = pixel.y;
    } else {
      gRubberBandPixels[4] = pixel.x;
      gRubberBandPixels[5] = pixel.y;
    }
  }
  gClickCount = (gClickCount + 1) % 3;
}
