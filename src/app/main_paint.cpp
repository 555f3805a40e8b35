// The plan view's paint pipeline, the work that waits for the end of a paint, and the scale.
#include <string>

#include "app/ABOUT.h"
#include "app/column_order.h"
#include "editor/grid_lines.h"
#include "editor/notices.h"
#include "editor/plan_coords.h"
#include "app/grid_editing.h"
#include "app/main_steps.h"
#include "app/mokuzaiki2012MAIN.h"
#include "app/result_panel_view.h"
#include "app/retrofit_comparison.h"
#include "calc/evaluation/evaluation_steps.h"
#include "calc/strength/strength_steps.h"
#include "elements/corner_columns.h"
#include "elements/element_drawing.h"
#include "model/grid.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/cp932.h"
#include "platform/core/dialogs.h"
#include "platform/core/number.h"
#include "platform/core/typed_number.h"
#include "settings/gaiyou.h"

namespace {

// Dotted lines across the whole sheet, each in the colour of its kind; a kind outside the
// known ones keeps the colour of the line before.
void DrawDottedGridLines(plat::Canvas& canvas) {
  const plat::PaintBox& sheet = mokuzaikiForm->Sheet;
  canvas.pen = {.color = canvas.pen.color,
                .width = 1,
                .style = plat::PenStyle::Dot,
                .mode = plat::PenMode::Copy};
  const auto penFor = [&canvas](int kind) {
    if (kind >= 0 && kind < static_cast<int>(gGridLineColours.size()))
      canvas.pen.color = gGridLineColours[kind];
  };
  for (int i = 0; i < kGridLines; ++i) {
    penFor(gGridKindX[i]);
    const int x = GridXToPixel(i);
    canvas.MoveTo(x, sheet.Top());
    canvas.LineTo(x, sheet.Height());
  }
  for (int j = 0; j < kGridLines; ++j) {
    penFor(gGridKindY[j]);
    const int y = GridYToPixel(j);
    canvas.MoveTo(sheet.Left(), y);
    canvas.LineTo(sheet.Width(), y);
  }
}

// The scales the combo takes, 1/30 .. 1/200, whole.
constexpr plat::FieldRange kScaleField{kScaleDenominatorMin, kScaleDenominatorMax, 0};
constexpr std::u16string_view kScaleFieldName = u"表示サイズ";

// The required strengths of the current plan, without and with snow.
struct RequiredStrengths {
  double plain[kFloors], snow[kFloors];
  bool operator==(const RequiredStrengths&) const = default;
};
RequiredStrengths CurrentRequiredStrengths() {
  RequiredStrengths r;
  for (int f = 0; f < kFloors; ++f) {
    r.plain[f] = gStoreyLoad31[gCurrentPlan][f];
    r.snow[f] = gStoreyLoad41[gCurrentPlan][f];
  }
  return r;
}

// From the required strength to the wall weights. Under the building law the wall weights give
// the required strength only after the wall strength step has read it; when they give another
// one than the pass before, the steps run once more, so that the results of one repaint agree.
void RunStrengthSteps(const SheetPaintSteps& step) {
  for (int pass = 0; pass < 2; ++pass) {
    const RequiredStrengths before = CurrentRequiredStrengths();
    step.computeRequiredStrength();
    step.buildWallDirectionLists();
    step.computeWallStrength();
    step.checkColumnAxialForce();
    step.computeFloorRigidity();
    step.computeWallWeights();
    if (gRequiredStrengthMethod != ReqBuildingLaw || CurrentRequiredStrengths() == before) break;
  }
}

}  // namespace

void RecomputeCurrentPlan() {
  const SheetPaintSteps& step = gSheetPaintSteps;
  ClearResultsAboveTopStoreys();
  RefreshOtherPlans(step);
  step.sortColumnOrder();
  step.determineCornerColumns();
  RunStrengthSteps(step);
  step.evaluateResults();
  step.markRetrofitChanges();
  step.collectUsedGridLines();
  NoteCurrentPlanCalculated();
  if (gBuildingHeightMissing == 1) RaiseNotice(u"建物階高を入力して下さい。", u"建物階高", plat::kMbOk | plat::kMbIconInformation);
}

