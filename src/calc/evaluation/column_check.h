// The steps of the column N-value check (柱軸力) that CheckColumnAxialForce runs in turn.
#pragma once

#include <span>

// PW1 and A1 of every column of the current plan: the differences of the walls' reduced
// strengths and wall multipliers on its two sides, with the correction for its braces.
void ComputeColumnWallDifferences();

// Carries every upper column's differences down to the columns of the storey below that support
// it (and in a three-storey plan on to the ground storey), recording unsupported columns.
void TransferColumnDifferences();

// The columns of a storey of plan p standing at the grid point (x, y), as indices into gColumns
// in the order of gColumnOrder, which keeps them together. A binary search over that order: it
// relies on SortColumnOrder having rebuilt it at the start of this repaint, after the last edit.
std::span<const int> OrderedColumnsAt(int p, int f, int x, int y);
