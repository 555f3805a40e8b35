/*
 * Makes element data with predictable values, prints it in the file's fixed-width layout and
 * stores the same values straight into the program's tables. DistinctDataFile yields the rows,
 * BuildElementDataFile turns them into bytes, and StoreDataFile puts them where the program's
 * writer finds them. Both outputs start from one DataFile, so a test can compare them without
 * going through the program's reader. The size checks record a test failure and let the building
 * go on.
 */
#include "element_data_builder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/catalogue_tables.h"

namespace testfile {

namespace {

// "その他" in code page 932.
constexpr char kSonotaBytes[] = "\x82\xbb\x82\xcc\x91\xbc";

std::u16string Ascii16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// A text field: the bytes, NUL-filled to the width.
std::string TextField(const std::string& bytes, std::size_t width) {
  EXPECT_LE(bytes.size(), width);
  return bytes + std::string(width - bytes.size(), '\0');
}

std::string Printed(const char* format, long v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, v);
  return buffer;
}

// A board row is 5 + 3 × 16 + 2 + 2 + 32 = 89 bytes; brace and clay rows leave out the mounting
// and come to 87.
std::string RowBytes(const DataRow& row, bool board) {
  std::string bytes = TextField(row.symbolBytes, 5);
  bytes += Printed("%16li", row.strength);
  bytes += Printed("%16li", row.stiffness);
  bytes += Printed("%16li", row.multiplier);
  bytes += Printed("%2i", row.diagnosis);
  if (board) bytes += Printed("%2i", row.mounting);
  bytes += TextField(row.nameBytes, 32);
  EXPECT_EQ(bytes.size(), board ? 89u : 87u);
  return bytes;
}

void Store(WallElementRecord& record, const DataRow& row, bool board) {
  // string::copy adds no terminator, so both fields are cleared first; otherwise a shorter text
  // would keep the tail of the old one.
  std::fill(std::begin(record.symbol), std::end(record.symbol), u'\0');
  std::fill(std::begin(record.name), std::end(record.name), u'\0');
  row.symbol.copy(record.symbol, row.symbol.size());
  row.name.copy(record.name, row.name.size());
  record.baseStrength = row.strength / 1000.0;
  record.stiffness = row.stiffness / 1000.0;
  record.wallMultiplier = row.multiplier / 1000.0;
  record.diagnosisOnly = row.diagnosis;
  if (board) record.mounting = row.mounting;
}

void StoreName(char16_t (&field)[kSpecNameLength], const std::u16string& name) {
  std::fill(std::begin(field), std::end(field), u'\0');
  name.copy(field, name.size());
}

}  // namespace

DataFile DistinctDataFile(int seed) {
  DataFile file{};
  long next = seed;
  auto number = [&] {
    ++next;
    // With seed 1 the first call makes next 2 and returns 2 × 125 + 2 = 252; the second makes it 3
    // and returns -378, as 3 divides it.
    const long v = next * 125 + next % 7;
    return next % 3 == 0 ? -v : v;
  };
  auto row = [&](DataRow& r, int index) {
    // Taken before the row's fields advance the counter by five, so the names of consecutive rows
    // lie five apart: 1, 6, 11 for seed 1.
    const std::string n = std::to_string(next % 1000);
    r.symbolBytes = index == 0 ? "  " : "S" + n.substr(0, 3);
    r.symbol = Ascii16(r.symbolBytes);
    r.strength = number();
    r.stiffness = number();
    r.multiplier = number();
    r.diagnosis = static_cast<int>(++next % 100);
    r.mounting = static_cast<int>(++next % 100);
    r.nameBytes = kSonotaBytes + n;
    r.name = u"その他" + Ascii16(n);
  };
  for (int i = 0; i < 45; ++i) row(file.boards[i], i);
  for (int i = 0; i < 15; ++i) row(file.braces[i], i);
  for (int i = 0; i < 15; ++i) row(file.clayWalls[i], i);
  for (DataUserRow& u : file.userRows) {
    const std::string a = std::to_string(++next), b = std::to_string(++next);
    u.floorNameBytes = kSonotaBytes + a;
    u.floorName = u"その他" + Ascii16(a);
    u.floorMultiplier = number();
    u.hiuchiNameBytes = "Hiuchi " + b;
    u.hiuchiName = Ascii16(u.hiuchiNameBytes);
    u.hiuchiMultiplier = number();
  }
  return file;
}

std::string BuildElementDataFile(const DataFile& file) {
  // The explicit length keeps the NUL, which is the fourth byte of the magic.
  std::string bytes("yd1\0", 4);
  for (const DataRow& r : file.boards) bytes += RowBytes(r, true);
  EXPECT_EQ(bytes.size(), 4009u);
  for (const DataRow& r : file.braces) bytes += RowBytes(r, false);
  EXPECT_EQ(bytes.size(), 5314u);
  for (const DataRow& r : file.clayWalls) bytes += RowBytes(r, false);
  EXPECT_EQ(bytes.size(), 6619u);
  for (const DataUserRow& u : file.userRows) {
    bytes += TextField(u.floorNameBytes, 32);
    bytes += Printed("%16li", u.floorMultiplier);
    bytes += TextField(u.hiuchiNameBytes, 32);
    bytes += Printed("%16li", u.hiuchiMultiplier);
  }
  EXPECT_EQ(bytes.size(), 7099u);
  return bytes;
}

void StoreDataFile(const DataFile& file) {
  for (int i = 0; i < 45; ++i) Store(gBoardElementsEdit[i], file.boards[i], true);
  for (int i = 0; i < 15; ++i) Store(gBraceElementsEdit[i], file.braces[i], false);
  for (int i = 0; i < 15; ++i) Store(gClayWallElementsEdit[i], file.clayWalls[i], false);
  for (int i = 0; i < 5; ++i) {
    // The five user rows take places 17 to 21 of the floor list and 10 to 14 of the hiuchi list.
    StoreName(gFloorSpecNames[17 + i], file.userRows[i].floorName);
    gFloorSpecMultipliers[17 + i] = file.userRows[i].floorMultiplier / 1000.0;
    StoreName(gHiuchiSpecNames[10 + i], file.userRows[i].hiuchiName);
    gHiuchiSpecMultipliers[10 + i] = file.userRows[i].hiuchiMultiplier / 1000.0;
  }
}

}  // namespace testfile
