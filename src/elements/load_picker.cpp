#include "elements/load_picker.h"

#include <utility>

#include "elements/Dyuka.h"
#include "elements/Dyukachange.h"
#include "elements/typed_number.h"
#include "platform/core/form_layout.h"
#include "platform/core/format.h"
#include "platform/core/typed_number.h"

TLoadPickerDlg::TLoadPickerDlg(const LoadPickerDesign& design)
    : Form(design.formName), Evalue(this, design.editName), design_(design) {
  FrameDialog(*this, design.caption, 264, 143);
  SetBackColor(design.backColour);
  Put(Label1, 8, 4, 66, 14, u"部屋の種類");
  Put(Label2, 76, 4, 186, 14, design.valuesCaption);
  Put(Lkind, 8, 20, 96, 118);
  Lkind.SetItems({u"住宅の居室等", u"事務室", u"教室", u"店舗の売り場", u"客席（固定席）",
                  u"客室（その他）", u"倉庫", u"無し・その他"});
  Put(Lkajuu, 108, 20, 72, 118);
  Lkajuu.SetItems(
      {u"   600", u"   800", u"1,100", u"1,300", u"1,600", u"2,100", u"3,900以上", u"数値入力"});
  Lkajuu.SetEnabled(false);
  Put(Label3, 186, 22, 72, 14, design.editLabel);
  Put(Evalue, 186, 38, 44, 20);
  Put(Label4, 232, 41, 28, 14, u"N/㎡");
  PutDefaultButton(OKBtn, 186, 84, 72, 24, design.okCaption);
  PutCancelButton(CancelBtn, 186, 112, 72, 24);
  // The load edit it fills takes the same numbers: a text it would refuse is refused here.
  plat::CheckTypedNumbers(Evalue, std::u16string(design.editLabel), kChangeDialogLoadField,
                          kNothingShown);
  KeepBetweenOpenings();
  Lkind.OnClick = [this] { LkindClick(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
}

// The picker opens again with the row and the value text it closed with, whichever way it
// closed: a value the user did not use is still his, and one that a row put there still stands
// beside that row. Only an open picker's field is left by the user and refuses then; OK refuses
// a kept text it cannot take, as it would a typed one.
void TLoadPickerDlg::KeepBetweenOpenings() {
  Evalue.OnDropTyping = nullptr;
  Evalue.OnExit = [this, refuseWhenLeft = std::move(Evalue.OnExit)] {
    if (Visible() && refuseWhenLeft) refuseWhenLeft();
  };
}

// A click below the rows selects none: there is no value to show then.
void TLoadPickerDlg::LkindClick() {
  const int row = Lkind.ItemIndex();
  if (row < 0 || row >= kLoadChoices) return;
  Lkajuu.SetItemIndex(row);
  Evalue.SetText(plat::FormatSignificant((*design_.choices)[row], 15));
}

// A refused value keeps the picker open and writes nothing.
void TLoadPickerDlg::OKBtnClick() {
  if (!plat::ValuesAccepted(*this)) {
    SetModalResult(plat::kMrNone);
    return;
  }
  RoofFloorControls& target = gRoofFloorDialogTarget == 1 ? DyukachangeDlg->area : DyukaDlg->area;
  (target.*design_.targetEdit).SetText(Evalue.Text());
}
