#include <cmath>
#include <string>
#include <tuple>

#include "model/deterioration.h"
#include "model/result_tables.h"
#include "outline_dialog_fixture.h"
#include "projectfile/project_file_builder.h"

namespace {

// A document whose settings all differ from the start values where the dialog can hold them:
// `method` 1..3, `topFloor` in every plan, snow depth item 0 or 7.
void MakeDocument(int method, int topFloor, bool snow) {
  gOperatingMode = OperatingModeNational;
  gDiagnosisMethod = method;
  gRequiredStrengthMethod =
      method == MethodNewVerification ? ReqSimpleStrengthTable : ReqBuildingLaw;
  gBalanceMethod = BalanceFourDivision;
  gEvaluationMethod = 1;
  gOtherElementsBasis = 1;
  gVerificationDeterioration = 85;
  gMethod2ColumnRule = 2;
  gBuildingUse = UseOther;
  gGarage = 2;
  gBasement = 1;
  gStructureType = 0;
  gMixedStructure = 2;
  for (int plan = 0; plan < kPlans; ++plan) {
    gTopFloor[plan] = topFloor;
    gAtticStorage[plan] = 1;
    gWeightClass[plan] = (plan + 1) % 3;
    gRoofWallSpec[plan] = plan + 1;
    for (int part = 0; part < kWeightParts; ++part) gPartWeights[plan][part] = (plan + part) % 3;
    for (int row = 0; row < kLawAreaRows; ++row)
      gLawAreas[row][plan] = 10.123456 * (row + 1) + plan;
    for (int floor = 0; floor < kFloors; ++floor)
      gStoreyHeights[plan][floor] = 2.654321 + 0.1 * floor;
  }
  for (int part = 0; part < 6; ++part)
    for (int w = 0; w < 3; ++w) gUnitLoads[part][w] = 100.5 * (part + 1) + w;
  gFoundationConstruction = ConstructionStone;
  gFoundationCracks = 1;
  gFootingTie = 1;
  gUniformFoundation = 1;
  gFloorMaterial = 2;
  gHorizontalBraces = 2;
  gLargeVoid = 1;
  gUniformFloorSpec = 1;
  gGroundClass = GroundPoor;
  gVerySoftGround = 1;
  gSnowFactor = SnowFactorOfDepthItem(snow ? 7 : 0);
  gSnowCase = snow ? 1 : 0;
  gZoneFactor = 0.8;
  int* rules[] = {&gRetrofitDeteriorationRule, &gDistinguishBraceDirection,
                  &gSlantedWallRule,           &gJointClassRule,
                  &gWallStrengthStandard,      &gNValueMultiplierRule,
                  &gOpeningWallStrengthRule,   &gWeakWallReductionRule};
  for (int* rule : rules) *rule = 1;
  gGravityCentreRule = gEavesColumnRule = gSolidWallNoStrengthRule = 0;
  gColumnHardwareMethod = 1;
  gEccentricityOptions = 53;
  gGridNaming = 3;
  int* display[] = {&gShowColumnNValue, &gShowRetrofitPlaces, &gShowBeamStress,
                    &gShowWallReduction};
  for (int* flag : display) *flag = 0;
  gManualFloorAreaFlag = 1;
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int floor = 0; floor < kFloors; ++floor) {
      gManualFloorAreas[plan][floor] = 50.0 / 3 + plan + floor;
      for (int region = 0; region < kRegions; ++region)
        gManualRegionAreas[region][plan][floor] = 1.1 * (region + 1) + floor;
    }
  }
  SetField(gBuildingName, u"山田邸");
  gCoverHonorific = 0;
  SetField(gBuildingLotAddress, u"東京都千代田区1-2-3");
  SetField(gDesignerName, u"設計 太郎");
  gNotDwelling = 1;
  SetField(gDisplayedUse, u"店舗併用住宅");
  SetField(gCompletionYears[0], u"3      ５２");
  SetField(gCompletionYears[2], u"");
  SetField(gCompletionMonths[0], u"１０");
  gExtensionDone[2] = 1;
  gCompletionUnknown[3] = 1;
  SetField(gBuildingUseOther, u"倉庫");
  SetField(gClientName, u"依頼 花子");
  SetField(gOwnerAddress, u"〒100-0001東京都千代田区千代田1-1");
  SetField(gCrackLocations, u"北側");
  gCrackCauses[1] = 1;
  gRoofDeterioration = 1;
  gGutterDeterioration = 3;
  gDownpipeDeterioration = 2;
  gOuterWallDeterioration = 2;
  gExposedFrameDeterioration = 3;
  gBalconyPresent = 1;
  gBalconyHandrailDeterioration = 1;
  gBalconyJointDeterioration = 2;
  gBalconyDrainDeterioration = 0;
  gInnerWallDeterioration = 1;
  gBathFinish = 1;
  gBathDeterioration = 2;
  gBathTileCracks = 1;
  gFloorSurfaceDeterioration = 2;
  gCorridorDeterioration = 1;
  gUnderfloorDeterioration = 1;
  SetField(gRoofFinish, u"瓦");
  SetField(gBalconyMaterial, u"木製");
}

