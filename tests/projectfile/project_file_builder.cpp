#include "projectfile/project_file_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"

namespace testfile {

namespace {

// Appends fields as the format's tables give them: the first n bytes of each field's characters.
class Builder {
 public:
  std::string bytes;

  void Printf(int n, const char* format, auto value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    std::string field(text);
    field.resize(static_cast<std::size_t>(n), '\0');
    bytes += field;
  }
  void I(int v, int width = 5) {
    Printf(width, width == 8 ? "%8i" : width == 2 ? "%2i" : "%5i", v);
  }
  void Is(std::initializer_list<int> values) {
    for (int v : values) I(v);
  }
  void INul(int v) {
    I(v);
    Nul();
  }
  // "%<width>li" of v × scale, rounded half away from zero.
  void L(double v, int width, int scale = 1000) {
    const long value = std::lround(v * scale);
    Printf(width, width == 16 ? "%16li" : width == 8 ? "%8li" : "%4li", value);
  }
  void LNul(double v) {
    L(v, 16);
    Nul();
  }
  void F(double v, const char* format) { Printf(7, format, v); }
  void Nul() { bytes += '\0'; }
  void Text(const char16_t* text, int n) {
    std::string field;
    for (const char16_t* c = text; *c && field.size() < static_cast<std::size_t>(n); ++c) {
      field += static_cast<char>(*c & 0xFF);
      field += static_cast<char>(*c >> 8);
    }
    field.resize(static_cast<std::size_t>(n), '\0');
    bytes += field;
  }

  void StartSection() { sectionStart_ = bytes.size(); }
  // The next field begins at `offset` from the start of its section.
  void At(std::size_t offset) {
    EXPECT_EQ(bytes.size() - sectionStart_, offset) << "a field before it has the wrong width";
  }

