// The retrofit flags compare every retrofit plan with the existing state through results of each
// plan's own calculation (joint and foundation classes, wall lengths, the columns' N values). A
// plan that is not current keeps the results of its last calculation; these bring them up to date
// with its tables before the current plan is calculated, computing a plan only when its tables
// changed since its last calculation, so that a plan never made current gives no false flags.
#pragma once

#include <functional>

struct SheetPaintSteps;

// A plan's comparison results, from its required strength to its columns' axial forces, computed
// with the plan made current for the time, and noted as computed from its tables as they are.
void CalculateComparedPlan(const SheetPaintSteps& step, int plan);
// Before the current plan's calculation: the other plans' comparison results, for each plan whose
// tables changed since.
void RefreshOtherPlans(const SheetPaintSteps& step);
// Runs `show` with every plan calculated from its tables as they are, whether or not they changed
// since, for what shows all three plans at once; afterwards the results, and the notes of what
// each plan was calculated from, are as they were: showing them changes no result.
void WithEveryPlanCalculated(const SheetPaintSteps& step, const std::function<void()>& show);
// After it: notes the tables the current plan was calculated from.
void NoteCurrentPlanCalculated();
// With the result tables cleared: no plan's results are noted, so that each is computed again.
void ForgetCalculatedPlans();
