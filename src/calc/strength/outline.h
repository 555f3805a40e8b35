// The building outline of each storey of the current plan (the edges of the roof and floor areas
// and of the walls outside them), each wall's wall type code (kind of opening, length class of its
// run, inner or outer wall), the walkers over runs of collinear walls, and the outermost wall of
// every grid strip.
#pragma once

// Appends an outline edge to a storey of the current plan; a full list ignores it. A negative
// storey clears the lists of every plan.
void AddAreaOutlineEdge(int storey, int x1, int y1, int x2, int y2);

// The walls of every storey of the current plan with their ends ordered (x1 ≤ x2, or y1 ≤ y2 for
// a vertical wall), their slopes and lengths, and an index of their ends. Built before the walkers
// run.
void PrepareWallLines();

// 1 when a through column stands at the chosen end of the given wall (side 1: (x1, y1), side 2:
// (x2, y2)) or further along the run of collinear walls that continues from that end.
int WalkCollinearWalls(int storey, int skipWall, int side, int x1, int y1, int x2, int y2,
                       double slope);
// Follows the run of collinear walls from the given wall's end, adding lengths to *sum and raising
// the wall type code of `wall`; 1 when a solid wall with a strength element closes the run.
int SumCollinearWallLength(int storey, int skipWall, double* sum, int side, int x1, int y1, int x2,
                           int y2, double slope, int code, int wall);

// The outline edges of a storey and the wall type code of each of its walls.
void BuildStoreyOutline(int storey);
// The outermost walls of every grid strip of a storey and the widths they close.
void BuildOuterWallStrips(int storey);
// The run of opening walls that a wall with an opening belongs to: its run class, run length and
// counted lengths.
void ApplyOpeningRun(int storey, int wall);

// A wall's ends as ordered for the walkers, its slope (999999 when vertical) and true length.
struct WallLine {
  int x1, y1, x2, y2;
  double slope;
  double length;
};
const WallLine& WallLineOf(int storey, int wall);
// Whether two slopes count as one line.
bool SlopesMatch(double carried, double candidate);
