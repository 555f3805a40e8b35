/*
 * Drives the outline dialog as a user would and checks which choices it opens, moves, paints and
 * stores. A dialog test first sets the global settings, then hands Run a callback that selects
 * radios, checks the controls and closes the dialog with OK, Cancel or Close. Settings are
 * compared after Run returns, since OK is what writes them. The settings are globals, so a second
 * Run in the same test opens on what the first one stored. The foundation and floor class rules
 * are also checked directly as plain functions, over tables of answers and without a dialog.
 */
#include "settings/outline_rules.h"

#include "model/deterioration.h"
#include "outline_dialog_fixture.h"

namespace {

// The order matters: these values index the radios of d.required and are also what
// gRequiredStrengthMethod stores. The tables further down write the same four as 0 to 3.
enum { kLaw, kWeightTable, kStrengthTable, kSimpleStrength };

TEST_F(OutlineDialogTest, AMethodEnablesItsOptionsAndMovesForbiddenSelections) {
  gDiagnosisMethod = MethodPrecise1;
  // Starts on a choice that MethodPrecise1 allows and MethodGeneral forbids, so the change of
  // method below has a selection to move.
  gRequiredStrengthMethod = kWeightTable;
  gEvaluationMethod = 0;
  Run([](TgaiyouDlg& d) {
    EXPECT_TRUE(d.required.radios[kWeightTable]->Checked());
    EXPECT_FALSE(d.required.radios[kSimpleStrength]->Enabled());
    EXPECT_FALSE(d.balance.radios[1]->Enabled());
    EXPECT_FALSE(d.verificationDeterioration.group->Visible());

    d.method.Select(MethodGeneral);
    EXPECT_TRUE(d.required.radios[kStrengthTable]->Checked());
    EXPECT_FALSE(d.required.radios[kWeightTable]->Enabled());
    EXPECT_FALSE(d.required.radios[kLaw]->Enabled());
    EXPECT_TRUE(d.balance.radios[1]->Enabled());
    EXPECT_TRUE(d.otherElements.radios[1]->Enabled());

    // Going back does not restore the weight table. The strength table is allowed under both
    // methods, so nothing forces another move.
    d.method.Select(MethodPrecise1);
    EXPECT_TRUE(d.required.radios[kStrengthTable]->Checked()) << "stays where it was moved";

    // This method leaves one required strength and one balance method open, so both selections
    // have to move, whatever they were.
    d.method.Select(MethodNewVerification);
    EXPECT_TRUE(d.required.radios[kSimpleStrength]->Checked());
    EXPECT_TRUE(d.balance.radios[1]->Checked());
    EXPECT_TRUE(d.verificationDeterioration.group->Visible());
    EXPECT_FALSE(d.evaluation.radios[1]->Enabled());
    EXPECT_FALSE(d.loadsGroup->Visible());
    d.OKBtn.Click();
  });
  EXPECT_EQ(gDiagnosisMethod, MethodNewVerification);
  EXPECT_EQ(gRequiredStrengthMethod, kSimpleStrength);
  EXPECT_EQ(gBalanceMethod, BalanceFourDivision);
}

// Every cell of the method table: the radios each method enables (the opening-wall choices of the
// general method following the stored 方法) and whether 劣化度 shows, both when the dialog shows a
// document of that method and when the user chooses it. A document of method 0 shows the row of
// its disabled radio, but leaves 方法２ as it was (-1).
TEST_F(OutlineDialogTest, EveryMethodEnablesItsColumns) {
  struct Case {
    int method, storedEvaluation;
    // 1 expects the radio enabled, 0 expects it disabled, and a negative value skips the check.
    // The order must match the radios array built in the callback.
    int enabled[9];  // 建, 簡重, 必, 簡耐, 偏, 四, 有, 無, 方2
    bool deterioration;
  };
  // The two MethodGeneral rows differ in the stored evaluation: with 0 both opening-wall radios
  // are open, with 1 both are closed.
  const Case cases[] = {
      {MethodPrecise2, 0, {1, 1, 1, 0, 1, 0, 0, 0, -1}, false},
      {MethodPrecise1, 0, {1, 1, 1, 0, 1, 0, 0, 0, 1}, false},
      {MethodGeneral, 0, {0, 0, 1, 1, 1, 1, 1, 1, 1}, false},
      {MethodGeneral, 1, {0, 0, 1, 1, 1, 1, 0, 0, 1}, false},
      {MethodNewVerification, 0, {0, 0, 0, 1, 0, 1, 1, 0, 0}, true},
  };
  for (const Case& c : cases) {
    for (const bool chosen : {false, true}) {
      if (chosen && c.method == MethodPrecise2) continue;  // its radio is never enabled
      SCOPED_TRACE(::testing::Message() << "method " << c.method << " 方法 " << c.storedEvaluation
                                        << (chosen ? " chosen" : " shown"));
      // When the method is to be chosen, the dialog opens on a different one, so that Select makes
      // a real change: MethodGeneral is reached from MethodPrecise1, the others from
      // MethodGeneral.
      gDiagnosisMethod = chosen ? (c.method == MethodGeneral ? MethodPrecise1 : MethodGeneral)
                                : c.method;
      gEvaluationMethod = c.storedEvaluation;
      Run([&c, chosen](TgaiyouDlg& d) {
        if (chosen) d.method.Select(c.method);
        const plat::Control* radios[9] = {
            d.required.radios[0],      d.required.radios[1], d.required.radios[2],
            d.required.radios[3],      d.balance.radios[0],  d.balance.radios[1],
            d.otherElements.radios[0], d.otherElements.radios[1], d.evaluation.radios[1]};
        for (int i = 0; i < 9; ++i) {
          if (c.enabled[i] >= 0) {
            EXPECT_EQ(radios[i]->Enabled(), c.enabled[i] == 1) << "column " << i;
          }
        }
        EXPECT_EQ(d.verificationDeterioration.group->Visible(), c.deterioration);
        d.CancelBtn.Click();
      });
    }
  }
  gEvaluationMethod = 0;
}

// Where choosing a method moves each selection it forbids, from every radio of the required
// strength, the balance method and the opening-wall basis.
TEST_F(OutlineDialogTest, EveryMethodMovesTheSelectionsItForbids) {
  // The index into an array is the selection before the method is chosen, and the element is the
  // selection expected after it.
  struct Case {
    int method;
    int required[4];  // after, from 建, 簡重, 必, 簡耐
    int balance[2];   // after, from 偏, 四
    int other[2];     // after, from 有, 無
  };
  // For example, MethodPrecise1 moves required strength 3 to 2 and keeps 0, 1 and 2, while
  // MethodGeneral moves 0 and 1 to 2 and keeps 3. In the last row the opening-wall selection 1
  // stays where it is, although the table of the test above has that radio disabled.
  const Case cases[] = {
      {MethodPrecise1, {0, 1, 2, 2}, {0, 0}, {0, 0}},
      {MethodGeneral, {2, 2, 2, 3}, {0, 1}, {0, 1}},
      {MethodNewVerification, {3, 3, 3, 3}, {1, 1}, {0, 1}},
  };
  for (const Case& c : cases) {
    for (int from = 0; from < 4; ++from) {
      // One counter sets both two-way groups together, which gives eight dialogs for a method
      // instead of sixteen.
      for (int twoWay = 0; twoWay < 2; ++twoWay) {
        SCOPED_TRACE(::testing::Message() << "method " << c.method << " from " << from << " "
                                          << twoWay);
        gDiagnosisMethod = c.method == MethodGeneral ? MethodPrecise1 : MethodGeneral;
        Run([&c, from, twoWay](TgaiyouDlg& d) {
          // Some of these radios are disabled under the starting method, such as 0 and 1 under
          // MethodGeneral. The row for MethodPrecise1 expects 0 and 1 back, so it relies on Select
          // taking a disabled radio when called from code. The selections must come before the
          // method, whose effect on them is what is measured.
          d.required.Select(from);
          d.balance.Select(twoWay);
          d.otherElements.Select(twoWay);
          d.method.Select(c.method);
          EXPECT_EQ(d.required.Selected(), c.required[from]);
          EXPECT_EQ(d.balance.Selected(), c.balance[twoWay]);
          EXPECT_EQ(d.otherElements.Selected(), c.other[twoWay]);
          d.CancelBtn.Click();
        });
      }
    }
  }
}

TEST_F(OutlineDialogTest, TheTraditionalMethodClosesTheOpeningWallChoices) {
  gDiagnosisMethod = MethodPrecise1;
  gEvaluationMethod = 1;
  Run([](TgaiyouDlg& d) {
    d.method.Select(MethodGeneral);
    EXPECT_FALSE(d.otherElements.radios[0]->Enabled());
    EXPECT_FALSE(d.otherElements.radios[1]->Enabled());
    // Changing the evaluation alone must reopen the choices, without the method being chosen
    // again.
    d.evaluation.Select(0);
    EXPECT_TRUE(d.otherElements.radios[0]->Enabled());
    EXPECT_TRUE(d.otherElements.radios[1]->Enabled());
    d.evaluation.Select(1);
    EXPECT_FALSE(d.otherElements.radios[0]->Enabled());
    d.CancelBtn.Click();
  });
}

TEST_F(OutlineDialogTest, TheLoadTakeOffShowsItsLoads) {
  // The loads group goes with this choice of required strength and must follow a new selection at
  // once, before OK.
  gRequiredStrengthMethod = kLaw;
  Run([](TgaiyouDlg& d) {
    EXPECT_TRUE(d.loadsGroup->Visible());
    d.required.Select(kStrengthTable);
    EXPECT_FALSE(d.loadsGroup->Visible());
    d.CancelBtn.Click();
  });
}

TEST_F(OutlineDialogTest, NoBalconyLeavesItsItemsAsStored) {
  gBalconyPresent = 1;
  gBalconyHandrailDeterioration = 1;
  gBalconyJointDeterioration = 2;
  gBalconyDrainDeterioration = 1;
  // Stored one higher than its radio index, with 0 for no exposed frame: 2 shows radios[1], and
  // radio 0 is saved as 1. The balcony items are stored as the radio index itself, so a joint
  // value of 2 shows radios[2].
  gExposedFrameDeterioration = 2;
  Run([](TgaiyouDlg& d) {
    EXPECT_TRUE(d.balconyItems[1].radios[2]->Checked());
    EXPECT_TRUE(d.exposed.radios[1]->Checked());
    // Without a balcony the items show no selection (-1) and are disabled. OK must not write that
    // -1: the joint value is still 2 afterwards, while the exposed frame, treated differently,
    // becomes 0.
    d.balconyPresent.Select(0);
    for (const OutlineChoice& item : d.balconyItems) {
      EXPECT_EQ(item.Selected(), -1);
      EXPECT_FALSE(item.radios[0]->Enabled());
    }
    d.exposedPresent.Select(0);
    EXPECT_EQ(d.exposed.Selected(), -1);
    d.OKBtn.Click();
  });
  EXPECT_EQ(gBalconyPresent, 0);
  EXPECT_EQ(gBalconyJointDeterioration, 2);
  EXPECT_EQ(gExposedFrameDeterioration, 0);
  EXPECT_EQ(gDeteriorationTotals[0], 19) << "the balcony counts nothing";

  // Opens on what the first OK stored: no balcony, but the old item values still in the settings.
  Run([](TgaiyouDlg& d) {
    EXPECT_EQ(d.balconyItems[0].Selected(), -1) << "shown cleared without a balcony";
    d.balconyPresent.Select(1);
    // Answering that there is a balcony selects the first radio of the items and does not bring
    // back the stored values, so this OK replaces the joint value 2 with 0.
    for (const OutlineChoice& item : d.balconyItems) EXPECT_EQ(item.Selected(), 0);
    d.exposedPresent.Select(1);
    EXPECT_EQ(d.exposed.Selected(), 0);
    d.bathFinish.Select(2);
    EXPECT_EQ(d.bath.Selected(), 0);
    d.OKBtn.Click();
  });
  EXPECT_EQ(gExposedFrameDeterioration, 1);
  EXPECT_EQ(gBalconyJointDeterioration, 0);
  EXPECT_EQ(gDeteriorationTotals[0], 19 + 2 + 3 - 2) << "frame and balcony in, bath out";
}

// Every foundation form, both as the dialog shows a stored form and as the user chooses it from
// the next form: concrete of either kind opens the crack question, stones the tie question, その他
// neither.
TEST_F(OutlineDialogTest, TheFoundationFormOpensCracksOrTie) {
  struct Case {
    int form;
    bool cracks, tie;
  } cases[] = {{ConstructionRc, true, false},
               {ConstructionPlainConcrete, true, false},
               {ConstructionStone, false, true},
               {ConstructionOther, false, false}};
  // Both radios of a question are checked, since a question opens or closes as a whole.
  const auto expectOpen = [](TgaiyouDlg& d, const Case& c) {
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(d.cracks.radios[i]->Enabled(), c.cracks) << "crack " << i;
      EXPECT_EQ(d.footingTie.radios[i]->Enabled(), c.tie) << "tie " << i;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "form " << c.form);
    gFoundationConstruction = c.form;
    Run([&](TgaiyouDlg& d) {
      expectOpen(d, c);
      d.CancelBtn.Click();
    });
    // Opens on the next form, wrapping from 3 to 0, so the form chosen below always differs from
    // the one shown.
    gFoundationConstruction = (c.form + 1) % 4;
    Run([&](TgaiyouDlg& d) {
      d.construction.Select(c.form);
      expectOpen(d, c);
      d.CancelBtn.Click();
    });
  }
}

