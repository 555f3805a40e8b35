// Grid edits not written yet: each does nothing until it lands.
#include "app/grid_editing.h"

int EditGridLine(int, int) { return 0; }
void OfferRecentreData() {}
