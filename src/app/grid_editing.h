// Grid edits of the main window: a click of the grid mode, and the offer to move a drawing that
// lies off the middle of the grid back to it after a file is read.
#pragma once

// The sub-modes of the grid mode (gGridEditMode).
enum GridEditMode : int {
  GridAddX = 0,
  GridChangeX = 1,
  GridAddY = 2,
  GridChangeY = 3,
  GridDeleteOrKind = 4,
};

// p and q are the cell (or, when deleting, line) indices of the click in X and Y; 200 and 201
// name no line or cell.
int EditGridLine(int p, int q);
void OfferRecentreData();
