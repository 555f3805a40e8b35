/*
 * Keeps snapshots of the current plan in the slots from kUndoSlotBase on and steps through them.
 * gUndoTop is the position of the present state: PushUndo stores it there and moves one on, while
 * Undo and Redo move one back or forward and copy that slot into the plan. gUndoMarks tells which
 * positions hold a snapshot. All copying goes through CopyPlanSlot, which also serves moves
 * between real plans.
 */
#include "editor/undo_ring.h"

#include <algorithm>
#include <utility>

#include "editor/element_tables.h"
#include "model/settings.h"

UndoRingView gUndoRingView = {nullptr, nullptr, nullptr};

namespace {

constexpr int kNoSnapshot = -1;
constexpr plat::Color kRoofWallSpecColours[4] = {0xFFFFD0, 0xD0D0AA, 0xD0FFD0, 0xAAD0AA};

// The plan whose drawing the ring's snapshots hold.
int gUndoPlan = 0;

// The second remainder is for negative positions: with 15 slots, -1 % 15 is -1, and adding 15
// gives 14.
int RingPosition(int position) { return (position % kUndoSlots + kUndoSlots) % kUndoSlots; }

bool HoldsSnapshot(int position) { return gUndoMarks[RingPosition(position)] != kNoSnapshot; }

void EnableBack(bool enabled) {
  if (gUndoRingView.enableBack) gUndoRingView.enableBack(enabled);
}

void EnableForward(bool enabled) {
  if (gUndoRingView.enableForward) gUndoRingView.enableForward(enabled);
}

bool IsPlanSlot(int slot) { return slot >= 0 && slot < kPlans; }

// Copies a setting of one plan to another, or exchanges the two.
template <typename T>
void MoveSetting(T& from, T& to, bool swap) {
  if (swap) {
    std::swap(from, to);
  } else {
    to = from;
  }
}

void MovePlanSettings(int src, int dst, bool swap) {
  MoveSetting(gTopFloor[src], gTopFloor[dst], swap);
  MoveSetting(gAtticStorage[src], gAtticStorage[dst], swap);
  MoveSetting(gWeightClass[src], gWeightClass[dst], swap);
  MoveSetting(gRoofWallSpec[src], gRoofWallSpec[dst], swap);
  for (auto& row : gLawAreas) MoveSetting(row[src], row[dst], swap);
  for (int floor = 0; floor < kFloors; ++floor)
    MoveSetting(gStoreyHeights[src][floor], gStoreyHeights[dst][floor], swap);
  for (int part = 0; part < kWeightParts; ++part)
    MoveSetting(gPartWeights[src][part], gPartWeights[dst][part], swap);
}

void ShowPlanColours() {
  if (!gUndoRingView.showPlanColour) return;
  for (int plan = 0; plan < kPlans; ++plan) gUndoRingView.showPlanColour(plan, PlanRadioColour(plan));
}

// A copy moves only the records in use; an exchange moves whole storeys through the kind's swap
// buffer, so that the free records travel too.
void MoveStorey(int src, int dst, int floor, bool swap) {
  ForEachElementTable([&](auto& records, auto& counts, auto& buffer) {
    auto& from = records[src][floor];
    auto& to = records[dst][floor];
    if (swap) {
      std::swap(counts[src][floor], counts[dst][floor]);
      // The target goes into the buffer first, because the next line overwrites it.
      std::copy(std::begin(to), std::end(to), std::begin(buffer));
      std::copy(std::begin(from), std::end(from), std::begin(to));
      std::copy(std::begin(buffer), std::end(buffer), std::begin(from));
    } else {
      constexpr int kCapacity = std::extent_v<std::remove_reference_t<decltype(from)>>;
      // The same number is stored as the count and used as the copy length, so the target's count
      // matches the records it received. Records beyond it keep their old contents.
      const int used = RecordsInUse<kCapacity>(counts[src][floor]);
      counts[dst][floor] = used;
      std::copy(std::begin(from), std::begin(from) + used, std::begin(to));
    }
  });
}

void SaveSnapshot(int position) {
  gUndoMarks[position] = position;
  // Mask 7 sets bits 0 to 2, the three lowest storeys. A ring slot is not a plan, so the per-plan
  // settings are no part of a snapshot and undo does not bring them back.
  CopyPlanSlot(gCurrentPlan, kUndoSlotBase + position, 0, 7);
}

void RestoreSnapshot(int position) {
  if (HoldsSnapshot(position)) CopyPlanSlot(kUndoSlotBase + position, gCurrentPlan, 0, 7);
}

// The ring belongs to one plan at a time: when another plan has become current, the ring is
// emptied for it. True when it was.
bool EmptyRingIfPlanChanged() {
  if (gUndoPlan == gCurrentPlan) return false;
  ClearUndoRing();
  gUndoPlan = gCurrentPlan;
  return true;
}

}  // namespace

