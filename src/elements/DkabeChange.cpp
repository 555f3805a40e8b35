/*
 * Runs the dialog for one wall, which the opener hands over in gWallEdit with its index in
 * gWallDialogIndex. FormShow fills the controls, and FormPaint reads them back into a copy to show
 * the resulting strength and stiffness as settings change. OK writes the settings into gWalls
 * itself, whereas 消去 and 手前に表示 take a snapshot and leave a code in gWallDialogResult for the
 * opener to act on. 要素の取得 and 要素の貼付 exchange settings with gNewWall, the memory of the wall tool
 * window.
 */
#include "elements/DkabeChange.h"

#include "editor/undo_ring.h"
#include "platform/core/form_layout.h"
#include "catalogue/wall_lookups.h"
#include "elements/Dkabe.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/dialogs.h"
#include "platform/core/format.h"

TDkabeChangeDlg* DkabeChangeDlg = nullptr;
WallRecord gWallEdit = {};
int gWallDialogIndex = 0;
int gWallDialogResult = kWallDialogOk;
int gWallChangeStored = 0;

namespace {

constexpr WallSettingsControls::Variant kDialogLists = {u"胴縁75",
                                                        u"建築基準法に準拠の場合は要設定"};
constexpr std::u16string_view kQuestionCaption = u"壁入力問い合わせ";
constexpr int kFirstRealElement = 2;  // rows 0 無し and 1 不明 carry nothing

// The results of the wall being changed, as the last repaint left them.
const WallResult* ResultOfWall() {
  // Null stands for a plan, storey or index outside the result tables; callers then show no
  // cautions and count a length of 0.
  if (gCurrentPlan < 0 || gCurrentPlan >= kPlans || gCurrentFloor < 0 || gCurrentFloor >= kFloors)
    return nullptr;
  if (gWallDialogIndex < 0 || gWallDialogIndex >= kResultElements) return nullptr;
  return &gWallResults[gCurrentPlan][gCurrentFloor][gWallDialogIndex];
}

// Everything of a wall but its ends.
void CopySettings(const WallRecord& from, WallRecord& to) {
  // Copying the whole record and then putting the target's own ends back means that a field added
  // to WallRecord is carried along without a change here.
  WallRecord copy = from;
  copy.reserved = to.reserved;
  copy.x1 = to.x1, copy.y1 = to.y1, copy.x2 = to.x2, copy.y2 = to.y2;
  to = copy;
}

}  // namespace

