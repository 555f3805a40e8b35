// Shows the undo ring's state in the main window: 戻る and 進む, and the plan colours.
#pragma once

// Puts the main window's buttons and plan labels behind the ring's view; called once the main
// window's controls exist.
void ConnectUndoRingView();

// Lets the element units ask for a repaint of the plan view.
void ConnectPlanView();
