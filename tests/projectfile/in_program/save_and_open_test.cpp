// A project saved from the main window and opened again in a new run of the program.
#include <string>

#include "app/main_window_fixture.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "projectfile/project_file.h"
#include "projectfile/project_file_builder.h"
#include "settings/gaiyou.h"
#include "support/confirm_outline.h"

namespace {

// The outline dialog shown after an open closes only through OK.
using testsupport::ConfirmOutline;

using testfile::SetText;

// A small house: two storeys with columns, walls, a room name and a floor area in the existing
// state, a retrofit wall in plan 1, and its outline.
void DrawHouse() {
  gTopFloor[0] = gTopFloor[1] = 1;
  gGridX[3] = 2.275;  // a line moved off the module
  for (int floor = 0; floor < 2; ++floor) {
    gColumns[0][floor][0] = {.x = 1, .y = 1, .kind = ColumnThrough12};
    gColumns[0][floor][1] = {.x = 5, .y = 4, .kind = ColumnPost, .sectionX = 1, .sectionY = 2};
    gColumnCount[0][floor] = 2;
    gWalls[0][floor][0] = {.x1 = 1, .y1 = 1, .x2 = 5, .y2 = 1, .brace = 4, .wallHeight = 2.73};
    gWallCount[0][floor] = 1;
  }
  gWalls[1][0][0] = {.x1 = 1, .y1 = 1, .x2 = 1, .y2 = 4, .boardLeft = 7, .unitWeight = 750};
  gWallCount[1][0] = 1;
  gTexts[0][0][0] = {.x1 = 2, .y1 = 2, .x2 = 4, .y2 = 3};
  SetText(gTexts[0][0][0].text, u"LDK 12帖");
  gTextCount[0][0] = 1;
  gRoofFloorRects[0][1][0] = {.x1 = 1, .y1 = 1, .x2 = 5, .y2 = 4, .type = 3, .liveLoad = 600};
  gRoofFloorRectCount[0][1] = 1;
  SetText(gBuildingName, u"山田邸");
  SetText(gDesignerName, u"設計 太郎");
  gStoreyHeights[0][1] = 2.65;
  gUnitLoads[2][0] = 950;
  // Entered by hand, the floor areas come back as they were saved; the outline dialog after the
  // open would otherwise preset them with the computed ones.
  gManualFloorAreaFlag = 1;
  gManualFloorAreas[0][1] = 12.5;
}

TEST_F(MainWindowTest, AProjectSavedAndOpenedAgainShowsTheSamePlanAndSettings) {
  DrawHouse();
  mokuzaikiForm->Rkaishu1.SetChecked(true);
  const std::string document = testfile::BuildProjectFile(testfile::Revision::C);
  const std::string path = Folder() + "house.tyc";
  dialogs.Save(path);
  mokuzaikiForm->Bhozon.Click();
  EXPECT_EQ(gModified, 0);

  Restart();
  testfile::FillDistinct(5001);  // nothing of the saved document is left in the tables
  // but the unit loads that a file holds as 0 keep the table's own, here the start values.
  gUnitLoads[4][2] = gUnitLoads[5][2] = 0;
  // The house lies off the grid's centre: keep it where it is, so the positions compare.
  dialogs.Open(path).Message(plat::kIdNo, u"データ位置が偏っています").Modal("gaiyouDlg", ConfirmOutline);
  mokuzaikiForm->FileOpenItem.Click();
  EXPECT_EQ(testfile::Difference(testfile::BuildProjectFile(testfile::Revision::C), document), "");
  EXPECT_EQ(gFileName, path);
  EXPECT_EQ(gCurrentPlan, 1);
  EXPECT_TRUE(mokuzaikiForm->Rkaishu1.Checked());
  EXPECT_EQ(std::u16string(gTexts[0][0][0].text), u"LDK 12帖");
  Paint();
}

TEST_F(MainWindowTest, ADamagedProjectIsRefusedWithItsMessage) {
  const std::string path = Folder() + "damaged.tyc";
  std::string bytes = ProjectFileBytes();
  bytes.resize(bytes.size() / 2);
  plat::File file;
  ASSERT_TRUE(file.Create(path));
  ASSERT_TRUE(file.Write(bytes));
  ASSERT_TRUE(file.Close());
  SetText(gBuildingName, u"前の建物");
  dialogs.Open(path).Message(plat::kIdOk, u"データが異常です。").Modal("gaiyouDlg", ConfirmOutline);
  mokuzaikiForm->FileOpenItem.Click();
  EXPECT_STREQ(gFileName, "無題");
  EXPECT_EQ(std::u16string(gBuildingName), u"前の建物");
}

// A retrofit file of the older generation opens from the open command; overwriting it saves the
// current revision beside it, under the extension .tyc, and leaves the old file as it was.
TEST_F(MainWindowTest, AnOldRetrofitFileOpensAndIsSavedInTheCurrentRevision) {
  for (int i = 0; i < 100; ++i) gGridX[i] = gGridY[i] = 0.91 * i;
  gModule = 0.91;
  SetText(gBuildingName, u"古い邸");
  testfile::OldRecords records;
  records[testfile::kOldB] = {{0, 0, {40, 40, 44, 40, 9, 3 * 128 + 31, 5, 44, 0, 1, 0, 0}}};
  records[testfile::kOldI] = {{0, 0, {41, 41, 43, 42}, u"居間"}};
  const std::string old = testfile::BuildOldFile(testfile::OldGeneration::Retrofit, records);
  const std::string path = Folder() + "old.ty2";
  plat::File file;
  ASSERT_TRUE(file.Create(path));
  ASSERT_TRUE(file.Write(old));
  ASSERT_TRUE(file.Close());

  Restart();
  SetText(gBuildingName, u"前の建物");
  dialogs.Open(path).Message(plat::kIdNo, u"データ位置が偏っています").Modal("gaiyouDlg", ConfirmOutline);
  mokuzaikiForm->FileOpenItem.Click();
  EXPECT_EQ(gFileName, path);
  EXPECT_EQ(std::u16string(gBuildingName), u"古い邸");
  ASSERT_EQ(gWallCount[0][0], 1);
  EXPECT_EQ(gWalls[0][0][0].x1, 90);
  EXPECT_EQ(gWalls[0][0][0].brace, 2);
  EXPECT_EQ(std::u16string(gTexts[0][0][0].text), u"居間");
  gModified = 1;  // an edit
  Paint();

  dialogs.Message(plat::kIdOk, u"同名のファイル名で保存しました");
  mokuzaikiForm->Buwagaki.Click();
  const std::string saved = Folder() + "old.tyc";
  EXPECT_EQ(gFileName, saved);
  plat::File in;
  char magic[4] = {};
  ASSERT_TRUE(in.OpenForRead(saved));
  ASSERT_EQ(in.Read(magic, 4), 4u);
  EXPECT_EQ(std::string_view(magic, 4), std::string_view("ytc\0", 4));
  plat::File original;
  ASSERT_TRUE(original.OpenForRead(path));
  std::string bytes(old.size() + 1, '\0');
  bytes.resize(original.Read(bytes.data(), bytes.size()));
  EXPECT_EQ(bytes, old);
}

}  // namespace
