// A document is its file alone: opened after another, a house shows what the same house shows
// given on the command line, in every result table, every label of the main window and every
// printed line of every section; a new document and the empty document a refused file leaves
// show what the program starts with; nothing shows results before the document is derived.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "calc/evaluation/result_panel.h"
#include "calc/strength/varied_houses.h"
#include "house_drawing.h"
#include "main_window_fixture.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "painting_while_open.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "projectfile/project_file.h"
#include "report/sheets/sheet_pages.h"
#include "result_tables_snapshot.h"
#include "settings/gaiyou.h"
#include "shown_document.h"

namespace {

using namespace shown;
using sheettest::Page;
using testhouse::House;

class DocumentResetTest : public ShownDocumentTest {
 protected:
  // A one-storey house whose retrofit plan 2, current, has a braced wall across it, `innerWallAt`
  // modules from its left side; plan 1 is the existing state again.
  std::string SaveRetrofitHouse(int innerWallAt) {
    testhouse::HouseBuilder house(1);
    for (int plan = 0; plan < kPlans; ++plan)
      DrawHouse(plan, 10, 8, 6, plan == 2 ? innerWallAt : 0);
    gCurrentPlan = 2;
    return SaveDocument("retrofit_" + std::to_string(innerWallAt));
  }
};

// Each house of the table, and the two retrofit houses, opened after the untitled start-up
// document and the house before it (three storeys before one, two before three, the methods
// changing, a retrofit house before the other), against the same house given on the command line.
TEST_F(DocumentResetTest, AHouseOpenedAfterAnotherShowsWhatItShowsGivenAtStart) {
  std::vector<std::string> paths;
  std::vector<std::string> names;
  for (const House& house : testhouse::kHouses) {
    paths.push_back(SaveHouse(house));
    names.push_back(house.name);
  }
  for (const int innerWallAt : {2, 5}) {
    paths.push_back(SaveRetrofitHouse(innerWallAt));
    names.push_back("retrofit " + std::to_string(innerWallAt));
  }
  const std::size_t n = paths.size();
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(names[i]);
    StartWith(paths[i]);
    const Shown given = TakeShown();
    StartWith("", false);
    Open(paths[(i + n - 1) % n]);
    Open(paths[i]);
    EXPECT_EQ(Differences(TakeShown(), given), "");
  }
}

// Behind the outline dialog of a house opened after another, the main window already shows that
// house (its storeys, its foundation and floor modes, its snow radios, its methods) as the same
// house given on the command line shows it there, and as the house shows once confirmed.
TEST_F(DocumentResetTest, BehindTheOutlineDialogTheWindowShowsTheHouseJustRead) {
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < std::size(testhouse::kHouses); ++i) {
    testhouse::BuildVariedHouse(testhouse::kHouses[i], 6);
    gUniformFoundation = static_cast<int>(i % 2);
    gUniformFloorSpec = static_cast<int>(i / 2 % 2);
    paths.push_back(SaveDocument(testhouse::kHouses[i].name));
  }
  std::map<std::string, std::string> behind;
  const Outline look = LookThenConfirm(behind);
  const std::size_t n = paths.size();
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(testhouse::kHouses[i].name);
    StartWith(paths[i], true, look);
    const std::map<std::string, std::string> given = behind;
    StartWith("", false);
    Open(paths[(i + n - 1) % n]);
    Open(paths[i], true, look);
    EXPECT_EQ(DifferentLooks(behind, given), "");
    EXPECT_EQ(DifferentLooks(behind, WindowLooks()), "");
  }
}

