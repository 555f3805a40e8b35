#include "settings/gaiyou.h"

#include <algorithm>

#include "model/deterioration.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/dialogs.h"
#include "platform/core/form_layout.h"
#include "platform/core/format.h"
#include "platform/core/number.h"
#include "settings/gaiyou_pages.h"
#include "settings/outline_rules.h"

TgaiyouDlg* gaiyouDlg = nullptr;
OutlineMainWindowView gOutlineMainWindow;

int OutlineChoice::Selected() const {
  for (int i = 0; i < Count(); ++i)
    if (radios[i]->Checked()) return i;
  return -1;
}

void OutlineChoice::Select(int i) const {
  if (i >= 0 && i < Count()) radios[i]->SetChecked(true);
}

void OutlineChoice::Clear() const {
  for (plat::RadioButton* radio : radios) radio->SetChecked(false);
}

void OutlineChoice::SelectOrNone(int i) const {
  if (i >= 0 && i < Count()) {
    Select(i);
  } else {
    Clear();
  }
}

void OutlineNumber::Show(double value) {
  shown = plat::ShowNumber(value, declared);
  edit->SetText(shown.text);
}

void OutlineChoice::Enable(bool enabled) const {
  for (plat::RadioButton* radio : radios) radio->SetEnabled(enabled);
}

namespace {

constexpr int kFooterHeight = 48;
constexpr int kEmptyEraItem = 6;            // the era combo's empty item
constexpr std::size_t kPostcodeLength = 8;  // the owner's address begins with the postcode
constexpr int kPagesWidth = 660;
constexpr int kPagesHeight = 824;
constexpr double kZoneFactors[] = {1.2, 1.0, 0.9, 0.8, 0.7};     // the zone combo's items
constexpr int kVerificationDeteriorations[] = {100, 85, 70, 0};  // 1.0, 0.85, 0.7, 劣化計算値

// The text of a field up to its terminator, never beyond the field.
std::u16string_view FieldText(const char16_t* field, int size) {
  return {field, static_cast<std::size_t>(std::find(field, field + size, u'\0') - field)};
}

template <int N>
std::u16string_view FieldText(const char16_t (&field)[N]) {
  return FieldText(field, N);
}

// The value of a number edit: what it was shown from while its text is as shown (beyond the
// field's range too: the user did not type it); otherwise its leading number, an empty text refused.
plat::TypedNumber ReadingOf(const OutlineNumber& number) {
  return plat::ReadShownNumber(number.edit->Text(), number.declared, number.shown);
}

// The setting takes the edit's value as the project file keeps it (a computed area of 3.105375 m²
// shown as 3.105 is 3.105, as the file read again gives it); where the edit's text is refused (an
// edit the user cannot correct now: an accepted dialog has no other) the setting keeps its own.
void StoreNumber(const OutlineNumber& number, double& setting) {
  if (const plat::TypedNumber typed = ReadingOf(number); !typed.Refused())
    setting = number.asFiled(typed.value);
}

void SelectOrLast(const OutlineChoice& choice, int value) {
  choice.Select(value >= 0 && value < choice.Count() ? value : choice.Count() - 1);
}

// The era item and year text of a stored date "%1i%8s". A date that does not begin with a digit
// shows the empty era item and its text as the year.
void SplitDate(std::u16string_view date, int& era, std::u16string& year) {
  era = kEmptyEraItem;
  std::size_t from = 0;
  if (!date.empty() && date[0] >= u'0' && date[0] <= u'9') {
    era = std::min(date[0] - u'0', kEmptyEraItem);
    from = 1;
  }
  from = plat::SkipBlanks(date, from);
  std::size_t to = from;
  while (to < date.size() && to - from < 8 && !plat::IsBlank(date[to])) ++to;
  year = date.substr(from, to - from);
}

}  // namespace

