/*
 * Holds the settings of the next gable in globals that the controls change directly: a radio click
 * stores its shape or weight class, and an accepted number goes into its own variable. FormPaint
 * runs the other way when the window is shown. The shown* members tie the two directions together,
 * since they record which exact value each displayed text stands for.
 */
#include "elements/Dyagiri.h"

#include <string>
#include <vector>

#include "elements/radio_choice.h"
#include "elements/typed_number.h"
#include "model/element_records.h"
#include "platform/core/form_layout.h"

TDyagiriDlg* DyagiriDlg = nullptr;
int gNewGableShape = GableMonopitch;
int gNewGableWeight = GableLight;
double gNewGableUnitWeight = 0.0;
double gNewGableSlope = 0.0;
double gNewGableHeight = 0.0;

namespace {

constexpr std::u16string_view kSlopeHint = u"荷重拾い時の際は、屋根及び軒庇の勾配も要設定";

// The weight shows "%6.0f", the slope and the height "%6.2f", each with the hundredths the file
// keeps beyond, which each takes; a weight and a height are never below zero. Each list offers
// an empty item, which is 0.
constexpr int kGableDecimals = 2;  // "%7.2f"
constexpr plat::FieldRange kGableNumber{.lo = kSevenCharacterField.lo,
                                        .hi = kSevenCharacterField.hi,
                                        .decimals = kGableDecimals,
                                        .takesEmpty = true,
                                        .fileCharacters = kSevenCharacterField.fileCharacters};
// A weight of 650.25 shows as "   650", yet the two decimals in `kept` let the hundredths through
// when they are typed.
const plat::NumberField kWeightField{
    .width = 6, .decimals = 0, .kept = kGableNumber, .notBelowZero = true};
const plat::NumberField kSlopeField{6, 2, kGableNumber};
const plat::NumberField kHeightField{
    .width = 6, .decimals = 2, .kept = kGableNumber, .notBelowZero = true};

}  // namespace

TDyagiriDlg::TDyagiriDlg() : Form("DyagiriDlg") {
  SetCaption(u"矢切壁の設定");
  DesignAsToolWindow(373, 81);
  Put(Gomosa, 4, 2, 160, 76, u"矢切壁の重さ");
  Gomosa.SetBackColor(0xFFFFFF);
  Gomosa.SetHint(u"荷重拾いの場合は要設定。");
  Put(Romosa1, 8, 16, 48, 16, u"軽い");
  Romosa1.SetHint(u"軽い矢切壁（外周壁：600 N/㎡、間仕切り壁：200 N/㎡）");
  Put(Romosa2, 56, 16, 48, 16, u"重い");
  Romosa2.SetHint(u"重い矢切壁（外周壁：1,000 N/㎡、間仕切り壁：950 N/㎡）");
  Put(Romosa0, 104, 16, 50, 16, u"個別");
  Put(Comosa, 8, 42, 80, 22);
  Comosa.SetItems({u"", u" 200", u" 600", u" 950", u"1000"});
  Put(Label1, 92, 46, 36, 14, u"N/㎡");
  Romosa0.SetHint(u"個別の壁荷重を入力");
  Label1.SetHint(u"個別の壁荷重を入力");
  Put(GroupBox1, 168, 2, 201, 76, u"形状");
  Put(Rkata, 8, 15, 62, 16, u"片流れ");
  Put(Rryou, 70, 15, 62, 16, u"両流れ");
  Put(Rpara, 132, 15, 66, 16, u"ﾊﾟﾗﾍﾟｯﾄ");
  Put(StaticText1, 8, 35, 30, 16, u"勾配");
  Put(Ckoubai, 40, 32, 70, 20);
  Put(Label2, 114, 36, 36, 14, u"／1.0");
  Put(StaticText2, 8, 56, 30, 16, u"高さ");
  Put(Ctakasa, 40, 53, 70, 20);
  Put(Label3, 114, 57, 20, 14, u"ｍ");
  // Slope and height share one list; its first item is the empty one that counts as 0.
  const std::vector<std::u16string> lengths = {u"",    u"0.0", u"0.1", u"0.2", u"0.3",
                                               u"0.4", u"0.5", u"0.6", u"1.0"};
  Ckoubai.SetItems(lengths);
  Ctakasa.SetItems(lengths);
  plat::Control* const slope[] = {&StaticText1, &Ckoubai, &Label2, &StaticText2, &Ctakasa, &Label3};
  for (plat::Control* c : slope) c->SetHint(kSlopeHint);

  // The radios must stand in the order of the shape values from GableMonopitch, because each
  // handler captures the counter's value at its turn.
  int shape = GableMonopitch;
  for (plat::RadioButton* radio : {&Rkata, &Rryou, &Rpara}) {
    radio->OnClick = [shape] { gNewGableShape = shape; };
    ++shape;
  }
  Romosa1.OnClick = [] { gNewGableWeight = GableLight; };
  Romosa2.OnClick = [] { gNewGableWeight = GableHeavy; };
  Romosa0.OnClick = [] { gNewGableWeight = GableIndividual; };
  // The weight is stored whatever class is chosen; typing one does not check 個別. The last argument
  // is the same record FormPaint refreshes.
  plat::TakeTypedNumbers(Comosa, u"矢切壁の重さ", kWeightField,
                         [](double v) { gNewGableUnitWeight = v; }, shownWeight_);
  plat::TakeTypedNumbers(Ckoubai, u"勾配", kSlopeField,
                         [](double v) { gNewGableSlope = v; }, shownSlope_);
  plat::TakeTypedNumbers(Ctakasa, u"高さ", kHeightField,
                         [](double v) { gNewGableHeight = v; }, shownHeight_);
  // The window has nothing else that would repaint it: it shows the settings when it is shown.
  OnShow = [this] { FormPaint(); };
}

void TDyagiriDlg::FormPaint() {
  CheckIndex(RadioRow<3>{&Rkata, &Rryou, &Rpara}, gNewGableShape);
  // The stored class picks the position in this row, so Romosa0 comes first here although it
  // stands last in the window.
  CheckIndex(RadioRow<3>{&Romosa0, &Romosa1, &Romosa2}, gNewGableWeight);
  // `field` and `shown` are references, so the loop updates the real combos and members; `value`
  // is a copy taken now.
  const struct {
    plat::ComboBox& field;
    plat::ShownNumber& shown;
    double value;
    const plat::NumberField& number;
  } numbers[] = {{Comosa, shownWeight_, gNewGableUnitWeight, kWeightField},
                 {Ckoubai, shownSlope_, gNewGableSlope, kSlopeField},
                 {Ctakasa, shownHeight_, gNewGableHeight, kHeightField}};
  for (const auto& n : numbers) {
    // The record is renewed together with the text. If only the text changed, an untouched field
    // would be matched against an outdated record.
    n.shown = plat::ShowNumber(n.value, n.number);
    n.field.SetText(n.shown.text);
  }
}
