/*
 * The tests call EditRoofFloorRect and EditRoofFloorTriangle with grid line indices, as clicks
 * would, and check the stored records, the snapshot count and the dialogs. The settings of a new
 * area come from the gNewRoofFloor globals, so they must be set before the call. Answers to
 * dialogs are likewise queued before the edit that asks. A return of 0 means the edit was refused;
 * 1 means it was handled, which includes opening the change dialog of an area with the same
 * corners, even when that dialog is cancelled.
 */
#include <array>

#include "area_fixture.h"
#include "elements/element_edits.h"

namespace {

using testsupport::ToUtf8;

// Types as stored in a record. Floors, roofs and balconies have further numbers for the heavier
// and individual classes, such as 14 for a heavy floor, which the tests write out.
constexpr int kFloor = 0, kVoid = 1, kRoof = 3, kAttic = 5, kLargest = 6, kPointLoad = 7;

using RoofFloorEditing = AreaElementTest;

TEST_F(RoofFloorEditing, ANewRectangleTakesTheToolWindowsSettingsAndItsCornersAsClicked) {
  // Type and weight class are separate globals and must agree: 16 is the floor of class
  // RoofFloorIndividual.
  gNewRoofFloorType = 16;
  gNewRoofFloorOutside = 1;
  gNewRoofFloorWeight = RoofFloorIndividual;
  gNewRoofFloorLiveLoad = 600;
  gNewRoofFloorExtraLoad = 150;
  gNewRoofFloorSlope = 0.4;
  gNewRoofFloorUnitWeight = 2200;
  // The second corner lies below the first on both axes, so sorted corners would show up in the
  // record as 1, 1, 4, 3.
  EXPECT_EQ(EditRoofFloorRect(4, 3, 1, 1), 1);
  ASSERT_EQ(Rects(), 1);
  const RoofFloorRectRecord& r = Rect(0);
  EXPECT_EQ(r.x1, 4);
  EXPECT_EQ(r.y1, 3);
  EXPECT_EQ(r.x2, 1);
  EXPECT_EQ(r.y2, 1);
  EXPECT_EQ(r.type, 16);
  EXPECT_EQ(r.outsideWalls, 1);
  EXPECT_EQ(r.weightClass, RoofFloorIndividual);
  EXPECT_EQ(r.liveLoad, 600.0);
  EXPECT_EQ(r.extraLoad, 150.0);
  EXPECT_EQ(r.slope, 0.4);
  EXPECT_EQ(r.unitWeight, 2200.0);
  EXPECT_EQ(Snapshots(), 1);
  EXPECT_GE(repaints, 1);
  // A triangle takes the same seven settings.
  EXPECT_EQ(EditRoofFloorTriangle(6, 1, 8, 1, 6, 3), 1);
  EXPECT_EQ(Tri(0).weightClass, RoofFloorIndividual);
  EXPECT_EQ(Tri(0).unitWeight, 2200.0);
  EXPECT_EQ(Tri(0).slope, 0.4);
}

TEST_F(RoofFloorEditing, ShapesWithoutAreaAreRefusedSilently) {
  gGridX[3] = gGridX[2];  // two lines at one place
  for (auto [x1, y1, x2, y2] :
       {std::array{1, 1, 1, 4}, std::array{1, 2, 5, 2}, std::array{2, 1, 3, 4}}) {
    EXPECT_EQ(EditRoofFloorRect(x1, y1, x2, y2), 0);
  }
  EXPECT_EQ(EditRoofFloorTriangle(1, 1, 1, 1, 3, 4), 0);  // two corners equal
  EXPECT_EQ(EditRoofFloorTriangle(1, 1, 2, 2, 4, 4), 0);  // in a line
  EXPECT_EQ(EditRoofFloorTriangle(2, 1, 3, 1, 2, 5), 0);  // no area in metres
  EXPECT_EQ(Rects() + Tris(), 0);
  EXPECT_EQ(Snapshots(), 0);
  // Nothing is asked first either.
  gNewRoofFloorType = kLargest;
  // The largest rectangle normally asks for confirmation; the area check has to come before that
  // question.
  EXPECT_EQ(EditRoofFloorRect(2, 1, 3, 4), 0);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(RoofFloorEditing, OverlapsAreAskedAboutOnlyWhereTheyCount) {
  gNewRoofFloorType = kFloor;
  EditRoofFloorRect(0, 0, 4, 4);
  EXPECT_EQ(EditRoofFloorRect(4, 0, 8, 4), 1);  // a shared edge is no overlap
  EditRoofFloorTriangle(10, 0, 12, 0, 10, 2);
  // Over the triangle (10,0) (12,0) (10,2) without a corner strictly inside or a rectangle corner
  // inside the triangle: not found.
  EXPECT_EQ(EditRoofFloorRect(10, 0, 12, 2), 1);
  EXPECT_TRUE(dialogs.Messages().empty());

  dialogs.Message(plat::kIdNo, u"領域が重なっています。");
  // Corner (2,2) lies inside the first rectangle. No refuses the new area and leaves the others as
  // they were.
  EXPECT_EQ(EditRoofFloorRect(2, 2, 6, 6), 0);
  EXPECT_EQ(dialogs.Messages().back().caption, u"屋根床等入力エラー");
  EXPECT_EQ(dialogs.Messages().back().flags, 36);
  EditRoofFloorTriangle(20, 0, 24, 0, 20, 4);
  dialogs.Message(plat::kIdYes, u"領域が重なっています。");
  // On an evenly spaced grid the slanted side runs where x + y = 24: (21,1) is inside, (23,1) and
  // (21,3) are on the side, and (23,3) is outside.
  EXPECT_EQ(EditRoofFloorRect(21, 1, 23, 3), 1);  // a rectangle corner inside the triangle
  // Two floors side by side, the one over the first triangle and the one just confirmed; the
  // refused one is not stored.
  EXPECT_EQ(Rects(), 4);

  // Attic storage, largest rectangles and point loads lie over other areas freely.
  gNewRoofFloorType = kPointLoad;
  EXPECT_EQ(EditRoofFloorRect(1, 1, 3, 3), 1);
  gNewRoofFloorType = kFloor;
  EXPECT_EQ(EditRoofFloorRect(30, 0, 34, 4), 1);
  gNewRoofFloorType = kAttic;
  EXPECT_EQ(EditRoofFloorRect(31, 1, 33, 3), 1);
  // But a triangle counts for them: one of its corners lies inside.
  gNewRoofFloorType = kRoof;
  EditRoofFloorTriangle(40, 0, 44, 0, 40, 4);
  gNewRoofFloorType = kLargest;
  // The questions come in this order, and No to the second still refuses an area already confirmed
  // as the largest rectangle.
  dialogs.Message(plat::kIdYes, u"最大矩形の入力ですか？")
      .Message(plat::kIdNo, u"領域が重なっています。");
  // Only (40,4) is strictly inside, as 39 < 40 < 45 and 0 < 4 < 5; the other two corners lie on
  // the edge y = 0.
  EXPECT_EQ(EditRoofFloorRect(39, 0, 45, 5), 0);
}

TEST_F(RoofFloorEditing, TheTopStoreyTakesNoFloorsVoidsOrBalconies) {
  gTopFloor[0] = 0;
  for (int type : {kFloor, kVoid, 2, 14, 16, 17, 19}) {
    SCOPED_TRACE(type);
    gNewRoofFloorType = type;
    dialogs.Message(plat::kIdOk, u"最上階には入力出来ません。\n\n屋根に切り替えて下さい。\n");
    EXPECT_EQ(EditRoofFloorRect(1, 1, 3, 3), 0);
    EXPECT_EQ(dialogs.Messages().back().caption, u"床入力問い合わせ");
    EXPECT_EQ(dialogs.Messages().back().flags, 32);
  }
  EXPECT_EQ(Snapshots(), 0);
  for (int type : {kRoof, 4, 8, 9, 10, 13, kAttic, kLargest, kPointLoad}) {
    SCOPED_TRACE(type);
    gNewRoofFloorType = type;
    // No declines only the copy to the storey below, so the attic storage itself is still added
    // and the edit returns 1.
    if (type == kAttic) dialogs.Message(plat::kIdNo, u"下の階にも小屋裏");
    if (type == kLargest) dialogs.Message(plat::kIdYes, u"最大矩形の入力ですか？");
    EXPECT_EQ(EditRoofFloorRect(type * 3, 1, type * 3 + 2, 3), 1);
  }
  // An existing floor still opens its change dialog; a triangle is refused first.
  gTopFloor[0] = 1;
  gNewRoofFloorType = kFloor;
  EditRoofFloorRect(50, 1, 52, 3);
  EditRoofFloorTriangle(50, 5, 52, 5, 50, 7);
  gTopFloor[0] = 0;
  dialogs.Modal("DyukachangeDlg", [](plat::Form&) { DyukachangeDlg->CancelBtn.Click(); });
  // The same two corners in the opposite order still find the stored rectangle.
  EXPECT_EQ(EditRoofFloorRect(52, 3, 50, 1), 1);
  dialogs.Message(plat::kIdOk, u"最上階には入力出来ません。");
  EXPECT_EQ(EditRoofFloorTriangle(50, 5, 52, 5, 50, 7), 0);
}

TEST_F(RoofFloorEditing, TheLargestRectangleIsConfirmedAndSharesCornersWithAnArea) {
  gNewRoofFloorType = kRoof;
  EditRoofFloorRect(1, 1, 5, 5);
  gNewRoofFloorType = kLargest;
  dialogs.Message(plat::kIdNo, u"最大矩形の入力ですか？\n\n");
  EXPECT_EQ(EditRoofFloorRect(1, 1, 5, 5), 0);
  EXPECT_EQ(dialogs.Messages().back().caption, u"屋根床等入力仕様の確認");
  EXPECT_EQ(ToUtf8(DyukaDlg->area.chuui.Caption()), "最大矩形未入力");
  dialogs.Message(plat::kIdYes, u"最大矩形の入力ですか？");
  // These are the roof's corners reversed, yet a second record is added: the same corners match
  // only within the same use, as far as the largest rectangle is concerned.
  EXPECT_EQ(EditRoofFloorRect(5, 5, 1, 1), 1);
  EXPECT_EQ(Rects(), 2);
  EXPECT_EQ(ToUtf8(DyukaDlg->area.chuui.Caption()), "最大矩形入力済");
  EXPECT_EQ(DyukaDlg->area.chuui.FontColor(), 0x000000u);
  // With use 6 the corners mean the largest rectangle, with another use the roof.
  dialogs.Modal("DyukachangeDlg", [](plat::Form&) {
    EXPECT_EQ(DyukachangeDlg->area.Cshiyou.ItemIndex(), 6);
    DyukachangeDlg->CancelBtn.Click();
  });
  EditRoofFloorRect(1, 1, 5, 5);
  gNewRoofFloorType = kRoof;
  dialogs.Modal("DyukachangeDlg", [](plat::Form&) {
    EXPECT_EQ(DyukachangeDlg->area.Cshiyou.ItemIndex(), 3);
    DyukachangeDlg->CancelBtn.Click();
  });
  EditRoofFloorRect(1, 1, 5, 5);
  // A second one stays, with a notice, and the indicator keeps its text.
  gNewRoofFloorType = kLargest;
  dialogs.Message(plat::kIdYes, u"最大矩形の入力ですか？")
      .Message(plat::kIdOk,
               u"複数の最大矩形が入力されています。\n\n最大矩形の入力は一つのみです。\n");
  // The notice does not undo the entry: the roof and two largest rectangles make three records.
  EXPECT_EQ(EditRoofFloorRect(0, 0, 6, 6), 1);
  EXPECT_EQ(Rects(), 3);
  EXPECT_EQ(dialogs.Messages().back().caption, u"床入力問い合わせ");
  EXPECT_EQ(ToUtf8(DyukaDlg->area.chuui.Caption()), "最大矩形入力済");
  // Not as a triangle.
  dialogs.Message(plat::kIdOk, u"三角形では入力出来ません。\n\n矩形入力に切り替えて下さい。\n\n");
  EXPECT_EQ(EditRoofFloorTriangle(1, 1, 5, 1, 1, 5), 0);
  EXPECT_EQ(dialogs.Messages().back().caption, u"最大矩形入力問い合わせ");
}

TEST_F(RoofFloorEditing, AtticStorageOnTheTopStoreyIsCopiedBelowWhenAsked) {
  gTopFloor[0] = 2;
  gCurrentFloor = 2;
  gNewRoofFloorType = kAttic;
  gNewRoofFloorLiveLoad = 300;
  dialogs.Message(plat::kIdYes, u"下の階にも小屋裏を入力する必要があります。");
  EXPECT_EQ(EditRoofFloorRect(1, 1, 3, 3), 1);
  EXPECT_EQ(dialogs.Messages().back().caption, u"下の階の小屋裏入力問い合わせ");
  for (int floor : {0, 1, 2}) {
    ASSERT_EQ(Rects(floor), 1) << floor;
    EXPECT_EQ(Rect(0, floor).type, kAttic);
    EXPECT_EQ(Rect(0, floor).liveLoad, 300.0);
  }
  // One snapshot covers the area and both copies.
  EXPECT_EQ(Snapshots(), 1);
  // A full storey stops the copy there.
  gRoofFloorRectCount[0][1] = kMaxRoofFloorRects;
  dialogs.Message(plat::kIdYes, u"下の階にも小屋裏");
  EditRoofFloorTriangle(5, 1, 7, 1, 5, 3);
  dialogs.Message(plat::kIdYes, u"下の階にも小屋裏");
  EditRoofFloorRect(5, 5, 7, 7);
  EXPECT_EQ(Rects(2), 2);
  EXPECT_EQ(Rects(0), 1);
  EXPECT_EQ(Tris(1), 1);
  EXPECT_EQ(Tris(0), 1);
  // On a one-storey plan the question comes and adds nothing; No adds nothing below either.
  ClearElementCounts();
  gTopFloor[0] = 0;
  gCurrentFloor = 0;
  dialogs.Message(plat::kIdYes, u"下の階にも小屋裏");
  EXPECT_EQ(EditRoofFloorRect(1, 1, 3, 3), 1);
  EXPECT_EQ(Rects(0), 1);
}

TEST_F(RoofFloorEditing, AtticStorageUnderTheSimpleStrengthTableIsAskedAbout) {
  gDiagnosisMethod = MethodGeneral;
  gRequiredStrengthMethod = ReqSimpleStrengthTable;
  gNewRoofFloorType = kAttic;
  dialogs.Message(plat::kIdNo, u"一般診断（簡易耐力表）では、小屋裏入力は無視されます。");
  EXPECT_EQ(EditRoofFloorRect(1, 1, 3, 3), 0);
  EXPECT_EQ(dialogs.Messages().back().caption, u"小屋裏入力問い合わせ");
  dialogs.Message(plat::kIdNo, u"一般診断（簡易耐力表）");
  EXPECT_EQ(EditRoofFloorTriangle(1, 1, 3, 1, 1, 3), 0);
  dialogs.Message(plat::kIdYes, u"一般診断（簡易耐力表）");
  EXPECT_EQ(EditRoofFloorRect(1, 1, 3, 3), 1);
  // The two refused edits took no snapshot; only the accepted one did.
  EXPECT_EQ(Snapshots(), 1);
}

TEST_F(RoofFloorEditing, TrianglesAreTheSameOnlyWithTheSameCorners) {
  gNewRoofFloorType = kRoof;
  EditRoofFloorTriangle(0, 0, 1, 1, 2, 0);
  // The same X indices {0,1,2} and Y indices {0,0,1}, but another triangle.
  EXPECT_EQ(EditRoofFloorTriangle(0, 1, 1, 0, 2, 0), 1);
  EXPECT_EQ(Tris(), 2);
  dialogs.Modal("DyukachangeDlg", [](plat::Form&) { DyukachangeDlg->Bshoukyo.Click(); });
  // The first triangle's corners in another order, so its dialog opens and the delete button
  // removes it.
  EXPECT_EQ(EditRoofFloorTriangle(2, 0, 0, 0, 1, 1), 1);
  ASSERT_EQ(Tris(), 1);
  EXPECT_EQ(Tri(0).x1, 0);
  // The remaining triangle has moved to index 0. Both triangles had x1 = 0, so only y1 tells them
  // apart: 0 for the deleted one, 1 for this one.
  EXPECT_EQ(Tri(0).y1, 1);
}

TEST_F(RoofFloorEditing, AFullStoreyRefusesWithItsMessage) {
  gNewRoofFloorType = kRoof;
  // Rectangles and triangles are limited separately, so both counts are set; no records are
  // written behind them.
  gRoofFloorRectCount[0][0] = kMaxRoofFloorRects;
  gRoofFloorTriCount[0][0] = kMaxRoofFloorTris;
  dialogs.Message(plat::kIdOk, u"入力数が上限に達しています").Message(plat::kIdOk, u"入力数が上限に達しています");
  EXPECT_EQ(EditRoofFloorRect(150, 150, 152, 152), 0);
  EXPECT_EQ(EditRoofFloorTriangle(150, 150, 152, 150, 150, 152), 0);
  EXPECT_EQ(Snapshots(), 0);
}

}  // namespace
