/*
 * Turns drawing calls into a list of ops and writes such a list out as text. The shape and text
 * calls go through Record, which stores the canvas's pen, brush and font of that moment beside the
 * points, so a later change of state leaves earlier ops as they were. DumpDisplayList then walks
 * the ops in order and describes the state each one depends on, leaving out what would repeat the
 * last line of the same sort.
 */
#include "platform/core/display_list.h"

#include <cstdio>

#include "platform/core/cp932.h"
#include "platform/core/text_layout.h"

namespace plat {

RecordingCanvas::RecordingCanvas(int width, int height) {
  list_.width = width;
  list_.height = height;
}

// A count at or past the end changes nothing; without the test, resize would append default ops.
// The current position is not rolled back.
void RecordingCanvas::Truncate(std::size_t count) {
  if (count < list_.ops.size()) list_.ops.resize(count);
}

void RecordingCanvas::Record(DisplayOpKind kind, std::vector<Point> points,
                             std::u16string_view text) {
  list_.ops.push_back({kind, std::move(points), pen, brush, font, std::u16string(text)});
}

// Records no op: the position shows up only as the start of the next LineTo.
void RecordingCanvas::MoveTo(int x, int y) { position_ = {x, y}; }

void RecordingCanvas::LineTo(int x, int y) {
  // The old position must be recorded before it is replaced: MoveTo(10,10), LineTo(50,10),
  // LineTo(50,40) gives (10,10)-(50,10), then (50,10)-(50,40).
  Record(DisplayOpKind::Line, {position_, {x, y}});
  position_ = {x, y};
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Record(DisplayOpKind::Rectangle, {{x1, y1}, {x2, y2}});
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Record(DisplayOpKind::Ellipse, {{x1, y1}, {x2, y2}});
}

void RecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Record(DisplayOpKind::Arc, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void RecordingCanvas::Polygon(const Point* points, int count) {
  // The test also keeps a negative count from reaching the vector's range constructor.
  if (points == nullptr || count < 2) return;
  Record(DisplayOpKind::Polygon, std::vector<Point>(points, points + count));
}

void RecordingCanvas::TextOut(int x, int y, std::u16string_view text) {
  Record(DisplayOpKind::Text, {{x, y}}, text);
}

int RecordingCanvas::TextWidth(std::u16string_view text) { return TextExtent(font.log, text); }

int RecordingCanvas::TextHeight(std::u16string_view) { return CellHeight(font.log); }

namespace {

std::string Hex(Color c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return buffer;
}

std::string DescribePen(const Pen& pen) {
  // Both tables are indexed by the enum's value, so their order must follow that of the enums.
  static const char* const kStyles[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "clear"};
  static const char* const kModes[] = {"copy", "mask", "xor"};
  // Colour, width and mode are left out, so clear pens that differ only in these count as the same
  // state.
  if (pen.style == PenStyle::Clear) return "pen clear";
  return "pen " + Hex(pen.color) + " width " + std::to_string(pen.width) + " " +
         kStyles[static_cast<int>(pen.style)] + " " + kModes[static_cast<int>(pen.mode)];
}

std::string DescribeBrush(const Brush& brush) {
  static const char* const kStyles[] = {"solid", "clear", "cross", "diagcross"};
  if (brush.style() == BrushStyle::Clear) return "brush clear";
  return "brush " + Hex(brush.color()) + " " + kStyles[static_cast<int>(brush.style())];
}

std::string DescribeFont(const Font& font) {
  const LogFont& log = font.log;
  std::string text = "font \"" + Utf16ToUtf8(log.faceName) + "\" " + std::to_string(log.height) +
                     "x" + std::to_string(log.width) + " weight " + std::to_string(log.weight) +
                     " escapement " + std::to_string(log.escapement);
  if (log.italic) text += " italic";
  if (log.underline) text += " underline";
  if (log.strikeOut) text += " strikeout";
  return text + " colour " + Hex(font.color);
}

std::string DescribeOp(const DisplayOp& op) {
  static const char* const kNames[] = {"line", "rectangle", "ellipse", "arc", "polygon", "text"};
  std::string text = kNames[static_cast<int>(op.kind)];
  for (const Point& p : op.points)
    text += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  if (op.kind == DisplayOpKind::Text) text += " \"" + Utf16ToUtf8(op.text) + "\"";
  return text;
}

// Whether the op paints with the brush: fills, text backgrounds and the gaps of a styled line.
bool UsesBrush(const DisplayOp& op) {
  switch (op.kind) {
    case DisplayOpKind::Line:
    case DisplayOpKind::Arc:
      // A dashed line of width 1 counts, one of width 3 does not.
      return op.pen.width <= 1 && op.pen.style != PenStyle::Solid &&
             op.pen.style != PenStyle::Clear;
    default: return true;
  }
}

// Appends the state line when it differs from the one last shown.
void ShowState(std::string& out, std::string& last, std::string current) {
  // `last` starts empty and no description is, so the first state is always shown.
  if (current == last) return;
  out += current + "\n";
  last = std::move(current);
}

}  // namespace

std::string DumpDisplayList(const DisplayList& list) {
  std::string out =
      "frame " + std::to_string(list.width) + "x" + std::to_string(list.height) + "\n";
  // Tracked apart, so a text between two lines of the same pen does not make the pen show again.
  std::string pen, brush, font;
  for (const DisplayOp& op : list.ops) {
    if (op.kind == DisplayOpKind::Text) {
      ShowState(out, font, DescribeFont(op.font));
    } else {
      ShowState(out, pen, DescribePen(op.pen));
    }
    if (UsesBrush(op)) ShowState(out, brush, DescribeBrush(op.brush));
    out += DescribeOp(op) + "\n";
  }
  return out;
}

}  // namespace plat
