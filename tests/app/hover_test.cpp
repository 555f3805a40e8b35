#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "editor/plan_coords.h"
#include "app/ABOUT.h"
#include "app/grid_editing.h"
#include "app/hover_texts.h"
#include "elements/DkabeChange.h"
#include "main_window_fixture.h"
#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/palette.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "platform/qt/offscreen_canvas.h"
#include "projectfile/project_file.h"
#include "settings/gaiyou.h"

namespace {

using testsupport::ToUtf8;

// The sheet as shown: the part of it from (0, 0) on an image, drawn on between repaints.
class ShownSheet : public plat::PaintBoxScreen {
 public:
  static constexpr int kWidth = 700, kHeight = 500;
  void Draw(const std::function<void(plat::Canvas&)>& drawing) override {
    drawing(Fresh());
    ++draws;
  }
  std::vector<plat::Color> Pixels() const {
    std::vector<plat::Color> pixels;
    pixels.reserve(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) pixels.push_back(image.PixelAt(x, y));
    return pixels;
  }
  // The canvas as a new one starts, as the window makes one for every paint and drawing.
  plat::Canvas& Fresh() {
    plat::Canvas& canvas = image.Canvas();
    canvas.pen = {};
    canvas.brush = {};
    canvas.font = {};
    return canvas;
  }
  plat::qt::OffscreenCanvas image{kWidth, kHeight};
  int draws = 0;
};

class HoverTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    LabelEveryLine();
    mokuzaikiForm->Sheet.screen = &sheet;
    savedBoards_ = std::to_array(gBoardElements);
    savedBraces_ = std::to_array(gBraceElements);
    savedHardwareMethod_ = gColumnHardwareMethod;
  }
  void TearDown() override {
    mokuzaikiForm->Sheet.screen = nullptr;
    std::copy(savedBoards_.begin(), savedBoards_.end(), gBoardElements);
    std::copy(savedBraces_.begin(), savedBraces_.end(), gBraceElements);
    gColumnHardwareMethod = savedHardwareMethod_;
    gGridNodeCodes[0][0][3][4] = 0;
    gColumnResults[0][0][0] = {};
    gWallResults[0][0][0] = {};
    MainWindowTest::TearDown();
  }

  static void LabelEveryLine() {
    for (int i = 0; i < kGridLines; ++i) {
      plat::SPrintfW(gGridLabelX[i], u"X%d", i);
      plat::SPrintfW(gGridLabelY[i], u"Y%d", i);
    }
  }
  // A move to a pixel, and to the middle between two grid points.
  void Move(int x, int y) { mokuzaikiForm->SheetMouseMove(x, y); }
  void MoveBetween(int x1, int y1, int x2, int y2) {
    const plat::Point a = GridToPixel(x1, y1), b = GridToPixel(x2, y2);
    Move((a.x + b.x) / 2, (a.y + b.y) / 2);
  }
  // A repaint as the peer makes it: the background, then the paint.
  void Repaint() {
    sheet.image.Fill(0xFFFFFF);
    mokuzaikiForm->Sheet.Paint(sheet.Fresh());
  }
  std::string Status() const { return ToUtf8(mokuzaikiForm->StatusBar.SimpleText()); }
  // Runs `look` with one grid label emptied, as a line outside the labelled extents has it.
  static void WithoutLabel(char16_t* label, const std::function<void()>& look) {
    const std::u16string kept = label;
    label[0] = u'\0';
    look();
    plat::CopyTerminated(label, kGridLabelSize, kept);
  }

  template <typename Record, int Capacity>
  static Record& Add(Record (&records)[kPlanSlots][kFloors][Capacity], int (&counts)[kPlanSlots][kFloors],
                     Record r) {
    AppendRecord(records[0][0], counts[0][0], r);
    return records[0][0][counts[0][0] - 1];
  }
  template <typename Record>
  static Record Segment(int x1, int y1, int x2, int y2) {
    Record r{};
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    return r;
  }

  // Walls from (2,2) along X and along Y, and a column at (4,2) on the first.
  static void AddTwoWallsAndAColumn() {
    Add(gWalls, gWallCount, Segment<WallRecord>(2, 2, 6, 2));
    Add(gWalls, gWallCount, Segment<WallRecord>(2, 2, 2, 6));
    ColumnRecord column{};
    column.x = 4, column.y = 2, column.kind = ColumnPost;
    Add(gColumns, gColumnCount, column);
  }

  template <typename Record>
  static Record Triangle(int x1, int y1, int x2, int y2, int x3, int y3) {
    Record r = Segment<Record>(x1, y1, x2, y2);
    r.x3 = x3, r.y3 = y3;
    return r;
  }

  ShownSheet sheet;

 private:
  std::array<WallElementRecord, kBoardRows> savedBoards_;
  std::array<WallElementRecord, kBraceRows> savedBraces_;
  int savedHardwareMethod_ = 0;
};

