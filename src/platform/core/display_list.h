// The metafile of a report page: every drawing call with the canvas state it used, in the
// units the page function draws in, kept to be replayed on a preview image or a printer.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/canvas.h"

namespace plat {

constexpr int kDisplayListWidth = 2100;
constexpr int kDisplayListHeight = 2970;

enum class DisplayOpKind { Line, Rectangle, Ellipse, Arc, Polygon, Text };

// One drawing call. Points: Line from, to; Rectangle and Ellipse the two corners; Arc the two
// corners, then the start and end points of its rays; Polygon its vertices; Text its anchor.
struct DisplayOp {
  DisplayOpKind kind = DisplayOpKind::Line;
  std::vector<Point> points;
  Pen pen;
  Brush brush;
  Font font;
  std::u16string text;
};

struct DisplayList {
  int width = kDisplayListWidth;  // the nominal frame
  int height = kDisplayListHeight;
  std::vector<DisplayOp> ops;
};

// A canvas that draws nothing and records every call into its display list.
class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(int width = kDisplayListWidth, int height = kDisplayListHeight);

  const DisplayList& List() const { return list_; }
  DisplayList Take() { return std::move(list_); }
  // Drops the calls recorded after the first `count`.
  void Truncate(std::size_t count);

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Polygon(const Point* points, int count) override;
  void TextOut(int x, int y, std::u16string_view text) override;
  int TextWidth(std::u16string_view text) override;
  int TextHeight(std::u16string_view text) override;

 private:
  void Record(DisplayOpKind kind, std::vector<Point> points, std::u16string_view text = {});

  DisplayList list_;
  Point position_;
};

// A readable dump, one op a line, each preceded by the pen, brush or font it uses when that
// differs from the one last shown; texts as UTF-8.
std::string DumpDisplayList(const DisplayList& list);

}  // namespace plat
