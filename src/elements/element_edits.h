// The edit functions of the element kinds, called by the plan view's mouse handler with grid
// indices of the current plan and storey. Each validates, then adds, changes (through its change
// dialog) or removes the element; the result is not used by the caller.
#pragma once

int EditColumnAt(int x, int y);
int EditWallSegment(int x1, int y1, int x2, int y2);
int EditRoofFloorRect(int x1, int y1, int x2, int y2);
int EditRoofFloorTriangle(int x1, int y1, int x2, int y2, int x3, int y3);
int EditFloorSpecRect(int x1, int y1, int x2, int y2);
int EditFloorSpecTriangle(int x1, int y1, int x2, int y2, int x3, int y3);
int EditTextAt(int x1, int y1, int x2, int y2);
int EditFoundationSegment(int x1, int y1, int x2, int y2);
int EditFreeLine(int x1, int y1, int x2, int y2);
int EditGable(int x1, int y1, int x2, int y2);
