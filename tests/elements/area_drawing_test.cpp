#include <vector>

#include "area_fixture.h"
#include "display_ops.h"
#include "elements/element_drawing.h"
#include "model/palette.h"
#include "model/result_tables.h"
#include "platform/core/display_list.h"
#include "platform/core/format.h"

namespace {

using testsupport::ToUtf8;
using Kind = plat::DisplayOpKind;

using elementtest::OpsOf;

class AreaDrawing : public AreaElementTest {
 protected:
  // The base fixture resets neither of these two, so edges or a hidden beam stress display would
  // carry over into later tests.
  void TearDown() override {
    gMarkerCount[0] = 0;
    gShowBeamStress = 1;
    AreaElementTest::TearDown();
  }
  // Adds to plan 0, storey 0 and stores the corners just as given, so a test can pass them in any
  // order.
  static void AddRect(int type, int x1, int y1, int x2, int y2) {
    RoofFloorRectRecord r{};
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2, r.type = type;
    AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0], r);
  }
  // The mode is a global and stays set after the call. Each call draws on a fresh canvas, so lists
  // from two modes can be compared.
  static plat::DisplayList DrawAreas(int mode) {
    gElementMode = mode;
    plat::RecordingCanvas canvas;
    DrawRoofFloors(canvas);
    return canvas.Take();
  }
  static plat::DisplayList DrawSpecs(int mode) {
    gElementMode = mode;
    plat::RecordingCanvas canvas;
    DrawFloorSpecs(canvas);
    return canvas.Take();
  }
};

