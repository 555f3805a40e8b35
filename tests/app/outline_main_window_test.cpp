/*
 * Confirms the outline dialog from the main window and checks what its OK leaves there: label
 * texts and colours, enabled radios, check boxes and global settings. Confirm queues a handler for
 * the modal dialog and then clicks Bgaiyou, because the handler has to be waiting when the click
 * opens the dialog. Later confirmations in a test work on the state the earlier ones left, so they
 * also show that a choice can be taken back.
 */
#include <string>

#include "main_window_fixture.h"
#include "model/settings.h"
#include "settings/gaiyou.h"

namespace {

// Red goes in the low byte: Rgb(255, 208, 208) gives 0xD0D0FF.
constexpr plat::Color Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

class OutlineMainWindowTest : public MainWindowTest {
 protected:
  // Opens the outline dialog from 概要, lets `choose` set its controls and confirms.
  void Confirm(std::function<void(TgaiyouDlg&)> choose) {
    // The handler keeps its own copy of `choose`. OK comes after it, so the dialog takes over the
    // controls as `choose` left them.
    dialogs.Modal("gaiyouDlg", [choose](plat::Form& f) {
      auto& d = static_cast<TgaiyouDlg&>(f);
      choose(d);
      d.OKBtn.Click();
    });
    mokuzaikiForm->Bgaiyou.Click();
  }
};

TEST_F(OutlineMainWindowTest, OkShowsTheMethodsInTheirColours) {
  struct Case {
    int method, evaluation, required, balance;
    std::u16string texts[4];
    plat::Color colours[4];
  } cases[] = {
      {MethodPrecise1,
       0,
       0,
       0,
       {u"精密診断法１", u"方法１", u"建築基準法", u"偏心率法"},
       {Rgb(0, 255, 255), Rgb(0, 255, 255), Rgb(158, 237, 219), Rgb(216, 228, 248)}},
      {MethodGeneral,
       1,
       2,
       1,
       {u"一般診断法", u"方法２", u"必要耐力表", u"４分割法"},
       {Rgb(255, 255, 0), Rgb(0, 255, 0), Rgb(216, 228, 248), Rgb(255, 255, 128)}},
      {MethodNewVerification,
       0,
       3,
       1,
       {u"新耐震検証法", u"方法１", u"簡易耐力表", u"４分割法"},
       {Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 128), Rgb(255, 255, 128)}},
      {MethodPrecise1,
       0,
       1,
       0,
       {u"精密診断法１", u"方法１", u"簡易重量表", u"偏心率法"},
       {Rgb(0, 255, 255), Rgb(0, 255, 255), Rgb(255, 233, 223), Rgb(216, 228, 248)}},
  };
  // The cases share one window, so each has to replace what the case before it left in the labels.
  // The first and last differ in `required` alone.
  for (const Case& c : cases) {
    Confirm([&c](TgaiyouDlg& d) {
      d.method.Select(c.method);
      d.evaluation.Select(c.evaluation);
      d.required.Select(c.required);
      d.balance.Select(c.balance);
    });
    plat::Label* labels[] = {&mokuzaikiForm->Lshindan, &mokuzaikiForm->Lhouhou,
                             &mokuzaikiForm->Lhitsuyou, &mokuzaikiForm->Lban};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(labels[i]->Caption(), c.texts[i]);
      EXPECT_EQ(labels[i]->BackColor(), c.colours[i]) << testsupport::ToUtf8(c.texts[i]);
    }
  }
}

