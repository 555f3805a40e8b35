#include "projectfile/project_file_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/cp932.h"

namespace testfile {

namespace {

// Appends fields as the format's tables give them: the first n bytes of each field's characters.
class Builder {
 public:
  std::string bytes;
  bool ansi = false;  // revision "yta": 8-bit texts, no zero bytes after the extras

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

  // Code page 932 bytes of the text, at most n - 1 of them, zero-filled to n.
  void Ansi(const char16_t* text, int n) {
    const std::string cp932 = plat::Utf16ToCp932(text);
    std::string field = cp932.substr(0, plat::FittingLength(cp932, n - 1));
    field.resize(static_cast<std::size_t>(n), '\0');
    bytes += field;
  }
  // A UTF-16 text of `wide` bytes, or in "yta" an 8-bit one of `narrow` bytes.
  void T(const char16_t* text, int wide, int narrow) {
    ansi ? Ansi(text, narrow) : Text(text, wide);
  }
  void LongText(const char16_t* text) { T(text, 162, 81); }
  // The zero byte that "yta" lacks after the extras and the user rows' multipliers.
  void EndNul() {
    if (!ansi) Nul();
  }

  void StartSection() { sectionStart_ = bytes.size(); }
  // The next field begins at `offset` from the start of its section, or in "yta" at `ansiOffset`
  // when one is given.
  void At(std::size_t offset, std::size_t ansiOffset = 0) {
    if (ansi && ansiOffset == 0) return;
    EXPECT_EQ(bytes.size() - sectionStart_, ansi ? ansiOffset : offset)
        << "a field before it has the wrong width";
  }

