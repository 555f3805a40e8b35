/*
 * Draws shapes and text through RasterCanvas onto small images and compares the pixels with
 * worked-out boxes, colours or a second picture. White and Noise make the grounds, Drawn and
 * TextOnGround set up a canvas and return the finished image, and InkBounds and PixelBounds reduce
 * an image to the rectangle a test checks. A canvas writes into the image it was given, so a test
 * may read that image while the canvas still lives. Canvas colours keep red in the lowest byte,
 * unlike qRgb: 0x0000FF on a canvas reads back as qRgb(255, 0, 0).
 */
#include "platform/qt/raster_canvas.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRandomGenerator>
#include <functional>

#include "canvas_probes.h"
#include "platform/qt/text_painter.h"

namespace {

using canvastest::InkBounds;
using canvastest::PixelBounds;

const QRgb kBlack = qRgb(0, 0, 0);
using plat::BrushStyle;
using plat::PenMode;
using plat::PenStyle;
using plat::Point;
using plat::qt::RasterCanvas;

QImage White(int width = 64, int height = 64) {
  // RGB32 pixels read back with an alpha of 0xFF, as qRgb makes them, so the two compare equal.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Every pixel a different, fixed colour, so that any stray change shows.
QImage Noise(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // The fixed seed gives the same noise for the same size on each call; the test of text drawn
  // again relies on it, making its expected and its drawn image by separate calls.
  QRandomGenerator random(7);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, random.generate() | 0xFF000000u);
  }
  return image;
}

using Drawing = std::function<void(RasterCanvas&)>;

// Pen and brush are set to black before `draw` runs, so a drawing names only what differs. The
// image is taken by value, which leaves the caller's own unchanged.
QImage Drawn(const Drawing& draw, QImage image = White()) {
  RasterCanvas canvas(image);
  canvas.pen.color = 0x000000;
  canvas.brush.SetColor(0x000000);
  draw(canvas);
  return image;
}

TEST(RasterCanvas, ShapesLeaveOutTheirLastPixel) {
  const struct {
    const char* what;
    Drawing draw;
    QRect ink;  // left, top, width, height
  } cases[] = {
      {"line right",
       [](auto& c) {
         // Inks x 10 to 19 and leaves out the end point at 20, hence a width of 10.
         c.MoveTo(10, 10);
         c.LineTo(20, 10);
       },
       {10, 10, 10, 1}},
      {"line down",
       [](auto& c) {
         c.MoveTo(10, 10);
         c.LineTo(10, 20);
       },
       {10, 10, 1, 10}},
      {"line up-left",
       [](auto& c) {
         // The end left out is the one drawn towards, here 10,10: the ink runs from 20 back to 11.
         c.MoveTo(20, 20);
         c.LineTo(10, 10);
       },
       {11, 11, 10, 10}},
      {"rectangle", [](auto& c) { c.Rectangle(0, 0, 10, 10); }, {0, 0, 10, 10}},
      {"rectangle from its far corner", [](auto& c) { c.Rectangle(10, 5, 0, 0); }, {0, 0, 10, 5}},
      {"rectangle without pen",
       [](auto& c) {
         // Without a pen the fill stops one pixel earlier, at 8 instead of 9, on the right and at
         // the bottom.
         c.pen.style = PenStyle::Clear;
         c.Rectangle(0, 0, 10, 10);
       },
       {0, 0, 9, 9}},
      {"ellipse", [](auto& c) { c.Ellipse(3, 4, 13, 24); }, {3, 4, 10, 20}},
      {"polygon keeps its corners",
       [](auto& c) {
         // The far corners at 10 are inked here, so the box is 0 to 10, 11 pixels, where Rectangle
         // with the same numbers ends at 9.
         const Point square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
         c.Polygon(square, 4);
       },
       {0, 0, 11, 11}},
  };
  for (const auto& c : cases) EXPECT_EQ(InkBounds(Drawn(c.draw)), c.ink) << c.what;
}

