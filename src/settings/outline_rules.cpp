/*
 * Wires the outline dialog's controls together, so that choosing one option enables, resets or
 * hides the others that depend on it. ConnectOutlineRules installs the click handlers; those that
 * affect the derived state change a selection first and then call Repaint, which works the
 * enabling and the two class labels out afresh from what is selected. The state lives in the
 * controls themselves, while the floor areas and the stored evaluation method are only read from
 * the model's globals.
 */
#include "settings/outline_rules.h"

#include <algorithm>

#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/dialogs.h"
#include "settings/gaiyou.h"

namespace {

// The columns of the method table: 建, 簡重, 必, 簡耐 of the required strength.
enum { kLaw, kWeightTable, kStrengthTable, kSimpleStrength };

// The main window's hook may be unset, in which case nothing is repainted.
void Invalidate() {
  if (gOutlineMainWindow.invalidate) gOutlineMainWindow.invalidate();
}

// Choices count from 0, so a selected index of 2 means three storeys.
bool AnyThreeStoreys(const TgaiyouDlg& d) {
  return std::any_of(std::begin(d.storeys), std::end(d.storeys),
                     [](const OutlineChoice& c) { return c.Selected() == 2; });
}

// When the city edition meets three storeys, the storey counts stand and the mode goes to
// national.
void ModeChosen(TgaiyouDlg& d, int chosen) {
  if (chosen == OperatingModeCity && AnyThreeStoreys(d)) {
    plat::ShowMessage(u"朝凪版には３階建てはありません。", u"階数の確認", plat::kMbIconQuestion);
    d.mode.Select(OperatingModeNational);
    return;
  }
  d.Repaint();
}

void StoreysChosen(TgaiyouDlg& d, int plan, int storeys) {
  if (plan == 0 && storeys == 2 && d.mode.Selected() == OperatingModeCity) {
    plat::ShowMessage(u"全国版に変更します。", u"朝凪版には３階建てはありません。",
                      plat::kMbIconQuestion);
    d.mode.Select(OperatingModeNational);
  }
  d.Repaint();
}

// Under the other methods the table in ApplyMethod decides these radios, so the click leaves them
// alone.
void EvaluationChosen(TgaiyouDlg& d, int evaluation) {
  if (d.method.Selected() != MethodGeneral) return;
  d.otherElements.Enable(evaluation == 0);
}

void RequiredChosen(TgaiyouDlg& d, int required) {
  d.loadsGroup->SetVisible(required == kLaw);
  d.Repaint();
}

}  // namespace

// Returns 0..2, the index into Repaint's foundation names. Reinforced concrete with no crack
// choice (-1) passes neither test and lands in 2, the same as a form with no rule of its own.
int FoundationClassLabel(int form, int cracks, int tie, bool national) {
  if (form == ConstructionRc && cracks == 0) return 0;
  const bool plain = national ? form == ConstructionPlainConcrete && cracks == 0
                              : form == ConstructionPlainConcrete;
  if ((form == ConstructionRc && cracks == 1) || plain || (form == ConstructionStone && tie == 1))
    return 1;
  return 2;
}

// Returns 0..2, the index into Repaint's floor names. The steps can add up to 3, hence the cap:
// flooring 1, braces 0 and void 1 give 1 + 1 + 1 = 3, shown as 2. Flooring 0 skips the brace step,
// so only a large void can raise it.
int FloorClassLabel(int flooring, int braces, int largeVoid) {
  int floorClass = flooring != 0 ? 1 : 0;
  if (flooring != 0 && braces != 1) ++floorClass;
  if (largeVoid == 1) ++floorClass;
  return std::min(floorClass, 2);
}

// Column 0 is the storey's own area; columns 1..4 are the regions, whose tables count from 0,
// hence c - 1.
void ShowFloorAreas(TgaiyouDlg& d, bool manual) {
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int floor = 0; floor < kFloors; ++floor) {
      for (int c = 0; c < 5; ++c) {
        const double area =
            manual
                ? (c == 0 ? gManualFloorAreas[plan][floor] : gManualRegionAreas[c - 1][plan][floor])
                : (c == 0 ? gFloorAreas01[plan][floor] : gComputedRegionAreas[c - 1][plan][floor]);
        d.floorAreas[plan][floor][c]->Show(area);
      }
    }
  }
}

