// Element functions whose kinds are not written yet: each does nothing until its kind lands.
#include "elements/element_drawing.h"
#include "elements/element_edits.h"

void DrawOtherFloorWalls(plat::Canvas&) {}
void DrawOtherFloorColumns(plat::Canvas&) {}
void DrawWalls(plat::Canvas&) {}
void DrawColumns(plat::Canvas&) {}
void DrawTexts(plat::Canvas&) {}
void DrawFreeLines(plat::Canvas&) {}

int EditColumnAt(int, int) { return 0; }
int EditWallSegment(int, int, int, int) { return 0; }
int EditTextAt(int, int, int, int) { return 0; }
int EditFreeLine(int, int, int, int) { return 0; }
