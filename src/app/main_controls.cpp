// The panel's radios, check boxes and buttons and the menu items that are neither file commands
// nor plan-view events: element mode, storey, plan, undo, the dialogs of the other parts of the
// program, the report preview and the help.
#include <algorithm>
#include <string>

#include "app/ABOUT.h"
#include "app/Dcopy.h"
#include "app/Dtoorishinn.h"
#include "app/main_steps.h"
#include "app/retrofit_comparison.h"
#include "editor/tool_windows.h"
#include "editor/undo_ring.h"
#include "app/mokuzaiki2012MAIN.h"
#include "catalogue/Dkabetsuika.h"
#include "elements/Dhashira.h"
#include "elements/Dkabe.h"
#include "elements/Dkiso.h"
#include "elements/Dmoji.h"
#include "elements/Dsen.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukashiyou.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/file.h"
#include "projectfile/project_file.h"
#include "report/Ohoukokusho.h"
#include "settings/Drekkado.h"
#include "settings/Dshuukei.h"
#include "settings/gaiyou.h"
#include "settings/kaberyou.h"

bool gToolWindowPlaced[10] = {};

namespace {

// The tool window of an element mode; the modes without one have none.
plat::Form* ToolWindowOf(int mode) {
  switch (mode) {
    case ModeGrid: return DtoorishinnDlg;
    case ModeColumns: return DhashiraDlg;
    case ModeWalls: return DkabeDlg;
    case ModeRoofFloor: return DyukaDlg;
    case ModeFloorSpec: return DyukashiyouDlg;
    case ModeText: return DmojiDlg;
    case ModeFoundations: return DkisoDlg;
    case ModeFreeLines: return DsenDlg;
    case ModeGables: return DyagiriDlg;
    default: return nullptr;
  }
}

// A tool window stays on top without taking the focus; the first time in a run it places itself
// at the top right of the plan area, by its whole width with the frame.
void ShowToolWindow(plat::Form& window, bool& placed) {
  if (!placed) {
    placed = true;
    const TmokuzaikiForm& main = *mokuzaikiForm;
    window.SetBounds(main.Left() + main.Gamen.Width() - window.Width() - 15,
                     main.Top() + main.Gamen.Top() + 30, window.Width(), window.Height());
  }
  window.Show(false);
}

int WeightClassOf(int plan) { return std::clamp(gWeightClass[plan], 0, 2); }

}  // namespace

void ShowModeToolWindow() {
  gNewColumn[0] = ColumnPost;
  DhashiraDlg->Rkuda.SetChecked(true);
  plat::Form* current = ToolWindowOf(gElementMode);
  for (int mode = ModeGrid; mode <= ModeGables; ++mode) {
    plat::Form* window = ToolWindowOf(mode);
    if (window && window != current) window->Hide();
  }
  if (!current) return;
  ShowToolWindow(*current, gToolWindowPlaced[gElementMode]);
}

void EnableFloorControls() {
  const int topFloor = std::clamp(gTopFloor[gCurrentPlan], 0, kFloors - 1);
  // The current storey is one the plan has: a plan with fewer storeys shows its top one, as a
  // click on its radio does.
  if (gCurrentFloor > topFloor) mokuzaikiForm->FloorControlsOf(topFloor).radio.SetChecked(true);
  for (int floor = 1; floor < kFloors; ++floor) {
    const TmokuzaikiForm::FloorControls c = mokuzaikiForm->FloorControlsOf(floor);
    for (plat::Control* control : c.All()) {
      control->SetEnabled(topFloor >= floor);
    }
  }
}

void TmokuzaikiForm::ShowPlanColours() {
  plat::Label* colours[] = {&Lgenkyou, &Lkaishu1, &Lkaishu2};
  for (int plan = 0; plan < kPlans; ++plan)
    colours[plan]->SetBackColor(gWeightClassColours[WeightClassOf(plan)]);
}

void TmokuzaikiForm::ShowPlanPanel(int plan) {
  const std::u16string_view names[] = {u"現　況", u"改修案１", u"改修案２"};
  const int weightClass = WeightClassOf(plan);
  Panel2.SetBackColor(gWeightClassColours[weightClass]);
  StaticText1.SetCaption(names[plan]);
  StaticText2.SetCaption(gWeightClassNames[0][weightClass]);
  StaticText3.SetCaption(gWeightClassNames[1][weightClass]);
}

// A pending click sequence is kept: its points are grid points, good for any mode.
void TmokuzaikiForm::ChooseElementMode(int mode) {
  // A disabled radio is no choice of the user's: no click adds an element of its kind.
  if (!ModeRadio(mode).Enabled()) {
    LeaveElementMode();
    return;
  }
  gElementMode = mode;
  ForgetHoverText();
  ShowModeToolWindow();
  Sheet.Invalidate();
}

void TmokuzaikiForm::ChooseFloor(int floor) {
  gCurrentFloor = floor;
  gClickCount = 0;
  ForgetHoverText();
  Sheet.Invalidate();
  ShowModeToolWindow();
  RepaintRoofFloorToolWindow();
}

// What the calculation uses is an edit of the document; the panel set from the document (after a
// read or the outline dialog) leaves the flag alone.
void StoreDocumentSetting(int& stored, int value) {
  if (stored == value) return;
  stored = value;
  gModified = 1;
}

