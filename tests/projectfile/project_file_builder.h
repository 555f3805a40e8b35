// Project files built for tests straight from the layout tables of the format, field by field
// with the C library's printf, apart from the program's writer and its layout walk: where the
// two agree byte for byte, neither has moved a field. Every section's fields are checked against
// their offsets in the tables as they are built.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace testfile {

// Magic "ytc" with the designer's name at the end, "ytb" without it, or the older "yta" without it
// and with 8-bit texts in code page 932.
enum class Revision { A, B, C };

// The bytes of a project file holding the document as it stands in the global tables.
std::string BuildProjectFile(Revision revision);
inline std::string Document() { return BuildProjectFile(Revision::C); }

// What the reader says of a file it refuses.
inline constexpr std::u16string_view kDamaged = u"データが異常です。\n\n読み込みを中止します。";

// A text put into a fixed field of the tables, ended by a null.
inline void SetText(char16_t* text, std::u16string_view value) {
  std::copy(value.begin(), value.end(), text);
  text[value.size()] = u'\0';
}

// A field of a built file overwritten with other bytes.
inline void Put(std::string& file, std::size_t offset, std::string_view field) {
  file.replace(offset, field.size(), field);
}

// Gives every field that a project file stores a value of its own, counting up from `seed`,
// within the range its field holds and that a reader keeps as read (small ranges such as grid
// indices take the count modulo their size; seeds 1 and 5001 differ in every other field). The
// element tables hold one record of every kind in the existing state on the first storey and one in
// the second retrofit plan on the second storey.
void FillDistinct(int seed);

// As FillDistinct, with element tables whose counts all differ: kind k (0..11 for A..L) holds
// UnequalCount(k, plan, storey) = (k + 2 (3 plan + storey)) mod 13 records, so on one plan and
// storey no two kinds hold as many, and no kind holds as many on two plans or storeys; a count
// or a block of records that trades places with another then moves every field after it.
void FillUnequalCounts(int seed);
int UnequalCount(int kind, int plan, int floor);

// Files of the older generation, magic "yt8": diagnosis files (.ty0) and retrofit files (.ty2).
enum class OldGeneration { Diagnosis, Retrofit };

// One record line of an older-generation file as the file holds it: the plan slot and storey it
// belongs to, its integers in file order (for kind K the four corners, the style and the colour),
// the text of a text record and the four offsets of a retrofit file's free line.
struct OldLine {
  int plan = 0;
  int floor = 0;
  std::vector<int> ints;
  std::u16string text;
  std::vector<double> offsets;
};
// The record kinds of the older generation in the order of their records: A, B, E, F, G, H, I,
// J, K and (retrofit files only) L.
enum OldKind { kOldA, kOldB, kOldE, kOldF, kOldG, kOldH, kOldI, kOldJ, kOldK, kOldL, kOldKinds };
using OldRecords = std::array<std::vector<OldLine>, kOldKinds>;

// An older-generation file: every setting its layout names, taken from the global tables; the
// old grid from lines 0..99 of the current one and the module; a retrofit file's ten user board
// rows from rows 34..43 of the board catalogue; and the records given. Ignored bytes hold filler.
std::string BuildOldFile(OldGeneration generation, const OldRecords& records);

// The settings that the file's layout names and an import keeps as read, as texts in layout
// order (the methods and the operating mode, which an import converts, are not among them).
std::vector<std::string> OldSettingValues(OldGeneration generation);

// Where two files first differ ("offset N: ..." with the bytes around it), or "" when they are
// the same: for comparisons whose failure should say where, not print two whole files.
std::string Difference(std::string_view actual, std::string_view expected);

}  // namespace testfile
