// The program's data as a fresh run of the program holds it, taken once before the first test and
// put back at the start of a test: what an earlier test in the same process left behind (a
// setting, the building data and weights, records past the counts, results, the catalogue) never
// reaches the next test. Starting a new document is no substitute, since it keeps the building
// data and weights.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "model/catalogue_tables.h"
#include "model/deterioration.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "app/axis.h"
#include "calc/evaluation/result_panel.h"
#include "calc/strength/strength_steps.h"
#include "editor/undo_ring.h"
#include "elements/Dhashira.h"
#include "elements/DhashiraChange.h"
#include "elements/Dkabe.h"
#include "elements/DkabeChange.h"
#include "elements/Dkiso.h"
#include "elements/Dsen.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukachange.h"
#include "elements/Dyukashiyou.h"
#include "report/Dprint.h"
#include "report/Ohoukokusho.h"
#include "report/page/print_header.h"

namespace testsupport {

class FreshProcessData : public ::testing::Environment {
 public:
  // Before the first test of the first repetition only: later ones start after tests have run.
  void SetUp() override {
    if (kept_.empty()) ForEachGlobal([](auto&... v) { (Take(v), ...); });
  }

  static void Restore() {
    for (Kept& kept : kept_) {
      if (std::memcmp(kept.at, kept.bytes.data(), kept.bytes.size()) != 0) {
        std::memcpy(kept.at, kept.bytes.data(), kept.bytes.size());
      }
    }
    // The result tables start all zero, the result panel as it is made.
    ClearResultTables();
    gResultPanel = {};
  }

 private:
  struct Kept {
    void* at;
    std::vector<std::byte> bytes;
  };
  static inline std::vector<Kept> kept_;

  template <class T>
  static void Take(T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::byte*>(&v);
    kept_.push_back({&v, {bytes, bytes + sizeof v}});
  }

