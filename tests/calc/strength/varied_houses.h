// The table of varied houses: each diagnosis method and required-strength method, one to three
// storeys, with and without snow, every storey boarded on every module and covered on every bay.
#pragma once

#include "calc/strength/house_builder.h"

namespace testhouse {

struct House {
  const char* name;
  int storeys;
  DiagnosisMethod diagnosis;
  RequiredStrengthMethod required;
  bool snow;
};

// Storeys of `width` × 8 modules (less 2 per storey up), boarded walls on every module of every
// line and a roof or floor area on every bay: at 12 modules, long lists in every sheet.
inline HouseBuilder BuildVariedHouse(const House& h, int width = 12) {
  HouseBuilder house(h.storeys);
  gDiagnosisMethod = h.diagnosis;
  gRequiredStrengthMethod = h.required;
  gBalanceMethod = BalanceFourDivision;
  gSnowFactor = h.snow ? 0.312 : 0;
  gSnowCase = h.snow ? 1 : 0;
  const auto board = [](WallRecord& w) { w.boardLeft = 3; };
  for (int f = 0; f < h.storeys; ++f, width -= 2) {
    house.ColumnsOnGrid(f, 0, 2, width, 10);
    for (int y = 2; y <= 10; y += 2)
      for (int x = 0; x < width; ++x) house.Wall(f, x, y, x + 1, y, board);
    for (int x = 0; x <= width; x += 2)
      for (int y = 2; y < 10; ++y) house.Wall(f, x, y, x, y + 1, board);
    for (int x = 0; x < width; x += 2)
      for (int y = 2; y < 10; y += 2) house.Rect(f, x, y, x + 2, y + 2, f + 1 == h.storeys ? 3 : 0);
    house.Tri(f, 0, 2, 2, 2, 0, 0, 3);
  }
  return house;
}

constexpr House kHouses[] = {
    {"general_1", 1, MethodGeneral, ReqStrengthTable, false},
    {"general_2_snow", 2, MethodGeneral, ReqStrengthTable, true},
    {"general_3", 3, MethodGeneral, ReqSimpleStrengthTable, false},
    {"precise1_2_snow_law", 2, MethodPrecise1, ReqBuildingLaw, true},
    {"precise1_3_snow_law", 3, MethodPrecise1, ReqBuildingLaw, true},
    {"precise1_1_law", 1, MethodPrecise1, ReqBuildingLaw, false},
    {"precise2_2_weights", 2, MethodPrecise2, ReqSimpleWeightTable, false},
    {"precise2_3_snow_weights", 3, MethodPrecise2, ReqSimpleWeightTable, true},
    {"verification_1_snow", 1, MethodNewVerification, ReqStrengthTable, true},
};

}  // namespace testhouse
