// The retrofit flags compare every retrofit plan with the existing state through results of each
// plan's own calculation (joint and foundation classes, wall lengths, the columns' N values). A
// plan that is not current keeps the results of its last calculation; these bring them up to date
// with its tables before the current plan is calculated, computing a plan only when its tables
// changed since its last calculation, so that a plan never made current gives no false flags.
#pragma once

struct SheetPaintSteps;

// Before the current plan's calculation: the other plans' comparison results.
void RefreshOtherPlans(const SheetPaintSteps& step);
// After it: notes the tables the current plan was calculated from.
void NoteCurrentPlanCalculated();