TgaiyouDlg::TgaiyouDlg() : Form("gaiyouDlg") {
  SetCaption(u"概要");
  SetClientSize(686, 635);
  position = plat::FormPosition::ScreenCenter;
  borderStyle = plat::BorderStyle::Dialog;
  TabSheet1.SetCaption(u"計算");
  TabSheet8.SetCaption(u"診断報告書");
  TabSheet8.SetTabVisible(false);
  TabSheet9.SetTabVisible(false);
  const char16_t* const tabs[] = {
      u"基本事項（診断法）", u"建物概要・階数・重さ・面積", u"基礎・床仕様・軟弱な地盤", u"劣化",
      u"計算条件",           u"壁量計算・画面表示"};
  plat::TabSheet* sheets[] = {&TabSheet2, &TabSheet3, &TabSheet4,
                              &TabSheet5, &TabSheet6, &TabSheet7};
  for (int i = 0; i < 6; ++i) sheets[i]->SetCaption(tabs[i]);
  Put(PageControl1, 0, 0, kPagesWidth + 8, kPagesHeight);
  Put(PageControl2, 0, 0, kPagesWidth, kPagesHeight - 32);
  ScrollBox1.SetRange(kPagesWidth + 8, kPagesHeight);

  Put(Make<plat::Label>(Panel1), 8, 8, 30, 16, u"注） ");
  auto& green = Make<plat::Label>(Panel1);
  Put(green, 36, 8, 60, 16, u"緑の項目");
  green.SetBackColor(0xC0FFC0);
  Put(Make<plat::Label>(Panel1), 96, 8, 260, 16, u"の入力は劣化度入力にも連動します。");
  auto& cyan = Make<plat::Label>(Panel1);
  Put(cyan, 36, 26, 70, 16, u"水色の項目");
  cyan.SetBackColor(0xFFFFC0);
  Put(Make<plat::Label>(Panel1), 106, 26, 260, 16, u"の入力は計算条件設定に必要です。");
  PutDefaultButton(OKBtn, 480, 10, 90, 28, u"OK");
  PutCancelButton(CancelBtn, 580, 10, 90, 28);

  BuildOutlinePages(*this);
  ConnectOutlineRules(*this);
  WatchEveryGroup();
  OnShow = [this] { FormShow(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnResize = [this] { LayOut(); };
  LayOut();
}

void TgaiyouDlg::LayOut() {
  Put(Panel1, 0, ClientHeight() - kFooterHeight, ClientWidth(), kFooterHeight);
  Put(ScrollBox1, 0, 0, ClientWidth(), ClientHeight() - kFooterHeight);
}

// A stored value that no control shows (a method of no radio, a zone factor of no item) shows as
// nothing chosen, as on the dialog's first showing, not as what the last showing left.
void TgaiyouDlg::FormShow() {
  // The pages open at their top, wherever they were left.
  ScrollBox1.SetVertPosition(0);
  ScrollBox1.SetHorzPosition(0);
  // 1, 2: size and the feature switches.
  if (gOutlineMainWindow.height) {
    const int height = gOutlineMainWindow.height();
    if (height < 676) SetClientSize(ClientWidth(), std::max(height - kFrameHeight, kFooterHeight));
  }
  wallQuantityGroup->SetVisible(gWallQuantityEnabled == 1);
  method.radios[MethodNewVerification]->SetVisible(gVerificationEnabled == 1);

  // 3, 4: mode and method with the method's enabling.
  mode.Select(gOperatingMode == 0 || gOperatingMode == 1 ? gOperatingMode : 2);
  if (gDiagnosisMethod >= MethodPrecise1 && gDiagnosisMethod <= MethodNewVerification) {
    method.Select(gDiagnosisMethod);
    ApplyMethod(gDiagnosisMethod);
  } else {
    method.Clear();
    ApplyMethod(MethodPrecise2, true);
  }

  // 13 before 5: the balcony and exposed frame open their items before these are set.
  ApplyFoundationForm(gFoundationConstruction);
  balconyPresent.Select(gBalconyPresent == 0 ? 0 : 1);
  ApplyBalcony(gBalconyPresent != 0);
  if (gBalconyPresent != 0) {
    const int items[] = {gBalconyHandrailDeterioration, gBalconyJointDeterioration,
                         gBalconyDrainDeterioration};
    for (int i = 0; i < 3; ++i) SelectOrLast(balconyItems[i], items[i]);
  }
  exposedPresent.Select(gExposedFrameDeterioration == 0 ? 0 : 1);
  ApplyExposedFrame(gExposedFrameDeterioration != 0);
  if (gExposedFrameDeterioration != 0) SelectOrLast(exposed, gExposedFrameDeterioration - 1);

  // 5: every other choice and flag.
  for (const ChoiceField& c : choices) {
    if (c.lastWhenOutOfRange) {
      SelectOrLast(*c.choice, *c.setting);
    } else {
      c.choice->SelectOrNone(*c.setting);
    }
  }
  verificationDeterioration.SelectOrNone(static_cast<int>(
      std::ranges::find(kVerificationDeteriorations, gVerificationDeterioration) -
      std::begin(kVerificationDeteriorations)));
  snowCase.SelectOrNone(gSnowCase);
  for (const FlagField& f : flags) f.box->SetChecked(*f.flag == 1);
  for (int i = 0; i < 8; ++i) displaySwitches[i]->SetChecked(*displayFlags[i] == 1);

  // 6: the loads of the load take-off.
  loadsGroup->SetVisible(required.Selected() == ReqBuildingLaw);

  // 7: snow and zone.
  snowDepth->SetItemIndex(DepthItemOfSnowFactor(gSnowFactor));
  zone->SetItemIndex(-1);
  for (int i = 0; i < 5; ++i)
    if (gZoneFactor == kZoneFactors[i]) zone->SetItemIndex(i);

  // 8: texts, dates and the owner's address.
  for (const TextField& t : texts) t.edit->SetText(FieldText(t.field, t.size));
  for (int i = 0; i < kDates; ++i) {
    int eraItem = 0;
    std::u16string yearText;
    SplitDate(FieldText(gCompletionYears[i]), eraItem, yearText);
    era[i]->SetItemIndex(eraItem);
    year[i]->SetText(yearText);
    shownEra[i] = eraItem;
    shownYear[i] = yearText;
    month[i]->SetText(FieldText(gCompletionMonths[i]));
  }
  const std::u16string_view owner = FieldText(gOwnerAddress);
  postcode->SetText(owner.substr(0, std::min<std::size_t>(owner.size(), kPostcodeLength)));
  ownerAddress->SetText(owner.size() > kPostcodeLength ? owner.substr(kPostcodeLength) : u"");

  // 9, 10, 11: numbers, roof and wall weights, eccentricity and grid naming.
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int row = 0; row < kLawAreaRows; ++row)
      lawAreas[row][plan]->Show(gLawAreas[row][plan]);
    for (int floor = 0; floor < kFloors; ++floor)
      storeyHeights[plan][floor]->Show(gStoreyHeights[plan][floor]);
    const int roofWall = gRoofWallSpec[plan];
    const bool shown = roofWall >= 0 && roofWall <= 3;
    roof[plan].SelectOrNone(shown ? roofWall / 2 : -1);
    wall[plan].SelectOrNone(shown ? roofWall % 2 : -1);
  }
  for (int part = 0; part < 6; ++part)
    for (int w = 0; w < 3; ++w) unitLoads[part][w]->Show(gUnitLoads[part][w]);
  const EccentricityChoices e = SplitEccentricityOptions(gEccentricityOptions);
  eccentricityA.Select(e.noStrengthInfinite);
  eccentricityB.Select(e.torsionCorrection);
  eccentricityC.Select(e.ceLimits);
  gridX.Select(gGridNaming & 1);
  gridY.Select((gGridNaming >> 1) & 1);

  // 12: the snow case radios.
  snowCase.radios[1]->SetEnabled(gSnowFactor != 0);
  if (gOutlineMainWindow.enableSnowCase) gOutlineMainWindow.enableSnowCase(gSnowFactor != 0);

  // 14: floor areas, hand-entered or computed.
  manualAreas->SetChecked(gManualFloorAreaFlag == 1);
  ShowFloorAreas(*this, gManualFloorAreaFlag == 1);

  // 15.
  CancelBtn.SetEnabled(gOutlineAtDocumentStart != 1);
  Repaint();
  HoldWhatShowsNothing();
  // What showing selected is no touch of the user's.
  touched_.clear();
}

