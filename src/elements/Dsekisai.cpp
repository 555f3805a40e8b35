/*
 * Describes the live load picker to the shared base dialog, which gets its captions, its list of
 * loads and Ekaju as target edit from kDesign.
 */
#include "elements/Dsekisai.h"

TDsekisaiDlg* DsekisaiDlg = nullptr;
const double gLiveLoadChoices[kLoadChoices] = {600, 800, 1100, 1300, 1600, 2100, 3900, 0};

namespace {

const LoadPickerDesign kDesign = {
    .formName = "DsekisaiDlg",
    .caption = u"積載荷重の設定",
    .backColour = 0xDBED9E,
    .valuesCaption = u"地震時の積載荷重",
    .editName = "Ekajuu",
    .editLabel = u"積載荷重",
    .okCaption = u"設定",
    .choices = &gLiveLoadChoices,
    .targetEdit = &RoofFloorControls::Ekaju,
};

}  // namespace

TDsekisaiDlg::TDsekisaiDlg() : TLoadPickerDlg(kDesign) {}
