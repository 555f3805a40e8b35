// The floor rating section: per storey its roof and floor diaphragm areas with their floor and
// horizontal-brace multipliers, areas and weighted areas, and the average floor multiplier.
#pragma once

int DrawFloorRatingPage(double scale, int pageNumber);