class ShowThenOk : public OutlineDialogTest,
                   public ::testing::WithParamInterface<std::tuple<int, int, bool>> {};

TEST_P(ShowThenOk, LeavesEverySettingAsItWas) {
  const auto [method, topFloor, snow] = GetParam();
  MakeDocument(method, topFloor, snow);
  const std::string before = ProjectFileBytes();
  ShowAndConfirm();
  EXPECT_EQ(testfile::Difference(ProjectFileBytes(), before), "");
  EXPECT_EQ(gFoundationClass, FoundationII) << "玉石基礎 with a footing tie";
  EXPECT_EQ(shownSettings, 1);
  EXPECT_GE(invalidations, 1);
  EXPECT_EQ(snowCaseEnabled, snow ? 1 : 0);
  EXPECT_EQ(gOutlineAtDocumentStart, 0);
}

INSTANTIATE_TEST_SUITE_P(Documents, ShowThenOk,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Values(0, 1, 2),
                                            ::testing::Bool()));

TEST_F(OutlineDialogTest, OkDerivesTheFoundationClassAndTheDeteriorationFactors) {
  struct Case {
    int construction, cracks, tie, foundationClass;
  } cases[] = {{0, 0, 0, FoundationI},   {0, 1, 0, FoundationII},  {1, 0, 1, FoundationII},
               {1, 1, 0, FoundationIII}, {2, 0, 0, FoundationIII}, {2, 1, 1, FoundationII},
               {3, 0, 1, FoundationIII}};
  for (const Case& c : cases) {
    Run([&c](TgaiyouDlg& d) {
      d.construction.Select(c.construction);
      d.cracks.Select(c.cracks);
      d.footingTie.Select(c.tie);
      d.outerWall.Select(1);
      d.OKBtn.Click();
    });
    EXPECT_EQ(gFoundationClass, c.foundationClass) << c.construction << c.cracks << c.tie;
  }
  // The outer wall's defect: 4 of the 19 points of a house without balcony and exposed frame.
  EXPECT_NEAR(gDeteriorationFactor, 1 - 4.0 / 19, 1e-12);
  EXPECT_EQ(gDeteriorationTotals[0], 19);

  Run([](TgaiyouDlg& d) {
    d.outerWall.Select(2);  // 改
    d.retrofitRule.Select(1);
    d.OKBtn.Click();
  });
  EXPECT_NEAR(gDeteriorationFactor, 1 - 4.0 / 19, 1e-12);
  EXPECT_DOUBLE_EQ(gRetrofitDeteriorationFactor, 0.9);
}

