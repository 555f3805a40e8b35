// The weights the building law takes for a wall and a gable, with the measures that give them,
// for the calculation and for the sheets that list them.
#pragma once

#include "calc/strength/floor_quantities.h"
#include "model/element_records.h"

struct SegmentWeight {
  double length;      // m
  double height;      // m
  double unitWeight;  // N/m²
  double weight;      // N
};

// A wall of a plan's storey: its length, its own height or the storey's, the unit weight of its
// class (outer wall or partition row) or its own.
SegmentWeight WallWeightOf(int plan, int storey, int wall);
// A gable: the length between its ends, its height, the unit weight of its class or its own.
SegmentWeight GableWeightOf(const GableRecord& g);

// The building law's weights and their moments (N, N·m) over a plan's storey and every level
// above it, without or with snow.
GravityCentreSums WeightGravitySums(int plan, int storey, bool snow);
// The sums of the centre of gravity a repaint leaves for a storey: the weights' under the
// building law, else the areas' by the gravity rule in force.
GravityCentreSums GravityCentreSumsOf(int plan, int storey);
