#include "app/outline_view.h"

#include <span>
#include <string_view>

#include "app/mokuzaiki2012MAIN.h"
#include "model/settings.h"
#include "settings/gaiyou.h"

namespace {

// The background colour and text of a method label for each value of its setting.
struct MethodLabel {
  plat::Color colour;
  std::u16string_view text;
};

constexpr plat::Color Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

const MethodLabel kDiagnosisLabels[] = {{Rgb(255, 255, 255), u"精密診断法２"},
                                        {Rgb(0, 255, 255), u"精密診断法１"},
                                        {Rgb(255, 255, 0), u"一般診断法"},
                                        {Rgb(255, 0, 255), u"新耐震検証法"}};
const MethodLabel kEvaluationLabels[] = {{Rgb(0, 255, 255), u"方法１"},
                                         {Rgb(0, 255, 0), u"方法２"}};
const MethodLabel kRequiredLabels[] = {{Rgb(158, 237, 219), u"建築基準法"},
                                       {Rgb(255, 233, 223), u"簡易重量表"},
                                       {Rgb(216, 228, 248), u"必要耐力表"},
                                       {Rgb(255, 255, 128), u"簡易耐力表"}};
const MethodLabel kBalanceLabels[] = {{Rgb(216, 228, 248), u"偏心率法"},
                                      {Rgb(255, 255, 128), u"４分割法"}};

// A value no label stands for leaves the label as it is.
void ShowMethod(plat::Label& label, std::span<const MethodLabel> labels, int value) {
  if (value < 0 || value >= static_cast<int>(labels.size())) return;
  label.SetBackColor(labels[value].colour);
  label.SetCaption(labels[value].text);
}

// The main window while it lives.
TmokuzaikiForm* LiveMainWindow() {
  return mokuzaikiForm && plat::App().MainForm() == mokuzaikiForm ? mokuzaikiForm : nullptr;
}

}  // namespace

void TmokuzaikiForm::ShowOutlineSettings() {
  ShowMethod(Lshindan, kDiagnosisLabels, gDiagnosisMethod);
  ShowMethod(Lhouhou, kEvaluationLabels, gEvaluationMethod);
  ShowMethod(Lhitsuyou, kRequiredLabels, gRequiredStrengthMethod);
  ShowMethod(Lban, kBalanceLabels, gBalanceMethod);
  ShowPlanColours();
  ShowPlanPanel(gCurrentPlan == 0 || gCurrentPlan == 1 ? gCurrentPlan : 2);
  Rkiso.SetEnabled(gUniformFoundation == 0);
  Ryukashiyou.SetEnabled(gUniformFloorSpec == 0);
  // A mode whose radio the settings disable is no longer the user's to use: it gives way, as
  // no mode is in force once the document is read again.
  if (gElementMode != ModeNone && !ModeRadio(gElementMode).Enabled()) LeaveElementMode();
  EnableFloorControls();
  for (const DisplaySwitch& s : DisplaySwitches()) s.box.SetChecked(s.shown == 1);
  Rseki1.SetEnabled(gSnowFactor != 0);
  (gSnowCase == 1 ? Rseki1 : Rseki0).SetChecked(true);
  ShowFeatureItems();
}

void TmokuzaikiForm::ShowFeatureItems() {
  E1.SetVisible(gWallQuantityEnabled == 1);
  B1.SetVisible(gVerificationEnabled == 1);
}

void ConnectOutlineView() {
  gOutlineMainWindow.enableSnowCase = [](bool enabled) {
    if (TmokuzaikiForm* form = LiveMainWindow()) form->Rseki1.SetEnabled(enabled);
  };
  gOutlineMainWindow.showSettings = [] {
    if (TmokuzaikiForm* form = LiveMainWindow()) form->ShowOutlineSettings();
  };
  gOutlineMainWindow.invalidate = [] {
    if (TmokuzaikiForm* form = LiveMainWindow()) form->Sheet.Invalidate();
  };
  gOutlineMainWindow.height = [] {
    TmokuzaikiForm* form = LiveMainWindow();
    return form ? form->Height() : 1 << 20;
  };
}
