#include "settings/Dshuukei.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/form_layout.h"
#include "platform/core/format.h"
#include "platform/core/number.h"
#include "platform/core/typed_number.h"

TShuukeiDlg* ShuukeiDlg = nullptr;

namespace {

using plat::FormatW;

// A price and the other costs take what their fields show whole, in whole yen, never below zero;
// the roof's area, never negative, five places whole in the hundredths the form shows its other
// lengths in ("%7.2f").
constexpr plat::NumberField kPriceField{
    .width = 6, .decimals = 0, .kept = plat::kAnyNumber, .notBelowZero = true};
constexpr plat::NumberField kRoofAreaField{5, 0, {0, plat::kAnyNumber.hi, 2}};
constexpr plat::NumberField kOtherCostField{
    .width = 8, .decimals = 0, .kept = plat::kAnyNumber, .notBelowZero = true};

constexpr int kRowTop = 28;
constexpr int kRowStep = 18;
constexpr int kRowHeight = 18;
// Columns: 改修部位, 改修内容, 数量, unit, 単価, "=", 金額. The foundation's length and the amounts
// and totals take the largest figures the accepted entries give with every wall a plan holds
// changed and as long as the grid lets it be (some 47,000 km of foundation, fourteen digits of
// yen).
constexpr int kPartX = 4, kContentX = 76, kQuantityX = 178, kUnitX = 260, kPriceX = 310,
              kEqualsX = 368, kAmountX = 392;
constexpr int kPartWidth = kContentX - kPartX - 2;
constexpr int kQuantityWidth = kUnitX - kQuantityX - 2;
constexpr int kAmountWidth = 108;
constexpr int kClientWidth = kAmountX + kAmountWidth + 4;
constexpr int kClientHeight = 535;

// Where the quantities of a storey's walls go: ground storey to the １階壁 rows, the storeys
// above to the ２階壁 rows.
constexpr int kColumnRows = 2;
constexpr int kGroupRows = 8;
int GroupStart(int storey) { return kColumnRows + (storey == 0 ? 0 : kGroupRows); }
enum GroupRow { kCoreNew = 0, kBraceHardware = 1, kOneSide = 2, kBothSides = 5 };
constexpr int kRoofRow = TShuukeiDlg::kQuantities;
constexpr int kFoundationRow = TShuukeiDlg::kQuantities + 1;

// 3 尺 and 6 尺: a wall of exactly 0.91 m is short, one of exactly 1.82 m long. Compared in whole
// millimetres, as the grid stores its positions, so that a length taken as a difference of two
// grid positions falls in the same class wherever the wall stands.
int LengthClass(double length) {
  const long long millimetres = std::llround(length * 1000);
  return millimetres <= 910 ? 0 : millimetres < 1820 ? 1 : 2;
}

struct PricedRow {
  const char16_t* part;  // shown on the first row of its part only
  const char16_t* content;
  const char* quantity;  // a label, or the roof's edit
  const char* price;
  const char16_t* startPrice;
  const char* amount;
};

constexpr PricedRow kRows[TShuukeiDlg::kPricedRows] = {
    {u"柱", u"新設・撤去", "Lhashira", "Ehashira", u"100000", "Lghashira"},
    {u"", u"柱頭・柱脚金物", "Lhashira2", "Ehashira2", u"17000", "Lghashira2"},
    {u"１階壁 心材", u"新規・取替", "Lshinzai11", "Eshinzai11", u"50000", "Lgshinzai11"},
    {u"", u"筋かい金物のみ", "Lshinzai12", "Eshinzai12", u"17000", "Lgshinzai12"},
    {u"１階壁 面材", u"片側（<３尺）", "LmenzaiS11", "EmenzaiS11", u"100000", "LgmenzaiS11"},
    {u"", u"片側（３～６尺）", "LmenzaiS12", "EmenzaiS12", u"150000", "LgmenzaiS12"},
    {u"", u"片側（＞６尺）", "LmenzaiS13", "EmenzaiS13", u"175000", "LgmenzaiS13"},
    {u"", u"両側（<３尺）", "LmenzaiW11", "EmenzaiW11", u"195000", "LgmenzaiW11"},
    {u"", u"両側（３～６尺）", "LmenzaiW12", "EmenzaiW12", u"259000", "LgmenzaiW12"},
    {u"", u"両側（＞６尺）", "LmenzaiW13", "EmenzaiW13", u"318000", "LgmenzaiW13"},
    {u"２階壁 心材", u"新規・取替", "Lshinzai21", "Eshinzai21", u"70000", "Lgshinzai21"},
    {u"", u"筋かい金物のみ", "Lshinzai22", "Eshinzai22", u"20000", "Lgshinzai22"},
    {u"２階壁 面材", u"片側（<３尺）", "LmenzaiS21", "EmenzaiS21", u"119000", "LgmenzaiS21"},
    {u"", u"片側（３～６尺）", "LmenzaiS22", "EmenzaiS22", u"183000", "LgmenzaiS22"},
    {u"", u"片側（＞６尺）", "LmenzaiS23", "EmenzaiS23", u"205000", "LgmenzaiS23"},
    {u"", u"両側（<３尺）", "LmenzaiW21", "EmenzaiW21", u"215000", "LgmenzaiW21"},
    {u"", u"両側（３～６尺）", "LmenzaiW22", "EmenzaiW22", u"286000", "LgmenzaiW22"},
    {u"", u"両側（＞６尺）", "LmenzaiW23", "EmenzaiW23", u"353000", "LgmenzaiW23"},
    {u"屋根", u"葺き替え", "Eyanes", "Eyane", u"25000", "Lgyane"},
    {u"基礎", u"補強", "Lkiso", "Ekiso", u"30000", "Lgkiso"},
};

int RowY(int row) { return kRowTop + row * kRowStep; }

// The name of a row's price in a refusal: its part (that of the rows above when it shows
// none), its content and 単価.
std::u16string PriceName(int row) {
  int partRow = row;
  while (partRow > 0 && kRows[partRow].part[0] == u'\0') --partRow;
  return std::u16string(kRows[partRow].part) + u" " + kRows[row].content + u"の単価";
}

}  // namespace

