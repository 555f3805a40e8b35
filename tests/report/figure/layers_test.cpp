// The layers of the plan figure: areas, floor diaphragms, foundations, walls, columns,
// texts and centre markers.
#include "figure_fixture.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

#include "model/palette.h"

namespace {

using plat::DisplayOp;
using plat::DisplayOpKind;

// Positional shorthand for an area record, with both corners in grid coordinates. Fields it
// doesn't name keep their defaults, so a test that needs another field has to set it on the record
// afterwards.
RoofFloorRectRecord Rect(int x1, int y1, int x2, int y2, int type, double extraLoad = 0) {
  return RoofFloorRectRecord{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .type = type,
                             .extraLoad = extraLoad};
}

// ---- Areas and four-division lines ----

TEST_F(FigureTest, EavesAndLargestRectanglesShowWhereTheMethodAndFigureAskForThem) {
  // Types 10 and 6 stand for the eaves and the largest rectangle. A label is the record's place in
  // its list, counted from 1, then its type in brackets, so these two read "1(10)" and "2(6)".
  AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0], Rect(1, 1, 4, 4, 10));
  AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0], Rect(2, 2, 3, 3, 6));
  // Draws the figure afresh on every call, so a change to a global setting between two
  // expectations takes effect without any further step.
  const auto labelled = [this](int type, std::u16string_view label) {
    return CountTexts(Draw(type), label);
  };
  EXPECT_EQ(labelled(FigureGravity, u"1(10)"), 0u) << "eaves only under the building law";
  gRequiredStrengthMethod = ReqBuildingLaw;
  EXPECT_EQ(labelled(FigureGravity, u"1(10)"), 1u);
  EXPECT_EQ(labelled(FigureGravity, u"2(6)"), 1u);
  EXPECT_EQ(labelled(FigurePlan, u"2(6)"), 0u);
  // On the plan figure the largest rectangle leaves no trace: one filled rectangle, the eaves.
  const plat::DisplayList plan = Draw(FigurePlan);
  // The mask pen picks out the filled areas. Ops returns pointers to operations, so the display
  // list is kept in a named variable for as long as they are read; CountOps and CountTexts give
  // plain numbers and can take a temporary list.
  const auto masked = Ops(plan, [](const DisplayOp& op) {
    return op.pen.mode == plat::PenMode::Mask;
  });
  ASSERT_EQ(masked.size(), 1u);
  // The fill table is indexed by area type, hence entry 10 for the eaves and not the record's
  // place in the list.
  EXPECT_EQ(masked[0]->pen.color, gRoofFloorFillColours[10]);
  // Eaves triangles alike.
  AppendRecord(gRoofFloorTris[0][0], gRoofFloorTriCount[0][0],
               RoofFloorTriRecord{.x1 = 5, .y1 = 1, .x2 = 7, .y2 = 1, .x3 = 5, .y3 = 3, .type = 13});
  // Triangles are numbered in their own list: two rectangles already exist, yet the first triangle
  // is still labelled 1.
  EXPECT_EQ(labelled(FigureGravity, u"1(13)"), 1u);
  gRequiredStrengthMethod = ReqStrengthTable;
  EXPECT_EQ(labelled(FigureGravity, u"1(13)"), 0u);
  const plat::DisplayList withoutEaves = Draw(FigurePlan);
  // No wall or foundation is entered here, so the eaves triangle is the one source of polygons,
  // and a count of 0 shows that leaving the building law removed it.
  EXPECT_EQ(OfKind(withoutEaves, DisplayOpKind::Polygon).size(), 0u);
}

TEST_F(FigureTest, RectanglesAreDrawnAlikeFromEitherCornerWithTheirLoads) {
  AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0], Rect(1, 1, 4, 3, 0, 250));
  const plat::DisplayList forwards = Draw(FigureRequiredStrength);
  // Overwrites the same record with its corners exchanged; the count stays 1, so both drawings
  // hold a single area.
  gRoofFloorRects[0][0][0] = Rect(4, 3, 1, 1, 0, 250);
  const plat::DisplayList backwards = Draw(FigureRequiredStrength);
  // The area is taken as the last rectangle drawn, whatever frames come before it. Anything new
  // that draws a rectangle after the areas would make back() pick the wrong one.
  const auto boxes = OfKind(forwards, DisplayOpKind::Rectangle);
  const auto again = OfKind(backwards, DisplayOpKind::Rectangle);
  ASSERT_EQ(boxes.size(), again.size());
  // One coordinate from each corner is enough to notice an exchange: without sorted corners the
  // left edge and the bottom edge would come out as the opposite ones.
  EXPECT_EQ(boxes.back()->points[0].x, again.back()->points[0].x);
  EXPECT_EQ(boxes.back()->points[1].y, again.back()->points[1].y);
  EXPECT_EQ(boxes.back()->pen.width, 6) << "trunc(u) on the small figure";
  EXPECT_EQ(Texts(forwards, u"+ 250N/㎡").size(), 1u);
  // A zero extra load must leave no text at all, not "+ 0N/㎡", so the check looks for any text
  // starting with a plus sign.
  gRoofFloorRects[0][0][0].extraLoad = 0;
  EXPECT_EQ(CountOps(Draw(FigureRequiredStrength), [](const DisplayOp& op) {
              return op.kind == DisplayOpKind::Text && op.text.starts_with(u"+");
            }),
            0u);
}

