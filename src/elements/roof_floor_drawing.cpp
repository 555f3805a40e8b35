// The roof and floor areas on the plan view: a pale tint under everything, and in their own mode
// their frames, crosses and labels with the outline edges; the quarter lines of the four-division
// method.
#include "editor/plan_coords.h"
#include "editor/tool_windows.h"
#include "elements/area_drawing.h"
#include "elements/area_shapes.h"
#include "elements/element_drawing.h"
#include "elements/roof_floor_types.h"
#include "model/palette.h"
#include "model/result_tables.h"
#include "model/settings.h"

namespace {

constexpr plat::Color kRed = 0x0000FF;

// Keeps a type read from a file inside the colour tables; one out of range is coloured as type 0.
int TypeIndex(int type) { return type >= 0 && type < kRoofFloorTypes ? type : 0; }

// Types 10 to 13 are the eaves use under the four weight classes, as kTypeByClassAndUse lists
// them.
bool IsEaves(int type) { return type >= 10 && type <= 13; }

void DrawOutlineEdges(plat::Canvas& canvas) {
  const int floor = gCurrentFloor;
  const int count = RecordsInUse<kMaxMarkers>(gMarkerCount[floor]);
  for (int i = 0; i < count; ++i) {
    const MarkerEntry& m = gMarkers[gCurrentPlan][floor][i];
    // The calculation leaves every edge in the first class.
    const plat::Color colour = gOutlineEdgeColours[0];
    // Mask keeps only the bits that pen and sheet share: on white paper the edge shows its own
    // colour, and black lines under it stay black.
    canvas.pen = {.color = colour, .width = 10, .mode = plat::PenMode::Mask};
    canvas.brush.SetColor(colour);
    const plat::Point a = GridToPixel(m.x1, m.y1), b = GridToPixel(m.x2, m.y2);
    canvas.MoveTo(a.x, a.y);
    canvas.LineTo(b.x, b.y);
  }
}

// The pen and brush of an area; false when the area is not drawn at all.
bool SetAreaColours(plat::Canvas& canvas, int type, bool areaMode) {
  const int t = TypeIndex(type);
  // Eaves show only while the required strength follows the building law. The early return leaves
  // the pen and brush as the previous area set them, so the caller has to skip the area.
  if (IsEaves(t) && gRequiredStrengthMethod != ReqBuildingLaw) return false;
  const plat::Color fill = gRoofFloorFillColours[t];
  // Outside the area mode the frame takes the fill colour, which leaves a plain tint with no
  // visible outline.
  canvas.pen = {.color = areaMode ? gRoofFloorFrameColours[t] : fill,
                .width = 2,
                .mode = plat::PenMode::Mask};
  canvas.brush.SetColor(fill);
  canvas.brush.SetStyle(plat::BrushStyle::Solid);
  return true;
}

void DrawLabel(plat::Canvas& canvas, plat::Point centre, int type) {
  DrawAreaLabel(canvas, centre, 10, 5, RoofFloorLabel(type));
}

// Takes metres, whereas DrawOutlineEdges passes grid positions through GridToPixel.
void Line(plat::Canvas& canvas, double x1, double y1, double x2, double y2) {
  canvas.MoveTo(MetresToPixels(x1), MetresToPixels(y1));
  canvas.LineTo(MetresToPixels(x2), MetresToPixels(y2));
}

void DrawQuarterLines(plat::Canvas& canvas, bool anyArea) {
  const bool fourDivision =
      (gDiagnosisMethod == MethodGeneral || gDiagnosisMethod == MethodNewVerification) &&
      gBalanceMethod == BalanceFourDivision;
  if (!fourDivision || !anyArea) return;
  const int p = gCurrentPlan, f = gCurrentFloor;
  // Xor of red on white paper gives 0xFFFF00, blue plus green. A second pass over the same line
  // would restore the sheet, so the lines are to be drawn once in a repaint.
  canvas.pen = {.color = kRed, .width = 3, .mode = plat::PenMode::Xor};
  const double l70 = gStoreyLoad70[p][f], l71 = gStoreyLoad71[p][f], l72 = gStoreyLoad72[p][f],
               l73 = gStoreyLoad73[p][f], l74 = gStoreyLoad74[p][f], l75 = gStoreyLoad75[p][f],
               l76 = gStoreyLoad76[p][f], l77 = gStoreyLoad77[p][f];
  // l70 to l73 are heights and l74 to l77 are positions across: two level lines at l71 and l72 run
  // from l74 to l77, two upright ones at l75 and l76 from l70 to l73.
  Line(canvas, l74, l71, l77, l71);
  Line(canvas, l74, l72, l77, l72);
  Line(canvas, l75, l70, l75, l73);
  Line(canvas, l76, l70, l76, l73);
}

}  // namespace

// The order of the calls is the stacking order: outline edges, rectangles, triangles, then the
// quarter lines, whose Xor has to act on the finished tints.
void DrawRoofFloors(plat::Canvas& canvas) {
  const bool areaMode = gElementMode == ModeRoofFloor;
  if (areaMode) DrawOutlineEdges(canvas);
  const auto rects = CurrentStorey(gRoofFloorRects, gRoofFloorRectCount);
  for (int i = 0; i < rects.Used(); ++i) {
    const RoofFloorRectRecord& r = rects.records[i];
    if (!SetAreaColours(canvas, r.type, areaMode)) continue;
    const PixelRect box = SortedPixelRect(r.x1, r.y1, r.x2, r.y2);
    DrawAreaRect(canvas, box, areaMode);
    if (areaMode) DrawLabel(canvas, LabelCentre(box), r.type);
  }
  const auto tris = CurrentStorey(gRoofFloorTris, gRoofFloorTriCount);
  for (int i = 0; i < tris.Used(); ++i) {
    const RoofFloorTriRecord& t = tris.records[i];
    if (!SetAreaColours(canvas, t.type, areaMode)) continue;
    DrawAreaTriangle(canvas, t.x1, t.y1, t.x2, t.y2, t.x3, t.y3);
    if (areaMode) DrawLabel(canvas, LabelCentre(t.x1, t.y1, t.x2, t.y2, t.x3, t.y3), t.type);
  }
  // Used() also counts eaves that SetAreaColours declined, so a storey holding nothing but eaves
  // still counts as having an area.
  DrawQuarterLines(canvas, rects.Used() + tris.Used() > 0);
  RepaintRoofFloorToolWindow();
}
