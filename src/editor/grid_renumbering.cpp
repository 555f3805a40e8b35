/*
 * Edits the grid's line arrays and the element indices that point into them, so that an index goes
 * on naming the line its element lay on. GridLines carries references, so the helpers write
 * straight to the global arrays. An operation that renumbers changes the lines first, then walks
 * the points of the three plans, and ends with KeepGridAsFiled and ClearUndoRing. Insertion and
 * deletion decide on refusal before their first write.
 */
#include "editor/grid_renumbering.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/element_tables.h"
#include "editor/undo_ring.h"
#include "projectfile/project_file.h"

namespace {

constexpr int kMiddleLine = 100;
// A cell of exactly one old module, as far as doubles tell.
constexpr double kSameWidth = 1e-9;

int& IndexOn(GridAxis axis, int& x, int& y) { return axis == GridAxis::X ? x : y; }

// Adds `delta` to every element index on the axis that `moves` selects.
template <typename Predicate>
void MoveElementIndices(GridAxis axis, Predicate moves, int delta) {
  // Each point is tested and moved in a single visit, so an index just raised from 4 to 5 is not
  // tested again.
  ForEachPlanPoint([&](int& x, int& y) {
    int& index = IndexOn(axis, x, y);
    if (moves(index)) index += delta;
  });
}

void CopyLine(GridLines lines, int to, int from) {
  lines.position[to] = lines.position[from];
  lines.kind[to] = lines.kind[from];
}

void RespaceAxis(GridLines lines, double oldModule, double newModule, ModuleRespacing rule) {
  // Widths must come from a copy, because the loop overwrites the positions it walks. Going from
  // module 0.91 to 1.0, lines at 0, 0.91 and 1.365 become 0, 1 and 1.5 under Proportional, but 0,
  // 1 and 1.455 under ModuleCells.
  double old[kGridLines];
  std::copy(std::begin(lines.position), std::end(lines.position), std::begin(old));
  for (int i = 0; i < kLastGridLine; ++i) {
    const double width = old[i + 1] - old[i];
    const bool moduleCell = std::fabs(width - oldModule) < kSameWidth;
    double next = width;
    if (rule == ModuleRespacing::EveryCell || moduleCell) {
      next = newModule;
    } else if (rule == ModuleRespacing::Proportional) {
      next = width * newModule / oldModule;
    }
    lines.position[i + 1] = lines.position[i] + next;
  }
}

void ShiftAxis(GridLines lines, int shift) {
  if (shift > 0) {
    // Copies from the top down so that a line is read before it is overwritten; the negative shift
    // below copies upwards for the same reason.
    for (int i = kLastGridLine; i >= shift; --i) CopyLine(lines, i, i - shift);
    for (int k = shift - 1; k >= 0; --k) {
      lines.position[k] = lines.position[k + 1] - gModule;
      lines.kind[k] = GridLineMain;
    }
  } else if (shift < 0) {
    for (int k = 0; k <= kLastGridLine + shift; ++k) CopyLine(lines, k, k - shift);
    for (int i = kGridLines + shift; i <= kLastGridLine; ++i) {
      lines.position[i] = lines.position[i - 1] + gModule;
      lines.kind[i] = GridLineMain;
    }
  }
  const double origin = lines.position[0];
  for (double& position : lines.position) position -= origin;
}

// The sections of a column face the other way; item k of the Y list is item k − 1 of the X list,
// and Y item 0 (the same as X) stays the same.
void Turn(ColumnRecord& column) {
  if (column.sectionY == 0) return;
  const int sectionX = column.sectionX;
  // The offset of one between the lists: X item 2 with Y item 5 becomes X item 4 with Y item 3,
  // and a second turn restores 2 and 5.
  column.sectionX = column.sectionY - 1;
  column.sectionY = sectionX + 1;
}

// A wall that now runs across the screen has its left face below and its right face above.
void Turn(WallRecord& wall) {
  // RotateBuilding has already turned the end points, so equal x means the wall ran across before.
  // Its upper face, held in the left fields, is now the left one, and nothing needs swapping.
  if (wall.x1 == wall.x2) return;
  std::swap(wall.boardLeft, wall.boardRight);
  std::swap(wall.furringLeft, wall.furringRight);
}

void Turn(FreeLineRecord& line) {
  // Turns the offset like the indices, without the 199: (3, 1) becomes (1, −3).
  line.offsetX1 = std::exchange(line.offsetY1, -line.offsetX1);
  line.offsetX2 = std::exchange(line.offsetY2, -line.offsetX2);
}

// Fallback for the other kinds, whose points alone turn. A kind with data that depends on
// direction needs its own overload, or it compiles into this one unnoticed.
template <typename Record>
void Turn(Record&) {}

}  // namespace

GridLines LinesOf(GridAxis axis) {
  if (axis == GridAxis::X) return {gGridX, gGridKindX};
  return {gGridY, gGridKindY};
}

bool IsGridLineUsed(GridAxis axis, int line) {
  bool used = false;
  ForEachPlanPoint([&](int& x, int& y) { used = used || IndexOn(axis, x, y) == line; });
  return used;
}