TEST_F(FigureTest, FourDivisionLinesFollowTheMethodAndNeedAnArea) {
  // Both axes get the positions 1, 2, 4 and 5: the ends of a 4 m span and its quarter points, 1 +
  // 4/4 = 2 and 5 − 4/4 = 4. They are set by hand to agree with the area Rect(1, 1, 5, 5) added
  // below; changing one means changing the other.
  gStoreyLoad74[0][0] = 1, gStoreyLoad77[0][0] = 5, gStoreyLoad75[0][0] = 2;
  gStoreyLoad76[0][0] = 4, gStoreyLoad70[0][0] = 1, gStoreyLoad73[0][0] = 5;
  gStoreyLoad71[0][0] = 2, gStoreyLoad72[0][0] = 4;
  // The exclusive-or pen mode is what tells the division lines from the other strokes of these
  // figures.
  const auto xorLines = [this](int type) {
    return CountOps(Draw(type),
                    [](const DisplayOp& op) { return op.pen.mode == plat::PenMode::Xor; });
  };
  // The positions are already filled in at this point, so the missing area alone is what
  // suppresses the lines.
  EXPECT_EQ(xorLines(FigureWallQuantity), 0u) << "no area, no lines";
  AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0], Rect(1, 1, 5, 5, 0));
  EXPECT_EQ(xorLines(FigureWallQuantity), 4u) << "always on the wall-quantity figure";
  EXPECT_EQ(xorLines(FigurePlan), 0u) << "the eccentricity method";
  // Both settings are needed for the plan and gravity figures. The balance method then stays at
  // four-division to the end of the test, so the later changes of result come from the diagnosis
  // method alone.
  gDiagnosisMethod = MethodGeneral;
  gBalanceMethod = BalanceFourDivision;
  EXPECT_EQ(xorLines(FigurePlan), 4u);
  EXPECT_EQ(xorLines(FigureGravity), 4u);
  // The quarter lines: across the box (4 m) at its quarters, 2 m apart (127.5 units a metre).
  const plat::DisplayList plan = Draw(FigurePlan);
  const auto lines = Ops(plan, [](const DisplayOp& op) { return op.pen.mode == plat::PenMode::Xor; });
  ASSERT_EQ(lines.size(), 4u);
  // The checks rely on the drawing order: first the two horizontal lines, the one higher on the
  // page leading, then the two vertical ones, the left one leading.
  EXPECT_EQ(lines[0]->points[0].y, lines[0]->points[1].y);
  EXPECT_NEAR(lines[0]->points[1].x - lines[0]->points[0].x, 510, 1);
  EXPECT_NEAR(lines[1]->points[0].y - lines[0]->points[0].y, 255, 1);
  EXPECT_EQ(lines[2]->points[0].x, lines[2]->points[1].x);
  EXPECT_NEAR(lines[2]->points[1].y - lines[2]->points[0].y, 510, 1);
  EXPECT_NEAR(lines[3]->points[0].x - lines[2]->points[0].x, 255, 1);
  // The precise methods draw them on the wall-quantity figure only; the verification method too.
  gDiagnosisMethod = MethodPrecise1;
  EXPECT_EQ(xorLines(FigurePlan), 0u);
  EXPECT_EQ(xorLines(FigureRequiredStrength), 0u);
  gDiagnosisMethod = MethodNewVerification;
  EXPECT_EQ(xorLines(FigureRequiredStrength), 4u);
}

TEST_F(FigureTest, FloorDiaphragmsSplitTheirCode) {
  // One code carries two parts: 70 appears as "6-2" in the label, after the record number 1. The
  // hatching follows the floor make-up, while the outline colour comes from the hiuchi table.
  AppendRecord(gFloorSpecRects[0][0], gFloorSpecRectCount[0][0],
               FloorSpecRectRecord{.x1 = 1, .y1 = 1, .x2 = 3, .y2 = 3, .code = 70});
  AppendRecord(gFloorSpecTris[0][0], gFloorSpecTriCount[0][0],
               FloorSpecTriRecord{.x1 = 4, .y1 = 1, .x2 = 6, .y2 = 1, .x3 = 4, .y3 = 3,
                                  .code = 9999});  // out of every table: kept to the last rows
  const plat::DisplayList figure = Draw(FigureFloorRating);
  const auto label = Texts(figure, u"1(6-2)");
  ASSERT_EQ(label.size(), 1u);
  const auto box = OfKind(figure, DisplayOpKind::Rectangle).back();
  EXPECT_EQ(box->brush.color(), 0xFF99FFu);
  EXPECT_EQ(box->brush.style(), plat::BrushStyle::DiagCross);
  EXPECT_EQ(box->pen.color, 0x6464FFu);
  const auto triangle = OfKind(figure, DisplayOpKind::Polygon);
  ASSERT_EQ(triangle.size(), 1u);
  // Entry 14 is the last row of the hiuchi table: a code far too large is clamped to the end
  // instead of reading past it.
  EXPECT_EQ(triangle[0]->pen.color, gHiuchiSpecColours[14]);
  // Floor make-ups 1 to 12 are cross-hatched diagonally, 13 to 16 upright, 0 not at all.
  for (const auto& [makeUp, style] : {std::pair{12, plat::BrushStyle::DiagCross},
                                    std::pair{13, plat::BrushStyle::Cross},
                                    std::pair{16, plat::BrushStyle::Cross},
                                    std::pair{1, plat::BrushStyle::DiagCross},
                                    std::pair{0, plat::BrushStyle::Clear}}) {
    // Codes from 0 to 16 are a make-up with nothing else added, so the loop can write the make-up
    // straight into the code. The values 12 and 13 lie on either side of the change of hatching.
    gFloorSpecRects[0][0][0].code = makeUp;
    const plat::DisplayList hatched = Draw(FigureFloorRating);
    EXPECT_EQ(OfKind(hatched, DisplayOpKind::Rectangle).back()->brush.style(), style) << makeUp;
  }
}

