/*
 * Passes repaint requests to a hook that starts out null.
 */
#include "editor/plan_view.h"

void (*gInvalidatePlanView)() = nullptr;

void InvalidatePlanView() {
  if (gInvalidatePlanView) gInvalidatePlanView();
}
