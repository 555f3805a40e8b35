// Corner columns (出隅) and the grid-node codes of the current plan.
#pragma once

void DetermineCornerColumns();
