// The print dialog: chooses the report sections to print and starts one print job for them;
// the wall-quantity section and the verification cover print alone from their own buttons.
#pragma once

#include <array>
#include <memory>

#include "platform/core/controls.h"
#include "report/report_sections.h"

// 1 for each section checked at the last 印刷 of the 計算書 group, in print order.
extern int gPrintPages[kPrintSections];
// The last printer set-up: 1 confirmed, 0 cancelled or never run.
extern int gPrinterSetupDone;

class TDprintDlg : public plat::Form {
 public:
  TDprintDlg();

  void FormShow();
  void Button1Click();
  void Button2Click();
  void BprinterClick();
  void OKBtnClick();
  void BkaberyouClick();
  void BkenshouClick();

  plat::GroupBox GroupBox2{this, "GroupBox2"};  // 計算書
  // In print order: 表紙, 平面図, 基礎, 必要耐力, 壁耐力剛性, 重心, 剛心･偏心率, 柱引抜軸組図,
  // 柱引抜力, 床耐力, 床耐力検定, 上部構造評点.
  std::array<std::unique_ptr<plat::CheckBox>, kPrintSections> CheckBoxes;
  plat::GroupBox GroupBox3{&GroupBox2, "GroupBox3"};  // the plan to be printed
  plat::RadioButton R1{&GroupBox3, "R1"};
  plat::RadioButton R2{&GroupBox3, "R2"};
  plat::RadioButton R3{&GroupBox3, "R3"};
  plat::Button Button1{&GroupBox2, "Button1"};
  plat::Button Button2{&GroupBox2, "Button2"};
  plat::BitBtn CancelBtn{&GroupBox2, "CancelBtn"};
  plat::BitBtn OKBtn{&GroupBox2, "OKBtn"};
  plat::GroupBox GroupBox1{this, "GroupBox1"};
  plat::Button Bkaberyou{&GroupBox1, "Bkaberyou"};
  plat::GroupBox GroupBox4{this, "GroupBox4"};
  plat::Button Bkenshou{&GroupBox4, "Bkenshou"};
  plat::Button Bprinter{this, "Bprinter"};

 private:
  void CheckAll(bool checked);
  void PrintAlone(int section);
};

extern TDprintDlg* DprintDlg;
