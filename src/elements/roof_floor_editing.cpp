// The edit functions of the roof and floor areas: the same corners open the change dialog,
// other corners add an area under the rules of its use, with their questions.
#include <algorithm>

#include "editor/plan_view.h"
#include "editor/tool_windows.h"
#include "editor/undo_ring.h"
#include "calc/strength/calc_support.h"
#include "elements/Dyuka.h"
#include "elements/Dyukachange.h"
#include "elements/area_shapes.h"
#include "elements/element_edits.h"
#include "elements/full_table.h"
#include "elements/roof_floor_types.h"
#include "elements/typed_number.h"
#include "model/settings.h"
#include "platform/core/dialogs.h"
#include "platform/core/number.h"

namespace {

constexpr int kLargestRect = 6;
constexpr int kAtticStorage = 5;
constexpr int kPointLoad = 7;
constexpr int kQuestion = plat::kMbYesNo | plat::kMbIconQuestion;  // 36
constexpr int kNotice = plat::kMbOk | plat::kMbIconQuestion;       // 32

constexpr std::u16string_view kFloorCaption = u"床入力問い合わせ";

bool Asked(std::u16string_view text, std::u16string_view caption) {
  return plat::ShowMessage(text, caption, kQuestion) == plat::kIdYes;
}

// Floors, voids and balconies have nothing above them on the top storey. Attic storage, the
// largest rectangle and point loads belong there as much as roofs and eaves do.
bool RefusedOnTopStorey() {
  const int use = RoofFloorUseOf(gNewRoofFloorType);
  if (gCurrentFloor != gTopFloor[gCurrentPlan] ||
      (use != AreaFloor && use != AreaVoid && use != AreaBalcony))
    return false;
  plat::ShowMessage(u"最上階には入力出来ません。\n\n屋根に切り替えて下さい。\n", kFloorCaption,
                    kNotice);
  return true;
}

// Attic storage counts for nothing under the general method's simple strength table.
bool AtticDeclined() {
  if (gDiagnosisMethod != MethodGeneral || gRequiredStrengthMethod != ReqSimpleStrengthTable ||
      gNewRoofFloorType != kAtticStorage)
    return false;
  return !Asked(
      u"一般診断（簡易耐力表）では、小屋裏入力は無視されます。\n\nそれでも入力しますか？\n\n"
      u"入力する --- はい\n\n入力しない --- いいえ\n\n",
      u"小屋裏入力問い合わせ");
}

bool CountsForOverlap(int type) {
  return type != kAtticStorage && type != kLargestRect && type != kPointLoad;
}

// The doubled signed area of (a, b, c) in metres, truncated to a whole number.
int DoubledArea(GridPoint a, GridPoint b, GridPoint c) {
  return plat::TruncToInt(GridXAt(a.x) * (GridYAt(b.y) - GridYAt(c.y)) +
                          GridXAt(b.x) * (GridYAt(c.y) - GridYAt(a.y)) +
                          GridXAt(c.x) * (GridYAt(a.y) - GridYAt(b.y)));
}

bool InsideTriangle(GridPoint p, const RoofFloorTriRecord& t) {
  const GridPoint t1{t.x1, t.y1}, t2{t.x2, t.y2}, t3{t.x3, t.y3};
  const int a = DoubledArea(p, t1, t2), b = DoubledArea(p, t2, t3), c = DoubledArea(p, t3, t1);
  return (a < 0 && b < 0 && c < 0) || (a > 0 && b > 0 && c > 0);
}

// Whether a new rectangle overlaps an area of the storey that has a floor of its own.
bool Overlaps(int x1, int y1, int x2, int y2) {
  const int xa = std::min(x1, x2), xb = std::max(x1, x2);
  const int ya = std::min(y1, y2), yb = std::max(y1, y2);
  if (CountsForOverlap(gNewRoofFloorType)) {
    const auto rects = CurrentStorey(gRoofFloorRects, gRoofFloorRectCount);
    const int hit = FindRecord(rects, [&](const RoofFloorRectRecord& r) {
      if (!CountsForOverlap(r.type)) return false;
      const int rx1 = std::min(r.x1, r.x2), rx2 = std::max(r.x1, r.x2);
      const int ry1 = std::min(r.y1, r.y2), ry2 = std::max(r.y1, r.y2);
      return xb > rx1 && rx2 > xa && yb > ry1 && ry2 > ya;
    });
    if (hit >= 0) return true;
  }
  const auto tris = CurrentStorey(gRoofFloorTris, gRoofFloorTriCount);
  const GridPoint corners[4] = {{xa, ya}, {xb, ya}, {xa, yb}, {xb, yb}};
  return FindRecord(tris, [&](const RoofFloorTriRecord& t) {
           if (!CountsForOverlap(t.type)) return false;
           for (GridPoint p : {GridPoint{t.x1, t.y1}, GridPoint{t.x2, t.y2}, GridPoint{t.x3, t.y3}})
             if (xa < p.x && p.x < xb && ya < p.y && p.y < yb) return true;
           return std::any_of(std::begin(corners), std::end(corners),
                              [&](GridPoint c) { return InsideTriangle(c, t); });
         }) >= 0;
}

// Runs the change dialog on area `index` of a storey table, then applies what it ended with.
template <typename Area, int Capacity>
void ChangeArea(StoreyTable<Area, Capacity> storey, int index, int shape) {
  gRoofFloorDialogShape = shape;
  gRoofFloorDialogResult = RoofFloorDialogSet;
  gRoofFloorDialogIndex = index;
  gRoofFloorEdit = SettingsOf(storey.records[index]);
  DyukachangeDlg->ShowModal();
  if (gRoofFloorDialogResult == RoofFloorDialogDelete) {
    storey.Remove(index);
  } else if (gRoofFloorDialogResult == RoofFloorDialogSet) {
    ApplySettings(storey.records[index], gRoofFloorEdit);
  }
}

template <typename Area>
Area NewArea(const Area& corners) {
  Area a = corners;
  ApplySettings(a, NewRoofFloorSettings());
  return a;
}

// Attic storage on the top storey also lies over every storey below; a full storey stops the
// copy there.
template <typename Area, int Capacity>
void OfferAtticBelow(Area (&table)[kPlanSlots][kFloors][Capacity],
                     int (&counts)[kPlanSlots][kFloors], const Area& added) {
  if (gNewRoofFloorType != kAtticStorage || gCurrentFloor != gTopFloor[gCurrentPlan]) return;
  if (!Asked(u"下の階にも小屋裏を入力する必要があります。\n\n入力する --- はい\n\n"
             u"入力しない --- いいえ\n\n",
             u"下の階の小屋裏入力問い合わせ"))
    return;
  for (int floor = gCurrentFloor - 1; floor >= 0; --floor) {
    if (!StoreyOf(table, counts, floor).Append(added)) break;
  }
}

// After a rectangle went in: the indicator, and a notice when the storey now has two largest
// rectangles (both stay).
void CheckLargestRects() {
  const auto rects = CurrentStorey(gRoofFloorRects, gRoofFloorRectCount);
  const int largest = static_cast<int>(
      std::count_if(rects.records, rects.records + rects.Used(),
                    [](const RoofFloorRectRecord& r) { return r.type == kLargestRect; }));
  if (largest <= 1) {
    if (DyukaDlg) DyukaDlg->area.ShowLargestRectIndicator();
    return;
  }
  plat::ShowMessage(u"複数の最大矩形が入力されています。\n\n最大矩形の入力は一つのみです。\n",
                    kFloorCaption, kNotice);
  InvalidatePlanView();
}

}  // namespace

