/*
 * Edits the settings of the next roof or floor area, which live in globals and are gathered by
 * NewRoofFloorSettings. Handlers store a change at once; a new use or weight class also goes
 * through RederiveType, because the type combines both, and then through FormPaint. FormShow works
 * backwards from the type to use and class. Repaints also arrive from outside through
 * gRepaintRoofFloorToolWindow, so FormPaint must cope with half-typed fields.
 */
#include "elements/Dyuka.h"

#include "editor/tool_windows.h"
#include "elements/Dsekisai.h"
#include "elements/Dtsuika.h"
#include "elements/area_shapes.h"
#include "elements/typed_number.h"
#include "model/plan_tables.h"

TDyukaDlg* DyukaDlg = nullptr;
int gNewRoofFloorType = 0;
int gNewRoofFloorOutside = 0;
int gNewRoofFloorWeight = RoofFloorLight;
double gNewRoofFloorLiveLoad = 0.0;
double gNewRoofFloorExtraLoad = 0.0;
double gNewRoofFloorSlope = 0.0;
double gNewRoofFloorUnitWeight = 0.0;
int gRoofFloorDialogTarget = 0;

RoofFloorSettings NewRoofFloorSettings() {
  // The values follow the member order of RoofFloorSettings. The last four are all doubles, so a
  // swapped pair would still compile.
  return {gNewRoofFloorType,     gNewRoofFloorOutside,    gNewRoofFloorWeight,
          gNewRoofFloorLiveLoad, gNewRoofFloorUnitWeight, gNewRoofFloorSlope,
          gNewRoofFloorExtraLoad};
}

namespace {

// A field the user can correct keeps a refused text for that; else it shows `value`, unless the
// user is typing the text that gives it there: a repaint never rewrites what is under his caret.
template <class Field>
void ShowUnlessRefused(Field& field, const plat::NumberField& number, plat::ShownNumber& shown,
                       double value) {
  // A disabled field skips this test and is rewritten every time, as the user could not correct a
  // text left in it.
  if (field.Enabled()) {
    const plat::TypedNumber typed = plat::ReadShownNumber(field.Text(), number, shown);
    if (typed.Refused() || (field.Focused() && typed.value == value)) return;
  }
  shown = plat::ShowNumber(value, number);
  field.SetText(shown.text);
}

// The class radio of a label class (個別荷重 0, 軽い 1, 重い 2, 非常に重い 3, none 4) as a
// RoofFloorWeightClass.
int WeightClassOfLabelClass(int labelClass) {
  // Rotates the first four classes by one: 0 gives 3, 1 gives 0, 2 gives 1 and 3 gives 2. Anything
  // else, 4 included, gives RoofFloorNoClass.
  return labelClass >= 0 && labelClass < 4 ? (labelClass + 3) % 4 : RoofFloorNoClass;
}

}  // namespace

TDyukaDlg::TDyukaDlg() : Form("DyukaDlg") {
  SetCaption(u"屋根床等の設定");
  DesignAsToolWindow(475, 94);
  RoofFloorControls& c = area;
  c.Rkukei.OnClick = [this] { RkukeiClick(); };
  c.Rsankaku.OnClick = [this] { RsankakuClick(); };
  c.Cshiyou.OnChange = [this] { CshiyouChange(); };
  c.Cgaishu.OnClick = [this] { CgaishuClick(); };
  plat::TakeTypedNumbers(c.Ekaju, u"積載荷重", kToolWindowLoadField,
                         [](double v) { gNewRoofFloorLiveLoad = v; }, shownLiveLoad_);
  plat::TakeTypedNumbers(c.Etsuika, u"追加荷重", kToolWindowLoadField,
                         [](double v) { gNewRoofFloorExtraLoad = v; }, shownExtraLoad_);
  // FormPaint never writes this field, so there is no shown value to compare with and its text is
  // read as it stands.
  plat::TakeTypedNumbers(c.Eomosa, u"重さ（固定荷重）", kToolWindowLoadField,
                         [](double v) { gNewRoofFloorUnitWeight = v; }, kNothingShown);
  plat::TakeTypedNumbers(c.Ckoubai, u"勾配", kToolWindowSlopeField,
                         [](double v) { gNewRoofFloorSlope = v; }, shownSlope_);
  for (int weightClass = RoofFloorLight; weightClass <= RoofFloorIndividual; ++weightClass)
    c.WeightRadio(weightClass).OnClick = [this, weightClass] { RomosaClick(weightClass); };
  c.Ekaju.OnDblClick = [this] { EkajuDblClick(); };
  c.Etsuika.OnDblClick = [this] { EtsuikaDblClick(); };
  c.Eomosa.SetEnabled(false);
  OnShow = [this] { FormShow(); };
  // The hook may be called while the window is hidden or not yet assigned, hence both tests.
  gRepaintRoofFloorToolWindow = [] {
    if (DyukaDlg && DyukaDlg->Visible()) DyukaDlg->FormPaint();
  };
}

