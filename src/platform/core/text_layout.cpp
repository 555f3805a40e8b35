#include "platform/core/text_layout.h"

#include <cstdlib>

namespace plat {

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

bool IsHalfWidth(char16_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F); }

namespace {

// The code units of the character at text[i]: a surrogate pair, or one.
std::size_t CharLength(std::u16string_view text, std::size_t i) {
  return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? 2 : 1;
}

int CharCells(std::u16string_view text, std::size_t i, std::size_t length) {
  return length == 1 && IsHalfWidth(text[i]) ? 1 : 2;
}

}  // namespace

std::vector<TextCell> LayOutCells(std::u16string_view text) {
  std::vector<TextCell> cells;
  cells.reserve(text.size());
  int next = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharLength(text, i);
    const int width = CharCells(text, i, length);
    cells.push_back({text.substr(i, length), next, width});
    next += width;
    i += length;
  }
  return cells;
}

// Counted without laying out: every printed text is measured, most of them more than once.
int CellCount(std::u16string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharLength(text, i);
    count += CharCells(text, i, length);
    i += length;
  }
  return count;
}

int CellHeight(const LogFont& font) { return std::abs(font.height); }

int CellWidth(const LogFont& font) {
  return font.width != 0 ? std::abs(font.width) : CellHeight(font) / 2;
}

int TextExtent(const LogFont& font, std::u16string_view text) {
  return CellCount(text) * CellWidth(font);
}

bool IsVerticalFace(std::u16string_view face) { return !face.empty() && face.front() == u'@'; }

}  // namespace plat
