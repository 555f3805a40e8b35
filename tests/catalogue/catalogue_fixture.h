// Every catalogue table as the test found it, given back when the test ends, and a folder of
// the test's own for files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "model/catalogue_tables.h"
#include "support/scripted_dialogs.h"

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { Keep(saved_, false); }
  void TearDown() override {
    Keep(saved_, true);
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
  struct Tables {
    WallElementRecord clay[kClayWallRows], brace[kBraceRows], board[kBoardRows];
    WallElementRecord clayEdit[kClayWallRows], braceEdit[kBraceRows], boardEdit[kBoardRows];
    char16_t floorNames[kFloorSpecRows][kSpecNameLength];
    double floorMultipliers[kFloorSpecRows];
    char16_t hiuchiNames[kHiuchiSpecRows][kSpecNameLength];
    double hiuchiMultipliers[kHiuchiSpecRows];
  };

  // Copies the tables into `t`, or back from it.
  template <class T>
  static void Copy(T& global, T& kept, bool restore) {
    if (restore) {
      std::memcpy(&global, &kept, sizeof global);
    } else {
      std::memcpy(&kept, &global, sizeof global);
    }
  }
  static void Keep(Tables& t, bool restore) {
    Copy(gClayWallElements, t.clay, restore);
    Copy(gBraceElements, t.brace, restore);
    Copy(gBoardElements, t.board, restore);
    Copy(gClayWallElementsEdit, t.clayEdit, restore);
    Copy(gBraceElementsEdit, t.braceEdit, restore);
    Copy(gBoardElementsEdit, t.boardEdit, restore);
    Copy(gFloorSpecNames, t.floorNames, restore);
    Copy(gFloorSpecMultipliers, t.floorMultipliers, restore);
    Copy(gHiuchiSpecNames, t.hiuchiNames, restore);
    Copy(gHiuchiSpecMultipliers, t.hiuchiMultipliers, restore);
  }

  Tables saved_{};
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                  ("moku-catalogue-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};
