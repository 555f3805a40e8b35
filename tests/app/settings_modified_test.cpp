// Every dialog that edits what a save writes marks the document modified when the user changed
// something, and leaves the flag as it was when he did not.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/ABOUT.h"
#include "catalogue/Dkabetsuika.h"
#include "catalogue/element_data_file.h"
#include "house_drawing.h"
#include "main_window_fixture.h"
#include "model/catalogue_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "settings/gaiyou.h"
#include "settings/kaberyou.h"

namespace {

// Runs the base fixture's set-up first and only then zeroes the computed area tables, so each test
// starts with no computed area left over from a test before it.
class SettingsDialogTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The computed areas the area edits show when nothing is entered by hand.
    std::memset(gFloorAreas01, 0, sizeof gFloorAreas01);
    std::memset(gComputedRegionAreas, 0, sizeof gComputedRegionAreas);
  }
};

// Looks a control up by name and casts it to an edit; the cast gives null for a control of another
// kind, and the failure then prints the name asked for.
plat::Edit& EditOf(plat::Form& form, const char* name) {
  auto* edit = dynamic_cast<plat::Edit*>(form.Find(name));
  EXPECT_NE(edit, nullptr) << name;
  return *edit;
}

TEST_F(SettingsDialogTest, AChangeInADialogMarksTheDocumentAndOkAloneDoesNot) {
  const std::string dataFile = Folder() + "rows.yd1";
  // A copy, not a pointer into the table, because the row is overwritten just below and put back
  // from this text twice.
  const std::u16string kept = gFloorSpecNames[17];
  const int verification = gVerificationEnabled;
  // Row 17 differs only while the file is written. With the old name back in memory, loading the
  // file in the dialog brings in a real difference.
  plat::CopyTerminated(gFloorSpecNames[17], kSpecNameLength, u"杉板張り");
  ASSERT_TRUE(SaveElementDataFile(dataFile));
  plat::CopyTerminated(gFloorSpecNames[17], kSpecNameLength, kept);

  // Closes a dialog by its modal result alone, without going through the form's own OK button.
  const auto ok = [](plat::Form& f) { f.SetModalResult(plat::kMrOk); };
  struct Case {
    const char* what;
    void (TmokuzaikiForm::*open)();
    const char* form;
    std::function<void(plat::Form&)> script;
    // True if the script edits something; the flag must then end at 1, otherwise it must keep its
    // starting value.
    bool changes;
  };
  const Case cases[] = {
      {"概要: 建物名", &TmokuzaikiForm::BgaiyouClick, "gaiyouDlg",
       [](plat::Form& f) {
         EditOf(f, "Eshoname").Type(u"木造邸");
         static_cast<TgaiyouDlg&>(f).OKBtn.Click();
       },
       true},
      {"概要: OK", &TmokuzaikiForm::BgaiyouClick, "gaiyouDlg",
       [](plat::Form& f) { static_cast<TgaiyouDlg&>(f).OKBtn.Click(); }, false},
      {"耐力要素編集: a board of the user's", &TmokuzaikiForm::BkabetsuikaClick,
       "DkabetsuikaDlg",
       [](plat::Form& f) {
         auto& d = static_cast<TDkabetsuikaDlg&>(f);
         d.ElementEdit(ElementTable::Boards, 34, ColumnName).Type(u"杉板");
         d.OKBtn.Click();
       },
       true},
      {"耐力要素編集: 読込, then キャンセル", &TmokuzaikiForm::BkabetsuikaClick,
       "DkabetsuikaDlg",
       [this, dataFile](plat::Form& f) {
         auto& d = static_cast<TDkabetsuikaDlg&>(f);
         // The file answer is queued before the click that asks for it. The load counts as an edit
         // even though the dialog is then cancelled, so this case expects the flag set.
         dialogs.Open(dataFile);
         d.Bload.Click();
         d.CancelBtn.Click();
       },
       true},
      {"耐力要素編集: OK", &TmokuzaikiForm::BkabetsuikaClick, "DkabetsuikaDlg",
       [](plat::Form& f) { static_cast<TDkabetsuikaDlg&>(f).OKBtn.Click(); }, false},
      {"劣化度確認: OK", &TmokuzaikiForm::BrekkadoClick, "DrekkadoDlg", ok, false},
      {"設定・詳細確認: a floor area", &TmokuzaikiForm::BkaberyouClick, "kaberyouDlg",
       [](plat::Form& f) {
         auto& d = static_cast<TkaberyouDlg&>(f);
         // The hand entry is ticked along with the typing, since with it off OK would put the
         // computed areas in place of the typed 35.2.
         d.Cyukamenshuusei.SetChecked(true);
         EditOf(f, "Eyukamen01").Type(u"35.2");
         d.OKBtn.Click();
       },
       true},
      {"設定・詳細確認: OK", &TmokuzaikiForm::BkaberyouClick, "kaberyouDlg",
       [](plat::Form& f) { static_cast<TkaberyouDlg&>(f).OKBtn.Click(); }, false},
      {"about box: 壁量計算", &TmokuzaikiForm::HelpAbout1Click, "AboutBox",
       [](plat::Form& f) {
         auto& d = static_cast<TAboutBox&>(f);
         // Inverts whatever the box holds, so the click is a change whichever state the program
         // starts in.
         d.Ckaberyou.SetChecked(!d.Ckaberyou.Checked());
         d.Button1.Click();
       },
       true},
      {"about box: 新耐震検証法", &TmokuzaikiForm::HelpAbout1Click, "AboutBox",
       [](plat::Form& f) {
         auto& d = static_cast<TAboutBox&>(f);
         d.Ckenshouhou.SetChecked(!d.Ckenshouhou.Checked());
         d.Button1.Click();
       },
       true},
      {"about box: OK", &TmokuzaikiForm::HelpAbout1Click, "AboutBox",
       [](plat::Form& f) { static_cast<TAboutBox&>(f).Button1.Click(); }, false},
  };
  for (const Case& c : cases) {
    for (const int before : {0, 1}) {
      // A changing case that starts at 1 would end at 1 whether or not the dialog marked anything,
      // so it is skipped: six changing cases run once and five plain ones twice, 16 runs in all.
      if (before == 1 && c.changes) continue;
      SCOPED_TRACE(std::string(c.what) + (before ? ", already modified" : ""));
      Restart();
      mokuzaikiForm->Show();
      // Set after the restart and the show, so that nothing they do to the flag counts. The script
      // is queued next because opening the dialog runs it to its end before returning.
      gModified = before;
      dialogs.Modal(c.form, c.script);
      (mokuzaikiForm->*c.open)();
      // For a plain OK, 0 must stay 0 and 1 must stay 1, which also catches a dialog that clears
      // the flag.
      const int expected = c.changes ? 1 : before;
      EXPECT_EQ(gModified, expected);
      Paint();
      EXPECT_EQ(mokuzaikiForm->Buwagaki.Enabled(), expected == 1) << "上書";
      // 終了 asks only about a modified document; declining the save ends the program.
      if (expected == 1) dialogs.Message(plat::kIdNo, u"保存してから終了しますか？");
      mokuzaikiForm->FileExitItem.Click();
      EXPECT_FALSE(mokuzaikiForm->Visible());
      EXPECT_TRUE(dialogs.Done());
    }
  }
  // These globals outlive the test, so the row that the load case replaces and the verification
  // switch are put back for whatever runs next.
  plat::CopyTerminated(gFloorSpecNames[17], kSpecNameLength, kept);
  gVerificationEnabled = verification;
}

