/*
 * Builds the wall settings groups on a form and moves values between their controls and a
 * WallRecord. The constructor lays the controls out and gives the fixed lists their items, while
 * FillElementLists takes the brace, board and clay wall lists from the catalogue, whose item
 * positions ShowWall and ReadWall then exchange with the record. The number edits are all handled
 * through one table, kWallNumbers, and its index also picks the entry of shown_ that remembers
 * what an edit was last shown with. ShowNumbers sets those entries, and reading, checking and
 * storing typed numbers compare against them.
 */
#include "elements/wall_controls.h"

#include <string>

#include "catalogue/catalogue_rows.h"
#include "platform/core/form_layout.h"
#include "model/catalogue_tables.h"
#include "elements/typed_number.h"
#include "projectfile/project_layout.h"

namespace {

// Where a list has an item selected, its index; else the value stays.
void TakeItem(const plat::ComboBox& list, int& value) {
  if (list.ItemIndex() >= 0) value = list.ItemIndex();
}

// Lengths and heights show "%5.2f", the weight "%5.0f", none below zero; each shows and takes
// the millimetres (the weight's thousandths) its file keeps beyond that.
const plat::NumberField kLengthField{
    .width = 5, .decimals = 2, .kept = kSevenCharacterField, .notBelowZero = true};
const plat::NumberField kWeightField{
    .width = 5, .decimals = 0, .kept = kSevenCharacterField, .notBelowZero = true};
// A height field's width, which shows "99.999" whole inside its frame and margins; the wing
// lengths' group keeps its size and gives theirs "99.99" only.
constexpr int kNumberWidth = 47;
constexpr int kWingWidth = 39;

// The number edits, with the names their refusals give, their fields and the values they set.
struct WallNumber {
  // Both this and `field` point to members and not to objects, so one table serves any instance of
  // the controls and any record.
  plat::Edit WallSettingsControls::*edit;
  std::u16string_view name;
  const plat::NumberField& number;
  double WallRecord::*field;
};
// A row's position is also its index in shown_. The rows and kNumbers must change together: a row
// too many does not fit the array, and a row too few leaves the reference `number` unbound, so
// neither compiles.
const WallNumber kWallNumbers[WallSettingsControls::kNumbers] = {
    {&WallSettingsControls::Ehidari, u"袖壁 始点側", kLengthField, &WallRecord::wingStart},
    {&WallSettingsControls::Emigi, u"袖壁 終点側", kLengthField, &WallRecord::wingEnd},
    {&WallSettingsControls::Etakasa, u"壁の高さ", kLengthField, &WallRecord::wallHeight},
    {&WallSettingsControls::Esujitakasa, u"筋かい高さ", kLengthField, &WallRecord::braceHeight},
    {&WallSettingsControls::Etsuchitakasa, u"土壁の塗られている高さ", kLengthField,
     &WallRecord::clayHeight},
    {&WallSettingsControls::Elutakasa, u"左上面材の面材高さ", kLengthField,
     &WallRecord::boardLeftHeight},
    {&WallSettingsControls::Erdtakasa, u"右下面材の面材高さ", kLengthField,
     &WallRecord::boardRightHeight},
    {&WallSettingsControls::Eomosa, u"壁の重さ", kWeightField, &WallRecord::unitWeight},
};

}  // namespace

// Needs calling once the edits exist; it ties each edit to the name, field and shown state of its
// own table row, so a text the edit was shown with is accepted even where the field would refuse
// it.
void WallSettingsControls::CheckNumbers() {
  for (std::size_t i = 0; i < std::size(kWallNumbers); ++i) {
    const WallNumber& n = kWallNumbers[i];
    plat::CheckTypedNumbers(this->*n.edit, std::u16string(n.name), n.number, shown_[i]);
  }
}

// A value the dialog showed and the user left alone is the wall's own, whatever its field's
// range and however finer than its format.
plat::TypedNumber WallSettingsControls::NumberOf(std::size_t i) const {
  return plat::ReadShownNumber((this->*kWallNumbers[i].edit).Text(), kWallNumbers[i].number,
                               shown_[i]);
}

