// Deterioration points (劣化度) of the thirteen surveyed parts of the house, for the existing state
// and for the state after the retrofit, and the two deterioration factors derived from them.
#pragma once

constexpr int kDeteriorationItems = 13;

// DeteriorationItem: 屋根, 樋・呼び樋, 竪樋, 外壁, 露出した躯体, バルコニー手すり壁,
// バルコニーの外部との接合部, バルコニー床排水, 内壁（一般室）, 内壁（浴室）, 床面（一般室）,
// 床面（廊下）, 基礎床下部材.
enum DeteriorationItem : int {
  ItemRoof,
  ItemGutter,
  ItemDownpipe,
  ItemOuterWall,
  ItemExposedFrame,
  ItemBalconyHandrail,
  ItemBalconyJoint,
  ItemBalconyDrain,
  ItemInnerWall,
  ItemBath,
  ItemFloorSurface,
  ItemCorridor,
  ItemUnderfloor,
};

// The points of an item that exists, and of its defect.
constexpr int kDeteriorationWeights[kDeteriorationItems] = {2, 2, 2, 4, 2, 1, 1, 1, 2, 2, 2, 1, 2};

extern int gDeteriorationExistPoints[kDeteriorationItems];
extern int gDeteriorationDegradePoints[kDeteriorationItems];
extern int gRetrofitExistPoints[kDeteriorationItems];
extern int gRetrofitDegradePoints[kDeteriorationItems];
extern int gDeteriorationTotals[4];  // sums of the four arrays above, in that order
extern double gDeteriorationFactor;
extern double gRetrofitDeteriorationFactor;

// The survey answers the points are rated from.
struct DeteriorationSurvey {
  int inputs[kDeteriorationItems];  // by DeteriorationItem
  int balconyPresent;
  int bathFinish;  // 2 = 浴室が無い
  int retrofitRule;  // gRetrofitDeteriorationRule
};

struct DeteriorationRating {
  int existPoints[kDeteriorationItems];
  int degradePoints[kDeteriorationItems];
  int retrofitExistPoints[kDeteriorationItems];
  int retrofitDegradePoints[kDeteriorationItems];
  int totals[4];
  double factor;
  double retrofitFactor;
};

DeteriorationRating RateDeterioration(const DeteriorationSurvey& survey);

// 1 − degradation ÷ existence (0 when nothing exists), never below 0.7.
double DeteriorationFactorOf(int degradeTotal, int existTotal);

// The survey as the settings hold it.
DeteriorationSurvey CurrentDeteriorationSurvey();

// Rates the current survey into the globals above.
void ComputeDeteriorationPoints();

// The document reset's defaults: existence 2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2 and no
// degradation in the existing state; the retrofit points, the totals and both factors are kept.
void ResetDeteriorationPoints();