// With the hand entry off, OK copies the computed floor areas into it only as a preset, which the
// calculation does not read: 概要 and 設定・詳細確認 confirmed over a drawn house mark nothing,
// while ticking the hand entry does.
TEST_F(SettingsDialogTest, ThePresetOfTheHandEnteredAreasIsNoEdit) {
  // Builds one script for both dialogs. The flag is captured by value because the script runs
  // after this call has returned.
  const auto confirm = [](bool tickHandEntry) {
    return [tickHandEntry](plat::Form& f) {
      // The form's type picks the branch; the static cast in the other branch holds only because
      // the table below opens just these two dialogs.
      if (auto* d = dynamic_cast<TgaiyouDlg*>(&f)) {
        d->manualAreas->SetChecked(tickHandEntry);
        d->OKBtn.Click();
      } else {
        auto& k = static_cast<TkaberyouDlg&>(f);
        k.Cyukamenshuusei.SetChecked(tickHandEntry);
        k.OKBtn.Click();
      }
    };
  };
  struct Case {
    const char* what;
    void (TmokuzaikiForm::*open)();
    const char* form;
  };
  const Case cases[] = {{"概要", &TmokuzaikiForm::BgaiyouClick, "gaiyouDlg"},
                        {"設定・詳細確認", &TmokuzaikiForm::BkaberyouClick, "kaberyouDlg"}};
  for (const Case& c : cases) {
    for (const bool tick : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (tick ? ", hand entry ticked" : ""));
      Restart();
      mokuzaikiForm->Show();
      DrawHouse(0, 98, 4, 4);
      Paint();
      // Cleared after the drawing, which is itself an edit. The hand-entered area is zeroed too,
      // so the value checked below can only come from this OK.
      gModified = 0;
      gManualFloorAreaFlag = 0;
      gManualFloorAreas[0][0] = 0;
      dialogs.Modal(c.form, confirm(tick));
      (mokuzaikiForm->*c.open)();
      // Four modules of 0.91 a side give 3.64 * 3.64 = 13.2496. The tolerance lets a value rounded
      // to 13.25 pass, being 0.0004 away. The preset is expected in both runs, ticked or not.
      EXPECT_NEAR(gManualFloorAreas[0][0], (4 * 0.91) * (4 * 0.91), 0.0005) << "preset";
      EXPECT_EQ(gModified, tick ? 1 : 0);
    }
  }
}