// A value the calculation cannot compute is the one a fresh read of the file gives, whatever the
// document showed before: when a two-storey house with snow loses every storey's stiffness (its
// columns, its walls) or every storey's required strength (its roof and floor areas under the
// table method), the stiffness ratio is 0 and its factor 0.5, and every table, label and printed
// line is what the same file read again shows.
TEST_F(DocumentResetTest, ALiveDocumentWithoutStiffnessRatiosShowsWhatItsFileReadAgainShows) {
  const auto none = [](auto& counts) {
    for (auto& plan : counts) std::fill(std::begin(plan), std::end(plan), 0);
  };
  struct Edit {
    const char* name;
    const House& house;
    std::function<void()> remove;
  };
  const Edit edits[] = {
      {"every column removed", testhouse::kHouses[3], [&] { none(gColumnCount); }},
      {"every wall removed", testhouse::kHouses[3], [&] { none(gWallCount); }},
      {"every roof and floor area removed", testhouse::kHouses[1],
       [&] {
         none(gRoofFloorRectCount);
         none(gRoofFloorTriCount);
       }},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    StartWith(SaveHouse(edit.house));
    ASSERT_GT(gScoreTable03[0][0][0], 0.0) << "the house starts with a stiffness ratio";
    ASSERT_GT(gScoreTable09[0][0][0], 0.0) << "and a snow one";
    edit.remove();
    for (int i = 0; i < 3; ++i) Paint();
    Shown live = TakeShown();
    for (int f = 0; f < 2; ++f) {
      for (StoreyCaseValues* ratio : {&gScoreTable03, &gScoreTable04, &gScoreTable09,
                                      &gScoreTable10})
        EXPECT_EQ((*ratio)[0][f][0], 0.0) << f;
      for (StoreyCaseValues* factor : {&gScoreTable05, &gScoreTable06, &gScoreTable11,
                                       &gScoreTable12})
        EXPECT_EQ((*factor)[0][f][0], 0.5) << f;
    }
    StartWith(SaveDocument("edited"));
    Shown read = TakeShown();
    for (Shown* shown : {&live, &read}) KeepStoreyTables(shown->tables);
    EXPECT_EQ(Differences(read, live), "");
  }
}

// The building law changed for the table method in the outline dialog leaves nothing of its own
// behind that the file read again would not have: no storey shear, and no centre of gravity where
// no rule computes one (a rule the dialog does not offer, from a file). Only 上書 tells the edit.
TEST_F(DocumentResetTest, TheBuildingLawGivenUpLeavesNothingBehind) {
  testhouse::BuildVariedHouse(testhouse::kHouses[3], 6);  // the building law
  gGravityCentreRule = 3;
  StartWith(SaveDocument("no_rule"));
  ASSERT_NE(gGravityCentreX[0][0], 0.0) << "the building-law weights give a centre";
  // The eccentricity takes the centre those weights gave, as the repaints before left it.
  EXPECT_DOUBLE_EQ(gWallTotals23[0][0][0],
                   std::fabs(gGravityCentreX[0][0] - gWallTotals01[0][0][0]));
  EXPECT_DOUBLE_EQ(gWallTotals24[0][0][0],
                   std::fabs(gGravityCentreY[0][0] - gWallTotals02[0][0][0]));
  dialogs.Modal("gaiyouDlg", [](plat::Form& form) {
    auto& d = static_cast<TgaiyouDlg&>(form);
    d.required.Select(ReqStrengthTable);
    d.OKBtn.Click();
  });
  mokuzaikiForm->Bgaiyou.Click();
  for (int i = 0; i < 3; ++i) Paint();
  ASSERT_EQ(gRequiredStrengthMethod, ReqStrengthTable);
  ASSERT_EQ(gGravityCentreRule, 3);
  Shown live = TakeShown();
  const double centres[] = {gGravityCentreX[0][0], gGravityCentreY[0][0], gElementLoad13[0][0],
                            gElementLoad14[0][0]};
  StartWith(SaveDocument("table_method"));
  Shown read = TakeShown();
  EXPECT_THAT(centres, ::testing::ElementsAre(gGravityCentreX[0][0], gGravityCentreY[0][0],
                                              gElementLoad13[0][0], gElementLoad14[0][0]));
  for (Shown* shown : {&live, &read}) KeepStoreyTables(shown->tables);
  live.looks.erase("Buwagaki");
  read.looks.erase("Buwagaki");
  EXPECT_EQ(Differences(read, live), "");
}

