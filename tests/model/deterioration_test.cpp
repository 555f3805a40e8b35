#include "model/deterioration.h"

#include <gtest/gtest.h>

#include <climits>

#include "model/settings.h"

namespace {

// A surveyed house: every part sound, no balcony, a tiled bath, no exposed frame.
DeteriorationSurvey SoundHouse() {
  return DeteriorationSurvey{{}, 0, 0, 0};
}

TEST(DeteriorationPoints, SoundHouseWithoutBalconyOrExposedFrame) {
  const DeteriorationRating rating = RateDeterioration(SoundHouse());
  const int expectedExist[kDeteriorationItems] = {2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2};
  for (int item = 0; item < kDeteriorationItems; ++item) {
    EXPECT_EQ(rating.existPoints[item], expectedExist[item]) << item;
    EXPECT_EQ(rating.retrofitExistPoints[item], expectedExist[item]) << item;
  }
  EXPECT_EQ(rating.totals[0], 19);
  EXPECT_EQ(rating.totals[1], 0);
  EXPECT_EQ(rating.totals[2], 19);
  EXPECT_EQ(rating.totals[3], 0);
  EXPECT_EQ(rating.factor, 1.0);
  EXPECT_EQ(rating.retrofitFactor, 1.0);
}

TEST(DeteriorationPoints, OuterWallDefectAndItsRepair) {
  DeteriorationSurvey survey = SoundHouse();
  survey.inputs[ItemOuterWall] = 1;
  DeteriorationRating rating = RateDeterioration(survey);
  EXPECT_EQ(rating.degradePoints[ItemOuterWall], 4);
  EXPECT_DOUBLE_EQ(rating.factor, 1.0 - 4.0 / 19.0);
  EXPECT_DOUBLE_EQ(rating.retrofitFactor, 1.0 - 4.0 / 19.0);

  survey.inputs[ItemOuterWall] = 2;  // 改
  for (int rule : {0, 1}) {
    survey.retrofitRule = rule;
    rating = RateDeterioration(survey);
    EXPECT_DOUBLE_EQ(rating.factor, 1.0 - 4.0 / 19.0);
    EXPECT_EQ(rating.retrofitDegradePoints[ItemOuterWall], 0);
    EXPECT_DOUBLE_EQ(rating.retrofitFactor, 0.9) << "rule " << rule;
  }
  survey.retrofitRule = 5;  // no rule: no cap
  EXPECT_DOUBLE_EQ(RateDeterioration(survey).retrofitFactor, 1.0);
}

TEST(DeteriorationPoints, RuleZeroCapsAtTheExistingFactorWhenAboveNinetyPercent) {
  DeteriorationSurvey survey = SoundHouse();
  survey.balconyPresent = 1;                  // existence 22
  survey.inputs[ItemBalconyDrain] = 2;        // a repaired defect: 1 point
  const DeteriorationRating rating = RateDeterioration(survey);
  EXPECT_EQ(rating.totals[0], 22);
  EXPECT_DOUBLE_EQ(rating.factor, 1.0 - 1.0 / 22.0);
  EXPECT_DOUBLE_EQ(rating.retrofitFactor, rating.factor);
  survey.retrofitRule = 1;
  EXPECT_DOUBLE_EQ(RateDeterioration(survey).retrofitFactor, 0.9);
}

TEST(DeteriorationPoints, AbsentPartsCountNothing) {
  DeteriorationSurvey survey = SoundHouse();
  survey.inputs[ItemGutter] = 3;
  survey.inputs[ItemDownpipe] = 3;
  survey.bathFinish = 2;
  survey.inputs[ItemBath] = 1;  // kept as chosen, but there is no bath
  survey.inputs[ItemBalconyHandrail] = 1;  // no balcony
  const DeteriorationRating rating = RateDeterioration(survey);
  EXPECT_EQ(rating.totals[0], 13);
  EXPECT_EQ(rating.totals[1], 0);
  EXPECT_EQ(rating.existPoints[ItemBath], 0);
}

TEST(DeteriorationPoints, DefectsEverywhereGiveTheFloorOfSeventyPercent) {
  DeteriorationSurvey survey = SoundHouse();
  for (int& input : survey.inputs) input = 1;
  survey.inputs[ItemExposedFrame] = 2;  // an exposed frame with a defect
  survey.balconyPresent = 1;
  const DeteriorationRating rating = RateDeterioration(survey);
  EXPECT_EQ(rating.totals[0], 24);
  EXPECT_EQ(rating.totals[1], 24);
  EXPECT_EQ(rating.factor, 0.7);
  EXPECT_EQ(rating.retrofitFactor, 0.7);
}

TEST(DeteriorationPoints, ItemCodings) {
  struct Case {
    int item, answer, exist, degrade, retrofitExist, retrofitDegrade;
  };
  for (const Case& c : {
           Case{ItemRoof, 0, 2, 0, 2, 0}, Case{ItemRoof, 1, 2, 2, 2, 2},
           Case{ItemRoof, 2, 2, 2, 2, 0}, Case{ItemRoof, 9, 2, 2, 2, 0},
           Case{ItemCorridor, 1, 1, 1, 1, 1},
           Case{ItemGutter, 2, 2, 2, 2, 0}, Case{ItemGutter, 3, 0, 0, 0, 0},
           Case{ItemGutter, -1, 0, 0, 0, 0},
           Case{ItemExposedFrame, 0, 0, 0, 0, 0}, Case{ItemExposedFrame, 1, 2, 0, 2, 0},
           Case{ItemExposedFrame, 2, 2, 2, 2, 2}, Case{ItemExposedFrame, 3, 2, 2, 2, 0},
           // Answers no radio gives, as a damaged file may hold them.
           Case{ItemExposedFrame, INT_MIN, 2, 2, 2, 0}, Case{ItemExposedFrame, -1, 2, 2, 2, 0},
       }) {
    SCOPED_TRACE(::testing::Message() << "item " << c.item << " answer " << c.answer);
    DeteriorationSurvey survey = SoundHouse();
    survey.inputs[c.item] = c.answer;
    const DeteriorationRating rating = RateDeterioration(survey);
    EXPECT_EQ(rating.existPoints[c.item], c.exist);
    EXPECT_EQ(rating.degradePoints[c.item], c.degrade);
    EXPECT_EQ(rating.retrofitExistPoints[c.item], c.retrofitExist);
    EXPECT_EQ(rating.retrofitDegradePoints[c.item], c.retrofitDegrade);
  }
}

TEST(DeteriorationPoints, FactorOfEmptyTotalsIsTheFloor) {
  EXPECT_EQ(DeteriorationFactorOf(0, 0), 0.7);
  EXPECT_EQ(DeteriorationFactorOf(3, -2), 0.7);
  EXPECT_DOUBLE_EQ(DeteriorationFactorOf(2, 19), 1.0 - 2.0 / 19.0);
}

TEST(DeteriorationPoints, ComputeRatesTheSurveyOfTheSettings) {
  gOuterWallDeterioration = 1;
  gBalconyPresent = 1;
  gBalconyJointDeterioration = 2;
  gRetrofitDeteriorationRule = 1;
  ComputeDeteriorationPoints();
  gOuterWallDeterioration = gBalconyPresent = gBalconyJointDeterioration = 0;
  gRetrofitDeteriorationRule = 0;

  EXPECT_EQ(gDeteriorationExistPoints[ItemBalconyJoint], 1);
  EXPECT_EQ(gDeteriorationDegradePoints[ItemOuterWall], 4);
  EXPECT_EQ(gRetrofitDegradePoints[ItemBalconyJoint], 0);
  EXPECT_EQ(gDeteriorationTotals[0], 22);
  EXPECT_EQ(gDeteriorationTotals[1], 5);
  EXPECT_EQ(gDeteriorationTotals[2], 22);
  EXPECT_EQ(gDeteriorationTotals[3], 4);
  EXPECT_DOUBLE_EQ(gDeteriorationFactor, 1.0 - 5.0 / 22.0);
  EXPECT_DOUBLE_EQ(gRetrofitDeteriorationFactor, 1.0 - 4.0 / 22.0);  // below the 0.9 cap

  // The reset restores the existing state's defaults and keeps the rest.
  ResetDeteriorationPoints();
  const int defaults[kDeteriorationItems] = {2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2};
  for (int item = 0; item < kDeteriorationItems; ++item) {
    EXPECT_EQ(gDeteriorationExistPoints[item], defaults[item]);
    EXPECT_EQ(gDeteriorationDegradePoints[item], 0);
  }
  EXPECT_EQ(gRetrofitExistPoints[ItemBalconyJoint], 1);
  EXPECT_EQ(gDeteriorationTotals[1], 5);
  EXPECT_DOUBLE_EQ(gDeteriorationFactor, 1.0 - 5.0 / 22.0);
}

}  // namespace