// What no radio, box or item shows is shown as nothing chosen, whatever the last showing chose,
// and stored back as it was, unless the user chooses there.
TEST_F(OutlineDialogTest, AMethodOfNoRadioShowsNoneAndOkKeepsIt) {
  gDiagnosisMethod = MethodGeneral;
  ShowAndConfirm();
  gDiagnosisMethod = MethodPrecise2;
  Run([](TgaiyouDlg& d) {
    EXPECT_EQ(d.method.Selected(), -1);
    d.OKBtn.Click();
  });
  EXPECT_EQ(gDiagnosisMethod, MethodPrecise2);
  Run([](TgaiyouDlg& d) {
    d.method.radios[MethodPrecise1]->SetChecked(true);
    d.OKBtn.Click();
  });
  EXPECT_EQ(gDiagnosisMethod, MethodPrecise1) << "a method chosen is stored";
}

// The dialog opens at the top of its pages, their tabs in view, wherever the last showing left
// them scrolled.
TEST_F(OutlineDialogTest, TheDialogOpensAtTheTopOfItsPages) {
  mainWindowHeight = 500;  // room for part of the pages only
  Run([](TgaiyouDlg& d) {
    ASSERT_GT(d.ScrollBox1.VertRange(), d.ScrollBox1.Height());
    d.ScrollBox1.SetVertPosition(d.ScrollBox1.VertRange());
    d.ScrollBox1.SetHorzPosition(30);
    EXPECT_GT(d.ScrollBox1.VertPosition(), 0);
    d.OKBtn.Click();
  });
  Run([](TgaiyouDlg& d) {
    EXPECT_EQ(d.ScrollBox1.VertPosition(), 0);
    EXPECT_EQ(d.ScrollBox1.HorzPosition(), 0);
    d.CancelBtn.Click();
  });
}

TEST_F(OutlineDialogTest, SnowDepthAndZoneShowTheirItems) {
  struct Case {
    double factor;
    int item;
  } cases[] = {{0.0, 0},  {0.26, 1}, {0.312, 3}, {0.65, 16}, {0.3, 2},
               {5.0, 16}, {-1.0, 0}, {NAN, 0},   {0.001, 0}};
  for (const Case& c : cases) {
    gSnowFactor = c.factor;
    Run([&c](TgaiyouDlg& d) {
      EXPECT_EQ(d.snowDepth->ItemIndex(), c.item) << c.factor;
      EXPECT_EQ(d.snowCase.radios[1]->Enabled(), c.factor != 0) << c.factor;
      d.CancelBtn.Click();
    });
  }
  // A zone no item gives shows an empty combo, whatever the last showing chose; OK keeps the
  // zone, or stores an item chosen.
  gZoneFactor = 0.9;
  ShowAndConfirm();
  gZoneFactor = 0.85;
  Run([](TgaiyouDlg& d) {
    EXPECT_EQ(d.zone->ItemIndex(), -1);
    EXPECT_EQ(d.zone->Text(), u"");
    d.OKBtn.Click();
  });
  EXPECT_EQ(gZoneFactor, 0.85);
  Run([](TgaiyouDlg& d) {
    d.zone->Choose(3);
    d.OKBtn.Click();
  });
  EXPECT_EQ(gZoneFactor, 0.8);
}

TEST_F(OutlineDialogTest, NoSnowDepthMeansNoSnowCase) {
  gSnowFactor = 0.26;
  gSnowCase = 1;
  Run([](TgaiyouDlg& d) {
    EXPECT_TRUE(d.snowCase.radios[1]->Checked());
    d.snowDepth->Choose(0);
    EXPECT_FALSE(d.snowCase.radios[1]->Enabled());
    d.OKBtn.Click();
  });
  EXPECT_EQ(gSnowFactor, 0.0);
  EXPECT_EQ(gSnowCase, 0);
  EXPECT_EQ(snowCaseEnabled, 0);
}

TEST_F(OutlineDialogTest, CancelStoresNothing) {
  MakeDocument(MethodGeneral, 1, true);
  const std::string before = ProjectFileBytes();
  Run([](TgaiyouDlg& d) {
    d.method.Select(MethodPrecise1);
    d.storeys[0].Select(2);
    d.lawAreas[0][0]->edit->SetText(u"99");
    d.CancelBtn.Click();
  });
  EXPECT_EQ(testfile::Difference(ProjectFileBytes(), before), "");
  EXPECT_EQ(shownSettings, 0);
}

