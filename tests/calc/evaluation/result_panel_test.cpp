// What the result panel shows of the evaluation: the rigid or flexible floor of the current
// storey and the storeys' floor verdicts, and the eccentricity of each direction in the state
// that 積雪時 selects, over results set as the floor check and the strength step leave them.
#include <gtest/gtest.h>

#include <cstring>

#include "../strength/house_builder.h"
#include "calc/evaluation/evaluation_steps.h"
#include "calc/evaluation/result_panel.h"
#include "calc/strength/calc_support.h"
#include "model/palette.h"
#include "platform/core/format.h"
#include "support/scripted_dialogs.h"

namespace {

using plat::MakeColor;
using testhouse::HouseBuilder;

// Two storeys whose floors span X and Y lines 2..5, without line forces or loads, whose strips
// hold a wide margin (a strip's capacity stands at the entry after its first line).
HouseBuilder TwoFloorsWithRoom() {
  HouseBuilder h(2);
  for (auto* t : {&gFloorStrip31, &gFloorStrip32}) std::memset(*t, 0, sizeof *t);
  for (auto* t : {&gFloorStrip25, &gFloorStrip26, &gFloorStrip27, &gFloorStrip28, &gFloorStrip29,
                  &gFloorStrip30})
    std::memset(*t, 0, sizeof *t);
  std::memset(gStoreyLoad31, 0, sizeof gStoreyLoad31);
  std::memset(gStoreyLoad80, 0, sizeof gStoreyLoad80);
  for (int f = 0; f < 2; ++f) {
    gPlanExtents[kExtentMinX][0][f] = gPlanExtents[kExtentMinY][0][f] = 2;
    gPlanExtents[kExtentMaxX][0][f] = gPlanExtents[kExtentMaxY][0][f] = 5;
    for (int strip = 3; strip <= 5; ++strip)
      for (auto* t : {&gFloorStrip27, &gFloorStrip28, &gFloorStrip29, &gFloorStrip30})
        (*t)[0][f][strip] = 100;
  }
  return h;
}

// 10 kN more on the first line of a direction, carried across the first strip, whose floor
// multiplier holds less (5 holds 9.8 kN): the storey's floor fails along X (walls along X, on the
// Y lines) or along Y. A storey's own shear is its line force less that of the storey above, so the
// storeys below take the force too.
void OverloadFloor(int storey, bool alongX, double multiplier = 5) {
  auto& force = alongX ? gFloorStrip31 : gFloorStrip32;
  for (int f = 0; f <= storey; ++f)
    for (int state = 0; state < kLoadingStates; ++state) force[0][f][2][state] += 10;
  (alongX ? gFloorStrip27 : gFloorStrip29)[0][storey][3] = multiplier;
}

// 柔床 when the current storey's floor fails along either direction, 剛床 otherwise, whatever the
// other storey shows.
TEST(ResultPanel, TheCurrentStoreysFloorIsFlexibleWhenEitherDirectionFails) {
  testsupport::ScriptedDialogs dialogs;
  const plat::Color flexible = MakeColor(255, 255, 0), rigid = MakeColor(0, 255, 0);
  struct Case {
    int current;
    bool fails[2][2];  // [storey][along X, along Y]
    const char16_t* diaphragm;
    const char16_t* storeys[2];  // Lqflag2, Lqflag3
  } cases[] = {
      {0, {{false, false}, {false, false}}, u"剛床", {u"", u""}},
      {0, {{true, false}, {false, false}}, u"柔床", {u"1FX", u""}},
      {0, {{false, true}, {false, false}}, u"柔床", {u"1FY", u""}},
      {0, {{true, true}, {false, false}}, u"柔床", {u"1FXY", u""}},
      {0, {{false, false}, {true, false}}, u"剛床", {u"", u"2FX"}},
      {0, {{false, false}, {false, true}}, u"剛床", {u"", u"2FY"}},
      {1, {{false, false}, {true, false}}, u"柔床", {u"", u"2FX"}},
      {1, {{false, false}, {false, true}}, u"柔床", {u"", u"2FY"}},
      {1, {{true, false}, {false, false}}, u"剛床", {u"1FX", u""}},
      {1, {{false, true}, {true, true}}, u"柔床", {u"1FY", u"2FXY"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "current storey " << c.current << ", fails 1F " << c.fails[0][0]
                                      << c.fails[0][1] << " 2F " << c.fails[1][0] << c.fails[1][1]);
    TwoFloorsWithRoom();
    gCurrentFloor = c.current;
    for (int f = 0; f < 2; ++f)
      for (const bool alongX : {true, false})
        if (c.fails[f][alongX ? 0 : 1]) OverloadFloor(f, alongX);
    EvaluateResults();
    const ResultPanel& panel = gResultPanel;
    EXPECT_EQ(panel.diaphragm.text, c.diaphragm);
    EXPECT_EQ(panel.diaphragm.fontColor, panel.diaphragm.text == u"柔床" ? flexible : rigid);
    const bool any = c.storeys[0][0] != u'\0' || c.storeys[1][0] != u'\0';
    EXPECT_EQ(panel.floorCheck.text, any ? u"NG " : u"OK");
    for (int f = 0; f < 2; ++f) EXPECT_EQ(panel.floorStoreys[f].text, c.storeys[f]) << f;
  }
  gCurrentFloor = 0;
}

// A failing storey's label takes the colour of the class of its worse failing ratio, whichever
// direction fails, in tenths cut down: 0.665 is class 6, not 7. The passing storey below shows
// nothing.
TEST(ResultPanel, AFailingStoreysColourIsTheClassOfItsWorseFailingRatioCutToTenths) {
  testsupport::ScriptedDialogs dialogs;
  const struct Case {
    double x, y;  // the ratio of the overloaded strip along each direction; 0: no failure
    const char16_t* label;
    int ratioClass;
  } cases[] = {
      {0.665, 0, u"2FX", 6},     {0, 0.665, u"2FY", 6},   {0.665, 0.455, u"2FXY", 4},
      {0.455, 0.665, u"2FXY", 4}, {0.999, 0, u"2FX", 9},   {0.095, 0.95, u"2FXY", 0},
      {0, 0.05, u"2FY", 0},
  };
  const auto multiplier = [](double ratio) { return ratio * 10 / kStrengthPerMultiplier; };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "X holds " << c.x << ", Y holds " << c.y);
    TwoFloorsWithRoom();
    if (c.x != 0) OverloadFloor(1, true, multiplier(c.x));
    if (c.y != 0) OverloadFloor(1, false, multiplier(c.y));
    EvaluateResults();
    EXPECT_EQ(gResultPanel.floorStoreys[1].text, c.label);
    EXPECT_EQ(gResultPanel.floorStoreyColour[1], gRatioClassColours[10 - c.ratioClass]);
    EXPECT_EQ(gResultPanel.floorStoreys[0].text, u"");
    EXPECT_EQ(gResultPanel.floorStoreyColour[0], kButtonFaceColour);
  }
}

