// The groups of a column's settings that the column tool window and the column change dialog
// share: hardware, corner mode, species and sections, deterioration.
#pragma once

#include "elements/radio_choice.h"
#include "platform/core/controls.h"

class ColumnSettingsControls {
 public:
  // Lays the groups out on `form`; the corner group's caption differs between the two forms.
  ColumnSettingsControls(plat::Form* form, std::u16string_view cornerCaption);

  RadioRow<3> HardwareRadios() { return {&Rkugi, &RVP, &Rkokuji}; }
  RadioRow<3> CornerRadios() { return {&Rdesumi0, &Rdesumi1, &Rdesumi2}; }
  RadioRow<3> SpeciesRadios() { return {&Rsugi, &Rhinoki, &Rkeyaki}; }
  RadioRow<3> DeteriorationRadios() { return {&Rzentai, &Rbubun, &Rnashi}; }

  plat::GroupBox Gkanamono;  // 金物仕様
  plat::RadioButton Rkugi, RVP, Rkokuji;
  plat::GroupBox Gdesumi;  // 出隅判定 / 出隅柱
  plat::RadioButton Rdesumi0, Rdesumi1, Rdesumi2;
  plat::GroupBox Gzaishu;  // 材種・断面（方法２のみ必要）
  plat::RadioButton Rsugi, Rhinoki, Rkeyaki;
  plat::Label Label1;  // 柱の小径
  plat::Label Label2;  // X方向
  plat::ComboBox Cxdanmen;
  plat::Label Label3;  // Y方向
  plat::ComboBox Cydanmen;
  plat::GroupBox Grekka;  // 劣化
  plat::RadioButton Rzentai, Rbubun, Rnashi;
};
