// Quantities of the roof and floor areas of every plan: areas, weights, required-strength areas,
// centres, their sums per storey, the required-strength area of every grid strip, and the centres
// of gravity. The first phases of the required-strength step.
#pragma once

// The unit dead load of a roof/floor area, N/m²; `individual` serves the individual types.
double GetFloorElementUnitWeight(int type, double individual);

// Clears the per-storey sums and the strip tables of every plan.
void ClearFloorQuantities();
// Notes that the current plan's per-line strips are being written (by the calculation and the
// evaluation of a repaint, or a wall strength step outside one), so that the next clearing
// clears them.
void MarkStripsWritten();
// The quantities of every roof/floor area of every plan and storey, with their sums and strips.
void ComputeFloorQuantities();
// The centres of gravity of every plan and storey from the area sums.
void ComputeAreaGravityCentres();

// The sums whose quotients are a storey's centre of gravity, over the storey and every level
// above it; no weight gives the centre 0.
struct GravityCentreSums {
  double x = 0, y = 0, weight = 0;
  double CentreX() const { return weight != 0 ? x / weight : 0.0; }
  double CentreY() const { return weight != 0 ? y / weight : 0.0; }
};
// Whether the gravity rule in force gives centres from the areas (rules 0, 1 and 2).
bool GravityRuleGivesCentre();
// The weighted areas and their moments by the gravity rule in force, without or with snow;
// none under a rule that gives no centre.
GravityCentreSums AreaGravitySums(int plan, int storey, bool snow);

// Sets of roof/floor types.
enum AreaTypeSet : unsigned {
  kPlainAreaTypes = 0xFC31Fu,     // all but attic storage, largest rectangle, point load, eaves
  kFloorAreaTypes = 0xFC339u,     // floors, roofs, attic storage, heavier balconies
  kRequiredAreaTypes = 0xFC33Fu,  // all but largest rectangle, point load, eaves
  kSnowBearingTypes = 0xE3F1Cu,   // balconies, roofs, eaves
  kRoofTypes = 0x318u,
  kWallBearingTypes = 0x1C33Bu,  // floors, void, roofs, attic storage
  kFloorWeightTypes = 0x1C025u,  // floors, light balcony, attic storage
};
bool InTypeSet(int type, unsigned set);
