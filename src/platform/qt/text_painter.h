// Text as the canvas draws it, for every Qt backend: each character in its own cells of the
// fixed pitch, the line turned by the escapement about the anchor, full-width characters of an
// '@' face set upright in their vertical forms.
#pragma once

#include <QPainter>
#include <QPolygonF>
#include <string_view>

#include "platform/core/canvas.h"

namespace plat::qt {

QColor ToQColor(plat::Color color);
QString ToQString(std::u16string_view text);

// The text's cell box (its background), turned with the text, in the painter's coordinates.
QPolygonF TextBox(const plat::LogFont& log, QPointF anchor, std::u16string_view text);

// Draws the characters in the font's colour; the background is the caller's.
void PaintText(QPainter& painter, const plat::Font& font, QPointF anchor, std::u16string_view text,
               bool antialias);

}  // namespace plat::qt
