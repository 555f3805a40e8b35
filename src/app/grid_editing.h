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
// name no line or cell. Inserts a line into the cell or changes its width through the axis
// dialog, or deletes the lines clicked; 1 when the grid changed or nothing was asked for, 0 when
// the edit was refused or cancelled.
int EditGridLine(int p, int q);

// Centres the plan view and, when the drawing's centre lies 2 m or more off the grid's, asks to
// renumber grid and elements so that it lies near the middle of the lines.
void OfferRecentreData();
