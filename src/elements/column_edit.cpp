// EditColumnAt: a click on a grid point in the column mode adds a column there with the tool
// window's settings, or changes or deletes the column that stands there.
#include "editor/element_tables.h"
#include "editor/plan_view.h"
#include "editor/undo_ring.h"
#include "elements/Dhashira.h"
#include "elements/DhashiraChange.h"
#include "elements/element_edits.h"
#include "elements/full_table.h"
#include "model/plan_tables.h"
#include "model/settings.h"

namespace {

int& ColumnCount(int floor) { return gColumnCount[gCurrentPlan][floor]; }
ColumnRecord (&Columns(int floor))[kMaxColumns] { return gColumns[gCurrentPlan][floor]; }

// The index of the column at (x, y) on a storey of the current plan, or -1.
int ColumnAt(int floor, int x, int y) {
  const int count = RecordsInUse<kMaxColumns>(ColumnCount(floor));
  for (int i = 0; i < count; ++i)
    if (Columns(floor)[i].x == x && Columns(floor)[i].y == y) return i;
  return -1;
}

// A through column is kept as one record on each of its two storeys.
int PartnerFloor(int kind, int floor) {
  if (kind == ColumnThrough12) return floor == 0 ? 1 : 0;
  return floor == 1 ? 2 : 1;
}

// Whether a wall ending at a column gives that column's removal a cost: a solid wall always
// carries strength, a full opening never; windows and doors do unless method 2 of the precise
// method 2 counts them by the solid-wall ratio.
bool CarriesStrength(const WallRecord& wall) {
  switch (wall.opening) {
    case WallSolid: return true;
    case WallWindow:
    case WallDoor:
      return !(gDiagnosisMethod == MethodPrecise2 && gEvaluationMethod == 1 &&
               gOtherElementsBasis != 1);
    default: return false;
  }
}

bool WallWithStrengthEndsAt(int x, int y) {
  const int count = RecordsInUse<kMaxWalls>(gWallCount[gCurrentPlan][gCurrentFloor]);
  for (int i = 0; i < count; ++i) {
    const WallRecord& w = gWalls[gCurrentPlan][gCurrentFloor][i];
    const bool endsHere = (w.x1 == x && w.y1 == y) || (w.x2 == x && w.y2 == y);
    if (endsHere && CarriesStrength(w)) return true;
  }
  return false;
}

// Every column at (x, y) on a storey becomes a plain post.
void DemoteColumnsAt(int floor, int x, int y) {
  const int count = RecordsInUse<kMaxColumns>(ColumnCount(floor));
  for (int i = 0; i < count; ++i) {
    ColumnRecord& c = Columns(floor)[i];
    if (c.x == x && c.y == y) c.kind = ColumnPost;
  }
}

void ChangeColumn(int index, int x, int y) {
  const int floor = gCurrentFloor;
  ColumnRecord& column = Columns(floor)[index];
  gColumnDialogResult = WallWithStrengthEndsAt(x, y) ? 1 : 0;
  gColumnEdit[0] = column.hardware;
  gColumnEdit[1] = column.cornerMode;
  gColumnEdit[2] = column.species;
  gColumnEdit[3] = column.sectionX;
  gColumnEdit[4] = column.sectionY;
  gColumnEdit[5] = column.deterioration;
  hashiraChangeDlg->ShowModal();
  switch (gColumnDialogResult) {
    case kColumnDialogCancel: InvalidatePlanView(); break;
    case kColumnDialogSet:
      column.hardware = gColumnEdit[0];
      column.cornerMode = gColumnEdit[1];
      column.species = gColumnEdit[2];
      column.sectionX = gColumnEdit[3];
      column.sectionY = gColumnEdit[4];
      column.deterioration = gColumnEdit[5];
      InvalidatePlanView();
      break;
    case kColumnDialogDelete: {
      const int kind = column.kind;
      RemoveRecord(Columns(floor), ColumnCount(floor), index);
      if (kind == ColumnThrough12 || kind == ColumnThrough23)
        DemoteColumnsAt(PartnerFloor(kind, floor), x, y);
      InvalidatePlanView();
      break;
    }
    default: break;  // closed by its frame: nothing changes
  }
}

// The tool window's kind, made a plain post where the storey has no partner for it.
int NewColumnKind(int floor) {
  const int kind = CheckedIndex(DhashiraDlg->KindRadios(), 0) + 1;
  if ((kind == ColumnThrough12 && floor == 2) || (kind == ColumnThrough23 && floor == 0))
    return ColumnPost;
  return kind;
}

}  // namespace

int EditColumnAt(int x, int y) {
  const int floor = gCurrentFloor;
  const int existing = ColumnAt(floor, x, y);
  if (existing >= 0) {
    ChangeColumn(existing, x, y);
    return 1;
  }
  if (ColumnCount(floor) >= kMaxColumns) return RefuseFullTable();
  PushUndo();
  TDhashiraDlg& tool = *DhashiraDlg;
  gNewColumn[0] = NewColumnKind(floor);
  gNewColumn[1] = CheckedIndex(tool.HardwareRadios(), gNewColumn[1]);
  gNewColumn[2] = CheckedIndex(tool.CornerRadios(), gNewColumn[2]);
  gNewColumn[3] = CheckedIndex(tool.SpeciesRadios(), gNewColumn[3]);
  gNewColumn[4] = tool.Cxdanmen.ItemIndex();
  gNewColumn[5] = tool.Cydanmen.ItemIndex();
  gNewColumnDeterioration = CheckedIndex(tool.DeteriorationRadios(), gNewColumnDeterioration);
  const ColumnRecord column{.x = x,
                            .y = y,
                            .kind = gNewColumn[0],
                            .hardware = gNewColumn[1],
                            .cornerMode = gNewColumn[2],
                            .species = gNewColumn[3],
                            .sectionX = gNewColumn[4],
                            .sectionY = gNewColumn[5],
                            .deterioration = gNewColumnDeterioration};
  AppendRecord(Columns(floor), ColumnCount(floor), column);
  if (column.kind == ColumnThrough12 || column.kind == ColumnThrough23) {
    const int partner = PartnerFloor(column.kind, floor);
    const int there = ColumnAt(partner, x, y);
    if (there >= 0) {
      Columns(partner)[there].kind = column.kind;
    } else if (ColumnCount(partner) >= kMaxColumns) {
      Columns(floor)[ColumnCount(floor) - 1].kind = ColumnPost;
      InvalidatePlanView();
      return 0;
    } else {
      // The partner's other settings are the new column's, not what the free record held.
      AppendRecord(Columns(partner), ColumnCount(partner), column);
    }
  }
  InvalidatePlanView();
  return 1;
}
