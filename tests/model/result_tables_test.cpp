#include "model/result_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultTables, RegionAreasReadTheSameByEitherName) {
  gComputedRegionAreas[2][1][0] = 12.5;  // region イ of plan 1, storey 1
  gFloorAreas07[2][2] = 3.25;            // region ロ of plan 2, storey 3
  EXPECT_EQ(gFloorAreas06[1][0], 12.5);
  EXPECT_EQ(gComputedRegionAreas[3][2][2], 3.25);
  EXPECT_EQ(&gFloorAreas04[0][0], &gComputedRegionAreas[0][0][0]);
  EXPECT_EQ(&gFloorAreas05[0][0], &gComputedRegionAreas[1][0][0]);
  gComputedRegionAreas[2][1][0] = 0;
  gFloorAreas07[2][2] = 0;
}

}  // namespace
