/*
 * Splits UTF-16 text into characters of one or two cells and multiplies cell counts by the font's
 * cell width; LayOutCells and CellCount walk the text by the same steps and must stay in
 * agreement.
 */
#include "platform/core/text_layout.h"

#include <cstdlib>

namespace plat {

bool IsHalfWidth(char16_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F); }

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The character at text[i]: a surrogate pair, or one code unit.
std::u16string_view CharAt(std::u16string_view text, std::size_t i) {
  // The bounds test has to come before text[i + 1] is read; an unpaired surrogate is returned
  // alone, so a scan still advances.
  const bool pair = IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
  return text.substr(i, pair ? 2 : 1);
}

int CellsOf(std::u16string_view ch) { return ch.size() == 1 && IsHalfWidth(ch[0]) ? 1 : 2; }

}  // namespace

std::vector<TextCell> LayOutCells(std::u16string_view text) {
  std::vector<TextCell> cells;
  cells.reserve(text.size());
  int next = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::u16string_view ch = CharAt(text, i);
    // Each view points into the caller's text, which must outlive the cells; "Aあ" gives cells
    // starting at 0 and 1.
    cells.push_back({ch, next, CellsOf(ch)});
    next += CellsOf(ch);
    i += ch.size();
  }
  return cells;
}

// Counted without laying out: every printed text is measured, most of them more than once.
int CellCount(std::u16string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::u16string_view ch = CharAt(text, i);
    count += CellsOf(ch);
    i += ch.size();
  }
  return count;
}

int CellHeight(const LogFont& font) { return std::abs(font.height); }

int CellWidth(const LogFont& font) {
  // The division drops a half: height -15 with width 0 gives 7.
  return font.width != 0 ? std::abs(font.width) : CellHeight(font) / 2;
}

int TextExtent(const LogFont& font, std::u16string_view text) {
  return CellCount(text) * CellWidth(font);
}

bool IsVerticalFace(std::u16string_view face) { return !face.empty() && face.front() == u'@'; }

}  // namespace plat