// Every form, crack and tie answer in both modes: the national mode counts cracked plain
// concrete as 基礎Ⅲ, the others as 基礎Ⅱ; a tie matters for stones only, cracks for concrete only.
TEST(OutlineClassLabels, FoundationByMode) {
  // The last two columns are zero-based classes: 0 is 基礎Ⅰ, 1 is 基礎Ⅱ and 2 is 基礎Ⅲ. Cracked plain
  // concrete {1, 1, 0} gives 2 in the national mode and 1 otherwise. The row of -1 stands for
  // unanswered questions, which give the lowest class, 2, in both modes.
  struct Case {
    int form, cracks, tie, national, other;
  } cases[] = {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 1, 1}, {0, 1, 1, 1, 1},
               {1, 0, 0, 1, 1}, {1, 0, 1, 1, 1}, {1, 1, 0, 2, 1}, {1, 1, 1, 2, 1},
               {2, 0, 0, 2, 2}, {2, 0, 1, 1, 1}, {2, 1, 0, 2, 2}, {2, 1, 1, 1, 1},
               {3, 0, 0, 2, 2}, {3, 0, 1, 2, 2}, {3, 1, 0, 2, 2}, {3, 1, 1, 2, 2},
               {-1, -1, -1, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "form " << c.form << " cracks " << c.cracks << " tie "
                                      << c.tie);
    EXPECT_EQ(FoundationClassLabel(c.form, c.cracks, c.tie, true), c.national);
    EXPECT_EQ(FoundationClassLabel(c.form, c.cracks, c.tie, false), c.other);
  }
}

