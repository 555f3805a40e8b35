#include "platform/qt/raster_canvas.h"

#include <QPainter>
#include <vector>

#include "platform/core/text_layout.h"
#include "platform/qt/text_painter.h"

namespace plat::qt {

namespace {

QRgb Combine(QRgb destination, QRgb source, plat::PenMode mode) {
  switch (mode) {
    case plat::PenMode::Mask: return destination & source;
    case plat::PenMode::Xor: return (destination ^ source) | 0xFF000000u;
    default: return source;
  }
}

}  // namespace

RasterCanvas::RasterCanvas(QImage& image, int originX, int originY)
    : image_(image), originX_(originX), originY_(originY) {
  if (image_.format() != QImage::Format_RGB32) image_.convertTo(QImage::Format_RGB32);
}

plat::PixelRect RasterCanvas::Sheet() const {
  return {originX_, originY_, originX_ + image_.width(), originY_ + image_.height()};
}

plat::Stroke RasterCanvas::PenStroke() const {
  return {pen.width, pen.style, brush.style() == plat::BrushStyle::Solid};
}

void RasterCanvas::Paint(const plat::Coverage& coverage, plat::PenMode mode) {
  const plat::PixelRect& box = coverage.Box();
  const QRgb penColor = ToQColor(pen.color).rgb(), brushColor = ToQColor(brush.color()).rgb();
  for (int y = box.top; y < box.bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y - originY_));
    for (int x = box.left; x < box.right; ++x) {
      const plat::Ink ink = coverage.At(x, y);
      if (ink == plat::Ink::None) continue;
      QRgb& pixel = row[x - originX_];
      pixel = Combine(pixel, ink == plat::Ink::Pen ? penColor : brushColor, mode);
    }
  }
}

void RasterCanvas::PaintShape(plat::Coverage fill, const plat::Coverage& outline) {
  fill.Remove(outline);
  Paint(fill, pen.mode);
  Paint(outline, pen.mode);
}

void RasterCanvas::MoveTo(int x, int y) { position_ = {x, y}; }

void RasterCanvas::LineTo(int x, int y) {
  if (PenVisible())
    Paint(plat::StrokePath(Sheet(), {position_, {x, y}}, false, PenStroke()), pen.mode);
  position_ = {x, y};
}

void RasterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const plat::PixelRect r = plat::NormalizedRect({x1, y1}, {x2, y2});
  if (r.Empty()) return;
  if (!PenVisible()) {
    // Without a pen GDI fills one pixel less across and down.
    Paint(plat::FillRect(Sheet(), {r.left, r.top, r.right - 1, r.bottom - 1}, brush.style()),
          pen.mode);
    return;
  }
  const std::vector<plat::Point> edge = {
      {r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
  PaintShape(plat::FillRect(Sheet(), r, brush.style()),
             plat::StrokePath(Sheet(), edge, true, PenStroke()));
}

void RasterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const plat::PixelRect box = plat::NormalizedRect({x1, y1}, {x2, y2});
  if (box.Empty()) return;
  const plat::Coverage outline =
      PenVisible() ? plat::StrokeEllipse(Sheet(), box, PenStroke()) : plat::Coverage();
  PaintShape(plat::FillEllipse(Sheet(), box, brush.style()), outline);
}

void RasterCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const plat::PixelRect box = plat::NormalizedRect({x1, y1}, {x2, y2});
  if (box.Empty() || !PenVisible()) return;
  const plat::Sweep sweep{{x3, y3}, {x4, y4}};
  Paint(plat::StrokeEllipse(Sheet(), box, PenStroke(), &sweep), pen.mode);
}

void RasterCanvas::Polygon(const plat::Point* points, int count) {
  if (points == nullptr || count < 2) return;
  const std::vector<plat::Point> corners(points, points + count);
  std::vector<plat::PointF> area;
  for (const plat::Point& p : corners) area.push_back({double(p.x), double(p.y)});
  const plat::Coverage outline =
      PenVisible() ? plat::StrokePath(Sheet(), corners, true, PenStroke()) : plat::Coverage();
  PaintShape(plat::FillPolygon(Sheet(), area, brush.style()), outline);
}

void RasterCanvas::TextOut(int x, int y, std::u16string_view text) {
  if (brush.style() == plat::BrushStyle::Solid) {
    std::vector<plat::PointF> box;
    for (const QPointF& p : TextBox(font.log, QPointF(x, y), text)) box.push_back({p.x(), p.y()});
    const plat::Coverage background = plat::FillPolygon(Sheet(), box, plat::BrushStyle::Solid);
    Paint(background, plat::PenMode::Copy);
  }
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.translate(-originX_, -originY_);
  PaintText(painter, font, QPointF(x, y), text, false);
}

int RasterCanvas::TextWidth(std::u16string_view text) { return plat::TextExtent(font.log, text); }

int RasterCanvas::TextHeight(std::u16string_view) { return plat::CellHeight(font.log); }

}  // namespace plat::qt
