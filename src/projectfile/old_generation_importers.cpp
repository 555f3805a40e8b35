// The importers of the older generation's files (magic "yt8"): diagnosis files (.ty0) and
// retrofit files (.ty2). Their layouts are walks of their own over 8-bit fields: a grid of 100
// lines placed on lines 50..149 of the current grid, 45.5 m further on, element records moved by
// 50 lines with it, and the wall and floor codes of older element tables turned into the current
// ones. A setting the file does not carry keeps its value; a record field it does not carry takes
// the value of a newly drawn element, so that what was open before never shows through. Like the
// current readers, an importer checks the whole file (its length, its counts and its grid
// indices) before it stores any of it.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "projectfile/fields.h"
#include "projectfile/project_file.h"
#include "projectfile/project_layout.h"

namespace projectfile {

namespace {

using AnsiEnd = FieldReader::AnsiEnd;

enum class OldFile { Diagnosis, Retrofit };

constexpr int kOldGridLines = 100;
constexpr int kOldGridShift = 50;         // old line i is line i + 50
constexpr double kOldGridOffset = 45.5;   // metres: 50 lines of the start module
constexpr int kFirstUserBoardRow = 34;    // the retrofit file's ten board rows
constexpr int kUserBoardRows = 10;

// ---- Fields ---------------------------------------------------------------------------------

// The value × 1000 in 17 bytes.
void Real(FieldReader& io, double& v) { io.Scaled(v, 17, 1000); }

// "%5i" fields and the zero byte after them.
template <class... Values>
void IntLine(FieldReader& io, Values&... values) {
  (io.Int(values, 5), ...);
  io.Nul();
}

// Texts of 81 bytes.
template <class... Strings>
void AnsiTexts(FieldReader& io, Strings&... texts) {
  (io.AnsiText(texts, 81), ...);
}

void Dates(FieldReader& io) {
  for (auto* dates : {&gCompletionYears, &gCompletionMonths, &gCompletionDays}) {
    for (auto& date : *dates) io.AnsiText(date, 11);
  }
  for (int& v : gCompletionUnknown) IntLine(io, v);
  for (int& v : gExtensionDone) IntLine(io, v);
}

void LawAreas(FieldReader& io) {
  for (auto& row : gLawAreas) {
    for (double& area : row) Real(io, area);
  }
}

// Old files bound no storey count: the document has three storeys.
void TopFloors(FieldReader& io) {
  for (int& top : gTopFloor) IntLine(io, top);
  if (io.Storing()) RepairTopFloors();
}

// An old grid index, 0..99, lies 50 lines further on.
void OldGridIndex(FieldReader& io, int& v) {
  int read = 0;
  const int index = io.Index(read, 0, kOldGridLines - 1);
  if (io.Storing()) v = index + kOldGridShift;
}

// ---- Settings -------------------------------------------------------------------------------

// The two files share these runs of the survey.
void FoundationSurvey(FieldReader& io) {
  IntLine(io, gFoundationConstruction);
  IntLine(io, gFoundationCracks);
  IntLine(io, gFootingTie);
  AnsiTexts(io, gFoundationNote, gCrackLocations);
  IntLine(io, gCrackCauses[0], gCrackCauses[1], gCrackCauses[2]);
  AnsiTexts(io, gCrackCauseNote);
}

void RoofAndOuterWallSurvey(FieldReader& io) {
  AnsiTexts(io, gRoofFinish);
  IntLine(io, gRoofDeterioration);
  AnsiTexts(io, gRoofDeteriorationPlace, gRoofDeteriorationState);
  IntLine(io, gGutterDeterioration, gDownpipeDeterioration);
  AnsiTexts(io, gOuterWallBase, gOuterWallFinish);
  IntLine(io, gOuterWallDeterioration);
  AnsiTexts(io, gOuterWallDeteriorationPlace, gOuterWallDeteriorationState);
  IntLine(io, gExposedFrameDeterioration);
  IntLine(io, gBalconyPresent);
}

void DiagnosisSettings(FieldReader& io) {
  AnsiTexts(io, gClientAddress, gClientName);
  io.AnsiText(gClientPhone, 17);
  io.Skip(17);
  io.AnsiText(gBuildingUseOther, 33);
  io.Skip(409);
  AnsiTexts(io, gBuildingAddress);
  TopFloors(io);
  io.Skip(492);
  for (int& v : gWeightClass) IntLine(io, v);
  io.Skip(36);
  Dates(io);
  LawAreas(io);
  IntLine(io, gBuildingUse);
  io.Skip(6);
  Real(io, gZoneFactor);
  io.Skip(17);
  Real(io, gSnowFactor);
  io.Skip(486);
  IntLine(io, gGroundClass);
  io.Skip(427);
  FoundationSurvey(io);
  IntLine(io, gFloorMaterial);
  io.Skip(81);
  RoofAndOuterWallSurvey(io);
  IntLine(io, gBalconyHandrailDeterioration);
  AnsiTexts(io, gBalconyMaterial);
  IntLine(io, gBalconyDrainDeterioration);
  AnsiTexts(io, gInnerWallBase, gInnerWallFinish);
  IntLine(io, gInnerWallDeterioration);
  AnsiTexts(io, gInnerWallDeteriorationPlace, gInnerWallDeteriorationState);
  IntLine(io, gBathFinish);
  IntLine(io, gBathDeterioration);
  IntLine(io, gBathTileCracks, gBathOtherDamage);
  IntLine(io, gFloorSurfaceDeterioration, gCorridorDeterioration);
  IntLine(io, gAtticStorage[0]);
  io.Skip(346);
  int ignored[2] = {};
  IntLine(io, gUnderfloorDeterioration, gHorizontalBraces, ignored[0], ignored[1]);
  io.Skip(4390);
}

// The old method code m: 0, 1 and 2 name a method pair; any other number is the method itself.
void ApplyOldMethod() {
  switch (gDiagnosisMethod) {
    case 0:
      gDiagnosisMethod = MethodPrecise1, gRequiredStrengthMethod = ReqStrengthTable;
      break;
    case 1:
      gDiagnosisMethod = MethodGeneral, gRequiredStrengthMethod = ReqStrengthTable;
      break;
    case 2:
      gDiagnosisMethod = MethodGeneral, gRequiredStrengthMethod = ReqSimpleStrengthTable;
      break;
    default:
      break;
  }
}

void RetrofitSettings(FieldReader& io) {
  int ignored = 0;
  IntLine(io, ignored, gOperatingMode, gDiagnosisMethod);
  if (io.Storing()) ApplyOldMethod();
  AnsiTexts(io, gClientAddress, gClientName);
  io.AnsiText(gClientPhone, 17);
  AnsiTexts(io, gOwnerAddress, gBuildingName);
  io.AnsiText(gOwnerPhone, 17);
  AnsiTexts(io, gBuildingAddress, gBuildingLotAddress);
  IntLine(io, gStructureType);
  IntLine(io, gBuildingUse);
  io.AnsiText(gBuildingUseOther, 33);
  IntLine(io, gGarage);
  IntLine(io, gBasement);
  Dates(io);
  IntLine(io, gMixedStructure);
  Real(io, gSnowFactor);
  Real(io, gZoneFactor);
  TopFloors(io);
  for (auto* perPlan : {&gAtticStorage, &gWeightClass, &gRoofWallSpec}) {
    for (int& v : *perPlan) IntLine(io, v);
  }
  LawAreas(io);
  io.Skip(114);
  IntLine(io, gGroundClass);
  io.Skip(346);
  FoundationSurvey(io);
  IntLine(io, gUniformFoundation);
  io.Skip(43);
  IntLine(io, gFloorMaterial, gHorizontalBraces, gLargeVoid, gUniformFloorSpec);
  RoofAndOuterWallSurvey(io);
  AnsiTexts(io, gBalconyMaterial);
  IntLine(io, gBalconyHandrailDeterioration);
  IntLine(io, gBalconyJointDeterioration);
  IntLine(io, gBalconyDrainDeterioration);
  AnsiTexts(io, gInnerWallBase, gInnerWallFinish);
  IntLine(io, gInnerWallDeterioration);
  AnsiTexts(io, gInnerWallDeteriorationPlace);
  IntLine(io, gBathFinish);
  AnsiTexts(io, gInnerWallDeteriorationState);
  IntLine(io, gBathDeterioration);
  IntLine(io, gBathTileCracks, gBathOtherDamage);
  IntLine(io, gFloorSurfaceDeterioration, gCorridorDeterioration);
  IntLine(io, gUnderfloorDeterioration);
  io.Skip(15194);
  for (auto& plan : gStoreyHeights) {
    for (double& height : plan) Real(io, height);
  }
  // Files of the older generation knew one operating mode.
  if (io.Storing()) gOperatingMode = OperatingModeNational;
}

void UserBoardRow(FieldReader& io, WallElementRecord& row) {
  // The user rows start as plain rows: no diagnosis-only flag, mounted on the face.
  if (io.Storing()) row.diagnosisOnly = row.mounting = 0;
  io.AnsiText(row.symbol, 5, AnsiEnd::Word);
  Real(io, row.baseStrength);
  Real(io, row.stiffness);
  Real(io, row.wallMultiplier);
  io.AnsiText(row.name, 23, AnsiEnd::Word);
}

// ---- Grid and counts ------------------------------------------------------------------------

void OldGrid(FieldReader& io) {
  for (double* lines : {gGridX, gGridY}) {
    for (int i = 0; i < kOldGridLines; ++i) {
      double position = 0;
      Real(io, position);
      if (io.Storing()) lines[kOldGridShift + i] = position + kOldGridOffset;
    }
  }
  for (int* kinds : {gGridKindX, gGridKindY}) {
    for (int i = 0; i < kOldGridLines; ++i) IntLine(io, kinds[kOldGridShift + i]);
  }
  Real(io, gModule);
  if (!io.Storing()) return;
  // The lines beyond the old grid follow at the module.
  for (double* lines : {gGridX, gGridY}) {
    for (int i = kOldGridShift + kOldGridLines; i < kGridLines; ++i) {
      lines[i] = lines[i - 1] + gModule;
    }
  }
  KeepGridAsFiled();
}

// An old count line: the triangular areas after the rectangular diaphragms; only the
// retrofit file has the tenth, the legacy segments.
constexpr Kind kOldCountLine[] = {
    kColumnKind,       kWallKind, kRoofFloorRectKind, kFloorSpecRectKind, kRoofFloorTriKind,
    kFloorSpecTriKind, kTextKind, kFoundationKind,    kFreeLineKind,      kLegacySegmentKind,
};

void OldCounts(FieldReader& io, OldFile file, FileCounts& counts) {
  const int kinds = file == OldFile::Retrofit ? 10 : 9;
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int floor = 0; floor < kFloors; ++floor) {
      for (int k = 0; k < kinds; ++k) {
        const Kind kind = kOldCountLine[k];
        counts[kind][plan][floor] =
            io.Index(CountTable(kind)[plan][floor], 0, kKindCapacity[kind]);
      }
      io.Nul();
    }
  }
}