TEST(RasterCanvas, RectangleOutlineAndFillDoNotOverlap) {
  const QImage image = Drawn([](auto& c) {
    c.brush.SetColor(0x0000FF);
    c.Rectangle(0, 0, 10, 10);
  });
  int outline = 0, fill = 0;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      outline += image.pixel(x, y) == qRgb(0, 0, 0);
      fill += image.pixel(x, y) == qRgb(255, 0, 0);
    }
  }
  // The ring of a 10 x 10 square is 100 - 8 * 8 = 36 pixels. Both counts together make 100, so no
  // pixel has a third, blended colour.
  EXPECT_EQ(outline, 36);
  EXPECT_EQ(fill, 64);
}

TEST(RasterCanvas, XorDrawnTwiceRestoresTheImageExactly) {
  const Point star[] = {{30, 2}, {40, 40}, {10, 15}, {50, 15}, {20, 40}};
  const struct {
    const char* what;
    Drawing draw;
  } cases[] = {
      {"lines",
       [](auto& c) {
         c.MoveTo(3, 60);
         c.LineTo(60, 3);
         c.LineTo(5, 5);
       }},
      {"wide line",
       [](auto& c) {
         c.pen.width = 4;
         c.MoveTo(3, 50);
         c.LineTo(60, 20);
       }},
      {"dotted line with its gaps",
       [](auto& c) {
         // Under the solid brush the gaps are painted too, so their pixels must also come back on
         // the second drawing.
         c.pen.style = PenStyle::DashDot;
         c.MoveTo(0, 30);
         c.LineTo(64, 33);
       }},
      {"rectangle", [](auto& c) { c.Rectangle(5, 6, 50, 40); }},
      {"wide rectangle",
       [](auto& c) {
         c.pen.width = 3;
         c.Rectangle(5, 6, 50, 40);
       }},
      {"hatched rectangle",
       [](auto& c) {
         c.brush.SetStyle(BrushStyle::DiagCross);
         c.Rectangle(5, 6, 50, 40);
       }},
      {"ellipse", [](auto& c) { c.Ellipse(2, 8, 60, 50); }},
      {"wide ellipse",
       [](auto& c) {
         c.pen.width = 5;
         c.Ellipse(2, 8, 60, 50);
       }},
      {"arc", [](auto& c) { c.Arc(2, 8, 60, 50, 60, 30, 30, 50); }},
      {"polygon", [&](auto& c) { c.Polygon(star, 5); }},
  };
  const QImage original = Noise(64, 64);
  for (const auto& c : cases) {
    QImage image = original;
    // The origin is subtracted from each point: 0,30 lands on pixel 3,28, and what then reaches
    // past column 63 is cut off.
    RasterCanvas canvas(image, -3, 2);  // an origin shifts nothing in the rule
    canvas.pen.color = 0x30C0FF;
    canvas.pen.mode = PenMode::Xor;
    canvas.brush.SetColor(0xFF8010);
    c.draw(canvas);
    // Without this check a drawing that did nothing would pass as restored.
    EXPECT_NE(image, original) << c.what;
    c.draw(canvas);
    EXPECT_EQ(image, original) << c.what;
  }
}

TEST(RasterCanvas, MaskAndsTheColourIntoTheImage) {
  QImage image = White(16, 16);
  image.fill(qRgb(0x80, 0xF0, 0x3C));
  RasterCanvas canvas(image);
  // The pen's mode rules the brush as well: the pixel checked below lies in the fill, not on the
  // outline.
  canvas.pen.mode = PenMode::Mask;
  canvas.pen.color = plat::MakeColor(0xFF, 0x0F, 0xF0);
  canvas.brush.SetColor(plat::MakeColor(0xFF, 0x0F, 0xF0));
  canvas.Rectangle(0, 0, 16, 16);
  // Channel by channel: 0x80 & 0xFF = 0x80, 0xF0 & 0x0F = 0x00, 0x3C & 0xF0 = 0x30.
  EXPECT_EQ(image.pixel(8, 8), qRgb(0x80, 0x00, 0x30));
}

