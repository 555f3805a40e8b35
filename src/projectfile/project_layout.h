// The layout of the project file after its magic, as one walk over the document in file order:
// the catalogue, the grid, the module, the counts, the element records, the tag, the settings,
// the element extras, the unit loads, the additional loads, the tail settings and (revision
// "ytc" only) the designer's name. The writer and the readers run the same walk, so the two can
// never disagree about where a field lies. Io is a FieldWriter or a FieldReader (fields.h).
//
// The older revision "yta" has the same walk with 8-bit texts of other byte counts, a shorter
// text record and fewer zero bytes after number fields (EndingNul); only readers walk it.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "projectfile/fields.h"

namespace projectfile {

// "ytb" lacks the designer's name; "yta" lacks it too and holds 8-bit texts.
enum class Revision { A, B, C };

// A text field: UTF-16 of `bytes` in "ytb" and "ytc", 8-bit of `ansiBytes` in "yta".
template <class Io, std::size_t N>
void TextField(Io& io, Revision revision, char16_t (&v)[N], int bytes, int ansiBytes) {
  if constexpr (!Io::kWriting) {
    if (revision == Revision::A) return io.AnsiText(v, ansiBytes);
  }
  io.Text(v, bytes);
}

template <class Io, std::size_t N>
void SymbolField(Io& io, Revision revision, char16_t (&v)[N]) {
  if constexpr (!Io::kWriting) {
    if (revision == Revision::A) return io.AnsiSymbol(v, 5);
  }
  io.Symbol(v, 10);
}

// The zero byte after a number field that "yta" lacks: in sections 9 to 11 and after the
// multipliers of the user floor rows.
template <class Io>
void EndingNul(Io& io, Revision revision) {
  if (revision != Revision::A) io.Nul();
}

// The element kinds in the order of their records, A..L.
enum Kind : int {
  kColumnKind,
  kWallKind,
  kReservedSegmentKind,
  kGableKind,
  kRoofFloorRectKind,
  kRoofFloorTriKind,
  kFloorSpecRectKind,
  kFloorSpecTriKind,
  kTextKind,
  kFoundationKind,
  kFreeLineKind,
  kLegacySegmentKind,
  kKinds,
};

// Each count line holds the kinds in this order: the triangular areas after the rectangular
// diaphragms.
inline constexpr Kind kCountLineOrder[kKinds] = {
    kColumnKind,        kWallKind,          kReservedSegmentKind, kGableKind,
    kRoofFloorRectKind, kFloorSpecRectKind, kRoofFloorTriKind,    kFloorSpecTriKind,
    kTextKind,          kFoundationKind,    kFreeLineKind,        kLegacySegmentKind,
};

inline constexpr int kKindCapacity[kKinds] = {
    kMaxColumns,        kMaxWalls,         kMaxReservedSegments, kMaxGables,
    kMaxRoofFloorRects, kMaxRoofFloorTris, kMaxFloorSpecRects,   kMaxFloorSpecTris,
    kMaxTexts,          kMaxFoundations,   kMaxFreeLines,        kMaxLegacySegments,
};

inline int (&CountTable(Kind kind))[kPlanSlots][kFloors] {
  static int(*const tables[kKinds])[kPlanSlots][kFloors] = {
      &gColumnCount,        &gWallCount,         &gReservedSegmentCount, &gGableCount,
      &gRoofFloorRectCount, &gRoofFloorTriCount, &gFloorSpecRectCount,   &gFloorSpecTriCount,
      &gTextCount,          &gFoundationCount,   &gFreeLineCount,        &gLegacySegmentCount,
  };
  return *tables[kind];
}

// The counts of plans 0..2 as the file holds them, always within their capacities.
using FileCounts = int[kKinds][kPlans][kFloors];

template <class Io>
void GridIndex(Io& io, int& index) {
  io.Index(index, 0, kLastGridLine);
}

// A run of "%5i" fields.
template <class Io, class... Values>
void Ints(Io& io, Values&... values) {
  (io.Int(values, 5), ...);
}

// An int written as "%5i" and a zero byte.
template <class Io>
void IntNul(Io& io, int& v) {
  io.Int(v, 5);
  io.Nul();
}

// An area, height or length of the settings: thousandths in sixteen characters, a zero byte.
template <class Io>
void ScaledNul(Io& io, double& v) {
  io.Scaled(v, 16, 1000);
  io.Nul();
}

// A unit load: whole newtons per square metre in five characters.
template <class Io>
void UnitLoad(Io& io, double& v) {
  io.Fixed(v, 5, 0);
}

// What a save and a read give back of `written`: `walk` writes it into its fields and reads them
// back over `over`, which keeps what the fields do not hold.
template <class T, class Walk>
T ReadBack(T written, T over, Walk walk) {
  FieldWriter out;
  walk(out, written);
  FieldReader in(out.Bytes(), true);
  walk(in, over);
  return over;
}

// What a field keeps of a value: the value as the writer writes it into the field and a reader
// reads it back. `field` walks the field (ScaledNul, UnitLoad, a record's fields).
template <class T, class Field>
T AsFiled(T value, Field field) {
  return ReadBack(value, value, field);
}

// ---- Section 2: the wall element catalogue -------------------------------------------------

enum class CatalogueTable { Clay, Brace, Board };

template <class Io>
void CatalogueRow(Io& io, Revision revision, WallElementRecord& row, CatalogueTable table) {
  SymbolField(io, revision, row.symbol);
  io.Scaled(row.baseStrength, 8, 1000);
  io.Scaled(row.stiffness, 8, 1000);
  io.Scaled(row.wallMultiplier, 4, 10);
  if (table != CatalogueTable::Clay) io.Atol(row.diagnosisOnly, 2);
  if (table == CatalogueTable::Board) io.Atol(row.mounting, 2);
  TextField(io, revision, row.name, 66, 33);
}

// The catalogue row `row` as a save and a read give it back over `over`, the row the table holds:
// its numbers to the units the file keeps (the multiplier to tenths), its texts cut and its symbol
// ended where the reader ends them; the fields the file does not hold (a clay row's diagnosis
// flag) as `over` has them.
inline WallElementRecord CatalogueRowAsKept(const WallElementRecord& row,
                                            const WallElementRecord& over, CatalogueTable table) {
  return ReadBack(row, over, [table](auto& io, WallElementRecord& r) {
    CatalogueRow(io, Revision::C, r, table);
  });
}

// The rows the file keeps: not the last board row, nor the clay and brace rows past the
// predefined ones.
inline constexpr int kStoredClayRows = 6;
inline constexpr int kStoredBraceRows = 13;
inline constexpr int kStoredBoardRows = 44;

template <class Io>
void CatalogueSection(Io& io, Revision revision) {
  for (int i = 0; i < kStoredClayRows; ++i) {
    CatalogueRow(io, revision, gClayWallElements[i], CatalogueTable::Clay);
  }
  for (int i = 0; i < kStoredBraceRows; ++i) {
    CatalogueRow(io, revision, gBraceElements[i], CatalogueTable::Brace);
  }
  for (int i = 0; i < kStoredBoardRows; ++i) {
    CatalogueRow(io, revision, gBoardElements[i], CatalogueTable::Board);
  }
}

// ---- Sections 3 to 5: grid, module and counts ------------------------------------------------

template <class Io>
void GridSection(Io& io) {
  for (double& x : gGridX) io.Scaled(x, 8, 1000);
  for (double& y : gGridY) io.Scaled(y, 8, 1000);
  for (int& kind : gGridKindX) io.Int(kind, 5);
  for (int& kind : gGridKindY) io.Int(kind, 5);
  io.Scaled(gModule, 8, 1000);
}

template <class Io>
void CountsSection(Io& io, FileCounts& counts) {
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int floor = 0; floor < kFloors; ++floor) {
      for (Kind kind : kCountLineOrder) {
        int& count = CountTable(kind)[plan][floor];
        counts[kind][plan][floor] = io.Index(count, 0, kKindCapacity[kind]);
      }
    }
  }
}