// ---- Code tables of the old walls and floors ------------------------------------------------

// The diagnosis file's brace item, direction and end by the element code modulo 128.
struct OldBrace {
  int brace, direction, end;
};
constexpr OldBrace kDiagnosisBraces[] = {
    {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0},
    {3, 0, 0}, {3, 1, 0}, {3, 0, 3}, {3, 1, 3}, {4, 0, 0}, {4, 1, 0}, {4, 0, 3}, {4, 1, 3},
    {5, 0, 0}, {5, 1, 0}, {5, 0, 3}, {5, 1, 3}, {6, 0, 0}, {6, 1, 0}, {6, 0, 3}, {6, 1, 3},
};

struct OldBoard {
  int code, row, furring;
};
// The diagnosis file's board codes; every other code is no board.
constexpr OldBoard kDiagnosisBoards[] = {
    {1, 1, 1},   {24, 2, 0},  {25, 2, 1},  {26, 3, 0},  {27, 3, 1},  {28, 7, 0},  {29, 7, 1},
    {30, 10, 0}, {31, 10, 1}, {32, 12, 0}, {33, 12, 1}, {36, 11, 0}, {37, 11, 1}, {42, 13, 0},
    {43, 13, 1}, {44, 14, 0}, {45, 14, 1}, {46, 15, 0}, {47, 16, 0}, {48, 16, 1}, {49, 26, 0},
    {50, 26, 1}, {51, 27, 0}, {52, 27, 1}, {53, 6, 0},  {54, 6, 0},  {55, 27, 0}, {56, 27, 1},
};

