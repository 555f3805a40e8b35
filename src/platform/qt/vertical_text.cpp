/*
 * Shapes one character top to bottom in HarfBuzz, on tables fetched from the Qt font through a
 * callback, and reports the glyph only when it differs from the font's nominal one.
 */
#include "platform/qt/vertical_text.h"

#include <hb.h>

#include <map>

namespace plat::qt {

namespace {

// HarfBuzz calls this when it needs a table; the tag's first letter is in its top byte. The blob
// points into the QByteArray, so the array lives on the heap until the blob's destroy callback
// deletes it.
hb_blob_t* ReferenceTable(hb_face_t*, hb_tag_t tag, void* userData) {
  const auto* font = static_cast<const QRawFont*>(userData);
  const char name[4] = {static_cast<char>(tag >> 24), static_cast<char>(tag >> 16),
                        static_cast<char>(tag >> 8), static_cast<char>(tag)};
  auto* table = new QByteArray(font->fontTable(name));
  if (table->isEmpty()) {
    delete table;
    return nullptr;
  }
  return hb_blob_create(table->constData(), static_cast<unsigned>(table->size()),
                        HB_MEMORY_MODE_READONLY, table,
                        [](void* data) { delete static_cast<QByteArray*>(data); });
}

// One HarfBuzz font per face, read from the face's own tables. Kept for the whole run and never
// released, so that no Qt font is released after the application object at exit.
hb_font_t* HarfBuzzFont(const QRawFont& font) {
  static auto* cache = new std::map<QString, hb_font_t*>;
  // The size is not part of the key: a face numbers its glyphs alike at every size.
  hb_font_t*& slot = (*cache)[font.familyName() + u'\n' + font.styleName()];
  if (slot == nullptr) {
    hb_face_t* face = hb_face_create_for_tables(ReferenceTable, new QRawFont(font), [](void* data) {
      delete static_cast<QRawFont*>(data);
    });
    slot = hb_font_create(face);
    // The font holds its own reference, so the face and its QRawFont copy live on.
    hb_face_destroy(face);
  }
  return slot;
}

}  // namespace

quint32 VerticalGlyph(const QRawFont& font, char32_t character) {
  if (!font.isValid()) return 0;
  hb_font_t* hbFont = HarfBuzzFont(font);
  hb_codepoint_t nominal = 0;
  if (!hb_font_get_nominal_glyph(hbFont, character, &nominal)) return 0;
  hb_buffer_t* buffer = hb_buffer_create();
  const hb_codepoint_t code = character;
  hb_buffer_add_codepoints(buffer, &code, 1, 0, 1);
  hb_buffer_guess_segment_properties(buffer);
  hb_buffer_set_direction(buffer, HB_DIRECTION_TTB);
  const hb_feature_t vert = {HB_TAG('v', 'e', 'r', 't'), 1, 0, static_cast<unsigned>(-1)};
  hb_shape(hbFont, buffer, &vert, 1);
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  // Several glyphs cannot be returned as one, so they count as no vertical form.
  const quint32 glyph = count == 1 ? glyphs[0].codepoint : 0;
  hb_buffer_destroy(buffer);
  return glyph != nominal ? glyph : 0;
}

}  // namespace plat::qt