SheetPaintSteps gSheetPaintSteps = {
    .checkGridAndExtents = CheckGridAndExtents,
    .drawDottedGridLines = DrawDottedGridLines,
    .drawGridLines = DrawGridLines,
    .sortColumnOrder = SortColumnOrder,
    .determineCornerColumns = DetermineCornerColumns,
    .computeRequiredStrength = ComputeRequiredStrength,
    .buildWallDirectionLists = BuildWallDirectionLists,
    .computeWallStrength = ComputeWallStrength,
    .checkColumnAxialForce = CheckColumnAxialForce,
    .computeFloorRigidity = ComputeFloorRigidity,
    .computeWallWeights = ComputeWallWeights,
    .evaluateResults = EvaluateResults,
    .markRetrofitChanges = MarkRetrofitChanges,
    .collectUsedGridLines = CollectUsedGridLines,
    .drawFoundations = DrawFoundations,
    .drawRoofFloors = DrawRoofFloors,
    .drawOtherFloorWalls = DrawOtherFloorWalls,
    .drawOtherFloorColumns = DrawOtherFloorColumns,
    .drawWalls = DrawWalls,
    .drawColumns = DrawColumns,
    .drawCentreMarkers = DrawCentreMarkers,
    .drawTexts = DrawTexts,
    .drawFreeLines = DrawFreeLines,
    .drawGables = DrawGables,
    .drawFloorSpecs = DrawFloorSpecs,
};

void TmokuzaikiForm::SheetPaint(plat::Canvas& canvas) {
  // The first paint after start-up with a file named on the command line only loads it.
  if (gLoadCommandLineFile == 1) {
    gLoadCommandLineFile = 0;
    commandLineLoadDue_ = true;
    return;
  }
  ForgetSheetFeedback();
  Buwagaki.SetEnabled(gModified == 1);
  const SheetPaintSteps& step = gSheetPaintSteps;
  step.checkGridAndExtents();
  step.drawDottedGridLines(canvas);
  step.drawGridLines(canvas);
  // A document not yet derived shows its grid alone.
  if (derivationDue_) return;

  RecomputeCurrentPlan();
  ShowResultPanel(*this);

  // The individually entered foundations show in place of the other storeys' walls (the switch
  // is on at 1 only, as its box shows it).
  if (gUniformFoundation == 0 && gShowOtherFloorWalls != 1) step.drawFoundations(canvas);
  step.drawRoofFloors(canvas);
  step.drawOtherFloorWalls(canvas);
  step.drawOtherFloorColumns(canvas);
  step.drawWalls(canvas);
  step.drawColumns(canvas);
  if (gBalanceMethod == BalanceEccentricity) step.drawCentreMarkers(canvas);
  step.drawTexts(canvas);
  step.drawFreeLines(canvas);
  if (gElementMode == ModeRoofFloor) step.drawRoofFloors(canvas);
  if (gElementMode == ModeGables) step.drawGables(canvas);
  step.drawFloorSpecs(canvas);
  // Entering foundations, the first storey shows them and what stands on them on top.
  if (gCurrentFloor == 0 && gElementMode == ModeFoundations) {
    step.drawFoundations(canvas);
    step.drawOtherFloorWalls(canvas);
    step.drawOtherFloorColumns(canvas);
  }

  if (gFirstPaintPending == 1 && gFirstPaintDone == 0) {
    gFirstPaintDone = 1;
    firstPaintDialogsDue_ = true;
  }
}

void TmokuzaikiForm::SheetAfterPaint() {
  if (startUpDialogOpen_) return;
  // A paint inside a message box's loop leaves its boxes and dialogs for the box's answer, so
  // that they come one after the other and never over it.
  if (plat::MessageBoxOpen()) {
    if (!afterPaintWaiting_) {
      afterPaintWaiting_ = true;
      plat::WhenNoMessageBox([this] {
        afterPaintWaiting_ = false;
        SheetAfterPaint();
      });
    }
    return;
  }
  if (commandLineLoadDue_) {
    commandLineLoadDue_ = false;
    LoadCommandLineFile();
  }
  ShowPendingNotices();
  if (hoverTextDue_) {
    hoverTextDue_ = false;
    RefreshHoverText();
  }
  if (firstPaintDialogsDue_) {
    firstPaintDialogsDue_ = false;
    ShowFirstPaintDialogs();
  }
}

