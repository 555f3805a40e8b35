#include "catalogue/element_data_file.h"

#include <algorithm>
#include <cstring>

#include "catalogue/catalogue_rows.h"
#include "model/catalogue_tables.h"
#include "platform/core/cp932.h"
#include "platform/core/dialogs.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/number.h"
#include "platform/core/save_messages.h"
#include "projectfile/fields.h"

namespace {

constexpr std::string_view kMagic{"yd1\0", 4};
constexpr int kNumberWidth = 16;  // "%16li" of the value × 1000
constexpr int kNumberScale = 1000;
constexpr int kFlagWidth = 2;     // "%2i"
constexpr int kNameBytes = 32;
constexpr int kSymbolBytes = 5;   // of which the first four count
constexpr int kSymbolTextBytes = 4;

template <std::size_t N>
std::u16string_view TextOf(const char16_t (&v)[N]) {
  return {v, static_cast<std::size_t>(std::find(v, v + N, u'\0') - v)};
}

// Numbers and flags as the project file writes them; texts in code page 932.
class DataWriter {
 public:
  static constexpr bool kWriting = true;
  DataWriter() : fields_(kElementDataFileSize) {}
  std::string& Bytes() { return fields_.Bytes(); }

  void Magic() { Bytes().append(kMagic); }
  void Number(const double& v) { fields_.Scaled(v, kNumberWidth, kNumberScale); }
  void Flag(const int& v) { fields_.Atol(v, kFlagWidth); }
  // Cut to the field without splitting a double-byte character, NUL-filled.
  template <std::size_t N>
  void Text(const char16_t (&v)[N], int bytes) {
    std::string ansi = plat::Utf16ToCp932(TextOf(v));
    ansi.resize(plat::FittingLength(ansi, static_cast<std::size_t>(bytes)));
    Bytes().append(ansi);
    Bytes().append(static_cast<std::size_t>(bytes) - ansi.size(), '\0');
  }
  // Only the first four bytes of a symbol are read back, so no more are written.
  template <std::size_t N>
  void Symbol(const char16_t (&v)[N]) {
    Text(v, kSymbolTextBytes);
    Bytes().append(kSymbolBytes - kSymbolTextBytes, '\0');
  }

 private:
  projectfile::FieldWriter fields_;
};

// Reads a file already known to hold the whole layout.
class DataReader {
 public:
  static constexpr bool kWriting = false;
  explicit DataReader(std::string_view bytes) : bytes_(bytes) {}

  void Magic() { Take(kMagic.size()); }
  void Number(double& v) { v = plat::ParseLeadingDouble(Take(kNumberWidth)) / kNumberScale; }
  void Flag(int& v) { v = plat::ParseLeadingInt(Take(kFlagWidth)); }
  // Up to the first NUL, cut to what the table's field holds.
  template <std::size_t N>
  void Text(char16_t (&v)[N], int bytes) {
    const std::string_view field = Take(static_cast<std::size_t>(bytes));
    plat::CopyTerminated(v, N, plat::Cp932ToUtf16(field.substr(0, field.find('\0'))));
  }
  // The fifth byte ends the symbol; blanks that pad a symbol of two or three bytes end it too,
  // while the two blanks of the rows 無し stay. The rule is applied to the bytes of what the
  // symbol reads as, so that a byte that is no character changes nothing when it is saved again.
  template <std::size_t N>
  void Symbol(char16_t (&v)[N]) {
    const std::string_view field = Take(kSymbolBytes).substr(0, kSymbolTextBytes);
    std::string symbol = plat::Utf16ToCp932(plat::Cp932ToUtf16(field.substr(0, field.find('\0'))));
    if (symbol.size() >= 4 && symbol[3] == ' ') symbol.resize(3);
    if (symbol.size() >= 3 && symbol[2] == ' ') symbol.resize(2);
    plat::CopyTerminated(v, N, plat::Cp932ToUtf16(symbol));
  }

 private:
  std::string_view Take(std::size_t size) {
    const std::string_view field = bytes_.substr(next_, size);
    next_ += size;
    return field;
  }

