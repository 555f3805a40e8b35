/*
 * Runs the wall tool window, whose controls write straight into gNewWall, so there is no
 * confirming step. ConnectOptions ties the controls to their fields once, and FormShow puts the
 * remembered values back on them. The window also folds: it starts narrow, and BdispClick switches
 * the element groups on and off, with gWallToolScale turning design widths into real ones.
 */
#include "elements/Dkabe.h"

#include "platform/core/form_layout.h"

TDkabeDlg* DkabeDlg = nullptr;
WallRecord gNewWall = {.deterioration = DeteriorationNone};
double gWallToolScale = 1.0;
int gWallToolWide = 0;

namespace {

constexpr int kDesignWidth = 695;   // the window with every group
constexpr int kNarrowWidth = 300;   // the window without the element groups
constexpr int kElementsWidth = kDesignWidth - kNarrowWidth;

constexpr WallSettingsControls::Variant kToolWindowLists = {u"胴縁N75",
                                                            u"荷重拾いの場合は要設定。"};

// Every option control stores its value in gNewWall as it changes.
void ConnectOptions(TDkabeDlg& d) {
  WallRecord& w = gNewWall;
  int opening = 0;
  for (plat::RadioButton* radio : d.OpeningRadios()) {
    // The number is captured by value because the counter moves on; each radio keeps its own,
    // starting from 0.
    radio->OnClick = [&d, opening] {
      gNewWall.opening = opening;
      d.ShowOpeningDisplay();
    };
    ++opening;
  }
  d.Ctairyokunashi.OnClick = [&d] { gNewWall.noStrength = d.Ctairyokunashi.Checked() ? 1 : 0; };
  d.Cishou.OnClick = [&d] { gNewWall.fitting = d.Cishou.ItemIndex(); };
  d.Cnaigai.OnClick = [&d] { gNewWall.flipInOut = d.Cnaigai.Checked() ? 1 : 0; };
  d.Csayuu.OnClick = [&d] { gNewWall.flipLeftRight = d.Csayuu.Checked() ? 1 : 0; };
  const struct {
    plat::ComboBox& list;
    int& field;
  } lists[] = {{d.Cmenzai1, w.boardLeft},      {d.Cmenzai2, w.boardRight},
               {d.Cludoubuchi, w.furringLeft}, {d.Crddoubuchi, w.furringRight},
               {d.Ctsuchi, w.clayWall},        {d.Csuji, w.brace}};
  // Both captures refer to the combo box and the gNewWall field themselves, not to the entry in
  // `lists`, which is gone once this function returns.
  for (const auto& l : lists) l.list.OnChange = [&l = l.list, &f = l.field] { f = l.ItemIndex(); };
  d.Rkatasuji.OnClick = [] { gNewWall.braceDirection = BraceOneWay; };
  d.Rtasuki.OnClick = [] { gNewWall.braceDirection = BraceCross; };
  int end = 0;
  for (plat::RadioButton* radio : d.BraceEndRadios()) {
    radio->OnClick = [end] { gNewWall.braceEnd = end; };
    ++end;
  }
  d.TakeNumbersInto(w);
}

}  // namespace

TDkabeDlg::TDkabeDlg() : Form("DkabeDlg"), WallSettingsControls(this, kToolWindowLists) {
  SetCaption(u"壁の設定");
  DesignAsToolWindow(689, 151);
  Put(Label19, 240, 104, 52, 14, u"耐力要素");
  Put(Label20, 240, 118, 52, 14, u"の表示");
  Put(Bdisp, 232, 132, 60, 17, u"ON / OFF");
  ConnectOptions(*this);
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  Bdisp.OnClick = [this] { BdispClick(); };
}

void TDkabeDlg::ShowElementGroups(bool shown) {
  for (plat::GroupBox* group : {&Glum, &Grdm, &Gsuji, &Gtsuchi}) group->SetVisible(shown);
}

// The window starts narrow, without the element groups.
void TDkabeDlg::FormCreate() {
  // Has to be taken before the window is narrowed, while its width still stands for the full
  // design: a width of 1390 gives a scale of 2.
  gWallToolScale = static_cast<double>(Width()) / kDesignWidth;
  SetClientSize(static_cast<int>(gWallToolScale * kNarrowWidth) - kFrameWidth, ClientHeight());
  gWallToolWide = 0;
  ShowElementGroups(false);
}

// The window grows or shrinks to the left: its right edge stays.
void TDkabeDlg::BdispClick() {
  const bool wide = gWallToolWide == 0;
  const int width = static_cast<int>(gWallToolScale * (wide ? kDesignWidth : kNarrowWidth));
  const double shift = gWallToolScale * kElementsWidth;
  // At scale 1 the shift is 695 - 300 = 395: a window with its left edge at 500 and a width of 300
  // moves to 105 and becomes 695 wide, so its right edge stays at 800.
  SetLeft(static_cast<int>(wide ? Left() - shift : Left() + shift));
  SetClientSize(width - kFrameWidth, ClientHeight());
  gWallToolWide = wide ? 1 : 0;
  ShowElementGroups(wide);
}

// The lists follow the catalogue as it is now; the controls show the remembered settings.
void TDkabeDlg::FormShow() {
  // The lists are filled first, since ShowWall needs their rows in place to select from them.
  FillElementLists();
  ShowWall(gNewWall);
}
