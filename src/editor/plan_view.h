// The plan view as the element editors see it: they change the tables and ask for a repaint,
// which recomputes everything. The main window puts its plan sheet behind the hook.
#pragma once

extern void (*gInvalidatePlanView)();

// Asks for a repaint of the plan view; nothing while no plan view is connected.
void InvalidatePlanView();
