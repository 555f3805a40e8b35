// The functions the main window calls through tables: the steps of a repaint of the plan view,
// the edit functions of the element kinds and the readers of the project-file revisions. Tests
// put in functions of their own to see which are called, in what order and with what.
#pragma once

#include <string_view>

#include "platform/core/canvas.h"
#include "platform/core/file.h"

// In the order of the repaint: the grid, the calculation of the current plan, then the drawing.
struct SheetPaintSteps {
  void (*checkGridAndExtents)();
  void (*drawDottedGridLines)(plat::Canvas&);
  void (*drawGridLines)(plat::Canvas&);
  void (*sortColumnOrder)();
  void (*determineCornerColumns)();
  void (*computeRequiredStrength)();
  void (*buildWallDirectionLists)();
  void (*computeWallStrength)();
  void (*checkColumnAxialForce)();
  void (*computeFloorRigidity)();
  void (*computeWallWeights)();
  void (*evaluateResults)();
  void (*markRetrofitChanges)();
  void (*collectUsedGridLines)();
  void (*drawFoundations)(plat::Canvas&);
  void (*drawRoofFloors)(plat::Canvas&);
  void (*drawOtherFloorWalls)(plat::Canvas&);
  void (*drawOtherFloorColumns)(plat::Canvas&);
  void (*drawWalls)(plat::Canvas&);
  void (*drawColumns)(plat::Canvas&);
  void (*drawCentreMarkers)(plat::Canvas&);
  void (*drawTexts)(plat::Canvas&);
  void (*drawFreeLines)(plat::Canvas&);
  void (*drawGables)(plat::Canvas&);
  void (*drawFloorSpecs)(plat::Canvas&);
};
extern SheetPaintSteps gSheetPaintSteps;

// The calculation part of a repaint, for the current plan, through gSheetPaintSteps: from the
// column order to the used grid lines. It needs the grid part (the extents and origin lines)
// and no canvas or window; a notice it raises waits for the end of the paint.
void RecomputeCurrentPlan();

// The plan view's clicks end in these, with grid indices.
struct EditFunctions {
  int (*editGridLine)(int p, int q);
  int (*editColumnAt)(int x, int y);
  int (*editWallSegment)(int x1, int y1, int x2, int y2);
  int (*editRoofFloorRect)(int x1, int y1, int x2, int y2);
  int (*editRoofFloorTriangle)(int x1, int y1, int x2, int y2, int x3, int y3);
  int (*editFloorSpecRect)(int x1, int y1, int x2, int y2);
  int (*editFloorSpecTriangle)(int x1, int y1, int x2, int y2, int x3, int y3);
  int (*editTextAt)(int x1, int y1, int x2, int y2);
  int (*editFoundationSegment)(int x1, int y1, int x2, int y2);
  int (*editFreeLine)(int x1, int y1, int x2, int y2);
  int (*editGable)(int x1, int y1, int x2, int y2);
};
extern EditFunctions gEditFunctions;

// A reader of the project file, given the file positioned after its 4-byte magic; true when it
// read the whole file.
using ProjectFileReader = bool (*)(plat::File&);

// The reader of a magic; "yt8" files are read by the importer of their extension. A file whose
// magic and extension no entry takes, or whose reader is absent, is unreadable.
struct ProjectFileReaderEntry {
  std::string_view magic;
  std::string_view extension;  // empty: any
  ProjectFileReader read;
};
constexpr int kProjectFileReaders = 5;
extern ProjectFileReaderEntry gProjectFileReaders[kProjectFileReaders];
