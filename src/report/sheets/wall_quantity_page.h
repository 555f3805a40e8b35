// The building-law wall-quantity section: per storey the floor areas, then the required wall
// quantity of the storeys and their end regions, per storey the walls counted with their
// multipliers, and the judgement of the whole storeys and of the four-division check with the
// verdict.
#pragma once

int DrawWallQuantityPage(double scale, int pageNumber);
