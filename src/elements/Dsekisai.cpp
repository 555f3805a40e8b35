#include "elements/Dsekisai.h"

#include "elements/Dyuka.h"
#include "elements/Dyukachange.h"

TDsekisaiDlg* DsekisaiDlg = nullptr;
const double gLiveLoadChoices[kLoadChoices] = {600, 800, 1100, 1300, 1600, 2100, 3900, 0};

namespace {

plat::Edit& LiveLoadEdit(int target) {
  return target == 1 ? DyukachangeDlg->area.Ekaju : DyukaDlg->area.Ekaju;
}

const LoadPickerDesign kDesign = {
    .formName = "DsekisaiDlg",
    .caption = u"積載荷重の設定",
    .backColour = 0xDBED9E,
    .valuesCaption = u"地震時の積載荷重",
    .editName = "Ekajuu",
    .editLabel = u"積載荷重",
    .okCaption = u"設定",
    .choices = &gLiveLoadChoices,
    .targetEdit = LiveLoadEdit,
};

}  // namespace

TDsekisaiDlg::TDsekisaiDlg() : TLoadPickerDlg(kDesign) {}
