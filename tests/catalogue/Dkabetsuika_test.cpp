#include "catalogue/Dkabetsuika.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/element_data_file.h"
#include "catalogue_fixture.h"
#include "element_data_builder.h"
#include "model/catalogue_tables.h"
#include "model/values_below_zero.h"
#include "support/field_edits.h"
#include "support/named_pipe.h"

namespace {

class CatalogueEditor : public CatalogueTest {
 protected:
  // The next showing of the dialog runs `script`, which ends it; the steps the script meets
  // follow.
  testsupport::ScriptedDialogs& Script(std::function<void(TDkabetsuikaDlg&)> script) {
    return dialogs.Modal("DkabetsuikaDlg",
                         [script](plat::Form& f) { script(static_cast<TDkabetsuikaDlg&>(f)); });
  }
  int Show(std::function<void(TDkabetsuikaDlg&)> script) {
    Script(std::move(script));
    return dialog->ShowModal();
  }
  void ShowAndConfirm(std::function<void(TDkabetsuikaDlg&)> script = {}) {
    EXPECT_EQ(Show([script](TDkabetsuikaDlg& d) {
                if (script) script(d);
                d.OKBtn.Click();
              }),
              plat::kMrOk);
  }

  plat::Edit& Edit(ElementTable table, int number, ElementColumn column) {
    return dialog->ElementEdit(table, number - 1, column);
  }

  std::unique_ptr<TDkabetsuikaDlg> dialog = std::make_unique<TDkabetsuikaDlg>();
};

TEST_F(CatalogueEditor, TheFormHasItsSizeTabsAndNamedEdits) {
  EXPECT_EQ(dialog->Caption(), u"壁耐力要素の編集");
  EXPECT_EQ(dialog->ClientWidth(), 594);
  EXPECT_EQ(dialog->ClientHeight(), 470);
  const char16_t* tabs[] = {u"面材１", u"面材２", u"面材３", u"筋かい", u"土塗り壁", u"床仕様"};
  const auto pages = dialog->PageControl1.Pages();
  ASSERT_EQ(pages.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pages[i]->Caption(), tabs[i]);
  EXPECT_EQ(dialog->PageControl1.TabIndex(), 2) << "the board user rows first";
  for (const char* name : {"Emn1", "Ess10", "Etb6", "Emd45", "Eyn17", "Eyb21", "Ehn10", "Ehb14"}) {
    EXPECT_NE(dynamic_cast<plat::Edit*>(dialog->Find(name)), nullptr) << name;
  }
  EXPECT_EQ(&Edit(ElementTable::Boards, 45, ColumnMounting), dialog->Find("Emd45"));
  EXPECT_EQ(&Edit(ElementTable::Braces, 10, ColumnDiagnosis), dialog->Find("Ess10"));
  EXPECT_EQ(Edit(ElementTable::Boards, 1, ColumnName).maxLength, 28);
  EXPECT_EQ(Edit(ElementTable::Boards, 1, ColumnSymbol).maxLength, 4);
  EXPECT_EQ(Edit(ElementTable::Boards, 1, ColumnStiffness).maxLength, 9);
  // Braces and clay walls have no 表示; every table hides the rows no wall can select, the
  // rows the project file does not carry.
  EXPECT_FALSE(Edit(ElementTable::Braces, 3, ColumnMounting).Visible());
  EXPECT_TRUE(Edit(ElementTable::Boards, 44, ColumnName).Visible());
  EXPECT_FALSE(Edit(ElementTable::Boards, 45, ColumnName).Visible());
  EXPECT_TRUE(Edit(ElementTable::Braces, 13, ColumnName).Visible());
  EXPECT_FALSE(Edit(ElementTable::Braces, 14, ColumnName).Visible());
  EXPECT_TRUE(Edit(ElementTable::ClayWalls, 6, ColumnName).Visible());
  EXPECT_FALSE(Edit(ElementTable::ClayWalls, 7, ColumnName).Visible());
  EXPECT_EQ(dialog->OpenDataDialog.filters.size(), 2u);
  EXPECT_EQ(dialog->OpenDataDialog.filters[0].second, u"*.yd1");
  EXPECT_EQ(dialog->SaveDataDialog.defaultExt, u"yd1");
}

// How many characters each column's edits take, on every row of every table, and the floor tab's.
// The texts take as many characters as their fields hold; the numbers the characters the editor
// gives them, and more where the file keeps a value that shows longer ("-9999.999", "999.90",
// "-2147483.648"), which their ranges then judge.
TEST_F(CatalogueEditor, EveryEditTakesTheCharactersOfItsColumn) {
  const int most[kElementColumns] = {28, 4, 9, 9, 6, 4, 4};
  const std::pair<ElementTable, int> tables[] = {
      {ElementTable::Boards, 45}, {ElementTable::Braces, 15}, {ElementTable::ClayWalls, 15}};
  for (const auto& [table, rows] : tables) {
    for (int number = 1; number <= rows; ++number) {
      const int columns = table == ElementTable::Boards ? kElementColumns : ColumnMounting;
      for (int c = 0; c < columns; ++c) {
        EXPECT_EQ(Edit(table, number, static_cast<ElementColumn>(c)).maxLength, most[c])
            << "table " << static_cast<int>(table) << " row " << number << " column " << c;
      }
    }
  }
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(dialog->FloorSpecNameEdit(17 + row).maxLength, 28);
    EXPECT_EQ(dialog->FloorSpecMultiplierEdit(17 + row).maxLength, 12);
    EXPECT_EQ(dialog->HiuchiNameEdit(10 + row).maxLength, 28);
    EXPECT_EQ(dialog->HiuchiMultiplierEdit(10 + row).maxLength, 12);
  }
}

