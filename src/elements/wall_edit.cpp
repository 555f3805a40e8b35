// EditWallSegment: two clicks in the wall mode add a wall between the two grid points with the
// tool window's settings, after the checks against the other walls and the columns; the ends of
// an existing wall open its change dialog instead.
#include <cmath>

#include "editor/element_tables.h"
#include "editor/plan_view.h"
#include "editor/undo_ring.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/wall_lookups.h"
#include "elements/Dkabe.h"
#include "elements/DkabeChange.h"
#include "elements/element_edits.h"
#include "elements/full_table.h"
#include "elements/typed_number.h"
#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/dialogs.h"

namespace {

constexpr std::u16string_view kQuestionCaption = u"壁入力問い合わせ";
constexpr int kYesNoQuestion = plat::kMbYesNo | plat::kMbIconQuestion;
constexpr double kOnLine = 0.0001;  // metres², the cross product of a point on the segment

int& WallCount(int plan, int floor) { return gWallCount[plan][floor]; }
WallRecord (&Walls(int plan, int floor))[kMaxWalls] { return gWalls[plan][floor]; }

int WallAt(int plan, int floor, GridPoint a, GridPoint b) {
  const int count = RecordsInUse<kMaxWalls>(WallCount(plan, floor));
  for (int i = 0; i < count; ++i) {
    const WallRecord& w = Walls(plan, floor)[i];
    if (SameSegment(a, b, {w.x1, w.y1}, {w.x2, w.y2})) return i;
  }
  return -1;
}

double X(int i) { return gGridX[ClampGridIndex(i)]; }
double Y(int j) { return gGridY[ClampGridIndex(j)]; }

// Two grid lines at one position make a wall of no length: it would have no direction to draw
// or to count in, so it is taken as one point.
bool HasNoLength(GridPoint a, GridPoint b) { return X(a.x) == X(b.x) && Y(a.y) == Y(b.y); }

bool Ask(std::u16string_view question, std::u16string_view caption) {
  const int answer = plat::ShowMessage(question, caption, kYesNoQuestion);
  InvalidatePlanView();
  return answer != plat::kIdNo;
}

// The columns of the storey against a new wall: whether both ends stand on one, and whether one
// stands on the segment between them.
struct ColumnsOnWall {
  bool firstEnd = false, secondEnd = false, inside = false;
};

ColumnsOnWall FindColumns(GridPoint a, GridPoint b) {
  ColumnsOnWall found;
  const int count = RecordsInUse<kMaxColumns>(gColumnCount[gCurrentPlan][gCurrentFloor]);
  for (int i = 0; i < count; ++i) {
    const ColumnRecord& c = gColumns[gCurrentPlan][gCurrentFloor][i];
    if (c.x == a.x && c.y == a.y) {
      found.firstEnd = true;
    } else if (c.x == b.x && c.y == b.y) {
      found.secondEnd = true;
    } else {
      const double x1 = X(a.x), y1 = Y(a.y), x2 = X(b.x), y2 = Y(b.y);
      const double xc = X(c.x), yc = Y(c.y);
      if (std::abs((x1 - x2) * (yc - y1) + (y1 - y2) * (x1 - xc)) < kOnLine &&
          (xc - x1) * (xc - x2) <= 0 && (yc - y1) * (yc - y2) <= 0)
        found.inside = true;
    }
  }
  return found;
}

// The questions and refusals of a new wall against the columns; false when it is not entered.
bool PassesColumnChecks(GridPoint a, GridPoint b) {
  TDkabeDlg& tool = *DkabeDlg;
  const int opening = CheckedIndex(tool.OpeningRadios(), WallSolid);
  const ColumnsOnWall columns = FindColumns(a, b);
  if ((!columns.firstEnd || !columns.secondEnd) && opening != WallFullOpening &&
      !Ask(u"両端に柱が無い壁は耐力無しとなります。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n",
           kQuestionCaption))
    return false;
  if (columns.inside) {
    plat::ShowMessage(u"柱に重なります。\n\n柱を消すか壁を分けて入力して下さい\n\n", kQuestionCaption,
                      plat::kMbIconQuestion);
    InvalidatePlanView();
    return false;
  }
  if ((opening == WallWindow || opening == WallDoor) && tool.Csuji.ItemIndex() > 0 &&
      !Ask(u"有開口壁に筋かいを入れますか。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n",
           kQuestionCaption))
    return false;
  return true;
}

// The brace row a brace item stands for when it is one of the diagnosis-only braces, else -1.
int DiagnosisOnlyBraceRow(const WallRecord& w) {
  const int row = BraceItemRow(w.brace, w.braceEnd == BraceEndNailed);
  return row == 3 || row == 5 || row == 7 || row == 12 ? row : -1;
}

template <int Rows>
bool DiagnosisOnly(const WallElementRecord (&table)[Rows], int row) {
  return row >= 0 && row < Rows && table[row].diagnosisOnly == 1;
}

// Whether the changed wall brings a diagnosis-only element that the existing state's wall at the
// same place does not have.
bool BringsDiagnosisOnlyElement(const WallRecord& w, GridPoint a, GridPoint b) {
  const bool clay = DiagnosisOnly(gClayWallElements, w.clayWall);
  const bool left = DiagnosisOnly(gBoardElements, w.boardLeft);
  const bool right = DiagnosisOnly(gBoardElements, w.boardRight);
  const int brace = DiagnosisOnlyBraceRow(w);
  if (!clay && !left && !right && brace < 0) return false;
  const int existing = WallAt(0, gCurrentFloor, a, b);
  if (existing < 0) return true;
  const WallRecord& e = Walls(0, gCurrentFloor)[existing];
  return (clay && e.clayWall != w.clayWall) || (left && e.boardLeft != w.boardLeft) ||
         (right && e.boardRight != w.boardRight) || (brace >= 0 && DiagnosisOnlyBraceRow(e) != brace);
}

// The columns at both ends of a wall on a retrofit plan take the hardware 告示.
void ForceNoticeAtEnds(GridPoint a, GridPoint b) {
  const int count = RecordsInUse<kMaxColumns>(gColumnCount[gCurrentPlan][gCurrentFloor]);
  for (int i = 0; i < count; ++i) {
    ColumnRecord& c = gColumns[gCurrentPlan][gCurrentFloor][i];
    if ((c.x == a.x && c.y == a.y) || (c.x == b.x && c.y == b.y)) c.hardware = HardwareNotice;
  }
}

constexpr int kContinueToFront = -1;

// Opens the change dialog for wall i and applies its outcome. Returns the edit's result, or
// kContinueToFront when the wall was taken out to be appended again.
int ChangeWall(int i, GridPoint a, GridPoint b) {
  const int plan = gCurrentPlan, floor = gCurrentFloor;
  gWallDialogResult = kWallDialogOk;
  gWallDialogIndex = i;
  gWallEdit = Walls(plan, floor)[i];
  DkabeChangeDlg->ShowModal();
  const int result = gWallDialogResult;
  if (result == kWallDialogDelete || result == kWallDialogToFront) {
    RemoveRecord(Walls(plan, floor), WallCount(plan, floor), i);
  } else if (result == kWallDialogOk) {
    WallRecord& w = Walls(plan, floor)[i];
    w.x1 = a.x, w.y1 = a.y, w.x2 = b.x, w.y2 = b.y;
  }
  const bool retrofit = plan == 1 || plan == 2;
  if (retrofit && gWallChangeStored == 1 && BringsDiagnosisOnlyElement(gWallEdit, a, b) &&
      !Ask(u"診断専用壁要素は改修時の補強に使えません。\n\nそれでも入力する --- はい\n\n　　　入力しない --- いいえ\n\n",
           u"診断専用壁要素")) {
    Undo();
    return 0;
  }
  if (result == kWallDialogToFront) return kContinueToFront;
  if (retrofit && gForceNoticeAtWallEnds == 1 && result != kWallDialogCancel) ForceNoticeAtEnds(a, b);
  InvalidatePlanView();
  return 1;
}

bool CrossesAnotherWall(GridPoint a, GridPoint b) {
  const int count = RecordsInUse<kMaxWalls>(WallCount(gCurrentPlan, gCurrentFloor));
  for (int i = 0; i < count; ++i) {
    const WallRecord& w = Walls(gCurrentPlan, gCurrentFloor)[i];
    if (CheckSegmentOverlap(a.x, a.y, b.x, b.y, w.x1, w.y1, w.x2, w.y2) != 0) return true;
  }
  return false;
}

}  // namespace

