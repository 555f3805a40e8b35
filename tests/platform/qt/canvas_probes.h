// Helpers of the canvas tests: where an image was drawn on, and the output of a command.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdio>
#include <string>

namespace canvastest {

// The bounding box of the pixels that differ from `background`, or an empty rect.
inline QRect InkBounds(const QImage& image, QRgb background = qRgb(255, 255, 255)) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// The bounding box of the pixels of exactly `colour`, or an empty rect.
inline QRect PixelBounds(const QImage& image, QRgb colour) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == colour) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// Runs a shell command and returns what it wrote to standard output.
inline std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

}  // namespace canvastest