// The shown state is stored before the text goes into the edit, so whatever reacts to the new text
// already finds the state that belongs to it.
void WallSettingsControls::ShowNumbers(const WallRecord& w) {
  for (std::size_t i = 0; i < std::size(kWallNumbers); ++i) {
    const WallNumber& n = kWallNumbers[i];
    shown_[i] = plat::ShowNumber(w.*n.field, n.number);
    (this->*n.edit).SetText(shown_[i].text);
  }
}

// The handlers keep `w` by reference, so the record must live as long as the user can type into
// these edits; a temporary copy would leave them writing to a dead object. The member pointer is
// captured by value, one for each edit.
void WallSettingsControls::TakeNumbersInto(WallRecord& w) {
  for (std::size_t i = 0; i < std::size(kWallNumbers); ++i) {
    const WallNumber& n = kWallNumbers[i];
    plat::TakeTypedNumbers(this->*n.edit, std::u16string(n.name), n.number,
                           [&w, field = n.field](double v) { w.*field = v; }, shown_[i]);
  }
}

// Members are constructed in the order the header declares them, whatever the order of this list.
// A group or panel must therefore be declared above the controls that take its address as their
// parent.
WallSettingsControls::WallSettingsControls(plat::Form* form, const Variant& variant)
    : Gshurui(form, "Gshurui"),
      Rmukaikou(&Gshurui, "Rmukaikou"),
      Rmado(&Gshurui, "Rmado"),
      Rto(&Gshurui, "Rto"),
      Rzenkaikou(&Gshurui, "Rzenkaikou"),
      Ctairyokunashi(&Gshurui, "Ctairyokunashi"),
      Label1(&Gshurui, "Label1"),
      Label2(&Gshurui, "Label2"),
      Etakasa(&Gshurui, "Etakasa"),
      Ghyouji(form, "Ghyouji"),
      Label3(&Ghyouji, "Label3"),
      Cishou(&Ghyouji, "Cishou"),
      Label4(&Ghyouji, "Label4"),
      Label5(&Ghyouji, "Label5"),
      Label6(&Ghyouji, "Label6"),
      Label7(&Ghyouji, "Label7"),
      Label8(&Ghyouji, "Label8"),
      Ehidari(&Ghyouji, "Ehidari"),
      Emigi(&Ghyouji, "Emigi"),
      Cnaigai(&Ghyouji, "Cnaigai"),
      Csayuu(&Ghyouji, "Csayuu"),
      Gsuji(form, "Gsuji"),
      Csuji(&Gsuji, "Csuji"),
      Label9(&Gsuji, "Label9"),
      Label10(&Gsuji, "Label10"),
      Label11(&Gsuji, "Label11"),
      Esujitakasa(&Gsuji, "Esujitakasa"),
      Rkatasuji(&Gsuji, "Rkatasuji"),
      Rtasuki(&Gsuji, "Rtasuki"),
      Pkoteibu(&Gsuji, "Pkoteibu"),
      Rkugi(&Pkoteibu, "Rkugi"),
      R15(&Pkoteibu, "R15"),
      R20(&Pkoteibu, "R20"),
      Rkitei(&Pkoteibu, "Rkitei"),
      Gtsuchi(form, "Gtsuchi"),
      Ctsuchi(&Gtsuchi, "Ctsuchi"),
      Label12(&Gtsuchi, "Label12"),
      Label13(&Gtsuchi, "Label13"),
      Etsuchitakasa(&Gtsuchi, "Etsuchitakasa"),
      Glum(form, "Glum"),
      Cmenzai1(&Glum, "Cmenzai1"),
      Cludoubuchi(&Glum, "Cludoubuchi"),
      Label14(&Glum, "Label14"),
      Label15(&Glum, "Label15"),
      Elutakasa(&Glum, "Elutakasa"),
      Grdm(form, "Grdm"),
      Cmenzai2(&Grdm, "Cmenzai2"),
      Crddoubuchi(&Grdm, "Crddoubuchi"),
      Label16(&Grdm, "Label16"),
      Label17(&Grdm, "Label17"),
      Erdtakasa(&Grdm, "Erdtakasa"),
      Gomosa(form, "Gomosa"),
      Romosa1(&Gomosa, "Romosa1"),
      Romosa2(&Gomosa, "Romosa2"),
      Romosa0(&Gomosa, "Romosa0"),
      Eomosa(&Gomosa, "Eomosa"),
      Label18(&Gomosa, "Label18"),
      Grekka(form, "Grekka"),
      Rzentai(&Grekka, "Rzentai"),
      Rbubun(&Grekka, "Rbubun"),
      Rnashi(&Grekka, "Rnashi") {
  // The numbers are left, top, width and height, and a child counts from its own parent: Ghyouji
  // stands at 168 on the form, yet its Label3 is placed at 6.
  Put(Gshurui, 2, 2, 164, 98, u"壁の種類");
  Put(Rmukaikou, 6, 16, 62, 16, u"無開口");
  Put(Rzenkaikou, 72, 16, 62, 16, u"全開口");
  Put(Rmado, 6, 34, 120, 16, u"窓（垂壁腰壁）");
  Put(Rto, 6, 52, 120, 16, u"戸（垂れ壁付）");
  Put(Ctairyokunashi, 116, 52, 46, 16, u"耐力無");
  Ctairyokunashi.SetVisible(false);
  Put(Label1, 5, 74, 48, 14, u"壁の高さ");
  Put(Etakasa, 53, 71, kNumberWidth, 20);
  Put(Label2, 101, 74, 62, 14, u"ｍ （0:階高）");
  // One radio in each of the five rows starts checked, here and further down, so ReadWall finds a
  // definite choice even when no wall has been shown yet.
  Rmukaikou.SetChecked(true);

  Put(Ghyouji, 168, 2, 124, 98, u"表示");
  Put(Label3, 6, 18, 26, 14, u"建具");
  Put(Cishou, 32, 14, 84, 22);
  Cishou.style = plat::ComboBox::Style::DropDownList;
  // An item's position is the number kept in WallRecord::fitting, from 0 for 簡易表示 to 11 for 出窓4.
  // Inserting or reordering items would change what existing walls show, so a new one belongs at
  // the end.
  Cishou.SetItems({u"簡易表示", u"引き違い", u"１本引き", u"４本引違", u"３本引き", u"片開き",
                   u"両開き", u"片折れ戸", u"両折れ戸", u"スクリーン", u"出窓2", u"出窓4"});
  Cishou.SetItemIndex(0);
  Put(Label4, 6, 42, 64, 14, u"袖壁 始点側");
  Put(Ehidari, 70, 39, kWingWidth, 20);
  Put(Label6, 110, 42, 12, 14, u"ｍ");
  Put(Label5, 34, 64, 36, 14, u"終点側");
  Put(Emigi, 70, 61, kWingWidth, 20);
  Put(Label7, 110, 64, 12, 14, u"ｍ");
  Put(Label8, 4, 82, 24, 14, u"反転");
  Put(Cnaigai, 28, 80, 46, 16, u"内外");
  Put(Csayuu, 74, 80, 46, 16, u"左右");

  Put(Gsuji, 300, 2, 196, 98, u"筋かい");
  Put(Csuji, 6, 14, 184, 22);
  Csuji.style = plat::ComboBox::Style::DropDownList;
  Put(Label9, 6, 40, 60, 14, u"筋かい高さ");
  Put(Esujitakasa, 66, 37, kNumberWidth, 20);
  Put(Label10, 115, 40, 76, 14, u"ｍ （0:階高）");
  Put(Rkatasuji, 6, 58, 60, 16, u"一方向");
  Put(Rtasuki, 70, 58, 84, 16, u"たすき掛け");
  Put(Label11, 6, 78, 26, 14, u"端部");
  Put(Pkoteibu, 28, 74, 166, 20);
  // These four count from the panel, not from Gsuji: Rkitei ends at 124 + 41 = 165, just inside
  // the panel's width of 166.
  Put(Rkugi, 0, 2, 52, 16, u"くぎ打");
  Put(R15, 52, 2, 36, 16, u"1.5");
  Put(R20, 88, 2, 36, 16, u"2.0");
  Put(Rkitei, 124, 2, 41, 16, u"規定");
  Rkatasuji.SetChecked(true);
  Rkugi.SetChecked(true);

  Put(Gtsuchi, 300, 102, 196, 46, u"土壁");
  Put(Ctsuchi, 6, 18, 70, 22);
  Ctsuchi.style = plat::ComboBox::Style::DropDownList;
  Put(Label12, 80, 14, 100, 13, u"塗られている高さ");
  Put(Etsuchitakasa, 80, 27, kNumberWidth, 17);
  Put(Label13, 129, 29, 66, 14, u"ｍ （0:全面）");

  // Positions 0 to 2 are the values of furringLeft and furringRight, so the variant may change the
  // wording of the middle item but not the order.
  const std::u16string furrings[] = {u"直張り", std::u16string(variant.furringN75), u"胴縁"};
  // References to the members of one board group, so that the loop below lays out the left and
  // right boards with the same code.
  struct Board {
    plat::GroupBox& group;
    plat::ComboBox& rows;
    plat::ComboBox& furring;
    plat::Label& heightLabel;
    plat::Edit& height;
    plat::Label& unit;
    int top;
    std::u16string_view caption;
  };
  // The two groups differ only in their controls, top and caption. The first ends at 2 + 72 = 74,
  // and the second starts at 76.
  for (const Board& b : {Board{Glum, Cmenzai1, Cludoubuchi, Label14, Elutakasa, Label15, 2, u"左上面材"},
                         Board{Grdm, Cmenzai2, Crddoubuchi, Label16, Erdtakasa, Label17, 76,
                               u"右下面材"}}) {
    Put(b.group, 498, b.top, 186, 72, b.caption);
    Put(b.rows, 6, 16, 104, 22);
    b.rows.style = plat::ComboBox::Style::DropDownList;
    Put(b.furring, 112, 16, 69, 22);
    b.furring.style = plat::ComboBox::Style::DropDownList;
    b.furring.SetItems({furrings[0], furrings[1], furrings[2]});
    b.furring.SetItemIndex(0);
    Put(b.heightLabel, 6, 46, 50, 14, u"面材高さ");
    Put(b.height, 56, 43, kNumberWidth, 20);
    Put(b.unit, 105, 46, 78, 14, u"ｍ （0:全高）");
  }

  Put(Gomosa, 2, 102, 140, 46, u"壁の重さ");
  Gomosa.SetBackColor(0xDBED9E);
  Gomosa.SetHint(variant.weightHint);
  Put(Romosa1, 4, 14, 44, 16, u"軽い");
  Romosa1.SetHint(u"軽い壁（外周壁：600 N/㎡、間仕切り壁：200 N/㎡）");
  Put(Romosa2, 48, 14, 44, 16, u"重い");
  Romosa2.SetHint(u"重い壁（外周壁：1,000 N/㎡、間仕切り壁：950 N/㎡）");
  Put(Romosa0, 92, 14, 44, 16, u"個別");
  Romosa0.SetHint(u"個別の壁荷重を入力");
  // Room for a weight its file keeps with decimals: "999.999".
  Put(Eomosa, 6, 29, 56, 15);
  Eomosa.SetHint(u"個別の壁荷重を入力");
  Put(Label18, 64, 30, 40, 14, u"N/㎡");
  Romosa1.SetChecked(true);

  Put(Grekka, 144, 102, 92, 46, u"劣化");
  Put(Rzentai, 3, 14, 44, 16, u"劣化");
  Put(Rbubun, 46, 14, 44, 16, u"部分");
  Put(Rnashi, 4, 29, 44, 16, u"なし");
  Rnashi.SetChecked(true);
}

