// The document's element tables and the editing state of the main window. Every table is a global
// of fixed size indexed [plan slot][floor][record]: slots 0..2 are the existing state and the two
// retrofit plans, slots 3..17 the undo snapshots. Records 0 .. count − 1 of a slot and floor are
// the elements in order of entry; records from count on are free and mean nothing.
#pragma once

#include <string_view>

#include "model/element_records.h"

constexpr int kPlanSlots = 18;
constexpr int kUndoSlotBase = 3;
constexpr int kUndoSlots = 15;
constexpr int kPlans = 3;   // the document's plans: 現況, 改修案１, 改修案２
constexpr int kFloors = 3;  // １階..３階

constexpr int kMaxColumns = 300;
constexpr int kMaxWalls = 300;
constexpr int kMaxReservedSegments = 300;
constexpr int kMaxGables = 300;
constexpr int kMaxRoofFloorRects = 50;
constexpr int kMaxRoofFloorTris = 50;
constexpr int kMaxFloorSpecRects = 50;
constexpr int kMaxFloorSpecTris = 50;
constexpr int kMaxTexts = 300;
constexpr int kMaxFoundations = 200;
constexpr int kMaxFreeLines = 200;
constexpr int kMaxLegacySegments = 100;

// Per kind: the counts, the records, and the one-floor buffer the plan exchange swaps through.
extern int gColumnCount[kPlanSlots][kFloors];
extern ColumnRecord gColumns[kPlanSlots][kFloors][kMaxColumns];
extern ColumnRecord gColumnSwap[kMaxColumns];

extern int gWallCount[kPlanSlots][kFloors];
extern WallRecord gWalls[kPlanSlots][kFloors][kMaxWalls];
extern WallRecord gWallSwap[kMaxWalls];

extern int gReservedSegmentCount[kPlanSlots][kFloors];
extern ReservedSegmentRecord gReservedSegments[kPlanSlots][kFloors][kMaxReservedSegments];
extern ReservedSegmentRecord gReservedSegmentSwap[kMaxReservedSegments];

extern int gGableCount[kPlanSlots][kFloors];
extern GableRecord gGables[kPlanSlots][kFloors][kMaxGables];
extern GableRecord gGableSwap[kMaxGables];

extern int gRoofFloorRectCount[kPlanSlots][kFloors];
extern RoofFloorRectRecord gRoofFloorRects[kPlanSlots][kFloors][kMaxRoofFloorRects];
extern RoofFloorRectRecord gRoofFloorRectSwap[kMaxRoofFloorRects];

extern int gRoofFloorTriCount[kPlanSlots][kFloors];
extern RoofFloorTriRecord gRoofFloorTris[kPlanSlots][kFloors][kMaxRoofFloorTris];
extern RoofFloorTriRecord gRoofFloorTriSwap[kMaxRoofFloorTris];

extern int gFloorSpecRectCount[kPlanSlots][kFloors];
extern FloorSpecRectRecord gFloorSpecRects[kPlanSlots][kFloors][kMaxFloorSpecRects];
extern FloorSpecRectRecord gFloorSpecRectSwap[kMaxFloorSpecRects];

extern int gFloorSpecTriCount[kPlanSlots][kFloors];
extern FloorSpecTriRecord gFloorSpecTris[kPlanSlots][kFloors][kMaxFloorSpecTris];
extern FloorSpecTriRecord gFloorSpecTriSwap[kMaxFloorSpecTris];

extern int gTextCount[kPlanSlots][kFloors];
extern TextRecord gTexts[kPlanSlots][kFloors][kMaxTexts];
extern TextRecord gTextSwap[kMaxTexts];

extern int gFoundationCount[kPlanSlots][kFloors];
extern FoundationRecord gFoundations[kPlanSlots][kFloors][kMaxFoundations];
extern FoundationRecord gFoundationSwap[kMaxFoundations];

extern int gFreeLineCount[kPlanSlots][kFloors];
extern FreeLineRecord gFreeLines[kPlanSlots][kFloors][kMaxFreeLines];
extern FreeLineRecord gFreeLineSwap[kMaxFreeLines];

extern int gLegacySegmentCount[kPlanSlots][kFloors];
extern LegacySegmentRecord gLegacySegments[kPlanSlots][kFloors][kMaxLegacySegments];
extern LegacySegmentRecord gLegacySegmentSwap[kMaxLegacySegments];

// Per plan and floor the column indices by ascending X grid index, equal X by descending Y.
extern int gColumnOrder[kPlans][kFloors][kMaxColumns];

// Empties every table of every slot and floor; the records themselves are left as they are.
void ClearElementCounts();

// Appends a record to one slot and floor of a table. A full table refuses without a word; the
// result tells whether the record went in.
template <typename Record, int Capacity>
bool AppendRecord(Record (&records)[Capacity], int& count, const Record& record) {
  if (count < 0 || count >= Capacity) return false;
  records[count] = record;
  ++count;
  return true;
}

// Removes record `index`, moving the later records down one place in order.
template <typename Record, int Capacity>
bool RemoveRecord(Record (&records)[Capacity], int& count, int index) {
  if (count > Capacity || index < 0 || index >= count) return false;
  for (int i = index + 1; i < count; ++i) records[i - 1] = records[i];
  --count;
  return true;
}

// The active element kind, which also selects the tool window.
enum ElementMode : int {
  ModeNone = -1,
  ModeGrid = 0,
  ModeColumns = 1,
  ModeWalls = 2,
  ModeRoofFloor = 3,
  ModeFloorSpec = 4,
  ModeText = 5,
  ModeFoundations = 6,
  ModeFreeLines = 7,
  ModeBeams = 8,  // not offered
  ModeGables = 9,
};

// Editing state of the main window.
extern int gCurrentPlan;
extern int gCurrentFloor;
extern int gElementMode;     // ElementMode
extern int gShapeTriangle;   // 0 rectangle (two clicks), 1 triangle (three clicks)
extern int gGridEditMode;    // GridEditMode
extern int gClickCount;      // clicks taken of the pending sequence
extern int gFirstPointX, gFirstPointY;
extern int gSecondPointX, gSecondPointY;
extern int gSnapX, gSnapY;
extern int gRubberBandPixels[6];
extern int gHoverKind, gHoverIndex, gHoverTriIndex;
extern int gHoverPixels[6];       // the drawn highlight: line ends, corners or band edges
extern int gHoverColumnPixel[2];  // centre of the drawn column square
extern int gModified;
extern int gOutlineAtDocumentStart;
extern int gLoadCommandLineFile;
extern int gFirstPaintPending, gFirstPaintDone;
extern int gScaleDenominator;
extern double gPixelsPerMetre;
extern int gSheetScrollX, gSheetScrollY;

extern int gUndoTop;
extern int gUndoMarks[kUndoSlots];

constexpr int kReportSections = 14;
extern int gPreviewTabPage[kReportSections];
extern int gPreviewTabPageCount[kReportSections];

// File names stay native UTF-8 paths; they never pass through the ANSI code page.
constexpr int kFileNameSize = 768;
constexpr int kCaptionSize = 256;
constexpr std::string_view kUntitledName = "無題";
constexpr std::u16string_view kCaptionFormat = u"つみき判定丸2012 [%s]";

extern char gFileName[kFileNameSize];
extern char16_t gCaptionText[kCaptionSize];
extern char gCommandLineFile[kFileNameSize];

// Copies a UTF-8 path into a name buffer, cut at a character boundary when it is too long.
void SetFileName(char (&target)[kFileNameSize], std::string_view utf8);