TEST(RasterCanvas, TheOriginShowsPartOfALargerSheet) {
  QImage image = White(32, 32);
  RasterCanvas canvas(image, 1000, 2000);
  canvas.pen.color = 0x000000;
  canvas.Rectangle(1004, 2006, 1010, 2010);
  // 1004 - 1000 = 4 and 2006 - 2000 = 6; the size, 6 x 4, is not touched by the origin.
  EXPECT_EQ(InkBounds(image), QRect(4, 6, 6, 4));
  image.fill(Qt::white);
  // Both ends lie far outside the image, yet the line must cross all 32 columns, in row 2020 -
  // 2000 = 20.
  canvas.MoveTo(-100000, 2020);
  canvas.LineTo(100000, 2020);
  EXPECT_EQ(InkBounds(image), QRect(0, 20, 32, 1));
}

TEST(RasterCanvas, StyledPensPaintTheirGapsOnlyUnderASolidBrush) {
  auto dotted = [](BrushStyle style) {
    return Drawn([style](auto& c) {
      c.pen.style = PenStyle::Dot;
      c.brush.SetColor(0x00FF00);
      c.brush.SetStyle(style);
      c.MoveTo(0, 5);
      c.LineTo(12, 5);
    });
  };
  const QImage opaque = dotted(BrushStyle::Solid), transparent = dotted(BrushStyle::Clear);
  const QRgb black = qRgb(0, 0, 0), green = qRgb(0, 255, 0), white = qRgb(255, 255, 255);
  // A dot is three pixels and so is the gap after it; the gap shows the brush's green, or the
  // white ground when the brush is clear.
  const QRgb expectedOpaque[] = {black, black, black, green, green, green, black, black, black};
  for (int x = 0; x < 9; ++x) {
    EXPECT_EQ(opaque.pixel(x, 5), expectedOpaque[x]) << x;
    EXPECT_EQ(transparent.pixel(x, 5), expectedOpaque[x] == green ? white : black) << x;
  }
}