TEST_F(OutlineMainWindowTest, OkShowsWeightClassesStoreysAndInputModes) {
  mokuzaikiForm->Rkaishu1.SetChecked(true);
  Confirm([](TgaiyouDlg& d) {
    // Entries 1 and 2 get different classes, so the texts below also show that the entry taken is
    // the one of the plan chosen above.
    d.weightClass[1].Select(WeightVeryHeavy);
    d.weightClass[2].Select(WeightHeavy);
    d.storeys[1].Select(2);
    d.uniformFoundation->SetChecked(true);
    d.uniformFloorSpec->SetChecked(false);
  });
  TmokuzaikiForm& m = *mokuzaikiForm;
  EXPECT_EQ(m.Lkaishu1.BackColor(), Rgb(255, 208, 208));
  EXPECT_EQ(m.Lkaishu2.BackColor(), Rgb(208, 255, 208));
  EXPECT_EQ(m.Panel2.BackColor(), Rgb(255, 208, 208));
  EXPECT_EQ(m.StaticText1.Caption(), u"改修案１");
  EXPECT_EQ(m.StaticText2.Caption(), u"非常に　");
  EXPECT_EQ(m.StaticText3.Caption(), u"重い建物");
  EXPECT_TRUE(m.R3kai.Enabled());
  EXPECT_TRUE(m.Ljuusokuy3.Enabled());
  EXPECT_FALSE(m.Rkiso.Enabled());
  EXPECT_TRUE(m.Ryukashiyou.Enabled());

  // Choice 0 leaves the first storey alone, so the radios of the second and third go off. The two
  // uniform switches are swapped, and Rkiso and Ryukashiyou swap with them.
  Confirm([](TgaiyouDlg& d) {
    d.storeys[1].Select(0);
    d.uniformFoundation->SetChecked(false);
    d.uniformFloorSpec->SetChecked(true);
  });
  EXPECT_FALSE(m.R2kai.Enabled());
  EXPECT_FALSE(m.L2hyox.Enabled());
  EXPECT_FALSE(m.R3kai.Enabled());
  EXPECT_TRUE(m.Rkiso.Enabled());
  EXPECT_FALSE(m.Ryukashiyou.Enabled());
}

TEST_F(OutlineMainWindowTest, OkSetsTheDisplaySwitchesAndTheSnowCase) {
  Confirm([](TgaiyouDlg& d) {
    d.displaySwitches[0]->SetChecked(false);  // 柱Ｎ値
    d.displaySwitches[4]->SetChecked(false);  // 他階耐力壁or基礎
    d.snowDepth->Choose(3);
    d.snowCase.Select(1);
  });
  TmokuzaikiForm& m = *mokuzaikiForm;
  EXPECT_FALSE(m.Ccnchi.Checked());
  EXPECT_FALSE(m.CtakaiW.Checked());
  EXPECT_TRUE(m.Cwyouso.Checked());
  EXPECT_EQ(gShowColumnNValue, 0);
  EXPECT_EQ(gShowOtherFloorWalls, 0);
  EXPECT_DOUBLE_EQ(gSnowFactor, 0.312);
  EXPECT_TRUE(m.Rseki1.Enabled());
  EXPECT_TRUE(m.Rseki1.Checked());
  EXPECT_EQ(gSnowCase, 1);

  // The dialog opens again with the case confirmed before. Depth choice 0 then puts the case back
  // to 0, although the handler leaves the case radios alone.
  Confirm([](TgaiyouDlg& d) {
    EXPECT_TRUE(d.snowCase.radios[1]->Checked());
    d.snowDepth->Choose(0);
  });
  EXPECT_FALSE(m.Rseki1.Enabled());
  EXPECT_TRUE(m.Rseki0.Checked());
  EXPECT_EQ(gSnowCase, 0);
}

TEST_F(OutlineMainWindowTest, NewDocumentShowsTheDialogThatOnlyOkCloses) {
  dialogs.Modal("gaiyouDlg", [](plat::Form& f) {
    auto& d = static_cast<TgaiyouDlg&>(f);
    EXPECT_FALSE(d.CancelBtn.Enabled());
    // Close raises the message queued below and leaves the dialog open, so the OK click after it
    // is what ends the dialog.
    d.Close();
    d.OKBtn.Click();
  });
  dialogs.Message(plat::kIdOk, u"データ読込時はＯＫボタンで閉じて下さい。");
  mokuzaikiForm->FileNewItem.Click();
  EXPECT_EQ(gOutlineAtDocumentStart, 0);
  EXPECT_EQ(mokuzaikiForm->Lshindan.Caption(), u"精密診断法１");
}

}  // namespace