plat::Color PlanRadioColour(int plan) {
  if (gOperatingMode == OperatingModeCity && gDiagnosisMethod == MethodPrecise1)
    return kRoofWallSpecColours[std::clamp(gRoofWallSpec[plan], 0, 3)];
  return gWeightClassColours[std::clamp(gWeightClass[plan], 0, 2)];
}

void CopyPlanSlot(int srcSlot, int dstSlot, int flags, int floorMask) {
  if (srcSlot < 0 || srcSlot >= kPlanSlots || dstSlot < 0 || dstSlot >= kPlanSlots) return;
  const bool swap = (flags & CopySwap) != 0;
  if (IsPlanSlot(srcSlot) && IsPlanSlot(dstSlot) && (flags & CopyKeepPlanSettings) == 0) {
    MovePlanSettings(srcSlot, dstSlot, swap);
    ShowPlanColours();
  }
  for (int floor = 0; floor < kFloors; ++floor) {
    // A mask of 5 (binary 101) moves the first and the third storey and leaves the second alone.
    if (floorMask & (1 << floor)) MoveStorey(srcSlot, dstSlot, floor, swap);
  }
}

void PushUndo() {
  // The result can be ignored here: an emptied ring starts at position 0 and takes the snapshot
  // like any other.
  EmptyRingIfPlanChanged();
  gUndoTop = RingPosition(gUndoTop);
  SaveSnapshot(gUndoTop);
  gUndoTop = RingPosition(gUndoTop + 1);
  // Two empty positions fence the ring: the first ends the way forward, the second the way back.
  gUndoMarks[gUndoTop] = kNoSnapshot;
  gUndoMarks[RingPosition(gUndoTop + 1)] = kNoSnapshot;
  EnableBack(true);
  EnableForward(false);
}

void Undo() {
  if (EmptyRingIfPlanChanged()) return;
  gUndoTop = RingPosition(gUndoTop);
  // Saving the present state here is what lets Redo return to it. After a clear and two pushes the
  // top is 2: Undo saves at 2 and restores 1; the next Undo saves at 1, restores 0, finds position
  // 14 empty and disables the way back.
  SaveSnapshot(gUndoTop);
  gUndoTop = RingPosition(gUndoTop - 1);
  RestoreSnapshot(gUndoTop);
  if (!HoldsSnapshot(gUndoTop - 1)) EnableBack(false);
  EnableForward(true);
}

void Redo() {
  if (EmptyRingIfPlanChanged()) return;
  // Nothing is saved first, since the position being left already holds the state that was
  // restored from it.
  gUndoTop = RingPosition(gUndoTop + 1);
  RestoreSnapshot(gUndoTop);
  if (!HoldsSnapshot(gUndoTop + 1)) EnableForward(false);
  EnableBack(true);
}

void ClearUndoRing() {
  gUndoTop = 0;
  // Only the marks are reset; the records stay in their slots but can no longer be reached.
  std::fill(std::begin(gUndoMarks), std::end(gUndoMarks), kNoSnapshot);
  gUndoPlan = gCurrentPlan;
  EnableBack(false);
  EnableForward(false);
}

bool CanUndo() { return HoldsSnapshot(gUndoTop - 1) && gUndoPlan == gCurrentPlan; }

bool CanRedo() { return HoldsSnapshot(gUndoTop + 1) && gUndoPlan == gCurrentPlan; }

void ClearCurrentFloor() {
  // Zero counts are enough to empty the storey; the records themselves are not wiped. No snapshot
  // is taken here, so a caller that wants this to be undoable calls PushUndo first.
  ForEachElementTable([](auto&, auto& counts, auto&) { counts[gCurrentPlan][gCurrentFloor] = 0; });
}

// The walls stay with their openings, heights and weights; only what gives them strength goes.
void ClearWallReinforcement() {
  const int used = RecordsInUse<kMaxWalls>(gWallCount[gCurrentPlan][gCurrentFloor]);
  for (int i = 0; i < used; ++i) {
    WallRecord& wall = gWalls[gCurrentPlan][gCurrentFloor][i];
    wall.brace = 0;
    wall.clayWall = 0;
    wall.boardLeft = 0;
    wall.boardRight = 0;
  }
}
