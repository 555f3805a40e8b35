// The report's drawings of a document read from arbitrary bytes: every figure type of every
// storey, and the plan, foundation and framing pages, after the calculation of a repaint. Fields
// that a file keeps as read (types, rows, kinds, flags) index constant tables of the drawings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "editor/grid_lines.h"
#include "app/main_steps.h"
#include "model/result_tables.h"
#include "platform/core/controls.h"
#include "platform/core/dialogs.h"
#include "platform/core/display_list.h"
#include "projectfile/project_file.h"
#include "report/figure/plan_figure.h"
#include "report/report_sections.h"
#include "support/headless_program.h"

namespace {

// Every page of a section, as the preview asks for them one after the other.
void DrawEveryPage(ReportPageFunction draw) {
  for (int page = 1; page <= 64 && draw(kPreviewScale, page) == 1; ++page) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static plat::CancellingDialogs quiet(true);  // a damaged file's message is expected here
  plat::SetDialogBackend(&quiet);
  testsupport::StartProgramOnce();
  static plat::Image image(nullptr, "image");
  for (int section = 0; section < kReportSections; ++section) SetPreviewImage(section, &image);

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!ReadProjectFileBytes(bytes, true)) return 0;
  CheckGridAndExtents();
  RecomputeCurrentPlan();
  // Used grid lines as the evaluation leaves them, the first of each direction.
  constexpr int kLines = 16;
  gUsedGridLineCountX[gCurrentPlan] = gUsedGridLineCountY[gCurrentPlan] = kLines;
  for (int i = 0; i < kLines; ++i) gUsedGridLinesX[i] = gUsedGridLinesY[i] = i;

  for (int type : {FigurePlan, FigureGravity, FigureRequiredStrength, FigureFloorRating,
                   FigureFoundation, FigureRigidity, FigureWallQuantity}) {
    for (int storey = 0; storey < kFloors; ++storey) {
      // A canvas of its own for each figure, as a page has: one list of every figure's drawing
      // would grow to many megabytes and cost more than the drawing.
      plat::RecordingCanvas canvas;
      DrawReportPlan(canvas, type, storey, 10.2, 0);
    }
  }
  DrawEveryPage(DrawPlanPage);
  DrawEveryPage(DrawFoundationPage);
  DrawEveryPage(DrawColumnFramePage);
  return 0;
}
