// The values the document starts with and that the reset keeps: the importers of the older files
// fill only what those files carry and rely on the rest.
#include <algorithm>
#include <string>

#include "elements/Dsen.h"
#include "elements/Dyukashiyou.h"
#include "main_window_fixture.h"
#include "model/grid.h"
#include "model/settings.h"

namespace {

// Records the settings a run starts with, then checks both those values and what ResetDocument
// leaves of them. Take copies the globals into a KeptSettings and Restore writes one back. The
// snapshot is made during static initialisation; the first test holds it against literal values,
// while the second restores it, disturbs the tool window settings, resets in each mode and takes
// another snapshot to compare. The globals are shared by the whole test program, so the second
// test puts them back before each reset and does not depend on what ran earlier.
struct KeptSettings {
  double storeyHeights[kPlans][kFloors];
  double unitLoads[6][3];
  int foundationConstruction, foundationClass, floorMaterial, groundClass;
  double zoneFactor;
  int coverHonorific;
  std::u16string completionYear;
  int solidWallNoStrengthRule, verificationEnabled, gridNaming;
  double module;

  static KeptSettings Take() {
    KeptSettings k{};
    // The tables are contiguous, so each is copied as one flat run of doubles: kPlans * kFloors
    // here, 6 * 3 = 18 for the unit loads.
    std::copy(&gStoreyHeights[0][0], &gStoreyHeights[0][0] + kPlans * kFloors, &k.storeyHeights[0][0]);
    std::copy(&gUnitLoads[0][0], &gUnitLoads[0][0] + 18, &k.unitLoads[0][0]);
    k.foundationConstruction = gFoundationConstruction;
    k.foundationClass = gFoundationClass;
    k.floorMaterial = gFloorMaterial;
    k.groundClass = gGroundClass;
    k.zoneFactor = gZoneFactor;
    k.coverHonorific = gCoverHonorific;
    // The string ends at the first null character of the buffer, so characters behind it are not
    // kept.
    k.completionYear = gCompletionYears[0];
    k.solidWallNoStrengthRule = gSolidWallNoStrengthRule;
    k.verificationEnabled = gVerificationEnabled;
    k.gridNaming = gGridNaming;
    k.module = gModule;
    return k;
  }
  void Restore() const {
    std::copy(&storeyHeights[0][0], &storeyHeights[0][0] + kPlans * kFloors, &gStoreyHeights[0][0]);
    std::copy(&unitLoads[0][0], &unitLoads[0][0] + 18, &gUnitLoads[0][0]);
    gFoundationConstruction = foundationConstruction;
    gFoundationClass = foundationClass;
    gFloorMaterial = floorMaterial;
    gGroundClass = groundClass;
    gZoneFactor = zoneFactor;
    gCoverHonorific = coverHonorific;
    // The copy below writes no terminator. Clearing the whole buffer first ends the text: u"3" put
    // over a longer text leaves u"3" and not the old tail.
    std::fill(std::begin(gCompletionYears[0]), std::end(gCompletionYears[0]), u'\0');
    std::copy(completionYear.begin(), completionYear.end(), gCompletionYears[0]);
    gSolidWallNoStrengthRule = solidWallNoStrengthRule;
    gVerificationEnabled = verificationEnabled;
    gGridNaming = gridNaming;
    gModule = module;
  }
};

// Taken while the test program starts, before any test or form has run.
const KeptSettings kKeptAtStart = KeptSettings::Take();
// These stay out of KeptSettings because the reset sets them itself. Like the snapshot, they are
// read during static initialisation, so a global that got a dynamic initialiser in another source
// file might be read before it has its value.
const int kTopFloorAtStart[kPlans] = {gTopFloor[0], gTopFloor[1], gTopFloor[2]};
const int kToolWindowStateAtStart[3] = {gNewFloorSpec, gNewLineStyle, gNewLineColor};

TEST(StartValues, AreThoseTheProgramStartsWith) {
  const KeptSettings& k = kKeptAtStart;
  for (int plan = 0; plan < kPlans; ++plan) {
    EXPECT_EQ(k.storeyHeights[plan][0], 3.0);
    EXPECT_EQ(k.storeyHeights[plan][1], 2.8);
    EXPECT_EQ(k.storeyHeights[plan][2], 2.8);
    EXPECT_EQ(kTopFloorAtStart[plan], 0) << "the start-up reset makes it 1";
  }
  const double loads[6][3] = {{600, 600, 600}, {600, 600, 600}, {700, 950, 1500},
                              {700, 950, 1500}, {600, 1000, 0},  {350, 950, 0}};
  for (int part = 0; part < 6; ++part) {
    for (int weight = 0; weight < 3; ++weight)
      EXPECT_EQ(k.unitLoads[part][weight], loads[part][weight]) << part << ", " << weight;
  }
  EXPECT_EQ(k.foundationConstruction, 1) << "無筋コンクリート";
  EXPECT_EQ(k.foundationClass, 2) << "基礎Ⅲ";
  EXPECT_EQ(k.floorMaterial, 1) << "その他";
  EXPECT_EQ(k.groundClass, 1) << "普通";
  EXPECT_EQ(k.zoneFactor, 1.0);
  EXPECT_EQ(k.coverHonorific, 1);
  EXPECT_EQ(k.completionYear, u"3") << "昭和, no year";
  EXPECT_EQ(k.solidWallNoStrengthRule, 1);
  EXPECT_EQ(k.verificationEnabled, 1);
  EXPECT_EQ(k.gridNaming, 0);
  EXPECT_EQ(k.module, 0.910);
  EXPECT_EQ(kToolWindowStateAtStart[0], 12) << "floor diaphragm";
  EXPECT_EQ(kToolWindowStateAtStart[1], 0) << "line style 細線";
  EXPECT_EQ(kToolWindowStateAtStart[2], 0) << "line colour black";
}

// A new document and the reset before a read leave them as they are; the new document's
// storeys and the tool windows' floor diaphragm and line start again.
TEST_F(MainWindowTest, TheResetKeepsTheStartValues) {
  for (int mode : {1, 2}) {
    // Each mode starts from the same settings, so a value damaged in mode 1 is not blamed on mode
    // 2.
    kKeptAtStart.Restore();
    // None of the three equals its start value (12, 0, 0), so a reset that left them alone would
    // fail below.
    gNewFloorSpec = 3;
    gNewLineStyle = 4;
    gNewLineColor = 0x00FF00;
    ResetDocument(mode);
    const KeptSettings after = KeptSettings::Take();
    EXPECT_TRUE(std::equal(&after.storeyHeights[0][0], &after.storeyHeights[0][0] + 9,
                           &kKeptAtStart.storeyHeights[0][0])) << mode;
    EXPECT_TRUE(std::equal(&after.unitLoads[0][0], &after.unitLoads[0][0] + 18,
                           &kKeptAtStart.unitLoads[0][0])) << mode;
    EXPECT_EQ(after.foundationConstruction, 1) << mode;
    EXPECT_EQ(after.foundationClass, 2) << mode;
    EXPECT_EQ(after.floorMaterial, 1) << mode;
    EXPECT_EQ(after.groundClass, 1) << mode;
    EXPECT_EQ(after.zoneFactor, 1.0) << mode;
    EXPECT_EQ(after.coverHonorific, 1) << mode;
    EXPECT_EQ(after.completionYear, u"3") << mode;
    EXPECT_EQ(after.solidWallNoStrengthRule, 1) << mode;
    EXPECT_EQ(after.module, 0.910) << mode;
    EXPECT_EQ(gNewFloorSpec, 12) << mode;
    EXPECT_EQ(gNewLineStyle, 0) << mode;
    EXPECT_EQ(gNewLineColor, 0) << mode;
  }
  // This stands after the loop, so it sees the state after mode 1 and then mode 2. The value is an
  // index from 0: 1 means two storeys.
  EXPECT_EQ(gTopFloor[2], 1) << "a new document has two storeys";
}

}  // namespace
