// A unit load of 0: refused where it is typed, since a file read gives its start value for a 0;
// the live document prints what its file read again prints, whatever an earlier document of the
// run left in the table.
#include <algorithm>
#include <string>

#include "model/plan_tables.h"
#include "model/settings.h"
#include "settings/gaiyou.h"
#include "shown_document.h"

namespace {

class UnitLoadReadAgain : public shown::ShownDocumentTest {
 public:
  // A one-storey house of the precise method 1 whose required strength follows the building law,
  // with a light eaves (軽い軒庇) from (2,2) to (4,4).
  static void House() {
    std::copy_n(&kStartUnitLoads[0][0], 18, &gUnitLoads[0][0]);
    gTopFloor[0] = 0;
    gDiagnosisMethod = MethodPrecise1;
    gRequiredStrengthMethod = ReqBuildingLaw;
    for (GridPoint p : {GridPoint{2, 2}, GridPoint{6, 2}, GridPoint{2, 6}, GridPoint{6, 6}})
      AppendRecord(gColumns[0][0], gColumnCount[0][0], ColumnRecord{.x = p.x, .y = p.y, .kind = 1});
    for (const auto [x1, y1, x2, y2] : {std::array{2, 2, 6, 2}, std::array{2, 6, 6, 6},
                                        std::array{2, 2, 2, 6}, std::array{6, 2, 6, 6}})
      AppendRecord(gWalls[0][0], gWallCount[0][0],
                   WallRecord{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .brace = 3});
    AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0],
                 RoofFloorRectRecord{.x1 = 2, .y1 = 2, .x2 = 4, .y2 = 4, .type = 10});
  }
  static void FillUnitLoads(double value) { std::fill_n(&gUnitLoads[0][0], 18, value); }
  static bool StartUnitLoads() {
    return std::equal(&gUnitLoads[0][0], &gUnitLoads[0][0] + 18, &kStartUnitLoads[0][0]);
  }
  // What the document prints and shows, looked at in 壁(柱) mode after the repaints.
  shown::Shown Look() {
    mokuzaikiForm->Rkabe.SetChecked(true);
    for (int i = 0; i < 3; ++i) Paint();
    shown::Shown s = shown::TakeShown(false);
    s.looks.clear();  // the window's controls tell the edit history
    return s;
  }
  // The document saved, an earlier document's loads left in the table, and the file given to a
  // new run: what that run prints.
  shown::Shown ReadAgain(const std::string& name, double leftOver) {
    const std::string path = SaveDocument(name);
    FillUnitLoads(leftOver);
    StartWith(path);
    return Look();
  }
};

// 軒庇 軽い typed as 0, left empty, or with a fraction the file's whole newtons would not keep:
// 概要's OK refuses it saying why and naming its bounds, stays open, and the table keeps its
// load; a load of 1 is taken as typed, and the house prints live what its file read again prints.
TEST_F(UnitLoadReadAgain, ALoadTheFileKeepsAsZeroIsRefusedWhereItIsTyped) {
  StartWith("", false);
  House();
  const struct {
    std::u16string text;
    std::u16string why;
  } cases[] = {{u"0", u"」の「0」は入力できる範囲を超えています。"},
               {u"000", u"」の「000」は入力できる範囲を超えています。"},
               {u"", u"」が空欄です。"},
               {u"0.4", u"」の「0.4」は整数ではありません。"},
               {u"-0.5", u"」の「-0.5」は入力できる範囲を超えています。"},
               {u"0.6", u"」の「0.6」は整数ではありません。"}};
  for (const auto& c : cases) {
    const std::u16string& text = c.text;
    SCOPED_TRACE(testsupport::ToUtf8(text));
    dialogs.Modal("gaiyouDlg", [&text](plat::Form& form) {
      auto& d = static_cast<TgaiyouDlg&>(form);
      d.unitLoads[3][0]->edit->Type(text);
      d.OKBtn.Click();
      EXPECT_EQ(d.ModalResult(), plat::kMrNone) << "open after the refusal";
      d.CancelBtn.Click();
    });
    dialogs.Message(plat::kIdOk, u"「各部位の荷重：軒庇 軽い" + c.why +
                                     u"\n0 から 9999 までの整数（0 を除く）を入力して下さい。");
    mokuzaikiForm->Bgaiyou.Click();
    EXPECT_TRUE(dialogs.Done());
    EXPECT_EQ(gUnitLoads[3][0], 700);
  }
  ChangeOutline([](TgaiyouDlg& d) { d.unitLoads[3][0]->edit->Type(u"1"); });
  EXPECT_EQ(gUnitLoads[3][0], 1);
  const shown::Shown live = Look();
  EXPECT_EQ(shown::Differences(live, ReadAgain("typed", 850)), "");
}

// A file whose loads are all 0 (as another program may write them) gives every load its start
// value, not what the document before it left; the house prints so, live and read again.
TEST_F(UnitLoadReadAgain, AZeroReadFromAFileGivesTheStartValue) {
  StartWith("", false);
  House();
  FillUnitLoads(0);
  const std::string zeros = SaveDocument("zeros");
  FillUnitLoads(850);
  StartWith(zeros);
  EXPECT_TRUE(StartUnitLoads()) << gUnitLoads[3][0];
  const shown::Shown live = Look();
  EXPECT_EQ(shown::Differences(live, ReadAgain("again", 1234)), "");
  EXPECT_TRUE(StartUnitLoads());
}

}  // namespace
