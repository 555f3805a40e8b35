// The constant tables of the strength calculation: joint reduction and deterioration factors,
// brace joint demand rows, and the tables of the required strength (area factors by roof/floor
// type, required strength per area, wall quantity, unit weights of the simple weight table).
#pragma once

#include "model/element_records.h"

// Joint reduction: [row][joint class Ⅰ..Ⅳ][foundation class Ⅰ..Ⅲ].
using JointTable = double[4][4][3];
constexpr int kJointTables = 14;
extern const JointTable gJointReductionTables[kJointTables];
// Deterioration: [both ends under an upper floor][ElementDeterioration][strength class].
extern const double gDeteriorationTable[2][3][4];
// Brace item → demand row of the brace joint demand.
constexpr int kBraceDemandRows = 15;
extern const int gBraceDemandRows[kBraceDemandRows];

// Per RoofFloorType; entries beyond the 20 types are 0.
constexpr int kAreaTypes = 32;
extern const double kAreaFactorByType[kAreaTypes];
extern const double kAreaFactorByTypeSimple[kAreaTypes];
extern const double kFloorAreaFactorByType[kAreaTypes];
extern const double kGravityFactorByType[kAreaTypes];

extern const double kExtraLoadDivisor[3];           // by WeightClass
extern const double kStoreyWeightPerArea[3][3][3];  // [weight class][top floor][floor]

// Required strength per area, kN/m², and wall quantity, m/m²: [storeys − 1][storey][class].
extern const double kSimpleStrengthRows[3][3][3];
extern const double kBaseStrengthRows[3][3][3];
extern const double kCityStrengthRows[2][2][4];  // [storeys − 1][storey][city column]
extern const double kWallQuantityRows[3][3][3];
extern const double kSoftGroundFactors[2];
extern const double kMixedStructureFactors[3];

// Unit weights of the simple weight table, kN/m²: [class][屋根, 外壁, 内壁, 床, 積載荷重].
extern const double kPartUnitWeights[3][5];
