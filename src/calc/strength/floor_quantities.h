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
