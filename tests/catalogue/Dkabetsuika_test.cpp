#include "catalogue/Dkabetsuika.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(Edit(ElementTable::Boards, 1, ColumnStiffness).maxLength, 7);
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
// gives them, which their ranges then judge.
TEST_F(CatalogueEditor, EveryEditTakesTheCharactersOfItsColumn) {
  const int most[kElementColumns] = {28, 4, 6, 7, 4, 4, 4};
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
    EXPECT_EQ(dialog->FloorSpecMultiplierEdit(17 + row).maxLength, 4);
    EXPECT_EQ(dialog->HiuchiNameEdit(10 + row).maxLength, 28);
    EXPECT_EQ(dialog->HiuchiMultiplierEdit(10 + row).maxLength, 4);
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

TEST_F(CatalogueEditor, OkWithoutChangesKeepsTablesOfTwoDecimals) {
  gBoardElements[40].stiffness = 123.456;
  gBoardElements[40].diagnosisOnly = 5;
  gBraceElements[14].baseStrength = 9.8765;  // not shown: not read back
  gClayWallElements[9].stiffness = 1.23456;
  WallElementRecord expected[kBoardRows];
  std::copy(std::begin(gBoardElements), std::end(gBoardElements), expected);
  expected[40].stiffness = 123.46;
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
      {ElementTable::Boards, 37, ColumnStiffness, u" -3.5"},
      {ElementTable::Boards, 38, ColumnMounting, u"7"},
      {ElementTable::Braces, 10, ColumnDiagnosis, u"5x"},
      {ElementTable::Braces, 11, ColumnMultiplier, u"２．５倍"},
  };
  ShowAndConfirm([&](TDkabetsuikaDlg&) {
    for (const Case& c : cases) Edit(c.table, c.number, c.column).SetText(c.text);
  });
  EXPECT_EQ(gBoardElements[34].baseStrength, 0);
  EXPECT_EQ(gBoardElements[35].baseStrength, 12);
  EXPECT_EQ(gBoardElements[36].stiffness, -3.5);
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
// take the characters of their columns, so that a longer text is cut as it is typed.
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
                         u"-9.9 から 99.9 までの、小数点以下 1 桁までの数値"};
  const Field strength{u"面材３ No.36 耐力", element(ElementTable::Boards, 36, ColumnStrength),
                       [] { return gBoardElements[35].baseStrength; },
                       u"-9.99 から 99.99 までの、小数点以下 2 桁までの数値"};
  const Field stiffness{u"筋かい No.10 剛性", element(ElementTable::Braces, 10, ColumnStiffness),
                        [] { return gBraceElements[9].stiffness; },
                        u"-999.99 から 9999.99 までの、小数点以下 2 桁までの数値"};
  const Field diagnosis{u"筋かい No.11 診断", element(ElementTable::Braces, 11, ColumnDiagnosis),
                        [] { return double(gBraceElements[10].diagnosisOnly); },
                        u"0 から 9 までの整数"};
  const Field mounting{u"面材３ No.40 表示", element(ElementTable::Boards, 40, ColumnMounting),
                       [] { return double(gBoardElements[39].mounting); }, u"0 から 9 までの整数"};
  const Field floor{u"床仕様 No.17 床倍率",
                    [](TDkabetsuikaDlg& d) -> plat::Edit& { return d.FloorSpecMultiplierEdit(17); },
                    [] { return gFloorSpecMultipliers[17]; },
                    u"0 から 9.99 までの、小数点以下 2 桁までの数値"};
  const Field hiuchi{u"火打ち No.14 床倍率",
                     [](TDkabetsuikaDlg& d) -> plat::Edit& { return d.HiuchiMultiplierEdit(14); },
                     [] { return gHiuchiSpecMultipliers[14]; },
                     u"0 から 9.99 までの、小数点以下 2 桁までの数値"};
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
      {multiplier, u"99.9", kTaken, 99.9},  {multiplier, u"-9.9", kTaken, -9.9},
      {multiplier, u"100", kBeyond},        {multiplier, u"-10", kBeyond},
      {multiplier, u"1.25", kDecimals},     {multiplier, u"2.5", kTaken, 2.5},
      {multiplier, u"99.95", kTaken, 99.9},  // cut to its four characters as typed
      {multiplier, u"", kEmpty},            {strength, u"99.99", kTaken, 99.99},
      {strength, u"-9.99", kTaken, -9.99},  {strength, u"99.999", kBeyond},
      {strength, u"1.234", kDecimals},      {strength, u" ", kEmpty},
      {strength, u"1.2345", kDecimals},     {stiffness, u"9999.99", kTaken, 9999.99},
      {stiffness, u"-999.99", kTaken, -999.99},
      {stiffness, u"10000", kBeyond},       {stiffness, u"-1000", kBeyond},
      {stiffness, u"12.345", kDecimals},    {stiffness, u"12345.67", kBeyond},
      {stiffness, u"", kEmpty},             {diagnosis, u"9", kTaken, 9},
      {diagnosis, u"1.5", kFraction},       {diagnosis, u"10", kBeyond},
      {diagnosis, u"", kEmpty},             {mounting, u"0", kTaken, 0},
      {mounting, u"2.0", kTaken, 2},        {mounting, u"0.5", kFraction},
      {floor, u"9.99", kTaken, 9.99},       {floor, u"-9.9", kBeyond},
      {floor, u"100", kBeyond},             {floor, u".123", kDecimals},
      {floor, u"1.2345", kTaken, 1.23},  // cut to its four characters as typed
      {floor, u"", kEmpty},                 {hiuchi, u"0.35", kTaken, 0.35},
      {hiuchi, u"-9.99", kBeyond},          {hiuchi, u"-.01", kBeyond},
      {hiuchi, u"0", kTaken, 0},            {hiuchi, u"10", kBeyond},
      {hiuchi, u"-10", kBeyond},            {hiuchi, u".345", kDecimals},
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

}  // namespace