TShuukeiDlg::TShuukeiDlg() : Form("ShuukeiDlg") {
  FrameDialog(*this, u"改修集計", kClientWidth, kClientHeight);
  formStyle = plat::FormStyle::StayOnTop;
  const auto label = [this](std::string name, int x, int y, int w, std::u16string_view text) -> plat::Label& {
    owned_.push_back(std::make_unique<plat::Label>(this, std::move(name)));
    auto& l = static_cast<plat::Label&>(*owned_.back());
    Put(l, x, y, w, kRowHeight, text);
    return l;
  };
  const auto edit = [this](std::string name) -> plat::Edit& {
    owned_.push_back(std::make_unique<plat::Edit>(this, std::move(name)));
    return static_cast<plat::Edit&>(*owned_.back());
  };
  // What the form starts a field with stands for its number.
  const auto start = [](plat::Edit& field, plat::ShownNumber& shown, std::u16string_view text) {
    shown = {plat::ParseLeadingDouble(text), std::u16string(text)};
    field.SetText(text);
  };
  label("Label1", kPartX, 8, kPartWidth, u"改修部位");
  label("Label2", kContentX, 8, kQuantityX - kContentX - 2, u"改修内容");
  label("Label3", kQuantityX, 8, 44, u"数量");
  label("Label4", kPriceX - 24, 8, 100, u"単価（円／数量）");
  label("Label5", kAmountX + 6, 8, 66, u"金額(円）");
  for (int row = 0; row < kPricedRows; ++row) {
    const PricedRow& r = kRows[row];
    const int y = RowY(row);
    const std::string n = std::to_string(row);
    label("Lpart" + n, kPartX, y, kPartWidth, r.part);
    label("Lcontent" + n, kContentX, y, kQuantityX - kContentX - 2, r.content);
    if (row == kRoofRow) {
      Put(Eyanes, kQuantityX, y, 44, kRowHeight);
      quantityControls_[row] = &Eyanes;
    } else {
      quantityControls_[row] = &label(r.quantity, kQuantityX, y, kQuantityWidth, u"");
    }
    label("Lunit" + n, kUnitX, y, 50,
          row == kRoofRow ? u"㎡　  ×" : row == kFoundationRow ? u"ｍ　　×" : u"ヶ所　×");
    priceEdits_[row] = &edit(r.price);
    Put(*priceEdits_[row], kPriceX, y, kEqualsX - kPriceX, kRowHeight);
    start(*priceEdits_[row], shown_[row], r.startPrice);
    label("Lequals" + n, kEqualsX, y, kAmountX - kEqualsX, u"　=　");
    amountLabels_[row] = &label(r.amount, kAmountX, y, kAmountWidth, u"");
  }
  start(Eyanes, shownRoofArea_, u"0.0");
  const int others = RowY(kPricedRows);
  label("Lpart20", kPartX, others, kPartWidth, u"その他");
  label("Lcontent20", kContentX, others, 220, u"設備工事・リフォーム工事等");
  Put(Esonota1, kAmountX, others, kAmountWidth, kRowHeight);
  start(Esonota1, shownOthers_[0], u"0");
  label("Lcontent21", kContentX, others + kRowStep, 220, u"設計費等");
  Put(Esonota2, kAmountX, others + kRowStep, kAmountWidth, kRowHeight);
  start(Esonota2, shownOthers_[1], u"0");

  const int totals = others + 2 * kRowStep + 6;
  label("Lkei", kEqualsX - 40, totals, 56, u"計");
  Put(Lgkei, kAmountX, totals, kAmountWidth, kRowHeight);
  label("Lzei", kEqualsX - 40, totals + kRowStep, 56, u"消費税");
  Put(Lgzei, kAmountX, totals + kRowStep, kAmountWidth, kRowHeight);
  label("Lgoukei", kEqualsX - 40, totals + 2 * kRowStep, 56, u"概算額");
  Put(Lggoukei, kAmountX, totals + 2 * kRowStep, kAmountWidth, kRowHeight);
  label("Lhint1", kPartX, totals, 260, u"単価及びその他・設計費等を変更して");
  label("Lhint2", kPartX, totals + kRowStep, 260, u"再計算ボタンを押して下さい。");

  const int buttons = kClientHeight - 34;
  const int buttonStep = (kClientWidth - 32 - 100) / 2;
  PutDefaultButton(BitBtn1, 16, buttons, 100, 28, u"閉じる", plat::kMrOk);
  BitBtn1.dropsTyping = true;  // the amounts shown are those of the last 再計算
  Put(Button2, 16 + buttonStep, buttons, 100, 28, u"単価設定");
  Button2.SetEnabled(false);
  Put(Button1, 16 + 2 * buttonStep, buttons, 100, 28, u"再計算");

  plat::CheckTypedNumbers(Eyanes, u"屋根 葺き替えの数量", kRoofAreaField, shownRoofArea_);
  for (int row = 0; row < kPricedRows; ++row)
    plat::CheckTypedNumbers(*priceEdits_[row], PriceName(row), kPriceField, shown_[row]);
  plat::CheckTypedNumbers(Esonota1, u"設備工事・リフォーム工事等", kOtherCostField,
                          shownOthers_[0]);
  plat::CheckTypedNumbers(Esonota2, u"設計費等", kOtherCostField, shownOthers_[1]);

  OnShow = [this] { FormPaint(); };
  Button1.OnClick = [this] { Button1Click(); };
}