TDkabeChangeDlg::TDkabeChangeDlg() : Form("DkabeChangeDlg"), WallSettingsControls(this, kDialogLists) {
  FrameDialog(*this, u"壁の変更", 689, 215);
  // Each figure under its caption, where it has room for 10000.00.
  Put(Label21, 6, 152, 92, 14, u"基準耐力");
  Put(Ltairyoku, 6, 166, 92, 14);
  Put(Label22, 6, 184, 92, 14, u"基準剛性");
  Put(Lgousei, 6, 198, 92, 14);
  Ltairyoku.figure = Lgousei.figure = true;
  Put(Gchuui, 100, 150, 224, 62, u"改修時の注意");
  Put(Lchuui1, 6, 18, 104, 14, u"下階に柱無し");
  Put(Lchuui2, 112, 18, 110, 14, u"下階の耐力が小さい");
  Put(Lchuui3, 6, 38, 104, 14, u"筋かい金物の選択");
  Put(Lchuui4, 112, 38, 110, 14, u"基礎の補強が必要");
  for (plat::Label* l : {&Lchuui1, &Lchuui2, &Lchuui3, &Lchuui4}) l->SetFontColor(0x0000FF);
  Put(GroupBox2, 326, 150, 160, 62, u"改修案入力時の両端柱");
  GroupBox2.SetHint(u"改修案１・改修案２入力時に両端柱の金物仕様を告示にするか否かを指定します。");
  Put(RadioButton1, 6, 14, 150, 15, u"変更しない");
  Put(RadioButton2, 6, 29, 150, 15, u"告示にする（今回のみ）");
  Put(RadioButton3, 6, 44, 150, 15, u"常に告示にする");
  RadioButton1.SetChecked(true);
  PutDefaultButton(OKBtn, 490, 152, 64, 26, u"OK");
  Put(Bshoukyo, 556, 152, 64, 26, u"消去");
  Put(Button3, 622, 152, 64, 26, u"手前に表示");
  Put(Bget, 490, 184, 64, 26, u"要素の取得");
  Put(Bput, 556, 184, 64, 26, u"要素の貼付");
  PutCancelButton(CancelBtn, 622, 184, 64, 26);
  // These buttons close the dialog with the same modal result, so gWallDialogResult has to tell
  // them apart. 要素の貼付 is not among them: it only refills the controls, and the dialog stays open.
  for (plat::Button* closing : {&Bshoukyo, &Button3, &Bget}) closing->modalResult = plat::kMrYes;

  CheckNumbers();
  OnShow = [this] { FormShow(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  Bshoukyo.OnClick = [this] { BshoukyoClick(); };
  Button3.OnClick = [this] { Button3Click(); };
  CancelBtn.OnClick = [this] { CancelBtnClick(); };
  Bget.OnClick = [this] { BgetClick(); };
  Bput.OnClick = [this] { BputClick(); };
  // The opening kinds switch the fitting display; the element settings show their strength.
  for (plat::RadioButton* radio : OpeningRadios()) radio->OnClick = [this] { ShowOpeningDisplay(); };
  for (plat::ComboBox* list : {&Cmenzai1, &Cmenzai2, &Ctsuchi, &Csuji, &Cludoubuchi, &Crddoubuchi})
    list->OnChange = [this] { FormPaint(); };
  for (plat::Edit* edit : {&Etakasa, &Esujitakasa, &Etsuchitakasa, &Elutakasa, &Erdtakasa})
    edit->OnChange = [this] { FormPaint(); };
  for (plat::RadioButton* radio : {&Rkugi, &R15, &R20, &Rkitei, &Rkatasuji, &Rtasuki})
    radio->OnClick = [this] { FormPaint(); };
}

// gWallDialogResult is not reset here, nor by OK, so the opener sets it to kWallDialogOk before
// showing the dialog; otherwise the outcome of the previous wall would still stand.
void TDkabeChangeDlg::FormShow() {
  gWallChangeStored = 0;
  FillElementLists();
  Ctairyokunashi.SetChecked(gWallEdit.noStrength == 1);
  ShowWall(gWallEdit);
  const WallResult* result = ResultOfWall();
  const int cautions = result ? result->RetrofitCautionFlags : 0;
  plat::Label* labels[] = {&Lchuui1, &Lchuui2, &Lchuui3, &Lchuui4};
  // Bit 0 belongs to the first label: flags of 5 (binary 0101) show Lchuui1 and Lchuui3.
  for (int bit = 0; bit < 4; ++bit) labels[bit]->SetVisible((cautions >> bit) & 1);
  FormPaint();
}

// The base strength and stiffness of the settings on screen, for the wall's counted length.
void TDkabeChangeDlg::FormPaint() {
  // Works on a copy, so that gWallEdit keeps the wall's stored settings until OK. Starting from
  // gWallEdit lets a field that the controls do not supply keep its value.
  WallRecord w = gWallEdit;
  ReadWall(w);
  const WallResult* result = ResultOfWall();
  const double length = result ? result->effectiveLength : 0;
  // One argument list serves both lookups, so strength and stiffness are always worked out from
  // the same settings.
  const auto lookup = [&](auto fn) {
    return fn(w.opening, w.noStrength, w.brace, w.braceEnd, w.braceDirection, w.clayWall,
              w.boardLeft, w.boardRight, w.furringLeft, w.furringRight, w.wallHeight,
              w.braceHeight, w.clayHeight, w.boardLeftHeight, w.boardRightHeight, length, 0,
              gCurrentFloor);
  };
  Ltairyoku.SetCaption(plat::FormatW(u"%5.2f", lookup(GetWallBaseStrength)));
  Lgousei.SetCaption(plat::FormatW(u"%5.0f", lookup(GetWallBaseStiffness)));
  GroupBox2.SetVisible(gCurrentPlan != 0);
}

void TDkabeChangeDlg::OKBtnClick() {
  if (!plat::ValuesAccepted(*this)) {
    // Clearing the modal result keeps the dialog open, so that the rejected value can be
    // corrected.
    SetModalResult(plat::kMrNone);
    return;
  }
  WallRecord w = gWallEdit;
  ReadWall(w);
  // The furring lists do not count here: only a brace, clay wall or board makes the wall carry
  // something.
  const bool anyElement = w.brace >= kFirstRealElement || w.clayWall >= kFirstRealElement ||
                          w.boardLeft >= kFirstRealElement || w.boardRight >= kFirstRealElement;
  if (w.opening == WallFullOpening && anyElement) {
    plat::ShowMessage(u"耐力無壁には耐力要素は入れられません。\n\n", kQuestionCaption,
                      plat::kMbIconQuestion);
    return;
  }
  if (w.opening != WallSolid && w.brace >= kFirstRealElement &&
      plat::ShowMessage(u"有開口壁に筋かいを入れますか。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n",
                        kQuestionCaption, plat::kMbYesNo | plat::kMbIconQuestion) == plat::kIdNo) {
    return;
  }
  // Comes after the checks, so that a refused entry leaves no snapshot, and before the write to
  // gWalls, so that the snapshot holds the old settings.
  PushUndo();
  gWallEdit = w;
  const int count = gWallCount[gCurrentPlan][gCurrentFloor];
  // The index is checked against both the count and the table size, since it comes from a global
  // set elsewhere. The wall's ends in the table stay as they are.
  if (gWallDialogIndex >= 0 && gWallDialogIndex < count && gWallDialogIndex < kMaxWalls)
    CopySettings(w, gWalls[gCurrentPlan][gCurrentFloor][gWallDialogIndex]);
  gWallChangeStored = 1;
  if (RadioButton1.Checked()) {
    gForceNoticeAtWallEnds = 0;
  } else if (RadioButton2.Checked()) {
    gForceNoticeAtWallEnds = 1;
    // Going back to the first choice makes this one last for a single change: the next OK finds
    // RadioButton1 checked and sets the flag to 0. RadioButton3 stays checked, so each further OK
    // sets it to 1 again.
    RadioButton1.SetChecked(true);
  } else if (RadioButton3.Checked()) {
    gForceNoticeAtWallEnds = 1;
  }
}

void TDkabeChangeDlg::BshoukyoClick() {
  PushUndo();
  gWallDialogResult = kWallDialogDelete;
}

void TDkabeChangeDlg::Button3Click() {
  PushUndo();
  gWallDialogResult = kWallDialogToFront;
}

void TDkabeChangeDlg::CancelBtnClick() { gWallDialogResult = kWallDialogCancel; }

// 耐力無 stays with the wall. The settings are read over the wall's own, so that a row the
// dialog's lists cannot show is copied as the wall has it; a tool window in view shows them at
// once, since the next wall is built from what it shows.
void TDkabeChangeDlg::BgetClick() {
  if (!plat::ValuesAccepted(*this)) {
    SetModalResult(plat::kMrNone);
    return;
  }
  WallRecord w = gWallEdit;
  ReadWall(w);
  // Set before CopySettings, which copies this field too and would otherwise replace the tool
  // window's own flag.
  w.noStrength = gNewWall.noStrength;
  CopySettings(w, gNewWall);
  if (DkabeDlg != nullptr && DkabeDlg->Visible()) DkabeDlg->FormShow();
  // The wall itself is unchanged, so the opener gets the same outcome as for a cancel, and no
  // snapshot is taken.
  gWallDialogResult = kWallDialogCancel;
}

void TDkabeChangeDlg::BputClick() {
  // Only the controls change: gWallEdit and the wall in the table wait for OK, and a cancel drops
  // what was pasted.
  ShowWall(gNewWall);
  FormPaint();
}
