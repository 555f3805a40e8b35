// The groups of a wall's settings that the wall tool window and the wall change dialog share:
// opening kind and height, fitting display, brace, clay wall, the two boards, weight and
// deterioration; their element lists filled from the catalogue, and their values read and shown
// as a WallRecord (every field from `opening` to `unitWeight`; the ends are not touched).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "elements/radio_choice.h"
#include "model/element_records.h"
#include "platform/core/controls.h"
#include "platform/core/typed_number.h"

// A catalogue text: the characters of a fixed array up to its NUL.
template <std::size_t N>
std::u16string_view CatalogueText(const char16_t (&text)[N]) {
  std::size_t n = 0;
  while (n < N && text[n] != 0) ++n;
  return {text, n};
}

class WallSettingsControls {
 public:
  // Both list the catalogue rows that walls may select; the furring items and the weight hint
  // read a little differently in each.
  struct Variant {
    std::u16string_view furringN75;
    std::u16string_view weightHint;
  };
  WallSettingsControls(plat::Form* form, const Variant& variant);

  RadioRow<4> OpeningRadios() { return {&Rmukaikou, &Rmado, &Rto, &Rzenkaikou}; }
  RadioRow<2> DirectionRadios() { return {&Rkatasuji, &Rtasuki}; }
  RadioRow<4> BraceEndRadios() { return {&Rkugi, &R15, &R20, &Rkitei}; }
  RadioRow<3> WeightRadios() { return {&Romosa1, &Romosa2, &Romosa0}; }  // 軽い 0, 重い 1, 個別 2
  RadioRow<3> DeteriorationRadios() { return {&Rzentai, &Rbubun, &Rnashi}; }

  // The element lists from the live catalogue.
  void FillElementLists();
  // The controls from a wall's settings. The opening radio comes first: its click handler may
  // clear the display controls before they are set.
  void ShowWall(const WallRecord& w);
  // A wall's settings from the controls; a list without a selection keeps the value it had.
  void ReadWall(WallRecord& w);
  // Each number edit refuses, when it is left or its value is used, a text that is no number its
  // field takes and not the text it was shown with (the change dialog's way).
  void CheckNumbers();
  // Each number edit stores its number into `w` as the user types (the tool window's way); a
  // number the controls show stands for the value it was shown from.
  void TakeNumbersInto(WallRecord& w);
  // The opening radios' own work: 無開口 has no fitting display to set.
  void ShowOpeningDisplay();

  plat::GroupBox Gshurui;  // 壁の種類
  plat::RadioButton Rmukaikou, Rmado, Rto, Rzenkaikou;
  plat::CheckBox Ctairyokunashi;  // 耐力無, hidden
  plat::Label Label1, Label2;     // 壁の高さ, ｍ （0:階高）
  plat::Edit Etakasa;
  plat::GroupBox Ghyouji;  // 表示
  plat::Label Label3;      // 建具
  plat::ComboBox Cishou;
  plat::Label Label4, Label5, Label6, Label7, Label8;  // 袖壁 始点側, 終点側, ｍ, ｍ, 反転
  plat::Edit Ehidari, Emigi;
  plat::CheckBox Cnaigai, Csayuu;
  plat::GroupBox Gsuji;  // 筋かい
  plat::ComboBox Csuji;
  plat::Label Label9, Label10, Label11;  // 筋かい高さ, ｍ （0:階高）, 端部
  plat::Edit Esujitakasa;
  plat::RadioButton Rkatasuji, Rtasuki;
  plat::Panel Pkoteibu;  // holds the end radios apart from the direction radios
  plat::RadioButton Rkugi, R15, R20, Rkitei;
  plat::GroupBox Gtsuchi;  // 土壁
  plat::ComboBox Ctsuchi;
  plat::Label Label12, Label13;  // 塗られている高さ, ｍ （0:全面）
  plat::Edit Etsuchitakasa;
  plat::GroupBox Glum;  // 左上面材
  plat::ComboBox Cmenzai1, Cludoubuchi;
  plat::Label Label14, Label15;  // 面材高さ, ｍ （0:全高）
  plat::Edit Elutakasa;
  plat::GroupBox Grdm;  // 右下面材
  plat::ComboBox Cmenzai2, Crddoubuchi;
  plat::Label Label16, Label17;
  plat::Edit Erdtakasa;
  plat::GroupBox Gomosa;  // 壁の重さ
  plat::RadioButton Romosa1, Romosa2, Romosa0;
  plat::Edit Eomosa;
  plat::Label Label18;  // N/㎡
  plat::GroupBox Grekka;  // 劣化
  plat::RadioButton Rzentai, Rbubun, Rnashi;

  static constexpr std::size_t kNumbers = 8;  // the number edits, wing walls to weight

 private:
  // The fitting display (建具, wing walls, flips) means nothing for a solid wall.
  void EnableOpeningDisplay();
  // The number edits from a wall's settings, and the number edit i reads.
  void ShowNumbers(const WallRecord& w);
  plat::TypedNumber NumberOf(std::size_t i) const;
  std::array<plat::ShownNumber, kNumbers> shown_;
};
