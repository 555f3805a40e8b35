// The required-strength section of the report: one sheet per storey of the current plan with its
// areas or weights, then the derivation of the required strength without and with snow.
#pragma once

#include "model/plan_tables.h"
#include "report/page/report_page.h"

int DrawRequiredStrengthPage(double scale, int pageNumber);

// The weights (kN) the storey sheets of the building-law method add up per storey: roof and floor
// areas without and with snow, walls, gables. The derivation sheet prints them.
struct StoreyWeightSums {
  double roofFloor[kFloors] = {};
  double roofFloorSnow[kFloors] = {};
  double walls[kFloors] = {};
  double gables[kFloors] = {};
};

// The derivation sheets after the storey sheets; returns 1 when the preview reached its page
// and the snow sheet follows.
int DrawRequiredStrengthDerivation(ReportPages& pages, const StoreyWeightSums& sums);
