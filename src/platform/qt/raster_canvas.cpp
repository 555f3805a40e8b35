#include "platform/qt/raster_canvas.h"

#include <QPainter>
#include <string>
#include <unordered_map>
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

// The pixels a text sets, drawn once in black on white: the plan view draws the same few
// hundred labels (lengths, strengths, grid names) at every repaint, and drawing them character
// by character again would take most of the repaint. Text is drawn without antialiasing, so a
// pixel is inked or not, and the same text at another whole-pixel anchor inks the same pixels
// moved by as much.
struct TextStamp {
  QImage ink;      // 8-bit: non-zero where the text inks the pixel
  QPoint offset;   // of the image's top-left corner from the anchor
};

std::string StampKey(const plat::LogFont& log, std::u16string_view text) {
  std::string key;
  const auto add = [&key](const void* data, size_t size) {
    key.append(static_cast<const char*>(data), size);
  };
  const int numbers[] = {log.height,       log.width,         log.escapement, log.orientation,
                         log.weight,       log.italic,        log.underline,  log.strikeOut,
                         log.charSet,      static_cast<int>(log.faceName.size())};
  add(numbers, sizeof numbers);
  add(log.faceName.data(), log.faceName.size() * sizeof(char16_t));
  add(text.data(), text.size() * sizeof(char16_t));
  return key;
}

const TextStamp& StampOf(const plat::LogFont& log, std::u16string_view text) {
  // Bounded: a run that draws ever new texts starts the store afresh.
  constexpr size_t kMaxStamps = 8192;
  static std::unordered_map<std::string, TextStamp> stamps;
  std::string key = StampKey(log, text);
  if (auto it = stamps.find(key); it != stamps.end()) return it->second;
  if (stamps.size() >= kMaxStamps) stamps.clear();
  // The cells' box, turned with the text, and a cell's height around it for the glyphs that
  // reach beyond their cells.
  const int margin = plat::CellHeight(log) + 2;
  const QRect box =
      TextBox(log, QPointF(0, 0), text).boundingRect().toAlignedRect().adjusted(-margin, -margin,
                                                                                 margin, margin);
  QImage image(box.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.translate(-box.left(), -box.top());
    PaintText(painter, plat::Font{log, 0x000000}, QPointF(0, 0), text, false);
  }
  TextStamp stamp{QImage(box.size(), QImage::Format_Grayscale8), box.topLeft()};
  for (int row = 0; row < image.height(); ++row) {
    const auto* drawn = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    uchar* ink = stamp.ink.scanLine(row);
    for (int column = 0; column < image.width(); ++column) ink[column] = drawn[column] != 0xFFFFFFFFu;
  }
  return stamps.emplace(std::move(key), std::move(stamp)).first->second;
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
  const TextStamp& stamp = StampOf(font.log, text);
  // Where the stamp lands on the image, cut to the image.
  const QRect onImage(x - originX_ + stamp.offset.x(), y - originY_ + stamp.offset.y(),
                      stamp.ink.width(), stamp.ink.height());
  const QRect shown = onImage & image_.rect();
  const QRgb color = ToQColor(font.color).rgb();
  for (int row = shown.top(); row <= shown.bottom(); ++row) {
    const uchar* ink = stamp.ink.constScanLine(row - onImage.top());
    auto* pixel = reinterpret_cast<QRgb*>(image_.scanLine(row));
    for (int column = shown.left(); column <= shown.right(); ++column) {
      if (ink[column - onImage.left()]) pixel[column] = color;
    }
  }
}

int RasterCanvas::TextWidth(std::u16string_view text) { return plat::TextExtent(font.log, text); }

int RasterCanvas::TextHeight(std::u16string_view) { return plat::CellHeight(font.log); }

}  // namespace plat::qt
