// Tool window of the gable mode: the settings of the next gable.
#pragma once

#include "platform/core/controls.h"
#include "platform/core/typed_number.h"

class TDyagiriDlg : public plat::Form {
 public:
  TDyagiriDlg();

  // Shows the settings of the next gable.
  void FormPaint();

  plat::GroupBox Gomosa{this, "Gomosa"};  // 矢切壁の重さ
  plat::RadioButton Romosa1{&Gomosa, "Romosa1"};
  plat::RadioButton Romosa2{&Gomosa, "Romosa2"};
  plat::RadioButton Romosa0{&Gomosa, "Romosa0"};
  plat::ComboBox Comosa{&Gomosa, "Comosa"};
  plat::Label Label1{&Gomosa, "Label1"};        // N/㎡
  plat::GroupBox GroupBox1{this, "GroupBox1"};  // 形状
  plat::RadioButton Rkata{&GroupBox1, "Rkata"};
  plat::RadioButton Rryou{&GroupBox1, "Rryou"};
  plat::RadioButton Rpara{&GroupBox1, "Rpara"};
  plat::StaticText StaticText1{&GroupBox1, "StaticText1"};  // 勾配
  plat::ComboBox Ckoubai{&GroupBox1, "Ckoubai"};
  plat::Label Label2{&GroupBox1, "Label2"};                 // ／1.0
  plat::StaticText StaticText2{&GroupBox1, "StaticText2"};  // 高さ
  plat::ComboBox Ctakasa{&GroupBox1, "Ctakasa"};
  plat::Label Label3{&GroupBox1, "Label3"};  // ｍ

 private:
  // What the repaint put into the weight, slope and height: the values they stand for while the
  // user leaves them alone.
  plat::ShownNumber shownWeight_, shownSlope_, shownHeight_;
};

extern TDyagiriDlg* DyagiriDlg;

// The settings of the next gable, kept for the run.
extern int gNewGableShape;   // GableShape
extern int gNewGableWeight;  // GableWeightClass
extern double gNewGableUnitWeight;
extern double gNewGableSlope;
extern double gNewGableHeight;
