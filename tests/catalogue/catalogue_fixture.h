// Every catalogue table as the test found it, given back when the test ends, and a folder of
// the test's own for files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "catalogue_snapshot.h"
#include "model/catalogue_tables.h"
#include "support/scripted_dialogs.h"

class CatalogueTest : public ::testing::Test {
 protected:
  void TearDown() override {
    saved_.Restore();
    std::filesystem::remove_all(folder_);
  }

  std::string Folder() {
    std::filesystem::create_directories(folder_);
    return folder_.string() + "/";
  }

  static bool SameRecord(const WallElementRecord& a, const WallElementRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }

  testsupport::ScriptedDialogs dialogs;

 private:
  CatalogueSnapshot saved_ = CatalogueSnapshot::Take();
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                  ("moku-catalogue-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};
