// The repaint of the roof-and-floor tool window that the main window asks for when the storey
// changes. Its unit installs it when the window is made; until then it does nothing. (The column
// tool window paints nothing of its own: its controls show their state.)
#pragma once

extern void (*gRepaintRoofFloorToolWindow)();

void RepaintRoofFloorToolWindow();
