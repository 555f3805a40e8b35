// Fixed-pitch text layout: the layer places every character itself, so that tables aligned
// by character counts line up whatever font draws them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/canvas.h"

namespace plat {

// ASCII printable characters and the half-width katakana take one cell; all others two.
bool IsHalfWidth(char16_t c);

// The cells a text takes; a surrogate pair is one full-width character.
int CellCount(std::u16string_view text);

// One character of a text and the cells it occupies.
struct TextCell {
  std::u16string_view chars;  // one code unit, or a surrogate pair
  int firstCell = 0;
  int cells = 1;
};
std::vector<TextCell> LayOutCells(std::u16string_view text);

// The cell of a font: its height, and its width (the font's width, or half its height).
int CellHeight(const LogFont& font);
int CellWidth(const LogFont& font);
// The text's width in the font: cells × cell width.
int TextExtent(const LogFont& font, std::u16string_view text);

// A face whose name begins with '@' sets full-width characters upright in a line that the
// escapement turns (usually downwards).
bool IsVerticalFace(std::u16string_view face);

}  // namespace plat
