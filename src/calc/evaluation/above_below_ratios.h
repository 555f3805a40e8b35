// The ratios of the current storey that the hidden group 備考 shows: the share of its columns
// standing on columns of the storey below (柱直下率), the share of its wall length standing on
// walls below (壁直下率), and partition walls against outer walls (間仕切り壁／外周壁), in percent.
#pragma once

struct AboveBelowRatios {
  double column = 100.0, wall = 100.0, partition = 100.0;
};

AboveBelowRatios ComputeAboveBelowRatios();
