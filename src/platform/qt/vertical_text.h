// Vertical glyph forms for the '@' faces: Qt lays text out horizontally only, so the forms that
// a font's `vert` feature provides (the long-vowel bar, brackets, the ideographic comma, ...)
// are looked up with HarfBuzz.
#pragma once

#include <QRawFont>

namespace plat::qt {

// The glyph that the font sets in place of `character` in vertical text, or 0 when the
// character keeps its horizontal glyph.
quint32 VerticalGlyph(const QRawFont& font, char32_t character);

}  // namespace plat::qt
