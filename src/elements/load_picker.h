// The two load pickers of the roof and floor areas, 積載荷重の設定 and 追加荷重の設定: a load by
// the kind of room, written as text into the load edit of the window that opened the picker.
#pragma once

#include <string_view>

#include "elements/roof_floor_controls.h"
#include "platform/core/controls.h"

constexpr int kLoadChoices = 8;

// What makes one picker differ from the other.
struct LoadPickerDesign {
  const char* formName;
  std::u16string_view caption;
  plat::Color backColour;
  std::u16string_view valuesCaption;  // the label above the values
  const char* editName;
  std::u16string_view editLabel;
  std::u16string_view okCaption;
  const double (*choices)[kLoadChoices];
  // The load edit it fills, in the tool window or in the change dialog.
  plat::Edit RoofFloorControls::*targetEdit;
};

class TLoadPickerDlg : public plat::Form {
 public:
  explicit TLoadPickerDlg(const LoadPickerDesign& design);

  void LkindClick();
  void OKBtnClick();

  plat::Label Label1{this, "Label1"};  // 部屋の種類
  plat::Label Label2{this, "Label2"};
  plat::ListBox Lkind{this, "Lkind"};
  plat::ListBox Lkajuu{this, "Lkajuu"};
  plat::Label Label3{this, "Label3"};
  plat::Edit Evalue;
  plat::Label Label4{this, "Label4"};  // N/㎡
  plat::Button OKBtn{this, "OKBtn"};
  plat::Button CancelBtn{this, "CancelBtn"};

 private:
  void KeepBetweenOpenings();

  const LoadPickerDesign& design_;
};