TEST_F(HoverTest, EachKindDescribesTheElementUnderThePointer) {
  ColumnRecord column{};
  column.x = 3, column.y = 4, column.kind = ColumnThrough12, column.hardware = HardwareOver3kN;
  column.cornerMode = CornerForced, column.species = SpeciesHinoki, column.sectionX = 2;
  column.sectionY = 0, column.deterioration = DeteriorationNone;
  Add(gColumns, gColumnCount, column);
  gGridNodeCodes[0][0][3][4] = -16;
  gColumnHardwareMethod = 1;
  gColumnResults[0][0][0].ToX = 3.44;
  gColumnResults[0][0][0].ToY = 1.0;
  gColumnResults[0][0][0].BreakageRisk = 1;

  WallRecord wall = Segment<WallRecord>(2, 2, 5, 2);
  wall.boardLeft = 0, wall.boardRight = 3, wall.brace = 5, wall.clayWall = 0;
  wall.deterioration = DeteriorationFull;
  Add(gWalls, gWallCount, wall);
  plat::CopyTerminated(gBoardElements[3].name, kElementNameLength, u"構造用合板");
  plat::CopyTerminated(gBraceElements[6].name, kElementNameLength, u"筋かい90x45");
  gWallResults[0][0][0].wallTypeCode = 9;
  gWallResults[0][0][0].underFloorBothEnds = 1;
  gWallResults[0][0][0].foundationClass = 2;

  RoofFloorRectRecord roof = Segment<RoofFloorRectRecord>(2, 2, 6, 5);
  roof.type = 3, roof.liveLoad = 600, roof.slope = 0.5;
  Add(gRoofFloorRects, gRoofFloorRectCount, roof);
  RoofFloorTriRecord tri = Triangle<RoofFloorTriRecord>(8, 2, 12, 2, 8, 6);
  tri.type = 9, tri.unitWeight = 1234.5, tri.extraLoad = 50;
  Add(gRoofFloorTris, gRoofFloorTriCount, tri);

  FloorSpecRectRecord diaphragm = Segment<FloorSpecRectRecord>(2, 2, 6, 5);
  diaphragm.code = 3 + 32 * 2;
  Add(gFloorSpecRects, gFloorSpecRectCount, diaphragm);
  FloorSpecTriRecord specTri = Triangle<FloorSpecTriRecord>(8, 2, 12, 2, 8, 6);
  specTri.code = 1;
  Add(gFloorSpecTris, gFloorSpecTriCount, specTri);

  TextRecord text = Segment<TextRecord>(3, 5, 6, 8);
  plat::CopyTerminated(text.text, kTextLength, u"居間");
  Add(gTexts, gTextCount, text);
  Add(gFoundations, gFoundationCount, Segment<FoundationRecord>(1, 7, 5, 7));
  Add(gFreeLines, gFreeLineCount, Segment<FreeLineRecord>(1, 1, 4, 3));
  GableRecord gable = Segment<GableRecord>(1, 9, 4, 9);
  gable.weightClass = GableLight, gable.shape = GableDualPitch;
  gable.unitWeight = 900, gable.slope = 0.4, gable.height = 1.2;
  Add(gGables, gGableCount, gable);

  const std::string specName = ToUtf8(gFloorSpecNames[3]);
  const plat::Point column34 = GridToPixel(3, 4);
  // Each case names a label that only the element's last point has: without it the element is
  // still highlighted, but described by no text.
  struct Case {
    int mode;
    std::function<void()> move;
    std::string text;
    int kind;
    char16_t* lastLabel;
  };
  const Case cases[] = {
      {ModeColumns, [&] { Move(column34.x + 5, column34.y - 5); },
       "柱　(X3,Y4)   柱の種類:通し柱(1-2)  金物仕様:ＶＰ  出隅柱:指定(出隅柱)　位置:２階建ての１階　"
       "引き抜き力:3.440　柱脚金物:(ろ)ＣＰＬ 材種:ヒノキ 断面:≧135mm×≧135mm　劣化：なし　"
       "折損の可能性あり",
       1, gGridLabelY[4]},
      {ModeWalls, [&] { MoveBetween(2, 2, 5, 2); },
       "壁　(X2,Y2)-(X5,Y2)　壁の評価:間仕切壁マド＜１ｍ　左上面材:無し　右下面材:構造用合板　"
       "筋かい:筋かい90x45　土壁:無し　劣化:劣化　位置:２階建ての１階　基礎:基Ⅲ",
       1, gGridLabelX[5]},
      {ModeRoofFloor, [&] { MoveBetween(2, 2, 6, 5); },
       "床（矩形）　(X2,Y2)-(X6,Y5)　仕様:軽い屋根　積載荷重:  +600 勾配: 0.50/1.0", 1,
       gGridLabelY[5]},
      {ModeRoofFloor, [&] { MoveBetween(8, 2, 9, 3); },
       "床（三角形）　(X8,Y2)-(X12,Y2)-(X8,Y6)　仕様:個別荷重の屋根　追加荷重:   +50 "
       "固定荷重:1234.50N/㎡",
       3, gGridLabelY[6]},
      {ModeFloorSpec, [&] { MoveBetween(2, 2, 6, 5); },
       "床剛性（矩形）　(X2,Y2)-(X6,Y5)　仕様:" + specName + "　火打ち:火打負担面積2.5㎡梁成150", 1,
       gGridLabelX[6]},
      {ModeFloorSpec, [&] { MoveBetween(8, 2, 9, 3); },
       "床剛性（三角形）　(X8,Y2)-(X12,Y2)-(X8,Y6)　仕様:" + ToUtf8(gFloorSpecNames[1]) +
           "　火打ち:火打なし",
       3, gGridLabelY[6]},
      {ModeText, [&] { MoveBetween(3, 5, 6, 8); }, "室名等　(X3,Y5)-(X6,Y8)　居間", 1,
       gGridLabelY[8]},
      {ModeFoundations, [&] { MoveBetween(1, 7, 5, 7); }, "", 1, gGridLabelX[5]},
      {ModeFreeLines, [&] { MoveBetween(1, 1, 4, 3); }, "自由線　(X1,Y1)-(X4,Y3)", 1,
       gGridLabelY[3]},
      {ModeGables, [&] { MoveBetween(1, 9, 4, 9); },
       "矢切等　(X1,Y9)-(X4,Y9)　種類:軽い両流れ 固定荷重:   900N/㎡ 勾配: 0.40/1.0 高さ: 1.20", 1,
       gGridLabelX[4]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    gElementMode = c.mode;
    gHoverKind = 0;
    c.move();
    EXPECT_EQ(Status(), c.text);
    EXPECT_EQ(gHoverKind, c.kind);
    EXPECT_EQ(c.kind == 3 ? gHoverTriIndex : gHoverIndex, 0);
    WithoutLabel(c.lastLabel, [&] {
      c.move();
      EXPECT_EQ(Status(), "");
      EXPECT_EQ(gHoverKind, c.kind);
    });
  }
}

TEST_F(HoverTest, TheGridModeDescribesTheCellOrTheLineUnderThePointer) {
  gElementMode = ModeGrid;
  const plat::Point a = GridToPixel(2, 4), b = GridToPixel(3, 5);
  const int midX = (a.x + b.x) / 2, midY = (a.y + b.y) / 2;
  // Each case names a label of its lines: without it the band or line shows no text.
  struct Case {
    int editMode;
    int x, y;
    std::string text;
    int kind;
    char16_t* label;
  };
  const Case cases[] = {
      {GridAddX, midX, midY, "Ｘ座標追加　X2,X3　間隔:0.910", 3, gGridLabelX[2]},
      {GridChangeX, midX, midY, "Ｘ座標変更　X2,X3　間隔:0.910", 3, gGridLabelX[3]},
      {GridAddY, midX, midY, "Ｙ座標追加　Y5,Y4　間隔:0.910", 1, gGridLabelY[5]},
      {GridChangeY, midX, midY, "Ｙ座標変更　Y5,Y4　間隔:0.910", 1, gGridLabelY[4]},
      // Near an X line and a Y line at once, the X line wins.
      {GridDeleteOrKind, a.x + 2, a.y - 2, "Ｙ軸変更・消去　X2", 3, gGridLabelX[2]},
      {GridDeleteOrKind, midX, a.y + 3, "Ｘ軸変更・消去　Y4", 1, gGridLabelY[4]},
      {GridDeleteOrKind, midX, midY, "", 0, gGridLabelX[2]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    gGridEditMode = c.editMode;
    Move(c.x, c.y);
    EXPECT_EQ(Status(), c.text);
    EXPECT_EQ(gHoverKind, c.kind);
    WithoutLabel(c.label, [&] {
      Move(c.x, c.y);
      EXPECT_EQ(Status(), "");
      EXPECT_EQ(gHoverKind, c.kind);
    });
  }
}

TEST_F(HoverTest, TheFirstElementWinsAndTheRightClickEditsIt) {
  std::vector<std::array<int, 4>> edits;
  static std::vector<std::array<int, 4>>* record = nullptr;
  record = &edits;
  gEditFunctions.editWallSegment = [](int a, int b, int c, int d) {
    record->push_back({a, b, c, d});
    return 1;
  };
  Add(gWalls, gWallCount, Segment<WallRecord>(2, 2, 6, 2));
  Add(gWalls, gWallCount, Segment<WallRecord>(3, 2, 5, 2));
  gElementMode = ModeWalls;
  MoveBetween(3, 2, 5, 2);
  EXPECT_EQ(gHoverIndex, 0);
  mokuzaikiForm->SheetMouseUp(plat::MouseButton::Right, 0, 0);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0], (std::array{2, 2, 6, 2}));
  // After the click the next move is skipped; nothing found leaves the count.
  Move(5, 5);
  EXPECT_EQ(gHoverKind, 0);
  Move(5, 5);
  EXPECT_EQ(gHoverIndex, 2);
  EXPECT_EQ(Status(), "");
}

