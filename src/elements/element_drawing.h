// The element kinds drawn on the plan view, each onto the canvas of the sheet's paint, for the
// current plan and storey.
#pragma once

#include "platform/core/canvas.h"

void DrawFoundations(plat::Canvas& canvas);
void DrawRoofFloors(plat::Canvas& canvas);
void DrawOtherFloorWalls(plat::Canvas& canvas);
void DrawOtherFloorColumns(plat::Canvas& canvas);
void DrawWalls(plat::Canvas& canvas);
void DrawColumns(plat::Canvas& canvas);
void DrawTexts(plat::Canvas& canvas);
void DrawFreeLines(plat::Canvas& canvas);
void DrawGables(plat::Canvas& canvas);
void DrawFloorSpecs(plat::Canvas& canvas);