TEST_F(OutlineDialogTest, TypedNumbersTakeTheLeadingNumberAndRefuseTheRest) {
  struct Case {
    std::u16string text;
    double value;  // NAN: refused
    std::u16string why;
  } cases[] = {
      {u"12.5", 12.5, u""},
      {u"12m2", 12, u""},
      {u"1,250.5", 1250.5, u""},  // thousands grouped as the load lists write them
      {u"12,5", NAN, u"カンマは 3 桁ごとの区切りになっていません"},
      {u" 3e2 ", 300, u""},
      {u"-0.001", NAN, u"範囲を超えて"},  // an area is never negative
      {u"", NAN, u"が空欄です。"},
      {u"　", NAN, u"が空欄です。"},
      {u"39.7495", NAN, u"小数点以下の桁数が多すぎます"},  // the file keeps thousandths
      {u"39.750", 39.75, u""},
      {u"nan", NAN, u"数値ではありません"},
      {u"abc", NAN, u"数値ではありません"},
      {u"1e999", NAN, u"範囲を超えて"},
      {u"3000000", NAN, u"範囲を超えて"},  // beyond the file's thousandths
  };
  for (const Case& c : cases) {
    gLawAreas[2][1] = 7;
    const bool blank = c.text.find_first_not_of(u" 　") == std::u16string::npos;
    const std::u16string refusal =
        u"「基準法上の面積（改修案１）：２ 階床面積」" + (blank ? u"" : u"の「" + c.text);
    dialogs.Modal("gaiyouDlg", [&c](plat::Form& f) {
      auto& d = static_cast<TgaiyouDlg&>(f);
      d.storeys[1].Select(2);  // the third floor's field open to the user
      d.lawAreas[2][1]->edit->SetText(c.text);
      d.OKBtn.Click();
      if (std::isnan(c.value)) {
        EXPECT_TRUE(d.Visible()) << "a refused number keeps the dialog open";
        EXPECT_EQ(d.PageControl2.TabIndex(), 1) << "on the page of the field";
        EXPECT_EQ(static_cast<plat::PageControl*>(d.Find("PageControl3"))->TabIndex(), 1);
        d.lawAreas[2][1]->edit->SetText(u"8");
        d.OKBtn.Click();
      }
    });
    if (std::isnan(c.value)) dialogs.Message(plat::kIdOk, refusal);
    dialog->ShowModal();
    if (std::isnan(c.value)) {
      EXPECT_NE(dialogs.Messages().back().text.find(c.why), std::u16string::npos);
      EXPECT_EQ(dialogs.Messages().back().caption, u"入力値の確認");
      EXPECT_EQ(gLawAreas[2][1], 8);
    } else {
      EXPECT_EQ(gLawAreas[2][1], c.value) << testsupport::ToUtf8(c.text);
    }
  }
}

// A field the user cannot correct now (a floor the building no longer has) is not asked, and its
// setting keeps its value rather than taking the refused text.
TEST_F(OutlineDialogTest, ARefusedTextInAFieldClosedToTheUserStoresNothing) {
  gLawAreas[2][1] = 7;
  Run([](TgaiyouDlg& d) {
    d.storeys[1].Select(2);
    d.lawAreas[2][1]->edit->Type(u"abc");
    d.storeys[1].Select(0);
    ASSERT_FALSE(d.lawAreas[2][1]->edit->Enabled());
    d.OKBtn.Click();
  });
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(gLawAreas[2][1], 7);
}