// The change dialog opened by a right click changes the wall under the pointer: once the repaint
// after it has run, the status bar describes the wall as it is now, without a move.
TEST_F(HoverTest, TheStatusBarFollowsAChangeOfTheElementUnderThePointer) {
  Add(gWalls, gWallCount, Segment<WallRecord>(2, 2, 6, 2));
  // A wall across gives the extents an area, and so the grid lines their labels at the repaint.
  Add(gWalls, gWallCount, Segment<WallRecord>(2, 2, 2, 6));
  plat::CopyTerminated(gBraceElements[9].name, kElementNameLength, u"自作の筋かい");
  mokuzaikiForm->Rkabe.SetChecked(true);
  const plat::Point a = GridToPixel(2, 2), b = GridToPixel(6, 2);
  const plat::Point pointer{(a.x + b.x) / 2, a.y};
  Move(pointer.x, pointer.y);
  ASSERT_NE(Status().find("筋かい:無し"), std::string::npos) << Status();
  dialogs.Modal("DkabeChangeDlg", [](plat::Form& f) {
    auto& d = static_cast<TDkabeChangeDlg&>(f);
    d.Csuji.Choose(7);
    d.OKBtn.Click();
  });
  mokuzaikiForm->SheetMouseUp(plat::MouseButton::Right, pointer.x, pointer.y);
  ASSERT_EQ(gWalls[0][0][0].brace, 7);
  Repaint();
  mokuzaikiForm->Sheet.AfterPaint();
  EXPECT_NE(Status().find("筋かい:自作の筋かい"), std::string::npos) << Status();
}