TEST_F(CatalogueEditor, TheEditsShowTheTablesInTheirFormats) {
  gFloorSpecMultipliers[18] = 1.5;
  Show([this](TDkabetsuikaDlg& d) {
    EXPECT_EQ(Edit(ElementTable::Boards, 4, ColumnName).Text(), u"構造用合板大壁四周N50");
    EXPECT_EQ(Edit(ElementTable::Boards, 4, ColumnSymbol).Text(), u"P1");
    EXPECT_EQ(Edit(ElementTable::Boards, 4, ColumnStrength).Text(), u" 5.20");
    EXPECT_EQ(Edit(ElementTable::Boards, 4, ColumnStiffness).Text(), u" 860.00");
    EXPECT_EQ(Edit(ElementTable::Boards, 4, ColumnMultiplier).Text(), u" 2.50");
    EXPECT_EQ(Edit(ElementTable::Boards, 20, ColumnMounting).Text(), u"2");
    EXPECT_EQ(Edit(ElementTable::Braces, 3, ColumnStiffness).Text(), u" 210.00");
    EXPECT_EQ(Edit(ElementTable::Braces, 1, ColumnSymbol).Text(), u"  ");
    EXPECT_EQ(Edit(ElementTable::ClayWalls, 3, ColumnDiagnosis).Text(), u"1");
    EXPECT_EQ(Edit(ElementTable::ClayWalls, 4, ColumnDiagnosis).Text(), u"1");
    EXPECT_EQ(Edit(ElementTable::ClayWalls, 5, ColumnDiagnosis).Text(), u"0");
    EXPECT_EQ(Edit(ElementTable::ClayWalls, 3, ColumnMounting).Text(), u"") << "never filled";
    EXPECT_EQ(d.FloorSpecNameEdit(17).Text(), u"その他１");
    EXPECT_EQ(d.FloorSpecMultiplierEdit(18).Text(), u" 1.50");
    EXPECT_EQ(d.HiuchiNameEdit(14).Text(), u"その他５");
    d.CancelBtn.Click();
  });
}

// Every value as the file keeps it, thousandths included.
TEST_F(CatalogueEditor, OkWithoutChangesKeepsEveryTable) {
  gBoardElements[40].stiffness = 123.456;
  gBoardElements[40].diagnosisOnly = 5;
  gBraceElements[14].baseStrength = 9.8765;  // not shown: not read back
  gClayWallElements[9].stiffness = 1.23456;
  WallElementRecord expected[kBoardRows];
  std::copy(std::begin(gBoardElements), std::end(gBoardElements), expected);
  const WallElementRecord clay[2] = {gClayWallElements[2], gClayWallElements[3]};
  ShowAndConfirm();
  for (int r = 0; r < kBoardRows; ++r) {
    EXPECT_TRUE(SameRecord(gBoardElements[r], expected[r])) << "board row " << r;
  }
  EXPECT_EQ(gBraceElements[14].baseStrength, 9.8765);
  EXPECT_EQ(gClayWallElements[9].stiffness, 1.23456);
  EXPECT_TRUE(SameRecord(gClayWallElements[2], clay[0]));
  EXPECT_TRUE(SameRecord(gClayWallElements[3], clay[1])) << "the 診断 flags of T1 and T2";
  EXPECT_EQ(gBoardElements[40].diagnosisOnly, 5);
}