// The retrofit file's board row of each pair of board codes 0..69.
constexpr int kRetrofitBoardRows[] = {0,  1, 2,  3,  7, 10, 12, 0, 11, 0, 0, 13,
                                      14, 15, 16, 21, 29, 19, 6, 0, 8,  24, 2, 26,
                                      27, 5, 0,  26, 27, 4,  0, 0, 0,  0,  0};
constexpr int kRetrofitBoardCodes = 2 * static_cast<int>(std::size(kRetrofitBoardRows));

// The retrofit file's opening codes 0..14.
constexpr int kRetrofitOpenings[] = {0, 1, 1, 1, 2, 2, 2, 0, 1, 1, 1, 2, 2, 2, 3};
constexpr int kRetrofitBraceCodes = 84;

constexpr int kOldClayRows = 6;

bool Within(int v, int size) { return v >= 0 && v < size; }

// The clay wall row of an element code; anything beyond the six old rows is none.
int OldClayWall(int element) {
  const int row = element / 128;
  return Within(row, kOldClayRows) ? row : 0;
}

void DiagnosisBoard(int code, int& row, int& furring) {
  row = furring = 0;
  for (const OldBoard& b : kDiagnosisBoards) {
    if (b.code == code) row = b.row, furring = b.furring;
  }
}