// ---- Foundations ----

TEST_F(FigureTest, FoundationBandsLieUnderWallsWithStrengthAndReachBeyondThem) {
  Grid(5, 5, 1.0);  // k = 20 mm per metre = 204 units, a band 0.18 m = 36.72 units beyond
  AddWall(0, 1, 1, 3, 1);
  AddWall(0, 1, 1, 1, 3);
  AddWall(0, 3, 1, 3, 3);  // no strength
  // Results are matched to walls by index, in the order of the AddWall calls. A wall along X needs
  // strength in X and one along Y strength in Y before it gets a band; the third wall has neither
  // and adds nothing.
  gWallResults[0][0][0].strengthX[0] = 4;
  gWallResults[0][0][1].strengthY[0] = 4;
  // The class counts from 0, so 2 means class III and label K3. The first wall is left at 0, which
  // gives K1.
  gWallResults[0][0][1].foundationClass = 2;
  AppendRecord(gFoundations[0][0], gFoundationCount[0][0],
               FoundationRecord{.x1 = 1, .y1 = 3, .x2 = 3, .y2 = 3, .type = 1});
  const plat::DisplayList figure = Draw(FigureFoundation);
  const auto bands = OfKind(figure, DisplayOpKind::Polygon);
  // Later polygons cover earlier ones, so this order decides which class stays visible where bands
  // cross, as they do at the corner (1, 1).
  ASSERT_EQ(bands.size(), 3u) << "class III first, then the foundation of class II, then class I";
  EXPECT_EQ(bands[0]->brush.color(), gFoundationColours[2]);
  // Entered foundations use the colours after the three wall classes: type 1 is found at 3 + 1 = 4
  // and is labelled K2.
  EXPECT_EQ(bands[1]->brush.color(), gFoundationColours[4]);
  EXPECT_EQ(bands[2]->brush.color(), gFoundationColours[0]);
  // Only x is used: 204 + 170 + 204 = 578, so the band should start near 578 − 36.72 = 541.3 and
  // be 408 + 73.4 = 481.4 units wide.
  const plat::Point p1 = {204 + 170 + 204, 0};  // grid line 1: E + 25u + 1 m
  int left = bands[2]->points[0].x, right = left;
  // Takes the extremes over all corners, so the test doesn't depend on the corner at which the
  // polygon starts or on its direction.
  for (const plat::Point& p : bands[2]->points) left = std::min(left, p.x), right = std::max(right, p.x);
  EXPECT_NEAR(left, p1.x - 36.72, 2);
  EXPECT_NEAR(right - left, 2 * 204 + 2 * 36.72, 2);
  const auto vertical = Texts(figure, u"K3");
  ASSERT_EQ(vertical.size(), 1u + 2u) << "the wall's label and two swatches";
  // Element 0 is the label on the wall, because the swatches come later in the list. Escapement is
  // in tenths of a degree, anticlockwise, so 900 is a quarter turn.
  EXPECT_EQ(vertical[0]->font.log.escapement, 900) << "reads upwards along the wall";
  EXPECT_EQ(vertical[0]->brush.style(), plat::BrushStyle::Clear) << "transparent on its band";
  const auto entered = Texts(figure, u"K2");
  ASSERT_EQ(entered.size(), 1u + 2u);
  EXPECT_EQ(entered[0]->brush.style(), plat::BrushStyle::Solid) << "an entered foundation's on white";
  EXPECT_EQ(entered[0]->brush.color(), gPaperColour);
  // The swatches, as tall as a band, at 150..160 mm.
  const auto swatches = Ops(figure, [](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Rectangle && op.points[0].x == 1530;
  });
  ASSERT_EQ(swatches.size(), 6u);
  EXPECT_EQ(swatches[0]->points[1].x, 1632);
  EXPECT_NEAR(swatches[0]->points[1].y - swatches[0]->points[0].y, 2 * 0.18 * 204, 1);
  // The plan figure draws the bands under the walls, without labels.
  const plat::DisplayList plan = Draw(FigurePlan);
  EXPECT_TRUE(Texts(plan, u"K1").empty());
  EXPECT_EQ(Ops(plan, [](const DisplayOp& op) {
              return op.kind == DisplayOpKind::Polygon &&
                     op.brush.color() == gFoundationColours[0];
            }).size(),
            1u);
}