// Can be called again after the catalogue has changed, as each list is replaced whole. It selects
// nothing itself; ShowWall does that afterwards.
void WallSettingsControls::FillElementLists() {
  for (plat::ComboBox* boards : {&Cmenzai1, &Cmenzai2}) {
    std::vector<std::u16string> items;
    // No row is skipped here, so an item's position equals its catalogue row and boardLeft or
    // boardRight can index gBoardElements directly, as the wall drawing does.
    for (int row = 0; row < ShownElementRows(ElementTable::Boards); ++row) {
      const WallElementRecord& r = gBoardElements[row];
      items.push_back(std::u16string(CatalogueText(r.symbol)) + u" " +
                      std::u16string(CatalogueText(r.name)));
    }
    boards->SetItems(std::move(items));
  }
  std::vector<std::u16string> braces;
  // Without the nailed rows 5 and 7, which the brace end picks.
  for (int row = 0; row < ShownElementRows(ElementTable::Braces); ++row)
    if (row != 5 && row != 7) braces.emplace_back(CatalogueText(gBraceElements[row].name));
  // What WallRecord::brace holds is the position in this shortened list, not the catalogue row:
  // rows 0 to 4 keep their numbers, row 6 becomes item 5, row 8 item 6 and row 9 item 7.
  Csuji.SetItems(std::move(braces));
  std::vector<std::u16string> clay;
  for (int row = 0; row < ShownElementRows(ElementTable::ClayWalls); ++row)
    clay.emplace_back(CatalogueText(gClayWallElements[row].name));
  Ctsuchi.SetItems(std::move(clay));
}

