// Results the calculation does not compute (a storey above the top storey, a method not chosen)
// are what a fresh read of the file gives, whatever the document held there before: each
// sequence is entered as a user enters it, and what the document shows and prints is compared
// with the same document saved and read again in a new run.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "editor/plan_coords.h"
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
    dialogs.Modal("gaiyouDlg", [change](plat::Form& form) {
      auto& d = static_cast<TgaiyouDlg&>(form);
      change(d);
      d.OKBtn.Click();
    });
    mokuzaikiForm->Bgaiyou.Click();
    Paint();
    EXPECT_TRUE(dialogs.Done());
  }
  // A new run of the program whose start-up 概要 makes the changes `change` makes.
  void StartNew(const std::function<void(TgaiyouDlg&)>& change) {
    StartWith("", false, [change](plat::Form& form) {
      auto& d = static_cast<TgaiyouDlg&>(form);
      change(d);
      d.OKBtn.Click();
    });
  }
  // What the document shows live, and what it shows saved and read again in a new run.
  std::string LiveAgainstReadAgain(const std::string& name, Shown* live = nullptr,
                                   Shown* read = nullptr) {
    for (int i = 0; i < 3; ++i) Paint();
    Shown a = TakeShown();
    StartWith(SaveDocument(name));
    Shown b = TakeShown();
    // The undo ring and the unsaved edits are the history itself, which no file keeps.
    for (Shown* shown : {&a, &b}) {
      KeepStoreyTables(shown->tables);
      for (const char* history : {"Bmodoru", "Bsusumu", "Buwagaki"}) shown->looks.erase(history);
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
  EXPECT_EQ(LiveAgainstReadAgain("one_storey", &live, &read), "");
  for (const Shown* shown : {&live, &read}) {
    SCOPED_TRACE(shown == &live ? "live" : "read again");
    EXPECT_EQ(shown->looks.at("L1hyox").substr(0, 6), "  0.86");
    EXPECT_EQ(shown->looks.at("Ljuusokux2").substr(0, 6), " 0.000");
    EXPECT_TRUE(Prints(*shown, kCoverSection, u"   2.245 kN"));
    EXPECT_TRUE(Prints(*shown, kRequiredStrengthSection,
                       u" 1     7.950　   6.552÷2(上部)  　   0.000  　  11.226"));
  }
}

}  // namespace
