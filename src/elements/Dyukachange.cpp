/*
 * Edits the working copy gRoofFloorEdit, which must be filled together with gRoofFloorDialogShape
 * before the dialog is shown. FormShow spreads it over the controls and OK gathers it again once
 * every number is accepted. Each button handler leaves its outcome in gRoofFloorDialogResult, and
 * OK and delete push an undo step while the document is still unchanged.
 */
#include "elements/Dyukachange.h"

#include "editor/undo_ring.h"
#include "elements/Dsekisai.h"
#include "elements/Dtsuika.h"
#include "elements/Dyuka.h"
#include "elements/typed_number.h"
#include "platform/core/form_layout.h"

TDyukachangeDlg* DyukachangeDlg = nullptr;
int gRoofFloorDialogIndex = 0;
int gRoofFloorDialogResult = RoofFloorDialogSet;
int gRoofFloorDialogShape = 0;
RoofFloorSettings gRoofFloorEdit = {};

namespace {

// The number fields: their names in a refusal, what they show and take, and the settings they
// show.
struct AreaNumber {
  std::u16string_view name;
  const plat::NumberField& field;
  double RoofFloorSettings::*value;
};
// The rows share their index with NumberEdit and shown_, and the slope must stay at kSlope.
const AreaNumber kAreaNumbers[] = {
    {u"積載荷重", kChangeDialogLoadField, &RoofFloorSettings::liveLoad},
    {u"重さ（固定荷重）", kChangeDialogLoadField, &RoofFloorSettings::unitWeight},
    {u"勾配", kChangeDialogSlopeField, &RoofFloorSettings::slope},
    {u"追加荷重", kChangeDialogLoadField, &RoofFloorSettings::extraLoad},
};

}  // namespace

// Gives null for kSlope, whose field is a combo, so callers test for that index first.
plat::Edit* TDyukachangeDlg::NumberEdit(int i) {
  plat::Edit* edits[] = {&area.Ekaju, &area.Eomosa, nullptr, &area.Etsuika};
  return edits[i];
}

void TDyukachangeDlg::SetNumberText(int i, std::u16string_view text) {
  if (i == kSlope) {
    area.Ckoubai.SetText(text);
  } else {
    NumberEdit(i)->SetText(text);
  }
}

std::u16string_view TDyukachangeDlg::NumberText(int i) {
  return i == kSlope ? area.Ckoubai.Text() : NumberEdit(i)->Text();
}

void TDyukachangeDlg::CheckNumbers() {
  for (int i = 0; i < kNumbers; ++i) {
    const AreaNumber& n = kAreaNumbers[i];
    if (i == kSlope) {
      plat::CheckTypedNumbers(area.Ckoubai, std::u16string(n.name), n.field, shown_[i]);
    } else {
      plat::CheckTypedNumbers(*NumberEdit(i), std::u16string(n.name), n.field, shown_[i]);
    }
  }
}

TDyukachangeDlg::TDyukachangeDlg() : Form("DyukachangeDlg") {
  FrameDialog(*this, u"屋根床等の変更", 557, 96);
  area.GroupBox1.SetEnabled(false);
  area.chuui.SetFontColor(0x000000);
  PutDefaultButton(OKBtn, 480, 4, 72, 26, u"設定");
  PutCancelButton(CancelBtn, 480, 34, 72, 26);
  PutCancelButton(Bshoukyo, 480, 64, 72, 26);
  // Set after PutCancelButton, which is given no caption of its own here.
  Bshoukyo.SetCaption(u"消去");
  OnShow = [this] { FormShow(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  CancelBtn.OnClick = [this] { CancelBtnClick(); };
  Bshoukyo.OnClick = [this] { BshoukyoClick(); };
  CheckNumbers();
  area.Ekaju.OnDblClick = [] {
    // Set before ShowModal, so that the picker writes into this dialog and not the tool window.
    gRoofFloorDialogTarget = 1;
    DsekisaiDlg->ShowModal();
  };
  area.Etsuika.OnDblClick = [] {
    gRoofFloorDialogTarget = 1;
    DtsuikaDlg->ShowModal();
  };
}

void TDyukachangeDlg::FormShow() {
  const RoofFloorSettings& e = gRoofFloorEdit;
  area.Cshiyou.SetItemIndex(RoofFloorUseOf(e.type));
  area.CheckWeight(e.weightClass);
  area.Cgaishu.SetChecked(e.outsideWalls == 1);
  for (int i = 0; i < kNumbers; ++i) {
    // Keeps the exact value beside its text, for OK to compare with.
    shown_[i] = plat::ShowNumber(e.*kAreaNumbers[i].value, kAreaNumbers[i].field);
    SetNumberText(i, shown_[i].text);
  }
  area.CheckShape(gRoofFloorDialogShape);
  area.ShowLargestRectIndicator();
}

void TDyukachangeDlg::OKBtnClick() {
  // A refused number keeps the dialog open before anything changes.
  if (!plat::ValuesAccepted(*this)) {
    SetModalResult(plat::kMrNone);
    return;
  }
  // Comes after the number check, so a refused OK leaves no undo step behind.
  PushUndo();
  gRoofFloorDialogResult = RoofFloorDialogSet;
  RoofFloorSettings& e = gRoofFloorEdit;
  // Read before the type, which is derived from it.
  e.weightClass = area.CheckedWeight(e.weightClass);
  e.type = RoofFloorTypeOf(area.Cshiyou.ItemIndex(), e.weightClass);
  e.outsideWalls = area.Cgaishu.Checked() ? 1 : 0;
  for (int i = 0; i < kNumbers; ++i) {
    // An untouched field gives back the stored value, not its rounded text.
    e.*kAreaNumbers[i].value =
        plat::ReadShownNumber(NumberText(i), kAreaNumbers[i].field, shown_[i]).value;
  }
}

// Typed numbers are not checked, and the working copy stays as it was.
void TDyukachangeDlg::BshoukyoClick() {
  PushUndo();
  gRoofFloorDialogResult = RoofFloorDialogDelete;
}

void TDyukachangeDlg::CancelBtnClick() { gRoofFloorDialogResult = RoofFloorDialogCancel; }
