// The area, diaphragm, foundation and gable modes in the main window: clicks on the plan reach
// their edit functions, which ask the plan view for a repaint; 戻る and 進む undo and redo them.
#include "editor/plan_coords.h"
#include "elements/Dkiso.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukashiyou.h"
#include "main_window_fixture.h"

namespace {

class ElementModes : public MainWindowTest {
 protected:
  void Click(int i, int j) {
    const plat::Point p = GridToPixel(i, j);
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, p.x, p.y);
  }
};

TEST_F(ElementModes, EachKindIsEnteredInItsModeAndUndone) {
  TmokuzaikiForm& form = *mokuzaikiForm;
  form.Rkiso.SetChecked(true);
  EXPECT_TRUE(DkisoDlg->Visible());
  Paint();
  Click(2, 2);
  Click(8, 2);
  EXPECT_EQ(gFoundationCount[0][0], 1);
  EXPECT_TRUE(form.Sheet.Invalidated());

  form.Ryaneyuka.SetChecked(true);
  EXPECT_TRUE(DyukaDlg->Visible());
  EXPECT_FALSE(DkisoDlg->Visible());
  DyukaDlg->area.Rsankaku.SetChecked(true);
  Click(2, 2);
  Click(8, 2);
  Click(2, 6);
  EXPECT_EQ(gRoofFloorTriCount[0][0], 1);

  form.Ryukashiyou.SetChecked(true);
  EXPECT_TRUE(DyukashiyouDlg->Visible());
  Click(2, 2);
  Click(8, 2);
  Click(8, 6);
  EXPECT_EQ(gFloorSpecTriCount[0][0], 1);

  form.Rdodai.SetChecked(true);  // 矢切等
  EXPECT_TRUE(DyagiriDlg->Visible());
  Click(2, 2);
  Click(8, 2);
  EXPECT_EQ(gGableCount[0][0], 1);

  for (int* count : {&gGableCount[0][0], &gFloorSpecTriCount[0][0], &gRoofFloorTriCount[0][0],
                     &gFoundationCount[0][0]}) {
    form.Bmodoru.Click();
    EXPECT_EQ(*count, 0);
  }
  form.Bsusumu.Click();
  EXPECT_EQ(gFoundationCount[0][0], 1);
  Paint();
}

}  // namespace
