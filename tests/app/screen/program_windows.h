// Every form of the program with its window on the offscreen platform's screen (800 x 800), made
// as the program makes them, with the dialogs scripted and the single-instance lock faked.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "app/mokuzaiki2012MAIN.h"
#include "app/program.h"
#include "model/plan_tables.h"
#include "platform/core/controls.h"
#include "platform/qt/control_peers.h"
#include "platform/qt/event_loop.h"
#include "support/scripted_dialogs.h"
#include "window_probes.h"

class ProgramWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    gDesktopServices.acquireInstanceLock = [](const char*, bool& alreadyRunning) {
      alreadyRunning = false;
      return true;
    };
    gDesktopServices.releaseInstanceLock = [] {};
    std::fill(std::begin(gToolWindowPlaced), std::end(gToolWindowPlaced), false);
    plat::App().SetEventLoop(&loop_);
    CreateAllForms();
    gFirstPaintPending = 0;
    gFirstPaintDone = 0;
    mokuzaikiForm->Show();
    testsupport::ProcessEvents();
  }

  void TearDown() override {
    const std::vector<plat::Form*> forms = plat::App().Forms();
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) plat::qt::ReleasePeers(**form);
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) delete *form;
    plat::App().SetEventLoop(nullptr);
  }

  // Each form shown as the program shows it, `look` running while it shows: the main window,
  // the tool windows through the element modes, every other form modally through the script.
  void ShowEveryForm(const std::function<void(plat::Form&)>& look) {
    look(*mokuzaikiForm);
    std::set<plat::Form*> tools;
    for (int mode = ModeGrid; mode <= ModeGables; ++mode) {
      mokuzaikiForm->ModeRadio(mode).SetChecked(true);
      testsupport::ProcessEvents();
      for (plat::Form* form : plat::App().Forms()) {
        if (form == mokuzaikiForm || !form->Visible() || !tools.insert(form).second) continue;
        look(*form);
      }
    }
    for (plat::Form* form : plat::App().Forms()) {
      if (form == mokuzaikiForm || tools.count(form)) continue;
      dialogs.Modal(form->Name(), [&look](plat::Form& shown) {
        testsupport::ProcessEvents();
        look(shown);
        shown.SetModalResult(plat::kMrCancel);
      });
      form->ShowModal();
    }
  }

  testsupport::ScriptedDialogs dialogs;

 private:
  plat::qt::QtEventLoop loop_;
};
