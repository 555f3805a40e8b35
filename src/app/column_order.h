// The order in which the plan view and the report number the columns.
#pragma once

// Rebuilds gColumnOrder for every storey of the current plan that has columns: ascending X grid
// index, equal X by descending Y grid index.
void SortColumnOrder();