// Every flooring, brace and void answer: flooring other than plywood counts one, and one more
// unless braces are present; a void counts one; the sum is capped at 床仕様Ⅲ.
TEST(OutlineClassLabels, FloorClassIsCappedAtThree) {
  // Braces count as present for the value 1 alone; 0 and 2 act alike. Flooring 1, braces 0 and a
  // void add up to 1 + 1 + 1 = 3, which the cap brings to 2. With flooring 0 the braces change
  // nothing.
  struct Case {
    int flooring, braces, largeVoid, label;
  } cases[] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 2, 0, 0}, {0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1},
               {1, 0, 0, 2}, {1, 1, 0, 1}, {1, 2, 0, 2}, {1, 0, 1, 2}, {1, 1, 1, 2}, {1, 2, 1, 2},
               {2, 0, 0, 2}, {2, 1, 0, 1}, {2, 2, 0, 2}, {2, 0, 1, 2}, {2, 1, 1, 2}, {2, 2, 1, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(FloorClassLabel(c.flooring, c.braces, c.largeVoid), c.label)
        << "flooring " << c.flooring << " braces " << c.braces << " void " << c.largeVoid;
}

TEST_F(OutlineDialogTest, TheDialogPaintsTheDerivedClasses) {
  // Cracked plain concrete is the case where the modes differ, so the 基礎Ⅲ expected first also
  // depends on the dialog opening in the national mode.
  gFoundationConstruction = ConstructionPlainConcrete;
  gFoundationCracks = 1;
  gFloorMaterial = 1;
  gHorizontalBraces = 1;
  gLargeVoid = 0;
  Run([](TgaiyouDlg& d) {
    EXPECT_EQ(d.Lkisoshu->Caption(), u"基礎Ⅲ");
    EXPECT_EQ(d.Lyukashu->Caption(), u"床仕様Ⅱ");
    // The floor starts at 1 (flooring 1, braces present, no void), painted as 床仕様Ⅱ. Taking the
    // braces away and adding a void makes 3, capped at 2, and the caption must follow without OK.
    d.braces.Select(2);
    d.largeVoid.Select(1);
    EXPECT_EQ(d.Lyukashu->Caption(), u"床仕様Ⅲ");
    d.cracks.Select(0);
    EXPECT_EQ(d.Lkisoshu->Caption(), u"基礎Ⅱ");
    d.CancelBtn.Click();
  });
}

