// A document for the plan figure alone: a grid, extents and element tables of plan 0 set by
// hand, result tables zeroed, and the figure recorded on a canvas.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/display_list.h"
#include "report/figure/plan_figure.h"
#include "report/page/print_header.h"
#include "support/empty_document.h"

// Puts the plan figure's global inputs into a known state, draws the figure on a recording canvas
// and searches the recorded operations. SetUp runs before each test. The test then adds walls or
// columns and adjusts the globals, and Draw returns a display list whose operations the static
// helpers pick out by kind, text or predicate. The model is global, so what a test changes stays
// in force between its Draw calls.
class FigureTest : public ::testing::Test {
 protected:
  // The empty document comes first, because the assignments after it would otherwise be made on
  // the previous test's model. A derived fixture has to call this before adding its own elements.
  void SetUp() override {
    testsupport::StartFromEmptyDocument();
    gOriginLineX = gOriginLineY = 0;
    std::memset(gWallResults, 0, sizeof gWallResults);
    std::memset(gColumnResults, 0, sizeof gColumnResults);
    std::memset(gColumnAxialResults, 0, sizeof gColumnAxialResults);
    std::memset(gGridNodeCodes, 0, sizeof gGridNodeCodes);
    gCurrentPlan = 0;
    gTopFloor[0] = 1;
    gGridNaming = 3;
    gDiagnosisMethod = MethodPrecise1;
    gRequiredStrengthMethod = ReqStrengthTable;
    gBalanceMethod = BalanceEccentricity;
    gOtherElementsBasis = 0;
    gColumnHardwareMethod = 0;
    gShowColumnNValue = 1;
    gShowRetrofitPlaces = 1;
    gShowRetrofitCaution = 1;
    gSnowFactor = 0, gSnowCase = 0;
    gPrintFitFactor = 1;
    Grid(13, 13, 1.0);
  }

  // Lines at `module` spacing, all main lines, with the extents over all of them.
  void Grid(int linesX, int linesY, double module) {
    ResetGrid();
    for (int i = 0; i < kGridLines; ++i) {
      gGridX[i] = gGridY[i] = i * module;
      gGridKindX[i] = gGridKindY[i] = GridLineMain;
    }
    // Both groups of four hold first and last line indices, so 13 lines give 0 to 12. Lines beyond
    // the extents still have positions, since the loop fills the whole grid.
    const int extents[kExtentEntries] = {0, linesX - 1, 0, linesY - 1,
                                         0, linesX - 1, 0, linesY - 1};
    std::memcpy(gAllExtents, extents, sizeof extents);
  }

  plat::DisplayList Draw(int type, int storey = 0, int pageNumber = 1, double scale = 10.2) {
    plat::RecordingCanvas canvas;
    // Scale and page number are passed here in the opposite order to Draw's own parameters.
    DrawReportPlan(canvas, type, storey, scale, pageNumber);
    return canvas.Take();
  }

  // Matches keep their recorded order, so tests can check what is drawn before what by index.
  static std::vector<const plat::DisplayOp*> Ops(
      const plat::DisplayList& list, const std::function<bool(const plat::DisplayOp&)>& match) {
    std::vector<const plat::DisplayOp*> ops;
    for (const plat::DisplayOp& op : list.ops) {
      if (match(op)) ops.push_back(&op);
    }
    return ops;
  }
  static std::vector<const plat::DisplayOp*> Texts(const plat::DisplayList& list,
                                                   std::u16string_view text) {
    return Ops(list, [text](const plat::DisplayOp& op) {
      return op.kind == plat::DisplayOpKind::Text && op.text == text;
    });
  }
  static std::vector<const plat::DisplayOp*> OfKind(const plat::DisplayList& list,
                                                    plat::DisplayOpKind kind) {
    return Ops(list, [kind](const plat::DisplayOp& op) { return op.kind == kind; });
  }

  // Only a number leaves this call, so unlike Ops it can take a temporary list straight from Draw.
  static size_t CountOps(const plat::DisplayList& list,
                         const std::function<bool(const plat::DisplayOp&)>& match) {
    return Ops(list, match).size();
  }
  static size_t CountTexts(const plat::DisplayList& list, std::u16string_view text) {
    return Texts(list, text).size();
  }
  // The ops point into the list: a list that dies with the expression is refused.
  static void Ops(plat::DisplayList&&, const std::function<bool(const plat::DisplayOp&)>&) = delete;
  static void Texts(plat::DisplayList&&, std::u16string_view) = delete;
  static void OfKind(plat::DisplayList&&, plat::DisplayOpKind) = delete;

  // Writes to plan 0 whatever gCurrentPlan says. Fields not set here stay zero.
  WallRecord& AddWall(int storey, int x1, int y1, int x2, int y2) {
    WallRecord w{};
    w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2;
    w.deterioration = DeteriorationNone;
    AppendRecord(gWalls[0][storey], gWallCount[0][storey], w);
    // Refers to the stored record, not the local copy, so a test can alter the wall between
    // drawings.
    return gWalls[0][storey][gWallCount[0][storey] - 1];
  }
  // The coordinates are grid line indices, not lengths; like AddWall, it fills plan 0 and returns
  // the stored record.
  ColumnRecord& AddColumn(int storey, int x, int y) {
    ColumnRecord c{};
    c.x = x, c.y = y, c.kind = ColumnPost, c.deterioration = DeteriorationNone;
    AppendRecord(gColumns[0][storey], gColumnCount[0][storey], c);
    return gColumns[0][storey][gColumnCount[0][storey] - 1];
  }
};
