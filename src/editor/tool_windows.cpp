/*
 * Forwards the repaint through a hook, null until one is installed.
 */
#include "editor/tool_windows.h"

void (*gRepaintRoofFloorToolWindow)() = nullptr;

void RepaintRoofFloorToolWindow() {
  if (gRepaintRoofFloorToolWindow) gRepaintRoofFloorToolWindow();
}
