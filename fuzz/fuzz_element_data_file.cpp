// Reading an element data file of arbitrary bytes into the catalogue editor's copies and the
// floor lists, then writing it again: every text stays terminated within its field, and a
// file the writer wrote reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/element_data_file.h"
#include "model/catalogue_tables.h"

namespace {

template <std::size_t N>
void CheckTerminated(const char16_t (&text)[N]) {
  if (std::u16string_view(text, N).find(u'\0') == std::u16string_view::npos) std::abort();
}

void CheckRows(const WallElementRecord* rows, int count) {
  for (int i = 0; i < count; ++i) {
    CheckTerminated(rows[i].symbol);
    CheckTerminated(rows[i].name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The last byte picks the tables a load takes whole, as the editor's three boxes do.
  const unsigned boxes = size ? data[size - 1] : 0;
  const ElementDataSelection take{(boxes & 1) != 0, (boxes & 2) != 0, (boxes & 4) != 0};
  if (ReadElementDataBytes(bytes, take) != ElementDataRead::Loaded) return 0;
  CheckRows(gBoardElementsEdit, kBoardRows);
  CheckRows(gBraceElementsEdit, kBraceRows);
  CheckRows(gClayWallElementsEdit, kClayWallRows);
  for (int r = 0; r < kFloorSpecRows; ++r) CheckTerminated(gFloorSpecNames[r]);
  for (int r = 0; r < kHiuchiSpecRows; ++r) CheckTerminated(gHiuchiSpecNames[r]);

  const std::string written = ElementDataBytes();
  if (written.size() != kElementDataFileSize) std::abort();
  if (ReadElementDataBytes(written, {true, true, true}) != ElementDataRead::Loaded) std::abort();
  if (ElementDataBytes() != written) std::abort();
  return 0;
}