// ---- Section 6: the element records, one line each -------------------------------------------

template <class Io>
void RecordFields(Io& io, ColumnRecord& c) {
  io.Int(c.reserved, 5);
  GridIndex(io, c.x);
  GridIndex(io, c.y);
  Ints(io, c.kind, c.hardware, c.cornerMode, c.species);
  int sections = PackColumnSections(c.sectionX, c.sectionY);
  io.Int(sections, 5);
  if (io.Storing()) {
    c.sectionX = ColumnSectionXOf(sections);
    c.sectionY = ColumnSectionYOf(sections);
  }
  io.Int(c.deterioration, 5);
}

// `reserved` and the two end points that begin most records.
template <class Io, class Record>
void SegmentFields(Io& io, Record& r) {
  io.Int(r.reserved, 5);
  GridIndex(io, r.x1);
  GridIndex(io, r.y1);
  GridIndex(io, r.x2);
  GridIndex(io, r.y2);
}

template <class Io, class Record>
void TriangleFields(Io& io, Record& r) {
  SegmentFields(io, r);
  GridIndex(io, r.x3);
  GridIndex(io, r.y3);
}

template <class Io>
void RecordFields(Io& io, WallRecord& w) {
  SegmentFields(io, w);
  Ints(io, w.opening, w.noStrength, w.fitting);
  io.Fixed(w.wingStart, 7, 3);
  io.Fixed(w.wingEnd, 7, 3);
  Ints(io, w.flipInOut, w.flipLeftRight, w.brace, w.braceEnd, w.braceDirection, w.clayWall,
       w.boardLeft, w.boardRight, w.furringLeft, w.furringRight);
  for (double* h :
       {&w.wallHeight, &w.braceHeight, &w.clayHeight, &w.boardLeftHeight, &w.boardRightHeight}) {
    io.Fixed(*h, 7, 3);
  }
  io.Int(w.deterioration, 5);
}

