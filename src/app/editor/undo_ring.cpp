#include "app/editor/undo_ring.h"

// The ring keeps no snapshots yet, so there is nothing to restore.
void Undo() {}
void Redo() {}
