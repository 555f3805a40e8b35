/*
 * Draws on a recording canvas and checks the resulting list, once as a text dump and once
 * operation by operation. Pen, brush and font are plain state that the caller changes between
 * calls; a drawing call records the state it finds. The dump writes a state line only where the
 * state an operation uses differs from the last one written.
 */
#include "platform/core/display_list.h"

#include <gtest/gtest.h>

namespace {

using namespace plat;

TEST(DisplayList, DumpOfASmallPage) {
  RecordingCanvas canvas;
  // A page start: white ground, then a title and a framed, hatched box.
  canvas.font.color = 0x000000;
  canvas.brush.SetColor(0xFFFFFF);
  canvas.brush.SetStyle(BrushStyle::Clear);
  canvas.pen.color = 0xFFFFFF;
  // Setting the colour makes the brush solid again after Clear, as the dump's first brush line
  // shows. That is why the hatched box below sets its colour before its style.
  canvas.brush.SetColor(0xFFFFFF);
  canvas.Rectangle(0, 0, 21000, 29700);
  canvas.font.log.height = 61;
  canvas.font.log.width = 30;
  canvas.font.log.weight = 800;
  canvas.TextOut(204, 102, u"現況 耐震診断");
  canvas.pen.color = 0x000000;
  canvas.pen.width = 3;
  // MoveTo only sets the start. Each LineTo records a line and leaves its end as the next start,
  // so the two calls give two joined lines.
  canvas.MoveTo(204, 200);
  canvas.LineTo(1836, 200);
  canvas.LineTo(1836, 400);
  canvas.pen.width = 1;
  canvas.pen.style = PenStyle::Dot;
  canvas.MoveTo(204, 250);
  canvas.LineTo(1836, 250);
  canvas.pen.style = PenStyle::Solid;
  canvas.pen.mode = PenMode::Mask;
  canvas.brush.SetColor(0xC0C0FF);
  canvas.brush.SetStyle(BrushStyle::DiagCross);
  const Point triangle[] = {{300, 300}, {400, 300}, {350, 380}};
  canvas.Polygon(triangle, 3);
  canvas.pen.mode = PenMode::Xor;
  canvas.Arc(500, 500, 600, 600, 600, 550, 550, 500);
  canvas.font.log.escapement = 900;
  canvas.font.log.weight = 400;
  canvas.font.log.faceName = u"@ＭＳ ゴシック";
  canvas.brush.SetStyle(BrushStyle::Clear);
  canvas.TextOut(100, 900, u"立面");

  EXPECT_EQ(DumpDisplayList(canvas.List()),
            "frame 2100x2970\n"
            "pen 0xFFFFFF width 1 solid copy\n"
            "brush 0xFFFFFF solid\n"
            "rectangle (0,0) (21000,29700)\n"
            "font \"ＭＳ ゴシック\" 61x30 weight 800 escapement 0 colour 0x000000\n"
            "text (204,102) \"現況 耐震診断\"\n"
            "pen 0x000000 width 3 solid copy\n"
            "line (204,200) (1836,200)\n"
            "line (1836,200) (1836,400)\n"
            "pen 0x000000 width 1 dot copy\n"
            "line (204,250) (1836,250)\n"
            "pen 0x000000 width 1 solid mask\n"
            "brush 0xC0C0FF diagcross\n"
            "polygon (300,300) (400,300) (350,380)\n"
            "pen 0x000000 width 1 solid xor\n"
            "arc (500,500) (600,600) (600,550) (550,500)\n"
            "font \"@ＭＳ ゴシック\" 61x30 weight 400 escapement 900 colour 0x000000\n"
            "brush clear\n"
            "text (100,900) \"立面\"\n");
}

TEST(DisplayList, RecordsTheStateOfEachCallAndMeasuresFixedPitch) {
  RecordingCanvas canvas(500, 700);
  canvas.font.log.height = 20;
  canvas.font.log.width = 0;
  // With width 0 a half-width character takes half the height: two full-width characters at 20 and
  // two half-width ones at 10 make 60.
  EXPECT_EQ(canvas.TextWidth(u"評点 A"), 60);
  EXPECT_EQ(canvas.TextHeight(u"評点"), 20);

  canvas.pen.color = 0x0000FF;
  canvas.MoveTo(1, 2);
  canvas.pen.color = 0x00FF00;
  canvas.LineTo(3, 4);
  canvas.Polygon(nullptr, 3);  // nothing to record
  const Point one[] = {{5, 5}};
  canvas.Polygon(one, 1);
  const DisplayList list = canvas.Take();
  EXPECT_EQ(list.width, 500);
  EXPECT_EQ(list.height, 700);
  // Stops the test here if the count is wrong, before ops[0] is read.
  ASSERT_EQ(list.ops.size(), 1u);
  EXPECT_EQ(list.ops[0].pen.color, 0x00FF00u);  // the pen at the time of the line
  EXPECT_EQ(list.ops[0].points[0].x, 1);
  EXPECT_EQ(list.ops[0].points[1].y, 4);
}

}  // namespace