template <class Io>
void RecordFields(Io& io, ReservedSegmentRecord& s) {
  SegmentFields(io, s);
  Ints(io, s.intParam1, s.intParam2);
  io.Fixed(s.realParam1, 7, 3);
  io.Fixed(s.realParam2, 7, 3);
}

template <class Io>
void RecordFields(Io& io, GableRecord& g) {
  SegmentFields(io, g);
  Ints(io, g.weightClass, g.shape);
  for (double* v : {&g.unitWeight, &g.slope, &g.height}) io.Fixed(*v, 7, 2);
}

template <class Io>
void RecordFields(Io& io, RoofFloorRectRecord& a) {
  SegmentFields(io, a);
  Ints(io, a.type, a.outsideWalls);
  io.Fixed(a.liveLoad, 7, 3);
}

template <class Io>
void RecordFields(Io& io, RoofFloorTriRecord& a) {
  TriangleFields(io, a);
  Ints(io, a.type, a.outsideWalls);
  io.Fixed(a.liveLoad, 7, 3);
}

template <class Io>
void RecordFields(Io& io, FloorSpecRectRecord& s) {
  SegmentFields(io, s);
  io.Int(s.code, 5);
}

template <class Io>
void RecordFields(Io& io, FloorSpecTriRecord& s) {
  TriangleFields(io, s);
  io.Int(s.code, 5);
}

// In "yta" the text has 40 bytes and ends at its first blank.
template <class Io>
void RecordFields(Io& io, TextRecord& t, Revision revision) {
  SegmentFields(io, t);
  if constexpr (!Io::kWriting) {
    if (revision == Revision::A) return io.AnsiText(t.text, 40, FieldReader::AnsiEnd::Blank);
  }
  io.Text(t.text, 82);
}

template <class Io>
void RecordFields(Io& io, FoundationRecord& f) {
  SegmentFields(io, f);
  io.Int(f.type, 5);
}

template <class Io>
void RecordFields(Io& io, FreeLineRecord& l) {
  SegmentFields(io, l);
  for (double* v : {&l.offsetX1, &l.offsetY1, &l.offsetX2, &l.offsetY2}) {
    io.Fixed(*v, 7, 3, true);
  }
  io.Int(l.style, 5);
  io.Int(l.color, 8);
}

template <class Io>
void RecordFields(Io& io, LegacySegmentRecord& s) {
  GridIndex(io, s.x1);
  GridIndex(io, s.y1);
  GridIndex(io, s.x2);
  GridIndex(io, s.y2);
  io.Int(s.param, 5);
}

// Calls fields(record) for records 0 .. count − 1 of plans 0..2 and every storey, in file order.
template <class Record, int Capacity, class Fields>
void ForEachRecord(const int (&counts)[kPlans][kFloors],
                   Record (&table)[kPlanSlots][kFloors][Capacity], Fields fields) {
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int floor = 0; floor < kFloors; ++floor) {
      for (int i = 0; i < counts[plan][floor]; ++i) fields(table[plan][floor][i]);
    }
  }
}

template <class Io, class Record, int Capacity>
void RecordLines(Io& io, const int (&counts)[kPlans][kFloors],
                 Record (&table)[kPlanSlots][kFloors][Capacity]) {
  ForEachRecord(counts, table, [&io](Record& r) { RecordFields(io, r); });
}

