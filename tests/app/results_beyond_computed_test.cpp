// Results the calculation does not compute (a storey above the top storey, a method not chosen)
// are what a fresh read of the file gives, whatever the document held there before: each
// sequence is entered as a user enters it, and what the document shows and prints is compared
// with the same document saved and read again in a new run.
#include <algorithm>
#include <functional>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "calc/strength/house_builder.h"
#include "app/hover_texts.h"
#include "editor/plan_coords.h"
#include "editor/undo_ring.h"
#include "elements/Dkabe.h"
#include "elements/Dyuka.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/cp932.h"
#include "projectfile/project_file.h"
#include "shown_document.h"

namespace {

using namespace shown;

// The tool windows' rows: a brace, and the uses of a roof or floor area.
constexpr int kBrace = 4;
constexpr int kFloorUse = 0, kRoofUse = 3;

// The current plan's part of every table kept per plan and storey: a plan that is not current
// keeps the results of its last calculation, which depend on when the user last made it current
// and which nothing shows.
std::map<std::string, std::string> CurrentPlanTables() {
  std::map<std::string, std::string> tables;
  for (const ResultTableEntry& t : ResultTableList()) {
    if (t.storeyBytes == 0) continue;
    std::string& bytes = tables[std::string(t.name)];
    for (int b = 0; b < t.blocks; ++b) {
      const std::size_t first = (static_cast<std::size_t>(b) * kPlans + gCurrentPlan) * kFloors;
      bytes.append(static_cast<const char*>(t.data) + first * t.storeyBytes,
                   kFloors * t.storeyBytes);
    }
  }
  return tables;
}

class ResultsBeyondComputed : public ShownDocumentTest {
 protected:
  // A click on grid point (x, y) of the plan view, and the paint that follows it.
  void Click(int x, int y) {
    const plat::Point p = GridToPixel(x, y);
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, p.x, p.y);
    Paint();
  }
  void Choose(plat::RadioButton& radio) {
    radio.SetChecked(true);
    Paint();
  }
  // Columns at both ends and a wall between them, on the storey shown.
  void ColumnsAndWall(int x1, int y1, int x2, int y2) {
    Choose(mokuzaikiForm->Rhashira);
    Click(x1, y1);
    Click(x2, y2);
    Choose(mokuzaikiForm->Rkabe);
    DkabeDlg->Csuji.Choose(kBrace);
    Click(x1, y1);
    Click(x2, y2);
  }
  // A rectangular roof or floor area of the use (0 floor, 3 roof) between two corners.
  void Area(int use, int x1, int y1, int x2, int y2) {
    Choose(mokuzaikiForm->Ryaneyuka);
    DyukaDlg->area.Rkukei.SetChecked(true);
    DyukaDlg->area.Cshiyou.Choose(use);
    Click(x1, y1);
    Click(x2, y2);
  }
  // 概要 with the changes `change` makes in one OK, and the paint after it.
  void Outline(const std::function<void(TgaiyouDlg&)>& change) {
    ChangeOutline(change);
    Paint();
    EXPECT_TRUE(dialogs.Done());
  }
  void Storey2() { Choose(mokuzaikiForm->R2kai); }
  void Retrofit1() { Choose(mokuzaikiForm->Rkaishu1); }
  // A new run of the program whose start-up 概要 makes the changes `change` makes.
  void StartNew(const std::function<void(TgaiyouDlg&)>& change) {
    StartWith("", false, [change](plat::Form& form) {
      auto& d = static_cast<TgaiyouDlg&>(form);
      change(d);
      d.OKBtn.Click();
    });
  }
  // What the document shows live, and what it shows saved and read again in a new run.
  // The view is what the user chose to look at in the live document (a storey, a plan), chosen
  // again after the read; tables are compared for the current plan alone when other plans are
  // in the document.
  std::string LiveAgainstReadAgain(const std::string& name, const std::function<void()>& view = {},
                                   Shown* live = nullptr, Shown* read = nullptr) {
    for (int i = 0; i < 3; ++i) Paint();
    // With a view, only the current plan's tables are compared: the others are not taken.
    Shown a = TakeShown(!view);
    if (view) a.tables = CurrentPlanTables();
    StartWithAsViewed(SaveDocument(name));
    if (view) view();
    Shown b = TakeShown(!view);
    if (view) b.tables = CurrentPlanTables();
    // The undo ring and the unsaved edits are the history itself, which no file keeps.
    for (Shown* shown : {&a, &b}) {
      KeepStoreyTables(shown->tables);
      ForgetHistory(*shown);
    }
    if (live) *live = a;
    if (read) *read = b;
    return Differences(b, a);
  }
};

