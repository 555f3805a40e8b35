// Tool window of the roof and floor diaphragm mode (屋根床仕様): the floor diaphragm and the
// horizontal brace of the next area, with the keys to the check bars on the plan.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/controls.h"

class TDyukashiyouDlg : public plat::Form {
 public:
  TDyukashiyouDlg();

  // Rebuilds both lists from the catalogue's names and selects the current rows.
  void FormShow();

  plat::GroupBox GroupBox1{this, "GroupBox1"};  // 入力形状
  plat::RadioButton Rkukei{&GroupBox1, "Rkukei"};
  plat::RadioButton Rsankaku{&GroupBox1, "Rsankaku"};
  plat::Label Label1{this, "Label1"};  // 仕様
  plat::ComboBox Cshiyou{this, "Cshiyou"};
  plat::Label Label2{this, "Label2"};  // 火打ち
  plat::ComboBox Chiuchi{this, "Chiuchi"};
  plat::GroupBox GroupBox2{this, "GroupBox2"};  // 床耐力の検証
  plat::GroupBox GroupBox3{this, "GroupBox3"};  // 横架材引抜力

 private:
  // The coloured keys inside the two legends.
  std::vector<std::unique_ptr<plat::Panel>> legend_;
};

extern TDyukashiyouDlg* DyukashiyouDlg;

// Floor diaphragm row and horizontal-brace row of the next diaphragm area.
extern int gNewFloorSpec;
extern int gNewHorizontalBrace;