TEST_F(AreaDrawing, OutsideTheirModeAreasAreOnlyATint) {
  AddRect(14, 4, 2, 1, 1);  // 重い床, corners in any order
  const plat::DisplayList list = DrawAreas(ModeWalls);
  const auto rects = OpsOf(list, Kind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  // With the rectangle as the sole operation there can be no diagonals and no label.
  EXPECT_EQ(list.ops.size(), 1u);
  // Pixels at 1/75: 0.91 m × 53 = 48.23 → 48, 96.46 → 96, 192.92 → 192.
  EXPECT_EQ(rects[0]->points[0].x, 48 + 1);
  EXPECT_EQ(rects[0]->points[0].y, 48 + 1);
  EXPECT_EQ(rects[0]->points[1].x, 192);
  EXPECT_EQ(rects[0]->points[1].y, 96);
  // Outside the area mode the pen takes the fill colour too, so no frame stands out.
  EXPECT_EQ(rects[0]->pen.color, 0xDCFFDCu);
  EXPECT_EQ(rects[0]->brush.color(), 0xDCFFDCu);
  EXPECT_EQ(rects[0]->pen.width, 2);
  EXPECT_EQ(rects[0]->pen.mode, plat::PenMode::Mask);
}

TEST_F(AreaDrawing, InTheirModeAreasShowFrameCrossAndLabel) {
  AddRect(6, 1, 1, 4, 2);  // 最大矩形
  // The zeros at the end include type 0, whose label 軽い床 and colours are expected of the triangle
  // below.
  gRoofFloorTris[0][0][0] = {0, 6, 1, 9, 1, 6, 4, 0, 0, 0, 0, 0, 0, 0};
  gRoofFloorTriCount[0][0] = 1;
  const plat::DisplayList list = DrawAreas(ModeRoofFloor);
  const auto rects = OpsOf(list, Kind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->pen.color, 0x0000FFu);
  EXPECT_EQ(rects[0]->brush.color(), 0xFFFFFFu);
  const auto lines = OpsOf(list, Kind::Line);
  ASSERT_EQ(lines.size(), 2u);  // the rectangle's diagonals; the triangle has none
  EXPECT_EQ(lines[0]->points[0].x, 49);
  EXPECT_EQ(lines[0]->points[1].x, 192);
  EXPECT_EQ(lines[1]->points[0].y, 96);
  const auto texts = OpsOf(list, Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(ToUtf8(texts[0]->text), "最大矩形");
  EXPECT_EQ(texts[0]->font.log.height, 10);
  EXPECT_EQ(texts[0]->font.log.width, 5);
  // The label is centred on the height: (49 + 96) / 2 gives 72 in whole numbers, less half the
  // font height of 10, so 67.
  EXPECT_EQ(texts[0]->points[0].y, (49 + 96) / 2 - 5);
  EXPECT_EQ(texts[0]->brush.style(), plat::BrushStyle::Solid);
  EXPECT_EQ(ToUtf8(texts[1]->text), "軽い床");
  const auto polygons = OpsOf(list, Kind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0]->pen.color, 0xB4C3B4u);
  EXPECT_EQ(polygons[0]->brush.color(), 0xF0FFF0u);
}

// Every type as a rectangle and as a triangle, under every required-strength method: its frame,
// fill and label in the area mode, its fill alone in another mode; eaves (10..13) only under the
// building law.
TEST_F(AreaDrawing, EveryTypeInItsColoursAndEavesOnlyUnderTheBuildingLaw) {
  // What one area type looks like; its number is its position in the table below.
  struct Type {
    plat::Color frame, fill;
    const char* label;
  };
  // The order matters, since the loop uses the index as the type stored in the record. A new type
  // needs its row at its own number.
  const Type types[] = {
      {0xB4C3B4, 0xF0FFF0, "軽い床"},         {0xC3C3B4, 0xFFFFF0, "吹抜部"},
      {0xB4B4B4, 0xF0F0F0, "軽い跳出バルコニー"}, {0xB4B4C3, 0xF0F0FF, "軽い屋根"},
      {0xAAAAC3, 0xE6E6FF, "重い屋根"},       {0xAAAAAA, 0xDCDCDC, "小屋裏収納"},
      {0x0000FF, 0xFFFFFF, "最大矩形"},       {0x0080FF, 0xFFFFFF, "独立荷重"},
      {0xA0A0C3, 0xD2D2FF, "非常に重い屋根"}, {0x9696C3, 0xC8C8FF, "個別荷重の屋根"},
      {0xB4B4C3, 0xE6E6FF, "軽い軒庇"},       {0xAAAAC3, 0xDCDCFF, "重い軒庇"},
      {0xA0A0C3, 0xD2D2FF, "非常に重い軒庇"}, {0x9696C3, 0xC8C8FF, "個別荷重の軒庇"},
      {0xAAC3AA, 0xDCFFDC, "重い床"},         {0xA0C3A0, 0xD2FFD2, "非常に重い床"},
      {0x96C396, 0xC8FFC8, "個別荷重の床"},   {0x0000FF, 0xFFFFFF, "重い跳出バルコニー"},
      {0xF0FFF0, 0xF0F0F0, "非常に重い跳出バルコニー"},
      {0xFFFFF0, 0x8000FF, "個別荷重の跳出バルコニー"},
  };
  // Twenty types, two shapes and four methods make 160 cases. The four eaves types draw nothing
  // under three of the methods, which accounts for 24 of them.
  for (int t = 0; t < 20; ++t) {
    const bool eaves = t >= 10 && t <= 13;
    for (const bool triangle : {false, true}) {
      for (const int method :
           {ReqBuildingLaw, ReqSimpleWeightTable, ReqStrengthTable, ReqSimpleStrengthTable}) {
        // A failed ASSERT ends the whole test, not just this round, so the trace has to name the
        // case that stopped it.
        SCOPED_TRACE(::testing::Message() << "type " << t << (triangle ? " triangle" : " rectangle")
                                          << " method " << method);
        // Without this the shapes of earlier rounds would be drawn again and the counts of exactly
        // one would fail.
        ClearElementCounts();
        gRequiredStrengthMethod = method;
        if (triangle) {
          RoofFloorTriRecord r{};
          r.x1 = 1, r.y1 = 1, r.x2 = 4, r.y2 = 1, r.x3 = 1, r.y3 = 3, r.type = t;
          AppendRecord(gRoofFloorTris[0][0], gRoofFloorTriCount[0][0], r);
        } else {
          AddRect(t, 1, 1, 4, 3);
        }
        const Kind shape = triangle ? Kind::Polygon : Kind::Rectangle;
        // Both lists come from the same record; the mode alone makes the difference between frame
        // and tint.
        const plat::DisplayList framed = DrawAreas(ModeRoofFloor);
        const plat::DisplayList tinted = DrawAreas(ModeWalls);
        if (eaves && method != ReqBuildingLaw) {
          // An eaves area leaves no trace at all here, neither shape nor label.
          EXPECT_TRUE(framed.ops.empty());
          EXPECT_TRUE(tinted.ops.empty());
          continue;
        }
        const auto shapes = OpsOf(framed, shape);
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0]->pen.color, types[t].frame);
        EXPECT_EQ(shapes[0]->brush.color(), types[t].fill);
        const auto texts = OpsOf(framed, Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(ToUtf8(texts[0]->text), types[t].label);
        const auto tints = OpsOf(tinted, shape);
        ASSERT_EQ(tints.size(), 1u);
        // The frame colour of the table must not appear in the tint: pen and brush both use the
        // fill.
        EXPECT_EQ(tints[0]->pen.color, types[t].fill);
        EXPECT_EQ(tints[0]->brush.color(), types[t].fill);
      }
    }
  }
}

