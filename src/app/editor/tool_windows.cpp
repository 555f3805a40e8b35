/*
 * Forwards each repaint request through its own function pointer, so callers need not know the
 * windows.
 */
#include "app/editor/tool_windows.h"

void (*gRepaintColumnToolWindow)() = nullptr;
void (*gRepaintRoofFloorToolWindow)() = nullptr;

void RepaintColumnToolWindow() {
  if (gRepaintColumnToolWindow) gRepaintColumnToolWindow();
}

void RepaintRoofFloorToolWindow() {
  if (gRepaintRoofFloorToolWindow) gRepaintRoofFloorToolWindow();
}
