// What the element units ask of the main window's plan view, which they cannot name: a repaint.
// The main window puts in its own; until then nothing happens.
#pragma once

extern void (*gInvalidatePlanView)();

// Asks for a repaint of the plan view; the repaint recomputes and redraws the current plan.
void InvalidatePlanView();