TEST_F(AreaDrawing, OutlineEdgesOnlyInTheAreaMode) {
  AddRect(3, 1, 1, 3, 3);
  gMarkers[0][0][0] = {1, 1, 3, 1};
  gMarkerCount[0] = 1;
  const plat::DisplayList list = DrawAreas(ModeRoofFloor);
  const auto lines = OpsOf(list, Kind::Line);
  // The edge comes first, then the two diagonals of the rectangle, so lines[0] is the edge.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->pen.width, 10);
  EXPECT_EQ(lines[0]->pen.color, 0xECA2D2u);
  EXPECT_EQ(lines[0]->pen.mode, plat::PenMode::Mask);
  EXPECT_EQ(lines[0]->points[1].x, 144);
  EXPECT_TRUE(OpsOf(DrawAreas(ModeColumns), Kind::Line).empty());
}

TEST_F(AreaDrawing, QuarterLinesOfTheFourDivisionMethod) {
  // These values are used as positions in metres: 1.0, 2.0, 3.0 and 4.0 become 53, 106, 159 and
  // 212 pixels in the expectations below.
  gStoreyLoad70[0][0] = 1.0, gStoreyLoad71[0][0] = 2.0, gStoreyLoad72[0][0] = 3.0;
  gStoreyLoad73[0][0] = 4.0, gStoreyLoad74[0][0] = 1.0, gStoreyLoad75[0][0] = 2.0;
  gStoreyLoad76[0][0] = 3.0, gStoreyLoad77[0][0] = 4.0;
  gDiagnosisMethod = MethodGeneral;
  gBalanceMethod = BalanceFourDivision;
  EXPECT_TRUE(OpsOf(DrawAreas(ModeWalls), Kind::Line).empty());  // no area on the storey
  // The lines need at least one area on the storey. In the wall mode the area adds no diagonals,
  // so exactly four lines remain.
  AddRect(3, 1, 1, 3, 3);
  const plat::DisplayList list = DrawAreas(ModeWalls);
  const auto lines = OpsOf(list, Kind::Line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]->pen.mode, plat::PenMode::Xor);
  EXPECT_EQ(lines[0]->pen.width, 3);
  EXPECT_EQ(lines[0]->pen.color, 0x0000FFu);
  EXPECT_EQ(lines[0]->points[0].x, 53);
  EXPECT_EQ(lines[0]->points[0].y, 106);
  EXPECT_EQ(lines[0]->points[1].x, 212);
  EXPECT_EQ(lines[3]->points[0].x, 159);
  EXPECT_EQ(lines[3]->points[1].y, 212);
  gBalanceMethod = BalanceEccentricity;
  EXPECT_TRUE(OpsOf(DrawAreas(ModeWalls), Kind::Line).empty());
  // The balance method is put back first, so that the last check depends on the diagnosis method
  // alone.
  gBalanceMethod = BalanceFourDivision;
  gDiagnosisMethod = MethodPrecise2;
  EXPECT_TRUE(OpsOf(DrawAreas(ModeWalls), Kind::Line).empty());
}

