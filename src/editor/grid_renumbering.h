// Operations on the whole grid that keep every element on its lines: inserting, re-spacing and
// deleting a line, a new module, the quarter turn of the building and the shift that recentres
// the drawing. Those that renumber lines move the grid indices of every element kind of the three
// plans with them, and empty the undo ring, whose snapshots hold the old indices. Each leaves the
// positions and the module as the project file keeps them, in whole millimetres.
#pragma once

#include "model/grid.h"

enum class GridAxis { X, Y };

// The positions (metres) and kinds of the lines of one direction.
struct GridLines {
  double (&position)[kGridLines];
  int (&kind)[kGridLines];
};
GridLines LinesOf(GridAxis axis);

// Whether an element of any kind, plan or storey lies on the line.
bool IsGridLineUsed(GridAxis axis, int line);

// Inserts a line of `kind` at `position` as index `cell` (1..199), between lines cell − 1 and
// cell; the lines from `cell` on and every element index from `cell` on move up by one, line 199
// dropping out. Refused (false, nothing changed) when an element lies on line 199, which would
// leave the grid.
bool InsertGridLine(GridAxis axis, int cell, double position, int kind);

// Gives the cell between lines cell − 1 and cell (1..199) the width `width`: the half of the
// grid away from line 100 moves, the other half stays. No index changes.
void ResizeGridCell(GridAxis axis, int cell, double width);

// Deletes a line no element uses (false, nothing changed, when one does). A line up to 100 takes
// the lower lines up one index and a new main line appears one module below line 0; a line above
// 100 takes the upper lines down one index and a new main line appears one module beyond line 199.
bool DeleteGridLine(GridAxis axis, int line);

// How a new module re-spaces the cells that are not one old module wide.
enum class ModuleRespacing {
  EveryCell,    // every cell becomes one module wide
  Proportional, // every cell scales by new / old
  ModuleCells,  // only the cells one old module wide change
};
// Sets gModule and re-spaces both directions, keeping line 0 where it lies.
void RespaceGrid(double newModule, ModuleRespacing rule);

// Turns the grid and every element of the three plans 90 degrees counter-clockwise on the plan
// view: what pointed right points up. Column sections, wall faces and free-line offsets turn too.
void RotateBuilding();

// The whole number of cells (−200..200) that moves the drawing by at least `metres` along the
// axis (positive: towards higher indices); ±200 when the grid has no such span.
int RecentringShift(GridAxis axis, double metres);

// Whether every element index of the three plans stays within the grid when moved by the shift.
bool ShiftKeepsElementsOnGrid(int shiftX, int shiftY);

// Renumbers the grid by whole cells, keeping each line's position and kind under its new index
// (the lines that come in lie one module apart), puts line 0 at 0 m again and moves every
// element's indices by the same shift.
void ShiftGridAndElements(int shiftX, int shiftY);