void TmokuzaikiForm::LoadCommandLineFile() {
  startUpDialogOpen_ = true;
  const DocumentRead read = ReadDocumentFile(gCommandLineFile);
  if (read == DocumentRead::Read) {
    CheckPlanRadio();
    CheckGridAndExtents();
    OfferRecentreData();
  }
  // A file its reader refused leaves the empty document, derived like any other.
  if (read != DocumentRead::Unreadable) DeriveDocument();
  startUpDialogOpen_ = false;
  // The load drew nothing: the drawing pass, and with it the first-paint dialogs, follow.
  Sheet.Invalidate();
}

void TmokuzaikiForm::ShowFirstPaintDialogs() {
  startUpDialogOpen_ = true;
  gOutlineAtDocumentStart = 1;
  ShowSettingsDialog(*AboutBox);
  StartDocument();
  gFirstPaintPending = 0;
  startUpDialogOpen_ = false;
}

// The scale the combo shows, its leading number, or 0 when its text is no scale of 30..200.
int TmokuzaikiForm::ScaleOfCombo() const {
  const plat::TypedNumber typed = plat::ReadTypedNumber(SCALE.Text(), kScaleField);
  return typed.reading == plat::TypedReading::Number ? static_cast<int>(typed.value) : 0;
}

void TmokuzaikiForm::ShowScaleInForce() {
  restoringScale_ = true;
  SCALE.SetText(plat::Utf8ToUtf16(std::to_string(gScaleDenominator)));
  restoringScale_ = false;
  settledScale_ = gScaleDenominator;
}

void TmokuzaikiForm::ApplyScale(int scale, SheetSize (*sheetSize)(), int margin) {
  const int oldHeightRange = Sheet.Height() - Gamen.Height() + margin;
  const int oldWidthRange = Sheet.Width() - Gamen.Width() + margin;
  SetPlanScale(scale);
  const SheetSize size = sheetSize();
  gSheetScrollY =
      RescaleScrollPosition(gSheetScrollY, oldHeightRange, size.height - Gamen.Height() + margin);
  gSheetScrollX =
      RescaleScrollPosition(gSheetScrollX, oldWidthRange, size.width - Gamen.Width() + margin);
  SizeSheet(size);
  Gamen.SetVertPosition(gSheetScrollY);
  Gamen.SetHorzPosition(gSheetScrollX);
  gClickCount = 0;
  Sheet.Invalidate();
}

void FitSheetToScale() {
  TmokuzaikiForm& form = *mokuzaikiForm;
  const int scale = form.ScaleOfCombo();
  if (scale == 0) form.ShowScaleInForce();
  form.ApplyScale(scale != 0 ? scale : gScaleDenominator, SheetSizeOfGridSpan, 21);
  form.settledScale_ = gScaleDenominator;
}

// A scale of 30..200 takes effect as it is typed; the combo keeps any other text while the user
// types, until he confirms it.
void TmokuzaikiForm::SCALEChange() {
  if (restoringScale_) return;
  if (const int scale = ScaleOfCombo(); scale != 0) ApplyScale(scale, SheetSizeToLastLine, 0);
}

// A text that is no scale is refused with the one message of a typed number, and the plan goes
// back to the scale in force before the typing (which took the scales typed on the way), shown
// in the combo again, selected for retyping; a cleared combo just shows it again.
void TmokuzaikiForm::SCALEConfirm() {
  const std::u16string text = SCALE.Text();
  if (const int scale = ScaleOfCombo(); scale != 0) {
    settledScale_ = scale;
    return;
  }
  const plat::TypedNumber typed = plat::ReadTypedNumber(text, kScaleField);
  if (typed.reading != plat::TypedReading::Empty) {
    plat::ShowMessage(plat::TypedNumberRefusal(kScaleFieldName, text, typed.reading, kScaleField),
                      plat::kTypedNumberCaption, plat::kMbOk | plat::kMbIconWarning);
  }
  if (gScaleDenominator != settledScale_) ApplyScale(settledScale_, SheetSizeToLastLine, 0);
  ShowScaleInForce();
  SCALE.SetFocus();
  SCALE.SelectAll();
}