// Looking at another plan or switching what the plan view shows is a view: the document stays
// unmodified, so 上書 stays off and 新規 asks nothing. The snow radios choose what the calculation
// uses, which is an edit. The panel set again to what the document holds changes nothing.
TEST_F(SettingsDialogTest, ThePanelsViewsLeaveTheDocumentAndTheSnowCaseMarksIt) {
  struct Case {
    std::string what;
    std::function<void(TmokuzaikiForm&)> click;
    int modified;
  };
  std::vector<Case> cases = {
      {"改修案１", [](TmokuzaikiForm& f) { f.Rkaishu1.SetChecked(true); }, 0},
      {"改修案２", [](TmokuzaikiForm& f) { f.Rkaishu2.SetChecked(true); }, 0},
      {"改修案１ then 現況",
       [](TmokuzaikiForm& f) {
         // Another plan is chosen first, so that going back to this one is a real change of radio.
         f.Rkaishu1.SetChecked(true);
         f.Rgenkyou.SetChecked(true);
       },
       0},
      {"積雪時",
       [](TmokuzaikiForm& f) {
         // Enabled here so that the case does not depend on whether the fresh document offers the
         // snow radio.
         f.Rseki1.SetEnabled(true);
         f.Rseki1.SetChecked(true);
       },
       1},
      {"積雪時 then 雪なし時",
       [](TmokuzaikiForm& f) {
         f.Rseki1.SetEnabled(true);
         f.Rseki1.SetChecked(true);
         // Cleared between the two clicks, so the 1 expected at the end comes from the second
         // click alone.
         gModified = 0;
         f.Rseki0.SetChecked(true);
       },
       1},
  };
  for (const char* box : {"Ccnchi", "Cwyouso", "Ckaishu", "Cwtairyoku", "CtakaiW", "Cwteigenchi",
                          "Cwouka", "Cwkaishu"}) {
    // Adds eight cases to the five above. The name is captured as a pointer, which stays valid
    // after the loop because it points to a string literal.
    cases.push_back({box,
                     [box](TmokuzaikiForm& f) {
                       auto& check = dynamic_cast<plat::CheckBox&>(*f.Find(box));
                       check.SetChecked(!check.Checked());
                     },
                     0});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    mokuzaikiForm->Show();
    Paint();
    gModified = 0;
    c.click(*mokuzaikiForm);
    EXPECT_EQ(gModified, c.modified);
    Paint();
    EXPECT_EQ(mokuzaikiForm->Buwagaki.Enabled(), c.modified == 1) << "上書";
    // Only for the views: after an edit 新規 would first ask about saving, and nothing is queued
    // here to answer that.
    if (c.modified == 0) {
      dialogs.Modal("gaiyouDlg", [](plat::Form& f) { static_cast<TgaiyouDlg&>(f).OKBtn.Click(); });
      mokuzaikiForm->FileNewItem.Click();  // no question before the outline dialog
    }
  }
  Restart();
  mokuzaikiForm->Show();
  gModified = 0;
  mokuzaikiForm->Rgenkyou.SetChecked(true);
  // Takes the value from the document's own switch, so the box is set to what it already stands
  // for, whatever the default is.
  mokuzaikiForm->Ccnchi.SetChecked(gShowColumnNValue == 1);
  mokuzaikiForm->Rseki0.SetChecked(true);
  EXPECT_EQ(gModified, 0);
}

// A save writes the plan shown and the display switches, though choosing them edited nothing.
TEST_F(SettingsDialogTest, ASaveWritesThePlanShownAndTheDisplaySwitches) {
  mokuzaikiForm->Show();
  mokuzaikiForm->Rkaishu2.SetChecked(true);
  mokuzaikiForm->Ccnchi.SetChecked(false);
  const std::string path = Folder() + "view.tyc";
  dialogs.Save(path);
  mokuzaikiForm->Bhozon.Click();
  // The live plan and switch are moved away from what was saved, so the 2 and the 0 checked below
  // can only have come from the file.
  mokuzaikiForm->Rgenkyou.SetChecked(true);
  mokuzaikiForm->Ccnchi.SetChecked(true);
  // Stops the test if the read fails, since the globals would then say nothing about the file.
  ASSERT_EQ(ReadDocumentFile(path), DocumentRead::Read);
  EXPECT_EQ(gCurrentPlan, 2);
  EXPECT_EQ(gShowColumnNValue, 0);
}

}  // namespace