template <class Io>
void RecordsSection(Io& io, Revision revision, const FileCounts& counts) {
  RecordLines(io, counts[kColumnKind], gColumns);
  RecordLines(io, counts[kWallKind], gWalls);
  RecordLines(io, counts[kReservedSegmentKind], gReservedSegments);
  RecordLines(io, counts[kGableKind], gGables);
  RecordLines(io, counts[kRoofFloorRectKind], gRoofFloorRects);
  RecordLines(io, counts[kRoofFloorTriKind], gRoofFloorTris);
  RecordLines(io, counts[kFloorSpecRectKind], gFloorSpecRects);
  RecordLines(io, counts[kFloorSpecTriKind], gFloorSpecTris);
  ForEachRecord(counts[kTextKind], gTexts,
                [&io, revision](TextRecord& t) { RecordFields(io, t, revision); });
  RecordLines(io, counts[kFoundationKind], gFoundations);
  RecordLines(io, counts[kFreeLineKind], gFreeLines);
  RecordLines(io, counts[kLegacySegmentKind], gLegacySegments);
}

// ---- Section 8: the settings -----------------------------------------------------------------

// The long texts of the settings.
template <class Io, class... Strings>
void LongTexts(Io& io, Revision revision, Strings&... texts) {
  (TextField(io, revision, texts, 162, 81), ...);
}

// Ints written "%5i" and a zero byte each.
template <class Io, class... Values>
void IntsNul(Io& io, Values&... values) {
  (IntNul(io, values), ...);
}

// A file whose first plan has more than three storeys is read as three storeys in every plan, as
// files have always been; any other storey count beyond the three storeys there are is bounded
// too, since every table of the document has three.
inline void RepairTopFloors() {
  if (gTopFloor[0] > kFloors - 1) {
    for (int& top : gTopFloor) top = kFloors - 1;
  }
  for (int& top : gTopFloor) top = std::clamp(top, 0, kFloors - 1);
}

template <class Io>
void BuildingSettings(Io& io, Revision revision) {
  io.Index(gCurrentPlan, 0, kPlans - 1);
  Ints(io, gOperatingMode, gDiagnosisMethod, gRequiredStrengthMethod, gBalanceMethod,
       gEvaluationMethod, gOtherElementsBasis, gSpareSetting);
  io.Nul();
  LongTexts(io, revision, gClientAddress, gClientName);
  TextField(io, revision, gClientPhone, 66, 17);
  LongTexts(io, revision, gOwnerAddress, gBuildingName);
  TextField(io, revision, gOwnerPhone, 66, 17);
  LongTexts(io, revision, gBuildingAddress, gBuildingLotAddress);
  IntsNul(io, gStructureType, gBuildingUse);
  TextField(io, revision, gBuildingUseOther, 130, 33);
  IntsNul(io, gGarage, gBasement);
  for (auto* dates : {&gCompletionYears, &gCompletionMonths, &gCompletionDays}) {
    for (auto& date : *dates) TextField(io, revision, date, 22, 11);
  }
  for (int& v : gCompletionUnknown) IntNul(io, v);
  for (int& v : gExtensionDone) IntNul(io, v);
  IntNul(io, gMixedStructure);
  ScaledNul(io, gSnowFactor);
  ScaledNul(io, gZoneFactor);
  for (int& top : gTopFloor) IntNul(io, top);
  if (io.Storing()) RepairTopFloors();
  for (auto* perPlan : {&gAtticStorage, &gWeightClass, &gRoofWallSpec}) {
    for (int& v : *perPlan) IntNul(io, v);
  }
  for (auto& row : gLawAreas) {
    for (double& area : row) ScaledNul(io, area);
  }
}

