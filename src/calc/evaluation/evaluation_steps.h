// The evaluation's steps of every repaint of the plan view, for the current plan.
#pragma once

void CheckColumnAxialForce();
void ComputeFloorRigidity();
void EvaluateResults();
void MarkRetrofitChanges();
void CollectUsedGridLines();