// Each direction's eccentricity, of the state without snow or, under 積雪時, of the snow state:
// X and Y, with and without snow, differ on every storey and in every loading state; telling the
// senses of loading apart shows the largest over the states.
TEST(ResultPanel, EachDirectionShowsItsOwnEccentricityInTheStateShown) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(3);
  StoreyStateValues* tables[2][2] = {{&gWallTotals21, &gWallTotals22},  // [snow][X, Y]
                                     {&gWallTotals27, &gWallTotals28}};
  const double base[2][2] = {{0.12, 0.23}, {0.34, 0.05}};
  const auto value = [&base](int snow, int d, int f, int state) {
    return base[snow][d] + 0.01 * f + (state == 3 ? 0.1 : 0.001 * state);
  };
  for (int snow = 0; snow < 2; ++snow)
    for (int d = 0; d < 2; ++d)
      for (int f = 0; f < kFloors; ++f)
        for (int state = 0; state < kLoadingStates; ++state)
          (*tables[snow][d])[0][f][state] = value(snow, d, f, state);
  // The panel's colours by rank, on the current storey (1F) and the others.
  const plat::Color colours[2][3] = {
      {MakeColor(0, 183, 0), MakeColor(183, 165, 0), MakeColor(183, 0, 0)},
      {MakeColor(74, 108, 74), MakeColor(106, 103, 77), MakeColor(106, 77, 77)}};
  for (const int snowCase : {0, 1}) {
    for (const int distinguish : {0, 1}) {
      gSnowCase = snowCase, gDistinguishBraceDirection = distinguish;
      EvaluateResults();
      for (int f = 0; f < kFloors; ++f) {
        for (int d = 0; d < 2; ++d) {
          SCOPED_TRACE(::testing::Message() << "積雪時 " << snowCase << " senses told apart "
                                            << distinguish << " storey " << f << " direction " << d);
          const double e = value(snowCase, d, f, distinguish ? 3 : 0);
          const PanelText& shown = (d == 0 ? gResultPanel.eccentricityX : gResultPanel.eccentricityY)[f];
          EXPECT_EQ(shown.text, plat::FormatW(u"%6.2f", e));
          EXPECT_EQ(shown.fontColor, colours[f == 0 ? 0 : 1][RankEccentricity(e)]);
        }
      }
    }
  }
  gSnowCase = 0, gDistinguishBraceDirection = 0;
}

}  // namespace
