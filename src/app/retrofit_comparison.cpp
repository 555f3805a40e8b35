/*
 * Keeps each plan's stored results in step with its tables by comparing 64-bit hashes.
 * FingerprintOf condenses a plan's records, the shared grid and the settings into one number, and
 * gCalculatedFrom holds the number from the plan's last calculation. RefreshOtherPlans has to run
 * before the current plan is calculated and NoteCurrentPlanCalculated after it, so that the note
 * matches the results once another plan becomes current.
 */
#include "app/retrofit_comparison.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <span>
#include <vector>

#include "app/main_steps.h"
#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"

namespace {

// A hash of what a plan's comparison results are computed from, word by word.
class Fingerprint {
 public:
  template <class T>
  void Add(const T* data, int count) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    std::size_t size = sizeof(T) * static_cast<std::size_t>(count > 0 ? count : 0);
    for (; size >= 8; size -= 8, bytes += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes, 8);
      Mix(word);
    }
    // The tail goes in byte by byte: 12 bytes make one word and four single bytes, a lone 4-byte
    // int just four bytes.
    for (; size > 0; --size) Mix(*bytes++);
  }
  // An array passed here is T as a whole, so f.Add(gGridX) hashes all its elements, not just the
  // first.
  template <class T>
  void Add(const T& value) {
    Add(&value, 1);
  }
  std::uint64_t value() const { return h_; }

 private:
  void Mix(std::uint64_t w) {
    // The shifted copies of h_ make the order of the words matter, so two swapped records count as
    // a change.
    h_ ^= w + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2);
    h_ *= 0xFF51AFD7ED558CCDull;
  }
  std::uint64_t h_ = 0xCBF29CE484222325ull;
};

template <class Record, int Capacity>
void AddTable(Fingerprint& f, const int (&count)[kPlanSlots][kFloors],
              const Record (&table)[kPlanSlots][kFloors][Capacity], int plan) {
  for (int floor = 0; floor < kFloors; ++floor) {
    // The count goes in as stored, while the records read are capped at Capacity to stay inside
    // the table. Hashing it per storey also tells apart the same records split differently between
    // floors.
    f.Add(count[plan][floor]);
    f.Add(table[plan][floor], count[plan][floor] < Capacity ? count[plan][floor] : Capacity);
  }
}

// Whatever the steps read has to be added here: an input left out could change without the plan
// being calculated again.
std::uint64_t FingerprintOf(int plan) {
  Fingerprint f;
  AddTable(f, gWallCount, gWalls, plan);
  AddTable(f, gColumnCount, gColumns, plan);
  AddTable(f, gRoofFloorRectCount, gRoofFloorRects, plan);
  AddTable(f, gRoofFloorTriCount, gRoofFloorTris, plan);
  AddTable(f, gFoundationCount, gFoundations, plan);
  AddTable(f, gGableCount, gGables, plan);
  f.Add(gTopFloor[plan]), f.Add(gAtticStorage[plan]), f.Add(gWeightClass[plan]);
  f.Add(gRoofWallSpec[plan]), f.Add(gPartWeights[plan]), f.Add(gStoreyHeights[plan]);
  f.Add(gGridX), f.Add(gGridY), f.Add(gOriginLineX), f.Add(gOriginLineY);
  f.Add(gClayWallElements), f.Add(gBraceElements), f.Add(gBoardElements);
  f.Add(gUnitLoads), f.Add(gLawAreas);
  for (const int setting :
       {gOperatingMode, gDiagnosisMethod, gRequiredStrengthMethod, gBalanceMethod,
        gEvaluationMethod, gOtherElementsBasis, gMethod2ColumnRule, gBuildingUse,
        gMixedStructure, gFoundationConstruction, gFoundationClass, gUniformFoundation,
        gGroundClass, gVerySoftGround, gRetrofitDeteriorationRule, gDistinguishBraceDirection,
        gSlantedWallRule, gJointClassRule, gGravityCentreRule, gWallStrengthStandard,
        gNValueMultiplierRule, gEavesColumnRule, gOpeningWallStrengthRule,
        gWeakWallReductionRule, gSolidWallNoStrengthRule, gColumnHardwareMethod,
        gEccentricityOptions, gManualFloorAreaFlag})
    f.Add(setting);
  f.Add(gSnowFactor), f.Add(gZoneFactor);
  f.Add(gManualFloorAreas[plan]);
  for (const auto& regionAreas : gManualRegionAreas) f.Add(regionAreas[plan]);
  return f.value();
}

// What each plan's results were last computed from; 0 before its first calculation.
std::uint64_t gCalculatedFrom[kPlans];

bool RetrofitPlansHaveWalls() {
  for (int plan = 1; plan < kPlans; ++plan)
    for (int floor = 0; floor < kFloors; ++floor)
      if (gWallCount[plan][floor] > 0) return true;
  return false;
}

}  // namespace

void CalculateComparedPlan(const SheetPaintSteps& step, int plan) {
  // The steps work on the current plan: the plan is made current for them. The current plan's
  // own calculation follows and rewrites whatever is not kept per plan.
  const int current = gCurrentPlan;
  gCurrentPlan = plan;
  step.sortColumnOrder();
  step.determineCornerColumns();
  step.computeRequiredStrength();
  step.buildWallDirectionLists();
  step.computeWallStrength();
  step.checkColumnAxialForce();
  gCurrentPlan = current;
  // Hashed after the steps, so that anything they write into the hashed tables is already included
  // and does not look like a change next time.
  gCalculatedFrom[plan] = FingerprintOf(plan);
}

void RefreshOtherPlans(const SheetPaintSteps& step) {
  if (!RetrofitPlansHaveWalls()) return;
  for (int plan = 0; plan < kPlans; ++plan) {
    // An edited wall changes only its own plan's hash, but a moved grid line changes every plan's,
    // so both plans that are not current are then calculated again.
    if (plan != gCurrentPlan && FingerprintOf(plan) != gCalculatedFrom[plan])
      CalculateComparedPlan(step, plan);
  }
}

void WithEveryPlanCalculated(const SheetPaintSteps& step, const std::function<void()>& show) {
  const ResultTablesCopy kept;
  std::uint64_t notes[kPlans];
  std::copy(std::begin(gCalculatedFrom), std::end(gCalculatedFrom), notes);

  for (int plan = 0; plan < kPlans; ++plan)
    if (plan != gCurrentPlan) CalculateComparedPlan(step, plan);
  // The current plan's evaluation takes every plan's ratios.
  RecomputeCurrentPlan();
  show();

  // Results and notes go back together: new notes beside the old results would make
  // RefreshOtherPlans skip a plan whose results are out of date.
  kept.PutBack();
  std::copy(std::begin(notes), std::end(notes), gCalculatedFrom);
}

// Without retrofit walls nothing is compared; a plan not noted is only calculated once more.
void NoteCurrentPlanCalculated() {
  if (gCurrentPlan < 0 || gCurrentPlan >= kPlans || !RetrofitPlansHaveWalls()) return;
  gCalculatedFrom[gCurrentPlan] = FingerprintOf(gCurrentPlan);
}

void ForgetCalculatedPlans() {
  std::fill(std::begin(gCalculatedFrom), std::end(gCalculatedFrom), 0);
}
