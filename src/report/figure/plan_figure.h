// The plan figure of the report: one storey of the current plan drawn framed and to scale on a
// page, with the layers that the calling section asks for.
#pragma once

#include "platform/core/canvas.h"

enum PlanFigureType : int {
  FigurePlan = 0,              // 平面図: the full figure, 150 mm
  FigureGravity = 1,           // 重心
  FigureRequiredStrength = 2,  // 必要耐力
  FigureFloorRating = 4,       // 床耐力
  FigureFoundation = 5,        // 基礎, always the ground storey
  FigureRigidity = 6,          // 剛心･偏心率
  FigureWallQuantity = 7,      // 壁量計算
};

// Draws the figure of `storey` of gCurrentPlan with its frame's corner 20 mm from the page's top
// left. scale: output units per millimetre; pageNumber 0 (printing) adds the scale note.
void DrawReportPlan(plat::Canvas& canvas, int figureType, int storey, double scale, int pageNumber);

// Output units per metre of a drawing that fits `span` metres into `frame` units, never more than
// 20 mm per metre (also for an empty or collapsed span).
double FigureUnitsPerMetre(double frame, double span, double scale);

// The larger of the X and the Y extent, in metres, of an extents block's index ranges starting at
// `first` (kExtentMinX for the whole drawing, kWallExtentMinX for the walls).
double ExtentSpan(int first);

// The brace marks of the plan figure on a horizontal wall from x1 to x2 at y (output units) with
// a band of `halfWidth`, as the plan page's legend shows them.
void DrawBraceSample(plat::Canvas& canvas, int braceItem, int braceEnd, int braceDirection,
                     double x1, double x2, double y, double halfWidth);