TEST_F(FigureTest, AFallingWallTurnsItsFoundationLabel) {
  Grid(5, 5, 1.0);
  // Page y grows with grid y, so a wall from (1, 1) to (3, 3) runs down to the right, and its
  // label must turn clockwise by 45°, which is −450.
  AddWall(0, 1, 1, 3, 3);
  gWallResults[0][0][0].strengthX[0] = 1;
  const plat::DisplayList figure = Draw(FigureFoundation);
  const auto label = Texts(figure, u"K1");
  ASSERT_FALSE(label.empty());
  EXPECT_EQ(label[0]->font.log.escapement, -450);
}

// The bands under walls belong to the ground storey: the plan and rigidity figures of an upper
// storey show none, neither under its own walls nor under those of the storey below.
TEST_F(FigureTest, FoundationBandsLieUnderTheGroundStoreyAlone) {
  // Raises the top floor so that storeys 1 and 2 exist. Their walls get strength as well;
  // otherwise a missing band could be put down to weak walls instead of to the storey.
  gTopFloor[0] = 2;
  AddWall(0, 1, 1, 3, 1);
  gWallResults[0][0][0].strengthX[0] = 4;
  for (int storey : {1, 2}) {
    AddWall(storey, 1, 3, 3, 3);
    gWallResults[0][storey][0].strengthX[0] = 4;
  }
  const auto bands = [this](int type, int storey) {
    const plat::DisplayList figure = Draw(type, storey);
    return CountOps(figure, [](const DisplayOp& op) {
      // The first three colours are the wall classes; entered foundations come after them and are
      // left out of this count. The clear pen further separates these bands from the outlined wall
      // polygons.
      const auto underWalls = gFoundationColours.first<3>();
      return op.kind == DisplayOpKind::Polygon && op.pen.style == plat::PenStyle::Clear &&
             std::ranges::find(underWalls, op.brush.color()) != underWalls.end();
    });
  };
  for (int type : {FigurePlan, FigureRigidity}) {
    EXPECT_EQ(bands(type, 0), 1u) << type;
    EXPECT_EQ(bands(type, 1), 0u) << type;
    EXPECT_EQ(bands(type, 2), 0u) << type;
  }
}

// ---- Walls ----

TEST_F(FigureTest, WallBandsShowDeteriorationAndRetrofitMarks) {
  AddWall(0, 1, 1, 3, 1);
  // One change bit and two caution bits are set, three marks in all. They make up the three 3s in
  // the sum quoted below, once cautions are counted.
  gWallResults[0][0][0].RetrofitChangeFlags = 0x02;
  gWallResults[0][0][0].RetrofitCautionFlags = 0x05;
  const auto band = [this] {
    const plat::DisplayList figure = Draw(FigurePlan);
    // A pen 2 wide marks the wall's own polygon. The result is indexed without a check, so this
    // helper needs a wall on the current plan.
    return Ops(figure, [](const DisplayOp& op) {
      return op.kind == DisplayOpKind::Polygon && op.pen.width == 2;
    })[0]->brush.color();
  };
  EXPECT_EQ(band(), 0xFFFF40u) << "the existing state counts no cautions";
  // Walls, counts and results are all indexed by plan first, so the switch to plan 1 needs the
  // three copies that follow, or there would be no wall to draw.
  gCurrentPlan = 1;
  gWalls[1][0][0] = gWalls[0][0][0];
  gWallCount[1][0] = 1;
  gWallResults[1][0][0] = gWallResults[0][0][0];
  EXPECT_EQ(band(), 0xFF9B9Bu) << "2 + 3 + 3 + 3";
  gWalls[1][0][0].deterioration = DeteriorationFull;
  gWallResults[1][0][0].RetrofitChangeFlags = 0;
  EXPECT_EQ(band(), 0x4040FFu);
  // Code 1 in all four element fields means 不明. Deterioration is still full from the step before,
  // so this also shows that the colour for unknown elements takes precedence over it.
  gWalls[1][0][0].brace = gWalls[1][0][0].clayWall = 1;
  gWalls[1][0][0].boardLeft = gWalls[1][0][0].boardRight = 1;
  EXPECT_EQ(band(), 0xF0C8F0u) << "every element 不明";
}

TEST_F(FigureTest, OpeningSymbolsTakeTheColoursOfOutlineOrPartition) {
  WallRecord& window = AddWall(0, 1, 1, 3, 1);
  window.opening = WallWindow;
  window.fitting = 1;
  // The type code selects both the symbol colour and the outline colour. A wall left at type 0 has
  // its symbols in 0x55002B, which is why that colour must be absent here.
  gWallResults[0][0][0].wallTypeCode = 10;  // a partition
  const plat::DisplayList figure = Draw(FigurePlan);
  const auto lines = [&figure](plat::Color colour) {
    return Ops(figure, [colour](const DisplayOp& op) {
             return op.kind == DisplayOpKind::Line && op.pen.color == colour;
           }).size();
  };
  EXPECT_EQ(lines(0x004055), 3u) << "two sashes and the tick";
  EXPECT_EQ(lines(0x55002B), 0u);
  EXPECT_EQ(lines(gWallOutlineColours[4 + 1]), 4u) << "outline pair and two jambs";

  // A solid wall with a fitting symbol keeps its band alone.
  gWalls[0][0][0].opening = WallSolid;
  gWallResults[0][0][0].wallTypeCode = 0;
  const size_t withWall = Draw(FigurePlan).ops.size();
  gWallCount[0][0] = 0;
  EXPECT_EQ(withWall, Draw(FigurePlan).ops.size() + 1);
}