  template <class F>
  static void ForEachGlobal(F each) {
    // The settings, the building data and weights, the outline and the survey.
    each(gOperatingMode, gDiagnosisMethod, gRequiredStrengthMethod, gBalanceMethod,
         gEvaluationMethod, gOtherElementsBasis, gVerificationDeterioration, gWallQuantityEnabled,
         gVerificationEnabled, gSpareSetting, gMethod2ColumnRule, gBuildingUse, gGarage, gBasement,
         gStructureType, gMixedStructure, gTopFloor, gAtticStorage, gWeightClass, gRoofWallSpec,
         gPartWeights, gLawAreas, gStoreyHeights, gUnitLoads, gFoundationConstruction,
         gFoundationCracks, gFootingTie, gFoundationClass, gUniformFoundation, gFloorMaterial,
         gHorizontalBraces, gLargeVoid, gUniformFloorSpec, gGroundClass, gVerySoftGround,
         gSnowFactor, gZoneFactor, gSnowCase, gRetrofitDeteriorationRule,
         gDistinguishBraceDirection, gSlantedWallRule, gJointClassRule, gGravityCentreRule,
         gWallStrengthStandard, gNValueMultiplierRule, gEavesColumnRule, gOpeningWallStrengthRule,
         gWeakWallReductionRule, gSolidWallNoStrengthRule, gColumnHardwareMethod,
         gEccentricityOptions, gResultPanelSwitch, gForceNoticeAtWallEnds, gShowColumnNValue,
         gShowRetrofitPlaces, gShowOtherFloorWalls, gShowBeamStress, gShowWallElements,
         gShowWallStrength, gShowWallReduction, gShowRetrofitCaution, gGridNaming,
         gManualFloorAreaFlag, gManualFloorAreas, gManualRegionAreas);
    each(gBuildingName, gCoverHonorific, gBuildingLotAddress, gDesignerName, gNotDwelling,
         gDisplayedUse, gCompletionYears, gCompletionMonths, gCompletionDays, gExtensionDone,
         gCompletionUnknown, gBuildingUseOther, gClientAddress, gClientName, gClientPhone,
         gOwnerAddress, gOwnerPhone, gBuildingAddress, gFoundationNote, gCrackLocations,
         gCrackCauses, gCrackCauseNote, gRoofDeterioration, gGutterDeterioration,
         gDownpipeDeterioration, gOuterWallDeterioration, gExposedFrameDeterioration,
         gBalconyPresent, gBalconyHandrailDeterioration, gBalconyJointDeterioration,
         gBalconyDrainDeterioration, gInnerWallDeterioration, gBathFinish, gBathDeterioration,
         gBathTileCracks, gBathOtherDamage, gFloorSurfaceDeterioration, gCorridorDeterioration,
         gUnderfloorDeterioration, gRoofFinish, gRoofDeteriorationPlace, gRoofDeteriorationState,
         gOuterWallBase, gOuterWallFinish, gOuterWallDeteriorationPlace,
         gOuterWallDeteriorationState, gBalconyMaterial, gInnerWallBase, gInnerWallFinish,
         gInnerWallDeteriorationPlace, gInnerWallDeteriorationState);
    // The element records, with what lies past their counts.
    each(gColumnCount, gColumns, gColumnSwap, gWallCount, gWalls, gWallSwap, gReservedSegmentCount,
         gReservedSegments, gReservedSegmentSwap, gGableCount, gGables, gGableSwap,
         gRoofFloorRectCount, gRoofFloorRects, gRoofFloorRectSwap, gRoofFloorTriCount,
         gRoofFloorTris, gRoofFloorTriSwap, gFloorSpecRectCount, gFloorSpecRects,
         gFloorSpecRectSwap, gFloorSpecTriCount, gFloorSpecTris, gFloorSpecTriSwap, gTextCount,
         gTexts, gTextSwap, gFoundationCount, gFoundations, gFoundationSwap, gFreeLineCount,
         gFreeLines, gFreeLineSwap, gLegacySegmentCount, gLegacySegments, gLegacySegmentSwap,
         gColumnOrder);
    // The editing state, the file's name and the undo marks.
    each(gCurrentPlan, gCurrentFloor, gElementMode, gGridEditMode, gClickCount, gFirstPointX,
         gFirstPointY, gSecondPointX, gSecondPointY, gSnapX, gSnapY, gRubberBandPixels, gHoverKind,
         gHoverIndex, gHoverTriIndex, gHoverPixels, gHoverColumnPixel, gModified,
         gOutlineAtDocumentStart, gLoadCommandLineFile, gFirstPaintPending, gFirstPaintDone,
         gScaleDenominator, gPixelsPerMetre, gSheetScrollX, gSheetScrollY, gUndoTop, gUndoMarks,
         gPreviewTabPage, gPreviewTabPageCount, gFileName, gCaptionText, gCommandLineFile);
    // The grid, the deterioration points and the catalogue.
    each(gGridCountX, gGridCountY, gGridX, gGridY, gGridKindX, gGridKindY, gGridLabelX,
         gGridLabelY, gOriginLineX, gOriginLineY, gModule, gAllExtents, gPlanExtents,
         gGridWarningArmed);
    each(gDeteriorationExistPoints, gDeteriorationDegradePoints, gRetrofitExistPoints,
         gRetrofitDegradePoints, gDeteriorationTotals, gDeteriorationFactor,
         gRetrofitDeteriorationFactor);
    each(gClayWallElements, gBraceElements, gBoardElements, gClayWallElementsEdit,
         gBraceElementsEdit, gBoardElementsEdit, gFloorSpecNames, gFloorSpecMultipliers,
         gHiuchiSpecNames, gHiuchiSpecMultipliers);
    // What the forms keep between uses: the new elements' values, the answers of the element
    // dialogs, the axis dialog, the printing and preview choices, the undo ring.
    each(gNewFoundationType, gNewWall, gWallToolScale, gWallToolWide, gWallEdit, gWallDialogIndex,
         gWallDialogResult, gWallChangeStored, gColumnEdit, gColumnDialogResult, gNewLineStyle,
         gNewLineColor, gFreeLineOffsetOn, gNewLineOffsets, gNewFloorSpec, gNewHorizontalBrace,
         gNewGableShape, gNewGableWeight, gNewGableUnitWeight, gNewGableSlope, gNewGableHeight,
         gRoofFloorDialogIndex, gRoofFloorDialogResult, gRoofFloorDialogShape, gRoofFloorEdit,
         gNewColumn, gNewColumnDeterioration, gNewRoofFloorType, gNewRoofFloorOutside,
         gNewRoofFloorWeight, gNewRoofFloorLiveLoad, gNewRoofFloorExtraLoad, gNewRoofFloorSlope,
         gNewRoofFloorUnitWeight, gRoofFloorDialogTarget);
    each(gAxisOldInterval, gAxisNewValue, gAxisResult, gPrintFitFactor, gPrintPages,
         gPrinterSetupDone, gPreviewZoom, gPreviewTab, gBuildingHeightMissing,
         gUndoRingView);
  }
};

// Registered once for the whole process, before the first test.
inline ::testing::Environment* const kFreshProcessData =
    ::testing::AddGlobalTestEnvironment(new FreshProcessData);

}  // namespace testsupport