// Whether a page of the section prints the line.
bool Prints(const Shown& shown, int section, std::u16string_view line) {
  for (const Page& page : shown.sections[section])
    if (std::find(page.begin(), page.end(), line) != page.end()) return true;
  return false;
}

constexpr int kCoverSection = 0, kRequiredStrengthSection = 3;

// A two-storey house, 精密診断法１, a braced wall on each storey between two columns, a floor
// over storey 1 and a roof over storey 2; back on storey 1, 概要 makes it one storey under the
// building law in one OK. The walls of storey 2 weigh what a fresh read gives them, nothing, as
// their lengths are computed only up to the top: the first storey's weight adds up from its
// printed parts, and its score and required strength are those of the file read again; storey
// 2's greyed labels show no sufficiency ratio.
TEST_F(ResultsBeyondComputed, AStoreyGivenUpWeighsNothingAndShowsNothing) {
  StartNew([](TgaiyouDlg& d) {
    d.method.Select(MethodPrecise1);
    d.storeys[0].Select(1);
  });
  ColumnsAndWall(2, 2, 6, 2);
  Area(kFloorUse, 2, 2, 6, 6);
  Choose(mokuzaikiForm->R2kai);
  ColumnsAndWall(2, 2, 6, 2);
  Area(kRoofUse, 2, 2, 6, 6);
  Choose(mokuzaikiForm->R1kai);
  ASSERT_GT(gWallTotals43[0][1], 0.0) << "storey 2 has a sufficiency ratio while it stands";
  Outline([](TgaiyouDlg& d) {
    d.required.Select(ReqBuildingLaw);
    d.storeys[0].Select(0);
  });
  ASSERT_EQ(gTopFloor[0], 0);
  Shown live, read;
  EXPECT_EQ(LiveAgainstReadAgain("one_storey", {}, &live, &read), "");
  for (const Shown* shown : {&live, &read}) {
    SCOPED_TRACE(shown == &live ? "live" : "read again");
    EXPECT_EQ(shown->looks.at("L1hyox").substr(0, 6), "  0.86");
    EXPECT_EQ(shown->looks.at("Ljuusokux2").substr(0, 6), " 0.000");
    EXPECT_TRUE(Prints(*shown, kCoverSection, u"   2.245 kN"));
    EXPECT_TRUE(Prints(*shown, kRequiredStrengthSection,
                       u" 1     7.950　   6.552÷2(上部)  　   0.000  　  11.226"));
  }
}

// A three-storey 方法２ house whose existing state is copied to 改修案１, one wall changed there;
// 概要 makes it 方法１ with the existing state of one storey, then 改修案１ is chosen. Its walls of
// storeys 2 and 3 compare with existing-state walls that the calculation no longer computes: their
// results are those of a fresh read, so the changed walls and their numbers in the plan figures
// are those of the file read again.
TEST_F(ResultsBeyondComputed, ARetrofitPlanComparesWithNothingAboveTheExistingTop) {
  testhouse::BuildVariedHouse(testhouse::kHouses[4], 6);  // three storeys, 精密診断法１
  gEvaluationMethod = 1;
  CopyPlanSlot(0, 1, 0, 0b111);
  gWalls[1][0][0].boardRight = 3;
  StartWith(SaveDocument("three_storeys"));
  ASSERT_NE(gWallResults[0][2][0].wallLength, 0.0) << "the existing third storey is computed";
  Outline([](TgaiyouDlg& d) {
    d.evaluation.Select(0);
    d.storeys[0].Select(0);
  });
  Choose(mokuzaikiForm->Rkaishu1);
  ASSERT_EQ(gCurrentPlan, 1);
  ASSERT_EQ(gTopFloor[0], 0);
  ASSERT_EQ(gTopFloor[1], 2);
  EXPECT_EQ(gWallResults[0][2][0].wallLength, 0.0);
  EXPECT_EQ(gWallResults[0][2][0].jointClass, 0);
  EXPECT_EQ(LiveAgainstReadAgain("retrofit_over_one_storey", [this] { Retrofit1(); }), "");
}