TEST_F(FigureTest, EverySymbolStaysNearItsWallWhateverItsDirection) {
  // Every fitting on a window and a door, along X and Y and in both directions, flipped and not.
  const GridPoint ends[4][2] = {{{2, 2}, {5, 2}}, {{5, 4}, {2, 4}}, {{7, 2}, {7, 5}},
                                {{9, 5}, {9, 2}}};
  for (int fitting = 0; fitting < kFittingSymbols; ++fitting) {
    // Resets the elements for each fitting, so that a failure names the fitting that caused it and
    // earlier walls don't add up.
    ClearElementCounts();
    for (int e = 0; e < 4; ++e) {
      WallRecord& w = AddWall(0, ends[e][0].x, ends[e][0].y, ends[e][1].x, ends[e][1].y);
      // Ends 0 and 2 become windows, 1 and 3 doors. The downward window is flipped in and out, the
      // upward door left and right, so each fitting goes through both openings and both flips in
      // one drawing.
      w.opening = e % 2 ? WallDoor : WallWindow;
      w.fitting = fitting;
      w.flipInOut = e == 2;
      w.flipLeftRight = e == 3;
      w.wingStart = 0.5;
    }
    const plat::DisplayList figure = Draw(FigurePlan);
    // Starts at the first polygon, since the grid and its labels may lie outside the limits.
    // Everything drawn from there on is checked, so a new layer after the walls must respect the
    // same limits.
    const auto first = std::find_if(figure.ops.begin(), figure.ops.end(), [](const DisplayOp& op) {
      return op.kind == DisplayOpKind::Polygon;
    });
    ASSERT_NE(first, figure.ops.end());
    // k = 127.5: walls between 2 and 9 m across and 2 and 5 m down, leaves of up to 2.5 m.
    for (auto op = first; op != figure.ops.end(); ++op) {
      for (const plat::Point& p : op->points) {
        // In numbers, x must stay within 382.5 to 1938 and y within 178.5 to 1224: the walls'
        // extent plus 2.6 m, or 331.5 units, on each side. That leaves 0.1 m to spare over the
        // longest leaf.
        EXPECT_GE(p.x, 459 + 2 * 127.5 - 2.6 * 127.5) << fitting;
        EXPECT_LE(p.x, 459 + 9 * 127.5 + 2.6 * 127.5) << fitting;
        EXPECT_GE(p.y, 1785 - 10 * 127.5 - 2.6 * 127.5) << fitting;
        EXPECT_LE(p.y, 1785 - 7 * 127.5 + 2.6 * 127.5) << fitting;
      }
    }
  }
}

// A door of 3 m on Y line 2 (page y 510) from X 2 to X 5 (page x 714 to 1096.5); d = 7.65.
// 片開き: a leaf of λ = 382.5 − 2d = 367.2 hinged d in from the end V and d off the wall, its tip
// λ·sin 60° + d off the middle on the −P side, and the short arc between the tip and S − P·d·n̂.
// Entered the other way, the symbol turns about the middle; 左右 moves the hinge to the start,
// 内外 the leaf to the other face. The simple door sign's centre line is built on â.
TEST_F(FigureTest, DoorSymbolsTurnWithTheWallAndItsFlips) {
  using plat::Point;
  // For the first case the hinge is at 1096.5 − 7.65 = 1088.85. At 60° the leaf covers half its
  // length along the wall, 183.6, so the tip is at x 905.25, the wall's middle. The arc's box is a
  // square round the hinge with half side about λ. The short stroke at x 906 is the tick across
  // the middle, 2d = 15.3 to each side.
  struct Case {
    const char* what;
    int x1, x2, fitting, flipInOut, flipLeftRight;
    std::vector<std::vector<Point>> lines;  // among the symbol strokes
    std::vector<Point> arc;                 // box corners, start, end; empty: no arc
  } cases[] = {
      {"entered rightwards", 2, 5, 5, 0, 0,
       {{{906, 185}, {1089, 503}}, {{906, 495}, {906, 526}}},
       {{722, 136}, {1458, 871}, {906, 185}, {715, 503}}},
      {"entered leftwards: turned by 180°", 5, 2, 5, 0, 0,
       {{{906, 836}, {722, 518}}},
       {{355, 151}, {1090, 886}, {906, 836}, {1097, 518}}},
      {"左右: the hinge at the start", 2, 5, 5, 0, 1,
       {{{906, 185}, {722, 503}}},
       {{355, 136}, {1090, 871}, {1097, 503}, {906, 185}}},
      {"内外: the other face", 2, 5, 5, 1, 0,
       {{{906, 836}, {1089, 518}}},
       {{722, 151}, {1458, 886}, {715, 518}, {906, 836}}},
      {"simple 戸 entered rightwards: d short of both ends", 2, 5, 0, 0, 0,
       {{{722, 511}, {1089, 511}}, {{906, 495}, {906, 526}}},
       {}},
      {"simple 戸 entered leftwards: d beyond both ends", 5, 2, 0, 0, 0,
       {{{1105, 511}, {707, 511}}, {{906, 495}, {906, 526}}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearElementCounts();
    WallRecord& w = AddWall(0, c.x1, 2, c.x2, 2);
    w.opening = WallDoor;
    w.fitting = c.fitting;
    w.flipInOut = c.flipInOut;
    w.flipLeftRight = c.flipLeftRight;
    const plat::DisplayList figure = Draw(FigurePlan);
    // Compares exact page units and also the order of the points, so a stroke drawn from its other
    // end doesn't match. The four-iterator form of std::equal makes lists of different length
    // unequal.
    const auto same = [](const std::vector<Point>& a, const std::vector<Point>& b) {
      return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                        [](Point p, Point q) { return p.x == q.x && p.y == q.y; });
    };
    const auto symbols = [&figure](DisplayOpKind kind) {
      return Ops(figure, [kind](const DisplayOp& op) {
        return op.kind == kind && op.pen.color == 0x55002B;
      });
    };
    const auto lines = symbols(DisplayOpKind::Line);
    // The listed strokes must be present, but extra ones aren't reported. Arcs are stricter:
    // exactly one, or none where the case gives no arc.
    for (const auto& line : c.lines)
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                              [&](const DisplayOp* op) { return same(op->points, line); }))
          << "no stroke " << line[0].x << "," << line[0].y << " → " << line[1].x << ","
          << line[1].y;
    const auto arcs = symbols(DisplayOpKind::Arc);
    ASSERT_EQ(arcs.size(), c.arc.empty() ? 0u : 1u);
    if (!c.arc.empty()) {
      EXPECT_TRUE(same(arcs[0]->points, c.arc));
    }
  }
}

