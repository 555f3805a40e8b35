/*
 * Builds a fixed-layout dialog that shows product information and edits two global switches
 * through check boxes. Showing the box loads the check boxes from the globals; OK writes them back
 * and then has the main form refresh its feature items. Closing it any other way leaves both
 * globals as they were. The main form must exist before OK is pressed.
 */
#include "app/ABOUT.h"

#include "platform/core/form_layout.h"
#include "app/mokuzaiki2012MAIN.h"
#include "model/settings.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox() : Form("AboutBox") {
  SetCaption(u"つみき判定丸2012");
  SetClientSize(520, 368);
  borderStyle = plat::BorderStyle::Dialog;
  position = plat::FormPosition::ScreenCenter;
  Put(Panel1, 8, 8, 504, 176);
  Put(ProductName, 16, 12, 300, 20, u"つみき判定丸2012");
  Put(Version, 16, 36, 300, 16, u"Version 4.3.8");
  Put(Subtitle, 16, 60, 480, 16, u"「木造住宅の耐震診断・耐震改修」支援ソフト");
  Put(Comments, 16, 88, 480, 16,
      u"本プログラムの耐震診断・耐震改修の計算は、2012年改訂版に準拠しています。");
  Put(Comments2004, 16, 112, 480, 16,
      u"2004年改訂版に準拠する計算は、「つみき判定丸2004」をご使用下さい。");
  Comments2004.SetFontColor(0x0000FF);
  Put(Conditions, 16, 144, 480, 16, u"使用条件は、ヘルプを参照して下さい。");
  Put(Ckenshouhou, 16, 196, 130, 18, u"新耐震検証法");
  Put(Label1, 16, 216, 130, 16, u"↑使う時はチェック");
  Put(Ckaberyou, 170, 196, 110, 18, u"壁量計算");
  Put(Label2, 170, 216, 130, 16, u"切替は概要で行う");
  Put(Button1, 424, 196, 88, 26, u"OK");
  Button1.isDefault = true;
  Button1.modalResult = plat::kMrOk;
  Put(Panel2, 8, 240, 504, 120);
  OnShow = [this] { FormShow(); };
  Button1.OnClick = [this] { Button1Click(); };
}

void TAboutBox::FormShow() {
  // Only the value 1 ticks a box; a global with another value shows as unticked and becomes 0 at
  // the next OK.
  Ckaberyou.SetChecked(gWallQuantityEnabled == 1);
  Ckenshouhou.SetChecked(gVerificationEnabled == 1);
}

// Only OK takes the switches; the report menu's items follow them from here on.
void TAboutBox::Button1Click() {
  gWallQuantityEnabled = Ckaberyou.Checked() ? 1 : 0;
  gVerificationEnabled = Ckenshouhou.Checked() ? 1 : 0;
  mokuzaikiForm->ShowFeatureItems();
}
