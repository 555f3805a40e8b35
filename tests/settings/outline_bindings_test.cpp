/*
 * Checks which global setting each control of the outline dialog stands for. The dialog lists its
 * bindings in choices, flags and texts, and the first two tests search these lists by the address
 * of the setting and compare the caption, edit name or length limit found there. The last test
 * compares each limit with the size of its field, then runs the dialog modally to see that the
 * joined postcode and address are stored whole.
 */
#include <string>

#include "outline_dialog_fixture.h"

namespace {

// The caption of the group of the choice tied to `setting`, or "" when none is.
std::u16string GroupOf(const TgaiyouDlg& d, const int* setting) {
  // Addresses are compared, not values, so &gTopFloor[2] matches that element alone even when
  // other settings hold the same number. An unbound setting gives an empty caption, which fails
  // against the expected one.
  for (const TgaiyouDlg::ChoiceField& c : d.choices)
    if (c.setting == setting) return c.choice->group->Caption();
  return {};
}

TEST_F(OutlineDialogTest, EachChoiceStandsForItsSetting) {
  // The loop below walks this table and not dialog->choices, so a new choice is checked only once
  // it has a row here.
  const struct {
    const int* setting;
    std::u16string group;
  } expected[] = {
      {&gEvaluationMethod, u"その他の耐震要素の耐力"},
      {&gRequiredStrengthMethod, u"必要耐力算出"},
      {&gBalanceMethod, u"耐力要素の配置等による低減係数"},
      {&gMixedStructure, u"混構造の有無"},
      {&gTopFloor[2], u"建物階数"},
      {&gWeightClass[1], u"建物の重さの区分"},
      {&gAtticStorage[0], u"小屋裏収納"},
      {&gPartWeights[2][4], u"積載荷重"},
      {&gBuildingUse, u"用途"},
      {&gGarage, u"地上階ガレージ"},
      {&gBasement, u"地階・地下車庫"},
      {&gStructureType, u"建物構造"},
      {&gFoundationConstruction, u"形式"},
      {&gFoundationCracks, u"亀裂"},
      {&gFootingTie, u"足固め"},
      {&gFloorMaterial, u"床材"},
      {&gHorizontalBraces, u"火打ち梁"},
      {&gLargeVoid, u"一辺４ｍ以上の吹抜け"},
      {&gGroundClass, u"地盤"},
      {&gRetrofitDeteriorationRule, u"改修時劣化度の取り扱い （一般診断法　改修案・改修案２）"},
      {&gDistinguishBraceDirection, u"一方向筋かいの方向"},
      {&gSlantedWallRule, u"斜め壁の耐力・剛性"},
      {&gJointClassRule, u"接合部ⅢⅣの判断"},
      {&gGravityCentreRule, u"重心の算定"},
      {&gWallStrengthStandard, u"壁の基準耐力"},
      {&gNValueMultiplierRule, u"Ｎ値計算における壁倍率の値"},
      {&gEavesColumnRule, u"下屋柱の柱接合部による低減係数"},
      {&gOpeningWallStrengthRule, u"有開口壁の耐力（一般診断法）"},
      {&gWeakWallReductionRule, u"壁基準耐力2kN/m未満の壁の低減係数（診断法）"},
      {&gSolidWallNoStrengthRule, u"耐力評価できない無開口壁の取り扱い"},
      {&gColumnHardwareMethod, u"柱頭柱脚金物の算定"},
      {&gMethod2ColumnRule, u"方法2における 柱の耐力剛性 (両側の壁種が異なる場合)"},
      {&gGutterDeterioration, u"樋・呼び樋"},
      {&gDownpipeDeterioration, u"竪樋"},
      {&gBathFinish, u"仕上げ"},
      {&gFloorSurfaceDeterioration, u"一般室"},
      {&gCorridorDeterioration, u"廊下"},
      {&gUnderfloorDeterioration, u"基礎床下部材"},
  };
  for (const auto& e : expected)
    EXPECT_EQ(GroupOf(*dialog, e.setting), e.group) << testsupport::ToUtf8(e.group);
  // Roof and bath are reached through their own members of the dialog. For the bath, the group is
  // found as the parent of its first radio button.
  EXPECT_EQ(dialog->roofDeterioration.group->Caption(), u"屋根");
  EXPECT_EQ(dialog->bath.radios[0]->Parent()->Caption(), u"劣化");
}

TEST_F(OutlineDialogTest, EachCheckBoxAndEditStandsForItsSetting) {
  const struct {
    const int* flag;
    std::u16string caption;
  } flags[] = {{&gCoverHonorific, u"邸を付ける"},
               {&gNotDwelling, u"専用住宅では無い"},
               {&gVerySoftGround, u"著しく軟弱な地盤"},
               {&gCrackCauses[1], u"鉄筋のさび等"},
               {&gCompletionUnknown[2], u"不明"},
               {&gExtensionDone[3], u"第３回"},
               {&gBathOtherDamage, u"タイル以外：水侵み痕、変色、亀裂、カビ、腐朽、蟻害がある"}};
  for (const auto& f : flags) {
    // Without this mark a setting bound to no box would pass unnoticed, because the inner loop
    // would skip every entry.
    bool found = false;
    for (const TgaiyouDlg::FlagField& field : dialog->flags) {
      if (field.flag != f.flag) continue;
      found = true;
      EXPECT_EQ(field.box->Caption(), f.caption);
    }
    EXPECT_TRUE(found) << testsupport::ToUtf8(f.caption);
  }
  const struct {
    const char16_t* field;
    std::string edit;
    int maxLength;
  } texts[] = {{gBuildingName, "Eshoname", 20},
               {gBuildingLotAddress, "Eshozachiban", 48},
               {gDesignerName, "Esekname1", 79},
               {gDisplayedUse, "Ehijuutakuyouto", 40},
               {gBuildingUseOther, "Eyouto_sonota", 30},
               {gClientAddress, "Eshiaddr", 48},
               {gClientPhone, "Eshitel", 16},
               {gOwnerPhone, "Eshotel", 16},
               {gBuildingAddress, "Eshozaaddr", 48},
               {gFoundationNote, "Ekisomemo", 32},
               {gCrackLocations, "Ehibikasho", 40},
               {gCrackCauseNote, "Ehibigeng", 58},
               {gRoofFinish, "Eyaneshiage", 79},
               {gOuterWallBase, "Egaishitaji", 40},
               {gBalconyMaterial, "Ebalzai", 79},
               {gInnerWallDeteriorationPlace, "Enairekkab", 40}};
  for (const auto& t : texts) {
    bool found = false;
    for (const TgaiyouDlg::TextField& field : dialog->texts) {
      // Both sides are pointers to the text buffers, so this asks whether it is the same field,
      // not whether the texts are equal.
      if (field.field != t.field) continue;
      found = true;
      EXPECT_EQ(field.edit->Name(), t.edit);
      EXPECT_EQ(field.edit->maxLength, t.maxLength) << t.edit;
    }
    EXPECT_TRUE(found) << t.edit;
  }
}

// Nothing typed is cut when it is stored: every text edit takes at most what its field keeps, and
// the postcode and the owner's address together fit theirs.
TEST_F(OutlineDialogTest, EveryTextEditTakesNoMoreThanItsFieldKeeps) {
  for (const TgaiyouDlg::TextField& field : dialog->texts) {
    // A limit of 0 would also pass the check below, so it is ruled out separately.
    EXPECT_GT(field.edit->maxLength, 0) << field.edit->Name();
    // One place of the field is left for the terminating null: a limit of 48 needs a field of at
    // least 49.
    EXPECT_LE(field.edit->maxLength, field.size - 1) << field.edit->Name();
  }
  std::u16string shown;
  dialogs.Modal("gaiyouDlg", [&shown](plat::Form& f) {
    auto& d = static_cast<TgaiyouDlg&>(f);
    // Longer than the largest limit in the table above, 79, so that the edits' own limits decide
    // how much is taken.
    const std::u16string typed(100, u'所');
    d.postcode->Type(typed);
    d.ownerAddress->Type(typed);
    // Taken before OK, while the edits still hold exactly what was accepted.
    shown = d.postcode->Text() + d.ownerAddress->Text();
    d.OKBtn.Click();
  });
  dialog->ShowModal();
  // Both texts go into one field, one after the other. Equality shows that neither was cut and
  // nothing was put between them.
  EXPECT_EQ(std::u16string(gOwnerAddress), shown);
}

}  // namespace