TEST_F(HoverTest, AreasAreHitStrictlyInsideAndTheLargestRectangleNever) {
  RoofFloorRectRecord largest = Segment<RoofFloorRectRecord>(1, 1, 9, 9);
  largest.type = AreaLargestRect;
  Add(gRoofFloorRects, gRoofFloorRectCount, largest);
  Add(gRoofFloorRects, gRoofFloorRectCount, Segment<RoofFloorRectRecord>(2, 2, 6, 6));
  Add(gRoofFloorTris, gRoofFloorTriCount, Triangle<RoofFloorTriRecord>(3, 3, 5, 3, 3, 5));
  Add(gRoofFloorTris, gRoofFloorTriCount, Triangle<RoofFloorTriRecord>(7, 7, 8, 7, 7, 8));
  gElementMode = ModeRoofFloor;
  const plat::Point corner = GridToPixel(2, 2), triangleCorner = GridToPixel(7, 7);
  struct Case {
    int x, y;
    int kind, index, triIndex;  // triIndex -1: the triangles are not searched
  };
  const Case cases[] = {
      // Inside the triangle that lies inside the rectangle: the rectangle.
      {GridXToPixel(3) + 3, GridYToPixel(3) + 3, 1, 1, -1},
      // On the rectangle's edge: not the rectangle, and no triangle there.
      {corner.x, corner.y + 20, 0, 2, 2},
      // On the triangle's edge: the triangle.
      {triangleCorner.x + 10, triangleCorner.y, 3, 2, 1},
      // Inside the largest rectangle only: nothing.
      {GridXToPixel(8) + 20, GridYToPixel(2) + 5, 0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Move(c.x, c.y);
    EXPECT_EQ(gHoverKind, c.kind);
    EXPECT_EQ(gHoverIndex, c.index);
    if (c.triIndex >= 0) {
      EXPECT_EQ(gHoverTriIndex, c.triIndex);
    }
  }
}

TEST_F(HoverTest, TheBaseHardwareClassCountsTheThresholdsExceeded) {
  const std::array<std::tuple<double, int, int>, 7> cases = {{
      {3.44, 1, 1}, {3.45, 1, 2}, {0.0, 1, 0}, {30.0, 1, 10}, {0.65, 0, 1}, {0.650002, 0, 2}, {6.0, 2, 10}}};
  for (auto [v, method, expected] : cases) EXPECT_EQ(BaseHardwareClass(v, method), expected) << v;
}

// Every threshold of both methods, on it and just above it.
TEST_F(HoverTest, EveryHardwareClassThresholdOfBothMethods) {
  const double pullOuts[10] = {0, 3.44, 5.29, 7.41, 8.47, 9.53, 14.82, 19.58, 24.87, 29.64};
  const double nValues[10] = {0.000001, 0.650001, 1.000001, 1.400001, 1.600001,
                              1.800001, 2.800001, 3.700001, 4.700001, 5.600001};
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(BaseHardwareClass(pullOuts[k], 1), k);
    EXPECT_EQ(BaseHardwareClass(pullOuts[k] + 0.001, 1), k + 1);
    EXPECT_EQ(BaseHardwareClass(nValues[k], 0), k);
    EXPECT_EQ(BaseHardwareClass(nValues[k] + 0.0000005, 0), k + 1);
  }
}