// A 方法２ house whose second storey has a door wall with boards on both faces between two
// 120 mm columns, which may break (折損の可能性あり); 概要 makes it 方法１, and storey 2 is shown:
// neither the plan view, its hover text nor the report's plan figure keep the flag.
TEST_F(ResultsBeyondComputed, MethodTwoColumnFlagsGoWithMethodTwo) {
  testhouse::HouseBuilder h(2);
  gDiagnosisMethod = MethodGeneral;
  gEvaluationMethod = 1;
  h.Rect(0, 0, 0, 8, 6, 0).Rect(1, 0, 0, 8, 6, 3);
  h.Wall(1, 0, 0, 2, 0, [](WallRecord& w) {
    w.opening = WallDoor, w.boardLeft = w.boardRight = testhouse::kBoardP1;
  });
  for (const int x : {0, 2}) {
    h.Column(1, x, 0);
    h.Column(0, x, 0);
  }
  for (int i = 0; i < 2; ++i) gColumns[0][1][i].sectionX = 1;
  StartWith(SaveDocument("method_two"));
  ASSERT_EQ(gColumnResults[0][1][0].BreakageRisk, 1) << "the column may break under method 2";
  Outline([](TgaiyouDlg& d) { d.evaluation.Select(0); });
  Choose(mokuzaikiForm->R2kai);
  ASSERT_EQ(gEvaluationMethod, 0);
  EXPECT_EQ(gColumnResults[0][1][0].BreakageRisk, 0);
  EXPECT_EQ(gColumnResults[0][1][0].ColumnStrengthX, 0.0);
  const std::string hover = plat::Utf16ToUtf8(ColumnHoverText(0));
  EXPECT_EQ(hover.find("折損"), std::string::npos) << hover;
  EXPECT_EQ(LiveAgainstReadAgain("method_one", [this] { Storey2(); }), "");
}

// The numbers of a centre line of the 重心 sheet, "Xg= a ／ b = c   Yg= d ／ e = f".
std::vector<double> CentreLineNumbers(const std::u16string& line) {
  std::vector<double> numbers;
  const std::string text = plat::Utf16ToUtf8(line);
  static const std::regex number(R"(-?\d+\.\d+)");
  for (std::sregex_iterator m(text.begin(), text.end(), number), end; m != end; ++m)
    numbers.push_back(std::stod(m->str()));
  return numbers;
}

// A printed quotient, each number to three decimals: the quotient of the printed operands.
void ExpectQuotient(double dividend, double divisor, double quotient) {
  if (divisor == 0) {
    EXPECT_EQ(quotient, 0.0) << dividend;
    return;
  }
  // Each operand is off by at most half a unit of its last digit.
  const double slack = 0.0005 + 0.0005 * (1 + std::fabs(dividend / divisor)) / std::fabs(divisor);
  EXPECT_NEAR(dividend / divisor, quotient, slack) << dividend << " / " << divisor;
}

// Every storey page of the 重心 sheet, under every gravity rule a file can bring (0 and 1 offered,
// 2 and 3 not) and under a table method and the building law, prints a centre that is the quotient
// it prints; under rule 3 with the table method no centre is computed, and the line says 0 ／ 0.
// A file of rule 3 confirmed in 概要 prints what it prints read again.
TEST_F(ResultsBeyondComputed, TheCentreLineOfTheGravitySheetIsItsOwnQuotient) {
  constexpr int kGravitySection = 5;
  for (const testhouse::House& house : {testhouse::kHouses[1], testhouse::kHouses[3]}) {
    for (const int rule : {0, 1, 2, 3}) {
      SCOPED_TRACE(std::string(house.name) + " rule " + std::to_string(rule));
      testhouse::BuildVariedHouse(house, 6);
      gGravityCentreRule = rule;
      StartWith(SaveDocument(house.name + std::to_string(rule)));
      ASSERT_EQ(gGravityCentreRule, rule);
      const Shown shown = TakeShown();
      const bool noCentre = rule == 3 && house.required != ReqBuildingLaw;
      int lines = 0;
      for (const Page& page : shown.sections[kGravitySection]) {
        double total = -1;  // the summation's total of the weighted areas
        for (const std::u16string& line : page) {
          if (line.find(u"計　Σ面積*係数=") != std::u16string::npos)
            total = CentreLineNumbers(line).at(0);
          if (line.find(u"Xg=") == std::u16string::npos) continue;
          ++lines;
          const std::vector<double> n = CentreLineNumbers(line);
          ASSERT_EQ(n.size(), 6u) << plat::Utf16ToUtf8(line);
          ExpectQuotient(n[0], n[1], n[2]);
          ExpectQuotient(n[3], n[4], n[5]);
          EXPECT_EQ(n[1] == 0, noCentre) << plat::Utf16ToUtf8(line);
          // Without the building law the areas summed above are those the centre divides by.
          if (house.required != ReqBuildingLaw && !noCentre) {
            EXPECT_EQ(n[1], total);
          }
        }
      }
      EXPECT_EQ(lines, house.storeys);
    }
  }
  testhouse::BuildVariedHouse(testhouse::kHouses[1], 6);
  gGravityCentreRule = 3;
  StartWith(SaveDocument("rule_3"));
  Outline([](TgaiyouDlg&) {});
  ASSERT_EQ(gGravityCentreRule, 3);
  EXPECT_EQ(LiveAgainstReadAgain("rule_3_again"), "");
}

