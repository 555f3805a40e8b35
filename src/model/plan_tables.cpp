/*
 * Holds the storage behind the element tables, the editing state, the undo marks and the file
 * names, all of it global and shared. The tables are static and start zeroed, so every count
 * begins at 0 and no record means anything until one is appended. ClearElementCounts empties the
 * tables through their counts alone, and SetFileName fills a name buffer without splitting a
 * character.
 */
#include "model/plan_tables.h"

#include <cstring>

int gColumnCount[kPlanSlots][kFloors];
ColumnRecord gColumns[kPlanSlots][kFloors][kMaxColumns];
ColumnRecord gColumnSwap[kMaxColumns];

int gWallCount[kPlanSlots][kFloors];
WallRecord gWalls[kPlanSlots][kFloors][kMaxWalls];
WallRecord gWallSwap[kMaxWalls];

int gReservedSegmentCount[kPlanSlots][kFloors];
ReservedSegmentRecord gReservedSegments[kPlanSlots][kFloors][kMaxReservedSegments];
ReservedSegmentRecord gReservedSegmentSwap[kMaxReservedSegments];

int gGableCount[kPlanSlots][kFloors];
GableRecord gGables[kPlanSlots][kFloors][kMaxGables];
GableRecord gGableSwap[kMaxGables];

int gRoofFloorRectCount[kPlanSlots][kFloors];
RoofFloorRectRecord gRoofFloorRects[kPlanSlots][kFloors][kMaxRoofFloorRects];
RoofFloorRectRecord gRoofFloorRectSwap[kMaxRoofFloorRects];

int gRoofFloorTriCount[kPlanSlots][kFloors];
RoofFloorTriRecord gRoofFloorTris[kPlanSlots][kFloors][kMaxRoofFloorTris];
RoofFloorTriRecord gRoofFloorTriSwap[kMaxRoofFloorTris];

int gFloorSpecRectCount[kPlanSlots][kFloors];
FloorSpecRectRecord gFloorSpecRects[kPlanSlots][kFloors][kMaxFloorSpecRects];
FloorSpecRectRecord gFloorSpecRectSwap[kMaxFloorSpecRects];

int gFloorSpecTriCount[kPlanSlots][kFloors];
FloorSpecTriRecord gFloorSpecTris[kPlanSlots][kFloors][kMaxFloorSpecTris];
FloorSpecTriRecord gFloorSpecTriSwap[kMaxFloorSpecTris];

int gTextCount[kPlanSlots][kFloors];
TextRecord gTexts[kPlanSlots][kFloors][kMaxTexts];
TextRecord gTextSwap[kMaxTexts];

int gFoundationCount[kPlanSlots][kFloors];
FoundationRecord gFoundations[kPlanSlots][kFloors][kMaxFoundations];
FoundationRecord gFoundationSwap[kMaxFoundations];

int gFreeLineCount[kPlanSlots][kFloors];
FreeLineRecord gFreeLines[kPlanSlots][kFloors][kMaxFreeLines];
FreeLineRecord gFreeLineSwap[kMaxFreeLines];

int gLegacySegmentCount[kPlanSlots][kFloors];
LegacySegmentRecord gLegacySegments[kPlanSlots][kFloors][kMaxLegacySegments];
LegacySegmentRecord gLegacySegmentSwap[kMaxLegacySegments];

int gColumnOrder[kPlans][kFloors][kMaxColumns];

void ClearElementCounts() {
  for (auto* counts : {gColumnCount, gWallCount, gReservedSegmentCount, gGableCount,
                       gRoofFloorRectCount, gRoofFloorTriCount, gFloorSpecRectCount,
                       gFloorSpecTriCount, gTextCount, gFoundationCount, gFreeLineCount,
                       gLegacySegmentCount}) {
    // The loop variable is a pointer to a row of kFloors ints, so its own sizeof would be that of
    // a pointer; the full array type is spelled out instead. It covers 18 × 3 counts, undo
    // snapshots included.
    std::memset(counts, 0, sizeof(int[kPlanSlots][kFloors]));
  }
}

int gCurrentPlan = 0;
int gCurrentFloor = 0;
int gElementMode = ModeNone;
int gShapeTriangle = 0;
int gGridEditMode = 0;
int gClickCount = 0;
int gFirstPointX = 0, gFirstPointY = 0;
int gSecondPointX = 0, gSecondPointY = 0;
int gSnapX = 0, gSnapY = 0;
int gRubberBandPixels[6];
int gHoverKind = 0, gHoverIndex = 0, gHoverTriIndex = 0;
int gHoverPixels[6];
int gHoverColumnPixel[2];
int gModified = 0;
int gOutlineAtDocumentStart = 0;
int gLoadCommandLineFile = 0;
int gFirstPaintPending = 1, gFirstPaintDone = 0;
int gScaleDenominator = 75;
double gPixelsPerMetre = 53.0;
int gSheetScrollX = 0, gSheetScrollY = 0;

int gUndoTop = 0;
// One −1 for each of the 15 undo slots; if kUndoSlots grows, entries not listed here start at 0.
int gUndoMarks[kUndoSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

int gPreviewTabPage[kReportSections];
int gPreviewTabPageCount[kReportSections];

char gFileName[kFileNameSize] = "無題";
char16_t gCaptionText[kCaptionSize];
char gCommandLineFile[kFileNameSize];

namespace {

// Bytes of the form 10xxxxxx, which never begin a character in UTF-8.
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void SetFileName(char (&target)[kFileNameSize], std::string_view utf8) {
  std::size_t length = utf8.size();
  if (length >= kFileNameSize) {
    // Leaves room for the terminator, then tests the first byte dropped: a continuation byte there
    // means the cut splits a character, so it moves back to the lead byte. A three-byte character
    // at 766 to 768 gives 767, then 766, and is dropped whole.
    length = kFileNameSize - 1;
    while (length > 0 && IsUtf8Continuation(utf8[length])) --length;
  }
  // memcpy needs separate storage, so utf8 must not point into target.
  std::memcpy(target, utf8.data(), length);
  target[length] = '\0';
}
