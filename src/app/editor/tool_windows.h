// Repaints of the tool windows that the main window asks for when the plan or storey changes.
// The element units install them when their windows are made; until then they do nothing.
#pragma once

extern void (*gRepaintColumnToolWindow)();
extern void (*gRepaintRoofFloorToolWindow)();

void RepaintColumnToolWindow();
void RepaintRoofFloorToolWindow();
