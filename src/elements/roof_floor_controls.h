// The controls of a roof or floor area's settings that the tool window 屋根床等の設定 and the
// change dialog 屋根床等の変更 share, at the same places on both.
#pragma once

#include "elements/radio_choice.h"
#include "platform/core/controls.h"
#include "platform/core/typed_number.h"

// What the load fields (積載荷重, 追加荷重, the individual dead load) and the slope of both forms
// keep: the loads the change dialog's "%5.0f" shows whole, the slopes the tool window's "%6.2f"
// does, each to the thousandth the project file keeps; both forms take the same numbers, so that
// an area made in the one can be confirmed in the other.
extern const plat::FieldRange kRoofFloorLoadField;
extern const plat::FieldRange kRoofFloorSlopeField;
// The fields of each form: the tool window shows the loads "%6d" and the slope "%6.2f", the change
// dialog "%5.0f" and "%5.2f" (taking the slopes the tool window takes); each shows the
// thousandths a value holds beyond.
extern const plat::NumberField kToolWindowLoadField, kToolWindowSlopeField;
extern const plat::NumberField kChangeDialogLoadField, kChangeDialogSlopeField;

class RoofFloorControls {
 public:
  explicit RoofFloorControls(plat::Form* form);

  // The weight radios stand for a RoofFloorWeightClass: 軽い, 重い, 非常に重い, 個別. Checking one
  // runs its click; a class without a radio checks none.
  int CheckedWeight(int none);
  void CheckWeight(int weightClass);
  plat::RadioButton& WeightRadio(int weightClass);
  // 矩形 (0) or 三角形 (1).
  void CheckShape(int triangle);

  // The largest-rectangle indicator: whether the current storey holds a largest rectangle.
  void ShowLargestRectIndicator();

  plat::GroupBox GroupBox1;  // 入力形状
  plat::RadioButton Rkukei, Rsankaku;
  plat::Label Label2, Label3;  // (2点対角), (3点)
  plat::Label Label1;          // ↓見上げた時の仕様
  plat::ComboBox Cshiyou;
  plat::CheckBox Cgaishu;
  plat::StaticText StaticText1;  // 勾配
  plat::ComboBox Ckoubai;
  plat::Label Label4;            // ／1.0
  plat::StaticText StaticText2;  // 荷重拾いによる方法のみ必要
  plat::Label Label8;            // 追加荷重
  plat::Edit Etsuika;
  plat::Label Label9;  // N/㎡
  plat::Label Label6;  // 積載荷重
  plat::Edit Ekaju;
  plat::Label Label7;        // N/㎡
  plat::GroupBox GroupBox2;  // 重さ（固定荷重）
  plat::RadioButton Romosa1, Romosa2, Romosa3, Romosa0;
  plat::Edit Eomosa;
  plat::Label Label10;  // N/㎡
  plat::Label Label5;   // 入力階の
  plat::Label chuui;
};