TEST_F(HoverTest, LeavingRestoresTheImageExactly) {
  TextRecord text = Segment<TextRecord>(2, 2, 5, 4);
  plat::CopyTerminated(text.text, kTextLength, u"居間");
  Add(gTexts, gTextCount, text);
  Add(gTexts, gTextCount, Segment<TextRecord>(8, 3, 8, 3));
  Add(gFreeLines, gFreeLineCount, Segment<FreeLineRecord>(1, 6, 9, 8));
  Add(gWalls, gWallCount, Segment<WallRecord>(2, 7, 10, 7));
  Add(gColumns, gColumnCount, ColumnRecord{0, 4, 6});
  Add(gRoofFloorTris, gRoofFloorTriCount, Triangle<RoofFloorTriRecord>(10, 2, 13, 2, 10, 6));
  gElementMode = ModeText;
  Repaint();
  const std::vector<plat::Color> before = sheet.Pixels();

  struct Step {
    int mode;
    std::function<void()> move;
    bool shows;
  };
  const Step steps[] = {
      {ModeText, [&] { MoveBetween(2, 2, 5, 4); }, true},
      {ModeText, [&] { Move(GridXToPixel(8) + 1, GridYToPixel(3) - 1); }, true},
      {ModeText, [&] { Move(5, 5); }, false},
      {ModeFreeLines, [&] { MoveBetween(1, 6, 9, 8); }, true},
      {ModeFreeLines, [&] { MoveBetween(1, 6, 9, 8); }, true},
      {ModeWalls, [&] { MoveBetween(2, 7, 10, 7); }, true},
      {ModeColumns, [&] { Move(GridXToPixel(4), GridYToPixel(6)); }, true},
      {ModeRoofFloor, [&] { MoveBetween(10, 2, 11, 3); }, true},
  };
  for (const Step& s : steps) {
    gElementMode = s.mode;
    s.move();
    EXPECT_EQ(sheet.Pixels() != before, s.shows);
    mokuzaikiForm->SheetMouseLeave();
    EXPECT_TRUE(sheet.Pixels() == before);
    EXPECT_EQ(gHoverKind, 0);
  }
  // Moving from one element to the next erases the first.
  gElementMode = ModeText;
  MoveBetween(2, 2, 5, 4);
  Move(GridXToPixel(8), GridYToPixel(3));
  Move(5, 5);
  EXPECT_TRUE(sheet.Pixels() == before);
}