// Sets the enabling from the row of the chosen method, then moves selections the method does not
// offer to ones it does. The method indexes the table directly, so it must be 0..3. With
// keepTraditional the second evaluation radio keeps its enabling.
void TgaiyouDlg::ApplyMethod(int chosen, bool keepTraditional) {
  // Enabled: 建, 簡重, 必, 簡耐, 偏, 四, 有, 無, 方2; then whether 劣化度 shows.
  static constexpr bool kEnabled[4][9] = {
      {true, true, true, false, true, false, false, false, false},
      {true, true, true, false, true, false, false, false, true},
      {false, false, true, true, true, true, true, true, true},
      {false, false, false, true, false, true, true, false, false},
  };
  const bool(&row)[9] = kEnabled[chosen];
  for (int i = 0; i < 4; ++i) required.radios[i]->SetEnabled(row[i]);
  for (int i = 0; i < 2; ++i) balance.radios[i]->SetEnabled(row[4 + i]);
  // For the general method the stored evaluation method overrides the table's 有 and 無 entries.
  const bool openings = chosen == MethodGeneral ? gEvaluationMethod != 1 : row[6];
  otherElements.radios[0]->SetEnabled(openings);
  otherElements.radios[1]->SetEnabled(chosen == MethodGeneral ? openings : row[7]);
  if (!keepTraditional) evaluation.radios[1]->SetEnabled(row[8]);
  verificationDeterioration.group->SetVisible(chosen == MethodNewVerification);

  const int req = required.Selected();
  switch (chosen) {
    case MethodPrecise2:
    case MethodPrecise1:
      if (req == kSimpleStrength) required.Select(kStrengthTable);
      if (chosen == MethodPrecise1 && otherElements.Selected() == 1) otherElements.Select(0);
      balance.Select(BalanceEccentricity);
      break;
    case MethodGeneral:
      if (req == kLaw || req == kWeightTable) required.Select(kStrengthTable);
      break;
    default:
      // Only eccentricity is replaced, so a balance left unselected stays so.
      if (balance.Selected() == BalanceEccentricity) balance.Select(BalanceFourDivision);
      // The lower bound keeps an empty choice (-1) empty.
      if (req >= kLaw && req <= kStrengthTable) required.Select(kSimpleStrength);
      break;
  }
}

// A disabled group keeps its selection; FoundationClassLabel looks at cracks and tie only for the
// forms that enable them.
void TgaiyouDlg::ApplyFoundationForm(int form) {
  cracks.Enable(form == ConstructionRc || form == ConstructionPlainConcrete);
  footingTie.Enable(form == ConstructionStone);
}

// Choosing "present" starts each item at its first option, even if it was already present, so
// earlier picks are lost.
void TgaiyouDlg::ApplyBalcony(bool present) {
  for (const OutlineChoice& item : balconyItems) {
    item.Enable(present);
    if (present) {
      item.Select(0);
    } else {
      item.Clear();
    }
  }
}

void TgaiyouDlg::ApplyExposedFrame(bool present) {
  exposed.Enable(present);
  if (present) {
    exposed.Select(0);
  } else {
    exposed.Clear();
  }
}