void RetrofitBoard(int code, int& row, int& furring) {
  const bool known = Within(code, kRetrofitBoardCodes);
  row = known ? kRetrofitBoardRows[code / 2] : 0;
  furring = known && code % 2 == 1 && code >= 5 && code <= 59 ? 1 : 0;
}

int RetrofitBraceEnd(int code) {
  if ((code >= 24 && code <= 47) || (code >= 56 && code <= 59) || (code >= 68 && code <= 71) ||
      (code >= 80 && code <= 83)) {
    return BraceEndStandard;
  }
  return (code >= 64 && code <= 67) || (code >= 76 && code <= 79) ? BraceEnd15 : BraceEndNailed;
}

// The diagnosis file's floor codes 0, 1 and 2 stand for three rows of the current table.
int DiagnosisFloorSpec(int code) {
  switch (code) {
    case 0:
      return 3;
    case 1:
      return 233;  // floor row 9 with horizontal-brace row 7
    case 2:
      return 9;
    default:
      return code;
  }
}

// The retrofit file counts horizontal-brace rows from 16 on.
int RetrofitFloorSpec(int code) { return code >= 32 ? code % 32 + 32 * (code / 32 - 16) : code; }

// ---- Element records ------------------------------------------------------------------------

template <class Record>
void Corners(FieldReader& io, Record& r) {
  OldGridIndex(io, r.x1);
  OldGridIndex(io, r.y1);
  OldGridIndex(io, r.x2);
  OldGridIndex(io, r.y2);
}

template <class Record>
void TriangleCorners(FieldReader& io, Record& r) {
  Corners(io, r);
  OldGridIndex(io, r.x3);
  OldGridIndex(io, r.y3);
}

