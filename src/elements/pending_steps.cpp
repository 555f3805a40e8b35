// Element functions whose kinds are not written yet: each does nothing until its kind lands.
#include "elements/element_drawing.h"
#include "elements/element_edits.h"

// Each body leaves the canvas as it was, its pen, brush and font included.
void DrawFoundations(plat::Canvas&) {}
void DrawRoofFloors(plat::Canvas&) {}
void DrawOtherFloorWalls(plat::Canvas&) {}
void DrawOtherFloorColumns(plat::Canvas&) {}
void DrawWalls(plat::Canvas&) {}
void DrawColumns(plat::Canvas&) {}
void DrawGables(plat::Canvas&) {}
void DrawFloorSpecs(plat::Canvas&) {}

// Zero is what the rectangle edit of the roof and floor areas returns when it refuses a degenerate
// shape; it returns 1 once an area was added or its change dialog was run.
int EditColumnAt(int, int) { return 0; }
int EditWallSegment(int, int, int, int) { return 0; }
int EditRoofFloorRect(int, int, int, int) { return 0; }
int EditRoofFloorTriangle(int, int, int, int, int, int) { return 0; }
int EditFloorSpecRect(int, int, int, int) { return 0; }
int EditFloorSpecTriangle(int, int, int, int, int, int) { return 0; }
int EditFoundationSegment(int, int, int, int) { return 0; }
int EditGable(int, int, int, int) { return 0; }