 private:
  std::size_t sectionStart_ = 0;
};

void CatalogueRows(Builder& b, const WallElementRecord* rows, int count, int flags) {
  for (int i = 0; i < count; ++i) {
    const WallElementRecord& r = rows[i];
    b.Text(r.symbol, 10);
    b.L(r.baseStrength, 8);
    b.L(r.stiffness, 8);
    b.L(r.wallMultiplier, 4, 10);
    if (flags >= 1) b.I(r.diagnosisOnly, 2);
    if (flags >= 2) b.I(r.mounting, 2);
    b.Text(r.name, 66);
  }
}

// Calls line(plan, storey, i) for every record of a count table in the loop order.
template <class Line>
void EachRecord(const int (&counts)[kPlanSlots][kFloors], Line line) {
  for (int p = 0; p < kPlans; ++p) {
    for (int s = 0; s < kFloors; ++s) {
      for (int i = 0; i < counts[p][s]; ++i) line(p, s, i);
    }
  }
}

void CountLines(Builder& b) {
  for (int p = 0; p < kPlans; ++p) {
    for (int s = 0; s < kFloors; ++s) {
      b.Is({gColumnCount[p][s], gWallCount[p][s], gReservedSegmentCount[p][s], gGableCount[p][s],
            gRoofFloorRectCount[p][s], gFloorSpecRectCount[p][s], gRoofFloorTriCount[p][s],
            gFloorSpecTriCount[p][s], gTextCount[p][s], gFoundationCount[p][s],
            gFreeLineCount[p][s], gLegacySegmentCount[p][s]});
    }
  }
}

void RecordLines(Builder& b) {
  EachRecord(gColumnCount, [&](int p, int s, int i) {
    const ColumnRecord& c = gColumns[p][s][i];
    b.Is({c.reserved, c.x, c.y, c.kind, c.hardware, c.cornerMode, c.species,
          c.sectionX + 16 * c.sectionY, c.deterioration});
  });
  EachRecord(gWallCount, [&](int p, int s, int i) {
    const WallRecord& w = gWalls[p][s][i];
    b.Is({w.reserved, w.x1, w.y1, w.x2, w.y2, w.opening, w.noStrength, w.fitting});
    b.F(w.wingStart, "%7.3f");
    b.F(w.wingEnd, "%7.3f");
    b.Is({w.flipInOut, w.flipLeftRight, w.brace, w.braceEnd, w.braceDirection, w.clayWall,
          w.boardLeft, w.boardRight, w.furringLeft, w.furringRight});
    for (double h :
         {w.wallHeight, w.braceHeight, w.clayHeight, w.boardLeftHeight, w.boardRightHeight}) {
      b.F(h, "%7.3f");
    }
    b.I(w.deterioration);
  });
  EachRecord(gReservedSegmentCount, [&](int p, int s, int i) {
    const ReservedSegmentRecord& r = gReservedSegments[p][s][i];
    b.Is({r.reserved, r.x1, r.y1, r.x2, r.y2, r.intParam1, r.intParam2});
    b.F(r.realParam1, "%7.3f");
    b.F(r.realParam2, "%7.3f");
  });
  EachRecord(gGableCount, [&](int p, int s, int i) {
    const GableRecord& g = gGables[p][s][i];
    b.Is({g.reserved, g.x1, g.y1, g.x2, g.y2, g.weightClass, g.shape});
    for (double v : {g.unitWeight, g.slope, g.height}) b.F(v, "%7.2f");
  });
  EachRecord(gRoofFloorRectCount, [&](int p, int s, int i) {
    const RoofFloorRectRecord& a = gRoofFloorRects[p][s][i];
    b.Is({a.reserved, a.x1, a.y1, a.x2, a.y2, a.type, a.outsideWalls});
    b.F(a.liveLoad, "%7.3f");
  });
  EachRecord(gRoofFloorTriCount, [&](int p, int s, int i) {
    const RoofFloorTriRecord& a = gRoofFloorTris[p][s][i];
    b.Is({a.reserved, a.x1, a.y1, a.x2, a.y2, a.x3, a.y3, a.type, a.outsideWalls});
    b.F(a.liveLoad, "%7.3f");
  });
  EachRecord(gFloorSpecRectCount, [&](int p, int s, int i) {
    const FloorSpecRectRecord& r = gFloorSpecRects[p][s][i];
    b.Is({r.reserved, r.x1, r.y1, r.x2, r.y2, r.code});
  });
  EachRecord(gFloorSpecTriCount, [&](int p, int s, int i) {
    const FloorSpecTriRecord& r = gFloorSpecTris[p][s][i];
    b.Is({r.reserved, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.code});
  });
  EachRecord(gTextCount, [&](int p, int s, int i) {
    const TextRecord& t = gTexts[p][s][i];
    b.Is({t.reserved, t.x1, t.y1, t.x2, t.y2});
    b.Text(t.text, 82);
  });
  EachRecord(gFoundationCount, [&](int p, int s, int i) {
    const FoundationRecord& f = gFoundations[p][s][i];
    b.Is({f.reserved, f.x1, f.y1, f.x2, f.y2, f.type});
  });
  EachRecord(gFreeLineCount, [&](int p, int s, int i) {
    const FreeLineRecord& l = gFreeLines[p][s][i];
    b.Is({l.reserved, l.x1, l.y1, l.x2, l.y2});
    for (double v : {l.offsetX1, l.offsetY1, l.offsetX2, l.offsetY2}) b.F(v, "%-7.3f");
    b.I(l.style);
    b.I(l.color, 8);
  });
  EachRecord(gLegacySegmentCount, [&](int p, int s, int i) {
    const LegacySegmentRecord& l = gLegacySegments[p][s][i];
    b.Is({l.x1, l.y1, l.x2, l.y2, l.param});
  });
}

void SettingsSection(Builder& b) {
  b.StartSection();
  b.Is({gCurrentPlan, gOperatingMode, gDiagnosisMethod, gRequiredStrengthMethod, gBalanceMethod,
        gEvaluationMethod, gOtherElementsBasis, gSpareSetting});
  b.Nul();
  b.At(41), b.Text(gClientAddress, 162);
  b.At(203), b.Text(gClientName, 162);
  b.At(365), b.Text(gClientPhone, 66);
  b.At(431), b.Text(gOwnerAddress, 162);
  b.At(593), b.Text(gBuildingName, 162);
  b.At(755), b.Text(gOwnerPhone, 66);
  b.At(821), b.Text(gBuildingAddress, 162);
  b.At(983), b.Text(gBuildingLotAddress, 162);
  b.At(1145), b.INul(gStructureType);
  b.At(1151), b.INul(gBuildingUse);
  b.At(1157), b.Text(gBuildingUseOther, 130);
  b.At(1287), b.INul(gGarage);
  b.At(1293), b.INul(gBasement);
  b.At(1299);
  for (const auto* dates : {&gCompletionYears, &gCompletionMonths, &gCompletionDays}) {
    for (int k = 0; k < kDates; ++k) b.Text((*dates)[k], 22);
  }
  b.At(1563);
  for (int v : gCompletionUnknown) b.INul(v);
  b.At(1587);
  for (int v : gExtensionDone) b.INul(v);
  b.At(1611), b.INul(gMixedStructure);
  b.At(1617), b.LNul(gSnowFactor);
  b.At(1634), b.LNul(gZoneFactor);
  b.At(1651);
  for (const int* perPlan : {gTopFloor, gAtticStorage, gWeightClass, gRoofWallSpec}) {
    for (int p = 0; p < kPlans; ++p) b.INul(perPlan[p]);
  }
  b.At(1723);
  for (int row = 0; row < kLawAreaRows; ++row) {
    for (int p = 0; p < kPlans; ++p) b.LNul(gLawAreas[row][p]);
  }
  b.At(1978), b.INul(8 * gVerySoftGround + gGroundClass);
  b.At(1984), b.INul(gFoundationConstruction);
  b.At(1990), b.INul(gFoundationCracks);
  b.At(1996), b.INul(gFootingTie);
  b.At(2002), b.Text(gFoundationNote, 162);
  b.At(2164), b.Text(gCrackLocations, 162);
  b.At(2326), b.Is({gCrackCauses[0], gCrackCauses[1], gCrackCauses[2]}), b.Nul();
  b.At(2342), b.Text(gCrackCauseNote, 162);
  b.At(2504), b.INul(gUniformFoundation);
  b.At(2510), b.Is({gFloorMaterial, gHorizontalBraces, gLargeVoid, gUniformFloorSpec}), b.Nul();
  b.At(2531), b.Text(gRoofFinish, 162);
  b.At(2693), b.INul(gRoofDeterioration);
  b.At(2699), b.Text(gRoofDeteriorationPlace, 162);
  b.At(2861), b.Text(gRoofDeteriorationState, 162);
  b.At(3023), b.Is({gGutterDeterioration, gDownpipeDeterioration}), b.Nul();
  b.At(3034), b.Text(gOuterWallBase, 162);
  b.At(3196), b.Text(gOuterWallFinish, 162);
  b.At(3358), b.INul(gOuterWallDeterioration);
  b.At(3364), b.Text(gOuterWallDeteriorationPlace, 162);
  b.At(3526), b.Text(gOuterWallDeteriorationState, 162);
  b.At(3688), b.INul(gExposedFrameDeterioration);
  b.At(3694), b.INul(gBalconyPresent);
  b.At(3700), b.Text(gBalconyMaterial, 162);
  b.At(3862), b.INul(gBalconyHandrailDeterioration);
  b.At(3868), b.INul(gBalconyJointDeterioration);
  b.At(3874), b.INul(gBalconyDrainDeterioration);
  b.At(3880), b.Text(gInnerWallBase, 162);
  b.At(4042), b.Text(gInnerWallFinish, 162);
  b.At(4204), b.INul(gInnerWallDeterioration);
  b.At(4210), b.Text(gInnerWallDeteriorationPlace, 162);
  b.At(4372), b.INul(gBathFinish);
  b.At(4378), b.Text(gInnerWallDeteriorationState, 162);
  b.At(4540), b.INul(gBathDeterioration);
  b.At(4546), b.Is({gBathTileCracks, gBathOtherDamage}), b.Nul();
  b.At(4557), b.Is({gFloorSurfaceDeterioration, gCorridorDeterioration}), b.Nul();
  b.At(4568), b.INul(gUnderfloorDeterioration);
  b.At(4574);
  for (int p = 0; p < kPlans; ++p) {
    for (int s = 0; s < kFloors; ++s) b.LNul(gStoreyHeights[p][s]);
  }
  b.At(4727);
  for (int p = 0; p < kPlans; ++p) {
    for (int part = 0; part < kWeightParts; ++part) b.INul(gPartWeights[p][part]);
  }
  b.At(4817);
  for (int k = 0; k < 5; ++k) {
    b.Text(gFloorSpecNames[17 + k], 66);
    b.LNul(gFloorSpecMultipliers[17 + k]);
    b.Text(gHiuchiSpecNames[10 + k], 66);
    b.LNul(gHiuchiSpecMultipliers[10 + k]);
  }
  b.At(5647);
  for (int v : {gRetrofitDeteriorationRule, gDistinguishBraceDirection, gSlantedWallRule,
                gJointClassRule, gGravityCentreRule, gWallStrengthStandard, gColumnHardwareMethod,
                gNValueMultiplierRule, gEccentricityOptions, gEavesColumnRule, gShowColumnNValue,
                gShowWallElements, gShowWallStrength, gShowRetrofitPlaces, gShowOtherFloorWalls,
                gShowWallReduction, gShowBeamStress, gShowRetrofitCaution, gSnowCase}) {
    b.INul(v);
  }
  b.At(5761);
}

void ExtrasAndLoads(Builder& b) {
  EachRecord(gWallCount, [&](int p, int s, int i) {
    b.I(gWalls[p][s][i].weightClass);
    b.F(gWalls[p][s][i].unitWeight, "%7.3f");
    b.Nul();
  });
  auto areaExtras = [&b](const auto& a) {
    b.I(a.weightClass);
    b.F(a.unitWeight, "%7.3f");
    b.F(a.slope, "%7.3f");
    b.Nul();
  };
  EachRecord(gRoofFloorRectCount,
             [&](int p, int s, int i) { areaExtras(gRoofFloorRects[p][s][i]); });
  EachRecord(gRoofFloorTriCount, [&](int p, int s, int i) { areaExtras(gRoofFloorTris[p][s][i]); });
  for (const auto& row : gUnitLoads) {
    for (double load : row) b.Printf(5, "%5.0f", load), b.Nul();
  }
  EachRecord(gRoofFloorRectCount, [&](int p, int s, int i) {
    b.F(gRoofFloorRects[p][s][i].extraLoad, "%7.3f");
    b.Nul();
  });
  EachRecord(gRoofFloorTriCount, [&](int p, int s, int i) {
    b.F(gRoofFloorTris[p][s][i].extraLoad, "%7.3f");
    b.Nul();
  });
}

void TailSection(Builder& b) {
  b.StartSection();
  b.Is({gCoverHonorific, gNotDwelling}), b.Nul();
  b.At(11), b.Text(gDisplayedUse, 162);
  b.At(173), b.INul(gWallQuantityEnabled);
  b.At(179), b.INul(gManualFloorAreaFlag);
  b.At(185);
  for (int p = 0; p < kPlans; ++p) {
    for (int s = 0; s < kFloors; ++s) {
      b.LNul(gManualFloorAreas[p][s]);
      for (int region = 0; region < kRegions; ++region) b.LNul(gManualRegionAreas[region][p][s]);
    }
  }
  b.At(950);
  for (int v :
       {gVerificationEnabled, gVerificationDeterioration, gOpeningWallStrengthRule,
        gWeakWallReductionRule, gSolidWallNoStrengthRule, gGridNaming, gMethod2ColumnRule}) {
    b.INul(v);
  }
  b.At(992);
}

}  // namespace

std::string Difference(std::string_view actual, std::string_view expected) {
  if (actual == expected) return "";
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  auto around = [at](std::string_view bytes) {
    std::string shown;
    for (char c : bytes.substr(at - std::min<std::size_t>(at, 8), 24)) shown += c ? c : '.';
    return "\"" + shown + "\"";
  };
  return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) +
         ", first difference at offset " + std::to_string(at) + ": " + around(actual) +
         " instead of " + around(expected);
}