// Which plan is shown is a view: the file keeps it, but looking at another plan edits nothing.
void TmokuzaikiForm::ChoosePlan(int plan) {
  ShowPlanPanel(plan);
  gCurrentPlan = plan;
  gClickCount = 0;
  // The snapshots hold the plan given up; they must not be restored into this one.
  ClearUndoRing();
  ForgetHoverText();
  Sheet.Invalidate();
  ShowModeToolWindow();
  EnableFloorControls();
}

void TmokuzaikiForm::ChooseSnowCase(int snowCase) {
  StoreDocumentSetting(gSnowCase, snowCase);
  Sheet.Invalidate();
}

void TmokuzaikiForm::BmodoruClick() {
  Undo();
  gModified = 1;
  ForgetHoverText();
  Sheet.Invalidate();
}

void TmokuzaikiForm::BsusumuClick() {
  Redo();
  gModified = 1;
  ForgetHoverText();
  Sheet.Invalidate();
}

namespace {

// What a save writes, but for the hand-entered floor areas while they are not in use: the dialogs
// preset them with the computed areas, which the calculation does not read then.
std::string EditedContent() {
  if (gManualFloorAreaFlag == 1) return ProjectFileBytes();
  double floors[kPlans][kFloors] = {};
  double regions[kRegions][kPlans][kFloors] = {};
  std::swap(floors, gManualFloorAreas);
  std::swap(regions, gManualRegionAreas);
  std::string content = ProjectFileBytes();
  std::swap(floors, gManualFloorAreas);
  std::swap(regions, gManualRegionAreas);
  return content;
}

}  // namespace

// Whatever a dialog changes that a save writes is an edit like the plan view's: comparing what a
// save would write before and after it catches every setting of every dialog, and a dialog
// confirmed without a change leaves the flag as it was.
void TmokuzaikiForm::ShowSettingsDialog(plat::Form& dialog) {
  const std::string before = EditedContent();
  dialog.ShowModal();
  if (EditedContent() == before) return;
  gModified = 1;
  ForgetHoverText();
  Sheet.Invalidate();
}

void TmokuzaikiForm::BgaiyouClick() {
  ShowSettingsDialog(*gaiyouDlg);
  Sheet.Invalidate();
  ShowModeToolWindow();
}

void TmokuzaikiForm::ShowOutlineOnTabs(int outerTab, int innerTab) {
  const int outerBefore = gaiyouDlg->PageControl1.TabIndex();
  const int innerBefore = gaiyouDlg->PageControl2.TabIndex();
  gaiyouDlg->PageControl1.SetTabIndex(outerTab);
  gaiyouDlg->PageControl2.SetTabIndex(innerTab);
  ShowSettingsDialog(*gaiyouDlg);
  gaiyouDlg->PageControl1.SetTabIndex(outerBefore);
  gaiyouDlg->PageControl2.SetTabIndex(innerBefore);
  Sheet.Invalidate();
  ShowModeToolWindow();
}

void TmokuzaikiForm::Panel3Click() { ShowOutlineOnTabs(0, 0); }

void TmokuzaikiForm::A1Click() { ShowOutlineOnTabs(0, 4); }

// 画面表示 opens the dialog on the 計算条件 page too, not on 壁量計算・画面表示.
void TmokuzaikiForm::D1Click() { ShowOutlineOnTabs(0, 4); }

void TmokuzaikiForm::BgennkyouClick() {
  DcopyDlg->ShowModal();
  // A copy or an exchange may have brought the plan shown another weight class.
  ShowPlanPanel(std::clamp(gCurrentPlan, 0, kPlans - 1));
  ForgetHoverText();
  Sheet.Invalidate();
}

void TmokuzaikiForm::BrekkadoClick() {
  ShowSettingsDialog(*DrekkadoDlg);
  Sheet.Invalidate();
}

void TmokuzaikiForm::BkabetsuikaClick() {
  ShowSettingsDialog(*DkabetsuikaDlg);
  Sheet.Invalidate();
  ShowModeToolWindow();
}

void TmokuzaikiForm::BkaberyouClick() {
  kaberyouDlg->PageControl1.SetTabIndex(gCurrentPlan);
  // The dialog shows all three plans as their tables give them now, not as the last repaint
  // that had each current left them.
  WithEveryPlanCalculated(gSheetPaintSteps, [this] { ShowSettingsDialog(*kaberyouDlg); });
  Sheet.Invalidate();
  ShowModeToolWindow();
}

void TmokuzaikiForm::N3Click() {
  gClickCount = 0;
  Sheet.Invalidate();
  ShowModeToolWindow();
  EnableFloorControls();
  ShuukeiDlg->ShowModal();
}

void TmokuzaikiForm::BzoningClick() {
  Sheet.Invalidate();
  ShowModeToolWindow();
}

void TmokuzaikiForm::HelpAbout1Click() { ShowSettingsDialog(*AboutBox); }

void TmokuzaikiForm::H2Click() {
  if (!gDesktopServices.openHelpFile) return;
  gDesktopServices.openHelpFile(plat::SplitPath(plat::App().exeName).folder +
                                "つみき判定丸2012.chm");
}

void TmokuzaikiForm::ShowReport(int tab) {
  OhoukokushoDlg->SelectSection(tab);
  OhoukokushoDlg->ShowModal();
}