// Only 無開口 resets the values; any other opening kind keeps what the controls hold and just makes
// them usable again.
void WallSettingsControls::ShowOpeningDisplay() {
  const bool solid = Rmukaikou.Checked();
  if (solid) {
    Cishou.SetItemIndex(0);
    Cnaigai.SetChecked(false);
    Csayuu.SetChecked(false);
    Ehidari.SetText(u"0.00");
    Emigi.SetText(u"0.00");
  }
  EnableOpeningDisplay();
}

// Changes no values, so ShowWall can call it for a solid wall without wiping the fitting and wing
// lengths stored in the record, which ShowOpeningDisplay would do.
void WallSettingsControls::EnableOpeningDisplay() {
  for (plat::Control* c : std::initializer_list<plat::Control*>{&Cishou, &Ehidari, &Emigi,
                                                                &Cnaigai, &Csayuu})
    c->SetEnabled(!Rmukaikou.Checked());
}

void WallSettingsControls::ShowWall(const WallRecord& w) {
  CheckIndex(OpeningRadios(), w.opening);
  Csuji.SetItemIndex(w.brace);
  CheckIndex(BraceEndRadios(), w.braceEnd);
  Ctsuchi.SetItemIndex(w.clayWall);
  CheckIndex(DirectionRadios(), w.braceDirection);
  Cmenzai1.SetItemIndex(w.boardLeft);
  Cmenzai2.SetItemIndex(w.boardRight);
  Cludoubuchi.SetItemIndex(w.furringLeft);
  Crddoubuchi.SetItemIndex(w.furringRight);
  CheckIndex(DeteriorationRadios(), w.deterioration);
  Cishou.SetItemIndex(w.fitting);
  // Only 1 counts as set; any other number shows as unchecked, and ReadWall then writes it back as
  // 0.
  Cnaigai.SetChecked(w.flipInOut == 1);
  Csayuu.SetChecked(w.flipLeftRight == 1);
  // Must follow the opening radios, because it reads Rmukaikou to decide.
  EnableOpeningDisplay();
  CheckIndex(WeightRadios(), w.weightClass);
  // The numbers come after the opening radios, so the wall's own wing lengths replace any "0.00"
  // that a radio's click handler has put into those edits.
  ShowNumbers(w);
}

