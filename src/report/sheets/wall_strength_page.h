// The wall strength and stiffness section: per storey every counted wall of each direction with
// the chain of its strength calculation, subtotals per grid line, the columns' own strengths
// under the traditional method, and the totals; in snow areas once more with the snow values.
#pragma once

int DrawWallStrengthPage(double scale, int pageNumber);