TEST_F(OutlineDialogTest, StoreysEnableTheirInputs) {
  // Holds the index of the top storey, so 0 is a single-storey plan and 2 a three-storey one.
  gTopFloor[0] = 0;
  gTopFloor[2] = 2;
  Run([](TgaiyouDlg& d) {
    EXPECT_FALSE(d.storeyHeights[0][1]->edit->Enabled());
    // The two grids are indexed in opposite order: storeyHeights by plan and then storey from 0,
    // lawAreas by storey number and then plan. This is the third storey of plan 0, and
    // lawAreas[2][0] below is its second.
    EXPECT_FALSE(d.lawAreas[3][0]->edit->Enabled());
    EXPECT_TRUE(d.storeyHeights[2][2]->edit->Enabled());
    d.storeys[0].Select(1);
    EXPECT_TRUE(d.storeyHeights[0][1]->edit->Enabled());
    EXPECT_TRUE(d.lawAreas[2][0]->edit->Enabled());
    EXPECT_FALSE(d.lawAreas[3][0]->edit->Enabled());
    d.CancelBtn.Click();
  });
}

TEST_F(OutlineDialogTest, TheCityEditionHasNoThreeStoreys) {
  gOperatingMode = OperatingModeCity;
  gTopFloor[0] = gTopFloor[1] = gTopFloor[2] = 1;
  // Set to something other than 0, so that the 0 found after OK must come from the dialog.
  gMixedStructure = 2;
  Run(
      [](TgaiyouDlg& d) {
        EXPECT_TRUE(d.mode.radios[OperatingModeCity]->Checked());
        EXPECT_FALSE(d.mode.radios[OperatingModeCity]->Enabled());
        EXPECT_FALSE(d.snowDepth->Enabled());
        EXPECT_TRUE(d.roofWallGroup[1]->Visible());
        EXPECT_EQ(d.zone->ItemIndex(), 1);
        // A third storey takes the dialog out of the city mode by itself, with the first of the
        // two messages listed for Run.
        d.storeys[0].Select(2);
        EXPECT_TRUE(d.mode.radios[OperatingModeNational]->Checked());
        EXPECT_TRUE(d.snowDepth->Enabled());
        EXPECT_FALSE(d.roofWallGroup[1]->Visible());
        // With three storeys still selected the city mode is refused: the second message appears
        // and the selection returns to national.
        d.mode.Select(OperatingModeCity);  // as only code can
        EXPECT_TRUE(d.mode.radios[OperatingModeNational]->Checked());
        d.OKBtn.Click();
      },
      {u"全国版に変更します。", u"朝凪版には３階建てはありません。"});
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[0].text, u"全国版に変更します。");
  EXPECT_EQ(dialogs.Messages()[0].caption, u"朝凪版には３階建てはありません。");
  EXPECT_EQ(dialogs.Messages()[1].text, u"朝凪版には３階建てはありません。");
  EXPECT_EQ(dialogs.Messages()[1].caption, u"階数の確認");
  EXPECT_EQ(dialogs.Messages()[1].flags, 32);
  EXPECT_EQ(gOperatingMode, OperatingModeNational);
  EXPECT_EQ(gMixedStructure, 0) << "the city edition showed なし";
}

