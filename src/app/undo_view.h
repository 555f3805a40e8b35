// Shows the undo ring's state in the main window: 戻る and 進む, and the plan colours; and puts
// the plan sheet behind the element editors' repaint hook.
#pragma once

// Puts the main window's buttons and plan labels behind the ring's view; called once the main
// window's controls exist.
void ConnectUndoRingView();

// Puts the main window's plan sheet behind gInvalidatePlanView.
void ConnectPlanView();
