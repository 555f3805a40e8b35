// The reduction-factor and upper-structure score section: per storey and direction the factors
// and the score the evaluation left, once without snow and, in snow areas, once with it, and the
// governing score of the building.
#pragma once

int DrawScorePage(double scale, int pageNumber);