// `w` should come in holding the wall's present settings, because a list without a selection and a
// refused number leave their fields as they were.
void WallSettingsControls::ReadWall(WallRecord& w) {
  w.opening = CheckedIndex(OpeningRadios(), w.opening);
  w.noStrength = Ctairyokunashi.Checked() ? 1 : 0;
  TakeItem(Cishou, w.fitting);
  w.flipInOut = Cnaigai.Checked() ? 1 : 0;
  w.flipLeftRight = Csayuu.Checked() ? 1 : 0;
  TakeItem(Csuji, w.brace);
  // With two directions, anything but a checked たすき掛け reads as one way; unlike the other radio
  // rows, this one does not fall back on the record's value.
  w.braceDirection = Rtasuki.Checked() ? BraceCross : BraceOneWay;
  w.braceEnd = CheckedIndex(BraceEndRadios(), w.braceEnd);
  TakeItem(Ctsuchi, w.clayWall);
  TakeItem(Cmenzai1, w.boardLeft);
  TakeItem(Cmenzai2, w.boardRight);
  TakeItem(Cludoubuchi, w.furringLeft);
  TakeItem(Crddoubuchi, w.furringRight);
  w.deterioration = CheckedIndex(DeteriorationRadios(), w.deterioration);
  w.weightClass = CheckedIndex(WeightRadios(), w.weightClass);
  // A number the edit does not hold keeps the value the wall had.
  for (std::size_t i = 0; i < std::size(kWallNumbers); ++i) {
    const plat::TypedNumber typed = NumberOf(i);
    if (!typed.Refused()) w.*kWallNumbers[i].field = typed.value;
  }
  // The wall holds what its file read again holds: lengths to the millimetre.
  w = projectfile::RecordAsKept(w);
}