namespace {

bool IsZoneFactor(double factor) {
  return std::ranges::find(kZoneFactors, factor) != std::end(kZoneFactors);
}

}  // namespace

void TgaiyouDlg::WatchTouches(const void* group, plat::Event& event) {
  event = [this, group, reaction = std::move(event)] {
    touched_.push_back(group);
    if (reaction) reaction();
  };
}

void TgaiyouDlg::WatchTouches(const void* group, const OutlineChoice& choice) {
  for (plat::RadioButton* radio : choice.radios) WatchTouches(group, radio->OnClick);
}

void TgaiyouDlg::WatchEveryGroup() {
  for (const OutlineChoice* choice : {&method, &verificationDeterioration, &snowCase})
    WatchTouches(choice, *choice);
  for (const ChoiceField& c : choices) WatchTouches(c.choice, *c.choice);
  for (int plan = 0; plan < kPlans; ++plan) {
    WatchTouches(&roof[plan], roof[plan]);
    WatchTouches(&roof[plan], wall[plan]);
  }
  for (plat::CheckBox* box : displaySwitches) WatchTouches(box, box->OnClick);
  WatchTouches(zone, zone->OnChange);
  WatchTouches(snowDepth, snowDepth->OnChange);
}

void TgaiyouDlg::HoldWhatShowsNothing() {
  held_.clear();
  const auto hold = [this](const void* group) { held_.push_back(group); };
  if (gDiagnosisMethod < MethodPrecise1 || gDiagnosisMethod > MethodNewVerification)
    hold(&method);
  for (const ChoiceField& c : choices) {
    if (!c.lastWhenOutOfRange && (*c.setting < 0 || *c.setting >= c.choice->Count()))
      hold(c.choice);
  }
  if (std::ranges::find(kVerificationDeteriorations, gVerificationDeterioration) ==
      std::end(kVerificationDeteriorations))
    hold(&verificationDeterioration);
  if (gSnowCase != 0 && gSnowCase != 1) hold(&snowCase);
  for (int plan = 0; plan < kPlans; ++plan) {
    if (gRoofWallSpec[plan] < 0 || gRoofWallSpec[plan] > 3) hold(&roof[plan]);
  }
  for (int i = 0; i < 8; ++i) {
    if (*displayFlags[i] != 0 && *displayFlags[i] != 1) hold(displaySwitches[i]);
  }
  if (!IsZoneFactor(gZoneFactor)) hold(zone);
  // A factor between two depths shows the lower one.
  if (!DepthItemGivesSnowFactor(snowDepth->ItemIndex(), gSnowFactor)) hold(snowDepth);
}

