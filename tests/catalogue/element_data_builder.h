// Element data files built for tests from the field table of the format with the C library's
// printf, apart from the program's writer: where the two agree byte for byte, neither has moved
// a field.
#pragma once

#include <string>

namespace testfile {

// One element row as its fields hold it: texts as UTF-16 and as their code page 932 bytes,
// numbers as the integers the file prints (the value × 1000).
struct DataRow {
  std::u16string symbol;
  std::string symbolBytes;
  long strength, stiffness, multiplier;
  int diagnosis, mounting;
  std::u16string name;
  std::string nameBytes;
};

struct DataUserRow {
  std::u16string floorName;
  std::string floorNameBytes;
  long floorMultiplier;
  std::u16string hiuchiName;
  std::string hiuchiNameBytes;
  long hiuchiMultiplier;
};

struct DataFile {
  DataRow boards[45], braces[15], clayWalls[15];
  DataUserRow userRows[5];
};

// Every field a value of its own, counting up from `seed`: numbers of three decimals, some
// negative, flags 0..99, names "その他" and a number, symbols of up to four characters (the
// first row of each table two blanks).
DataFile DistinctDataFile(int seed);

// The 7,099 bytes of the file.
std::string BuildElementDataFile(const DataFile& file);

// Puts the file's rows into the catalogue editor's copies and its user rows into the live
// floor lists, as a load with every table taken leaves them (the mounting of brace and clay
// rows untouched).
void StoreDataFile(const DataFile& file);

}  // namespace testfile
