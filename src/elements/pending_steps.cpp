// Element functions whose kinds are not written yet: each does nothing until its kind lands.
#include "elements/element_drawing.h"
#include "elements/element_edits.h"

void DrawTexts(plat::Canvas&) {}
void DrawFreeLines(plat::Canvas&) {}

int EditTextAt(int, int, int, int) { return 0; }
int EditFreeLine(int, int, int, int) { return 0; }
