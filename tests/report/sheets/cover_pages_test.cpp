// The cover (its form, results and verdicts, and the deterioration sheet) and the verification
// cover, over settings and results set as the outline dialog and the evaluation leave them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/deterioration.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "report/sheets/cover_page.h"
#include "report/sheets/verification_cover_page.h"
#include "sheet_pages.h"

namespace {

using plat::FormatW;

// Globals a test changes, put back as they were when it ends.
class KeptGlobals {
 public:
  template <class T>
  void Keep(T& global) {
    std::vector<unsigned char> bytes(sizeof(T));
    std::memcpy(bytes.data(), &global, sizeof(T));
    restores_.push_back([&global, bytes] { std::memcpy(&global, bytes.data(), sizeof(T)); });
  }
  void Restore() {
    for (auto it = restores_.rbegin(); it != restores_.rend(); ++it) (*it)();
    restores_.clear();
  }

 private:
  std::vector<std::function<void()>> restores_;
};

void KeepCoverGlobals(KeptGlobals& kept) {
  kept.Keep(gCurrentPlan), kept.Keep(gTopFloor), kept.Keep(gDiagnosisMethod);
  kept.Keep(gOperatingMode), kept.Keep(gRequiredStrengthMethod), kept.Keep(gSnowCase);
  kept.Keep(gBuildingName), kept.Keep(gCoverHonorific), kept.Keep(gCompletionYears);
  kept.Keep(gCompletionMonths), kept.Keep(gCompletionUnknown), kept.Keep(gFoundationConstruction);
  kept.Keep(gFoundationCracks), kept.Keep(gFootingTie), kept.Keep(gUniformFoundation);
  kept.Keep(gMixedStructure), kept.Keep(gEccentricityOptions), kept.Keep(gShapeFactor);
  kept.Keep(gVerificationDeterioration), kept.Keep(gRetrofitDeteriorationRule);
  kept.Keep(gDeteriorationExistPoints), kept.Keep(gDeteriorationDegradePoints);
  kept.Keep(gRetrofitDegradePoints), kept.Keep(gDeteriorationTotals);
  kept.Keep(gDeteriorationFactor), kept.Keep(gRetrofitDeteriorationFactor);
  kept.Keep(gWallResults[0][0][0]), kept.Keep(gWallResults[0][1][0]);
  kept.Keep(gStoreyLoad31), kept.Keep(gStoreyLoad41), kept.Keep(gStoreyLoad03);
  kept.Keep(gStoreyLoad04), kept.Keep(gWallTotals37), kept.Keep(gWallTotals38);
  kept.Keep(gWallTotals39), kept.Keep(gWallTotals40), kept.Keep(gFloorRigidity00);
  kept.Keep(gFloorRigidity01), kept.Keep(gFloorRigidity02), kept.Keep(gFloorRigidity03);
  kept.Keep(gScoreTable05), kept.Keep(gScoreTable17), kept.Keep(gScoreTable19);
  kept.Keep(gScoreTable20), kept.Keep(gScoreTable21), kept.Keep(gScoreTable24);
  kept.Keep(gScoreTable25), kept.Keep(gMinScoreFloor), kept.Keep(gWallTotals31),
  kept.Keep(gWallTotals32), kept.Keep(gWallTotals33), kept.Keep(gWallTotals34), kept.Keep(gScoreIndexB);
  kept.Keep(gMinScoreFloorSnow), kept.Keep(gScoreIndexA), kept.Keep(gScoreIndexASnow);
}

void SetText(char16_t* field, std::size_t size, std::u16string_view text) {
  plat::CopyTerminated(field, size, text);
}

// A page of a fixed form, with the globals its tests change kept.
class FormPage : public sheettest::SheetPages {
 protected:
  FormPage(int section, ReportPageFunction draw) : SheetPages(section, draw) {}
  void SetUp() override {
    KeepCoverGlobals(kept_);
    gCurrentPlan = 0;
    gTopFloor[0] = gTopFloor[1] = 1;
    gDiagnosisMethod = MethodGeneral;
    gOperatingMode = OperatingModeNational;
  }
  void TearDown() override {
    kept_.Restore();
    SheetPages::TearDown();
  }
  // The text written with its top-left corner at (x, y) mm, or "(none)".
  std::u16string At(double x, double y) const {
    for (const plat::DisplayOp* op : TextOps())
      if (op->points[0].x == Mm(x, kPreviewScale) && op->points[0].y == Mm(y, kPreviewScale))
        return op->text;
    return u"(none)";
  }
  int Count(std::u16string_view text) const {
    int n = 0;
    for (const std::u16string& t : Texts()) n += t == text;
    return n;
  }

