// The undo ring: fifteen snapshots of the current plan's element tables, kept in plan slots
// 3..17 of the element tables and restored by the main window's 戻る and 進む buttons; and the
// bulk moves of whole storeys between plans that the copy dialog makes.
#pragma once

#include "platform/core/canvas.h"

// Bits of CopyPlanSlot's flags.
enum CopyPlanFlags { CopySwap = 1, CopyKeepPlanSettings = 2 };

// Copies (or, with CopySwap, exchanges) the element tables of the storeys in floorMask (bit 0 is
// １階) from one plan slot to another. Between two plans the per-plan settings (storeys, weights,
// areas, storey heights) go along unless CopyKeepPlanSettings is set.
void CopyPlanSlot(int srcSlot, int dstSlot, int flags, int floorMask);

// Stores the current plan as the newest snapshot; called once before an edit changes a table.
void PushUndo();
// Back to the previous snapshot, keeping the present state for Redo; and forward again.
void Undo();
void Redo();

// Forgets every snapshot. A snapshot holds grid indices and one plan's drawing: once the lines
// are renumbered, or the ring would restore into another plan, its snapshots would put elements
// on the wrong lines or one plan's drawing into another, so the ring starts afresh instead.
void ClearUndoRing();

// Whether 戻る or 進む leads to a snapshot.
bool CanUndo();
bool CanRedo();

// Empty the current storey of the current plan; clear the strength elements of its walls.
void ClearCurrentFloor();
void ClearWallReinforcement();

// The colour beside a plan's radio: by roof and wall weights in the city edition's precise
// method 1, else by the building's weight class.
plat::Color PlanRadioColour(int plan);

// What the ring shows of itself in the main window, put in by the main window: the state of
// 戻る and 進む, and the plan colours after settings moved between plans. Null: nothing shown.
struct UndoRingView {
  void (*enableBack)(bool enabled);
  void (*enableForward)(bool enabled);
  void (*showPlanColour)(int plan, plat::Color colour);
};
extern UndoRingView gUndoRingView;