TEST_F(HoverTest, ARubberBandFollowsThePointerAndIsErasedByTheNextMove) {
  gElementMode = ModeText;
  Repaint();
  const std::vector<plat::Color> before = sheet.Pixels();
  const plat::Point first = GridToPixel(2, 2);
  mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, first.x, first.y);
  ASSERT_EQ(gClickCount, 1);
  Repaint();
  const plat::Point p = GridToPixel(5, 4);
  Move(p.x + 3, p.y - 3);
  EXPECT_EQ(gRubberBandPixels[2], p.x);
  EXPECT_EQ(gRubberBandPixels[3], p.y);
  EXPECT_EQ(Status(), "");
  // The outline of the box in the text colour, XOR on paper.
  const auto banded = [&](int x, int y) {
    return sheet.image.PixelAt(x, y) == (before[y * ShownSheet::kWidth + x] ^ gHighlightColours[6]);
  };
  EXPECT_TRUE(banded(first.x, (first.y + p.y) / 2));
  EXPECT_TRUE(banded((first.x + p.x) / 2, p.y));
  // Leaving keeps the band; the next move takes it along.
  mokuzaikiForm->SheetMouseLeave();
  EXPECT_TRUE(banded(first.x, (first.y + p.y) / 2));
  Move(first.x, first.y);
  EXPECT_TRUE(sheet.Pixels() == before);
}

// A gable completed, and the first click of the next one taken on a gable before the repaint:
// while that sequence is pending the status bar stays as empty as the band's moves leave it; once
// it is completed, the repaint gives the text of what lies under the pointer.
TEST_F(HoverTest, NoTextWhileAClickSequenceIsPending) {
  Add(gWalls, gWallCount, Segment<WallRecord>(2, 2, 6, 2));
  Add(gWalls, gWallCount, Segment<WallRecord>(2, 2, 2, 6));
  Add(gGables, gGableCount, Segment<GableRecord>(2, 2, 6, 2));
  gElementMode = ModeGables;
  Repaint();
  const auto click = [](int i, int j) {
    const plat::Point p = GridToPixel(i, j);
    mokuzaikiForm->SheetMouseMove(p.x, p.y);
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, p.x, p.y);
  };
  click(2, 4);
  click(5, 4);
  ASSERT_EQ(gGableCount[0][0], 2);
  click(3, 2);
  ASSERT_EQ(gClickCount, 1);
  Repaint();
  mokuzaikiForm->Sheet.AfterPaint();
  EXPECT_EQ(Status(), "");
  click(3, 5);
  ASSERT_EQ(gGableCount[0][0], 3);
  Repaint();
  mokuzaikiForm->Sheet.AfterPaint();
  EXPECT_EQ(Status(), ToUtf8(GableHoverText(gGables[0][0][2])));
}

TEST_F(HoverTest, ARepaintForgetsTheFeedbackItCovered) {
  Add(gFreeLines, gFreeLineCount, Segment<FreeLineRecord>(1, 1, 6, 1));
  gElementMode = ModeFreeLines;
  Repaint();
  const std::vector<plat::Color> before = sheet.Pixels();
  MoveBetween(1, 1, 6, 1);
  ASSERT_EQ(gHoverKind, 1);
  // A mode switch repaints: the highlight is gone and must not be drawn back.
  Repaint();
  EXPECT_EQ(gHoverKind, 0);
  mokuzaikiForm->SheetMouseLeave();
  Move(5, 5);
  EXPECT_TRUE(sheet.Pixels() == before);
}

// The first wall of a new document lies on lines without labels (the extents have no area yet):
// it is highlighted without a text; a wall across gives the lines their labels at the repaint.
TEST_F(HoverTest, TheFirstWallIsDescribedOnceItsLinesHaveLabels) {
  Add(gWalls, gWallCount, Segment<WallRecord>(2, 2, 6, 2));
  mokuzaikiForm->Rkabe.SetChecked(true);
  Repaint();
  MoveBetween(2, 2, 6, 2);
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(gHoverKind, 1);
  Add(gWalls, gWallCount, Segment<WallRecord>(2, 2, 2, 6));
  Repaint();
  MoveBetween(2, 2, 6, 2);
  EXPECT_EQ(Status().rfind("壁　(X", 0), 0u) << Status();
  EXPECT_EQ(Status().find("(,"), std::string::npos) << Status();
}

