#include "elements/Dyukachange.h"

#include "editor/undo_ring.h"
#include "elements/Dsekisai.h"
#include "elements/Dtsuika.h"
#include "elements/Dyuka.h"
#include "elements/typed_number.h"
#include "platform/core/form_layout.h"
#include "platform/core/format.h"

TDyukachangeDlg* DyukachangeDlg = nullptr;
int gRoofFloorDialogIndex = 0;
int gRoofFloorDialogResult = RoofFloorDialogSet;
int gRoofFloorDialogShape = 0;
RoofFloorSettings gRoofFloorEdit = {};

namespace {

// What the fields show whole: the loads "%5.0f", the slope "%5.2f".
const plat::FieldRange kLoadField = plat::ShownRange(5, 0, kSevenCharacterField);
const plat::FieldRange kSlopeField = plat::ShownRange(5, 2, kSevenCharacterField);

}  // namespace

TDyukachangeDlg::TDyukachangeDlg() : Form("DyukachangeDlg") {
  FrameDialog(*this, u"屋根床等の変更", 557, 96);
  area.GroupBox1.SetEnabled(false);
  area.chuui.SetFontColor(0x000000);
  PutDefaultButton(OKBtn, 480, 4, 72, 26, u"設定");
  PutCancelButton(CancelBtn, 480, 34, 72, 26);
  PutCancelButton(Bshoukyo, 480, 64, 72, 26);
  Bshoukyo.SetCaption(u"消去");
  OnShow = [this] { FormShow(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  CancelBtn.OnClick = [this] { CancelBtnClick(); };
  Bshoukyo.OnClick = [this] { BshoukyoClick(); };
  area.Ekaju.OnDblClick = [] {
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
  area.Ekaju.SetText(plat::FormatW(u"%5.0f", e.liveLoad));
  area.Eomosa.SetText(plat::FormatW(u"%5.0f", e.unitWeight));
  area.Ckoubai.SetText(plat::FormatW(u"%5.2f", e.slope));
  area.Etsuika.SetText(plat::FormatW(u"%5.0f", e.extraLoad));
  area.CheckShape(gRoofFloorDialogShape);
  area.ShowLargestRectIndicator();
}

void TDyukachangeDlg::OKBtnClick() {
  // Every typed number is read before anything changes: a refused one keeps the dialog open.
  double liveLoad = 0, unitWeight = 0, slope = 0, extraLoad = 0;
  if (!plat::AcceptTypedNumber(u"積載荷重", area.Ekaju.Text(), kLoadField, liveLoad) ||
      !plat::AcceptTypedNumber(u"重さ（固定荷重）", area.Eomosa.Text(), kLoadField, unitWeight) ||
      !plat::AcceptTypedNumber(u"勾配", area.Ckoubai.Text(), kSlopeField, slope) ||
      !plat::AcceptTypedNumber(u"追加荷重", area.Etsuika.Text(), kLoadField, extraLoad)) {
    SetModalResult(plat::kMrNone);
    return;
  }
  PushUndo();
  gRoofFloorDialogResult = RoofFloorDialogSet;
  RoofFloorSettings& e = gRoofFloorEdit;
  e.weightClass = area.CheckedWeight(e.weightClass);
  e.type = RoofFloorTypeOf(area.Cshiyou.ItemIndex(), e.weightClass);
  e.outsideWalls = area.Cgaishu.Checked() ? 1 : 0;
  e.liveLoad = liveLoad;
  e.unitWeight = unitWeight;
  e.slope = slope;
  e.extraLoad = extraLoad;
}

void TDyukachangeDlg::BshoukyoClick() {
  PushUndo();
  gRoofFloorDialogResult = RoofFloorDialogDelete;
}

void TDyukachangeDlg::CancelBtnClick() { gRoofFloorDialogResult = RoofFloorDialogCancel; }
