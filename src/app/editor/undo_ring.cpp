#include "app/editor/undo_ring.h"

// The ring keeps no snapshots yet, so there is nothing to store or restore.
void CopyPlanSlot(int, int, int, int) {}
void PushUndo() {}
void Undo() {}
void Redo() {}