TEST(RasterCanvas, HatchBrushesLeaveTheBackground) {
  const QImage image = Drawn([](auto& c) {
    c.pen.style = PenStyle::Clear;
    c.brush.SetColor(0x0000FF);
    c.brush.SetStyle(BrushStyle::Cross);
    // With no pen the fill is 16 x 16, one less than the 17 given.
    c.Rectangle(0, 0, 17, 17);
  });
  // Column 0 and row 0 carry hatch lines; 1,1 lies between them and keeps the white ground.
  EXPECT_EQ(image.pixel(0, 3), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(4, 0), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
}

// Text on an opaque ground of its own colour: the ground shows the text's box exactly.
QImage TextOnGround(const std::u16string& face, int escapement, Point anchor,
                    std::u16string_view text, int width = 64, int height = 64, int weight = 400) {
  QImage image = White(width, height);
  RasterCanvas canvas(image);
  canvas.font.log.faceName = face;
  canvas.font.log.weight = weight;
  // Half-width characters get cells of 8 x 16 and full-width ones 16 x 16, so "AB上" is 8 + 8 + 16
  // = 32 wide.
  canvas.font.log.height = 16;
  canvas.font.log.width = 8;
  canvas.font.log.escapement = escapement;
  // Grey is neither the white of the paper nor the black of the glyphs, so InkBounds finds the
  // text's box and PixelBounds with kBlack the glyphs alone.
  canvas.brush.SetColor(0xC0C0C0);
  canvas.TextOut(anchor.x, anchor.y, text);
  return image;
}

TEST(RasterCanvas, TurnedTextAnchorsAtItsTopLeftCorner) {
  // Escapement counts tenths of a degree, counter-clockwise, and the text turns about its anchor.
  // At 900 the 32 pixels run up from y = 50, so the box starts at 18; at 2700 the 16 of height lie
  // left of x = 20, so it starts at 4. -900 is the same turn as 2700.
  const struct {
    int escapement;
    Point anchor;
    QRect box;
  } cases[] = {
      {0, {20, 30}, {20, 30, 32, 16}},
      {900, {20, 50}, {20, 18, 16, 32}},  // runs upwards, its top to the left
      {2700, {20, 30}, {4, 30, 16, 32}},  // runs downwards, its top to the right
      {-900, {20, 30}, {4, 30, 16, 32}},
      {1800, {50, 40}, {18, 24, 32, 16}},
  };
  for (const auto& c : cases) {
    const QImage image = TextOnGround(u"ＭＳ ゴシック", c.escapement, c.anchor, u"AB上");
    EXPECT_EQ(InkBounds(image), c.box) << c.escapement;
    EXPECT_TRUE(c.box.contains(PixelBounds(image, kBlack))) << c.escapement;
  }
}

TEST(RasterCanvas, TextIgnoresThePenMode) {
  auto text = [](PenMode mode) {
    return Drawn([mode](auto& c) {
      c.pen.mode = mode;
      c.font.log.height = 16;
      // On white paper an XOR would show at once: 0xFFFFFF ^ 0x00FFFF = 0xFF0000, a blue ground
      // instead of a yellow one.
      c.brush.SetColor(0x00FFFF);
      c.TextOut(2, 2, u"耐震");
    });
  };
  EXPECT_EQ(text(PenMode::Xor), text(PenMode::Copy));
  EXPECT_EQ(text(PenMode::Mask), text(PenMode::Copy));
}

TEST(RasterCanvas, FullWidthTextIsExactlyTwiceAsWideAsHalfWidth) {
  QImage image = White();
  RasterCanvas canvas(image);
  canvas.font.log.height = 15;  // an odd height: cells of 7
  // Half of 15 rounds down to 7, and a full-width cell is twice that, 14, not 15: 3 * 14 = 42
  // against 3 * 7 = 21.
  EXPECT_EQ(canvas.TextWidth(u"ＷＷＷ"), 42);
  EXPECT_EQ(canvas.TextWidth(u"WWW"), 21);
  EXPECT_EQ(canvas.TextHeight(u"W"), 15);

  const QImage full = TextOnGround(u"ＭＳ ゴシック", 0, {0, 0}, u"ＷＷＷ", 128);
  const QImage half = TextOnGround(u"ＭＳ ゴシック", 0, {0, 0}, u"WWW", 128);
  EXPECT_EQ(InkBounds(full).width(), 48);
  EXPECT_EQ(InkBounds(half).width(), 24);
  // The glyphs fill their cells: the full-width ones reach well past the half-width box.
  EXPECT_GT(PixelBounds(full, kBlack).right(), 40);
  EXPECT_LT(PixelBounds(half, kBlack).right(), 24);
}

// The glyph pixels of an image, cropped to their bounds.
QImage Glyph(const QImage& image) { return image.copy(PixelBounds(image, kBlack)); }

TEST(RasterCanvas, VerticalFacesSetFullWidthCharactersUprightInTheirVerticalForms) {
  const std::u16string gothic = u"ＭＳ ゴシック", vertical = u"@ＭＳ ゴシック";
  // Upright: the same picture as horizontal text of the same cell, in the same place in the
  // cell, regular and bold (a face of its own, with another line ascent).
  QPoint shift;
  for (const int weight : {400, 800}) {
    const QImage upright = TextOnGround(vertical, 2700, {40, 10}, u"あ", 64, 64, weight);
    const QImage plain = TextOnGround(gothic, 0, {10, 10}, u"あ", 64, 64, weight);
    // Cropping takes the position out of the comparison; the shift below checks the position by
    // itself.
    EXPECT_EQ(Glyph(upright), Glyph(plain)) << weight;
    const QPoint moved =
        PixelBounds(upright, kBlack).center() - PixelBounds(plain, kBlack).center();
    // The regular weight must come first in the loop, since its shift is what the bold one is held
    // to.
    if (weight == 400) shift = moved;
    EXPECT_EQ(moved, shift) << weight;
  }
  // The long-vowel mark takes its vertical form: a bar down the line, not across it.
  const QRect bar = PixelBounds(TextOnGround(vertical, 2700, {40, 10}, u"ー"), kBlack);
  // A factor of two tells a bar down the line from one across it without fixing the glyph's exact
  // size.
  EXPECT_GT(bar.height(), 2 * bar.width());
  const QRect across = PixelBounds(TextOnGround(gothic, 0, {10, 10}, u"ー"), kBlack);
  EXPECT_GT(across.width(), 2 * across.height());
  // Half-width characters lie in the line as in a turned horizontal face.
  EXPECT_EQ(TextOnGround(vertical, 2700, {40, 10}, u"AB"),
            TextOnGround(gothic, 2700, {40, 10}, u"AB"));
}

}  // namespace