// Houses of three storeys under the building law and under the simple weight table, and of two
// under the table method, copied to 改修案１ with two walls changed; 改修案１ chosen, the existing
// state, 改修案１ again, then 概要 changes what the existing state's comparison results rest on,
// or nothing: the retrofit plan shows what its file read again shows, whatever the existing
// state's last calculation was.
TEST_F(ResultsBeyondComputed, ARetrofitPlanComparesWithTheExistingStateAsTheFileHasIt) {
  const std::vector<std::pair<const char*, std::function<void(TgaiyouDlg&)>>> changes = {
      {"existing state heavier", [](TgaiyouDlg& d) { d.weightClass[0].Select(1); }},
      {"retrofit plan of two storeys", [](TgaiyouDlg& d) { d.storeys[1].Select(1); }},
      {"existing state of two storeys", [](TgaiyouDlg& d) { d.storeys[0].Select(1); }},
      {"evaluation method 2", [](TgaiyouDlg& d) { d.evaluation.Select(1); }},
      {"table method", [](TgaiyouDlg& d) { d.required.Select(ReqStrengthTable); }},
      {"another foundation", [](TgaiyouDlg& d) { d.construction.Select(2); }},
      {"nothing", [](TgaiyouDlg&) {}},
  };
  for (const int house : {4, 7, 1}) {
    for (const auto& [name, change] : changes) {
      SCOPED_TRACE(std::string(testhouse::kHouses[house].name) + ", " + name);
      testhouse::BuildVariedHouse(testhouse::kHouses[house], 6);
      CopyPlanSlot(0, 1, 0, 0b111);
      gWalls[1][0][0].boardRight = 3;
      gWalls[1][1][2].brace = kBrace;
      StartWith(SaveDocument("retrofit"));
      Retrofit1();
      Choose(mokuzaikiForm->Rgenkyou);
      Retrofit1();
      Outline(change);
      EXPECT_EQ(LiveAgainstReadAgain("retrofit_again", [this] { Retrofit1(); }), "");
    }
  }
}

// Every house of the table, shown on its top storey, then on storey 1, made lower in 概要 (and
// evaluation method 1 there, from either method): it shows and prints what its file read again
// shows.
TEST_F(ResultsBeyondComputed, EveryHouseMadeLowerShowsWhatItsFileReadAgainShows) {
  for (const testhouse::House& house : testhouse::kHouses) {
    for (int top = 0; top < house.storeys - 1; ++top) {
      for (const int method : {0, 1}) {
        SCOPED_TRACE(std::string(house.name) + " to " + std::to_string(top + 1) +
                     " storeys from method " + std::to_string(method + 1));
        testhouse::BuildVariedHouse(house, 6);
        gEvaluationMethod = method;
        StartWith(SaveDocument("higher"));
        Choose(house.storeys == 3 ? mokuzaikiForm->R3kai : mokuzaikiForm->R2kai);
        Choose(mokuzaikiForm->R1kai);
        Outline([top](TgaiyouDlg& d) {
          d.storeys[0].Select(top);
          d.evaluation.Select(0);
        });
        EXPECT_EQ(LiveAgainstReadAgain("lower"), "");
      }
    }
  }
}

}  // namespace
