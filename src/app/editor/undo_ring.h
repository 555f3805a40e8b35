// The undo ring: fifteen snapshots of the current plan's element tables, shared by the three
// plans, restored by the main window's 戻る and 進む buttons.
#pragma once

void Undo();
void Redo();
