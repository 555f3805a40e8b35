// The outline dialog on its own, with the main window's view of it recorded, the dialogs scripted
// and every setting put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "projectfile/project_file.h"
#include "settings/gaiyou.h"
#include "support/scripted_dialogs.h"

class OutlineDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGrid();  // a grid the project-file reader takes back
    saved_ = ProjectFileBytes();
    gOutlineAtDocumentStart = 0;
    gFirstPaintPending = 0;
    shownSettings = invalidations = 0;
    snowCaseEnabled = -1;
    gOutlineMainWindow.showSettings = [] { ++shownSettings; };
    gOutlineMainWindow.invalidate = [] { ++invalidations; };
    gOutlineMainWindow.enableSnowCase = [](bool enabled) { snowCaseEnabled = enabled ? 1 : 0; };
    gOutlineMainWindow.height = [] { return mainWindowHeight; };
    dialog = std::make_unique<TgaiyouDlg>();
    gaiyouDlg = dialog.get();
  }

  void TearDown() override {
    gaiyouDlg = nullptr;
    dialog.reset();
    gOutlineMainWindow = {};
    mainWindowHeight = 900;
    EXPECT_TRUE(ReadProjectFileBytes(std::string_view(saved_).substr(4), true));
  }

  // Shows the dialog modally and runs `script` in it; the script must end it. Each message box
  // it shows must contain the next of `messages`.
  void Run(std::function<void(TgaiyouDlg&)> script,
           std::initializer_list<std::u16string> messages = {}) {
    dialogs.Modal("gaiyouDlg", [script](plat::Form& f) { script(static_cast<TgaiyouDlg&>(f)); });
    for (const std::u16string& message : messages) dialogs.Message(plat::kIdOk, message);
    dialog->ShowModal();
  }
  void ShowAndConfirm() {
    Run([](TgaiyouDlg& d) { d.OKBtn.Click(); });
  }

  static inline int shownSettings = 0;
  static inline int invalidations = 0;
  static inline int snowCaseEnabled = -1;
  static inline int mainWindowHeight = 900;

  testsupport::ScriptedDialogs dialogs;
  std::unique_ptr<TgaiyouDlg> dialog;

 private:
  std::string saved_;
};

// Sets a text setting.
template <int N>
void SetField(char16_t (&field)[N], std::u16string_view text) {
  plat::CopyTerminated(field, N, text);
}
