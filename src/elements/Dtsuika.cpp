/*
 * Describes the additional load picker to the shared base dialog, which gets its captions, its
 * list of loads and Etsuika as target edit from kDesign.
 */
#include "elements/Dtsuika.h"

TDtsuikaDlg* DtsuikaDlg = nullptr;
const double gAddedLoadChoices[kLoadChoices] = {600, 800, 1100, 1300, 1600, 2100, 3900, 0};

namespace {

const LoadPickerDesign kDesign = {
    .formName = "DtsuikaDlg",
    .caption = u"追加荷重の設定",
    .backColour = 0xF0F0F0,
    .valuesCaption = u"追加荷重の入力値は㎡当たりの値",
    .editName = "Etsuika",
    .editLabel = u"追加荷重",
    .okCaption = u"OK",
    .choices = &gAddedLoadChoices,
    .targetEdit = &RoofFloorControls::Etsuika,
};

}  // namespace

TDtsuikaDlg::TDtsuikaDlg() : TLoadPickerDlg(kDesign) {}
