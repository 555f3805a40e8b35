// The drawing surface of the plan view and of the report pages, with the semantics of the
// Windows GDI that the drawing code was written against.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// 0x00BBGGRR, as a Windows COLORREF.
using Color = std::uint32_t;

constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr Color MakeColor(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
// Copy draws the pen colour; Mask ANDs it with the destination; Xor XORs it.
enum class PenMode { Copy, Mask, Xor };
enum class BrushStyle { Solid, Clear, Cross, DiagCross };

struct Point {
  int x = 0;
  int y = 0;
};

struct Pen {
  Color color = 0x000000;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
};

// Giving a clear brush a colour makes it solid, as the form framework's canvas does.
class Brush {
 public:
  Color color() const { return color_; }
  BrushStyle style() const { return style_; }
  void SetColor(Color c) {
    color_ = c;
    if (style_ == BrushStyle::Clear) style_ = BrushStyle::Solid;
  }
  void SetStyle(BrushStyle s) { style_ = s; }

 private:
  Color color_ = 0xFFFFFF;
  BrushStyle style_ = BrushStyle::Solid;
};

// The fields of a LOGFONT that the drawing code fills. Height and width in the canvas's units;
// escapement in tenths of a degree, counter-clockwise. A face beginning with '@' sets the text
// vertically (each full-width character upright, the line running downwards).
struct LogFont {
  int height = 12;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charSet = 128;
  std::u16string faceName = u"ＭＳ ゴシック";
};

struct Font {
  LogFont log;
  Color color = 0x000000;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  Pen pen;
  Brush brush;
  Font font;

  // The current position; LineTo draws to its point, leaving out that last pixel.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // Filled with the brush and outlined with the pen; right and bottom edges are left out.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // Counter-clockwise arc of the ellipse in the box, from the ray to (x3, y3) to the ray to
  // (x4, y4); equal rays draw the whole ellipse.
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void Polygon(const Point* points, int count) = 0;
  // The text's cell anchored at its top left (before rotation); the background is filled with
  // the brush colour under a solid brush only (any other brush leaves it transparent, as it
  // does the gaps of a styled pen).
  virtual void TextOut(int x, int y, std::u16string_view text) = 0;
  virtual int TextWidth(std::u16string_view text) = 0;
  virtual int TextHeight(std::u16string_view text) = 0;
};

}  // namespace plat
