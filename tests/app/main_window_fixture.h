// Every form of the program made afresh for each test, as the program entry makes them, from the
// data a fresh run of the program holds, with the dialogs scripted, the single-instance lock
// faked and the call tables restored afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_steps.h"
#include "app/mokuzaiki2012MAIN.h"
#include "app/program.h"
#include "model/plan_tables.h"
#include "platform/core/display_list.h"
#include "support/fresh_process.h"
#include "support/scripted_dialogs.h"

class MainWindowTest : public ::testing::Test {
 protected:
  // Whether the fake lock reports another running copy at the next start.
  static inline bool anotherCopyRunning = false;
  static inline int lockReleases = 0;

  void SetUp() override {
    anotherCopyRunning = false;
    lockReleases = 0;
    gDesktopServices.acquireInstanceLock = [](const char*, bool& alreadyRunning) {
      alreadyRunning = anotherCopyRunning;
      return true;
    };
    gDesktopServices.releaseInstanceLock = [] { ++lockReleases; };
    std::fill(std::begin(gToolWindowPlaced), std::end(gToolWindowPlaced), false);
    plat::App().exeName = "/opt/moku/mokuzaiki2012";
    plat::App().arguments = {plat::App().exeName};
    testsupport::FreshProcessData::Restore();
    Start();
  }

  void TearDown() override {
    DestroyForms();
    gSheetPaintSteps = savedSteps_;
    gEditFunctions = savedEdits_;
    std::copy(std::begin(savedReaders_), std::end(savedReaders_), std::begin(gProjectFileReaders));
    std::filesystem::remove_all(folder_);
  }

  // A start of the program: the editing state as a run starts with it, every form, the main
  // window's create handler, and no first-paint dialogs unless a test asks for them.
  void Start() {
    gClickCount = 0;
    gHoverKind = 0;
    gGridEditMode = 0;
    CreateAllForms();
    gFirstPaintPending = 0;
    gFirstPaintDone = 0;
  }

  void Restart() {
    DestroyForms();
    Start();
  }

  // One paint of the plan view from the event loop: the paint, then what waits for its end.
  void Paint() {
    plat::RecordingCanvas canvas;
    mokuzaikiForm->Sheet.Paint(canvas);
    mokuzaikiForm->Sheet.AfterPaint();
  }

  // A folder of the test's own for files.
  std::string Folder() {
    std::filesystem::create_directories(folder_);
    return folder_.string() + "/";
  }

  testsupport::ScriptedDialogs dialogs;

 private:
  static void DestroyForms() {
    const std::vector<plat::Form*> forms = plat::App().Forms();
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) delete *form;
  }

  SheetPaintSteps savedSteps_ = gSheetPaintSteps;
  EditFunctions savedEdits_ = gEditFunctions;
  std::vector<ProjectFileReaderEntry> savedReaders_{std::begin(gProjectFileReaders),
                                                    std::end(gProjectFileReaders)};
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / FolderName();

  // One folder, not a folder in a folder: a seeded test's name ("Shows/3") has a slash.
  static std::string FolderName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return "moku-app-" + std::to_string(::getpid()) + "-" + name;
  }
};
