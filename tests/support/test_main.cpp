// Test entry: outside a ScriptedDialogs, every message box or dialog fails the test at once.
#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::ScriptedDialogs unscripted;  // no steps: everything it meets is a failure
  return RUN_ALL_TESTS();
}