// The numbers of a line "A × factor × α ＝ required": the last four of the line.
std::vector<double> Product(const std::u16string& line) {
  std::vector<double> numbers;
  const std::string text = plat::Utf16ToUtf8(line);
  static const std::regex number(R"(-?\d+\.\d+)");
  for (std::sregex_iterator m(text.begin(), text.end(), number), end; m != end; ++m)
    numbers.push_back(std::stod(m->str()));
  return {numbers.end() - 4, numbers.end()};
}

// The wall-quantity factors are written by the calculation under the two table methods only;
// under the others the sheet prints none (0.000), whatever the house opened before printed, and
// every product line agrees with its own factors.
TEST_F(DocumentResetTest, TheWallQuantitySheetPrintsOnlyFactorsItsOwnMethodWrote) {
  const House tableHouse = testhouse::kHouses[1];  // two storeys: factors 0.290 and 0.150
  const std::string before = SaveHouse(tableHouse);
  StartWith("", false);
  for (const House& house : testhouse::kHouses) {
    SCOPED_TRACE(house.name);
    const std::string path = SaveHouse(house);
    Open(before);
    Open(path);
    const bool tables =
        house.required == ReqStrengthTable || house.required == ReqSimpleStrengthTable;
    constexpr double kLight[3][3] = {{0.11}, {0.29, 0.15}, {0.46, 0.34, 0.18}};
    std::u16string factors = u"壁量係数(m/㎡)     ";
    for (int direction = 0; direction < 2; ++direction) {
      for (int s = 0; s < house.storeys; ++s) {
        factors += s > 0 ? u" " : direction > 0 ? u"  " : u"";
        factors += plat::FormatW(u"%10.3f", tables ? kLight[house.storeys - 1][s] : 0.0);
      }
    }
    int products = 0;
    bool factorRow = false;
    for (const Page& page : sheettest::PreviewPages(kSectionWallQuantity)) {
      for (const std::u16string& line : page) {
        if (line.starts_with(u"壁量係数")) {
          factorRow = true;
          EXPECT_EQ(plat::Utf16ToUtf8(line), plat::Utf16ToUtf8(factors));
        }
        if (line.find(u"　×") == std::u16string::npos) continue;
        ++products;
        const std::vector<double> p = Product(line);
        EXPECT_NEAR(p[0] * p[1] * p[2], p[3], 0.0015) << plat::Utf16ToUtf8(line);
        if (!tables) {
          EXPECT_EQ(p[1], 0.0) << plat::Utf16ToUtf8(line);
        }
      }
    }
    EXPECT_TRUE(factorRow);
    EXPECT_EQ(products, 5 * house.storeys) << "a storey row and four region rows per storey";
  }
}

// Whatever a document left in any table of any plan or storey, and in the result panel, every
// reset puts back what the program starts with.
TEST_F(DocumentResetTest, EveryResetPutsEveryResultTableBackToItsStart) {
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    for (const ResultTableEntry& table : ResultTableList())
      std::fill_n(static_cast<unsigned char*>(table.data), table.size, 0x5A);
    gResultPanel.evaluated = true;
    ResetDocument(mode);
    std::string notZero;
    for (const ResultTableEntry& table : ResultTableList()) {
      const auto* bytes = static_cast<const unsigned char*>(table.data);
      if (std::any_of(bytes, bytes + table.size, [](unsigned char b) { return b != 0; }))
        notZero += std::string(table.name) + " ";
    }
    EXPECT_EQ(notZero, "");
    EXPECT_FALSE(gResultPanel.evaluated);
  }
}

// A method no label stands for leaves its label as the program starts with it, not as the
// document before coloured it.
TEST_F(DocumentResetTest, AMethodOutOfRangeLeavesItsLabelAsTheProgramStarts) {
  struct Case {
    int* setting;
    const char* label;
  };
  const Case cases[] = {{&gDiagnosisMethod, "Lshindan"},
                        {&gEvaluationMethod, "Lhouhou"},
                        {&gRequiredStrengthMethod, "Lhitsuyou"},
                        {&gBalanceMethod, "Lban"}};
  DrawHouse(0, 96, 8, 6);
  const std::string before = SaveDocument("before");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const int kept = *c.setting;
    *c.setting = 9;
    const std::string path = SaveDocument(c.label);
    *c.setting = kept;
    StartWith(path, false);
    const std::string given = WindowLooks().at(c.label);
    StartWith("", false);
    Open(before, false);
    ASSERT_NE(WindowLooks().at(c.label), given) << "the house before coloured the label";
    Open(path, false);
    EXPECT_EQ(WindowLooks().at(c.label), given);
  }
}