int EditRoofFloorRect(int x1, int y1, int x2, int y2) {
  if (RectIsDegenerate(x1, y1, x2, y2)) return 0;
  const bool largestMeant = gNewRoofFloorType == kLargestRect;
  const auto rects = CurrentStorey(gRoofFloorRects, gRoofFloorRectCount);
  const int same = FindRecord(rects, [&](const RoofFloorRectRecord& r) {
    return IsSameRect(r, x1, y1, x2, y2) && (r.type == kLargestRect) == largestMeant;
  });
  if (same >= 0) {
    ChangeArea(rects, same, 0);
    InvalidatePlanView();
    if (DyukaDlg) DyukaDlg->area.ShowLargestRectIndicator();
    RepaintRoofFloorToolWindow();
    return 1;
  }
  // A refused number stops the area before any question is asked.
  if (RectHasNoArea(x1, y1, x2, y2) || ToolWindowRefuses(DyukaDlg)) return 0;
  if (largestMeant && !Asked(u"最大矩形の入力ですか？\n\n", u"屋根床等入力仕様の確認")) {
    InvalidatePlanView();
    return 0;
  }
  if (rects.Full()) return RefuseFullTable();
  if (Overlaps(x1, y1, x2, y2) &&
      !Asked(u"領域が重なっています。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n",
             u"屋根床等入力エラー")) {
    InvalidatePlanView();
    return 0;
  }
  if (RefusedOnTopStorey() || AtticDeclined()) {
    InvalidatePlanView();
    return 0;
  }
  PushUndo();
  RoofFloorRectRecord corners{};
  corners.x1 = x1, corners.y1 = y1, corners.x2 = x2, corners.y2 = y2;
  const RoofFloorRectRecord added = NewArea(corners);
  rects.Append(added);
  OfferAtticBelow(gRoofFloorRects, gRoofFloorRectCount, added);
  InvalidatePlanView();
  CheckLargestRects();
  RepaintRoofFloorToolWindow();
  return 1;
}

int EditRoofFloorTriangle(int x1, int y1, int x2, int y2, int x3, int y3) {
  if (TriangleIsDegenerate(x1, y1, x2, y2, x3, y3)) return 0;
  const auto tris = CurrentStorey(gRoofFloorTris, gRoofFloorTriCount);
  const int same = FindRecord(
      tris, [&](const RoofFloorTriRecord& t) { return IsSameTriangle(t, x1, y1, x2, y2, x3, y3); });
  if (same < 0 &&
      (TriangleHasNoArea(x1, y1, x2, y2, x3, y3) || ToolWindowRefuses(DyukaDlg)))
    return 0;
  if (RefusedOnTopStorey() || AtticDeclined()) {
    InvalidatePlanView();
    return 0;
  }
  if (gNewRoofFloorType == kLargestRect) {
    plat::ShowMessage(u"三角形では入力出来ません。\n\n矩形入力に切り替えて下さい。\n\n",
                      u"最大矩形入力問い合わせ", kNotice);
    InvalidatePlanView();
    return 0;
  }
  if (same >= 0) {
    ChangeArea(tris, same, 1);
    InvalidatePlanView();
    return 1;
  }
  if (tris.Full()) return RefuseFullTable();
  PushUndo();
  RoofFloorTriRecord corners{};
  corners.x1 = x1, corners.y1 = y1, corners.x2 = x2, corners.y2 = y2, corners.x3 = x3,
  corners.y3 = y3;
  const RoofFloorTriRecord added = NewArea(corners);
  tris.Append(added);
  OfferAtticBelow(gRoofFloorTris, gRoofFloorTriCount, added);
  InvalidatePlanView();
  return 1;
}
