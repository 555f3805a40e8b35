// The building-law wall-quantity check of the three plans, one tab per plan: the floor areas
// (typed by hand when the check box says so), the required and existing wall quantities and
// their sufficiency ratios as the last repaints left them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/controls.h"
#include "platform/core/typed_number.h"

// The floor areas of the required strength, kept as thousandths, which this dialog and the
// outline dialog both show as "%6.3f": they take what the narrower of their fields shows whole
// ("%8.3f").
inline constexpr plat::NumberField kFloorAreaField{
    .width = 6,
    .decimals = 3,
    .kept = plat::kThousandthsField,
    .notBelowZero = true,
    .wholeWidth = 8};

class TkaberyouDlg : public plat::Form {
 public:
  TkaberyouDlg();
  // The made controls go before the ones they sit in.
  ~TkaberyouDlg() override {
    while (!owned_.empty()) owned_.pop_back();
  }

  void FormShow();
  void CyukamenshuuseiClick();
  void OKBtnClick();

  // The figures of a plan and storey (storey index 0..2). The area edits: 0 the storey's floor
  // area, 1..4 the end regions ａ, ｂ, 1, 2.
  static constexpr int kAreaFields = 1 + kRegions;
  plat::Edit& AreaEdit(int field, int plan, int storey) { return *areaEdits_[field][plan][storey]; }

  plat::ScrollBox ScrollBox1{this, "ScrollBox1"};
  plat::Panel Panel1{&ScrollBox1, "Panel1"};
  plat::CheckBox Cyukamenshuusei{&Panel1, "Cyukamenshuusei"};
  plat::PageControl PageControl1{&Panel1, "PageControl1"};
  plat::TabSheet TabSheet1{&PageControl1, "TabSheet1"};
  plat::TabSheet TabSheet2{&PageControl1, "TabSheet2"};
  plat::TabSheet TabSheet3{&PageControl1, "TabSheet3"};
  plat::Panel Panel2{this, "Panel2"};
  plat::Label Label60{&Panel2, "Label60"};
  plat::Label Label78{&Panel2, "Label78"};
  plat::BitBtn OKBtn{&Panel2, "OKBtn"};
  plat::BitBtn CancelBtn{&Panel2, "CancelBtn"};

 private:
  // A family of value labels by plan and storey, with the table each shows.
  using LabelGrid = std::array<std::array<plat::Label*, kFloors>, kPlans>;

  template <typename T>
  T& Own(plat::Control* parent, std::string name) {
    owned_.push_back(std::make_unique<T>(parent, std::move(name)));
    return static_cast<T&>(*owned_.back());
  }
  void BuildTab(plat::TabSheet& tab, int plan);
  void FillAreas(bool manual);
  void FillResults();

  std::vector<std::unique_ptr<plat::Control>> owned_;
  plat::Edit* areaEdits_[kAreaFields][kPlans][kFloors] = {};
  plat::ShownNumber shownAreas_[kAreaFields][kPlans][kFloors];  // what FillAreas put there
  LabelGrid required_[kAreaFields] = {};
  LabelGrid existing_[2 + kRegions] = {};  // X, Y, then the regions
  LabelGrid ratios_[2 + kRegions] = {};
  LabelGrid wallRatios_[2] = {};           // ａ/ｂ and 1/2
};

extern TkaberyouDlg* kaberyouDlg;
