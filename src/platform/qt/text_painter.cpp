#include "platform/qt/text_painter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>

#include "platform/core/text_layout.h"
#include "platform/qt/fonts.h"
#include "platform/qt/vertical_text.h"

namespace plat::qt {

namespace {

// The frame of the text's line: origin at the anchor, x along the line, y down its cells.
QTransform LineTransform(const plat::LogFont& log, QPointF anchor) {
  QTransform transform;
  transform.translate(anchor.x(), anchor.y());
  transform.rotate(-log.escapement / 10.0);
  return transform;
}

char32_t CodePoint(std::u16string_view chars) {
  if (chars.size() == 2) return 0x10000 + ((chars[0] - 0xD800) << 10) + (chars[1] - 0xDC00);
  return chars[0];
}

// The font and where its baseline lies below the cell's top.
struct CellFont {
  const QFontMetricsF& metrics;
  double ascent;
};

// A character lying in the line, squeezed to the cell's width and centred in it.
void PaintInCell(QPainter& painter, const CellFont& font, const QRectF& cell, double squeeze,
                 const QString& text) {
  painter.save();
  painter.translate(cell.topLeft());
  painter.scale(squeeze, 1);
  const double room = cell.width() / squeeze;
  painter.drawText(QPointF((room - font.metrics.horizontalAdvance(text)) / 2, font.ascent), text);
  painter.restore();
}

// A full-width character of a vertical face: turned back a quarter, its em filling the cell,
// in its vertical form when the font has one.
void PaintUpright(QPainter& painter, const CellFont& font, const QRawFont& rawFont,
                  const QRectF& cell, std::u16string_view chars) {
  const QString text = ToQString(chars);
  const double em = cell.height();
  painter.save();
  painter.translate(cell.center());
  painter.rotate(-90);
  painter.scale(1, cell.width() / em);
  const QPointF origin(-font.metrics.horizontalAdvance(text) / 2, -em / 2 + font.ascent);
  if (const quint32 glyph = VerticalGlyph(rawFont, CodePoint(chars))) {
    QGlyphRun run;
    run.setRawFont(rawFont);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(0, 0)});
    painter.drawGlyphRun(origin, run);
  } else {
    painter.drawText(origin, text);
  }
  painter.restore();
}

}  // namespace

QColor ToQColor(plat::Color color) {
  return QColor(plat::RedOf(color), plat::GreenOf(color), plat::BlueOf(color));
}

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QPolygonF TextBox(const plat::LogFont& log, QPointF anchor, std::u16string_view text) {
  const QRectF box(0, 0, plat::TextExtent(log, text), plat::CellHeight(log));
  return LineTransform(log, anchor).map(QPolygonF(box));
}

void PaintText(QPainter& painter, const plat::Font& font, QPointF anchor, std::u16string_view text,
               bool antialias) {
  const int height = plat::CellHeight(font.log);
  const int cellWidth = plat::CellWidth(font.log);
  if (height == 0 || cellWidth == 0 || text.empty()) return;
  const QFont qfont = MakeFont(font.log, antialias);
  const QFontMetricsF metrics(qfont);
  const CellFont cellFont{metrics, EmAscent(qfont, metrics.ascent())};
  const bool vertical = plat::IsVerticalFace(font.log.faceName);
  const QRawFont rawFont = vertical ? QRawFont::fromFont(qfont) : QRawFont();
  // The em of a full-width character is the cell height; two cells take its width.
  const double squeeze = 2.0 * cellWidth / height;
  painter.save();
  painter.setTransform(LineTransform(font.log, anchor), true);
  painter.setFont(qfont);
  painter.setPen(ToQColor(font.color));
  painter.setRenderHint(QPainter::TextAntialiasing, antialias);
  for (const plat::TextCell& c : plat::LayOutCells(text)) {
    const QRectF cell(c.firstCell * cellWidth, 0, c.cells * cellWidth, height);
    if (vertical && c.cells == 2) {
      PaintUpright(painter, cellFont, rawFont, cell, c.chars);
    } else {
      PaintInCell(painter, cellFont, cell, squeeze, ToQString(c.chars));
    }
  }
  painter.restore();
}

}  // namespace plat::qt
