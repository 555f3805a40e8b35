// The state a test of a page or a figure starts from, whatever ran before it in the process: no
// elements, no results, the outline's first settings, the existing state shown, no snow.
#pragma once

#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"

namespace testsupport {

inline void StartFromEmptyDocument() {
  ClearElementCounts();
  ClearResultTables();
  ResetOutlineSettings();
  gCurrentPlan = 0;
  gSnowFactor = 0;
}

}  // namespace testsupport