// The hook goes through DyukaDlg, which is not cleared here, so dropping the hook keeps a later
// repaint from reaching the destroyed window.
TDyukaDlg::~TDyukaDlg() { gRepaintRoofFloorToolWindow = nullptr; }

void TDyukaDlg::RkukeiClick() { ChooseAreaShape(0); }

void TDyukaDlg::RsankakuClick() { ChooseAreaShape(1); }

void TDyukaDlg::RederiveType() {
  gNewRoofFloorType = RoofFloorTypeOf(area.Cshiyou.ItemIndex(), gNewRoofFloorWeight);
}

void TDyukaDlg::CshiyouChange() {
  gNewRoofFloorWeight = area.CheckedWeight(gNewRoofFloorWeight);
  // Without this, FormPaint would keep a refused text in the field although the load is now 0.
  area.Ekaju.SetText(u"0");
  gNewRoofFloorLiveLoad = 0.0;
  gNewRoofFloorExtraLoad = 0.0;
  RederiveType();
  FormPaint();
}

void TDyukaDlg::CgaishuClick() { gNewRoofFloorOutside = area.Cgaishu.Checked() ? 1 : 0; }

void TDyukaDlg::RomosaClick(int weightClass) {
  gNewRoofFloorWeight = weightClass;
  const bool individual = weightClass == RoofFloorIndividual;
  area.Eomosa.SetEnabled(individual);
  // Other classes set the weight to 0 but leave the text: with 500 in the field, choosing 軽い
  // stores 0 and choosing 個別 again brings 500 back.
  gNewRoofFloorUnitWeight =
      individual
          ? plat::ReadShownNumber(area.Eomosa.Text(), kToolWindowLoadField, kNothingShown).value
          : 0.0;
  RederiveType();
  FormPaint();
}

void TDyukaDlg::EkajuDblClick() {
  gRoofFloorDialogTarget = 0;
  DsekisaiDlg->ShowModal();
}

void TDyukaDlg::EtsuikaDblClick() {
  gRoofFloorDialogTarget = 0;
  DtsuikaDlg->ShowModal();
}

void TDyukaDlg::FormShow() {
  area.Cshiyou.SetItemIndex(RoofFloorUseOf(gNewRoofFloorType));
  const int weightClass = WeightClassOfLabelClass(RoofFloorLabelClassOf(gNewRoofFloorType));
  // The type decides here, so a class stored earlier is replaced when the type was changed from
  // outside.
  gNewRoofFloorWeight = weightClass;
  area.CheckWeight(weightClass);
  FormPaint();
}

void TDyukaDlg::FormPaint() {
  area.CheckShape(gShapeTriangle);
  area.Cgaishu.SetChecked(gNewRoofFloorOutside != 0);
  const bool largestRect = gNewRoofFloorType == 6;
  if (largestRect) {
    gNewRoofFloorLiveLoad = 0.0;
    gNewRoofFloorExtraLoad = 0.0;
  }
  plat::Control* const liveLoad[] = {&area.Label6, &area.Ekaju, &area.Label7};
  // Must precede ShowUnlessRefused, which asks whether the field is enabled.
  for (plat::Control* c : liveLoad) c->SetEnabled(!largestRect);
  ShowUnlessRefused(area.Ekaju, kToolWindowLoadField, shownLiveLoad_, gNewRoofFloorLiveLoad);
  ShowUnlessRefused(area.Etsuika, kToolWindowLoadField, shownExtraLoad_,
                    gNewRoofFloorExtraLoad);
  area.ShowLargestRectIndicator();
  ShowUnlessRefused(area.Ckoubai, kToolWindowSlopeField, shownSlope_, gNewRoofFloorSlope);
}