TEST_F(AreaDrawing, DiaphragmsShowTheirCodesInTheirMode) {
  // The code packs two numbers: 76 = 12 + 32 × 2 is make-up 12 with brace 2, hence the label "12-
  // 2". The corners are again out of order.
  gFloorSpecRects[0][0][0] = {0, 4, 2, 1, 1, 76};
  // Code 0 has neither make-up nor brace, yet the area is still outlined and labelled " 0- 0".
  gFloorSpecRects[0][0][1] = {0, 5, 1, 7, 2, 0};
  gFloorSpecRectCount[0][0] = 2;
  const plat::DisplayList list = DrawSpecs(ModeFloorSpec);
  const auto rects = OpsOf(list, Kind::Rectangle);
  // A lower bound only, because other rectangles may follow; the areas are drawn first, so indices
  // 0 and 1 are theirs.
  ASSERT_GE(rects.size(), 2u);
  EXPECT_EQ(rects[0]->brush.style(), plat::BrushStyle::DiagCross);
  EXPECT_EQ(rects[0]->brush.color(), 0xC5D9B3u);
  EXPECT_EQ(rects[0]->pen.color, 0x6464FFu);
  EXPECT_EQ(rects[0]->pen.width, 2);
  EXPECT_EQ(rects[1]->brush.style(), plat::BrushStyle::Clear);
  const auto texts = OpsOf(list, Kind::Text);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(ToUtf8(texts[0]->text), "12- 2");
  EXPECT_EQ(texts[0]->font.log.height, 18);
  EXPECT_EQ(ToUtf8(texts[1]->text), " 0- 0");
  // In the wall mode: the captions and bars but no areas.
  const plat::DisplayList walls = DrawSpecs(ModeWalls);
  const auto wallTexts = OpsOf(walls, Kind::Text);
  ASSERT_FALSE(wallTexts.empty());
  EXPECT_EQ(ToUtf8(wallTexts[0]->text), "床耐力");
  EXPECT_TRUE(DrawSpecs(ModeRoofFloor).ops.empty());
}

// Every floor make-up code (with brace 0) and every horizontal brace (with make-up 1), as a
// rectangle and as a triangle: the fill colour and hatch of the make-up (none for 0, a diagonal
// cross for 1..12, a cross for 13..21), the outline colour of the brace, and the label.
TEST_F(AreaDrawing, EveryDiaphragmCodeInItsColoursAndHatch) {
  // Indexed by make-up. Code 0 has a colour as well, which the brush carries even though its style
  // is Clear.
  const plat::Color makeUpColours[22] = {
      0xF0F0F0, 0x8000FF, 0xAA55FF, 0xC68DFF, 0xFF00FF, 0xFF55FF, 0xFF99FF, 0x0080FF,
      0x88C3FF, 0x408000, 0x7FAA55, 0xA9C68D, 0xC5D9B3, 0x000080, 0x8888C3, 0x008080,
      0x88C3C3, 0xC8C8C8, 0xC8C8C8, 0xC8C8C8, 0xC8C8C8, 0xC8C8C8};
  // Indexed by brace; from 10 on the braces share one grey.
  const plat::Color braceColours[15] = {0xD2D2D2, 0x0000FF, 0x6464FF, 0x9696FF, 0x00FF00,
                                        0x64FF64, 0x96FF96, 0xFF0000, 0xFF6464, 0xFF9696,
                                        0x646464, 0x646464, 0x646464, 0x646464, 0x646464};
  struct Case {
    int makeUp, brace;
  };
  // Make-up and brace are varied one at a time: 22 + 14 = 36 cases instead of 22 × 15 = 330 pairs,
  // each drawn in both shapes.
  std::vector<Case> cases;
  for (int makeUp = 0; makeUp < 22; ++makeUp) cases.push_back({makeUp, 0});
  for (int brace = 1; brace < 15; ++brace) cases.push_back({1, brace});
  for (const Case& c : cases) {
    for (const bool triangle : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "make-up " << c.makeUp << " brace " << c.brace
                                        << (triangle ? " triangle" : " rectangle"));
      ClearElementCounts();
      // The make-up takes the part below 32 and the brace the multiples of it, so make-up 1 with
      // brace 14 is 449.
      const int code = c.makeUp + 32 * c.brace;
      if (triangle) {
        gFloorSpecTris[0][0][0] = {0, 1, 1, 4, 1, 1, 3, code};
        gFloorSpecTriCount[0][0] = 1;
      } else {
        gFloorSpecRects[0][0][0] = {0, 1, 1, 4, 3, code};
        gFloorSpecRectCount[0][0] = 1;
      }
      const plat::DisplayList list = DrawSpecs(ModeFloorSpec);
      const auto shapes = OpsOf(list, triangle ? Kind::Polygon : Kind::Rectangle);
      ASSERT_GE(shapes.size(), 1u);
      const plat::BrushStyle hatch = c.makeUp == 0    ? plat::BrushStyle::Clear
                                     : c.makeUp <= 12 ? plat::BrushStyle::DiagCross
                                                      : plat::BrushStyle::Cross;
      EXPECT_EQ(shapes[0]->brush.style(), hatch);
      EXPECT_EQ(shapes[0]->brush.color(), makeUpColours[c.makeUp]);
      EXPECT_EQ(shapes[0]->pen.color, braceColours[c.brace]);
      const auto texts = OpsOf(list, Kind::Text);
      ASSERT_GE(texts.size(), 1u);
      // Both numbers are padded to two places, so make-up 1 with brace 10 reads " 1-10".
      EXPECT_EQ(texts[0]->text, plat::FormatW(u"%2i-%2i", c.makeUp, c.brace));
    }
  }
}

