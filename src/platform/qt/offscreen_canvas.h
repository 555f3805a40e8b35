// A raster canvas on an image of its own, for code that draws off screen without knowing Qt
// (benchmarks, tools): the image is the part of a larger sheet that starts at the origin.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/canvas.h"

namespace plat::qt {

class OffscreenCanvas {
 public:
  OffscreenCanvas(int width, int height, int originX = 0, int originY = 0);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  plat::Canvas& Canvas();
  void Fill(plat::Color color);
  // The colour of an image pixel (not a sheet coordinate).
  plat::Color PixelAt(int x, int y) const;
  bool SavePng(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat::qt