 private:
  std::size_t sectionStart_ = 0;
};

void CatalogueRows(Builder& b, const WallElementRecord* rows, int count, int flags) {
  for (int i = 0; i < count; ++i) {
    const WallElementRecord& r = rows[i];
    b.T(r.symbol, 10, 5);
    b.L(r.baseStrength, 8);
    b.L(r.stiffness, 8);
    b.L(r.wallMultiplier, 4, 10);
    if (flags >= 1) b.I(r.diagnosisOnly, 2);
    if (flags >= 2) b.I(r.mounting, 2);
    b.T(r.name, 66, 33);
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
    if (b.ansi) {
      // 40 bytes without a terminator, padded with blanks.
      std::string text = plat::Utf16ToCp932(t.text).substr(0, 40);
      text.resize(40, ' ');
      b.bytes += text;
    } else {
      b.Text(t.text, 82);
    }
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
  b.At(41), b.LongText(gClientAddress);
  b.At(203), b.LongText(gClientName);
  b.At(365), b.T(gClientPhone, 66, 17);
  b.At(431), b.LongText(gOwnerAddress);
  b.At(593), b.LongText(gBuildingName);
  b.At(755), b.T(gOwnerPhone, 66, 17);
  b.At(821), b.LongText(gBuildingAddress);
  b.At(983), b.LongText(gBuildingLotAddress);
  b.At(1145), b.INul(gStructureType);
  b.At(1151), b.INul(gBuildingUse);
  b.At(1157), b.T(gBuildingUseOther, 130, 33);
  b.At(1287), b.INul(gGarage);
  b.At(1293), b.INul(gBasement);
  b.At(1299);
  for (const auto* dates : {&gCompletionYears, &gCompletionMonths, &gCompletionDays}) {
    for (int k = 0; k < kDates; ++k) b.T((*dates)[k], 22, 11);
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
  b.At(2002), b.LongText(gFoundationNote);
  b.At(2164), b.LongText(gCrackLocations);
  b.At(2326), b.Is({gCrackCauses[0], gCrackCauses[1], gCrackCauses[2]}), b.Nul();
  b.At(2342), b.LongText(gCrackCauseNote);
  b.At(2504), b.INul(gUniformFoundation);
  b.At(2510), b.Is({gFloorMaterial, gHorizontalBraces, gLargeVoid, gUniformFloorSpec}), b.Nul();
  b.At(2531), b.LongText(gRoofFinish);
  b.At(2693), b.INul(gRoofDeterioration);
  b.At(2699), b.LongText(gRoofDeteriorationPlace);
  b.At(2861), b.LongText(gRoofDeteriorationState);
  b.At(3023), b.Is({gGutterDeterioration, gDownpipeDeterioration}), b.Nul();
  b.At(3034), b.LongText(gOuterWallBase);
  b.At(3196), b.LongText(gOuterWallFinish);
  b.At(3358), b.INul(gOuterWallDeterioration);
  b.At(3364), b.LongText(gOuterWallDeteriorationPlace);
  b.At(3526), b.LongText(gOuterWallDeteriorationState);
  b.At(3688), b.INul(gExposedFrameDeterioration);
  b.At(3694), b.INul(gBalconyPresent);
  b.At(3700), b.LongText(gBalconyMaterial);
  b.At(3862), b.INul(gBalconyHandrailDeterioration);
  b.At(3868), b.INul(gBalconyJointDeterioration);
  b.At(3874), b.INul(gBalconyDrainDeterioration);
  b.At(3880), b.LongText(gInnerWallBase);
  b.At(4042), b.LongText(gInnerWallFinish);
  b.At(4204), b.INul(gInnerWallDeterioration);
  b.At(4210), b.LongText(gInnerWallDeteriorationPlace);
  b.At(4372), b.INul(gBathFinish);
  b.At(4378), b.LongText(gInnerWallDeteriorationState);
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
    b.T(gFloorSpecNames[17 + k], 66, 32);
    b.L(gFloorSpecMultipliers[17 + k], 16), b.EndNul();
    b.T(gHiuchiSpecNames[10 + k], 66, 32);
    b.L(gHiuchiSpecMultipliers[10 + k], 16), b.EndNul();
  }
  b.At(5647);
  for (int v : {gRetrofitDeteriorationRule, gDistinguishBraceDirection, gSlantedWallRule,
                gJointClassRule, gGravityCentreRule, gWallStrengthStandard, gColumnHardwareMethod,
                gNValueMultiplierRule, gEccentricityOptions, gEavesColumnRule, gShowColumnNValue,
                gShowWallElements, gShowWallStrength, gShowRetrofitPlaces, gShowOtherFloorWalls,
                gShowWallReduction, gShowBeamStress, gShowRetrofitCaution, gSnowCase}) {
    b.INul(v);
  }
  b.At(5761, 3383);
}

void ExtrasAndLoads(Builder& b) {
  EachRecord(gWallCount, [&](int p, int s, int i) {
    b.I(gWalls[p][s][i].weightClass);
    b.F(gWalls[p][s][i].unitWeight, "%7.3f");
    b.EndNul();
  });
  auto areaExtras = [&b](const auto& a) {
    b.I(a.weightClass);
    b.F(a.unitWeight, "%7.3f");
    b.F(a.slope, "%7.3f");
    b.EndNul();
  };
  EachRecord(gRoofFloorRectCount,
             [&](int p, int s, int i) { areaExtras(gRoofFloorRects[p][s][i]); });
  EachRecord(gRoofFloorTriCount, [&](int p, int s, int i) { areaExtras(gRoofFloorTris[p][s][i]); });
  for (const auto& row : gUnitLoads) {
    for (double load : row) b.Printf(5, "%5.0f", load), b.EndNul();
  }
  EachRecord(gRoofFloorRectCount, [&](int p, int s, int i) {
    b.F(gRoofFloorRects[p][s][i].extraLoad, "%7.3f");
    b.EndNul();
  });
  EachRecord(gRoofFloorTriCount, [&](int p, int s, int i) {
    b.F(gRoofFloorTris[p][s][i].extraLoad, "%7.3f");
    b.EndNul();
  });
}

void TailSection(Builder& b) {
  b.StartSection();
  b.Is({gCoverHonorific, gNotDwelling}), b.Nul();
  b.At(11), b.LongText(gDisplayedUse);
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
  b.At(992, 911);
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
  b.ansi = revision == Revision::A;
  b.bytes.append(revision == Revision::C ? "ytc" : revision == Revision::B ? "ytb" : "yta", 3);
  b.Nul();
  b.StartSection();
  CatalogueRows(b, gClayWallElements, 6, 0);
  CatalogueRows(b, gBraceElements, 13, 1);
  CatalogueRows(b, gBoardElements, 44, 2);
  b.At(6250, 3856);
  for (double x : gGridX) b.L(x, 8);
  for (double y : gGridY) b.L(y, 8);
  for (int kind : gGridKindX) b.I(kind);
  for (int kind : gGridKindY) b.I(kind);
  b.At(6250 + 5200, 3856 + 5200);
  b.L(gModule, 8);
  CountLines(b);
  b.At(12002 - 4, 9608 - 4);
  RecordLines(b);
  b.bytes.append("[kihon]\0", 8);
  SettingsSection(b);
  ExtrasAndLoads(b);
  TailSection(b);
  if (revision == Revision::C) b.LongText(gDesignerName);
  return b.bytes;
}

namespace {

// One field of an older file's settings, from the layout tables: k ints ("%5i" each and a zero
// byte; a null pointer is an ignored value), a real (the value × 1000 in 16 characters and a zero
// byte), an 8-bit text, or ignored bytes.
struct OldSetting {
  std::size_t offset;
  int bytes;
  std::vector<int*> ints;
  double* real = nullptr;
  char16_t* text = nullptr;
  bool compared = true;  // kept as read by the import
};

class OldSettingTable {
 public:
  std::vector<OldSetting> fields;

  void Ints(std::size_t offset, std::vector<int*> ints) {
    const int bytes = 5 * static_cast<int>(ints.size()) + 1;
    fields.push_back({offset, bytes, std::move(ints)});
  }
  // `count` fields of one int, 6 bytes apart.
  void IntsEach(std::size_t offset, int* first, int count) {
    for (int k = 0; k < count; ++k) Ints(offset + 6 * k, {first + k});
  }
  void Real(std::size_t offset, double* v) { fields.push_back({offset, 17, {}, v}); }
  void Text(std::size_t offset, char16_t* text, int bytes) {
    fields.push_back({offset, bytes, {}, nullptr, text});
  }
  void LongText(std::size_t offset, char16_t* text) { Text(offset, text, 81); }
  void Skip(std::size_t offset, int bytes) { fields.push_back({offset, bytes}); }
  void Dates(std::size_t offset) {
    for (auto* dates : {&gCompletionYears, &gCompletionMonths, &gCompletionDays}) {
      for (int k = 0; k < kDates; ++k) Text(offset + 11 * k, (*dates)[k], 11);
      offset += 44;
    }
    IntsEach(offset, gCompletionUnknown, kDates);
    IntsEach(offset + 24, gExtensionDone, kDates);
  }
  void LawAreas(std::size_t offset) {
    for (int row = 0; row < kLawAreaRows; ++row) {
      for (int p = 0; p < kPlans; ++p) Real(offset + 17 * (3 * row + p), &gLawAreas[row][p]);
    }
  }
};

// Offsets from the start of the file.
OldSettingTable DiagnosisSettings() {
  OldSettingTable t;
  t.LongText(4, gClientAddress);
  t.LongText(85, gClientName);
  t.Text(166, gClientPhone, 17);
  t.Skip(183, 17);
  t.Text(200, gBuildingUseOther, 33);
  t.Skip(233, 409);
  t.LongText(642, gBuildingAddress);
  t.IntsEach(723, gTopFloor, 3);
  t.Skip(741, 492);
  t.IntsEach(1233, gWeightClass, 3);
  t.Skip(1251, 36);
  t.Dates(1287);
  t.LawAreas(1467);
  t.Ints(1722, {&gBuildingUse});
  t.Skip(1728, 6);
  t.Real(1734, &gZoneFactor);
  t.Skip(1751, 17);
  t.Real(1768, &gSnowFactor);
  t.Skip(1785, 486);
  t.Ints(2271, {&gGroundClass});
  t.Skip(2277, 427);
  t.Ints(2704, {&gFoundationConstruction});
  t.Ints(2710, {&gFoundationCracks});
  t.Ints(2716, {&gFootingTie});
  t.LongText(2722, gFoundationNote);
  t.LongText(2803, gCrackLocations);
  t.Ints(2884, {&gCrackCauses[0], &gCrackCauses[1], &gCrackCauses[2]});
  t.LongText(2900, gCrackCauseNote);
  t.Ints(2981, {&gFloorMaterial});
  t.Skip(2987, 81);
  t.LongText(3068, gRoofFinish);
  t.Ints(3149, {&gRoofDeterioration});
  t.LongText(3155, gRoofDeteriorationPlace);
  t.LongText(3236, gRoofDeteriorationState);
  t.Ints(3317, {&gGutterDeterioration, &gDownpipeDeterioration});
  t.LongText(3328, gOuterWallBase);
  t.LongText(3409, gOuterWallFinish);
  t.Ints(3490, {&gOuterWallDeterioration});
  t.LongText(3496, gOuterWallDeteriorationPlace);
  t.LongText(3577, gOuterWallDeteriorationState);
  t.Ints(3658, {&gExposedFrameDeterioration});
  t.Ints(3664, {&gBalconyPresent});
  t.Ints(3670, {&gBalconyHandrailDeterioration});
  t.LongText(3676, gBalconyMaterial);
  t.Ints(3757, {&gBalconyDrainDeterioration});
  t.LongText(3763, gInnerWallBase);
  t.LongText(3844, gInnerWallFinish);
  t.Ints(3925, {&gInnerWallDeterioration});
  t.LongText(3931, gInnerWallDeteriorationPlace);
  t.LongText(4012, gInnerWallDeteriorationState);
  t.Ints(4093, {&gBathFinish});
  t.Ints(4099, {&gBathDeterioration});
  t.Ints(4105, {&gBathTileCracks, &gBathOtherDamage});
  t.Ints(4116, {&gFloorSurfaceDeterioration, &gCorridorDeterioration});
  t.Ints(4127, {&gAtticStorage[0]});
  t.Skip(4133, 346);
  t.Ints(4479, {&gUnderfloorDeterioration, &gHorizontalBraces, nullptr, nullptr});
  t.Skip(4500, 4390);
  return t;
}

// Offsets from the start of the settings, after the records.
OldSettingTable RetrofitSettings() {
  OldSettingTable t;
  t.Ints(0, {nullptr, &gOperatingMode, &gDiagnosisMethod});
  t.fields.back().compared = false;
  t.LongText(16, gClientAddress);
  t.LongText(97, gClientName);
  t.Text(178, gClientPhone, 17);
  t.LongText(195, gOwnerAddress);
  t.LongText(276, gBuildingName);
  t.Text(357, gOwnerPhone, 17);
  t.LongText(374, gBuildingAddress);
  t.LongText(455, gBuildingLotAddress);
  t.Ints(536, {&gStructureType});
  t.Ints(542, {&gBuildingUse});
  t.Text(548, gBuildingUseOther, 33);
  t.Ints(581, {&gGarage});
  t.Ints(587, {&gBasement});
  t.Dates(593);
  t.Ints(773, {&gMixedStructure});
  t.Real(779, &gSnowFactor);
  t.Real(796, &gZoneFactor);
  t.IntsEach(813, gTopFloor, 3);
  t.IntsEach(831, gAtticStorage, 3);
  t.IntsEach(849, gWeightClass, 3);
  t.IntsEach(867, gRoofWallSpec, 3);
  t.LawAreas(885);
  t.Skip(1140, 114);
  t.Ints(1254, {&gGroundClass});
  t.Skip(1260, 346);
  t.Ints(1606, {&gFoundationConstruction});
  t.Ints(1612, {&gFoundationCracks});
  t.Ints(1618, {&gFootingTie});
  t.LongText(1624, gFoundationNote);
  t.LongText(1705, gCrackLocations);
  t.Ints(1786, {&gCrackCauses[0], &gCrackCauses[1], &gCrackCauses[2]});
  t.LongText(1802, gCrackCauseNote);
  t.Ints(1883, {&gUniformFoundation});
  t.Skip(1889, 43);
  t.Ints(1932, {&gFloorMaterial, &gHorizontalBraces, &gLargeVoid, &gUniformFloorSpec});
  t.LongText(1953, gRoofFinish);
  t.Ints(2034, {&gRoofDeterioration});
  t.LongText(2040, gRoofDeteriorationPlace);
  t.LongText(2121, gRoofDeteriorationState);
  t.Ints(2202, {&gGutterDeterioration, &gDownpipeDeterioration});
  t.LongText(2213, gOuterWallBase);
  t.LongText(2294, gOuterWallFinish);
  t.Ints(2375, {&gOuterWallDeterioration});
  t.LongText(2381, gOuterWallDeteriorationPlace);
  t.LongText(2462, gOuterWallDeteriorationState);
  t.Ints(2543, {&gExposedFrameDeterioration});
  t.Ints(2549, {&gBalconyPresent});
  t.LongText(2555, gBalconyMaterial);
  t.Ints(2636, {&gBalconyHandrailDeterioration});
  t.Ints(2642, {&gBalconyJointDeterioration});
  t.Ints(2648, {&gBalconyDrainDeterioration});
  t.LongText(2654, gInnerWallBase);
  t.LongText(2735, gInnerWallFinish);
  t.Ints(2816, {&gInnerWallDeterioration});
  t.LongText(2822, gInnerWallDeteriorationPlace);
  t.Ints(2903, {&gBathFinish});
  t.LongText(2909, gInnerWallDeteriorationState);
  t.Ints(2990, {&gBathDeterioration});
  t.Ints(2996, {&gBathTileCracks, &gBathOtherDamage});
  t.Ints(3007, {&gFloorSurfaceDeterioration, &gCorridorDeterioration});
  t.Ints(3018, {&gUnderfloorDeterioration});
  t.Skip(3024, 15194);
  for (int p = 0; p < kPlans; ++p) {
    for (int s = 0; s < kFloors; ++s) t.Real(18218 + 17 * (3 * p + s), &gStoreyHeights[p][s]);
  }
  return t;
}

constexpr std::size_t kRetrofitSettingsBytes = 18371;

void WriteOldSettings(Builder& b, const OldSettingTable& table) {
  for (const OldSetting& f : table.fields) {
    b.At(f.offset);
    if (!f.ints.empty()) {
      for (int* v : f.ints) b.I(v ? *v : 77);
      b.Nul();
    } else if (f.real) {
      b.LNul(*f.real);
    } else if (f.text) {
      b.Ansi(f.text, f.bytes);
    } else {
      // Ignored bytes: digits, so that reading them as a field would show.
      for (int i = 0; i < f.bytes; ++i) b.bytes += static_cast<char>('1' + i % 9);
    }
  }
}

// The first word of a text, in code page 932, zero-filled to n bytes.
void Word(Builder& b, const char16_t* text, int n) {
  std::string field = plat::Utf16ToCp932(text).substr(0, static_cast<std::size_t>(n));
  field.resize(static_cast<std::size_t>(n), '\0');
  b.bytes += field;
}

void OldGrid(Builder& b) {
  for (const double* lines : {gGridX, gGridY}) {
    for (int i = 0; i < 100; ++i) b.LNul(lines[i]);
  }
  for (const int* kinds : {gGridKindX, gGridKindY}) {
    for (int i = 0; i < 100; ++i) b.INul(kinds[i]);
  }
  b.LNul(gModule);
}

// The lines of one kind in the loop order: plan slot, then storey, then as given.
std::vector<OldLine> InLoopOrder(std::vector<OldLine> lines) {
  std::stable_sort(lines.begin(), lines.end(), [](const OldLine& a, const OldLine& b) {
    return a.plan * 3 + a.floor < b.plan * 3 + b.floor;
  });
  return lines;
}

void OldCountsAndRecords(Builder& b, OldGeneration generation, const OldRecords& records) {
  const bool retrofit = generation == OldGeneration::Retrofit;
  // A count line holds the kinds A, B, E, G, F, H, I, J, K and, in retrofit files, L.
  const OldKind countOrder[] = {kOldA, kOldB, kOldE, kOldG, kOldF,
                                kOldH, kOldI, kOldJ, kOldK, kOldL};
  for (int p = 0; p < kPlans; ++p) {
    for (int s = 0; s < kFloors; ++s) {
      for (int k = 0; k < (retrofit ? 10 : 9); ++k) {
        int count = 0;
        for (const OldLine& line : records[countOrder[k]]) count += line.plan == p && line.floor == s;
        b.I(count);
      }
      b.Nul();
    }
  }
  for (int kind = 0; kind < (retrofit ? kOldKinds : kOldL); ++kind) {
    for (const OldLine& line : InLoopOrder(records[kind])) {
      if (kind == kOldI) {
        for (int v : line.ints) b.I(v);
        Word(b, line.text.c_str(), 31);
      } else if (kind == kOldK) {
        b.Is({line.ints[0], line.ints[1], line.ints[2], line.ints[3]});
        if (retrofit) {
          for (double v : line.offsets) b.F(v, "%7.3f");
        }
        b.Printf(1, "%1i", line.ints[4]);
        b.I(line.ints[5], 8);
        b.Nul();
      } else {
        for (int v : line.ints) b.I(v);
        b.Nul();
      }
    }
  }
}

std::vector<std::string> SettingValues(const OldSettingTable& table) {
  std::vector<std::string> values;
  for (const OldSetting& f : table.fields) {
    if (!f.compared) continue;
    for (int* v : f.ints) {
      if (v) values.push_back(std::to_string(*v));
    }
    if (f.real) values.push_back(std::to_string(*f.real));
    if (f.text) values.push_back(plat::Utf16ToUtf8(f.text));
  }
  return values;
}

}  // namespace

std::string BuildOldFile(OldGeneration generation, const OldRecords& records) {
  Builder b;
  b.StartSection();  // offsets from the start of the file
  b.bytes.append("yt8\0", 4);
  if (generation == OldGeneration::Diagnosis) {
    WriteOldSettings(b, DiagnosisSettings());
    b.At(8890);
    OldGrid(b);
    b.At(13507);
    OldCountsAndRecords(b, generation, records);
    b.bytes.append(3359, '9');
    return b.bytes;
  }
  for (int row = 34; row < 44; ++row) {
    const WallElementRecord& r = gBoardElements[row];
    Word(b, r.symbol, 5);
    b.LNul(r.baseStrength);
    b.LNul(r.stiffness);
    b.LNul(r.wallMultiplier);
    Word(b, r.name, 23);
  }
  b.At(794);
  OldGrid(b);
  b.At(5411);
  OldCountsAndRecords(b, generation, records);
  b.StartSection();
  WriteOldSettings(b, RetrofitSettings());
  b.At(kRetrofitSettingsBytes);
  return b.bytes;
}

std::vector<std::string> OldSettingValues(OldGeneration generation) {
  return SettingValues(generation == OldGeneration::Diagnosis ? DiagnosisSettings()
                                                              : RetrofitSettings());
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

// The count tables of the twelve kinds in letter order, A to L.
using CountTable = int[kPlanSlots][kFloors];
CountTable* const kCountTables[] = {
    &gColumnCount,        &gWallCount,         &gReservedSegmentCount, &gGableCount,
    &gRoofFloorRectCount, &gRoofFloorTriCount, &gFloorSpecRectCount,   &gFloorSpecTriCount,
    &gTextCount,          &gFoundationCount,   &gFreeLineCount,        &gLegacySegmentCount};

// Record `i` of every kind on one plan and storey; the counts are left alone.
void FillRecords(Counter& n, int plan, int floor, int i = 0) {
  ColumnRecord& c = gColumns[plan][floor][i];
  c = {n.Int(), n.Grid(), n.Grid(),    n.Int(),      n.Int(),
       n.Int(), n.Int(),  n.Below(16), n.Below(100), n.Int()};
  WallRecord& w = gWalls[plan][floor][i];
  w = {n.Int(),         n.Grid(),        n.Grid(),        n.Grid(),        n.Grid(),
       n.Int(),         n.Int(),         n.Int(),         n.Thousandths(), n.Thousandths(),
       n.Int(),         n.Int(),         n.Int(),         n.Int(),         n.Int(),
       n.Int(),         n.Int(),         n.Int(),         n.Int(),         n.Int(),
       n.Thousandths(), n.Thousandths(), n.Thousandths(), n.Thousandths(), n.Thousandths(),
       n.Int(),         n.Int(),         n.Thousandths()};
  gReservedSegments[plan][floor][i] = {n.Int(), n.Grid(), n.Grid(),        n.Grid(),       n.Grid(),
                                       n.Int(), n.Int(),  n.Thousandths(), n.Thousandths()};
  gGables[plan][floor][i] = {n.Int(), n.Grid(), n.Grid(),       n.Grid(),       n.Grid(),
                             n.Int(), n.Int(),  n.Hundredths(), n.Hundredths(), n.Hundredths()};
  // Area types from 5 on, away from the one the readers make heavy.
  gRoofFloorRects[plan][floor][i] = {n.Int(),  n.Grid(),        n.Grid(),        n.Grid(),
                                     n.Grid(), 5 + n.Int(),     n.Int(),         n.Thousandths(),
                                     n.Int(),  n.Thousandths(), n.Thousandths(), n.Thousandths()};
  gRoofFloorTris[plan][floor][i] = {n.Int(),         n.Grid(),        n.Grid(), n.Grid(),
                                    n.Grid(),        n.Grid(),        n.Grid(), 5 + n.Int(),
                                    n.Int(),         n.Thousandths(), n.Int(),  n.Thousandths(),
                                    n.Thousandths(), n.Thousandths()};
  gFloorSpecRects[plan][floor][i] = {n.Int(), n.Grid(), n.Grid(), n.Grid(), n.Grid(), n.Int()};
  gFloorSpecTris[plan][floor][i] = {n.Int(),  n.Grid(), n.Grid(), n.Grid(),
                                    n.Grid(), n.Grid(), n.Grid(), n.Int()};
  TextRecord& t = gTexts[plan][floor][i];
  t = {n.Int(), n.Grid(), n.Grid(), n.Grid(), n.Grid(), {}};
  n.Text(t.text, 40);
  gFoundations[plan][floor][i] = {n.Int(), n.Grid(), n.Grid(), n.Grid(), n.Grid(), n.Int()};
  gFreeLines[plan][floor][i] = {n.Int(),         n.Grid(),        n.Grid(),        n.Grid(),
                                n.Grid(),        n.Thousandths(), n.Thousandths(), n.Thousandths(),
                                n.Thousandths(), n.Int(),         n.Int()};
  gLegacySegments[plan][floor][i] = {n.Grid(), n.Grid(), n.Grid(), n.Grid(), n.Int()};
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
  for (CountTable* counts : kCountTables) (*counts)[0][0] = (*counts)[2][1] = 1;
  FillSettings(n);
}

int UnequalCount(int kind, int plan, int floor) { return (kind + 2 * (3 * plan + floor)) % 13; }

void FillUnequalCounts(int seed) {
  FillDistinct(seed);
  Counter n(seed + 20000);  // above the values FillDistinct gave, within every field
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int floor = 0; floor < kFloors; ++floor) {
      for (int i = 0; i < 12; ++i) FillRecords(n, plan, floor, i);
      for (int kind = 0; kind < 12; ++kind) {
        (*kCountTables[kind])[plan][floor] = UnequalCount(kind, plan, floor);
      }
    }
  }
}

}  // namespace testfile
