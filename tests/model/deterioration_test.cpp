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

// Every item at every answer of its radios, with its own weight: (existence, degradation,
// existence after the retrofit, degradation after it). A balcony present and a bath, so that
// their items count.
TEST(DeteriorationPoints, EveryItemAtEveryAnswer) {
  struct Case {
    int item;
    int points[4][4];  // by answer 0..3
  };
  const Case cases[] = {
      {ItemRoof, {{2, 0, 2, 0}, {2, 2, 2, 2}, {2, 2, 2, 0}, {2, 2, 2, 0}}},
      {ItemGutter, {{2, 0, 2, 0}, {2, 2, 2, 2}, {2, 2, 2, 0}, {0, 0, 0, 0}}},
      {ItemDownpipe, {{2, 0, 2, 0}, {2, 2, 2, 2}, {2, 2, 2, 0}, {0, 0, 0, 0}}},
      {ItemOuterWall, {{4, 0, 4, 0}, {4, 4, 4, 4}, {4, 4, 4, 0}, {4, 4, 4, 0}}},
      {ItemExposedFrame, {{0, 0, 0, 0}, {2, 0, 2, 0}, {2, 2, 2, 2}, {2, 2, 2, 0}}},
      {ItemBalconyHandrail, {{1, 0, 1, 0}, {1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 0}}},
      {ItemBalconyJoint, {{1, 0, 1, 0}, {1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 0}}},
      {ItemBalconyDrain, {{1, 0, 1, 0}, {1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 0}}},
      {ItemInnerWall, {{2, 0, 2, 0}, {2, 2, 2, 2}, {2, 2, 2, 0}, {2, 2, 2, 0}}},
      {ItemBath, {{2, 0, 2, 0}, {2, 2, 2, 2}, {2, 2, 2, 0}, {2, 2, 2, 0}}},
      {ItemFloorSurface, {{2, 0, 2, 0}, {2, 2, 2, 2}, {2, 2, 2, 0}, {2, 2, 2, 0}}},
      {ItemCorridor, {{1, 0, 1, 0}, {1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 0}}},
      {ItemUnderfloor, {{2, 0, 2, 0}, {2, 2, 2, 2}, {2, 2, 2, 0}, {2, 2, 2, 0}}},
  };
  for (const Case& c : cases) {
    for (int answer = 0; answer < 4; ++answer) {
      SCOPED_TRACE(::testing::Message() << "item " << c.item << " answer " << answer);
      DeteriorationSurvey survey = SoundHouse();
      survey.balconyPresent = 1;
      survey.inputs[c.item] = answer;
      const DeteriorationRating rating = RateDeterioration(survey);
      EXPECT_EQ(rating.existPoints[c.item], c.points[answer][0]);
      EXPECT_EQ(rating.degradePoints[c.item], c.points[answer][1]);
      EXPECT_EQ(rating.retrofitExistPoints[c.item], c.points[answer][2]);
      EXPECT_EQ(rating.retrofitDegradePoints[c.item], c.points[answer][3]);
    }
  }
}

// The balcony's items count only with a balcony, the bath's only with a bath: every value of
// both switches, with a defect in each item so that a count shows in both arrays.
TEST(DeteriorationPoints, BalconyAndBathSwitchTheirItems) {
  struct Case {
    int balconyPresent, bathFinish, balconyPoints, bathPoints;
  };
  for (const Case& c : {Case{0, 0, 0, 2}, Case{1, 0, 1, 2}, Case{1, 1, 1, 2}, Case{0, 2, 0, 0},
                        Case{1, 2, 1, 0}}) {
    SCOPED_TRACE(::testing::Message() << "balcony " << c.balconyPresent << " bath " << c.bathFinish);
    DeteriorationSurvey survey = SoundHouse();
    survey.balconyPresent = c.balconyPresent;
    survey.bathFinish = c.bathFinish;
    for (const int item : {ItemBalconyHandrail, ItemBalconyJoint, ItemBalconyDrain, ItemBath})
      survey.inputs[item] = 1;
    const DeteriorationRating rating = RateDeterioration(survey);
    for (const int item : {ItemBalconyHandrail, ItemBalconyJoint, ItemBalconyDrain}) {
      EXPECT_EQ(rating.existPoints[item], c.balconyPoints) << item;
      EXPECT_EQ(rating.retrofitDegradePoints[item], c.balconyPoints) << item;
    }
    EXPECT_EQ(rating.existPoints[ItemBath], c.bathPoints);
    EXPECT_EQ(rating.degradePoints[ItemBath], c.bathPoints);
  }
}

// The floor of 0.7 on each side: 7 of 24 points keep 1 − 7/24, 8 of 24 are raised to 0.7; and
// the retrofit cap of each rule value, also where the existing state has no defect (no cap).
TEST(DeteriorationPoints, FloorAndRetrofitCapAtTheirLimits) {
  EXPECT_DOUBLE_EQ(DeteriorationFactorOf(7, 24), 1.0 - 7.0 / 24.0);
  EXPECT_EQ(DeteriorationFactorOf(8, 24), 0.7);
  EXPECT_DOUBLE_EQ(DeteriorationFactorOf(6, 20), 0.7);

  struct Case {
    int outerWall, rule;
    double factor, retrofitFactor;
  };
  const double defect = 1.0 - 4.0 / 19.0;  // 0.789…, below 0.9
  for (const Case& c : {
           // No defect in the existing state: the retrofit factor is never capped.
           Case{0, 0, 1.0, 1.0}, Case{0, 1, 1.0, 1.0}, Case{0, 2, 1.0, 1.0},
           // A repaired defect: rule 0 caps at the larger of 0.9 and the existing factor, rule
           // 1 at 0.9, any other value not at all.
           Case{2, 0, defect, 0.9}, Case{2, 1, defect, 0.9}, Case{2, 2, defect, 1.0},
           Case{2, -1, defect, 1.0},
       }) {
    SCOPED_TRACE(::testing::Message() << "outer wall " << c.outerWall << " rule " << c.rule);
    DeteriorationSurvey survey = SoundHouse();
    survey.inputs[ItemOuterWall] = c.outerWall;
    survey.retrofitRule = c.rule;
    const DeteriorationRating rating = RateDeterioration(survey);
    EXPECT_DOUBLE_EQ(rating.factor, c.factor);
    EXPECT_DOUBLE_EQ(rating.retrofitFactor, c.retrofitFactor);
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