// The looks of the result groups' labels.
std::map<std::string, std::string> ResultLooks() {
  std::map<std::string, std::string> looks = WindowLooks();
  std::map<std::string, std::string> results;
  TmokuzaikiForm& f = *mokuzaikiForm;
  for (plat::GroupBox* group : {&f.Gkekka, &f.GroupBox2, &f.GroupBox3})
    for (plat::Control* c : group->Children()) results[c->Name()] = looks.at(c->Name());
  return results;
}

// While the recentring question is up, nothing is derived yet: the result panel shows what the
// program starts with; from the outline dialog on, the house's own results.
TEST_F(DocumentResetTest, NoResultsShowWhileTheRecentringQuestionIsUp) {
  const std::string path = SaveHouse(testhouse::kHouses[1]);  // two storeys
  Restart();
  const std::map<std::string, std::string> atStart = ResultLooks();
  for (const bool commandLine : {false, true}) {
    SCOPED_TRACE(commandLine ? "command line" : "開く");
    std::map<std::string, std::map<std::string, std::string>> during;
    testsupport::PaintingWhileOpen* loop = nullptr;
    testsupport::PaintingWhileOpen painting(dialogs, [&] {
      Paint();
      if (loop) during[loop->events.back()] = ResultLooks();
    });
    loop = &painting;
    if (commandLine) {
      StartWith(path);
    } else {
      StartWith("", false);
      Open(path);
    }
    const std::map<std::string, std::string> shown = ResultLooks();
    ASSERT_NE(shown, atStart) << "the house has results";
    EXPECT_EQ(during.at("open データ位置の問い合わせ"), atStart);
    EXPECT_EQ(during.at("open gaiyouDlg"), shown);
  }
}

// A file its reader refuses, given on the command line, leaves the empty untitled document as a
// start without a file shows it, with nothing to overwrite.
TEST_F(DocumentResetTest, ARefusedFileOnTheCommandLineLeavesTheStartDocument) {
  testhouse::BuildVariedHouse(testhouse::kHouses[4], 6);
  std::string bytes = ProjectFileBytes();
  bytes.resize(bytes.size() / 2);
  const std::string path = Folder() + "damaged.tyc";
  WriteFile(path, bytes);
  StartWith("", false);
  const Shown fresh = TakeShown();

  plat::App().arguments = {plat::App().exeName, path};
  Restart();
  gFirstPaintPending = 1;
  dialogs.Message(plat::kIdOk, u"データが異常です。");
  Paint();  // the load
  EXPECT_STREQ(gFileName, "無題");
  EXPECT_FALSE(mokuzaikiForm->Buwagaki.Enabled()) << "上書";
  dialogs.Modal("AboutBox", CloseAbout).Modal("gaiyouDlg", ConfirmOutline);
  Paint();
  Paint();
  ASSERT_TRUE(dialogs.Done());
  EXPECT_EQ(Differences(TakeShown(), fresh), "");
}

// 新規 after a house shows what a start without a file shows, and shows it already behind its
// outline dialog.
TEST_F(DocumentResetTest, ANewDocumentAfterAHouseShowsWhatTheStartShows) {
  const std::string path = SaveHouse(testhouse::kHouses[7]);  // three storeys, retrofit weights
  std::map<std::string, std::string> behind;
  const Outline look = LookThenConfirm(behind);
  StartWith("", false);
  const Shown fresh = TakeShown();
  Open(path);
  dialogs.Modal("gaiyouDlg", look);
  mokuzaikiForm->FileNewItem.Click();
  Paint();
  ASSERT_TRUE(dialogs.Done());
  EXPECT_EQ(Differences(TakeShown(), fresh), "");
  EXPECT_EQ(DifferentLooks(behind, fresh.looks), "");
}

}  // namespace