TEST_F(AreaDrawing, CaptionsAndBarsOfTheChecks) {
  // One storey spanning grid lines 1..3 in X and Y.
  for (int e : {kExtentMinX, kExtentMinY}) gAllExtents[e] = 1, gPlanExtents[e][0][0] = 1;
  for (int e : {kExtentMaxX, kExtentMaxY}) gAllExtents[e] = 3, gPlanExtents[e][0][0] = 3;
  // With -1 in a flag no bar is drawn. All eight tables are set for the storey, so only the
  // entries given a 0 below can give one.
  for (auto* flags : {&gFloorCheck01, &gFloorCheck02, &gFloorCheck03, &gFloorCheck04,
                      &gFloorCheck05, &gFloorCheck06, &gFloorCheck07, &gFloorCheck08})
    for (int k = 0; k < 4; ++k) (*flags)[0][0][k] = -1;
  gFloorCheck05[0][0][1] = 0, gFloorCheck13[0][0][1] = 0.95;
  gFloorCheck06[0][0][2] = 0, gFloorCheck14[0][0][2] = -0.35;
  // The ratio of 1.2 is there to show that the flag decides: with -1 it gives no bar, and two bars
  // are expected in all.
  gFloorCheck07[0][0][1] = -1, gFloorCheck15[0][0][1] = 1.2;
  // Two values on either side of a colour bound: 7.5 still takes colour 1, while 7.51 takes colour
  // 2.
  gFloorStrip19[0][0][1][0] = 7.5;
  gFloorStrip19[0][0][2][0] = 7.51;
  // With the beam stress hidden the pull-out values just set must not show.
  gShowBeamStress = 0;
  plat::DisplayList list = DrawSpecs(ModeWalls);
  EXPECT_EQ(OpsOf(list, Kind::Text).size(), 6u);  // the captions without †
  auto bars = OpsOf(list, Kind::Rectangle);
  // There is no diaphragm in the tables, so every rectangle in the list is a bar.
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0]->brush.color(), gRatioClassColours[1]);
  EXPECT_EQ(bars[0]->pen.mode, plat::PenMode::Mask);
  // Row C below the drawing: Ymax + 1.0 .. + 1.3, the first half of span 1.
  EXPECT_EQ(bars[0]->points[0].x, 48);
  // Half of span 1 ends at 1.5 × 0.91 m = 1.365 m, and × 53 that is 72.3, cut to 72.
  EXPECT_EQ(bars[0]->points[1].x, 72);
  EXPECT_EQ(bars[0]->points[0].y, 197);  // (2.73 + 1.0) × 53
  EXPECT_EQ(bars[1]->brush.color(), gRatioClassColours[7]);
  const auto captions = OpsOf(list, Kind::Text);
  EXPECT_EQ(captions[3]->font.log.faceName, u"@ＭＳ ゴシック");
  // The escapement counts tenths of a degree, so this caption is turned by 90 degrees, and the @
  // before the face name picks the font's variant for vertical text.
  EXPECT_EQ(captions[3]->font.log.escapement, -900);

  gShowBeamStress = 1;
  list = DrawSpecs(ModeFloorSpec);
  EXPECT_EQ(OpsOf(list, Kind::Text).size(), 12u);
  bars = OpsOf(list, Kind::Rectangle);
  // Pull-out bars: rows A and B, X lines 1..3 with their quarter spans (the outer lines only
  // their inner quarter) and the middle halves of spans 1 and 2; then the same along Y.
  const int perDirection = 2 * (1 + 2 + 1) + 2 * 2;
  // Each direction has 8 quarter bars and 4 middle bars, 12 in all. Both directions give 24, and
  // the two check bars from before make 26.
  ASSERT_EQ(bars.size(), 2u * perDirection + 2u);
  EXPECT_EQ(bars[0]->brush.color(), gBeamPullOutColours[1]);  // 7.5 kN at line 1
  EXPECT_EQ(bars[0]->points[0].x, 60);                        // (3 × 0.91 + 1.82) / 4 × 53
  EXPECT_EQ(bars[0]->points[1].x, 48);
  EXPECT_EQ(bars[2]->brush.color(), gBeamPullOutColours[2]);  // 7.51 kN at line 2
}

}  // namespace
