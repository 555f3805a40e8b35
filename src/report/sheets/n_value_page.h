// The column pull-out section: per storey a block of lines per column with the terms of its N
// value (or converted pull-out force) from the column itself and the columns above it, the
// values in X and Y and the joint hardware they call for; the snow values in parentheses.
#pragma once

int DrawNValuePage(double scale, int pageNumber);
