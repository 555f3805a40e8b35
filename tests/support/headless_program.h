// The program's forms made once for a run without a window or a user (benchmarks, fuzz targets):
// no other copy is ever running and nothing waits for the first-paint dialogs.
#pragma once

#include "app/mokuzaiki2012MAIN.h"
#include "app/program.h"
#include "model/plan_tables.h"

namespace testsupport {

inline void StartProgramOnce() {
  static const bool started = [] {
    gDesktopServices.acquireInstanceLock = [](const char*, bool& alreadyRunning) {
      alreadyRunning = false;
      return true;
    };
    gDesktopServices.releaseInstanceLock = [] {};
    CreateAllForms();
    gFirstPaintPending = 0;
    return true;
  }();
  (void)started;
}

}  // namespace testsupport
