// A retrofit plan compares its walls with the existing state as the document now stands: a
// setting that the existing state's results rest on, changed while the retrofit plan is shown,
// has the existing state calculated again before the flags compare the two.
#include <string>

#include "calc/evaluation/retrofit_flags.h"
#include "calc/strength/house_builder.h"
#include "editor/undo_ring.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "shown_document.h"

namespace {

using namespace shown;

class RetrofitComparison : public ShownDocumentTest {
 protected:
  void Outline(const std::function<void(TgaiyouDlg&)>& change) {
    ChangeOutline(change);
    Paint();
    EXPECT_TRUE(dialogs.Done());
  }
};

// A one-storey 一般診断法 house of boarded walls between columns: wall 0 stands on a 基礎Ⅲ
// entered under it, wall 1 on no foundation of its own; the foundation settings give 基礎Ⅰ.
// 改修案１ is the existing state copied, shown. Under the general method the existing state alone
// takes the settings' class for every wall when foundations are not entered one by one, so
// ticking 基礎の個別入力を行わない changes wall 0 against the existing state (基礎, 0x10, and it
// is numbered 1), and unticking it changes nothing any more; wall 1 never changes.
TEST_F(RetrofitComparison, TheIndividualFoundationSettingComparesWithTheExistingStateAnew) {
  testhouse::HouseBuilder h(1);
  h.Rect(0, 0, 6, 6, 10, 3).ColumnsOnGrid(0, 0, 6, 6, 10);
  const auto board = [](WallRecord& w) { w.boardLeft = testhouse::kBoardP1; };
  h.Wall(0, 0, 10, 2, 10, board).Wall(0, 4, 10, 6, 10, board);
  AppendRecord(gFoundations[0][0], gFoundationCount[0][0],
               FoundationRecord{.x1 = 0, .y1 = 10, .x2 = 2, .y2 = 10, .type = FoundationIII});
  gUniformFoundation = 0;
  gFoundationConstruction = 0, gFoundationCracks = 0;
  CopyPlanSlot(0, 1, 0, 0b1);
  StartWith(SaveDocument("retrofit"));
  mokuzaikiForm->Rkaishu1.SetChecked(true);
  Paint();
  ASSERT_EQ(gCurrentPlan, 1);
  ASSERT_EQ(gFoundationClass, FoundationI);
  ASSERT_NE(gWallResults[1][0][0].baseStrength[0], 0.0);

  struct Step {
    bool uniform;
    int existingClass, flags, number;
  };
  // Existing-state foundation class of wall 0, then wall 0's flags and number; wall 1 keeps
  // flags 0 and number 0 in every step.
  const Step steps[] = {{true, FoundationI, RetrofitFoundation, 1},
                        {false, FoundationIII, 0, 0},
                        {true, FoundationI, RetrofitFoundation, 1}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.uniform ? "ticked" : "unticked");
    Outline([&step](TgaiyouDlg& d) { d.uniformFoundation->SetChecked(step.uniform); });
    ASSERT_EQ(gUniformFoundation, step.uniform ? 1 : 0);
    EXPECT_EQ(gWallResults[0][0][0].foundationClass, step.existingClass);
    EXPECT_EQ(gWallResults[1][0][0].foundationClass, FoundationIII);
    EXPECT_EQ(gWallResults[1][0][0].RetrofitChangeFlags, step.flags);
    EXPECT_EQ(gWallResults[1][0][0].RetrofitWallNumber, step.number);
    EXPECT_EQ(gWallResults[1][0][1].RetrofitChangeFlags, 0);
    EXPECT_EQ(gWallResults[1][0][1].RetrofitWallNumber, 0);
  }
}

}  // namespace