// A storey height shows as "%6.3f" and is never below zero (0 .. 99.999), a unit load as "%4.0f"
// and never below zero either (1 .. 9999): a number on either limit is taken, one past it refused with the field named,
// the dialog open.
TEST_F(OutlineDialogTest, ANumberItsFieldCannotShowWholeIsRefused) {
  const auto height = [](TgaiyouDlg& d) { return d.storeyHeights[1][0]->edit; };
  const auto load = [](TgaiyouDlg& d) { return d.unitLoads[2][1]->edit; };
  const std::u16string heightName = u"階高（改修案１）：１階階高";
  const std::u16string loadName = u"各部位の荷重：屋根 重い";
  const struct {
    bool isHeight;
    std::u16string text;
    bool taken;
  } cases[] = {
      {true, u"99.999", true},  {true, u"100", false},   {true, u"0", true},
      {true, u"-0.001", false}, {true, u"-2.8", false},  {false, u"9999", true},
      {false, u"10000", false},
      {false, u"1", true},      {false, u"-1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testsupport::ToUtf8(c.text));
    double& stored = c.isHeight ? gStoreyHeights[1][0] : gUnitLoads[2][1];
    stored = 7;
    dialogs.Modal("gaiyouDlg", [&](plat::Form& f) {
      auto& d = static_cast<TgaiyouDlg&>(f);
      plat::Edit* edit = c.isHeight ? height(d) : load(d);
      edit->SetText(c.text);
      d.OKBtn.Click();
      EXPECT_EQ(d.ModalResult(), c.taken ? plat::kMrOk : plat::kMrNone) << "open after a refusal";
      if (!c.taken) {
        edit->SetText(u"8");
        d.OKBtn.Click();
      }
    });
    if (!c.taken) {
      dialogs.Message(plat::kIdOk, u"「" + (c.isHeight ? heightName : loadName) + u"」の「" +
                                       c.text + u"」は入力できる範囲を超えています。\n" +
                                       (c.isHeight ? u"0 から 99.999 までの、小数点以下 3 桁までの数値"
                                                   : u"0 から 9999 までの整数（0 を除く）") +
                                       u"を入力して下さい。");
    }
    dialog->ShowModal();
    EXPECT_EQ(stored, c.taken ? std::stod(testsupport::ToUtf8(c.text)) : 8);
    if (!c.taken) {
      EXPECT_EQ(dialogs.Messages().back().flags, plat::kMbOk | plat::kMbIconWarning)
          << "a refusal, as every form's";
    }
  }
}

// A number left alone is stored as the project file keeps it, heights in thousandths rounded half
// away from zero and unit loads whole, a half to the even one, whatever the edit's text rounds to:
// OK without a touch changes nothing of what a save writes, and the document holds what the file
// read again gives.
TEST_F(OutlineDialogTest, ANumberLeftAloneIsStoredAsTheFileKeepsIt) {
  gStoreyHeights[2][1] = 2.654321;
  gStoreyHeights[2][2] = 0.0625;
  gUnitLoads[1][2] = 600.4;
  gUnitLoads[2][2] = 600.5;
  Run([](TgaiyouDlg& d) {
    EXPECT_EQ(d.storeyHeights[2][1]->edit->Text(), u" 2.654");
    EXPECT_EQ(d.storeyHeights[2][2]->edit->Text(), u" 0.062");
    EXPECT_EQ(d.unitLoads[1][2]->edit->Text(), u" 600");
    EXPECT_EQ(d.unitLoads[2][2]->edit->Text(), u" 600");
    d.OKBtn.Click();
  });
  EXPECT_EQ(gStoreyHeights[2][1], 2.654);
  EXPECT_EQ(gStoreyHeights[2][2], 0.063);
  EXPECT_EQ(gUnitLoads[1][2], 600);
  EXPECT_EQ(gUnitLoads[2][2], 600);
}

TEST_F(OutlineDialogTest, ComputedAreasAreStoredWhenNotEnteredByHand) {
  gManualFloorAreaFlag = 1;
  gManualFloorAreas[1][0] = 33;
  gFloorAreas01[1][0] = 41.25;
  gComputedRegionAreas[2][1][0] = 7.5;
  Run([](TgaiyouDlg& d) {
    EXPECT_EQ(d.floorAreas[1][0][0]->edit->Text(), u"33.000");
    const int before = invalidations;
    d.manualAreas->SetChecked(false);
    EXPECT_EQ(invalidations, before + 1);
    EXPECT_EQ(d.floorAreas[1][0][0]->edit->Text(), u"41.250");
    d.manualAreas->SetChecked(true);
    EXPECT_EQ(d.floorAreas[1][0][0]->edit->Text(), u"41.250") << "checking keeps the texts";
    d.manualAreas->SetChecked(false);
    d.OKBtn.Click();
  });
  EXPECT_EQ(gManualFloorAreaFlag, 0);
  EXPECT_EQ(gManualFloorAreas[1][0], 41.25);
  EXPECT_EQ(gManualRegionAreas[2][1][0], 7.5);
}

TEST_F(OutlineDialogTest, DatesAndTheOwnerAddressKeepToTheirFields) {
  SetField(gCompletionYears[0], u"3");
  SetField(gOwnerAddress, u"〒12");
  Run([](TgaiyouDlg& d) {
    EXPECT_EQ(d.era[0]->ItemIndex(), 3) << "昭和";
    EXPECT_EQ(d.year[0]->Text(), u"");
    EXPECT_EQ(d.postcode->Text(), u"〒12");
    EXPECT_EQ(d.ownerAddress->Text(), u"");
    d.year[0]->SetText(u"５２");
    d.era[1]->SetItemIndex(-1);  // never chosen
    d.year[1]->SetText(u"123456789012");
    d.postcode->SetText(u"〒123-45678");
    d.ownerAddress->SetText(std::u16string(120, u'町'));
    d.OKBtn.Click();
  });
  EXPECT_EQ(std::u16string(gCompletionYears[0]), u"3      ５２");
  EXPECT_EQ(std::u16string(gCompletionYears[1]), u"612345678");
  EXPECT_EQ(std::u16string(gOwnerAddress), u"〒123-456" + std::u16string(71, u'町'));
  Run([](TgaiyouDlg& d) {
    EXPECT_EQ(d.era[0]->ItemIndex(), 3);
    EXPECT_EQ(d.year[0]->Text(), u"５２");
    EXPECT_EQ(d.era[1]->ItemIndex(), 6);
    EXPECT_EQ(d.postcode->Text(), u"〒123-456");
    d.OKBtn.Click();
  });
  EXPECT_EQ(std::u16string(gCompletionYears[0]), u"3      ５２");
}

TEST_F(OutlineDialogTest, TextsAreCutToTheirFields) {
  Run([](TgaiyouDlg& d) {
    for (const TgaiyouDlg::TextField& t : d.texts) t.edit->SetText(std::u16string(200, u'字'));
    d.OKBtn.Click();
  });
  EXPECT_EQ(std::u16string(gDesignerName), std::u16string(kLongText - 1, u'字'));
  EXPECT_EQ(std::u16string(gBuildingUseOther), std::u16string(63, u'字'));
  EXPECT_EQ(std::u16string(gClientPhone), std::u16string(kPhoneText - 1, u'字'));
}

// A value out of range shows the last radio of the groups that take it so, which OK stores; in
// the others, which show it with nothing, OK keeps it until the user chooses there.
TEST_F(OutlineDialogTest, OutOfRangeValuesShowTheLastRadioOrPassThrough) {
  gDistinguishBraceDirection = 1;
  gPartWeights[0][0] = 1;
  gShowWallStrength = 0;
  gVerificationDeterioration = 70;
  gSnowFactor = 0.26;
  gSnowCase = 1;
  ShowAndConfirm();
  gBuildingUse = 9;
  gTopFloor[1] = -4;
  gRoofDeterioration = 7;
  ShowAndConfirm();
  EXPECT_EQ(gBuildingUse, UseOther);
  EXPECT_EQ(gTopFloor[1], 2);
  EXPECT_EQ(gRoofDeterioration, 2);

  gDistinguishBraceDirection = 5;
  gMethod2ColumnRule = -1;
  gPartWeights[0][0] = 3;
  gRoofWallSpec[1] = 7;
  gShowWallStrength = 2;
  gVerificationDeterioration = 50;
  gSnowCase = 4;
  gSnowFactor = 0.3;  // between two depths
  const std::string before = ProjectFileBytes();
  Run([](TgaiyouDlg& d) {
    EXPECT_EQ(d.rules[0].Selected(), -1) << "the brace direction's group shows no radio";
    d.OKBtn.Click();
  });
  EXPECT_EQ(testfile::Difference(ProjectFileBytes(), before), "");

  Run([](TgaiyouDlg& d) {
    d.rules[0].Select(0);
    d.partWeights[0][0].Select(2);
    d.displaySwitches[3]->SetChecked(!d.displaySwitches[3]->Checked());  // 壁耐力
    d.verificationDeterioration.Select(3);
    d.snowDepth->Choose(4);
    d.OKBtn.Click();
  });
  EXPECT_EQ(gDistinguishBraceDirection, 0) << "chosen";
  EXPECT_EQ(gPartWeights[0][0], 2);
  EXPECT_EQ(gShowWallStrength, 1);
  EXPECT_EQ(gVerificationDeterioration, 0);
  EXPECT_DOUBLE_EQ(gSnowFactor, 0.338);
  EXPECT_EQ(gRoofWallSpec[1], 7) << "left alone";
  EXPECT_EQ(gSnowCase, 4);
  EXPECT_EQ(gMethod2ColumnRule, -1);
}

// A group that shows no stored value shows nothing chosen (as on the first showing, whatever the
// last one chose) and keeps its value only while the user leaves it untouched: a detour through
// two items stores the last one. One case for each such group.
TEST_F(OutlineDialogTest, AHeldGroupShowsNothingAndStoresWhatTheUserChose) {
  // Detours among the radios of a choice, which shows none: to the first radio, then the second.
  const auto detour = [](const OutlineChoice& choice) {
    EXPECT_EQ(choice.Selected(), -1) << "nothing shown";
    choice.Select(0);
    choice.Select(1);
    return 1;
  };
  struct Case {
    const char* group;
    std::function<void()> holdOutOfRange;
    std::function<double(TgaiyouDlg&)> detour;  // the value OK is to store
    std::function<double()> stored;
  };
  const Case cases[] = {
      {"method", [] { gDiagnosisMethod = MethodPrecise2; },
       [](TgaiyouDlg& d) {
         d.method.Select(MethodPrecise1);
         d.method.Select(MethodGeneral);
         d.required.Select(ReqSimpleStrengthTable);
         d.balance.Select(BalanceFourDivision);
         return double{MethodGeneral};
       },
       [] { return double(gDiagnosisMethod); }},
      {"brace direction", [] { gDistinguishBraceDirection = 5; },
       [&](TgaiyouDlg& d) { return double(detour(d.rules[0])); },
       [] { return double(gDistinguishBraceDirection); }},
      {"retrofit rule", [] { gRetrofitDeteriorationRule = 9; },
       [&](TgaiyouDlg& d) { return double(detour(d.retrofitRule)); },
       [] { return double(gRetrofitDeteriorationRule); }},
      {"column hardware", [] { gColumnHardwareMethod = -2; },
       [&](TgaiyouDlg& d) { return double(detour(d.columnHardware)); },
       [] { return double(gColumnHardwareMethod); }},
      {"method-2 columns", [] { gMethod2ColumnRule = -1; },
       [&](TgaiyouDlg& d) { return double(detour(d.method2Column)); },
       [] { return double(gMethod2ColumnRule); }},
      {"part weight", [] { gPartWeights[1][2] = 7; },
       [&](TgaiyouDlg& d) { return double(detour(d.partWeights[1][2])); },
       [] { return double(gPartWeights[1][2]); }},
      {"verification deterioration", [] { gVerificationDeterioration = 50; },
       [&](TgaiyouDlg& d) {
         const int kept[] = {100, 85, 70, 0};
         return double(kept[detour(d.verificationDeterioration)]);
       },
       [] { return double(gVerificationDeterioration); }},
      {"snow case", [] { gSnowCase = 4; },
       [&](TgaiyouDlg& d) { return double(detour(d.snowCase)); },
       [] { return double(gSnowCase); }},
      {"roof and wall", [] { gRoofWallSpec[2] = 9; },
       [&](TgaiyouDlg& d) { return double(2 * detour(d.roof[2]) + detour(d.wall[2])); },
       [] { return double(gRoofWallSpec[2]); }},
      {"roof and wall, the wall alone", [] { gRoofWallSpec[2] = 9; },
       [&](TgaiyouDlg& d) {
         detour(d.wall[2]);
         return 9.0;  // no pair is complete
       },
       [] { return double(gRoofWallSpec[2]); }},
      {"display switch", [] { gShowWallStrength = 2; },
       [](TgaiyouDlg& d) {
         plat::CheckBox& box = *d.displaySwitches[3];  // 壁耐力
         EXPECT_FALSE(box.Checked()) << "nothing shown";
         box.SetChecked(true);
         box.SetChecked(false);
         return 0.0;
       },
       [] { return double(gShowWallStrength); }},
      {"zone", [] { gZoneFactor = 0.85; },
       [](TgaiyouDlg& d) {
         EXPECT_EQ(d.zone->ItemIndex(), -1) << "nothing shown";
         d.zone->Choose(4);
         d.zone->Choose(3);
         return 0.8;
       },
       [] { return gZoneFactor; }},
      {"snow depth", [] { gSnowFactor = 0.3; },
       [](TgaiyouDlg& d) {
         EXPECT_EQ(d.snowDepth->ItemIndex(), 2) << "1.1ｍ shown";
         d.snowDepth->Choose(5);
         d.snowDepth->Choose(2);
         return SnowFactorOfDepthItem(2);
       },
       [] { return gSnowFactor; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    MakeDocument(MethodGeneral, 1, true);
    gSnowCase = 1;
    ShowAndConfirm();  // every group shows an item of its own
    c.holdOutOfRange();
    const double held = c.stored();
    ShowAndConfirm();
    EXPECT_EQ(c.stored(), held) << "left alone, the stored value stays";
    double expected = 0;
    Run([&](TgaiyouDlg& d) {
      expected = c.detour(d);
      d.OKBtn.Click();
    });
    EXPECT_EQ(c.stored(), expected) << "touched, the group stores what it shows";
    c.holdOutOfRange();
    ShowAndConfirm();
    EXPECT_EQ(c.stored(), held) << "a touch lasts for its own showing";
    if (std::string_view(c.group) == "method") {
      // With the method shown, not precise method 2, which would not allow these two.
      EXPECT_EQ(gRequiredStrengthMethod, ReqSimpleStrengthTable);
      EXPECT_EQ(gBalanceMethod, BalanceFourDivision);
    }
  }
}

// A snow factor read back from a file, kept there to the thousandth, is the depth item it was
// saved from: shown as that item and stored as the item gives it.
TEST_F(OutlineDialogTest, ASnowFactorReadBackIsTheDepthItemItCameFrom) {
  for (int item = 1; item <= 16; ++item) {
    SCOPED_TRACE(item);
    gSnowFactor = std::round(SnowFactorOfDepthItem(item) * 1000) / 1000;  // as the file reads it
    Run([item](TgaiyouDlg& d) {
      EXPECT_EQ(d.snowDepth->ItemIndex(), item);
      d.OKBtn.Click();
    });
    EXPECT_EQ(gSnowFactor, SnowFactorOfDepthItem(item));
  }
  gSnowFactor = 0.572;
  ShowAndConfirm();
  EXPECT_EQ(gSnowFactor, SnowFactorOfDepthItem(13));
  EXPECT_NE(0.572, SnowFactorOfDepthItem(13)) << "the case the exact comparison missed";
  // One thousandth off an item is between two depths, and kept.
  for (double between : {0.573, 0.571, 0.001}) {
    gSnowFactor = between;
    ShowAndConfirm();
    EXPECT_EQ(gSnowFactor, between);
  }
}

TEST_F(OutlineDialogTest, AShortMainWindowMakesTheDialogAsShort) {
  mainWindowHeight = 600;
  Run([](TgaiyouDlg& d) {
    EXPECT_EQ(d.Height(), 600);
    EXPECT_EQ(d.OKBtn.Parent()->Top() + d.OKBtn.Parent()->Height(), d.ClientHeight());
    d.CancelBtn.Click();
  });
}

}  // namespace