void OldColumn(FieldReader& io, OldFile file, ColumnRecord& c) {
  OldGridIndex(io, c.x);
  OldGridIndex(io, c.y);
  io.Int(c.kind, 5);
  io.Int(c.hardware, 5);
  if (file == OldFile::Retrofit) io.Skip(5);
  io.Nul();
}

void DiagnosisWall(FieldReader& io, WallRecord& w) {
  Corners(io, w);
  int element = 0, left = 0, right = 0, packed = 0;
  io.Int(w.opening, 5);
  Ints(io, element, left, right);
  io.Skip(5);
  io.Int(packed, 5);
  io.Skip(5);
  io.Nul();
  if (!io.Storing()) return;
  // The packed code holds the fitting, the two flips and which wings the wall has.
  packed = std::max(packed, 0);
  w.fitting = packed / 16;
  w.flipLeftRight = packed / 8 % 2;
  w.flipInOut = packed / 4 % 2;
  const double length = std::sqrt(std::pow(gGridX[w.x1] - gGridX[w.x2], 2) +
                                  std::pow(gGridY[w.y1] - gGridY[w.y2], 2));
  const double wings[4][2] = {{0, 0}, {0, length / 2}, {length / 2, 0}, {length / 4, length / 4}};
  w.wingStart = wings[packed % 4][0];
  w.wingEnd = wings[packed % 4][1];
  const int braceCode = element % 128;
  const OldBrace brace = Within(braceCode, static_cast<int>(std::size(kDiagnosisBraces)))
                             ? kDiagnosisBraces[braceCode]
                             : OldBrace{};
  w.brace = brace.brace;
  w.braceDirection = brace.direction;
  w.braceEnd = brace.end;
  w.clayWall = OldClayWall(element);
  DiagnosisBoard(left, w.boardLeft, w.furringLeft);
  DiagnosisBoard(right, w.boardRight, w.furringRight);
}

void RetrofitWall(FieldReader& io, WallRecord& w) {
  Corners(io, w);
  int opening = 0, element = 0, left = 0, right = 0;
  Ints(io, opening, element, left, right);
  io.Skip(5);
  io.Int(w.deterioration, 5);
  io.Skip(10);
  io.Nul();
  if (!io.Storing()) return;
  w.opening = Within(opening, static_cast<int>(std::size(kRetrofitOpenings)))
                  ? kRetrofitOpenings[opening]
                  : WallSolid;
  const int braceCode = element % 128;
  const bool known = Within(braceCode, kRetrofitBraceCodes);
  w.brace = known ? braceCode / 12 : 0;
  w.braceDirection = known && braceCode >= 24 && braceCode % 4 == 3 ? BraceCross : BraceOneWay;
  w.braceEnd = known ? RetrofitBraceEnd(braceCode) : BraceEndNailed;
  w.clayWall = OldClayWall(element);
  RetrofitBoard(left, w.boardLeft, w.furringLeft);
  RetrofitBoard(right, w.boardRight, w.furringRight);
}

template <class Area>
void OldArea(FieldReader& io, Area& a) {
  io.Int(a.type, 5);
  io.Nul();
}

template <class Record>
void OldFloorSpec(FieldReader& io, OldFile file, Record& s) {
  io.Int(s.code, 5);
  io.Nul();
  if (io.Storing()) {
    s.code = file == OldFile::Diagnosis ? DiagnosisFloorSpec(s.code) : RetrofitFloorSpec(s.code);
  }
}

void OldText(FieldReader& io, TextRecord& t) {
  Corners(io, t);
  io.AnsiText(t.text, 31, AnsiEnd::Word);
}

void OldFreeLine(FieldReader& io, OldFile file, FreeLineRecord& l) {
  Corners(io, l);
  if (file == OldFile::Retrofit) {
    for (double* v : {&l.offsetX1, &l.offsetY1, &l.offsetX2, &l.offsetY2}) io.Fixed(*v, 7, 3);
  }
  io.Int(l.style, 1);
  io.Int(l.color, 8);
  io.Nul();
}