TEST_F(OutlineDialogTest, AtADocumentStartOnlyOkCloses) {
  struct Case {
    int firstPaint;
    std::u16string text, caption;
  } cases[] = {{1, u"起動時はＯＫボタンで閉じて下さい。", u"データ設定が完了しません。"},
               {0, u"データ読込時はＯＫボタンで閉じて下さい。", u"データ読込が完了しません。"}};
  for (const Case& c : cases) {
    gOutlineAtDocumentStart = 1;
    // Picks the wording of the refusal: 1 for program start, 0 for loading a document.
    gFirstPaintPending = c.firstPaint;
    Run(
        [](TgaiyouDlg& d) {
          EXPECT_FALSE(d.CancelBtn.Enabled());
          // Both this and the direct modal result below are refused with the same message, which
          // is why Run is given the text twice. The result stays kMrNone, so the dialog remains
          // open until OK.
          d.Close();  // Escape or the close box
          d.SetModalResult(plat::kMrCancel);
          EXPECT_EQ(d.ModalResult(), plat::kMrNone);
          d.OKBtn.Click();
        },
        {c.text, c.text});
    EXPECT_EQ(dialogs.Messages().back().caption, c.caption);
    EXPECT_EQ(gOutlineAtDocumentStart, 0);
    // OK has cleared the start flag, so the same dialog now closes without a message.
    Run([](TgaiyouDlg& d) {
      EXPECT_TRUE(d.CancelBtn.Enabled());
      d.Close();
    });
  }
}

}  // namespace
