/*
 * Fills the hooks of the undo ring and the element editors with lambdas that look up the main
 * window at each call and do nothing once it is gone.
 */
#include "app/undo_view.h"

#include "editor/plan_view.h"
#include "editor/undo_ring.h"
#include "app/mokuzaiki2012MAIN.h"

namespace {

// The main window while it lives: the ring may still run after the forms are gone.
TmokuzaikiForm* LiveMainWindow() {
  return mokuzaikiForm && plat::App().MainForm() == mokuzaikiForm ? mokuzaikiForm : nullptr;
}

}  // namespace

void ConnectUndoRingView() {
  gUndoRingView.enableBack = [](bool enabled) {
    if (TmokuzaikiForm* form = LiveMainWindow()) form->Bmodoru.SetEnabled(enabled);
  };
  gUndoRingView.enableForward = [](bool enabled) {
    if (TmokuzaikiForm* form = LiveMainWindow()) form->Bsusumu.SetEnabled(enabled);
  };
  gUndoRingView.showPlanColour = [](int plan, plat::Color colour) {
    TmokuzaikiForm* form = LiveMainWindow();
    if (!form) return;
    plat::Label* labels[] = {&form->Lgenkyou, &form->Lkaishu1, &form->Lkaishu2};
    // The plan number picks the label by position, 0 for Lgenkyou up to 2 for Lkaishu2, so it must
    // lie in 0..2.
    labels[plan]->SetBackColor(colour);
  };
}

void ConnectPlanView() {
  gInvalidatePlanView = [] {
    if (TmokuzaikiForm* form = LiveMainWindow()) form->Sheet.Invalidate();
  };
}