int EditWallSegment(int x1, int y1, int x2, int y2) {
  const GridPoint a{x1, y1}, b{x2, y2};
  if (a == b || HasNoLength(a, b)) {
    InvalidatePlanView();
    return 0;
  }
  const int plan = gCurrentPlan, floor = gCurrentFloor;
  const int existing = WallAt(plan, floor, a, b);
  // A wall brought to the front stood here already: its crossings are not new, and it is
  // appended again whatever they are, never lost.
  bool toFront = false;
  if (existing >= 0) {
    const int result = ChangeWall(existing, a, b);
    if (result != kContinueToFront) return result;
    toFront = true;
  }
  if (WallCount(plan, floor) >= kMaxWalls) return RefuseFullTable();
  if (!toFront) {
    if (ToolWindowRefuses(DkabeDlg)) return 0;
    if (CrossesAnotherWall(a, b)) {
      plat::ShowMessage(u"壁が交差しているか重なっています。\n\n", u"壁入力エラー",
                        plat::kMbIconError);
      InvalidatePlanView();
      return 0;
    }
    if (!PassesColumnChecks(a, b)) return 0;
  }
  PushUndo();
  WallRecord wall = gWallEdit;
  if (!toFront) {
    wall = gNewWall;
    wall.reserved = 0;
    DkabeDlg->ReadWall(wall);
  }
  wall.x1 = x1, wall.y1 = y1, wall.x2 = x2, wall.y2 = y2;
  AppendRecord(Walls(plan, floor), WallCount(plan, floor), wall);
  InvalidatePlanView();
  return 1;
}