bool TgaiyouDlg::LeftAlone(const void* group) const {
  return std::ranges::find(held_, group) != held_.end() &&
         std::ranges::find(touched_, group) == touched_.end();
}

void TgaiyouDlg::OKBtnClick() {
  if (!plat::ValuesAccepted(*this)) {
    SetModalResult(plat::kMrNone);
    return;
  }
  auto store = [](const OutlineChoice& choice, int& setting) {
    if (const int s = choice.Selected(); s >= 0) setting = s;
  };
  store(mode, gOperatingMode);
  if (!LeftAlone(&method)) store(method, gDiagnosisMethod);
  for (const ChoiceField& c : choices) {
    const int s = c.choice->Selected();
    if (LeftAlone(c.choice)) continue;
    if (s >= 0) {
      *c.setting = s;
    } else if (c.lastWhenNone) {
      *c.setting = c.choice->Count() - 1;
    }
  }
  for (const FlagField& f : flags) *f.flag = f.box->Checked() ? 1 : 0;

  if (!LeftAlone(snowDepth))
    gSnowFactor = SnowFactorOfDepthItem(std::max(snowDepth->ItemIndex(), 0));
  if (gOutlineMainWindow.enableSnowCase) gOutlineMainWindow.enableSnowCase(gSnowFactor != 0);
  if (zone->ItemIndex() >= 0 && zone->ItemIndex() < 5 && !LeftAlone(zone))
    gZoneFactor = kZoneFactors[zone->ItemIndex()];

  for (const TextField& t : texts) plat::CopyTerminated(t.field, t.size, t.edit->Text());
  // The postcode keeps its eight places, so that the address is found after them again.
  const std::u16string_view code = postcode->Text();
  plat::CopyTerminated(
      gOwnerAddress, kLongText,
      std::u16string(code.substr(0, std::min<std::size_t>(code.size(), kPostcodeLength))) +
          ownerAddress->Text());
  for (int i = 0; i < kDates; ++i) {
    // An era never chosen is the empty item, and the year keeps to its eight places: the date
    // always fits its field.
    const int eraItem = era[i]->ItemIndex() < 0 ? kEmptyEraItem : era[i]->ItemIndex();
    const std::u16string_view yearText = year[i]->Text();
    if (eraItem != shownEra[i] || yearText != shownYear[i]) {
      plat::SPrintfW(gCompletionYears[i], u"%1i%8s", eraItem,
                     yearText.substr(0, std::min<std::size_t>(yearText.size(), 8)));
    }
    plat::CopyTerminated(gCompletionMonths[i], kDateText, month[i]->Text());
  }

  for (int plan = 0; plan < kPlans; ++plan) {
    if (roof[plan].Selected() >= 0 && wall[plan].Selected() >= 0 &&
        !LeftAlone(&roof[plan]))
      gRoofWallSpec[plan] = 2 * roof[plan].Selected() + wall[plan].Selected();
    for (int row = 0; row < kLawAreaRows; ++row)
      StoreNumber(*lawAreas[row][plan], gLawAreas[row][plan]);
    for (int floor = 0; floor < kFloors; ++floor)
      StoreNumber(*storeyHeights[plan][floor], gStoreyHeights[plan][floor]);
  }
  gFoundationClass = DeriveFoundationClass(gFoundationConstruction, gFoundationCracks, gFootingTie);

  // The survey: the balcony and exposed frame items only while they are open.
  store(balconyPresent, gBalconyPresent);
  int* items[] = {&gBalconyHandrailDeterioration, &gBalconyJointDeterioration,
                  &gBalconyDrainDeterioration};
  for (int i = 0; i < 3; ++i) store(balconyItems[i], *items[i]);
  if (exposedPresent.Selected() == 0) {
    gExposedFrameDeterioration = 0;
  } else if (exposed.Selected() >= 0) {
    gExposedFrameDeterioration = exposed.Selected() + 1;
  }
  ComputeDeteriorationPoints();

  if (eccentricityA.Selected() >= 0) {
    gEccentricityOptions =
        JoinEccentricityOptions({eccentricityA.Selected(), eccentricityB.Selected() == 1 ? 1 : 0,
                                 std::max(eccentricityC.Selected(), 0)});
  }
  gGridNaming = (gridX.Selected() == 1 ? 1 : 0) + (gridY.Selected() == 1 ? 2 : 0);
  for (int i = 0; i < 8; ++i) {
    const bool checked = displaySwitches[i]->Checked();
    if (!LeftAlone(displaySwitches[i])) *displayFlags[i] = checked ? 1 : 0;
  }
  if (gSnowFactor == 0) {
    gSnowCase = 0;
  } else if (const int s = snowCase.Selected(); s >= 0 && !LeftAlone(&snowCase)) {
    gSnowCase = s;
  }
  for (int part = 0; part < 6; ++part)
    for (int w = 0; w < 3; ++w) StoreNumber(*unitLoads[part][w], gUnitLoads[part][w]);
  gManualFloorAreaFlag = manualAreas->Checked() ? 1 : 0;
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int floor = 0; floor < kFloors; ++floor) {
      StoreNumber(*floorAreas[plan][floor][0], gManualFloorAreas[plan][floor]);
      for (int region = 0; region < kRegions; ++region)
        StoreNumber(*floorAreas[plan][floor][region + 1],
                    gManualRegionAreas[region][plan][floor]);
    }
  }
  if (const int s = verificationDeterioration.Selected();
      s >= 0 && !LeftAlone(&verificationDeterioration))
    gVerificationDeterioration = kVerificationDeteriorations[s];

  gOutlineAtDocumentStart = 0;
  if (gOutlineMainWindow.showSettings) gOutlineMainWindow.showSettings();
  if (gOutlineMainWindow.invalidate) gOutlineMainWindow.invalidate();
}

void TgaiyouDlg::FormCloseQuery(bool& canClose) {
  if (gOutlineAtDocumentStart != 1) return;
  canClose = false;
  if (gFirstPaintPending == 1) {
    plat::ShowMessage(u"起動時はＯＫボタンで閉じて下さい。", u"データ設定が完了しません。",
                      plat::kMbIconQuestion);
  } else {
    plat::ShowMessage(u"データ読込時はＯＫボタンで閉じて下さい。", u"データ読込が完了しません。",
                      plat::kMbIconQuestion);
  }
}