std::string BuildProjectFile(Revision revision) {
  Builder b;
  b.bytes.append(revision == Revision::C ? "ytc" : "ytb", 3);
  b.Nul();
  b.StartSection();
  CatalogueRows(b, gClayWallElements, 6, 0);
  CatalogueRows(b, gBraceElements, 13, 1);
  CatalogueRows(b, gBoardElements, 44, 2);
  b.At(6250);
  for (double x : gGridX) b.L(x, 8);
  for (double y : gGridY) b.L(y, 8);
  for (int kind : gGridKindX) b.I(kind);
  for (int kind : gGridKindY) b.I(kind);
  b.At(6250 + 5200);
  b.L(gModule, 8);
  CountLines(b);
  b.At(12002 - 4);
  RecordLines(b);
  b.bytes.append("[kihon]\0", 8);
  SettingsSection(b);
  ExtrasAndLoads(b);
  TailSection(b);
  if (revision == Revision::C) b.Text(gDesignerName, 162);
  return b.bytes;
}

namespace {

// Distinct values within each field's range.
class Counter {
 public:
  explicit Counter(int seed) : next_(seed) {}
  int Int() { return next_++; }
  int Below(int limit) { return next_++ % limit; }
  double Thousandths() { return next_++ / 1000.0; }
  double Hundredths() { return next_++ / 100.0; }
  double Tenths() { return next_++ % 9000 / 10.0; }
  int Grid() { return Below(kGridLines); }
  template <std::size_t N>
  void Text(char16_t (&text)[N], std::size_t most = N - 1) {
    std::u16string value = u"字";
    for (char c : std::to_string(next_++)) value += static_cast<char16_t>(c);
    // Too long for the field: its last digits.
    if (value.size() > most) value = value.substr(value.size() - most);
    std::fill(std::begin(text), std::end(text), u'\0');
    std::copy(value.begin(), value.end(), text);
  }