TEST_F(FigureTest, WallMarksAndLabels) {
  WallRecord& w = AddWall(0, 1, 1, 3, 1);
  // The label is read in the order left board, brace, right board: P1, then B3 with W for the
  // crossed pair, then G1. The second wall has no left board, so its label starts with B2, and the
  // star marks the nailed end.
  w.boardLeft = 3, w.brace = 5, w.braceEnd = BraceEnd20, w.braceDirection = BraceCross;
  w.boardRight = 21;
  gWallResults[0][0][0].reducedStrength[0] = 4.5;
  gWallResults[0][0][0].RetrofitWallNumber = 3;
  WallRecord& nailed = AddWall(0, 1, 3, 1, 6);
  nailed.brace = 4, nailed.braceEnd = BraceEndNailed, nailed.braceDirection = BraceOneWay;
  nailed.boardRight = 9;
  plat::DisplayList figure = Draw(FigurePlan);
  ASSERT_EQ(Texts(figure, u"P1B3WG1").size(), 1u);
  EXPECT_EQ(Texts(figure, u"[ 3]").size(), 1u);
  EXPECT_EQ(Texts(figure, u" 4.50").size(), 1u);
  const auto upright = Texts(figure, u"B2*HB");
  ASSERT_EQ(upright.size(), 1u);
  EXPECT_EQ(upright[0]->font.log.escapement, 900);
  // The second wall's strength was left at 0, so no upright text of the value's height may contain
  // a decimal point.
  EXPECT_TRUE(Ops(figure, [](const DisplayOp& op) {
                return op.kind == DisplayOpKind::Text && op.text.find(u'.') != std::u16string::npos &&
                       op.font.log.escapement == 900 && op.font.log.height == 20;
              }).empty())
      << "no value where the strength is 0";
  // Gives the width of the first line in that colour, or 0 if there is none, so a missing board
  // stroke fails as a wrong width instead of reading an empty list.
  const auto width = [&figure](plat::Color colour) {
    const auto lines = Ops(figure, [colour](const DisplayOp& op) {
      return op.kind == DisplayOpKind::Line && op.pen.color == colour;
    });
    return lines.empty() ? 0 : lines[0]->pen.width;
  };
  EXPECT_EQ(width(gBoardColours[3]), 3) << "P1, 5.2 kN/m";
  EXPECT_EQ(width(gBoardColours[9]), 2) << "HB, 3.9 kN/m";
  EXPECT_EQ(width(gBoardColours[21]), 1) << "G1, 2.6 kN/m";
  // The fill colour tells the two braces apart. A crossed brace is drawn as two triangles and a
  // one-way brace as one, so the counts check the direction as well as the colour.
  const auto braces = [&figure](plat::Color colour) {
    return Ops(figure, [colour](const DisplayOp& op) {
             return op.kind == DisplayOpKind::Polygon && op.brush.color() == colour;
           }).size();
  };
  EXPECT_EQ(braces(gBraceColours[4]), 2u) << "45x90 at 2.0: two triangles meeting in the middle";
  EXPECT_EQ(braces(0xB5E4F4), 1u) << "a nailed 30x90 one way";

  // The general method leaves the element code off an opening, and all labels on 無開口壁率.
  w.opening = WallWindow;
  gDiagnosisMethod = MethodGeneral;
  figure = Draw(FigurePlan);
  EXPECT_TRUE(Texts(figure, u"P1B3WG1").empty());
  EXPECT_EQ(Texts(figure, u"[ 3]").size(), 1u);
  // The retrofit number survived the window under the general method, so its disappearance here is
  // due to this setting.
  gOtherElementsBasis = 1;
  EXPECT_EQ(CountTexts(Draw(FigurePlan), u"[ 3]"), 0u);
}

// ---- Columns ----

