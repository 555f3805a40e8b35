// The undo ring: fifteen snapshots of the current plan's element tables, shared by the three
// plans, restored by the main window's 戻る and 進む buttons.
#pragma once

// Bits of CopyPlanSlot's flags.
enum CopyPlanFlags { CopySwap = 1, CopyKeepPlanSettings = 2 };

// Copies (or, with CopySwap, exchanges) the element tables of the storeys in floorMask (bit 0 is
// １階) from one plan slot to another.
void CopyPlanSlot(int srcSlot, int dstSlot, int flags, int floorMask);

// Stores the current plan as the newest snapshot; called once before an edit changes a table.
void PushUndo();
void Undo();
void Redo();