  std::string_view bytes_;
  std::size_t next_ = 0;
};

template <class Io>
void ElementRow(Io& io, WallElementRecord& row, ElementTable table) {
  io.Symbol(row.symbol);
  io.Number(row.baseStrength);
  io.Number(row.stiffness);
  io.Number(row.wallMultiplier);
  io.Flag(row.diagnosisOnly);
  if (table == ElementTable::Boards) io.Flag(row.mounting);
  io.Text(row.name, kNameBytes);
}

// A reader reads every row and stores those its table takes whole and the user rows.
template <class Io, std::size_t N>
void ElementRows(Io& io, WallElementRecord (&rows)[N], ElementTable table, bool takeAll) {
  for (std::size_t i = 0; i < N; ++i) {
    WallElementRecord row = rows[i];
    ElementRow(io, row, table);
    if constexpr (!Io::kWriting) {
      if (takeAll || IsUserElementRow(table, static_cast<int>(i))) rows[i] = row;
    }
  }
}

template <class Io>
void UserSpecRows(Io& io) {
  for (int i = 0; i < kUserSpecRows; ++i) {
    io.Text(gFloorSpecNames[kFirstUserFloorSpecRow + i], kNameBytes);
    io.Number(gFloorSpecMultipliers[kFirstUserFloorSpecRow + i]);
    io.Text(gHiuchiSpecNames[kFirstUserHiuchiRow + i], kNameBytes);
    io.Number(gHiuchiSpecMultipliers[kFirstUserHiuchiRow + i]);
  }
}

template <class Io>
void WalkElementData(Io& io, ElementDataSelection take) {
  io.Magic();
  ElementRows(io, gBoardElementsEdit, ElementTable::Boards, take.boards);
  ElementRows(io, gBraceElementsEdit, ElementTable::Braces, take.braces);
  ElementRows(io, gClayWallElementsEdit, ElementTable::ClayWalls, take.clayWalls);
  UserSpecRows(io);
}

constexpr int kInformation = plat::kMbOk | plat::kMbIconInformation;

}  // namespace

std::string ElementDataBytes() {
  DataWriter writer;
  WalkElementData(writer, {});
  return std::move(writer.Bytes());
}

ElementDataRead ReadElementDataBytes(std::string_view bytes, ElementDataSelection take) {
  if (!bytes.starts_with(kMagic)) return ElementDataRead::NotElementData;
  if (bytes.size() < kElementDataFileSize) return ElementDataRead::Damaged;
  DataReader reader(bytes);
  WalkElementData(reader, take);
  return ElementDataRead::Loaded;
}

bool LoadElementDataFile(const std::string& path, ElementDataSelection take) {
  plat::File file;
  if (!file.OpenForRead(path)) {
    plat::ShowMessage(u"読み込み出来ないファイルです。", u"読み込みエラー", kInformation);
    return false;
  }
  std::string bytes(kElementDataFileSize, '\0');
  bytes.resize(file.Read(bytes.data(), bytes.size()));
  switch (ReadElementDataBytes(bytes, take)) {
    case ElementDataRead::Loaded:
      return true;
    case ElementDataRead::NotElementData:
      plat::ShowMessage(u"つみき算定帳2012の\n\nデータファイルではありません。", u"読み込みエラー",
                        kInformation);
      return false;
    case ElementDataRead::Damaged:
      plat::ShowMessage(u"要素データファイルが途中で切れています。\n\n読み込みを中止します。",
                        u"読み込みエラー", kInformation);
      return false;
  }
  return false;
}

bool SaveElementDataFile(const std::string& path) {
  const std::string bytes = ElementDataBytes();
  plat::SaveOutcome saved;
  if (plat::SaveFileSafely(
          path, [&](plat::File& file) { return file.Write(bytes); }, &saved,
          kElementDataBackupExtension)) {
    plat::ReportSaveNotices(saved);
    return true;
  }
  plat::ReportFailedSave(path, saved);
  return false;
}