bool InsertGridLine(GridAxis axis, int cell, double position, int kind) {
  if (cell < 1 || cell > kLastGridLine || IsGridLineUsed(axis, kLastGridLine)) return false;
  const GridLines lines = LinesOf(axis);
  for (int i = kLastGridLine; i > cell; --i) CopyLine(lines, i, i - 1);
  lines.position[cell] = position;
  lines.kind[cell] = kind;
  MoveElementIndices(axis, [cell](int index) { return index >= cell; }, 1);
  KeepGridAsFiled();
  ClearUndoRing();
  return true;
}

void ResizeGridCell(GridAxis axis, int cell, double width) {
  if (cell < 1 || cell > kLastGridLine) return;
  const GridLines lines = LinesOf(axis);
  const double d = (lines.position[cell] - lines.position[cell - 1]) - width;
  if (cell > kMiddleLine) {
    for (int i = cell; i < kGridLines; ++i) lines.position[i] -= d;
  } else {
    for (int i = 0; i < cell; ++i) lines.position[i] += d;
  }
  KeepGridAsFiled();
}

bool DeleteGridLine(GridAxis axis, int line) {
  if (line < 0 || line > kLastGridLine || IsGridLineUsed(axis, line)) return false;
  const GridLines lines = LinesOf(axis);
  if (line <= kMiddleLine) {
    for (int n = line; n >= 1; --n) CopyLine(lines, n, n - 1);
    lines.position[0] = lines.position[1] - gModule;
    lines.kind[0] = GridLineMain;
    MoveElementIndices(axis, [line](int index) { return index < line; }, 1);
  } else {
    for (int j = line; j < kLastGridLine; ++j) CopyLine(lines, j, j + 1);
    lines.position[kLastGridLine] = lines.position[kLastGridLine - 1] + gModule;
    lines.kind[kLastGridLine] = GridLineMain;
    MoveElementIndices(axis, [line](int index) { return index > line; }, -1);
  }
  KeepGridAsFiled();
  ClearUndoRing();
  return true;
}

void RespaceGrid(double newModule, ModuleRespacing rule) {
  const double oldModule = gModule;
  gModule = newModule;
  // The module as the file keeps it, so that a cell made one module wide is one kept module.
  KeepGridAsFiled();
  RespaceAxis(LinesOf(GridAxis::X), oldModule, gModule, rule);
  RespaceAxis(LinesOf(GridAxis::Y), oldModule, gModule, rule);
  // Proportional widths can fall between millimetres, as 0.3 × 1 / 0.91 = 0.3297 does.
  KeepGridAsFiled();
}

void RotateBuilding() {
  double oldX[kGridLines];
  int oldKindX[kGridLines];
  std::copy(std::begin(gGridX), std::end(gGridX), std::begin(oldX));
  std::copy(std::begin(gGridKindX), std::end(gGridKindX), std::begin(oldKindX));
  std::copy(std::begin(gGridY), std::end(gGridY), std::begin(gGridX));
  std::copy(std::begin(gGridKindY), std::end(gGridKindY), std::begin(gGridKindX));
  // The old X lines in reverse order, measured from the old last line, so that they increase.
  for (int k = 0; k < kGridLines; ++k) {
    gGridY[k] = oldX[kLastGridLine] - oldX[kLastGridLine - k];
    gGridKindY[k] = oldKindX[kLastGridLine - k];
  }
  ForEachPlanRecord([](auto& record) {
    ForEachRecordPoint(record, [](int& x, int& y) {
      const int oldX = x;
      x = y;
      y = kLastGridLine - oldX;
    });
    Turn(record);
  });
  KeepGridAsFiled();
  ClearUndoRing();
}

int RecentringShift(GridAxis axis, double metres) {
  const double* position = LinesOf(axis).position;
  if (metres >= 0) {
    for (int s = 0; s < kGridLines; ++s) {
      if (position[s] - position[0] > metres) return s;
    }
    return kGridLines;
  }
  for (int s = 0; s > -kGridLines; --s) {
    if (position[kLastGridLine + s] - position[kLastGridLine] < metres) return s;
  }
  return -kGridLines;
}

bool ShiftKeepsElementsOnGrid(int shiftX, int shiftY) {
  bool keeps = true;
  ForEachPlanPoint([&](int& x, int& y) {
    keeps = keeps && x + shiftX >= 0 && x + shiftX <= kLastGridLine && y + shiftY >= 0 &&
            y + shiftY <= kLastGridLine;
  });
  return keeps;
}

// Checks no range itself; ShiftKeepsElementsOnGrid must have accepted the same shift, or indices
// leave the grid.
void ShiftGridAndElements(int shiftX, int shiftY) {
  ShiftAxis(LinesOf(GridAxis::X), shiftX);
  ShiftAxis(LinesOf(GridAxis::Y), shiftY);
  ForEachPlanPoint([&](int& x, int& y) {
    x += shiftX;
    y += shiftY;
  });
  KeepGridAsFiled();
  ClearUndoRing();
}
