// The canvas of the plan view: draws on a QImage with the Windows GDI's pixel rules and true
// raster modes (XOR drawn twice restores the image exactly, mask ANDs).
#pragma once

#include <QImage>

#include "platform/core/canvas.h"
#include "platform/core/raster_geometry.h"

namespace plat::qt {

class RasterCanvas : public plat::Canvas {
 public:
  // The image shows the part of a larger sheet that starts at (originX, originY): drawing at a
  // sheet point lands at that point minus the origin. The image is made 32-bit RGB if it is not.
  explicit RasterCanvas(QImage& image, int originX = 0, int originY = 0);

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Polygon(const plat::Point* points, int count) override;
  // Text is drawn in copy mode whatever the pen's mode, as GDI draws it.
  void TextOut(int x, int y, std::u16string_view text) override;
  int TextWidth(std::u16string_view text) override;
  int TextHeight(std::u16string_view text) override;

 private:
  plat::PixelRect Sheet() const;  // the image's pixels in sheet coordinates
  plat::Stroke PenStroke() const;
  bool PenVisible() const { return pen.style != plat::PenStyle::Clear; }
  void Paint(const plat::Coverage& coverage, plat::PenMode mode);
  // A filled shape with its outline; the fill keeps clear of the outline.
  void PaintShape(plat::Coverage fill, const plat::Coverage& outline);

  QImage& image_;
  int originX_;
  int originY_;
  plat::Point position_;
};

}  // namespace plat::qt