  KeptGlobals kept_;
};

class CoverPage : public FormPage {
 protected:
  CoverPage() : FormPage(kSectionCover, DrawCoverPage) {}
};

TEST_F(CoverPage, BuildingDataShowsTheSettingsInTheirFormats) {
  SetText(gBuildingName, kLongText, u"山田");
  gCoverHonorific = 1;
  SetText(gCompletionYears[0], kDateText, u"356");
  SetText(gCompletionMonths[0], kDateText, u"4");
  gCompletionUnknown[0] = 0;
  gSnowFactor = 0.26 * 1.5;
  gFoundationConstruction = ConstructionPlainConcrete, gFoundationCracks = 1;
  gUniformFoundation = 1;
  gShapeFactor[0][0] = 1.25;
  gEccentricityOptions = 5;
  EXPECT_EQ(Show(1), 1) << "the general method has the deterioration sheet after the cover";
  EXPECT_EQ(At(72, 13), u"「一般診断法」による診断");
  EXPECT_EQ(At(54, 34), u"山田 邸");
  EXPECT_EQ(At(54, 46), u"  昭和   56 年    4 月");
  EXPECT_EQ(At(54, 52), u"一般診断法");
  EXPECT_EQ(At(87, 52), u"　現況");
  EXPECT_EQ(At(135, 66), u"   1.5 ｍ");
  EXPECT_EQ(At(135, 92), u"基礎Ⅲ        ") << "plain concrete with cracks, national mode";
  EXPECT_EQ(At(135, 86), u"１階＝1.25");
  EXPECT_EQ(At(165, 147), u"偏心率＝99.99");
  EXPECT_EQ(At(37, 141), u"２階床面積");
  EXPECT_EQ(At(37, 135), u"(none)");
  EXPECT_EQ(At(180, 171), u"(積雪用)");

  gCoverHonorific = 0;
  SetText(gCompletionYears[0], kDateText, u"H5");  // no leading era digit
  gCompletionUnknown[0] = 1;
  gOperatingMode = OperatingModeCity;
  gTopFloor[0] = 2;
  gShapeFactor[0][1] = 1.1;
  gEccentricityOptions = 4;
  gSnowFactor = 0;
  Show(1);
  EXPECT_EQ(At(54, 34), u"山田");
  EXPECT_EQ(At(54, 46), u"  　　      年    4 月 頃");
  EXPECT_EQ(At(135, 66), u"無し(１ｍ未満)");
  EXPECT_EQ(At(135, 92), u"基礎Ⅱ        ") << "plain concrete, city edition";
  EXPECT_EQ(At(135, 86), u"１階＝1.25,２階＝1.10");
  EXPECT_EQ(At(165, 147), u"偏心率＝ 0.0");
  EXPECT_EQ(At(37, 135), u"３階床面積");
  EXPECT_EQ(At(180, 171), u"(none)");

  gTopFloor[0] = 0;
  Show(1);
  EXPECT_EQ(At(135, 86), u"");
  EXPECT_EQ(At(37, 141), u"(none)");
  EXPECT_EQ(At(25, 189), u"(none)") << "no ２階 row of the required strength";
}

// The foundation class the cover names, for every form, crack and tie in each mode: plain
// concrete with cracks is 基礎Ⅲ only in the national mode; the city edition and the 2004
// revision call it 基礎Ⅱ.
TEST_F(CoverPage, FoundationClassOfEveryFormInEachMode) {
  gUniformFoundation = 1;
  const std::u16string classes[] = {u"基礎Ⅰ        ", u"基礎Ⅱ        ", u"基礎Ⅲ        "};
  struct Case {
    int construction, cracks, tie;
    int national, otherModes;  // the class printed
  } cases[] = {
      {ConstructionRc, 0, 0, 0, 0},           {ConstructionRc, 0, 1, 0, 0},
      {ConstructionRc, 1, 0, 1, 1},           {ConstructionRc, 1, 1, 1, 1},
      {ConstructionPlainConcrete, 0, 0, 1, 1}, {ConstructionPlainConcrete, 0, 1, 1, 1},
      {ConstructionPlainConcrete, 1, 0, 2, 1}, {ConstructionPlainConcrete, 1, 1, 2, 1},
      {ConstructionStone, 0, 0, 2, 2},        {ConstructionStone, 1, 0, 2, 2},
      {ConstructionStone, 0, 1, 1, 1},        {ConstructionStone, 1, 1, 1, 1},
      {ConstructionOther, 0, 0, 2, 2},        {ConstructionOther, 1, 0, 2, 2},
      {ConstructionOther, 0, 1, 2, 2},        {ConstructionOther, 1, 1, 2, 2},
  };
  for (const Case& c : cases) {
    for (const int mode : {OperatingModeNational, OperatingModeCity, OperatingMode2004}) {
      SCOPED_TRACE(::testing::Message() << "form " << c.construction << " cracks " << c.cracks
                                        << " tie " << c.tie << " mode " << mode);
      gFoundationConstruction = c.construction, gFoundationCracks = c.cracks, gFootingTie = c.tie;
      gOperatingMode = mode;
      Show(1);
      EXPECT_EQ(At(135, 92), classes[mode == OperatingModeNational ? c.national : c.otherModes]);
    }
  }
}

TEST_F(CoverPage, JointSymbolsAndWoodenBracesComeFromTheWallsOfEveryStorey) {
  const auto wall = [](int storey, int brace, int end, int jointClass) {
    WallRecord w{};
    w.brace = brace, w.braceEnd = end;
    gWallResults[0][storey][gWallCount[0][storey]].jointClass = jointClass;
    AppendRecord(gWalls[0][storey], gWallCount[0][storey], w);
  };
  Show(1);
  EXPECT_EQ(At(54, 98), u"");
  EXPECT_EQ(At(135, 98), u"筋カイ無し（不明）");
  wall(1, 2, BraceEndNailed, 2);  // 鉄筋9mm is no wooden brace
  Show(1);
  EXPECT_EQ(At(54, 98), u" Ⅲ ");
  EXPECT_EQ(At(135, 98), u"筋カイ無し（不明）");
  wall(0, 3, BraceEndNailed, 0);
  Show(1);
  EXPECT_EQ(At(54, 98), u" Ⅰ  Ⅲ ");
  EXPECT_EQ(At(135, 98), u"金物 無し　");
  ClearElementCounts();
  wall(0, 4, BraceEndStandard, 0);
  wall(1, 3, BraceEndNailed, 0);
  Show(1);
  EXPECT_EQ(At(135, 98), u"金物 無し　金物 有り　");
}

TEST_F(CoverPage, DeteriorationLineAndColumnFollowTheMethodAndThePlan) {
  gTopFloor[0] = gTopFloor[1] = 2;
  gDeteriorationTotals[0] = 25, gDeteriorationTotals[1] = 3;
  gDeteriorationTotals[2] = 24, gDeteriorationTotals[3] = 1;
  gDeteriorationFactor = 0.88, gRetrofitDeteriorationFactor = 0.9583;
  Show(1);
  EXPECT_EQ(At(70, 117), u"存在点数: 25　劣化点数:  3　(1.0 -   3/ 25 ＝)　劣化度低減係数＝ 0.880");
  EXPECT_EQ(Count(u"   0.880"), 6) << "both rows of every storey";
  EXPECT_EQ(At(102, 227.5), u"   0.880");

  gCurrentPlan = 1;
  Show(1);
  EXPECT_EQ(At(70, 111), u"                                現況調査における劣化度低減係数＝ 0.880");
  EXPECT_EQ(At(70, 117), u"存在点数: 24　劣化点数:  1　(1.0 -   1/ 24 ＝)　劣化度低減係数＝ 0.958");
  EXPECT_EQ(At(87, 52), u"改修案１");

  gDiagnosisMethod = MethodNewVerification, gVerificationDeterioration = 85;
  EXPECT_EQ(Show(1), 0);
  EXPECT_EQ(At(72, 13), u"「一般診断法」に準ずる検証");
  EXPECT_EQ(At(70, 117), u"一般診断法に準じた方法における劣化度による低減係数＝ 0.850");
  EXPECT_EQ(Count(u"   0.850"), 4) << "the rows of the first two storeys only";
  EXPECT_EQ(At(102, 227.5), u"(none)");

  gDiagnosisMethod = MethodPrecise2;
  EXPECT_EQ(Show(1), 0);
  EXPECT_EQ(Show(2), 0) << "one page only";
  EXPECT_EQ(At(72, 13), u"(none)");
  EXPECT_EQ(At(54, 52), u"一般診断法");
  EXPECT_EQ(At(70, 117), u"一般診断法による劣化度（建物全体）は考慮しない");
  EXPECT_EQ(At(102, 261.5), u"(none)");
}

TEST(VerdictClass, BandsOfTheScore) {
  const struct {
    double score;
    int verdict;
  } cases[] = {{1.5, 0}, {1.4999, 1}, {1.0, 1}, {0.7, 2}, {0.69999, 3}, {0, 3}, {-0.01, 4},
               {std::numeric_limits<double>::quiet_NaN(), 4}};
  for (const auto& c : cases) EXPECT_EQ(GetVerdictClass(c.score), c.verdict) << c.score;
}

TEST_F(CoverPage, ResultsShowTheGoverningCaseWithScoresCutAndVerdictsFromTheUncutScore) {
  gDiagnosisMethod = MethodPrecise1;
  // １階 X governed by case 6, whose walls are wall case 2.
  gMinScoreFloor[0][0] = 6;
  gStoreyLoad31[0][0] = 30, gStoreyLoad03[0][0] = 0.1;
  gWallTotals37[0][0][2] = 20;
  gScoreTable05[0][0][6] = 0.9;
  gFloorRigidity00[0][0][6] = 0.85;
  gScoreTable17[0][0][6] = 12.3456;
  gScoreTable20[0][0][6] = 1.0004;
  gScoreTable21[0][0][0] = 0.6999;
  gScoreIndexA[0] = 3, gScoreTable19[0][3] = 1.4999;
  Show(1);
  EXPECT_EQ(At(71, 220), u"Fs");
  EXPECT_EQ(At(82, 220), u"Fe");
  EXPECT_EQ(At(46, 260.75), u"  23.000");
  EXPECT_EQ(At(68, 260.75), u"0.900");
  EXPECT_EQ(At(80, 260.75), u"0.850");
  EXPECT_EQ(At(121, 260.75), u"  12.346");
  EXPECT_EQ(At(138, 260.25), u"  30.000");
  EXPECT_EQ(At(156, 260.75), u"1.000");
  EXPECT_EQ(At(167, 260.25), u"一応倒壊しない");
  EXPECT_EQ(At(156, 269.25), u"0.699");
  EXPECT_EQ(At(167, 268.75), u"倒壊する可能性が高い");
  EXPECT_EQ(At(156, 252.25), u"0.000") << "２階 Y";
  EXPECT_EQ(At(167, 251.75), u"倒壊する可能性が高い");
  EXPECT_EQ(At(154.25, 284.25), u" 1.49");
  EXPECT_EQ(At(167, 284.5), u"一応倒壊しない");
  EXPECT_EQ(At(43, 203), u"(none)");
  EXPECT_EQ(At(156, 243.75 - 8.5), u"(none)") << "no ３階 rows";

  // In the city edition Fep and Fef take the places of Fe; the general method shows eKfl only.
  gOperatingMode = OperatingModeCity;
  Show(1);
  EXPECT_EQ(At(82, 220), u"Fep");
  EXPECT_EQ(At(94, 220), u"Fef");
  EXPECT_EQ(At(92, 260.75), u"0.000");
  // Each direction shows its own Fep and Fef.
  for (int t = 0; t < kLoadingStates; ++t) {
    gWallTotals33[0][0][t] = 0.8, gWallTotals31[0][0][t] = 0.95;
    gWallTotals34[0][0][t] = 0.7, gWallTotals32[0][0][t] = 0.9;
  }
  Show(1);
  EXPECT_EQ(At(80, 260.75), u"0.800");
  EXPECT_EQ(At(92, 260.75), u"0.950");
  EXPECT_EQ(At(80, 269.25), u"0.700");
  EXPECT_EQ(At(92, 269.25), u"0.900");
  // With snow each direction's line under snow shows its own Fep with snow.
  for (int t = 0; t < kLoadingStates; ++t) gWallTotals35[0][0][t] = 0.65, gWallTotals36[0][0][t] = 0.6;
  gSnowFactor = 0.26;
  Show(1);
  EXPECT_EQ(At(80, 264), u"0.650");
  EXPECT_EQ(At(80, 272.5), u"0.600");
  gSnowFactor = 0;
  for (int t = 0; t < kLoadingStates; ++t) gWallTotals35[0][0][t] = gWallTotals36[0][0][t] = 0;
  gDiagnosisMethod = MethodGeneral;
  Show(1);
  EXPECT_EQ(At(82, 220), u"eＫfl");
  EXPECT_EQ(At(77, 260.75), u"   0.850");
  EXPECT_EQ(At(68, 260.75), u"(none)");
}

TEST_F(CoverPage, SnowRegionsShowBothStatesAndTheLowerOverallScore) {
  gSnowFactor = 0.39;
  gScoreIndexA[0] = 0, gScoreIndexASnow[0] = 0;
  gScoreTable19[0][0] = 1.2, gScoreTable24[0][0] = 0.9;
  gMinScoreFloorSnow[0][0] = 2;
  gScoreTable25[0][0][2] = 1.5;
  gStoreyLoad41[0][0] = 40;
  Show(1);
  EXPECT_EQ(At(154.25, 284.25), u" 0.90");
  EXPECT_EQ(At(167, 284.5), u"倒壊する可能性がある");
  EXPECT_EQ(At(43, 203), u"（上段：雪なし時、下段：積雪時）");
  EXPECT_EQ(At(156, 261), u"0.000") << "１階 X without snow";
  EXPECT_EQ(At(138, 260.5), u"   0.000");
  EXPECT_EQ(At(156, 264), u"1.500") << "its snow line, at the snow state's governing case";
  EXPECT_EQ(At(138, 264), u"  40.000");
  EXPECT_EQ(At(167, 264), u"倒壊しない");
  EXPECT_EQ(At(175, 195), u"( 40.000 kN)");
}

TEST_F(CoverPage, FirstStoreyOfAMixedStructureJudgesNoScoreOfZero) {
  gDiagnosisMethod = MethodPrecise1;
  gMixedStructure = 1;
  Show(1);
  EXPECT_EQ(At(167, 260.25), u"(none)");
  EXPECT_EQ(At(167, 268.75), u"(none)");
  EXPECT_EQ(At(167, 243.25), u"倒壊する可能性が高い") << "２階 X";
  EXPECT_EQ(At(54, 92), u"   1.20");
}

TEST_F(CoverPage, DeteriorationSheetListsThePointsAndTheFactor) {
  for (int i = 0; i < kDeteriorationItems; ++i) {
    gDeteriorationExistPoints[i] = i == ItemRoof ? 2 : 1;
    gDeteriorationDegradePoints[i] = i == ItemBath ? 1 : 0;
    gRetrofitDegradePoints[i] = 0;
  }
  gDeteriorationExistPoints[ItemExposedFrame] = 0;
  gDeteriorationFactor = 0.9, gRetrofitDeteriorationFactor = 0.95;
  EXPECT_EQ(Show(2), 0);
  EXPECT_EQ(At(20, 25), u"劣化度による低減係数");
  EXPECT_EQ(At(155, 43), u"  2         0") << "the roof between its two rows";
  EXPECT_EQ(At(155, 133), u"  1         1") << "the bath between its two rows";
  EXPECT_EQ(At(155, 88), u"  0         0");
  EXPECT_EQ(At(155, 160), u" 13         1") << "the totals of the thirteen items";
  EXPECT_EQ(At(160, 168), u"0.900");

  // Each retrofit plan adds its points after the retrofit and its Ｄ in parentheses.
  gRetrofitDegradePoints[ItemRoof] = 1;
  for (const int plan : {1, 2}) {
    SCOPED_TRACE(plan);
    gCurrentPlan = plan;
    Show(2);
    EXPECT_EQ(At(155, 43), u"  2         0 ( 1)");
    EXPECT_EQ(At(155, 133), u"  1         1 ( 0)");
    EXPECT_EQ(At(155, 160), u" 13         1 ( 1)");
    EXPECT_EQ(At(160, 168), u"0.900 (0.950)");
  }

  gDiagnosisMethod = MethodPrecise1;
  Show(2);
  EXPECT_EQ(At(20, 25), u"(none)") << "no sheet but with the general method";
}

class VerificationCover : public FormPage {
 protected:
  VerificationCover() : FormPage(kSectionVerificationCover, DrawVerificationCoverPage) {}
  void SetUp() override {
    FormPage::SetUp();
    gDiagnosisMethod = MethodNewVerification, gVerificationDeterioration = 85;
    // １階 X: ((10 × 0 + 12.345) × 1) ÷ 10 = 1.2345; ２階 Y: ((8 × 0.5 + 4) × 0.5) ÷ 8 = 0.5.
    gStoreyLoad31[0][0] = 10, gWallTotals37[0][0][0] = 12.345, gFloorRigidity00[0][0][0] = 1;
    gStoreyLoad31[0][1] = 8, gStoreyLoad04[0][1] = 0.5, gWallTotals38[0][1][0] = 4;
    gFloorRigidity01[0][1][0] = 0.5;
  }
};

TEST_F(VerificationCover, ScoresTimesTheVerificationFactorAreCutToTwoDecimals) {
  EXPECT_EQ(Show(1), 0);
  EXPECT_EQ(At(57, 28), u"新耐震木造住宅検証法 結果表");
  EXPECT_EQ(At(95, 98), u"   0.85");
  EXPECT_EQ(At(57, 102), u"   1.23");
  EXPECT_EQ(At(166, 102), u"   1.04") << "1.049325 cut";
  EXPECT_EQ(At(57, 95), u"   0.50");
  EXPECT_EQ(At(166, 95), u"   0.42");
  EXPECT_EQ(At(57, 109), u"   0.00") << "no required strength gives 0";
  EXPECT_EQ(At(99, 148), u"倒壊する可能性が高い");
  EXPECT_EQ(At(42, 192), u"(none)");
  EXPECT_EQ(Show(5), 0) << "the one page for any page number";
  EXPECT_EQ(At(57, 102), u"   1.23");
}

TEST_F(VerificationCover, OneStoreyPlanLeavesTheSecondStoreyCellsEmpty) {
  gTopFloor[0] = 0;
  gStoreyLoad31[0][1] = 8;  // what an earlier two-storey plan left in the tables
  Show(1);
  for (const double y : {88.0, 95.0}) {
    EXPECT_EQ(At(57, y), u"(none)") << y;
    EXPECT_EQ(At(166, y), u"(none)") << y;
  }
  EXPECT_EQ(At(57, 102), u"   1.23");
  EXPECT_EQ(At(166, 109), u"   0.00");
}

TEST_F(VerificationCover, FactorByMethodPlanAndRetrofitRule) {
  gDeteriorationFactor = 0.9, gRetrofitDeteriorationFactor = 0.8;
  const struct {
    int method, verification, plan, rule;
    const char16_t* factor;
  } cases[] = {{MethodPrecise1, 85, 0, 0, u"   1.00"}, {MethodGeneral, 85, 0, 1, u"   0.90"},
               {MethodGeneral, 0, 1, 0, u"   0.90"},  {MethodGeneral, 0, 1, 1, u"   0.80"},
               {MethodNewVerification, 0, 2, 1, u"   0.80"},
               {MethodNewVerification, 70, 1, 1, u"   0.70"}};
  for (const auto& c : cases) {
    gDiagnosisMethod = c.method, gVerificationDeterioration = c.verification;
    gCurrentPlan = c.plan, gRetrofitDeteriorationRule = c.rule;
    gStoreyLoad31[c.plan][0] = 10, gWallTotals37[c.plan][0][0] = 12.345;
    gFloorRigidity00[c.plan][0][0] = 1;
    Show(1);
    EXPECT_EQ(At(95, 98), c.factor) << c.method << " " << c.plan << " " << c.rule;
  }
}

TEST_F(VerificationCover, SnowStateOnlyWhenTheMainWindowShowsIt) {
  gSnowFactor = 0.39;
  gStoreyLoad41[0][0] = 10, gWallTotals39[0][0][0] = 20, gFloorRigidity02[0][0][0] = 1;
  gSnowCase = 0;
  Show(1);
  EXPECT_EQ(At(57, 102), u"   1.23");
  EXPECT_EQ(At(42, 192), u"(none)");
  gSnowCase = 1;
  Show(1);
  EXPECT_EQ(At(57, 102), u"   2.00");
  EXPECT_EQ(At(42, 192), u"積雪 1.50ｍ");
}

}  // namespace