template <class Io>
void GroundAndSurveySettings(Io& io, Revision revision) {
  int ground = 8 * gVerySoftGround + gGroundClass;
  IntNul(io, ground);
  if (io.Storing()) {
    gVerySoftGround = ground / 8;
    gGroundClass = ground % 8;
  }
  IntsNul(io, gFoundationConstruction, gFoundationCracks, gFootingTie);
  LongTexts(io, revision, gFoundationNote, gCrackLocations);
  Ints(io, gCrackCauses[0], gCrackCauses[1], gCrackCauses[2]);
  io.Nul();
  LongTexts(io, revision, gCrackCauseNote);
  IntNul(io, gUniformFoundation);
  Ints(io, gFloorMaterial, gHorizontalBraces, gLargeVoid, gUniformFloorSpec);
  io.Nul();
  LongTexts(io, revision, gRoofFinish);
  IntNul(io, gRoofDeterioration);
  LongTexts(io, revision, gRoofDeteriorationPlace, gRoofDeteriorationState);
  Ints(io, gGutterDeterioration, gDownpipeDeterioration);
  io.Nul();
  LongTexts(io, revision, gOuterWallBase, gOuterWallFinish);
  IntNul(io, gOuterWallDeterioration);
  LongTexts(io, revision, gOuterWallDeteriorationPlace, gOuterWallDeteriorationState);
  IntsNul(io, gExposedFrameDeterioration, gBalconyPresent);
  LongTexts(io, revision, gBalconyMaterial);
  IntsNul(io, gBalconyHandrailDeterioration, gBalconyJointDeterioration,
          gBalconyDrainDeterioration);
  LongTexts(io, revision, gInnerWallBase, gInnerWallFinish);
  IntNul(io, gInnerWallDeterioration);
  LongTexts(io, revision, gInnerWallDeteriorationPlace);
  IntNul(io, gBathFinish);
  LongTexts(io, revision, gInnerWallDeteriorationState);
  IntNul(io, gBathDeterioration);
  Ints(io, gBathTileCracks, gBathOtherDamage);
  io.Nul();
  Ints(io, gFloorSurfaceDeterioration, gCorridorDeterioration);
  io.Nul();
  IntNul(io, gUnderfloorDeterioration);
}

// The user rows of the floor and horizontal-brace catalogues follow the predefined ones.
inline constexpr int kFirstUserFloorSpec = 17;
inline constexpr int kFirstUserHiuchiSpec = 10;
inline constexpr int kUserSpecRows = 5;

template <class Io>
void StoreyAndRuleSettings(Io& io, Revision revision) {
  for (auto& plan : gStoreyHeights) {
    for (double& height : plan) ScaledNul(io, height);
  }
  for (auto& plan : gPartWeights) {
    for (int& weight : plan) IntNul(io, weight);
  }
  // In "yta" a multiplier has no zero byte after its 16 digits.
  auto multiplier = [&io, revision](double& v) {
    io.Scaled(v, 16, 1000);
    EndingNul(io, revision);
  };
  for (int k = 0; k < kUserSpecRows; ++k) {
    TextField(io, revision, gFloorSpecNames[kFirstUserFloorSpec + k], 66, 32);
    multiplier(gFloorSpecMultipliers[kFirstUserFloorSpec + k]);
    TextField(io, revision, gHiuchiSpecNames[kFirstUserHiuchiSpec + k], 66, 32);
    multiplier(gHiuchiSpecMultipliers[kFirstUserHiuchiSpec + k]);
  }
  IntsNul(io, gRetrofitDeteriorationRule, gDistinguishBraceDirection, gSlantedWallRule,
          gJointClassRule, gGravityCentreRule, gWallStrengthStandard, gColumnHardwareMethod,
          gNValueMultiplierRule, gEccentricityOptions, gEavesColumnRule, gShowColumnNValue,
          gShowWallElements, gShowWallStrength, gShowRetrofitPlaces, gShowOtherFloorWalls,
          gShowWallReduction, gShowBeamStress, gShowRetrofitCaution, gSnowCase);
}

// ---- Sections 9 to 11: element extras, unit loads, additional loads --------------------------

template <class Io, class Area>
void AreaExtras(Io& io, Revision revision, Area& a) {
  io.Int(a.weightClass, 5);
  // A roof of this type has always been heavy, whatever an older file says.
  if (io.Storing() && a.type == 4) a.weightClass = RoofFloorHeavy;
  io.Fixed(a.unitWeight, 7, 3);
  io.Fixed(a.slope, 7, 3);
  EndingNul(io, revision);
}

template <class Io>
void WallExtras(Io& io, Revision revision, WallRecord& w) {
  io.Int(w.weightClass, 5);
  io.Fixed(w.unitWeight, 7, 3);
  EndingNul(io, revision);
}