// The made controls go before the form.
TShuukeiDlg::~TShuukeiDlg() {
  while (!owned_.empty()) owned_.pop_back();
}

void TShuukeiDlg::Count() {
  quantities_.fill(0);
  foundationLength_ = 0;
  const int plan = std::clamp(gCurrentPlan, 0, kPlans - 1);
  const int top = std::clamp(gTopFloor[plan], 0, kFloors - 1);
  for (int s = 0; s <= top; ++s) {
    const int walls = std::clamp(gWallCount[plan][s], 0, kMaxWalls);
    const int group = GroupStart(s);
    for (int i = 0; i < walls; ++i) {
      const WallResult& r = gWallResults[plan][s][i];
      const int code = r.RetrofitChangeFlags;
      const int low = code & 3, side = (code >> 2) & 3, high = code >> 4;
      const int lengthClass = LengthClass(r.wallLength);
      if (low == 1) quantities_[group + kBraceHardware] += 2;
      if (low >= 2) ++quantities_[group + kCoreNew];
      if (side == 1 || side == 2) ++quantities_[group + kOneSide + lengthClass];
      if (side == 3) ++quantities_[group + kBothSides + lengthClass];
      if (s == 0 && high >= 1) foundationLength_ += r.wallLength;
    }
  }
}

void TShuukeiDlg::FormPaint() {
  const char16_t* captions[kPlans] = {u"概算集計（現況）－－改修案を選択して下さい。",
                                      u"概算集計（改修案１）", u"概算集計（改修案２）"};
  SetCaption(captions[std::clamp(gCurrentPlan, 0, kPlans - 1)]);
  Count();
  for (int row = 0; row < kQuantities; ++row)
    quantityControls_[row]->SetCaption(FormatW(u"%6i", quantities_[row]));
  quantityControls_[kFoundationRow]->SetCaption(FormatW(u"%7.2f", foundationLength_));

  // Every typed number first: a refused one leaves the amounts as they were shown.
  if (!plat::ValuesAccepted(*this)) return;
  // Each within its field's range, once accepted.
  const auto number = [](const plat::Edit& edit, const plat::NumberField& field,
                         const plat::ShownNumber& shown) {
    return plat::ReadShownNumber(edit.Text(), field, shown).value;
  };
  const double roofArea = number(Eyanes, kRoofAreaField, shownRoofArea_);
  const double others[2] = {number(Esonota1, kOtherCostField, shownOthers_[0]),
                            number(Esonota2, kOtherCostField, shownOthers_[1])};
  double prices[kPricedRows] = {};
  for (int row = 0; row < kPricedRows; ++row)
    prices[row] = number(*priceEdits_[row], kPriceField, shown_[row]);
  total_ = 0;
  for (int row = 0; row < kPricedRows; ++row) {
    const double quantity = row < kQuantities      ? quantities_[row]
                            : row == kRoofRow ? roofArea
                                                   : foundationLength_;
    const double amount = quantity * prices[row];
    amountLabels_[row]->SetCaption(FormatW(u"%10.0f", amount));
    total_ += amount;
  }
  total_ += others[0] + others[1];
  tax_ = total_ * 0.1;
  estimate_ = total_ + tax_;
  Lgkei.SetCaption(FormatW(u"%10.0f", total_));
  Lgzei.SetCaption(FormatW(u"%10.0f", tax_));
  Lggoukei.SetCaption(FormatW(u"%10.0f", estimate_));
}

void TShuukeiDlg::Button1Click() { FormPaint(); }
