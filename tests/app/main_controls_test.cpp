/*
 * Drives the controls of the main window through a test fixture and checks what they change: the
 * editor's global state, the visibility and position of the tool windows, the captions and enabled
 * states, and the dialogs that open. Tests set a radio, switch, button or menu item on
 * mokuzaikiForm and then read the globals or the other forms. For a modal dialog the order is
 * reversed: the handler is registered with the fixture's dialogs object before the click, does its
 * checks while the dialog is open, and closes it. Several tests also write globals directly to
 * reach a starting state.
 */
#include <string>

#include "app/Dcopy.h"
#include "app/Dtoorishinn.h"
#include "editor/tool_windows.h"
#include "elements/Dhashira.h"
#include "elements/Dkabe.h"
#include "elements/Dkiso.h"
#include "elements/Dmoji.h"
#include "elements/Dsen.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukashiyou.h"
#include "main_window_fixture.h"
#include "model/settings.h"
#include "report/Ohoukokusho.h"
#include "settings/gaiyou.h"
#include "settings/kaberyou.h"

namespace {

// Setting a modal result is what ends a modal dialog, so each handler must reach this call. It
// takes only the form, so it can also serve as a complete handler.
void CloseForm(plat::Form& form) { form.SetModalResult(plat::kMrOk); }

TEST_F(MainWindowTest, EachModeShowsExactlyItsToolWindow) {
  struct Case {
    plat::RadioButton& radio;
    int mode;
    plat::Form* window;
  };
  TmokuzaikiForm& f = *mokuzaikiForm;
  const Case cases[] = {
      {f.Rtoorishin, ModeGrid, DtoorishinnDlg},
      {f.Rhashira, ModeColumns, DhashiraDlg},
      {f.Rkabe, ModeWalls, DkabeDlg},
      {f.Ryaneyuka, ModeRoofFloor, DyukaDlg},
      {f.Ryukashiyou, ModeFloorSpec, DyukashiyouDlg},
      {f.Rshitsumei, ModeText, DmojiDlg},
      {f.Rkiso, ModeFoundations, DkisoDlg},
      {f.Rjiyu, ModeFreeLines, DsenDlg},
      {f.Rdodai, ModeGables, DyagiriDlg},
  };
  for (const Case& c : cases) {
    c.radio.SetChecked(true);
    EXPECT_EQ(gElementMode, c.mode);
    EXPECT_TRUE(f.Sheet.Invalidated());
    // Goes over all nine windows, so it also proves that the previous mode's window was hidden.
    // Comparing addresses works because both references point into the same array.
    for (const Case& other : cases)
      EXPECT_EQ(other.window->Visible(), &other == &c) << other.window->Name();
    EXPECT_EQ(c.window->formStyle, plat::FormStyle::StayOnTop);
  }
  // A value other than the one expected after the reset, so that the later check for ColumnPost
  // proves ResetDocument wrote it.
  gNewColumn[0] = ColumnThrough12;
  ResetDocument(1);
  for (const Case& c : cases) EXPECT_FALSE(c.window->Visible()) << "mode -1 has no tool window";
  EXPECT_EQ(gNewColumn[0], ColumnPost);
  EXPECT_TRUE(DhashiraDlg->Rkuda.Checked());
}

std::string gRepaints;

// The storey radios repaint the roof-and-floor window; the plan radios and the mode switches
// repaint no tool window.
TEST_F(MainWindowTest, StoreyPlanAndModeSwitchesRepaintTheirToolWindows) {
  gRepaintRoofFloorToolWindow = [] { gRepaints += "roofFloor;"; };
  TmokuzaikiForm& f = *mokuzaikiForm;
  // The rows run in order on one form and build on each other: the fourth relies on the column
  // mode chosen by the third, and goes back to the first storey so that the radio really changes.
  const struct {
    const char* what;
    void (*act)(TmokuzaikiForm&);
    const char* repaints;
  } cases[] = {
      {"storey radio", [](TmokuzaikiForm& f) { f.R2kai.SetChecked(true); }, "roofFloor;"},
      {"plan radio", [](TmokuzaikiForm& f) { f.Rkaishu1.SetChecked(true); }, ""},
      {"column mode", [](TmokuzaikiForm& f) { f.Rhashira.SetChecked(true); }, ""},
      {"storey radio in the column mode", [](TmokuzaikiForm& f) { f.R1kai.SetChecked(true); },
       "roofFloor;"},
      {"wall mode", [](TmokuzaikiForm& f) { f.Rkabe.SetChecked(true); }, ""},
  };
  for (const auto& c : cases) {
    gRepaints.clear();
    c.act(f);
    EXPECT_EQ(gRepaints, c.repaints) << c.what;
  }
  // The hook is cleared so that it doesn't outlive this test. A failed EXPECT doesn't leave the
  // function, so this line is still reached.
  gRepaintRoofFloorToolWindow = nullptr;
}

TEST_F(MainWindowTest, AToolWindowPlacesItselfTheFirstTimeOnly) {
  // Known bounds make the expected place computable: left is 40 + 823 - 198 - 15 = 650 less the
  // frame width, and top is 50.
  mokuzaikiForm->SetBounds(40, 20, 1008, 768);
  mokuzaikiForm->Rkiso.SetChecked(true);
  // By the window's whole width, its frame included.
  EXPECT_EQ(DkisoDlg->Left(), 40 + (1008 - 185) - (198 + plat::Form::kFrameWidth) - 15);
  EXPECT_EQ(DkisoDlg->Top(), 20 + 30);
  EXPECT_TRUE(gToolWindowPlaced[ModeFoundations]);

  // Moves the window off its computed place, then leaves the mode and returns. A second placement
  // would overwrite the 5.
  DkisoDlg->SetLeft(5);
  mokuzaikiForm->Rjiyu.SetChecked(true);
  mokuzaikiForm->Rkiso.SetChecked(true);
  EXPECT_TRUE(DkisoDlg->Visible());
  EXPECT_EQ(DkisoDlg->Left(), 5) << "where the user left it";
}

TEST_F(MainWindowTest, TheStoreyFollowsAPlanWithFewerStoreys) {
  TmokuzaikiForm& f = *mokuzaikiForm;
  // The entries are zero-based top storeys, indexed by plan: 2 gives plan 1 three storeys, and 0
  // gives plan 2 only one.
  gTopFloor[1] = 2;
  gTopFloor[2] = 0;
  f.Rkaishu1.SetChecked(true);
  EXPECT_TRUE(f.R3kai.Enabled());
  EXPECT_TRUE(f.L3hyox.Enabled());
  f.R3kai.SetChecked(true);
  EXPECT_EQ(gCurrentFloor, 2);

  // Stands for a half-finished click sequence, which the plan switch must drop.
  gClickCount = 1;
  f.Rgenkyou.SetChecked(true);
  EXPECT_EQ(gCurrentPlan, 0);
  // Storey 2 doesn't exist in plan 0, so the current storey is lowered to that plan's top, 1. The
  // switch to plan 2 below lowers it again, from 1 to 0.
  EXPECT_EQ(gCurrentFloor, 1);
  EXPECT_TRUE(f.R2kai.Checked());
  EXPECT_FALSE(f.R3kai.Enabled());
  EXPECT_FALSE(f.Label19.Enabled());
  EXPECT_FALSE(f.Ljuusokux3.Enabled());
  EXPECT_TRUE(f.L2henx.Enabled());
  EXPECT_EQ(gClickCount, 0);
  EXPECT_EQ(f.StaticText1.Caption(), u"現　況");

  f.Rkaishu2.SetChecked(true);
  EXPECT_EQ(gCurrentFloor, 0);
  EXPECT_TRUE(f.R1kai.Checked());
  EXPECT_FALSE(f.R2kai.Enabled());
  EXPECT_FALSE(f.Label21.Enabled());
  EXPECT_EQ(f.StaticText1.Caption(), u"改修案２");
}

// The text of a panel line without its padding.
std::u16string Trimmed(std::u16string text) {
  // Removes every ordinary and ideographic space, including any between characters, so the
  // expected texts must contain none.
  std::erase_if(text, [](char16_t c) { return c == u' ' || c == u'\u3000'; });
  return text;
}

TEST_F(MainWindowTest, ThePlanPanelShowsTheWeightClassOfThePlan) {
  TmokuzaikiForm& f = *mokuzaikiForm;
  const struct {
    int weightClass;
    plat::Color colour;
    std::u16string line1, line2;
  } classes[] = {{WeightLight, 0xFFFFD0, u"軽い建物", u""},
                 {WeightHeavy, 0xD0FFD0, u"重い建物", u""},
                 {WeightVeryHeavy, 0xD0D0FF, u"非常に", u"重い建物"}};
  for (const auto& c : classes) {
    gWeightClass[1] = c.weightClass;
    // From the second pass on, Rkaishu1 is already checked. Going through the other plan first
    // makes its selection a real change, so the panel picks up the new class.
    f.Rgenkyou.SetChecked(true);
    f.Rkaishu1.SetChecked(true);
    EXPECT_EQ(f.Panel2.BackColor(), c.colour) << c.weightClass;
    EXPECT_EQ(f.StaticText1.Caption(), u"改修案１");
    EXPECT_EQ(Trimmed(f.StaticText2.Caption()), c.line1) << c.weightClass;
    EXPECT_EQ(Trimmed(f.StaticText3.Caption()), c.line2) << c.weightClass;
  }
  gWeightClass[1] = WeightLight;
}

TEST_F(MainWindowTest, SwitchesAndSnowCaseSetTheirSettings) {
  TmokuzaikiForm& f = *mokuzaikiForm;
  f.CtakaiW.SetChecked(false);
  EXPECT_EQ(gShowOtherFloorWalls, 0);
  f.Cwteigenchi.SetChecked(false);
  EXPECT_EQ(gShowWallReduction, 0);
  f.Cwteigenchi.SetChecked(true);
  EXPECT_EQ(gShowWallReduction, 1);
  // Case 1 is chosen first so that the following 0 has to be written by the radio and can't be a
  // leftover.
  f.Rseki1.SetChecked(true);
  EXPECT_EQ(gSnowCase, 1);
  f.Rseki0.SetChecked(true);
  EXPECT_EQ(gSnowCase, 0);
  EXPECT_TRUE(f.Sheet.Invalidated());
}

TEST_F(MainWindowTest, UndoAndRedoMarkTheDocumentEvenWithNothingToRestore) {
  mokuzaikiForm->Bmodoru.SetEnabled(true);
  mokuzaikiForm->Bmodoru.Click();
  EXPECT_EQ(gModified, 1);
  // Cleared between the clicks so that redo has to set the mark itself.
  gModified = 0;
  mokuzaikiForm->Bsusumu.SetEnabled(true);
  mokuzaikiForm->Bsusumu.Click();
  EXPECT_EQ(gModified, 1);
}

TEST_F(MainWindowTest, TheSettingsItemsOpenTheOutlineOnItsPageAndRestoreIt) {
  gaiyouDlg->PageControl1.SetTabIndex(0);
  // Inner tab 2 is none of the tabs the items ask for (4, 4 and 0), so finding it again at the end
  // proves the restore.
  gaiyouDlg->PageControl2.SetTabIndex(2);
  // One handler for each of the three openings below, in the same order. innerTab is captured by
  // value because the handlers run after this loop has ended.
  for (int innerTab : {4, 4, 0}) {
    dialogs.Modal("gaiyouDlg", [innerTab](plat::Form& f) {
      EXPECT_EQ(gaiyouDlg->PageControl1.TabIndex(), 0);
      EXPECT_EQ(gaiyouDlg->PageControl2.TabIndex(), innerTab);
      CloseForm(f);
    });
  }
  mokuzaikiForm->A1.Click();
  mokuzaikiForm->D1.Click();
  mokuzaikiForm->Lban.OnClick();
  EXPECT_EQ(gaiyouDlg->PageControl2.TabIndex(), 2);
}

TEST_F(MainWindowTest, TheWallQuantityCheckOpensOnTheCurrentPlan) {
  mokuzaikiForm->Rkaishu2.SetChecked(true);
  dialogs.Modal("kaberyouDlg", [](plat::Form& f) {
    // The tab index equals the plan index, here 2 for Rkaishu2.
    EXPECT_EQ(kaberyouDlg->PageControl1.TabIndex(), 2);
    CloseForm(f);
  });
  mokuzaikiForm->Bkaberyou.Click();
}

TEST_F(MainWindowTest, TheCostEstimateCancelsAPendingSequence) {
  gClickCount = 1;
  dialogs.Modal("ShuukeiDlg", [](plat::Form& f) {
    // Checked inside the handler, so the count must be cleared before the dialog opens, not after
    // it closes.
    EXPECT_EQ(gClickCount, 0);
    CloseForm(f);
  });
  mokuzaikiForm->N3.Click();
}

TEST_F(MainWindowTest, TheReportMenuOpensThePreviewOnItsTab) {
  // Every tab shown, so that a section's tab stands at its own index.
  gWallQuantityEnabled = 1;
  gVerificationEnabled = 1;
  const std::pair<plat::MenuItem*, int> items[] = {{&mokuzaikiForm->CutItem, 0},
                                                   {&mokuzaikiForm->S1, 6},
                                                   {&mokuzaikiForm->T1, 11},
                                                   {&mokuzaikiForm->B1, 13}};
  for (const auto& [item, index] : items) {
    const int tab = index;
    dialogs.Modal("OhoukokushoDlg", [tab](plat::Form& f) {
      EXPECT_EQ(OhoukokushoDlg->PageControl1.TabIndex(), tab);
      CloseForm(f);
    });
    item->Click();
  }
  // Fourteen pages give indexes 0 to 13, so the last item above opens the last tab.
  EXPECT_EQ(OhoukokushoDlg->PageControl1.Pages().size(), 14u);
  EXPECT_EQ(OhoukokushoDlg->PageControl1.Pages()[6]->Caption(), u"剛心･偏心率");
}

TEST_F(MainWindowTest, TheDialogButtonsOpenTheirDialogs) {
  const std::pair<plat::Button*, const char*> buttons[] = {
      {&mokuzaikiForm->Bgaiyou, "gaiyouDlg"},
      {&mokuzaikiForm->Bgennkyou, "DcopyDlg"},
      {&mokuzaikiForm->Brekkado, "DrekkadoDlg"},
      {&mokuzaikiForm->Bkabetsuika, "DkabetsuikaDlg"}};
  for (const auto& [button, form] : buttons) {
    // Registered anew for each button under the name of the form it should open.
    dialogs.Modal(form, CloseForm);
    button->Click();
    EXPECT_TRUE(mokuzaikiForm->Sheet.Invalidated());
  }
}

}  // namespace
