/*
 * Builds the roof and floor settings controls on a form, places them, gives them starting values,
 * and translates between radio buttons and index numbers. The constructor parents each control to
 * the form or to one of two group boxes, and a box's children are placed relative to that box. The
 * weight methods share one radio order, so the index of the checked radio serves as the weight
 * class. The largest-rectangle caption does not follow the tables by itself:
 * ShowLargestRectIndicator has to run after the storey's rectangles change.
 */
#include "elements/roof_floor_controls.h"

#include "elements/area_shapes.h"
#include "elements/roof_floor_types.h"
#include "elements/typed_number.h"
#include "platform/core/form_layout.h"

const plat::FieldRange kRoofFloorLoadField = plat::ShownRange(5, 0, kSevenCharacterField);
const plat::FieldRange kRoofFloorSlopeField = plat::ShownRange(7, 3, kSevenCharacterField);
const plat::NumberField kToolWindowLoadField{
    .width = 6, .decimals = 0, .kept = kRoofFloorLoadField, .notBelowZero = true};
// The slope fields leave notBelowZero unset; only the load fields set it.
const plat::NumberField kToolWindowSlopeField{6, 2, kRoofFloorSlopeField};
const plat::NumberField kChangeDialogLoadField{
    .width = 5, .decimals = 0, .kept = kRoofFloorLoadField, .notBelowZero = true};
const plat::NumberField kChangeDialogSlopeField{
    .width = 5, .decimals = 2, .kept = kRoofFloorSlopeField, .wholeWidth = 6};

namespace {

// Colours hold blue in the high byte and red in the low one, as kRed shows, so 0xDBED9E is red 9E,
// green ED and blue DB, a pale blue-green.
constexpr plat::Color kLoadColour = 0xDBED9E;
constexpr plat::Color kRed = 0x0000FF;
constexpr plat::Color kBlack = 0x000000;
constexpr std::u16string_view kSlopeHint = u"荷重拾い時の際は、屋根及び軒庇の勾配も要設定";

}  // namespace

