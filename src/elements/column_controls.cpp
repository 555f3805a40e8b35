/*
 * Builds the setting groups shared by two forms, with their captions, radios, section lists and
 * starting choices. The group boxes get captions here but no bounds. Callers reach the radios
 * through the row methods, whose order gives the index kept in a column record.
 */
#include "elements/column_controls.h"

#include "platform/core/form_layout.h"

namespace {

// The three radios of a group, one under the other.
void PutRadioColumn(Radios radios, int left, int width, std::initializer_list<const char16_t*> captions) {
  // The radios stand at 18, 40 and 62. The captions are taken in step with them, so a group needs
  // one for each radio.
  int top = 18;
  auto caption = captions.begin();
  for (plat::RadioButton* radio : radios) {
    Put(*radio, left, top, width, 18, *caption++);
    top += 22;
  }
}

}  // namespace

// Members are constructed in the order the class declares them, so each group box must stay
// declared ahead of the controls that take it as parent.
ColumnSettingsControls::ColumnSettingsControls(plat::Form* form, std::u16string_view cornerCaption)
    : Gkanamono(form, "Gkanamono"),
      Rkugi(&Gkanamono, "Rkugi"),
      RVP(&Gkanamono, "RVP"),
      Rkokuji(&Gkanamono, "Rkokuji"),
      Gdesumi(form, "Gdesumi"),
      Rdesumi0(&Gdesumi, "Rdesumi0"),
      Rdesumi1(&Gdesumi, "Rdesumi1"),
      Rdesumi2(&Gdesumi, "Rdesumi2"),
      Gzaishu(form, "Gzaishu"),
      Rsugi(&Gzaishu, "Rsugi"),
      Rhinoki(&Gzaishu, "Rhinoki"),
      Rkeyaki(&Gzaishu, "Rkeyaki"),
      Label1(&Gzaishu, "Label1"),
      Label2(&Gzaishu, "Label2"),
      Cxdanmen(&Gzaishu, "Cxdanmen"),
      Label3(&Gzaishu, "Label3"),
      Cydanmen(&Gzaishu, "Cydanmen"),
      Grekka(form, "Grekka"),
      Rzentai(&Grekka, "Rzentai"),
      Rbubun(&Grekka, "Rbubun"),
      Rnashi(&Grekka, "Rnashi") {
  Gkanamono.SetCaption(u"金物仕様");
  PutRadioColumn(HardwareRadios(), 6, 66, {u"＜３ｋＮ", u"≧３ｋＮ", u"告示"});
  Rkugi.SetChecked(true);
  Gdesumi.SetCaption(cornerCaption);
  PutRadioColumn(CornerRadios(), 6, 56, {u"自動", u"出隅柱", u"一般柱"});
  Rdesumi0.SetChecked(true);
  Gzaishu.SetCaption(u"材種・断面（方法２のみ必要）");
  PutRadioColumn(SpeciesRadios(), 6, 54, {u"スギ", u"ヒノキ", u"ケヤキ"});
  Put(Label1, 60, 18, 64, 16, u"柱の小径");
  Put(Label2, 59, 42, 33, 16, u"X方向");
  Put(Cxdanmen, 92, 38, 78, 22);
  Put(Label3, 59, 66, 33, 16, u"Y方向");
  Put(Cydanmen, 92, 62, 78, 22);
  Cxdanmen.style = Cydanmen.style = plat::ComboBox::Style::DropDownList;
  Cxdanmen.SetItems({u"＜120mm", u"≧120mm", u"≧135mm", u"≧150mm", u"≧180mm", u"≧240mm"});
  // The extra first row, same as X, shifts the sizes by one: ≧120mm is row 1 for X but row 2 here.
  // Code that compares the two must subtract 1 from the Y row.
  Cydanmen.SetItems(
      {u"＝X方向", u"＜120mm", u"≧120mm", u"≧135mm", u"≧150mm", u"≧180mm", u"≧240mm"});
  Cxdanmen.SetItemIndex(0);
  Cydanmen.SetItemIndex(0);
  Grekka.SetCaption(u"劣化");
  PutRadioColumn(DeteriorationRadios(), 6, 48, {u"劣化", u"部分", u"なし"});
  Rnashi.SetChecked(true);
}
