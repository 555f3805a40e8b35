/*
 * Gives drawing code a canvas over an in-memory image, whose pixels can be read back or saved as
 * PNG. Construction first ensures a GUI application exists, then builds image and canvas and fills
 * them white.
 */
#include "platform/qt/offscreen_canvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <clocale>
#include <cstdlib>

#include "platform/qt/fonts.h"
#include "platform/qt/raster_canvas.h"

namespace plat::qt {

namespace {

// Text needs a GUI application object; a program without a window gets a headless one.
void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  InstallFontMapping();
  // Static because QGuiApplication keeps references to argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "offscreen";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);  // kept for the whole run
  // On Unix the application's constructor adopts the environment's locale, which could turn the
  // decimal point into a comma.
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

struct OffscreenCanvas::Impl {
  Impl(int width, int height, int originX, int originY)
      : image(width, height, QImage::Format_RGB32), canvas(image, originX, originY) {}
  // Must stay declared before canvas, which is constructed from it and destroyed first.
  QImage image;
  RasterCanvas canvas;
};

OffscreenCanvas::OffscreenCanvas(int width, int height, int originX, int originY)
    : impl_((EnsureGuiApplication(), std::make_unique<Impl>(width, height, originX, originY))) {
  Fill(0xFFFFFF);
}

OffscreenCanvas::~OffscreenCanvas() = default;

plat::Canvas& OffscreenCanvas::Canvas() { return impl_->canvas; }

void OffscreenCanvas::Fill(plat::Color color) {
  impl_->image.fill(qRgb(RedOf(color), GreenOf(color), BlueOf(color)));
}

plat::Color OffscreenCanvas::PixelAt(int x, int y) const {
  const QRgb p = impl_->image.pixel(x, y);
  return MakeColor(qRed(p), qGreen(p), qBlue(p));
}

bool OffscreenCanvas::SavePng(const std::string& path) const {
  return impl_->image.save(QString::fromStdString(path), "PNG");
}

}  // namespace plat::qt
