/*
 * Pins what the main window and the other forms look like right after a start: captions, enabled
 * and checked states, sizes, docking, menus, creation order and title bar buttons. Each test gets
 * forms made afresh by the fixture, reaches them through the global form pointers, the
 * application's list or a lookup by component name, and compares them with literals, so a changed
 * layout shows as a value that no longer matches. Two tests click menu items: the about box is
 * answered by a script queued before the click, and the help path is caught by a replaced service
 * hook.
 */
#include <string>

#include "app/ABOUT.h"
#include "elements/Dhashira.h"
#include "elements/Dkabe.h"
#include "elements/Dkiso.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukashiyou.h"
#include "report/Dprint.h"
#include "report/Ohoukokusho.h"
#include "settings/gaiyou.h"
#include "main_window_fixture.h"
#include "model/settings.h"

namespace {

using plat::Control;

// One expected row. The defaults describe an enabled, visible control without a check state, so a
// row may stop after its caption. The values are positional: a check state needs both flags
// written before it, as in {"Rkaishu1", u"改修案１", true, true, 0}.
struct ControlState {
  const char* name;
  std::u16string caption;
  bool enabled = true;
  bool visible = true;
  int checked = -1;  // -1: not a check box or radio
};

// Puts radio buttons, check boxes and everything else on one scale: the bool of Checked() becomes
// 0 or 1, and a control of neither kind gives -1, which equals the default of a row that leaves
// the field out.
int CheckedOf(Control& c) {
  if (auto* radio = dynamic_cast<plat::RadioButton*>(&c)) return radio->Checked();
  if (auto* box = dynamic_cast<plat::CheckBox*>(&c)) return box->Checked();
  return -1;
}

// The state expected is that of a start with no document named in the arguments: Bmodoru and
// Bsusumu are disabled, Rgenkyou, R1kai and Rseki0 are the checked radio buttons, and Rnull is
// there but not visible.
TEST_F(MainWindowTest, EveryControlOfTheLayoutStartsAsDesigned) {
  const ControlState controls[] = {
      {"Buwagaki", u"上書"},
      {"Bhozon", u"保存"},
      {"G3", u"診断対象"},
      {"Rgenkyou", u"現況", true, true, 1},
      {"Rkaishu1", u"改修案１", true, true, 0},
      {"Rkaishu2", u"改修案２", true, true, 0},
      {"Lgenkyou", u""},
      {"Bgennkyou", u"一括編集"},
      {"StaticText4", u"建物重量変更は"},
      {"StaticText5", u"下の概要で設定"},
      {"StaticText1", u"現　況"},
      {"StaticText2", u"軽い建物"},
      {"G4", u"階（入力・表示）"},
      {"R1kai", u"１階", true, true, 1},
      {"R2kai", u"２階", true, true, 0},
      {"R3kai", u"３階", false, true, 0},
      {"G5", u"入力"},
      {"Rtoorishin", u"通り芯", true, true, 0},
      {"Rkiso", u"基礎", true, true, 0},
      {"Rhashira", u"柱", true, true, 0},
      {"Ryaneyuka", u"屋根床等", true, true, 0},
      {"Rshitsumei", u"文字(室名)", true, true, 0},
      {"Rjiyu", u"自由線", true, true, 0},
      {"Ryukashiyou", u"屋根床仕様", true, true, 0},
      {"Rkabe", u"壁 (柱)", true, true, 0},
      {"Rhari", u"梁等", false, true, 0},
      {"Rdodai", u"矢切等", true, true, 0},
      {"Rnull", u"", true, false, 0},
      {"Brekkado", u"劣化度確認"},
      {"Bkabetsuika", u"耐力要素編集"},
      {"Bmodoru", u"戻る", false},
      {"Bsusumu", u"進む", false},
      {"StaticText6", u"↓13手前まで"},
      {"Bzoning", u"ゾーニング", false},
      {"Bgaiyou", u"概要"},
      {"G6", u"画面表示"},
      {"Label1", u"表示サイズ ＝ １／"},
      {"GroupBox75", u"壁(柱)入力時の画面表示"},
      {"Ccnchi", u"柱Ｎ値", true, true, 1},
      {"Cwyouso", u"壁要素", true, true, 1},
      {"Ckaishu", u"改修箇所", true, true, 1},
      {"Cwtairyoku", u"壁耐力", true, true, 1},
      {"CtakaiW", u"他階壁", true, true, 1},
      {"Cwteigenchi", u"壁低減値", true, true, 1},
      {"Cwouka", u"横架材", true, true, 1},
      {"Cwkaishu", u"改修注意", true, true, 1},
      {"GroupBox1", u"多雪区域の場合"},
      {"Rseki0", u"雪なし時", true, true, 1},
      {"Rseki1", u"積雪時", true, true, 0},
      {"Gkekka", u"計算結果"},
      {"L1henx", u"99.99"},
      {"L1hyoy", u"99.99"},
      {"L2heny", u"99.99", true},
      {"L3hyox", u"99.99", false},
      {"Label4", u"偏心率"},
      {"Label12", u"偏心率"},
      {"Label19", u"偏心率", false},
      {"Label13", u"評点"},
      {"Label18", u"３階", false},
      {"Label7", u"柱軸力："},
      {"Label8", u"床耐力："},
      {"Lqflag4", u""},
      {"Pkoumen", u"剛床柔床"},
      {"Label9", u"簡易判定："},
      {"GroupBox2", u"備考", true, false},
      {"Lkabewariai", u"100.00 %"},
      {"Ccho", u"耐力無壁も考慮する", true, true, 0},
      {"GroupBox3", u"壁量計算"},
      {"Label21", u"２階"},
      {"Label22", u"３階", false},
      {"Ljuusokuy3", u"", false},
      {"Lshibunok", u"OK"},
      {"Bkaberyou", u"設定・詳細確認"},
      {"Lshindan", u"精密診断法１"},
      {"Lhouhou", u"方法１"},
      {"Lban", u"偏心率法"},
      {"Lhitsuyou", u"建築基準法"},
  };
  // A missing name ends the test, because the next lines dereference the control. The comparisons
  // after it do not stop, so one run reports every row that differs, each under its control's
  // name.
  for (const ControlState& expected : controls) {
    Control* c = mokuzaikiForm->Find(expected.name);
    ASSERT_NE(c, nullptr) << expected.name;
    EXPECT_EQ(c->Caption(), expected.caption) << expected.name;
    EXPECT_EQ(c->Enabled(), expected.enabled) << expected.name;
    EXPECT_EQ(c->Visible(), expected.visible) << expected.name;
    EXPECT_EQ(CheckedOf(*c), expected.checked) << expected.name;
  }
  // For these names the lookup alone is tested; their captions and states are left open here,
  // apart from what is said of SCALE below.
  for (const char* name :
       {"StatusBar", "ScrollBox1", "Panel1", "Gamen", "Sheet", "Lkaishu1", "Lkaishu2", "Panel2",
        "StaticText3", "SCALE", "L1heny", "L1hyox", "L2henx", "L2hyox", "L2hyoy", "L3henx", "L3heny",
        "L3hyoy", "Lnflag", "Lqflag", "Lqflag2", "Lqflag3", "Lkabecho", "Lhashiracho", "Ljuusokux1",
        "Ljuusokuy1", "Ljuusokux2", "Ljuusokuy2", "Ljuusokux3", "Panel3"}) {
    EXPECT_NE(mokuzaikiForm->Find(name), nullptr) << name;
  }
  // The order matters as much as the values, since a test may choose a scale by its position:
  // Choose(3) in the mouse tests means the fourth entry, 100. The start value 75 is the scale at
  // which those tests otherwise click.
  EXPECT_EQ(mokuzaikiForm->SCALE.Items(),
            (std::vector<std::u16string>{u"30", u"50", u"75", u"100", u"150", u"200"}));
  EXPECT_EQ(mokuzaikiForm->SCALE.Text(), u"75");
  EXPECT_EQ(mokuzaikiForm->Cwyouso.Hint(),
            u"壁要素or補強No.　チェックあり：壁要素、チェック無し：補強No.");
  EXPECT_EQ(mokuzaikiForm->Caption(), u"つみき判定丸2012 [無題]");
}

// The panel keeps its 185 pixels at the right edge and the drawing area gets the rest: 1008 - 185
// = 823 wide, and as high as the 768 leave above the status bar.
TEST_F(MainWindowTest, TheFormIsMaximisedWithThePanelAtTheRight) {
  const TmokuzaikiForm& f = *mokuzaikiForm;
  EXPECT_EQ(f.ClientWidth(), 1008);
  EXPECT_EQ(f.ClientHeight(), 768);
  EXPECT_EQ(f.windowState, plat::WindowState::Maximized);
  EXPECT_EQ(f.ScrollBox1.Width(), 185);
  EXPECT_EQ(f.ScrollBox1.Left() + 185, 1008);
  EXPECT_EQ(f.Gamen.Width(), 1008 - 185);
  EXPECT_EQ(f.Gamen.Height() + f.StatusBar.Height(), 768);

  // After a resize the panel moves instead of growing: its left edge goes to 1280 - 185 = 1095,
  // which is also the new width of the drawing area. The reference f sees the new values because
  // it names the same form.
  mokuzaikiForm->SetClientSize(1280, 1000);
  EXPECT_EQ(f.ScrollBox1.Left(), 1280 - 185);
  EXPECT_EQ(f.Gamen.Width(), 1280 - 185);
  EXPECT_EQ(f.StatusBar.Top(), f.Gamen.Height());
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndShortcuts) {
  struct Item {
    const char* name;
    std::u16string caption;
    std::u16string shortCut;
  };
  const Item items[] = {
      {"FileNewItem", u"新規作成(&N)", u"Ctrl+N"},
      {"FileOpenItem", u"開く(&O)", u"Ctrl+O"},
      {"OverwriteItem", u"上書き保存(&S)", u"Ctrl+S"},
      {"FileSaveAsItem", u"名前を付けて保存(&A)...", u""},
      {"FileExitItem", u"終了(&X)", u""},
      {"CutItem", u"報告書(&R)", u""},
      {"J1", u"柱引抜力軸組図(&J)", u""},
      {"E1", u"壁量計算(&E)", u""},
      {"B1", u"検証法表紙(&I)", u""},
      {"N3", u"概算(&G)", u""},
      {"A1", u"計算条件(&A)", u""},
      {"D1", u"画面表示(&D)", u""},
      {"H2", u"ヘルプ(&H)...", u"Ctrl+H"},
      {"HelpAbout1", u"バージョン情報(&A)...", u""},
  };
  for (const Item& expected : items) {
    // The cast gives null both for a name that is not found and for a component that is not a menu
    // item, so the one assertion covers the two cases before the item is read.
    auto* item = dynamic_cast<plat::MenuItem*>(mokuzaikiForm->Find(expected.name));
    ASSERT_NE(item, nullptr) << expected.name;
    EXPECT_EQ(item->Caption(), expected.caption) << expected.name;
    EXPECT_EQ(item->shortCut, expected.shortCut) << expected.name;
  }
  // The hint is compared whole, with the bar between its short and its long part.
  EXPECT_EQ(mokuzaikiForm->FileNewItem.Hint(), u"新規|新規ファイルの作成");
}

// The list is in order of creation, and the fixture relies on it too: it deletes the forms from
// the last to the first, so the main window goes last.
TEST_F(MainWindowTest, TheFormsAreCreatedInTheirOrderMainWindowFirst) {
  const char* const names[] = {
      "mokuzaikiForm",  "OhoukokushoDlg", "DmojiChangeDlg",   "DmojiDlg",    "DmoduleDlg",
      "DkisoDlg",       "DsenDlg",        "DsekisaiDlg",      "DrekkadoDlg", "DprintDlg",
      "DhashiraDlg",    "DcopyDlg",       "axisDlg",          "AboutBox",    "DkabetsuikaDlg",
      "DkabeChangeDlg", "DkabeDlg",       "hashiraChangeDlg", "gaiyouDlg",   "kaberyouDlg",
      "DyagiriDlg",     "DtsuikaDlg",     "DtoorishinnDlg",   "DsenoffDlg",  "DyukashiyouDlg",
      "DyukachangeDlg", "DyukaDlg",       "ShuukeiDlg"};
  const std::vector<plat::Form*>& forms = plat::App().Forms();
  // Equal lengths are required first, since the loop indexes names by the position in forms.
  ASSERT_EQ(forms.size(), std::size(names));
  for (size_t i = 0; i < forms.size(); ++i) EXPECT_EQ(forms[i]->Name(), names[i]);
  EXPECT_EQ(plat::App().MainForm(), mokuzaikiForm);
}

// A form without a size is never shown: its modal run would end at once.
TEST_F(MainWindowTest, EveryFormHasItsSize) {
  // The outer size must be the client size plus the fixed frame, so that setting one of them
  // without the other is noticed.
  for (const plat::Form* form : plat::App().Forms()) {
    EXPECT_GT(form->ClientWidth(), 0) << form->Name();
    EXPECT_GT(form->ClientHeight(), 0) << form->Name();
    EXPECT_EQ(form->Width(), form->ClientWidth() + plat::Form::kFrameWidth) << form->Name();
    EXPECT_EQ(form->Height(), form->ClientHeight() + plat::Form::kFrameHeight) << form->Name();
  }
  // The table is built inside the test because the form pointers are good only for the forms this
  // test's SetUp made.
  const struct {
    const plat::Form* form;
    int width, height;
  // The wall tool window is designed 689 wide and made narrow, without its element groups.
  } given[] = {{DhashiraDlg, 477, 100},    {DkabeDlg, 292, 151},     {DyagiriDlg, 373, 81},
               {DyukaDlg, 475, 94},        {DyukashiyouDlg, 570, 88}, {DkisoDlg, 198, 55},
               {OhoukokushoDlg, 984, 762}, {DprintDlg, 428, 215},    {gaiyouDlg, 686, 635}};
  for (const auto& g : given) {
    EXPECT_EQ(g.form->ClientWidth(), g.width) << g.form->Name();
    EXPECT_EQ(g.form->ClientHeight(), g.height) << g.form->Name();
  }
  // The pages fill the report window's height of 762 but leave 90 of its 984 pixels free: 894
  // wide.
  const plat::PageControl& pages = OhoukokushoDlg->PageControl1;
  EXPECT_EQ(pages.Pages().size(), 14u);
  EXPECT_EQ(pages.Width(), 984 - 90);
  EXPECT_EQ(pages.Height(), 762);
}

// The title bars: the about box and the outline dialog show the system menu only, the preview
// its maximise button besides, the main window all three; every dialog's border as a dialog's.
TEST_F(MainWindowTest, DialogsShowTheTitleBarButtonsOfADialog) {
  const int all = plat::kBiSystemMenu | plat::kBiMinimize | plat::kBiMaximize;
  const struct {
    const plat::Form* form;
    int icons;
  } given[] = {{AboutBox, plat::kBiSystemMenu},
               {gaiyouDlg, plat::kBiSystemMenu},
               {OhoukokushoDlg, plat::kBiSystemMenu | plat::kBiMaximize},
               {mokuzaikiForm, all}};
  for (const auto& g : given) EXPECT_EQ(g.form->TitleBarIcons(), g.icons) << g.form->Name();
  // The rule goes by border style, so it also holds a newly added dialog to the system menu
  // without a row in the table above.
  for (const plat::Form* form : plat::App().Forms()) {
    if (form->borderStyle == plat::BorderStyle::Dialog) {
      EXPECT_EQ(form->TitleBarIcons(), plat::kBiSystemMenu) << form->Name();
    }
  }
}

// The switches follow the boxes only when OK confirms them; the report menu follows with them.
TEST_F(MainWindowTest, AboutBoxSwitchesTakeEffectOnOkOnly) {
  // Both switches are set by hand before the box opens, so that its boxes have a known state to be
  // shown from.
  gWallQuantityEnabled = 1;
  gVerificationEnabled = 1;
  // The script has to be queued before the click: the click opens the box modally, and the script
  // is what closes it again so that Click() can return.
  dialogs.Modal("AboutBox", [](plat::Form&) {
    EXPECT_TRUE(AboutBox->Ckaberyou.Checked());
    EXPECT_TRUE(AboutBox->Ckenshouhou.Checked());
    AboutBox->Ckaberyou.SetChecked(false);
    AboutBox->Close();  // the title bar
  });
  mokuzaikiForm->HelpAbout1.Click();
  EXPECT_EQ(gWallQuantityEnabled, 1);
  EXPECT_TRUE(mokuzaikiForm->E1.Visible());

  // The box left unticked in the first round comes up ticked, because closing from the title bar
  // left the setting at 1. This time Button1 confirms, and the setting and the menu item E1 change
  // together.
  dialogs.Modal("AboutBox", [](plat::Form&) {
    EXPECT_TRUE(AboutBox->Ckaberyou.Checked()) << "shown again from the setting";
    AboutBox->Ckaberyou.SetChecked(false);
    AboutBox->Button1.Click();
  });
  mokuzaikiForm->HelpAbout1.Click();
  EXPECT_EQ(gWallQuantityEnabled, 0);
  EXPECT_FALSE(mokuzaikiForm->E1.Visible());
  EXPECT_EQ(gVerificationEnabled, 1);
  EXPECT_TRUE(mokuzaikiForm->B1.Visible());

  gVerificationEnabled = 0;  // set behind the window's back: the next OK shows it
  EXPECT_TRUE(mokuzaikiForm->B1.Visible());
  // One OK brings both menu items into line: E1 returns because its box is ticked here, and B1
  // goes because its box was shown unticked from the changed setting and is left so.
  dialogs.Modal("AboutBox", [](plat::Form&) {
    EXPECT_FALSE(AboutBox->Ckenshouhou.Checked());
    AboutBox->Ckaberyou.SetChecked(true);
    AboutBox->Button1.Click();
  });
  mokuzaikiForm->HelpAbout1.Click();
  EXPECT_TRUE(mokuzaikiForm->E1.Visible());
  EXPECT_FALSE(mokuzaikiForm->B1.Visible());
}

TEST_F(MainWindowTest, HelpOpensTheHelpFileBesideTheProgram) {
  // Static, so that the lambda below can write to it without capturing anything.
  static std::string opened;
  gDesktopServices.openHelpFile = [](const std::string& path) { opened = path; };
  mokuzaikiForm->H2.Click();
  // The fixture's TearDown puts back the paint steps, the edit functions and the file readers but
  // not this hook, so the test takes its own function out again.
  gDesktopServices.openHelpFile = nullptr;
  // The folder comes from the program path the fixture sets, /opt/moku/mokuzaiki2012, with the
  // last part replaced by the help file's name.
  EXPECT_EQ(opened, "/opt/moku/つみき判定丸2012.chm");
}

}  // namespace
