// The rough cost estimate of the current retrofit plan: its changed walls counted by storey, kind
// and length, times unit prices the user may change, with a roof area and other costs typed in,
// the total, the consumption tax and the estimate. Nothing of it is stored.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/controls.h"
#include "platform/core/typed_number.h"

class TShuukeiDlg : public plat::Form {
 public:
  TShuukeiDlg();
  ~TShuukeiDlg() override;

  // Computes and shows everything from the current plan's results and the edits' texts.
  void FormPaint();
  // 再計算: the prices and other costs as they now stand.
  void Button1Click();

  // The counted places: 柱 (2 rows), then per storey group (１階壁, ２階壁) 心材 新規・取替,
  // 筋かい金物のみ, 面材 片側 by length class, 面材 両側 by length class.
  static constexpr int kQuantities = 18;
  // The priced rows: the 18 counted places, 屋根, 基礎.
  static constexpr int kPricedRows = kQuantities + 2;
  int Quantity(int row) const { return quantities_[row]; }
  double FoundationLength() const { return foundationLength_; }
  double Total() const { return total_; }
  double Tax() const { return tax_; }
  double Estimate() const { return estimate_; }

  // The row's controls: the quantity shown (a label, the roof's edit), the price edit and the
  // amount label.
  plat::Control& QuantityControl(int row) { return *quantityControls_[row]; }
  plat::Edit& PriceEdit(int row) { return *priceEdits_[row]; }
  plat::Label& AmountLabel(int row) { return *amountLabels_[row]; }

  plat::Edit Eyanes{this, "Eyanes"};
  plat::Edit Esonota1{this, "Esonota1"};
  plat::Edit Esonota2{this, "Esonota2"};
  plat::Label Lgkei{this, "Lgkei"};
  plat::Label Lgzei{this, "Lgzei"};
  plat::Label Lggoukei{this, "Lggoukei"};
  plat::Button BitBtn1{this, "BitBtn1"};  // 閉じる
  plat::Button Button2{this, "Button2"};  // 単価設定, never enabled
  plat::Button Button1{this, "Button1"};  // 再計算

 private:
  void Count();

  std::vector<std::unique_ptr<plat::Control>> owned_;
  std::array<plat::Control*, kPricedRows> quantityControls_{};
  std::array<plat::Edit*, kPricedRows> priceEdits_{};
  std::array<plat::Label*, kPricedRows> amountLabels_{};
  // What the form started its fields with: a price, the roof's area and the other costs.
  std::array<plat::ShownNumber, kPricedRows> shown_{};
  plat::ShownNumber shownRoofArea_;
  std::array<plat::ShownNumber, 2> shownOthers_{};
  std::array<int, kQuantities> quantities_{};
  double foundationLength_ = 0;
  double total_ = 0, tax_ = 0, estimate_ = 0;
};

extern TShuukeiDlg* ShuukeiDlg;