template <class Io>
void ExtrasSection(Io& io, Revision revision, const FileCounts& counts) {
  ForEachRecord(counts[kWallKind], gWalls,
                [&io, revision](WallRecord& w) { WallExtras(io, revision, w); });
  ForEachRecord(counts[kRoofFloorRectKind], gRoofFloorRects,
                [&io, revision](RoofFloorRectRecord& a) { AreaExtras(io, revision, a); });
  ForEachRecord(counts[kRoofFloorTriKind], gRoofFloorTris,
                [&io, revision](RoofFloorTriRecord& a) { AreaExtras(io, revision, a); });
}

template <class Io>
void UnitLoadsSection(Io& io, Revision revision) {
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 3; ++column) {
      // A load of 0 in a file is no load of its own: the start value, whatever the table held.
      double& load = gUnitLoads[row][column];
      double v = load;
      UnitLoad(io, v);
      EndingNul(io, revision);
      if (io.Storing()) load = v != 0 ? v : kStartUnitLoads[row][column];
    }
  }
}

template <class Io, class Area>
void ExtraLoad(Io& io, Revision revision, Area& a) {
  io.Fixed(a.extraLoad, 7, 3);
  EndingNul(io, revision);
}

template <class Io>
void AdditionalLoadsSection(Io& io, Revision revision, const FileCounts& counts) {
  ForEachRecord(counts[kRoofFloorRectKind], gRoofFloorRects,
                [&io, revision](RoofFloorRectRecord& a) { ExtraLoad(io, revision, a); });
  ForEachRecord(counts[kRoofFloorTriKind], gRoofFloorTris,
                [&io, revision](RoofFloorTriRecord& a) { ExtraLoad(io, revision, a); });
}

// ---- Sections 12 and 13 ----------------------------------------------------------------------

template <class Io>
void TailSettings(Io& io, Revision revision) {
  Ints(io, gCoverHonorific, gNotDwelling);
  io.Nul();
  LongTexts(io, revision, gDisplayedUse);
  IntsNul(io, gWallQuantityEnabled, gManualFloorAreaFlag);
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int floor = 0; floor < kFloors; ++floor) {
      ScaledNul(io, gManualFloorAreas[plan][floor]);
      for (auto& region : gManualRegionAreas) ScaledNul(io, region[plan][floor]);
    }
  }
  IntsNul(io, gVerificationEnabled, gVerificationDeterioration, gOpeningWallStrengthRule,
          gWeakWallReductionRule, gSolidWallNoStrengthRule, gGridNaming, gMethod2ColumnRule);
}

// ---- A record as the file keeps it ------------------------------------------------------------

// Every field the file keeps of an element record whose numbers the user types, wherever the
// layout puts them: its line, its extras and its additional load.
template <class Io>
void KeptFields(Io& io, WallRecord& w) {
  RecordFields(io, w);
  WallExtras(io, Revision::C, w);
}

template <class Io>
void KeptFields(Io& io, GableRecord& g) {
  RecordFields(io, g);
}

template <class Io>
void KeptFields(Io& io, RoofFloorRectRecord& a) {
  RecordFields(io, a);
  AreaExtras(io, Revision::C, a);
  ExtraLoad(io, Revision::C, a);
}

template <class Io>
void KeptFields(Io& io, RoofFloorTriRecord& a) {
  RecordFields(io, a);
  AreaExtras(io, Revision::C, a);
  ExtraLoad(io, Revision::C, a);
}

template <class Io>
void KeptFields(Io& io, FreeLineRecord& l) {
  RecordFields(io, l);
}

// The record as a save and a read give it back: each number to the decimals of its field (a
// wall's lengths to millimetres, a gable's to centimetres), and whatever a reader repairs
// repaired. A typed number is stored so, that the document holds what its file read again holds.
template <class Record>
Record RecordAsKept(Record record) {
  return AsFiled(record, [](auto& io, Record& r) { KeptFields(io, r); });
}

// The whole file after its magic.
template <class Io>
void WalkProjectFile(Io& io, Revision revision) {
  FileCounts counts = {};
  CatalogueSection(io, revision);
  GridSection(io);
  CountsSection(io, counts);
  RecordsSection(io, revision, counts);
  io.Tag();
  // Nothing after a bad tag is where the layout says.
  if (!io.Good()) return;
  BuildingSettings(io, revision);
  GroundAndSurveySettings(io, revision);
  StoreyAndRuleSettings(io, revision);
  ExtrasSection(io, revision, counts);
  UnitLoadsSection(io, revision);
  AdditionalLoadsSection(io, revision, counts);
  TailSettings(io, revision);
  if (revision == Revision::C) io.Text(gDesignerName, 162);
}

}  // namespace projectfile