// Values the file keeps finer than the cells' formats show whole ("%5.2f", "%7.2f") and a floor
// multiplier of an older file wider than its four characters: each cell shows every kept digit,
// and OK, untouched, keeps every table exactly, so that a data file saved after it is the same.
TEST_F(CatalogueEditor, OkUntouchedKeepsTheFilesThousandths) {
  gBoardElements[34].baseStrength = 7.775;
  gBoardElements[34].stiffness = 777.775;
  gBraceElements[9].wallMultiplier = 12.3;
  gFloorSpecMultipliers[17] = 1.235;
  gHiuchiSpecMultipliers[10] = 12.3;
  const auto saved = [this](const char* name) {
    std::copy(std::begin(gBoardElements), std::end(gBoardElements), gBoardElementsEdit);
    std::copy(std::begin(gBraceElements), std::end(gBraceElements), gBraceElementsEdit);
    std::copy(std::begin(gClayWallElements), std::end(gClayWallElements), gClayWallElementsEdit);
    const std::string path = Folder() + name;
    EXPECT_TRUE(SaveElementDataFile(path));
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = saved("before.yd1");
  ShowAndConfirm([this](TDkabetsuikaDlg& d) {
    EXPECT_EQ(Edit(ElementTable::Boards, 35, ColumnStrength).Text(), u"7.775");
    EXPECT_EQ(Edit(ElementTable::Boards, 35, ColumnStiffness).Text(), u"777.775");
    EXPECT_EQ(Edit(ElementTable::Braces, 10, ColumnMultiplier).Text(), u"12.30");
    EXPECT_EQ(d.FloorSpecMultiplierEdit(17).Text(), u"1.235");
    EXPECT_EQ(d.HiuchiMultiplierEdit(10).Text(), u"12.30");
  });
  EXPECT_EQ(gBoardElements[34].baseStrength, 7.775);
  EXPECT_EQ(gBoardElements[34].stiffness, 777.775);
  EXPECT_EQ(gBraceElements[9].wallMultiplier, 12.3);
  EXPECT_EQ(gFloorSpecMultipliers[17], 1.235);
  EXPECT_EQ(gHiuchiSpecMultipliers[10], 12.3);
  EXPECT_TRUE(saved("after.yd1") == before) << "the data file saved after OK differs";
}

TEST_F(CatalogueEditor, OkStoresWhatTheEditsBeginWith) {
  struct Case {
    ElementTable table;
    int number;
    ElementColumn column;
    std::u16string text;
  };
  const Case cases[] = {
      {ElementTable::Boards, 35, ColumnStrength, u"0m"},
      {ElementTable::Boards, 36, ColumnStrength, u"12abc"},
      {ElementTable::Boards, 37, ColumnStiffness, u" 3.5"},
      {ElementTable::Boards, 38, ColumnMounting, u"7"},
      {ElementTable::Braces, 10, ColumnDiagnosis, u"5x"},
      {ElementTable::Braces, 11, ColumnMultiplier, u"２．５倍"},
  };
  ShowAndConfirm([&](TDkabetsuikaDlg&) {
    for (const Case& c : cases) Edit(c.table, c.number, c.column).SetText(c.text);
  });
  EXPECT_EQ(gBoardElements[34].baseStrength, 0);
  EXPECT_EQ(gBoardElements[35].baseStrength, 12);
  EXPECT_EQ(gBoardElements[36].stiffness, 3.5);
  EXPECT_EQ(gBoardElements[37].mounting, 7);
  EXPECT_EQ(gBraceElements[9].diagnosisOnly, 5);
  EXPECT_EQ(gBraceElements[10].wallMultiplier, 2.5);
}

TEST_F(CatalogueEditor, ANumberThatIsNoneIsRefusedAndNothingChanges) {
  const double multiplier = gBraceElements[10].wallMultiplier;
  Script([this](TDkabetsuikaDlg& d) {
    Edit(ElementTable::Boards, 35, ColumnStrength).SetText(u"3.5");
    Edit(ElementTable::Braces, 11, ColumnMultiplier).SetText(u"abc");
    d.OKBtn.Click();
    EXPECT_TRUE(d.Visible()) << "the dialog stays open";
    EXPECT_EQ(d.PageControl1.TabIndex(), 3) << "on the tab of the field";
    d.CancelBtn.Click();
  }).Message(plat::kIdOk, u"「筋かい No.11 壁倍率」の「abc」は数値ではありません。");
  dialog->ShowModal();
  EXPECT_EQ(gBraceElements[10].wallMultiplier, multiplier);
  EXPECT_NE(gBoardElements[34].baseStrength, 3.5);
}

// Every number column takes a number on its limits to the decimals it shows and keeps; one
// decimal past (a fraction in a flag), a number past a limit and an empty cell are refused with a
// message that names the field, says why and what it takes, and the dialog stays open. The cells
// take every character of what their columns keep, so that nothing typed is cut unseen.
TEST_F(CatalogueEditor, ANumberItsFieldCannotShowWholeOrKeepIsRefused) {
  using EditOf = std::function<plat::Edit&(TDkabetsuikaDlg&)>;
  const auto element = [this](ElementTable table, int number, ElementColumn column) -> EditOf {
    return [this, table, number, column](TDkabetsuikaDlg&) -> plat::Edit& {
      return Edit(table, number, column);
    };
  };
  struct Field {
    const char16_t* name;
    EditOf edit;
    std::function<double()> stored;
    const char16_t* takes;
  };
  const Field multiplier{u"面材３ No.35 壁倍率", element(ElementTable::Boards, 35, ColumnMultiplier),
                         [] { return gBoardElements[34].wallMultiplier; },
                         u"0 から 99.9 までの、小数点以下 1 桁までの数値"};
  const Field strength{u"面材３ No.36 耐力", element(ElementTable::Boards, 36, ColumnStrength),
                       [] { return gBoardElements[35].baseStrength; },
                       u"0 から 99.999 までの、小数点以下 3 桁までの数値"};
  const Field stiffness{u"筋かい No.10 剛性", element(ElementTable::Braces, 10, ColumnStiffness),
                        [] { return gBraceElements[9].stiffness; },
                        u"0 から 9999.999 までの、小数点以下 3 桁までの数値"};
  const Field diagnosis{u"筋かい No.11 診断", element(ElementTable::Braces, 11, ColumnDiagnosis),
                        [] { return double(gBraceElements[10].diagnosisOnly); },
                        u"0 から 9 までの整数"};
  const Field mounting{u"面材３ No.40 表示", element(ElementTable::Boards, 40, ColumnMounting),
                       [] { return double(gBoardElements[39].mounting); }, u"0 から 9 までの整数"};
  const Field floor{u"床仕様 No.17 床倍率",
                    [](TDkabetsuikaDlg& d) -> plat::Edit& { return d.FloorSpecMultiplierEdit(17); },
                    [] { return gFloorSpecMultipliers[17]; },
                    u"0 から 99.999 までの、小数点以下 3 桁までの数値"};
  const Field hiuchi{u"火打ち No.14 床倍率",
                     [](TDkabetsuikaDlg& d) -> plat::Edit& { return d.HiuchiMultiplierEdit(14); },
                     [] { return gHiuchiSpecMultipliers[14]; },
                     u"0 から 99.999 までの、小数点以下 3 桁までの数値"};
  constexpr const char16_t* kTaken = nullptr;
  constexpr const char16_t* kBeyond = u"」は入力できる範囲を超えています。\n";
  constexpr const char16_t* kDecimals = u"」は小数点以下の桁数が多すぎます。\n";
  constexpr const char16_t* kFraction = u"」は整数ではありません。\n";
  constexpr const char16_t* kEmpty = u"」が空欄です。\n";
  struct Case {
    const Field& field;
    std::u16string typed;
    const char16_t* why;  // kTaken, or why it is refused
    double kept = 0;      // what is stored when taken
  };
  const Case cases[] = {
      {multiplier, u"99.9", kTaken, 99.9},  {multiplier, u"0", kTaken, 0},
      {multiplier, u"-0.1", kBeyond},       {multiplier, u"-9.9", kBeyond},
      {multiplier, u"100", kBeyond},        {multiplier, u"-10", kBeyond},
      {multiplier, u"1.25", kDecimals},     {multiplier, u"2.5", kTaken, 2.5},
      {multiplier, u"99.95", kBeyond},  // not cut: the cell takes what the file keeps
      {multiplier, u"9.95", kDecimals},
      {multiplier, u"", kEmpty},            {strength, u"99.99", kTaken, 99.99},
      {strength, u"0", kTaken, 0},          {strength, u"99.999", kTaken, 99.999},
      {strength, u"100", kBeyond},
      {strength, u"-0.001", kBeyond},       {strength, u"-9.99", kBeyond},
      {strength, u"1.234", kTaken, 1.234},  {strength, u" ", kEmpty},
      {strength, u"1.2345", kDecimals},     {stiffness, u"9999.99", kTaken, 9999.99},
      {stiffness, u"9999.999", kTaken, 9999.999},
      {stiffness, u"0", kTaken, 0},         {stiffness, u"-0.01", kBeyond},
      {stiffness, u"-999.99", kBeyond},
      {stiffness, u"10000", kBeyond},       {stiffness, u"-1000", kBeyond},
      {stiffness, u"12.345", kTaken, 12.345}, {stiffness, u"12.3456", kDecimals},
      {stiffness, u"12345.67", kBeyond},
      {stiffness, u"", kEmpty},             {diagnosis, u"9", kTaken, 9},
      {diagnosis, u"1.5", kFraction},       {diagnosis, u"10", kBeyond},
      {diagnosis, u"", kEmpty},             {mounting, u"0", kTaken, 0},
      {mounting, u"2.0", kTaken, 2},        {mounting, u"0.5", kFraction},
      {floor, u"99.99", kTaken, 99.99},     {floor, u"0", kTaken, 0},
      {floor, u"-0.001", kBeyond},          {floor, u"-9.99", kBeyond},
      {floor, u"100", kBeyond},             {floor, u"99.999", kTaken, 99.999},             {floor, u".123", kTaken, 0.123},
      {floor, u"1.2345", kDecimals},        {floor, u"-10", kBeyond},
      {floor, u"", kEmpty},                 {hiuchi, u"0.35", kTaken, 0.35},
      {hiuchi, u"-.01", kBeyond},     {hiuchi, u"99.999", kTaken, 99.999},
      {hiuchi, u"100", kBeyond},
      {hiuchi, u"0", kTaken, 0},            {hiuchi, u"10", kTaken, 10},
      {hiuchi, u"-10", kBeyond},            {hiuchi, u".3456", kDecimals},
      {hiuchi, u"", kEmpty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testsupport::ToUtf8(std::u16string(c.field.name) + u" \"" + c.typed + u"\""));
    const double before = c.field.stored();
    const std::u16string cut = c.typed.substr(0, c.field.edit(*dialog).maxLength);
    Script([&](TDkabetsuikaDlg& d) {
      c.field.edit(d).Type(c.typed);
      EXPECT_EQ(c.field.edit(d).Text(), cut);
      d.OKBtn.Click();
      EXPECT_EQ(d.ModalResult(), c.why ? plat::kMrNone : plat::kMrOk) << "open after a refusal";
      if (c.why) d.CancelBtn.Click();
    });
    if (c.why) {
      const std::u16string what =
          c.why == kEmpty ? std::u16string(kEmpty) : u"」の「" + cut + c.why;
      dialogs.Message(plat::kIdOk, u"「" + std::u16string(c.field.name) + what + c.field.takes +
                                       u"を入力して下さい。");
    }
    dialog->ShowModal();
    EXPECT_EQ(c.field.stored(), c.why ? before : c.kept);
    if (c.why) {
      EXPECT_EQ(dialogs.Messages().back().flags, plat::kMbOk | plat::kMbIconWarning);
    }
  }
}

// Values beyond their fields that the user did not type (a locked predefined row, a user row
// left alone, a floor multiplier from a file) pass OK as they show, and the edits of the other
// rows are stored with them. Typed into, the same field is refused.
TEST_F(CatalogueEditor, AValueTheUserDidNotTypePassesWhateverItsField) {
  gBoardElements[5].stiffness = 12345;      // 面材１ No.6, locked
  gBoardElements[40].baseStrength = 123.5;  // 面材３ No.41, a user row left alone
  gFloorSpecMultipliers[18] = 250;
  ShowAndConfirm([this](TDkabetsuikaDlg&) {
    EXPECT_EQ(Edit(ElementTable::Boards, 6, ColumnStiffness).Text(), u"12345.00");
    EXPECT_FALSE(Edit(ElementTable::Boards, 6, ColumnStiffness).Enabled());
    Edit(ElementTable::Boards, 35, ColumnStrength).SetText(u"3.5");
  });
  EXPECT_EQ(gBoardElements[5].stiffness, 12345);
  EXPECT_EQ(gBoardElements[40].baseStrength, 123.5);
  EXPECT_EQ(gFloorSpecMultipliers[18], 250);
  EXPECT_EQ(gBoardElements[34].baseStrength, 3.5);

  Script([this](TDkabetsuikaDlg& d) {
    Edit(ElementTable::Boards, 41, ColumnStrength).SetText(u"123.5");
    d.OKBtn.Click();
    EXPECT_EQ(d.ModalResult(), plat::kMrNone);
    d.CancelBtn.Click();
  }).Message(plat::kIdOk, u"「面材３ No.41 耐力」の「123.5」は入力できる範囲を超えています。");
  dialog->ShowModal();
}

TEST_F(CatalogueEditor, OkWritesTheFloorListsUserRows) {
  ShowAndConfirm([](TDkabetsuikaDlg& d) {
    d.FloorSpecNameEdit(19).SetText(u"杉板");
    d.FloorSpecMultiplierEdit(19).SetText(u"0.45");
    d.HiuchiNameEdit(12).SetText(u"鋼製火打");
    d.HiuchiMultiplierEdit(12).SetText(u"1.1x");
  });
  EXPECT_EQ(std::u16string(gFloorSpecNames[19]), u"杉板");
  EXPECT_EQ(gFloorSpecMultipliers[19], 0.45);
  EXPECT_EQ(std::u16string(gHiuchiSpecNames[12]), u"鋼製火打");
  EXPECT_EQ(gHiuchiSpecMultipliers[12], 1.1);
}

// The element rows' texts are cut as the project file keeps them: names to 32 characters, symbols
// to 4; a floor list's name to its field.
TEST_F(CatalogueEditor, TextsLongerThanTheirFieldsAreCutToThem) {
  const std::u16string longName(80, u'名');
  ShowAndConfirm([&](TDkabetsuikaDlg& d) {
    Edit(ElementTable::Boards, 35, ColumnName).SetText(longName);
    Edit(ElementTable::Boards, 35, ColumnSymbol).SetText(u"ABCDEFGHIJ");
    d.FloorSpecNameEdit(17).SetText(longName);
  });
  EXPECT_EQ(std::u16string(gBoardElements[34].name), longName.substr(0, 32));
  EXPECT_EQ(std::u16string(gBoardElements[34].symbol), u"ABCD");
  EXPECT_EQ(std::u16string(gFloorSpecNames[17]), longName.substr(0, kSpecNameLength - 1));
}

TEST_F(CatalogueEditor, CancelWritesNothingAndTheNextShowingShowsTheTables) {
  const double before = gBoardElements[34].baseStrength;
  Show([this](TDkabetsuikaDlg& d) {
    Edit(ElementTable::Boards, 35, ColumnStrength).SetText(u"9.99");
    d.FloorSpecNameEdit(17).SetText(u"changed");
    d.CancelBtn.Click();
  });
  EXPECT_EQ(gBoardElements[34].baseStrength, before);
  EXPECT_EQ(std::u16string(gFloorSpecNames[17]), u"その他１");
  Show([this](TDkabetsuikaDlg& d) {
    EXPECT_EQ(Edit(ElementTable::Boards, 35, ColumnStrength).Text(), u" 0.00");
    EXPECT_EQ(d.FloorSpecNameEdit(17).Text(), u"その他１");
    d.Close();  // the close box acts as キャンセル
  });
  EXPECT_EQ(gBoardElements[34].baseStrength, before);
}

// Rows No.1-2 never, user rows always, predefined rows while their table's box is ticked; the
// boxes and the rows keep their state from one showing to the next.
TEST_F(CatalogueEditor, TheBoxesUnlockThePredefinedRows) {
  struct Row {
    ElementTable table;
    int number;
    plat::CheckBox TDkabetsuikaDlg::*box;
    bool predefined;
  };
  const Row rows[] = {
      {ElementTable::Boards, 1, &TDkabetsuikaDlg::Cmc, false},
      {ElementTable::Boards, 2, &TDkabetsuikaDlg::Cmc, false},
      {ElementTable::Boards, 3, &TDkabetsuikaDlg::Cmc, true},
      {ElementTable::Boards, 34, &TDkabetsuikaDlg::Cmc, true},
      {ElementTable::Boards, 35, &TDkabetsuikaDlg::Cmc, false},
      {ElementTable::Boards, 44, &TDkabetsuikaDlg::Cmc, false},
      {ElementTable::Braces, 2, &TDkabetsuikaDlg::Csc, false},
      {ElementTable::Braces, 3, &TDkabetsuikaDlg::Csc, true},
      {ElementTable::Braces, 9, &TDkabetsuikaDlg::Csc, true},
      {ElementTable::Braces, 10, &TDkabetsuikaDlg::Csc, false},
      {ElementTable::Braces, 11, &TDkabetsuikaDlg::Csc, false},
      {ElementTable::Braces, 12, &TDkabetsuikaDlg::Csc, true},
      {ElementTable::Braces, 13, &TDkabetsuikaDlg::Csc, true},
      {ElementTable::ClayWalls, 2, &TDkabetsuikaDlg::Ctc, false},
      {ElementTable::ClayWalls, 3, &TDkabetsuikaDlg::Ctc, true},
      {ElementTable::ClayWalls, 6, &TDkabetsuikaDlg::Ctc, true},
  };
  auto check = [&](bool ticked) {
    for (const Row& r : rows) {
      EXPECT_EQ((dialog.get()->*r.box).Checked(), ticked);
      const bool enabled = r.number > 2 && (!r.predefined || ticked);
      for (int c = ColumnName; c <= ColumnDiagnosis; ++c) {
        // The project file holds no clay wall's 診断 flag: no box opens it.
        const bool flagOfClay = r.table == ElementTable::ClayWalls && c == ColumnDiagnosis;
        EXPECT_EQ(Edit(r.table, r.number, static_cast<ElementColumn>(c)).Enabled(),
                  enabled && !flagOfClay)
            << "row " << r.number << " column " << c << (ticked ? " ticked" : "");
      }
    }
  };
  Show([&](TDkabetsuikaDlg& d) {
    check(false);
    for (plat::CheckBox* box : {&d.Cmc, &d.Csc, &d.Ctc}) box->SetChecked(true);
    check(true);
    d.CancelBtn.Click();
  });
  Show([&](TDkabetsuikaDlg& d) {
    check(true);
    EXPECT_TRUE(Edit(ElementTable::Boards, 3, ColumnMounting).Enabled());
    d.CancelBtn.Click();
  });
}

TEST_F(CatalogueEditor, AFileSavedFromTheDialogHoldsTheTypedElementRowsOnly) {
  const std::string path = Folder() + "typed.yd1";
  Script([this](TDkabetsuikaDlg& d) {
    Edit(ElementTable::Boards, 35, ColumnStrength).SetText(u"4.25");
    d.FloorSpecMultiplierEdit(17).SetText(u"3.00");  // not confirmed: not in the file
    d.Bsave.Click();
    d.CancelBtn.Click();
  }).Save(path);
  dialog->ShowModal();
  EXPECT_EQ(dialogs.FileDialogs().back().defaultExt, u"yd1");
  const auto kinds = dialogs.FileDialogs().back().fileKinds;
  EXPECT_EQ(kinds, (std::vector<std::pair<std::u16string, std::u16string>>{
                       {u"yd1", u"要素データファイル"}}));
  EXPECT_EQ(gBoardElements[34].baseStrength, 0) << "キャンセル after 保存 writes nothing";
  gBoardElementsEdit[34].baseStrength = 0;
  gFloorSpecMultipliers[17] = 0;
  ASSERT_TRUE(LoadElementDataFile(path, {}));
  EXPECT_EQ(gBoardElementsEdit[34].baseStrength, 4.25);
  EXPECT_EQ(gFloorSpecMultipliers[17], 0);
}

TEST_F(CatalogueEditor, ALoadRefillsTheEditsAndCancelKeepsOnlyTheFloorRows) {
  const testfile::DataFile file = testfile::DistinctDataFile(1);
  const std::string path = Folder() + "catalogue.yd1";
  {
    std::ofstream out(path, std::ios::binary);
    out << testfile::BuildElementDataFile(file);
  }
  Script([&](TDkabetsuikaDlg& d) {
    Edit(ElementTable::Boards, 4, ColumnName).SetText(u"typed");  // a row the file does not replace
    d.Bload.Click();
    EXPECT_EQ(Edit(ElementTable::Boards, 4, ColumnName).Text(), u"構造用合板大壁四周N50");
    EXPECT_EQ(Edit(ElementTable::Boards, 35, ColumnName).Text(), file.boards[34].name);
    EXPECT_EQ(Edit(ElementTable::Braces, 10, ColumnName).Text(), file.braces[9].name);
    EXPECT_EQ(d.HiuchiNameEdit(10).Text(), file.userRows[0].hiuchiName);
    d.CancelBtn.Click();
  }).Open(path);
  dialog->ShowModal();
  EXPECT_EQ(std::u16string(gBoardElements[34].name), u"その他1");
  EXPECT_EQ(std::u16string(gHiuchiSpecNames[10]), file.userRows[0].hiuchiName);
}

// A file loaded with every table unlocked brings values for every row, but OK gives the live
// tables only the rows the dialog shows, which the project file carries: the others keep their
// values, so that a wall a file gives one of them shows what the file read in a fresh run shows.
// Nor does it give them the clay walls' 診断 flags, which the project file does not hold.
TEST_F(CatalogueEditor, OkAfterALoadOfEveryTableWritesOnlyTheRowsTheProjectFileCarries) {
  const testfile::DataFile file = testfile::DistinctDataFile(1);
  const std::string path = Folder() + "every row.yd1";
  std::ofstream(path, std::ios::binary) << testfile::BuildElementDataFile(file);
  const struct {
    const char* table;
    const WallElementRecord* live;
    const testfile::DataRow* rows;
    int lastCarried, count;
  } tables[] = {{"boards", gBoardElements, file.boards, 43, kBoardRows},
                {"braces", gBraceElements, file.braces, 12, kBraceRows},
                {"clay walls", gClayWallElements, file.clayWalls, 5, kClayWallRows}};
  std::vector<std::vector<WallElementRecord>> before;
  for (const auto& t : tables) before.emplace_back(t.live, t.live + t.count);
  Script([](TDkabetsuikaDlg& d) {
    for (plat::CheckBox* box : {&d.Cmc, &d.Csc, &d.Ctc}) box->SetChecked(true);
    d.Bload.Click();
    d.OKBtn.Click();
  }).Open(path);
  dialog->ShowModal();
  for (int r = 0; r < kClayWallRows; ++r) {
    ASSERT_NE(file.clayWalls[r].diagnosis, before[2][r].diagnosisOnly) << "clay row " << r;
    EXPECT_EQ(gClayWallElements[r].diagnosisOnly, before[2][r].diagnosisOnly) << "clay row " << r;
  }
  EXPECT_EQ(gBraceElements[3].diagnosisOnly, file.braces[3].diagnosis) << "a brace's flag is kept";
  for (std::size_t i = 0; i < std::size(tables); ++i) {
    const auto& t = tables[i];
    for (int r = t.lastCarried; r < t.count; ++r) {
      const bool carried = r == t.lastCarried;
      EXPECT_EQ(std::u16string(t.live[r].name),
                carried ? t.rows[r].name : std::u16string(before[i][r].name))
          << t.table << " row " << r;
      EXPECT_EQ(std::u16string(t.live[r].symbol),
                carried ? t.rows[r].symbol : std::u16string(before[i][r].symbol))
          << t.table << " row " << r;
    }
  }
}

// The rows the dialog hides are not read back from their edits: a file loaded and saved again
// in one showing keeps them as the file has them, to the last of their three decimals.
TEST_F(CatalogueEditor, ASaveKeepsTheHiddenRowsAsTheLoadBroughtThem) {
  const std::string built = testfile::BuildElementDataFile(testfile::DistinctDataFile(1));
  const std::string loaded = Folder() + "loaded.yd1", saved = Folder() + "saved.yd1";
  std::ofstream(loaded, std::ios::binary) << built;
  Script([](TDkabetsuikaDlg& d) {
    for (plat::CheckBox* box : {&d.Cmc, &d.Csc, &d.Ctc}) box->SetChecked(true);
    d.Bload.Click();
    d.Bsave.Click();
    d.CancelBtn.Click();
  }).Open(loaded).Save(saved);
  dialog->ShowModal();
  std::ifstream in(saved, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_EQ(written.size(), built.size());
  constexpr std::size_t kBoardRecord = 89, kOtherRecord = 87, kBraces = 4009, kClayWalls = 5314;
  const struct {
    const char* rows;
    std::size_t begin, end;
  } hidden[] = {{"board No.45", 4 + 44 * kBoardRecord, kBraces},
                {"braces No.14-15", kBraces + 13 * kOtherRecord, kClayWalls},
                {"clay walls No.7-15", kClayWalls + 6 * kOtherRecord, kClayWalls + 15 * kOtherRecord}};
  for (const auto& h : hidden) {
    EXPECT_EQ(written.substr(h.begin, h.end - h.begin), built.substr(h.begin, h.end - h.begin))
        << h.rows;
  }
}

TEST_F(CatalogueEditor, ARefusedFileLeavesTheEditsAsTyped) {
  const std::string path = Folder() + "other.yd1";
  std::ofstream(path, std::ios::binary) << "ytc and something else";
  Script([this](TDkabetsuikaDlg& d) {
    Edit(ElementTable::Boards, 35, ColumnName).SetText(u"typed");
    d.Bload.Click();
    EXPECT_EQ(Edit(ElementTable::Boards, 35, ColumnName).Text(), u"typed");
    d.OKBtn.Click();
  }).Open(path).Message(plat::kIdOk, u"データファイルではありません。");
  dialog->ShowModal();
  EXPECT_EQ(std::u16string(gBoardElements[34].name), u"typed");
}

// A named pipe chosen to load from is refused at once, as a file that cannot be read, and what
// was typed is still there to be confirmed.
TEST_F(CatalogueEditor, ANamedPipeIsRefusedWithoutWaitingAndTheEditsStay) {
  testsupport::NamedPipe pipe(Folder() + "pipe.yd1");
  ASSERT_TRUE(pipe.Made());
  Script([this](TDkabetsuikaDlg& d) {
    Edit(ElementTable::Boards, 35, ColumnName).SetText(u"typed");
    d.Bload.Click();
    EXPECT_EQ(Edit(ElementTable::Boards, 35, ColumnName).Text(), u"typed");
    d.OKBtn.Click();
  }).Open(pipe.Path()).Message(plat::kIdOk, u"読み込み出来ないファイルです。");
  dialog->ShowModal();
  EXPECT_FALSE(pipe.Waited());
  EXPECT_EQ(dialogs.Messages().back().caption, u"読み込みエラー");
  EXPECT_EQ(std::u16string(gBoardElements[34].name), u"typed");
}

// Each number column on its format's last digit: strengths and multipliers "%5.2f", stiffnesses
// "%7.2f", the floor tab's multipliers "%5.2f"; OK without a touch stores each as it was, but for
// the wall multipliers, which the project file keeps in tenths (halves away from zero): stored as
// shown, a save and a read would give them another value.
TEST_F(CatalogueEditor, EveryNumberColumnShowsItsLastDigitAndOkKeepsIt) {
  struct Case {
    ElementTable table;
    int number;
    ElementColumn column;
    double* value;
    double set;
    std::u16string_view text;
    std::optional<double> kept = std::nullopt;
  };
  const Case cases[] = {
      {ElementTable::Boards, 36, ColumnStrength, &gBoardElements[35].baseStrength, 2.45, u" 2.45"},
      {ElementTable::Boards, 36, ColumnStiffness, &gBoardElements[35].stiffness, 1234.55,
       u"1234.55"},
      {ElementTable::Boards, 36, ColumnMultiplier, &gBoardElements[35].wallMultiplier, 0.45,
       u" 0.45", 0.5},
      {ElementTable::Braces, 10, ColumnStrength, &gBraceElements[9].baseStrength, -2.75,
       u"-2.75"},
      {ElementTable::Braces, 10, ColumnStiffness, &gBraceElements[9].stiffness, 85.35,
       u"  85.35"},
      {ElementTable::Braces, 10, ColumnMultiplier, &gBraceElements[9].wallMultiplier, 12.35,
       u"12.35", 12.4},
      {ElementTable::ClayWalls, 4, ColumnMultiplier, &gClayWallElements[3].wallMultiplier, -0.25,
       u"-0.25", -0.3},
      {ElementTable::ClayWalls, 5, ColumnMultiplier, &gClayWallElements[4].wallMultiplier, 0.94,
       u" 0.94", 0.9},
      {ElementTable::ClayWalls, 4, ColumnStrength, &gClayWallElements[3].baseStrength, 0.05,
       u" 0.05"},
      {ElementTable::ClayWalls, 4, ColumnStiffness, &gClayWallElements[3].stiffness, -999.95,
       u"-999.95"},
  };
  for (const Case& c : cases) *c.value = c.set;
  gFloorSpecMultipliers[20] = 0.45;
  gHiuchiSpecMultipliers[13] = 2.75;
  ShowAndConfirm([&](TDkabetsuikaDlg& d) {
    for (const Case& c : cases) {
      EXPECT_EQ(Edit(c.table, c.number, c.column).Text(), c.text)
          << testsupport::ToUtf8(std::u16string(c.text));
    }
    EXPECT_EQ(d.FloorSpecMultiplierEdit(20).Text(), u" 0.45");
    EXPECT_EQ(d.HiuchiMultiplierEdit(13).Text(), u" 2.75");
  });
  for (const Case& c : cases)
    EXPECT_EQ(*c.value, c.kept.value_or(c.set)) << testsupport::ToUtf8(std::u16string(c.text));
  EXPECT_EQ(gFloorSpecMultipliers[20], 0.45);
  EXPECT_EQ(gHiuchiSpecMultipliers[13], 2.75);
}

// The notice after a read names a row below zero by the label the editor shows beside it, so
// that the user finds the row to mend: each element table and floor list, on a row of its own.
TEST_F(CatalogueEditor, TheNoticeNamesEachRowByTheEditorsLabel) {
  struct Case {
    const char16_t* table;  // as the notice names it
    double* value;
    std::string labels;  // the labels' names, less the row's number
    std::function<plat::Edit&(TDkabetsuikaDlg&, int)> edit;
    int first, last;  // the numbers the labels carry
  };
  const auto element = [this](ElementTable table, ElementColumn column) {
    return [this, table, column](TDkabetsuikaDlg&, int number) -> plat::Edit& {
      return Edit(table, number, column);
    };
  };
  const Case cases[] = {
      {u"筋かい", &gBraceElements[6].baseStrength, "LNoEs",
       element(ElementTable::Braces, ColumnStrength), 1, ShownElementRows(ElementTable::Braces)},
      {u"面材", &gBoardElements[34].stiffness, "LNoEm",
       element(ElementTable::Boards, ColumnStiffness), 1, ShownElementRows(ElementTable::Boards)},
      {u"土塗り壁", &gClayWallElements[2].wallMultiplier, "LNoEt",
       element(ElementTable::ClayWalls, ColumnMultiplier), 1,
       ShownElementRows(ElementTable::ClayWalls)},
      {u"床仕様", &gFloorSpecMultipliers[18], "LNoEy",
       [](TDkabetsuikaDlg& d, int number) -> plat::Edit& {
         return d.FloorSpecMultiplierEdit(number);
       },
       kFirstUserFloorSpecRow, kFirstUserFloorSpecRow + kUserSpecRows - 1},
      {u"火打ち", &gHiuchiSpecMultipliers[12], "LNoEh",
       [](TDkabetsuikaDlg& d, int number) -> plat::Edit& { return d.HiuchiMultiplierEdit(number); },
       kFirstUserHiuchiRow, kFirstUserHiuchiRow + kUserSpecRows - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testsupport::ToUtf8(c.table));
    const double before = *c.value;
    *c.value = -3.2;
    std::u16string named;
    for (const std::u16string& line : ValuesBelowZero()) {
      const std::u16string prefix = u"耐力要素 " + std::u16string(c.table) + u" ";
      if (line.starts_with(prefix)) named = line.substr(prefix.size(), line.find(u' ', prefix.size()) - prefix.size());
    }
    std::u16string label;
    Show([&](TDkabetsuikaDlg& d) {
      for (int number = c.first; number <= c.last; ++number) {
        if (c.edit(d, number).Text().find(u'-') == std::u16string::npos) continue;
        const auto* shown = dynamic_cast<plat::Label*>(d.Find(c.labels + std::to_string(number)));
        ASSERT_NE(shown, nullptr) << number;
        label = shown->Caption();
      }
      d.CancelBtn.Click();
    });
    EXPECT_EQ(named, label) << testsupport::ToUtf8(named) << " " << testsupport::ToUtf8(label);
    EXPECT_FALSE(label.empty());
    *c.value = before;
  }
}

}  // namespace

namespace {

// A number cell of the catalogue, with what it takes (its own table here: the format's numbers,
// the decimals the file keeps, the characters of the longest value the file keeps) and the value
// behind it.
struct NumberCell {
  const char16_t* name;
  std::function<plat::Edit&(TDkabetsuikaDlg&)> edit;
  std::function<double&()> value;  // a double field, or nullptr for a flag
  std::function<int&()> flag;
  double lo, hi;
  int decimals;
  std::size_t characters;
};

using testsupport::DecimalsOf;
using testsupport::LeadingNumber;


// Every number column of every element tab and both floor lists: from a value at the format, one
// finer with the file's thousandths and a long one from a file, each character of what the cell
// shows overtyped and deleted, a digit inserted at each place and a long number pasted over it.
// The cell holds exactly the text the user made (an insertion or paste only where the cell has
// room), and OK stores its number or refuses it with a message that names the cell.
TEST_F(CatalogueEditor, EveryEditOfWhatACellShowsGivesTheTextTheUserMade) {
  using Table = ElementTable;
  const auto element = [this](Table table, int number, ElementColumn column) {
    return [this, table, number, column](TDkabetsuikaDlg&) -> plat::Edit& {
      return Edit(table, number, column);
    };
  };
  const auto strength = [](WallElementRecord* rows, int i) {
    return [rows, i]() -> double& { return rows[i].baseStrength; };
  };
  const auto stiffness = [](WallElementRecord* rows, int i) {
    return [rows, i]() -> double& { return rows[i].stiffness; };
  };
  const auto multiplier = [](WallElementRecord* rows, int i) {
    return [rows, i]() -> double& { return rows[i].wallMultiplier; };
  };
  std::vector<NumberCell> cells;
  struct Tab {
    const char16_t* name;
    Table table;
    WallElementRecord* rows;
    int number;
  };
  const Tab tabs[] = {{u"面材１ No.3", Table::Boards, gBoardElements, 3},
                      {u"面材２ No.16", Table::Boards, gBoardElements, 16},
                      {u"面材３ No.35", Table::Boards, gBoardElements, 35},
                      {u"筋かい No.10", Table::Braces, gBraceElements, 10},
                      {u"土塗り壁 No.3", Table::ClayWalls, gClayWallElements, 3}};
  std::vector<std::u16string> names;
  names.reserve(std::size(tabs) * 5);
  for (const Tab& t : tabs) {
    const int i = t.number - 1;
    names.push_back(std::u16string(t.name) + u" 耐力");
    cells.push_back({names.back().c_str(), element(t.table, t.number, ColumnStrength),
                     strength(t.rows, i), nullptr, 0, 99.999, 3, 9});
    names.push_back(std::u16string(t.name) + u" 剛性");
    cells.push_back({names.back().c_str(), element(t.table, t.number, ColumnStiffness),
                     stiffness(t.rows, i), nullptr, 0, 9999.999, 3, 9});
    names.push_back(std::u16string(t.name) + u" 壁倍率");
    cells.push_back({names.back().c_str(), element(t.table, t.number, ColumnMultiplier),
                     multiplier(t.rows, i), nullptr, 0, 99.9, 1, 6});
    if (t.table != Table::ClayWalls) {
      names.push_back(std::u16string(t.name) + u" 診断");
      cells.push_back({names.back().c_str(), element(t.table, t.number, ColumnDiagnosis), nullptr,
                       [t, i]() -> int& { return t.rows[i].diagnosisOnly; }, 0, 9, 0, 4});
    }
    if (t.table == Table::Boards) {
      names.push_back(std::u16string(t.name) + u" 表示");
      cells.push_back({names.back().c_str(), element(t.table, t.number, ColumnMounting), nullptr,
                       [t, i]() -> int& { return t.rows[i].mounting; }, 0, 9, 0, 4});
    }
  }
  cells.push_back({u"床仕様 No.17 床倍率",
                   [](TDkabetsuikaDlg& d) -> plat::Edit& { return d.FloorSpecMultiplierEdit(17); },
                   []() -> double& { return gFloorSpecMultipliers[17]; }, nullptr, 0, 99.999,
                   3, 12});
  cells.push_back({u"火打ち No.14 床倍率",
                   [](TDkabetsuikaDlg& d) -> plat::Edit& { return d.HiuchiMultiplierEdit(14); },
                   []() -> double& { return gHiuchiSpecMultipliers[14]; }, nullptr, 0, 99.999,
                   3, 12});
  dialog->Cmc.SetChecked(true);
  dialog->Csc.SetChecked(true);
  dialog->Ctc.SetChecked(true);

  // Values at the format, finer with the file's thousandths, long from a file and below zero from
  // a file (which no edit may keep below zero), with the text each shows.
  struct Shown {
    double value;
    std::u16string text;
  };
  const auto valuesOf = [](const NumberCell& c) -> std::vector<Shown> {
    if (c.flag) return {{1, u"1"}, {99, u"99"}};
    if (c.decimals == 1)
      return {{2.5, u" 2.50"}, {12.3, u"12.30"}, {999.9, u"999.90"}, {-1.5, u"-1.50"}};
    if (c.characters == 12) return {{0.35, u" 0.35"}, {1.235, u"1.235"}, {12.3, u"12.30"},
                                    {-1234567.891, u"-1234567.891"}, {-0.35, u"-0.35"}};
    if (c.hi > 100)
      return {{860, u" 860.00"}, {777.775, u"777.775"}, {99999.999, u"99999.999"},
              {-9999.999, u"-9999.999"}};
    return {{1.5, u" 1.50"}, {7.775, u"7.775"}, {-9999.999, u"-9999.999"}, {-1.5, u"-1.50"}};
  };
  struct Edited {
    std::u16string typed;  // what the widget hands the field
    std::size_t caret;
    std::u16string made;   // what the user made
  };
  const auto editsOf = [](const std::u16string& shown, std::size_t characters) {
    std::vector<Edited> edits;
    for (std::size_t p = 0; p < shown.size(); ++p) {
      std::u16string over = shown;
      over[p] = shown[p] == u'7' ? u'3' : u'7';
      edits.push_back({over, p + 1, over});
      std::u16string gone = shown;
      gone.erase(p, 1);
      edits.push_back({gone, p, gone});
    }
    for (std::size_t p = 0; p <= shown.size(); ++p) {
      std::u16string more = shown;
      more.insert(p, 1, u'4');
      edits.push_back({more, p + 1, more.size() <= characters ? more : shown});
    }
    const std::u16string pasted = u"12.3456789012345";
    edits.push_back({pasted, pasted.size(), pasted.substr(0, characters)});
    for (std::u16string_view text : testsupport::kPastes)
      edits.push_back(
          {std::u16string(text), text.size(), std::u16string(text.substr(0, characters))});
    return edits;
  };
  int cases = 0;
  for (const NumberCell& c : cells) {
    for (const Shown& start : valuesOf(c)) {
      for (const Edited& e : editsOf(start.text, c.characters)) {
        SCOPED_TRACE(testsupport::ToUtf8(std::u16string(c.name) + u" \"" + start.text + u"\" -> \"" +
                                         e.made + u"\""));
        ++cases;
        if (c.flag) c.flag() = static_cast<int>(start.value); else c.value() = start.value;
        const std::optional<double> number = LeadingNumber(e.made);
        const bool taken = e.made == start.text ||
                           (number && *number >= c.lo && *number <= c.hi &&
                            DecimalsOf(e.made) <= c.decimals);
        Script([&](TDkabetsuikaDlg& d) {
          plat::Edit& edit = c.edit(d);
          ASSERT_EQ(edit.Text(), start.text);
          edit.Type(e.typed, e.caret);
          EXPECT_EQ(edit.Text(), e.made);
          d.OKBtn.Click();
          if (!taken) d.CancelBtn.Click();
        });
        if (!taken) dialogs.Message(plat::kIdOk, u"「" + std::u16string(c.name) + u"」");
        dialog->ShowModal();
        const double stored = c.flag ? c.flag() : c.value();
        const double expected =
            e.made == start.text || !taken ? start.value : (c.flag ? std::trunc(*number) : *number);
        EXPECT_EQ(stored, expected);
        EXPECT_TRUE(dialogs.Done());
      }
    }
  }
  EXPECT_GT(cases, 1000);
}

}  // namespace