// 新規 and 開く leave no text of the document given up in the status bar, nor does choosing a
// mode afterwards bring one back.
TEST_F(HoverTest, AResetLeavesNoTextOfTheDocumentGivenUp) {
  const std::string path = Folder() + "house.tyc";
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "開く" : "新規");
    LabelEveryLine();
    Add(gWalls, gWallCount, Segment<WallRecord>(2, 2, 6, 2));
    mokuzaikiForm->Rkabe.SetChecked(true);
    MoveBetween(2, 2, 6, 2);
    ASSERT_NE(Status(), "");
    if (open) {
      std::ofstream(path, std::ios::binary) << ProjectFileBytes();
      dialogs.Open(path).Message(plat::kIdNo, u"データ位置が偏っています");
    }
    dialogs.Modal("gaiyouDlg", [](plat::Form& f) { static_cast<TgaiyouDlg&>(f).OKBtn.Click(); });
    (open ? mokuzaikiForm->FileOpenItem : mokuzaikiForm->FileNewItem).Click();
    EXPECT_EQ(Status(), "");
    mokuzaikiForm->Ryaneyuka.SetChecked(true);
    EXPECT_EQ(Status(), "");
    ASSERT_TRUE(dialogs.Done());
  }
}

// A change of the storey shown, of the plan or of the storeys the outline gives (平屋) leaves no
// text of what the pointer was over before it: with the pointer off the plan, none; over it, once
// the plan is repainted, the text of what lies there now, as a move there gives it.
TEST_F(HoverTest, AChangeOfTheStoreyShownLeavesNoTextOfTheOneBefore) {
  TmokuzaikiForm& f = *mokuzaikiForm;
  Add(gWalls, gWallCount, Segment<WallRecord>(2, 2, 6, 2));
  Add(gWalls, gWallCount, Segment<WallRecord>(2, 2, 2, 6));
  WallRecord upper = Segment<WallRecord>(2, 2, 6, 2);
  upper.brace = 7;
  AppendRecord(gWalls[0][1], gWallCount[0][1], upper);
  const struct {
    const char* change;
    std::function<void()> act;
  } changes[] = {
      {"２階", [&] { f.R2kai.SetChecked(true); }},
      {"改修案１", [&] { f.Rkaishu1.SetChecked(true); }},
      {"平屋", [] {
         gTopFloor[0] = 0;
         gOutlineMainWindow.showSettings();
       }},
  };
  for (const bool offPlan : {true, false}) {
    for (const auto& c : changes) {
      SCOPED_TRACE(std::string(c.change) + (offPlan ? ", the pointer off the plan" : ""));
      gTopFloor[0] = 1;
      f.Rgenkyou.SetChecked(true);
      f.ShowOutlineSettings();
      f.R1kai.SetChecked(true);
      f.Rkabe.SetChecked(true);
      Repaint();
      f.Sheet.AfterPaint();
      MoveBetween(2, 2, 6, 2);
      ASSERT_NE(Status(), "");
      if (offPlan) f.SheetMouseLeave();
      c.act();
      EXPECT_EQ(Status(), "") << "at once";
      Repaint();
      f.Sheet.AfterPaint();
      if (offPlan) {
        EXPECT_EQ(Status(), "");
        continue;
      }
      const std::string shown = Status();
      MoveBetween(2, 2, 6, 2);
      EXPECT_EQ(shown, Status());
    }
  }
  gTopFloor[0] = 1;
}

}  // namespace

