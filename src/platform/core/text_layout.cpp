#include "platform/core/text_layout.h"

#include <cstdlib>

namespace plat {

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

bool IsHalfWidth(char16_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F); }

std::vector<TextCell> LayOutCells(std::u16string_view text) {
  std::vector<TextCell> cells;
  int next = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t length =
        (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ? 2 : 1;
    const int width = (length == 1 && IsHalfWidth(text[i])) ? 1 : 2;
    cells.push_back({text.substr(i, length), next, width});
    next += width;
    i += length;
  }
  return cells;
}

int CellCount(std::u16string_view text) {
  const auto cells = LayOutCells(text);
  return cells.empty() ? 0 : cells.back().firstCell + cells.back().cells;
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
