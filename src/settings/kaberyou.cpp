#include "settings/kaberyou.h"

#include <string>

#include "model/result_tables.h"
#include "platform/core/form_layout.h"
#include "platform/core/format.h"
#include "platform/core/typed_number.h"
#include "projectfile/project_file.h"

TkaberyouDlg* kaberyouDlg = nullptr;

namespace {

constexpr int kClientWidth = 566;
constexpr int kBottomHeight = 72;
constexpr int kPanelWidth = 546;
constexpr int kPanelHeight = 476;
// The scroll box shows its whole panel inside its sunken border, so that every storey's row is
// seen without scrolling.
constexpr int kScrollBoxBorder = 2;
constexpr int kClientHeight = kPanelHeight + 2 * kScrollBoxBorder + kBottomHeight;
constexpr plat::Color kSkyBlue = 0xF0CAA6;
constexpr plat::Color kWhite = 0xFFFFFF;
constexpr plat::Color kBlue = 0xFF0000;
constexpr plat::Color kPurple = 0x800080;

constexpr const char16_t* kPlanCaptions[kPlans] = {u"現況", u"改修案１", u"改修案２"};

// Rows from the top: ３階, ２階, １階.
constexpr const char16_t* kStoreyCaptions[kFloors] = {u"１階", u"２階", u"３階"};
int RowOf(int storey) { return kFloors - 1 - storey; }

// Every figure shows with three decimals.
std::u16string Figure(double value) { return plat::FormatW(u"%6.3f", value); }

// The control names: the family prefix, the plan slot digit, the storey number.
std::string NameOf(const char* prefix, int plan, int storey) {
  return prefix + std::to_string(plan) + std::to_string(storey + 1);
}

constexpr const char* kAreaEditPrefixes[TkaberyouDlg::kAreaFields] = {
    "Eyukamen", "Eyukamena", "Eyukamenb", "Eyukamen1", "Eyukamen2"};
constexpr const char* kRequiredPrefixes[TkaberyouDlg::kAreaFields] = {
    "Lhitsuyou", "Lhitsuyoua", "Lhitsuyoub", "Lhitsuyou1", "Lhitsuyou2"};
constexpr const char* kExistingPrefixes[2 + kRegions] = {"Lsonzaix", "Lsonzaiy", "Lsonzaia",
                                                        "Lsonzaib", "Lsonzai1", "Lsonzai2"};
constexpr const char* kRatioPrefixes[2 + kRegions] = {"Ljusokux", "Ljusokuy", "Ljusokua",
                                                     "Ljusokub", "Ljusoku1", "Ljusoku2"};
constexpr const char* kWallRatioPrefixes[2] = {"Lkaberitsuab", "Lkaberitsu12"};
constexpr const char16_t* kAreaColumns[TkaberyouDlg::kAreaFields] = {
    u"床面積", u"領域ａ", u"領域ｂ", u"領域１", u"領域２"};
constexpr const char16_t* kExistingColumns[2 + kRegions] = {u"Ｘ方向", u"Ｙ方向", u"領域ａ",
                                                           u"領域ｂ", u"領域１", u"領域２"};

// The tables behind the figures, by field.
double ComputedArea(int field, int p, int s) {
  return field == 0 ? gFloorAreas01[p][s] : gComputedRegionAreas[field - 1][p][s];
}
double& ManualArea(int field, int p, int s) {
  return field == 0 ? gManualFloorAreas[p][s] : gManualRegionAreas[field - 1][p][s];
}
const StoreyValues* const kRequiredTables[TkaberyouDlg::kAreaFields] = {
    &gStoreyLoad36, &gStoreyLoad37, &gStoreyLoad38, &gStoreyLoad39, &gStoreyLoad40};
const StoreyValues* const kRegionQuantities[kRegions] = {&gWallTotals53, &gWallTotals54,
                                                         &gWallTotals55, &gWallTotals56};
const StoreyValues* const kRatioTables[2 + kRegions] = {
    &gWallTotals43, &gWallTotals44, &gWallTotals59, &gWallTotals60, &gWallTotals61, &gWallTotals62};
const StoreyValues* const kWallRatioTables[2] = {&gWallTotals63, &gWallTotals64};
double ExistingQuantity(int field, int p, int s) {
  if (field < 2) return (field == 0 ? gWallTotals41 : gWallTotals42)[p][s][0];
  return (*kRegionQuantities[field - 2])[p][s];
}

// Columns of the areas and required groups: the storey first, then the four regions.
int AreaColumnX(int field) { return field == 0 ? 48 : 130 + (field - 1) * 78; }
// Columns of the existing group: X, Y, ａ, (ａ/ｂ), ｂ, 1, (1/2), 2.
constexpr int kExistingX[2 + kRegions] = {48, 108, 176, 286, 348, 458};
constexpr int kWallRatioX[2] = {234, 406};
// Wide enough for a quantity of 9999.999 in the interface font.
constexpr int kExistingWidth = 56;

}  // namespace