struct ColumnCase {
  // The method decides which result counts: 1 reads the pull-out force, 0 the N value. With 2 the
  // N value 1.2 gives the same fill as under method 0, in spite of the force of 9. The pair 3.44
  // and 3.45 straddles a class limit.
  int method;
  double pullOut, nValue;
  plat::Color fill;
  std::u16string_view mark;
};

TEST_F(FigureTest, ColumnsAreFilledAndMarkedByTheirJointClass) {
  const ColumnCase cases[] = {
      {1, 3.44, 0, 0xF6CF6D, u"(ろ)"}, {1, 3.45, 0, 0x9CCA82, u"(は)"},
      {1, 0, 0, 0xFFFFFF, u"(い)"},    {1, 40, 0, 0x969696, u"(×)"},
      {0, 0, 0.65, 0xF6CF6D, u"(ろ)"}, {0, 0, 1.2, 0x99FFCE, u"(に)"},
      {2, 9, 1.2, 0x99FFCE, u""},
  };
  AddColumn(0, 2, 2);
  for (const ColumnCase& c : cases) {
    gColumnHardwareMethod = c.method;
    gColumnResults[0][0][0].ToX = c.pullOut;
    gColumnResults[0][0][0].NY = c.nValue;
    const plat::DisplayList figure = Draw(FigurePlan);
    const auto square = Ops(figure, [](const DisplayOp& op) {
      return op.kind == DisplayOpKind::Rectangle && op.pen.width == 2;
    });
    ASSERT_EQ(square.size(), 1u);
    EXPECT_EQ(square[0]->brush.color(), c.fill) << c.method << " " << c.pullOut;
    if (!c.mark.empty()) {
      EXPECT_EQ(Texts(figure, c.mark).size(), 1u) << c.pullOut;
    }
    // A column must not carry the mark of a neighbouring class as well as its own. Where a case
    // expects no mark, all four of these have to be absent.
    for (std::u16string_view mark : {u"(い)", u"(ろ)", u"(は)", u"(に)"}) {
      if (c.mark != mark) {
        EXPECT_TRUE(Texts(figure, mark).empty()) << c.pullOut;
      }
    }
  }
}

TEST_F(FigureTest, ColumnRingsMarksAndNumbers) {
  ColumnRecord& c = AddColumn(0, 2, 2);
  c.sectionX = 0, c.sectionY = 3, c.kind = ColumnThrough23, c.hardware = HardwareOver3kN;
  // The order list holds record indices: place 0 names record 0, which is therefore numbered 1,
  // padded to three characters.
  gColumnOrder[0][0][0] = 0;
  // The node code is stored by grid position, so the indices [2][2] must match the column's own
  // point. It is what makes this a corner column and adds the inner square.
  gGridNodeCodes[0][0][2][2] = -20;
  plat::DisplayList figure = Draw(FigurePlan);
  const auto square = Ops(figure, [](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Rectangle && op.pen.width == 9;
  });
  ASSERT_EQ(square.size(), 1u);
  EXPECT_EQ(square[0]->pen.color, 0x9C0A53u) << "given in Y only: section class 2";
  const auto rings = OfKind(figure, DisplayOpKind::Ellipse);
  EXPECT_EQ(std::count_if(rings.begin(), rings.end(),
                          [](const DisplayOp* op) { return op->brush.color() == 0x28DAFF; }),
            1);
  const auto circle = OfKind(figure, DisplayOpKind::Arc);
  ASSERT_EQ(circle.size(), 1u);
  EXPECT_EQ(circle[0]->pen.style, plat::PenStyle::Dot) << "a through column of storeys 2 and 3";
  EXPECT_EQ(Texts(figure, u"  1").size(), 1u);
  EXPECT_EQ(Ops(figure, [](const DisplayOp& op) {
              return op.kind == DisplayOpKind::Rectangle && op.pen.width == 1 &&
                     op.pen.color == 0;
            }).size(),
            1u)
      << "the corner column's inner square";
  // Two causes are combined here: the rigidity figure drops the number, and with the N value
  // switched off the joint mark has to go too.
  gShowColumnNValue = 0;
  figure = Draw(FigureRigidity);
  EXPECT_TRUE(Texts(figure, u"  1").empty()) << "no numbers on the rigidity figure";
  EXPECT_TRUE(Texts(figure, u"(い)").empty());
}

// The numbers follow the report's column order (ascending X, equal X by descending Y), which the
// calculation leaves in gColumnOrder, not the order in which the columns were entered. At
// k = 127.5 a number stands 0.06k + 3u left of and 0.06k + 2u above its column's point.
TEST_F(FigureTest, ColumnNumbersFollowTheReportsColumnOrder) {
  AddColumn(0, 4, 2);  // (969, 510)
  AddColumn(0, 2, 2);  // (714, 510)
  AddColumn(0, 2, 5);  // (714, 892.5)
  // Place 0 names record 2 at (2, 5), place 1 record 1 and place 2 record 0. For number 1 that
  // gives x = 714 − 7.65 − 30.6 = 675.75 and y = 892.5 − 7.65 − 20.4 = 864.45, both cut to whole
  // units.
  const int order[3] = {2, 1, 0};
  std::copy(order, order + 3, gColumnOrder[0][0]);
  const plat::DisplayList figure = Draw(FigurePlan);
  for (const auto& [number, x, y] : {std::tuple{u"  1", 675, 864}, std::tuple{u"  2", 675, 481},
                                     std::tuple{u"  3", 930, 481}}) {
    const auto text = Texts(figure, number);
    ASSERT_EQ(text.size(), 1u) << x << " " << y;
    EXPECT_EQ(text[0]->points[0].x, x);
    EXPECT_EQ(text[0]->points[0].y, y);
  }
}

