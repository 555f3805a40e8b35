/*
 * Turns the survey answers held in the settings into points and two factors, one for the existing
 * state and one for the state after the retrofit. RateDeterioration does the arithmetic on the
 * survey it is handed and writes no globals, so it can rate other answers without disturbing the
 * stored result. ComputeDeteriorationPoints feeds it the current settings and copies the rating
 * into the globals. Those globals are a snapshot: nothing here refreshes them when a setting
 * changes, so ComputeDeteriorationPoints has to run again.
 */
#include "model/deterioration.h"

#include <algorithm>
#include <numeric>

#include "model/settings.h"

int gDeteriorationExistPoints[kDeteriorationItems];
int gDeteriorationDegradePoints[kDeteriorationItems];
int gRetrofitExistPoints[kDeteriorationItems];
int gRetrofitDegradePoints[kDeteriorationItems];
int gDeteriorationTotals[4];
double gDeteriorationFactor = 1.0;
double gRetrofitDeteriorationFactor = 1.0;

namespace {

// Existence, degradation, and the same two after the retrofit.
struct ItemPoints {
  int exist, degrade, retrofitExist, retrofitDegrade;
};

// Answers 0 sound, 1 defect, anything else repaired (改).
ItemPoints RateSoundDefectRepaired(int answer, int weight) {
  if (answer == 0) return {weight, 0, weight, 0};
  if (answer == 1) return {weight, weight, weight, weight};
  // A repaired part counts as a defect before the retrofit and as sound after it: weight 4 gives
  // 4, 4, 4, 0.
  return {weight, weight, weight, 0};
}

// 樋: answers 0 sound, 1 defect, 2 repaired, anything else absent.
ItemPoints RateGutter(int answer, int weight) {
  if (answer == 0 || answer == 1 || answer == 2) return RateSoundDefectRepaired(answer, weight);
  // An absent part adds no existence points either, so it does not dilute the ratio of the parts
  // that are there.
  return {0, 0, 0, 0};
}

// 露出した躯体: 0 no exposed frame, 1 sound, 2 defect, anything else repaired.
ItemPoints RateExposedFrame(int answer, int weight) {
  if (answer == 0) return {0, 0, 0, 0};
  // Compared, not shifted down by one: an answer read from a file may be the smallest int.
  if (answer == 1) return RateSoundDefectRepaired(0, weight);
  if (answer == 2) return RateSoundDefectRepaired(1, weight);
  return RateSoundDefectRepaired(2, weight);
}

ItemPoints RateItem(int item, const DeteriorationSurvey& survey) {
  const int answer = survey.inputs[item];
  const int weight = kDeteriorationWeights[item];
  switch (item) {
    case ItemGutter:
    case ItemDownpipe:
      return RateGutter(answer, weight);
    case ItemExposedFrame:
      return RateExposedFrame(answer, weight);
    case ItemBalconyHandrail:
    case ItemBalconyJoint:
    case ItemBalconyDrain:
      // Without a balcony its three items count for nothing, whatever answers are still stored for
      // them.
      if (survey.balconyPresent == 0) return {0, 0, 0, 0};
      break;
    case ItemBath:
      if (survey.bathFinish == 2) return {0, 0, 0, 0};
      break;
    default:
      break;
  }
  return RateSoundDefectRepaired(answer, weight);
}

// Parts repaired in the retrofit can lift its factor only as far as the rule allows, and only
// when the existing state has a defect at all.
double CapRetrofitFactor(double retrofitFactor, double factor, int rule) {
  if (factor >= 1.0) return retrofitFactor;
  // Existing 0.8 and retrofit 1.0 give 0.9; an existing 0.95 raises the cap to 0.95, so the cap
  // never pulls the result below the existing factor.
  if (rule == 0) return std::min(retrofitFactor, std::max(factor, 0.9));
  // The cap is flat here: existing 0.95 and retrofit 1.0 give 0.9, where rule 0 gives 0.95.
  if (rule == 1) return std::min(retrofitFactor, 0.9);
  return retrofitFactor;
}

// Taking the array by reference keeps its length in the type, which std::end needs.
int Sum(const int (&points)[kDeteriorationItems]) {
  return std::accumulate(std::begin(points), std::end(points), 0);
}

}  // namespace

double DeteriorationFactorOf(int degradeTotal, int existTotal) {
  // The cast keeps the division from truncating: 6 of 24 points give 0.75, while 12 of 24 give
  // 0.5, which the floor lifts to 0.7. The 0.0 for an empty survey avoids dividing by zero and
  // also ends as 0.7.
  const double factor = existTotal > 0 ? 1.0 - static_cast<double>(degradeTotal) / existTotal : 0.0;
  return std::max(factor, 0.7);
}

DeteriorationRating RateDeterioration(const DeteriorationSurvey& survey) {
  DeteriorationRating rating{};
  for (int item = 0; item < kDeteriorationItems; ++item) {
    const ItemPoints points = RateItem(item, survey);
    rating.existPoints[item] = points.exist;
    rating.degradePoints[item] = points.degrade;
    rating.retrofitExistPoints[item] = points.retrofitExist;
    rating.retrofitDegradePoints[item] = points.retrofitDegrade;
  }
  rating.totals[0] = Sum(rating.existPoints);
  rating.totals[1] = Sum(rating.degradePoints);
  rating.totals[2] = Sum(rating.retrofitExistPoints);
  rating.totals[3] = Sum(rating.retrofitDegradePoints);
  rating.factor = DeteriorationFactorOf(rating.totals[1], rating.totals[0]);
  const double retrofitFactor = DeteriorationFactorOf(rating.totals[3], rating.totals[2]);
  // Needs the existing state's factor, so rating.factor must be set before this.
  rating.retrofitFactor = CapRetrofitFactor(retrofitFactor, rating.factor, survey.retrofitRule);
  return rating;
}

DeteriorationSurvey CurrentDeteriorationSurvey() {
  // The list is positional and must follow DeteriorationItem, since RateItem picks weight and
  // special case by index; two swapped entries would still compile.
  return {{gRoofDeterioration, gGutterDeterioration, gDownpipeDeterioration,
           gOuterWallDeterioration, gExposedFrameDeterioration, gBalconyHandrailDeterioration,
           gBalconyJointDeterioration, gBalconyDrainDeterioration, gInnerWallDeterioration,
           gBathDeterioration, gFloorSurfaceDeterioration, gCorridorDeterioration,
           gUnderfloorDeterioration},
          gBalconyPresent,
          gBathFinish,
          gRetrofitDeteriorationRule};
}

void ComputeDeteriorationPoints() {
  const DeteriorationRating rating = RateDeterioration(CurrentDeteriorationSurvey());
  std::ranges::copy(rating.existPoints, gDeteriorationExistPoints);
  std::ranges::copy(rating.degradePoints, gDeteriorationDegradePoints);
  std::ranges::copy(rating.retrofitExistPoints, gRetrofitExistPoints);
  std::ranges::copy(rating.retrofitDegradePoints, gRetrofitDegradePoints);
  std::ranges::copy(rating.totals, gDeteriorationTotals);
  gDeteriorationFactor = rating.factor;
  gRetrofitDeteriorationFactor = rating.retrofitFactor;
}

void ResetDeteriorationPoints() {
  // The four zeros match what RateItem gives with no exposed frame and no balcony; the other
  // entries equal kDeteriorationWeights.
  constexpr int kDefaultExistPoints[kDeteriorationItems] = {2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2};
  std::ranges::copy(kDefaultExistPoints, gDeteriorationExistPoints);
  std::ranges::fill(gDeteriorationDegradePoints, 0);
}