namespace {

// After every change dialog's OK, every edit and every switch of the element mode, the status bar
// describes, once the plan is repainted, what lies under the pointer where it is by then, in the
// mode now in force: nothing while a dialog or a control has it off the plan; where a closing
// dialog leaves it over the plan (the window tells that as a move there), what lies there.
TEST_F(HoverTest, EveryChangeLeavesTheTextOfWhereThePointerIsThen) {
  TmokuzaikiForm& f = *mokuzaikiForm;
  AddTwoWallsAndAColumn();
  const plat::Point wallMiddle = GridToPixel(3, 2);
  const plat::Point atColumn = GridToPixel(4, 2);
  const plat::Point nothing = GridToPixel(5, 5);
  enum class Pointer { Off, Back, Elsewhere };
  const struct {
    const char* change;
    int mode;           // the mode the pointer is first looked at in
    plat::Point at;     // where the pointer rests first
    std::function<void()> act;
    std::function<std::u16string()> after;  // the text of what lies at `at` after it
  } changes[] = {
      {"壁の変更 劣化", ModeWalls, wallMiddle,
       [&] {
         // The dialog takes the pointer off the plan.
         dialogs.Modal("DkabeChangeDlg", [&f](plat::Form& form) {
           f.SheetMouseLeave();
           auto& d = static_cast<TDkabeChangeDlg&>(form);
           d.Rzentai.SetChecked(true);
           d.OKBtn.Click();
         });
         f.SheetMouseUp(plat::MouseButton::Right, wallMiddle.x, wallMiddle.y);
         EXPECT_EQ(gWalls[0][0][0].deterioration, 0);
       },
       [] { return WallHoverText(0); }},
      {"柱 から 壁(柱)", ModeColumns, atColumn,
       [&] {
         f.SheetMouseLeave();
         f.Rkabe.SetChecked(true);
       },
       [] { return WallHoverText(0); }},
      {"壁(柱) から 柱", ModeWalls, atColumn,
       [&] {
         f.SheetMouseLeave();
         f.Rhashira.SetChecked(true);
       },
       [] { return ColumnHoverText(0); }},
      {"概要 軒庇の荷重", ModeWalls, wallMiddle,
       [&] {
         f.SheetMouseLeave();
         dialogs.Modal("gaiyouDlg", [](plat::Form& form) {
           auto& d = static_cast<TgaiyouDlg&>(form);
           d.unitLoads[3][0]->edit->Type(u"650");
           d.OKBtn.Click();
         });
         f.Bgaiyou.Click();
       },
       [] { return WallHoverText(0); }},
      {"バージョン情報 壁量計算", ModeWalls, wallMiddle,
       [&] {
         f.SheetMouseLeave();
         dialogs.Modal("AboutBox", [](plat::Form& form) {
           auto& d = static_cast<TAboutBox&>(form);
           d.Ckaberyou.SetChecked(!d.Ckaberyou.Checked());
           d.Button1.Click();
           if (d.ModalResult() == plat::kMrNone) d.SetModalResult(plat::kMrOk);
         });
         f.HelpAbout1.Click();
       },
       [] { return WallHoverText(0); }},
  };
  for (const auto& c : changes) {
    for (const Pointer pointer : {Pointer::Off, Pointer::Back, Pointer::Elsewhere}) {
      SCOPED_TRACE(std::string(c.change) + (pointer == Pointer::Off    ? ", the pointer off"
                                            : pointer == Pointer::Back ? ", the pointer back"
                                                                       : ", the pointer elsewhere"));
      gWalls[0][0][0].deterioration = DeteriorationNone;
      f.ModeRadio(c.mode).SetChecked(true);
      Repaint();
      f.Sheet.AfterPaint();
      Move(c.at.x, c.at.y);
      Move(c.at.x, c.at.y);
      ASSERT_NE(Status(), "");
      // The dialog or the control takes the pointer off the plan; it comes back or not.
      c.act();
      if (pointer == Pointer::Back) Move(c.at.x, c.at.y);
      if (pointer == Pointer::Elsewhere) Move(nothing.x, nothing.y);
      Repaint();
      f.Sheet.AfterPaint();
      if (pointer != Pointer::Back) {
        EXPECT_EQ(Status(), "");
        continue;
      }
      EXPECT_EQ(Status(), ToUtf8(c.after()));
    }
  }
  gUnitLoads[3][0] = kStartUnitLoads[3][0];
  EXPECT_TRUE(dialogs.Done());
}

// A switch of the element mode with the pointer resting on the plan (by the keyboard): once the
// plan is repainted, the text is that of the mode now in force, or none where nothing of it lies.
TEST_F(HoverTest, AModeSwitchDescribesWhatLiesUnderThePointerInTheNewMode) {
  TmokuzaikiForm& f = *mokuzaikiForm;
  AddTwoWallsAndAColumn();
  f.Rhashira.SetChecked(true);
  Repaint();
  f.Sheet.AfterPaint();
  const plat::Point p = GridToPixel(4, 2);
  Move(p.x, p.y);
  ASSERT_EQ(Status().rfind("柱", 0), 0u) << Status();
  f.Rkabe.SetChecked(true);
  EXPECT_EQ(Status(), "") << "at once";
  Repaint();
  f.Sheet.AfterPaint();
  EXPECT_EQ(Status(), ToUtf8(WallHoverText(0)));
  f.Rshitsumei.SetChecked(true);
  Repaint();
  f.Sheet.AfterPaint();
  EXPECT_EQ(Status(), "");
}

}  // namespace