TkaberyouDlg::TkaberyouDlg() : Form("kaberyouDlg") {
  FrameDialog(*this, u"壁量計算", kClientWidth, kClientHeight);
  Put(ScrollBox1, 0, 0, kClientWidth, kClientHeight - kBottomHeight);
  ScrollBox1.SetRange(kPanelWidth, kPanelHeight);
  Put(Panel1, 0, 0, kPanelWidth, kPanelHeight);
  Panel1.SetBackColor(kSkyBlue);
  Put(Cyukamenshuusei, 8, 6, 400, 18, u"必要耐力算出用床面積を手動で入力する。");
  Put(PageControl1, 4, 28, kPanelWidth - 8, kPanelHeight - 32);
  plat::TabSheet* tabs[kPlans] = {&TabSheet1, &TabSheet2, &TabSheet3};
  for (int p = 0; p < kPlans; ++p) {
    tabs[p]->SetCaption(kPlanCaptions[p]);
    BuildTab(*tabs[p], p);
  }

  Put(Panel2, 0, kClientHeight - kBottomHeight, kClientWidth, kBottomHeight);
  Put(Label60, 8, 4, 550, 16, u"オーバーハングや小屋裏収納等がある場合は修正して手動で入れて下さい。");
  Label60.SetFontColor(kBlue);
  Put(Label78, 8, 22, 550, 16, u"(４分割領域面積は修正に追随しませんのでこちらも手動で修正して下さい。)");
  Label78.SetFontColor(kPurple);
  PutDefaultButton(OKBtn, 372, 40, 88, 26, u"OK");
  PutCancelButton(CancelBtn, 468, 40, 88, 26);

  OnShow = [this] { FormShow(); };
  Cyukamenshuusei.OnClick = [this] { CyukamenshuuseiClick(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
}

void TkaberyouDlg::BuildTab(plat::TabSheet& tab, int plan) {
  const auto caption = [&](plat::Control* parent, int x, int y, int w, std::u16string_view text) {
    Put(Own<plat::Label>(parent, tab.Name() + "Caption" + std::to_string(owned_.size())), x, y, w,
        16, text);
  };
  // A group box with the storeys' captions at the left of its rows.
  const auto box = [&](const char* name, int y, int h, std::u16string_view text, int rowTop,
                       int rowStep) -> plat::GroupBox& {
    plat::GroupBox& g = Own<plat::GroupBox>(&tab, name + std::to_string(plan));
    Put(g, 4, y, kPanelWidth - 24, h, text);
    g.SetBackColor(kSkyBlue);
    for (int s = 0; s < kFloors; ++s) caption(&g, 8, rowTop + RowOf(s) * rowStep + 2, 34, kStoreyCaptions[s]);
    return g;
  };
  const auto value = [&](plat::Control* parent, std::string name, int x, int y, int w) -> plat::Label& {
    plat::Label& l = Own<plat::Label>(parent, std::move(name));
    Put(l, x, y, w, 18);
    l.SetBackColor(kWhite);
    l.figure = true;
    return l;
  };

  // 必要耐力算出用床面積: edits.
  plat::GroupBox& areas = box("GroupBoxArea", 4, 112, u"必要耐力算出用床面積", 46, 22);
  caption(&areas, AreaColumnX(1) + 100, 12, 120, u"４分割領域面積");
  for (int f = 0; f < kAreaFields; ++f) caption(&areas, AreaColumnX(f) + 4, 28, 66, kAreaColumns[f]);
  caption(&areas, 440, 28, 20, u"㎡");
  for (int s = 0; s < kFloors; ++s) {
    const int y = 46 + RowOf(s) * 22;
    for (int f = 0; f < kAreaFields; ++f) {
      plat::Edit& e = Own<plat::Edit>(&areas, NameOf(kAreaEditPrefixes[f], plan, s));
      Put(e, AreaColumnX(f), y, 70, 20);
      areaEdits_[f][plan][s] = &e;
      plat::CheckTypedNumbers(e, std::u16string(kPlanCaptions[plan]) + u" " + kStoreyCaptions[s] +
                                     u" " + kAreaColumns[f],
                              kFloorAreaField, shownAreas_[f][plan][s]);
    }
  }

  // 必要壁量: labels in the same columns.
  plat::GroupBox& required = box("GroupBoxRequired", 120, 100, u"必要壁量", 34, 22);
  for (int f = 0; f < kAreaFields; ++f) caption(&required, AreaColumnX(f) + 4, 16, 66, kAreaColumns[f]);
  caption(&required, 440, 16, 20, u"m");
  for (int s = 0; s < kFloors; ++s)
    for (int f = 0; f < kAreaFields; ++f)
      required_[f][plan][s] = &value(&required, NameOf(kRequiredPrefixes[f], plan, s), AreaColumnX(f),
                                     34 + RowOf(s) * 22, 70);

  // 存在壁量: the quantities with their sufficiency ratios under them, and the wall-ratio ratios.
  plat::GroupBox& existing = box("GroupBoxExisting", 224, 172, u"存在壁量", 34, 44);
  for (int f = 0; f < 2 + kRegions; ++f) caption(&existing, kExistingX[f] + 2, 16, 50, kExistingColumns[f]);
  for (int k = 0; k < 2; ++k) caption(&existing, kWallRatioX[k], 16, 54, u"(壁率比)");
  caption(&existing, kPanelWidth - 44, 16, 14, u"m");
  for (int s = 0; s < kFloors; ++s) {
    const int y = 34 + RowOf(s) * 44;
    caption(&existing, 8, y + 20, 40, u"充足率");
    for (int f = 0; f < 2 + kRegions; ++f) {
      existing_[f][plan][s] =
          &value(&existing, NameOf(kExistingPrefixes[f], plan, s), kExistingX[f], y, kExistingWidth);
      ratios_[f][plan][s] =
          &value(&existing, NameOf(kRatioPrefixes[f], plan, s), kExistingX[f], y + 20, kExistingWidth);
    }
    for (int k = 0; k < 2; ++k) {
      wallRatios_[k][plan][s] = &value(&existing, NameOf(kWallRatioPrefixes[k], plan, s), kWallRatioX[k], y + 10, 50);
      wallRatios_[k][plan][s]->SetCaption(u"(0.000)");
    }
  }
}

// Checking the box from here runs its click as the user's would, before the edits are filled.
void TkaberyouDlg::FormShow() {
  const bool manual = gManualFloorAreaFlag != 0;
  Cyukamenshuusei.SetChecked(manual);
  FillAreas(manual);
  FillResults();
}

void TkaberyouDlg::FillAreas(bool manual) {
  for (int f = 0; f < kAreaFields; ++f) {
    for (int p = 0; p < kPlans; ++p) {
      for (int s = 0; s < kFloors; ++s) {
        shownAreas_[f][p][s] = plat::ShowNumber(
            manual ? ManualArea(f, p, s) : ComputedArea(f, p, s), kFloorAreaField);
        areaEdits_[f][p][s]->SetText(shownAreas_[f][p][s].text);
      }
    }
  }
}

// The storeys a plan does not have show what their tables hold.
void TkaberyouDlg::FillResults() {
  for (int p = 0; p < kPlans; ++p) {
    for (int s = 0; s < kFloors; ++s) {
      for (int f = 0; f < kAreaFields; ++f)
        required_[f][p][s]->SetCaption(Figure((*kRequiredTables[f])[p][s]));
      for (int f = 0; f < 2 + kRegions; ++f) {
        existing_[f][p][s]->SetCaption(Figure(ExistingQuantity(f, p, s)));
        ratios_[f][p][s]->SetCaption(Figure((*kRatioTables[f])[p][s]));
      }
      for (int k = 0; k < 2; ++k) wallRatios_[k][p][s]->SetCaption(Figure((*kWallRatioTables[k])[p][s]));
    }
  }
}

// Switching manual entry off brings the computed areas back at once; switching it on keeps the
// figures for the user to correct. The main window repaints once the dialog has closed.
void TkaberyouDlg::CyukamenshuuseiClick() {
  if (!Cyukamenshuusei.Checked()) FillAreas(false);
}

// The edits are stored whether or not the box is checked: unchecked they hold the computed areas
// as shown, which become the hand-entered ones. Each is kept as the project file keeps it.
// A refused area keeps the dialog open and stores nothing.
void TkaberyouDlg::OKBtnClick() {
  if (!plat::ValuesAccepted(*this)) {
    SetModalResult(plat::kMrNone);
    return;
  }
  gManualFloorAreaFlag = Cyukamenshuusei.Checked() ? 1 : 0;
  for (int f = 0; f < kAreaFields; ++f) {
    for (int p = 0; p < kPlans; ++p) {
      for (int s = 0; s < kFloors; ++s) {
        const std::u16string& text = areaEdits_[f][p][s]->Text();
        ManualArea(f, p, s) = SettingAsFiled(
            plat::ReadShownNumber(text, kFloorAreaField, shownAreas_[f][p][s]).value);
      }
    }
  }
}