 private:
  int next_;
};

void FillCatalogueRow(Counter& n, WallElementRecord& r) {
  n.Text(r.symbol, 4);
  r.baseStrength = n.Thousandths();
  r.stiffness = n.Thousandths();
  r.wallMultiplier = n.Tenths();
  r.diagnosisOnly = n.Below(100);
  r.mounting = n.Below(100);
  n.Text(r.name, 32);
}

void FillRecords(Counter& n, int plan, int floor) {
  ColumnRecord& c = gColumns[plan][floor][0];
  c = {n.Int(), n.Grid(), n.Grid(),    n.Int(),      n.Int(),
       n.Int(), n.Int(),  n.Below(16), n.Below(100), n.Int()};
  WallRecord& w = gWalls[plan][floor][0];
  w = {n.Int(),         n.Grid(),        n.Grid(),        n.Grid(),        n.Grid(),
       n.Int(),         n.Int(),         n.Int(),         n.Thousandths(), n.Thousandths(),
       n.Int(),         n.Int(),         n.Int(),         n.Int(),         n.Int(),
       n.Int(),         n.Int(),         n.Int(),         n.Int(),         n.Int(),
       n.Thousandths(), n.Thousandths(), n.Thousandths(), n.Thousandths(), n.Thousandths(),
       n.Int(),         n.Int(),         n.Thousandths()};
  gReservedSegments[plan][floor][0] = {n.Int(), n.Grid(), n.Grid(),        n.Grid(),       n.Grid(),
                                       n.Int(), n.Int(),  n.Thousandths(), n.Thousandths()};
  gGables[plan][floor][0] = {n.Int(), n.Grid(), n.Grid(),       n.Grid(),       n.Grid(),
                             n.Int(), n.Int(),  n.Hundredths(), n.Hundredths(), n.Hundredths()};
  // Area types from 5 on, away from the one the readers make heavy.
  gRoofFloorRects[plan][floor][0] = {n.Int(),  n.Grid(),        n.Grid(),        n.Grid(),
                                     n.Grid(), 5 + n.Int(),     n.Int(),         n.Thousandths(),
                                     n.Int(),  n.Thousandths(), n.Thousandths(), n.Thousandths()};
  gRoofFloorTris[plan][floor][0] = {n.Int(),         n.Grid(),        n.Grid(), n.Grid(),
                                    n.Grid(),        n.Grid(),        n.Grid(), 5 + n.Int(),
                                    n.Int(),         n.Thousandths(), n.Int(),  n.Thousandths(),
                                    n.Thousandths(), n.Thousandths()};
  gFloorSpecRects[plan][floor][0] = {n.Int(), n.Grid(), n.Grid(), n.Grid(), n.Grid(), n.Int()};
  gFloorSpecTris[plan][floor][0] = {n.Int(),  n.Grid(), n.Grid(), n.Grid(),
                                    n.Grid(), n.Grid(), n.Grid(), n.Int()};
  TextRecord& t = gTexts[plan][floor][0];
  t = {n.Int(), n.Grid(), n.Grid(), n.Grid(), n.Grid(), {}};
  n.Text(t.text, 40);
  gFoundations[plan][floor][0] = {n.Int(), n.Grid(), n.Grid(), n.Grid(), n.Grid(), n.Int()};
  gFreeLines[plan][floor][0] = {n.Int(),         n.Grid(),        n.Grid(),        n.Grid(),
                                n.Grid(),        n.Thousandths(), n.Thousandths(), n.Thousandths(),
                                n.Thousandths(), n.Int(),         n.Int()};
  gLegacySegments[plan][floor][0] = {n.Grid(), n.Grid(), n.Grid(), n.Grid(), n.Int()};
  for (int kind = 0; kind < 12; ++kind) {
    int(*const counts[])[kPlanSlots][kFloors] = {
        &gColumnCount,        &gWallCount,         &gReservedSegmentCount, &gGableCount,
        &gRoofFloorRectCount, &gRoofFloorTriCount, &gFloorSpecRectCount,   &gFloorSpecTriCount,
        &gTextCount,          &gFoundationCount,   &gFreeLineCount,        &gLegacySegmentCount};
    (*counts[kind])[plan][floor] = 1;
  }
}

template <class T>
void FillEach(T& values, auto next) {
  for (auto& v : values) v = next();
}

void FillSettings(Counter& n) {
  for (int* v : {&gOperatingMode,
                 &gDiagnosisMethod,
                 &gRequiredStrengthMethod,
                 &gBalanceMethod,
                 &gEvaluationMethod,
                 &gOtherElementsBasis,
                 &gSpareSetting,
                 &gStructureType,
                 &gBuildingUse,
                 &gGarage,
                 &gBasement,
                 &gMixedStructure,
                 &gFoundationConstruction,
                 &gFoundationCracks,
                 &gFootingTie,
                 &gUniformFoundation,
                 &gFloorMaterial,
                 &gHorizontalBraces,
                 &gLargeVoid,
                 &gUniformFloorSpec,
                 &gRoofDeterioration,
                 &gGutterDeterioration,
                 &gDownpipeDeterioration,
                 &gOuterWallDeterioration,
                 &gExposedFrameDeterioration,
                 &gBalconyPresent,
                 &gBalconyHandrailDeterioration,
                 &gBalconyJointDeterioration,
                 &gBalconyDrainDeterioration,
                 &gInnerWallDeterioration,
                 &gBathFinish,
                 &gBathDeterioration,
                 &gBathTileCracks,
                 &gBathOtherDamage,
                 &gFloorSurfaceDeterioration,
                 &gCorridorDeterioration,
                 &gUnderfloorDeterioration,
                 &gRetrofitDeteriorationRule,
                 &gDistinguishBraceDirection,
                 &gSlantedWallRule,
                 &gJointClassRule,
                 &gGravityCentreRule,
                 &gWallStrengthStandard,
                 &gColumnHardwareMethod,
                 &gNValueMultiplierRule,
                 &gEccentricityOptions,
                 &gEavesColumnRule,
                 &gShowColumnNValue,
                 &gShowWallElements,
                 &gShowWallStrength,
                 &gShowRetrofitPlaces,
                 &gShowOtherFloorWalls,
                 &gShowWallReduction,
                 &gShowBeamStress,
                 &gShowRetrofitCaution,
                 &gSnowCase,
                 &gCoverHonorific,
                 &gNotDwelling,
                 &gWallQuantityEnabled,
                 &gManualFloorAreaFlag,
                 &gVerificationEnabled,
                 &gVerificationDeterioration,
                 &gOpeningWallStrengthRule,
                 &gWeakWallReductionRule,
                 &gSolidWallNoStrengthRule,
                 &gGridNaming,
                 &gMethod2ColumnRule,
                 &gVerySoftGround}) {
    *v = n.Int();
  }
  gCurrentPlan = 1 + n.Below(2);
  for (int& top : gTopFloor) top = n.Below(kFloors);
  gGroundClass = n.Below(8);
  for (int* perPlan : {gAtticStorage, gWeightClass, gRoofWallSpec}) {
    for (int p = 0; p < kPlans; ++p) perPlan[p] = n.Int();
  }
  FillEach(gCompletionUnknown, [&] { return n.Int(); });
  FillEach(gExtensionDone, [&] { return n.Int(); });
  FillEach(gCrackCauses, [&] { return n.Int(); });
  gSnowFactor = n.Thousandths();
  gZoneFactor = n.Thousandths();
  for (auto& row : gLawAreas) FillEach(row, [&] { return n.Thousandths(); });
  for (auto& plan : gStoreyHeights) FillEach(plan, [&] { return n.Thousandths(); });
  for (auto& plan : gPartWeights) FillEach(plan, [&] { return n.Int(); });
  for (auto& row : gUnitLoads) FillEach(row, [&] { return 1.0 + n.Int(); });
  for (auto& plan : gManualFloorAreas) FillEach(plan, [&] { return n.Thousandths(); });
  for (auto& region : gManualRegionAreas) {
    for (auto& plan : region) FillEach(plan, [&] { return n.Thousandths(); });
  }
  for (char16_t(*text)[kLongText] : {&gClientAddress,
                                     &gClientName,
                                     &gOwnerAddress,
                                     &gBuildingName,
                                     &gBuildingAddress,
                                     &gBuildingLotAddress,
                                     &gFoundationNote,
                                     &gCrackLocations,
                                     &gCrackCauseNote,
                                     &gRoofFinish,
                                     &gRoofDeteriorationPlace,
                                     &gRoofDeteriorationState,
                                     &gOuterWallBase,
                                     &gOuterWallFinish,
                                     &gOuterWallDeteriorationPlace,
                                     &gOuterWallDeteriorationState,
                                     &gBalconyMaterial,
                                     &gInnerWallBase,
                                     &gInnerWallFinish,
                                     &gInnerWallDeteriorationPlace,
                                     &gInnerWallDeteriorationState,
                                     &gDisplayedUse,
                                     &gDesignerName}) {
    n.Text(*text);
  }
  n.Text(gClientPhone);
  n.Text(gOwnerPhone);
  n.Text(gBuildingUseOther);
  for (auto* dates : {&gCompletionYears, &gCompletionMonths, &gCompletionDays}) {
    for (auto& date : *dates) n.Text(date);
  }
  for (int k = 0; k < 5; ++k) {
    n.Text(gFloorSpecNames[17 + k]);
    gFloorSpecMultipliers[17 + k] = n.Thousandths();
    n.Text(gHiuchiSpecNames[10 + k]);
    gHiuchiSpecMultipliers[10 + k] = n.Thousandths();
  }
}

}  // namespace

void FillDistinct(int seed) {
  Counter n(seed);
  for (int i = 0; i < 6; ++i) FillCatalogueRow(n, gClayWallElements[i]);
  for (int i = 0; i < 13; ++i) FillCatalogueRow(n, gBraceElements[i]);
  for (int i = 0; i < 44; ++i) FillCatalogueRow(n, gBoardElements[i]);
  for (int i = 0; i < kGridLines; ++i) {
    gGridX[i] = n.Thousandths();
    gGridY[i] = n.Thousandths();
    gGridKindX[i] = n.Int();
    gGridKindY[i] = n.Int();
  }
  gModule = n.Thousandths();
  ClearElementCounts();
  FillRecords(n, 0, 0);
  FillRecords(n, 2, 1);
  FillSettings(n);
}

}  // namespace testfile
