// The retrofit flags compare every retrofit plan with the existing state through results of each
// plan's own calculation (joint and foundation classes, wall lengths, the columns' N values). A
// plan that is not current keeps the results of its last calculation; these bring them up to date
// with its tables before the current plan is calculated, computing a plan only when its tables
// changed since its last calculation, so that a plan never made current gives no false flags.
#pragma once

struct SheetPaintSteps;

// A plan's comparison results, from its required strength to its columns' axial forces, computed
// with the plan made current for the time, and noted as computed from its tables as they are.
void CalculateComparedPlan(const SheetPaintSteps& step, int plan);
// Before the current plan's calculation: the other plans' comparison results, for each plan whose
// tables changed since.
void RefreshOtherPlans(const SheetPaintSteps& step);
// After it: notes the tables the current plan was calculated from.
void NoteCurrentPlanCalculated();
// With the result tables cleared: no plan's results are noted, so that each is computed again.
void ForgetCalculatedPlans();