namespace {

// Labels are drawn from the pixels the same text inked before: they must be the very pixels the
// painter draws, whatever the font, turn, colour or anchor, also where the text is cut by the
// image's edge and where the image shows a part of a larger sheet.
TEST(RasterCanvas, TextDrawnAgainInksThePixelsThePainterDraws) {
  const struct {
    std::u16string face;
    int height, width, escapement, weight;
    bool italic;
    Point anchor;
    plat::Color color;
  } cases[] = {
      {u"ＭＳ ゴシック", 12, 0, 0, 400, false, {20, 30}, 0x0000FF},
      {u"ＭＳ 明朝", 15, 7, 0, 700, false, {3, 50}, 0x00FF00},
      {u"ＭＳ ゴシック", 16, 6, 900, 400, false, {60, 90}, 0x000000},
      {u"ＭＳ ゴシック", 13, 0, 2700, 400, true, {40, 5}, 0xFF0000},
      {u"ＭＳ ゴシック", 14, 0, 450, 400, false, {30, 70}, 0x808080},
      {u"@ＭＳ ゴシック", 16, 0, 2700, 400, false, {70, 10}, 0x000000},
      {u"ＭＳ ゴシック", 20, 0, 0, 400, false, {-25, 110}, 0x0000FF},  // cut by the edges
      {u"ＭＳ ゴシック", 20, 0, 0, 400, false, {90, -8}, 0x0000FF},
  };
  constexpr int kOriginX = 7, kOriginY = 3;
  for (const auto& c : cases) {
    // The last two cases share font and texts but are cut at different edges, so pixels reused
    // from one must include what its edge hid.
    plat::Font font;
    font.log.faceName = c.face;
    font.log.height = c.height;
    font.log.width = c.width;
    font.log.escapement = c.escapement;
    font.log.weight = c.weight;
    font.log.italic = c.italic;
    font.color = c.color;
    for (const std::u16string& text : {std::u16string(u"12.5kN 壁ー"), std::u16string(u"Ｘ1")}) {
      QImage expected = Noise(120, 120);
      {
        QPainter painter(&expected);
        // Does by hand what the canvas does with its origin: an anchor of 20,30 falls on pixel
        // 13,27.
        painter.translate(-kOriginX, -kOriginY);
        plat::qt::PaintText(painter, font, QPointF(c.anchor.x, c.anchor.y), text, false);
      }
      // Twice: the first draws the text afresh, the second from the pixels kept.
      for (int pass = 0; pass < 2; ++pass) {
        QImage image = Noise(120, 120);
        // Each pass has a canvas of its own, so the kept pixels must outlive the canvas that first
        // drew them.
        RasterCanvas canvas(image, kOriginX, kOriginY);
        canvas.font = font;
        // With no ground painted, the noise stays visible around the glyphs, and a pixel changed
        // beside them fails the comparison.
        canvas.brush.SetStyle(BrushStyle::Clear);
        canvas.TextOut(c.anchor.x, c.anchor.y, text);
        EXPECT_EQ(image, expected) << c.escapement << " " << c.height << " pass " << pass;
      }
    }
  }
}

}  // namespace