// ---- Texts, free lines and centres ----

TEST_F(FigureTest, NorthArrowVerticalTextAndFreeLines) {
  // The first character selects the kind of text: a star makes a north arrow turned by the number
  // after it, and an at sign makes vertical writing. Neither prefix is printed.
  AppendRecord(gTexts[0][0], gTextCount[0][0],
               TextRecord{.x1 = 4, .y1 = 4, .x2 = 4, .y2 = 4, .text = u"*90"});
  AppendRecord(gTexts[0][0], gTextCount[0][0],
               TextRecord{.x1 = 2, .y1 = 2, .x2 = 4, .y2 = 2, .text = u"@和室"});
  AppendRecord(gFreeLines[0][0], gFreeLineCount[0][0],
               FreeLineRecord{.x1 = 1, .y1 = 1, .x2 = 3, .y2 = 1, .offsetX1 = 0.5,
                              .style = LineThick, .color = 0x00FF00});
  const plat::DisplayList figure = Draw(FigurePlan);  // k = 1530 / 12 = 127.5
  const int cx = 459 + 4 * 127.5, cy = 1785 - 8 * 127.5;
  const auto north = Texts(figure, u"北");
  ASSERT_EQ(north.size(), 1u);
  EXPECT_LT(north[0]->points[0].x, cx - 63) << "beyond the tip, to the left";
  const auto vertical = Texts(figure, u"和室");
  ASSERT_EQ(vertical.size(), 1u);
  // In Windows, a face name beginning with an at sign selects the font for vertical writing, whose
  // characters lie on their side; turning the text by −90° stands them upright and runs the line
  // downwards.
  EXPECT_EQ(vertical[0]->font.log.faceName, u"@ＭＳ ゴシック");
  EXPECT_EQ(vertical[0]->font.log.escapement, -900);
  EXPECT_EQ(vertical[0]->points[0].x, (714 + 969) / 2 + 15) << "1.5u right of the centre";
  const auto line = Ops(figure, [](const DisplayOp& op) { return op.pen.color == 0x00FF00; });
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0]->pen.width, 10);
  // The grid offset 127.5 and the shift 63.75 are each cut to whole units before adding, which
  // gives 649. Adding first would give 650.25 and so 650.
  EXPECT_EQ(line[0]->points[0].x, 459 + 127 + 63) << "half a metre to the right";
  (void)cy;
}

TEST_F(FigureTest, CentreMarkersAndTheRangeOfEccentricity) {
  gOriginLineX = 0, gOriginLineY = 12;
  gGravityCentreX[0][0] = 2, gGravityCentreY[0][0] = 2;
  gWallTotals01[0][0][0] = 4, gWallTotals02[0][0][0] = 3;
  // These two are the radii: 2 gives a half height of 0.15 × 2 = 0.3 m and 4 a half width of 0.15
  // × 4 = 0.6 m, a box of about 102 by 51 units. Different values make a swap of the axes visible.
  gWallTotals19[0][0][0] = 2, gWallTotals20[0][0][0] = 4;
  plat::DisplayList figure = Draw(FigureRigidity);
  const auto range = Ops(figure, [](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Rectangle && op.pen.style == plat::PenStyle::DashDotDot;
  });
  ASSERT_EQ(range.size(), 1u);
  // Half width 0.15 rey, half height 0.15 rex, in metres at 85 units per metre (1020 / 12).
  EXPECT_NEAR(range[0]->points[1].x - range[0]->points[0].x, 2 * 0.6 * 85, 1);
  EXPECT_NEAR(range[0]->points[1].y - range[0]->points[0].y, 2 * 0.3 * 85, 1);
  // Captures the figure by reference, so after each new assignment to it the same helper counts
  // the markers of the latest drawing.
  const auto centres = [&figure] {
    return Ops(figure, [](const DisplayOp& op) {
             return op.kind == DisplayOpKind::Ellipse &&
                    (op.pen.color == 0x0000FF || op.pen.color == 0xFF0000);
           }).size();
  };
  EXPECT_EQ(centres(), 2u);
  // Radii without a value (stiffnesses of mixed signs) give no range.
  gWallTotals20[0][0][0] = std::numeric_limits<double>::quiet_NaN();
  figure = Draw(FigureRigidity);
  EXPECT_TRUE(Ops(figure, [](const DisplayOp& op) {
                return op.kind == DisplayOpKind::Rectangle &&
                       op.pen.style == plat::PenStyle::DashDotDot;
              }).empty());
  EXPECT_EQ(centres(), 2u);
  // Puts the radius back so that the last check depends on the centre of gravity alone. Its
  // coordinates 0, 0 count as not calculated, and no marker is drawn for it.
  gWallTotals20[0][0][0] = 4;
  gGravityCentreX[0][0] = gGravityCentreY[0][0] = 0;
  figure = Draw(FigureGravity);
  EXPECT_EQ(centres(), 1u) << "the centre of rigidity alone";
}

}  // namespace
