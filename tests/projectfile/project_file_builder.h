// Project files built for tests straight from the layout tables of the format, field by field
// with the C library's printf, apart from the program's writer and its layout walk: where the
// two agree byte for byte, neither has moved a field. Every section's fields are checked against
// their offsets in the tables as they are built.
#pragma once

#include <string>
#include <string_view>

namespace testfile {

// Magic "ytc" with the designer's name at the end, or "ytb" without it.
enum class Revision { B, C };

// The bytes of a project file holding the document as it stands in the global tables.
std::string BuildProjectFile(Revision revision);

// Gives every field that a project file stores a value of its own, counting up from `seed`,
// within the range its field holds and that a reader keeps as read (small ranges such as grid
// indices take the count modulo their size; seeds 1 and 5001 differ in every other field). The
// element tables hold one record of every kind in the existing state on the first storey and one in
// the second retrofit plan on the second storey.
void FillDistinct(int seed);

// Where two files first differ ("offset N: ..." with the bytes around it), or "" when they are
// the same: for comparisons whose failure should say where, not print two whole files.
std::string Difference(std::string_view actual, std::string_view expected);

}  // namespace testfile