// Members are constructed in the order the class declares them, whatever the order of this list.
// Each group box is declared ahead of the controls that take its address as their parent; moving a
// box below them in the class would hand them a parent not yet constructed.
RoofFloorControls::RoofFloorControls(plat::Form* form)
    : GroupBox1(form, "GroupBox1"),
      Rkukei(&GroupBox1, "Rkukei"),
      Rsankaku(&GroupBox1, "Rsankaku"),
      Label2(&GroupBox1, "Label2"),
      Label3(&GroupBox1, "Label3"),
      Label1(form, "Label1"),
      Cshiyou(form, "Cshiyou"),
      Cgaishu(form, "Cgaishu"),
      StaticText1(form, "StaticText1"),
      Ckoubai(form, "Ckoubai"),
      Label4(form, "Label4"),
      StaticText2(form, "StaticText2"),
      Label8(form, "Label8"),
      Etsuika(form, "Etsuika"),
      Label9(form, "Label9"),
      Label6(form, "Label6"),
      Ekaju(form, "Ekaju"),
      Label7(form, "Label7"),
      GroupBox2(form, "GroupBox2"),
      Romosa1(&GroupBox2, "Romosa1"),
      Romosa2(&GroupBox2, "Romosa2"),
      Romosa3(&GroupBox2, "Romosa3"),
      Romosa0(&GroupBox2, "Romosa0"),
      Eomosa(&GroupBox2, "Eomosa"),
      Label10(&GroupBox2, "Label10"),
      Label5(form, "Label5"),
      chuui(form, "chuui") {
  Put(GroupBox1, 4, 0, 74, 92, u"入力形状");
  Put(Rkukei, 6, 16, 62, 16, u"矩形");
  Put(Label2, 20, 32, 52, 14, u"(2点対角)");
  Put(Rsankaku, 6, 52, 62, 16, u"三角形");
  Put(Label3, 20, 68, 46, 14, u"(3点)");
  Rkukei.SetChecked(true);

  Put(Label1, 84, 2, 170, 14, u"↓見上げた時の仕様");
  Put(Cshiyou, 84, 17, 172, 22);
  Cshiyou.style = plat::ComboBox::Style::DropDownList;
  // The list position of an item is the use number its text begins with, which is also the column
  // order of kTypeByClassAndUse, so the two must be reordered together.
  Cshiyou.SetItems({std::begin(kRoofFloorUseItems), std::end(kRoofFloorUseItems)});
  Cshiyou.SetItemIndex(0);
  Put(Cgaishu, 84, 41, 172, 16, u"外周壁に囲まれない部分");
  Cgaishu.SetHint(u"ポーチ屋根・オーバーハング等の外壁に囲まれていない部分の場合にチェックする。");
  Put(StaticText1, 84, 61, 28, 16, u"勾配");
  Put(Ckoubai, 114, 58, 64, 20);
  Ckoubai.SetItems({u"0.0", u"0.1", u"0.2", u"0.3", u"0.4", u"0.5", u"0.6", u"1.0"});
  Ckoubai.SetItemIndex(0);
  Put(Label4, 180, 61, 36, 14, u"／1.0");
  Put(StaticText2, 84, 78, 172, 16, u"荷重拾いによる方法のみ必要");
  plat::Control* const slope[] = {&StaticText1, &Ckoubai, &Label4};
  for (plat::Control* c : slope) c->SetHint(kSlopeHint);

  Put(Label8, 262, 5, 48, 14, u"追加荷重");
  Put(Etsuika, 310, 2, 44, 20);
  Etsuika.SetText(u"0");
  Put(Label9, 356, 5, 28, 14, u"N/㎡");
  Etsuika.SetHint(
      u"追加(割増)"
      u"荷重がある場合及び独立荷重を入力する場合の荷重値（左ダブルクリックで荷重表入力）");
  Put(Label6, 262, 27, 48, 14, u"積載荷重");
  Put(Ekaju, 310, 24, 44, 20);
  Ekaju.SetText(u"0");
  Put(Label7, 356, 27, 28, 14, u"N/㎡");
  Ekaju.SetHint(u"積載荷重を入力する場合の荷重値（左ダブルクリックで荷重表入力）");
  plat::Control* const loads[] = {&Label8, &Etsuika, &Label9, &Label6, &Ekaju, &Label7};
  for (plat::Control* c : loads) c->SetBackColor(kLoadColour);

  Put(GroupBox2, 262, 46, 209, 46, u"重さ（固定荷重）");
  GroupBox2.SetHint(u"固定荷重の重さを指定します。");
  GroupBox2.SetBackColor(kLoadColour);
  Put(Romosa1, 6, 14, 46, 15, u"軽い");
  Put(Romosa2, 54, 14, 46, 15, u"重い");
  Put(Romosa3, 102, 14, 90, 15, u"非常に重い");
  Put(Romosa0, 6, 29, 46, 16, u"個別");
  Put(Eomosa, 54, 27, 56, 17);  // "999.999", a weight its file keeps with decimals
  Eomosa.SetText(u"0");
  Eomosa.SetHint(u"固定荷重を個別に入力する場合の荷重値");
  Put(Label10, 112, 29, 30, 14, u"N/㎡");
  Romosa1.SetChecked(true);

  Put(Label5, 387, 5, 86, 14, u"入力階の");
  // Starts as "not entered" in red without looking at the tables; the first call of
  // ShowLargestRectIndicator makes it true to the storey.
  Put(chuui, 387, 27, 86, 14, u"最大矩形未入力");
  chuui.SetFontColor(kRed);
}

// Searches the rectangles alone, because EditRoofFloorTriangle refuses to add a largest rectangle
// as a triangle. A match at index 0 already counts as entered, hence the test for >= 0; an empty
// storey gives the red caption.
void RoofFloorControls::ShowLargestRectIndicator() {
  const auto storey = CurrentStorey(gRoofFloorRects, gRoofFloorRectCount);
  const bool entered =
      FindRecord(storey, [](const RoofFloorRectRecord& r) { return r.type == 6; }) >= 0;
  chuui.SetFontColor(entered ? kBlack : kRed);
  chuui.SetCaption(entered ? u"最大矩形入力済" : u"最大矩形未入力");
}

// The array position is the class: light 0, heavy 1, very heavy 2, and Romosa0, the individual
// weight, last as 3 in spite of its digit. CheckWeight and WeightRadio must keep the same order,
// or a class read back would differ from the one checked.
int RoofFloorControls::CheckedWeight(int none) {
  return CheckedIndex(RadioRow<4>{&Romosa1, &Romosa2, &Romosa3, &Romosa0}, none);
}

void RoofFloorControls::CheckWeight(int weightClass) {
  CheckIndex(RadioRow<4>{&Romosa1, &Romosa2, &Romosa3, &Romosa0}, weightClass);
}

// Has to return some radio, so a class outside 0 to 3 falls back to the light one: -1 and 4 both
// give Romosa1, where CheckWeight would leave the row as it is.
plat::RadioButton& RoofFloorControls::WeightRadio(int weightClass) {
  const RadioRow<4> radios = {&Romosa1, &Romosa2, &Romosa3, &Romosa0};
  return *radios[weightClass >= 0 && weightClass < 4 ? weightClass : 0];
}

// Anything but 1 counts as the rectangle, so the index passed on is always inside the row.
void RoofFloorControls::CheckShape(int triangle) {
  CheckIndex(RadioRow<2>{&Rkukei, &Rsankaku}, triangle == 1 ? 1 : 0);
}
