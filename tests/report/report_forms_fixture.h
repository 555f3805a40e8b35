// The preview and the print dialog, made for a test as the program makes them, over a fresh
// document of two storeys on plan 0.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "model/plan_tables.h"
#include "model/settings.h"
#include "report/Dprint.h"
#include "report/Ohoukokusho.h"
#include "support/empty_document.h"
#include "support/scripted_dialogs.h"

class ReportFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::StartFromEmptyDocument();
    plat::App().CreateForm(OhoukokushoDlg);
    plat::App().CreateForm(DprintDlg);
    std::fill(std::begin(gPreviewTabPage), std::end(gPreviewTabPage), 1);
    std::fill(std::begin(gPreviewTabPageCount), std::end(gPreviewTabPageCount), 1);
    std::fill(std::begin(gPrintPages), std::end(gPrintPages), 0);
    gPrinterSetupDone = 0;
    gCurrentPlan = 0;
    gTopFloor[0] = 1;
    gWallQuantityEnabled = 1;
    gVerificationEnabled = 1;
  }
  void TearDown() override {
    delete DprintDlg;
    DprintDlg = nullptr;
    delete OhoukokushoDlg;
    OhoukokushoDlg = nullptr;
    gTopFloor[0] = 0;
  }

  TOhoukokushoDlg& Preview() { return *OhoukokushoDlg; }
  TDprintDlg& Print() { return *DprintDlg; }

  testsupport::ScriptedDialogs dialogs;
};