// A record as a newly drawn element of its kind starts: what the old file does not carry.
template <class Record>
Record NewRecord() {
  if constexpr (requires(Record r) { r.deterioration; }) {
    return {.deterioration = DeteriorationNone};
  } else {
    return {};
  }
}

// The records of one kind, each started afresh before the file's fields are stored in it.
template <class Record, int Capacity, class Fields>
void OldKind(FieldReader& io, const int (&counts)[kPlans][kFloors],
             Record (&table)[kPlanSlots][kFloors][Capacity], Fields fields) {
  ForEachRecord(counts, table, [&](Record& r) {
    if (io.Storing()) r = NewRecord<Record>();
    fields(r);
  });
}

void OldRecords(FieldReader& io, OldFile file, const FileCounts& counts) {
  OldKind(io, counts[kColumnKind], gColumns, [&](ColumnRecord& c) { OldColumn(io, file, c); });
  OldKind(io, counts[kWallKind], gWalls, [&](WallRecord& w) {
    file == OldFile::Diagnosis ? DiagnosisWall(io, w) : RetrofitWall(io, w);
  });
  OldKind(io, counts[kRoofFloorRectKind], gRoofFloorRects, [&](RoofFloorRectRecord& a) {
    Corners(io, a);
    OldArea(io, a);
  });
  OldKind(io, counts[kRoofFloorTriKind], gRoofFloorTris, [&](RoofFloorTriRecord& a) {
    TriangleCorners(io, a);
    OldArea(io, a);
  });
  OldKind(io, counts[kFloorSpecRectKind], gFloorSpecRects, [&](FloorSpecRectRecord& s) {
    Corners(io, s);
    OldFloorSpec(io, file, s);
  });
  OldKind(io, counts[kFloorSpecTriKind], gFloorSpecTris, [&](FloorSpecTriRecord& s) {
    TriangleCorners(io, s);
    OldFloorSpec(io, file, s);
  });
  OldKind(io, counts[kTextKind], gTexts, [&](TextRecord& t) { OldText(io, t); });
  OldKind(io, counts[kFoundationKind], gFoundations, [&](FoundationRecord& f) {
    Corners(io, f);
    IntLine(io, f.type);
  });
  OldKind(io, counts[kFreeLineKind], gFreeLines,
          [&](FreeLineRecord& l) { OldFreeLine(io, file, l); });
  OldKind(io, counts[kLegacySegmentKind], gLegacySegments, [&](LegacySegmentRecord& s) {
    Corners(io, s);
    IntLine(io, s.param);
  });
}

// ---- The two files --------------------------------------------------------------------------

void WalkOldDiagnosisFile(FieldReader& io) {
  if (io.Storing()) {
    gOperatingMode = OperatingModeNational;
    gDiagnosisMethod = MethodGeneral;
    gMixedStructure = 0;
  }
  DiagnosisSettings(io);
  OldGrid(io);
  FileCounts counts = {};
  OldCounts(io, OldFile::Diagnosis, counts);
  OldRecords(io, OldFile::Diagnosis, counts);
  io.Skip(3359);
}

void WalkOldRetrofitFile(FieldReader& io) {
  for (int i = 0; i < kUserBoardRows; ++i) UserBoardRow(io, gBoardElements[kFirstUserBoardRow + i]);
  OldGrid(io);
  FileCounts counts = {};
  OldCounts(io, OldFile::Retrofit, counts);
  OldRecords(io, OldFile::Retrofit, counts);
  RetrofitSettings(io);
}

}  // namespace

}  // namespace projectfile

bool ImportOldDiagnosisBytes(std::string_view bytes) {
  return projectfile::ReadWholeFile(bytes, projectfile::WalkOldDiagnosisFile);
}

bool ImportOldRetrofitBytes(std::string_view bytes) {
  return projectfile::ReadWholeFile(bytes, projectfile::WalkOldRetrofitFile);
}