// Can be run repeatedly: it depends only on the current selections, so a handler must make its
// change before calling it.
void TgaiyouDlg::Repaint() {
  // 1: the two other modes are not offered.
  mode.radios[OperatingModeCity]->SetEnabled(false);
  mode.radios[OperatingMode2004]->SetEnabled(false);
  for (plat::Label* label : cityLabels) label->SetEnabled(false);

  // 2: the city edition has no mixed structure, snow or zone of its own.
  const bool city = mode.Selected() == OperatingModeCity;
  if (city) {
    mixedStructure.Select(0);
    snowDepth->SetItemIndex(0);
    zone->SetItemIndex(1);
  }
  // The first mixed-structure radio is left out, being the one the city edition selects.
  for (plat::Control* c :
       {static_cast<plat::Control*>(mixedStructure.radios[1]),
        static_cast<plat::Control*>(mixedStructure.radios[2]),
        static_cast<plat::Control*>(snowDepth), static_cast<plat::Control*>(zone)})
    c->SetEnabled(!city);
  for (plat::GroupBox* group : roofWallGroup) group->SetVisible(city);

  // 3: the inputs of the storeys each plan has.
  for (int plan = 0; plan < kPlans; ++plan) {
    const int s = storeys[plan].Selected();
    // A plan with no storey count chosen keeps its inputs as they were.
    if (s < 0) continue;
    // With two storeys s is 1: the second storey's inputs (upper 0) open and the third's (upper 1)
    // close.
    for (int upper = 0; upper < 2; ++upper)
      for (plat::Control* c : upperFloorInputs[plan][upper]) c->SetEnabled(s > upper);
  }

  // 4, 5: the derived classes.
  const char16_t* foundationNames[] = {u"基礎Ⅰ", u"基礎Ⅱ", u"基礎Ⅲ"};
  Lkisoshu->SetCaption(foundationNames[FoundationClassLabel(
      construction.Selected(), cracks.Selected(), footingTie.Selected(),
      mode.Selected() == OperatingModeNational)]);
  const char16_t* floorNames[] = {u"床仕様Ⅰ", u"床仕様Ⅱ", u"床仕様Ⅲ"};
  Lyukashu->SetCaption(floorNames[FloorClassLabel(floorMaterial.Selected(), braces.Selected(),
                                                  largeVoid.Selected())]);
}

// Needs the radios to exist already, since it loops over them. The handlers hold the dialog by
// reference and the index by value, as the loop variable is gone when they run.
void ConnectOutlineRules(TgaiyouDlg& d) {
  for (int i = 0; i < d.mode.Count(); ++i)
    d.mode.radios[i]->OnClick = [&d, i] { ModeChosen(d, i); };
  for (int i = 0; i < d.method.Count(); ++i)
    d.method.radios[i]->OnClick = [&d, i] { d.ApplyMethod(i); };
  for (int i = 0; i < d.required.Count(); ++i)
    d.required.radios[i]->OnClick = [&d, i] { RequiredChosen(d, i); };
  for (int i = 0; i < 2; ++i) d.evaluation.radios[i]->OnClick = [&d, i] { EvaluationChosen(d, i); };
  for (int i = 0; i < d.construction.Count(); ++i) {
    d.construction.radios[i]->OnClick = [&d, i] {
      d.ApplyFoundationForm(i);
      d.Repaint();
    };
  }
  for (OutlineChoice* choice :
       {&d.cracks, &d.footingTie, &d.largeVoid, &d.braces, &d.floorMaterial})
    for (plat::RadioButton* radio : choice->radios) radio->OnClick = [&d] { d.Repaint(); };
  for (int plan = 0; plan < kPlans; ++plan)
    for (int i = 0; i < 3; ++i)
      d.storeys[plan].radios[i]->OnClick = [&d, plan, i] { StoreysChosen(d, plan, i); };
  for (int i = 0; i < 2; ++i) {
    d.balconyPresent.radios[i]->OnClick = [&d, i] { d.ApplyBalcony(i == 1); };
    d.exposedPresent.radios[i]->OnClick = [&d, i] { d.ApplyExposedFrame(i == 1); };
  }
  // The third finish moves the bath choice back to its first option.
  d.bathFinish.radios[2]->OnClick = [&d] { d.bath.Select(0); };
  // The second snow case can be picked only when the depth is not the list's first entry.
  d.snowDepth->OnChange = [&d] { d.snowCase.radios[1]->SetEnabled(d.snowDepth->ItemIndex() != 0); };
  // Ticking the box leaves the figures on show as a starting point; unticking replaces them with
  // the computed areas, dropping what was typed.
  d.manualAreas->OnClick = [&d] {
    if (!d.manualAreas->Checked()) ShowFloorAreas(d, false);
    Invalidate();
  };
}
