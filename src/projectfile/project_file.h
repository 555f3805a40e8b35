// The project file: one writer of the current revision "ytc" and a reader per revision. Every
// reader is given the open file positioned after its 4-byte magic, fills the document's tables,
// reports its own errors, and tells whether the whole file was read.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/file.h"

bool ReadProjectFileC(plat::File& file);
bool ReadProjectFileB(plat::File& file);
bool ReadProjectFileA(plat::File& file);
bool ImportOldDiagnosisFile(plat::File& file);
bool ImportOldRetrofitFile(plat::File& file);

// Writes the whole document into a file created for writing; false when a write failed.
bool WriteProjectFile(plat::File& file);

// The whole document as the bytes of a "ytc" file, magic included.
std::string ProjectFileBytes();

// The grid's positions and module as a save and a read give them back: whole millimetres. Every
// operation that computes positions ends with it, so that the grid shows what its file read
// again shows (a sum of 0.909 m cells is not the double that 7.272 m reads as).
void KeepGridAsFiled();

// A value of the settings as a save and a read give it back: an area, height or length in
// thousandths; a unit load whole. A typed or computed number is kept as its file keeps it.
double SettingAsFiled(double value);
double UnitLoadAsFiled(double value);

// Reads the bytes of a "ytc" (withDesignerName) or "ytb" file that follow the magic. A file that
// ends early, holds a count beyond its table's capacity or a grid index, plan or storey outside
// the document, or has lost its alignment is refused with a message before anything of the
// document has changed; the result tells whether the file was read.
bool ReadProjectFileBytes(std::string_view bytes, bool withDesignerName);
// The same for revision "yta" and the importers of the older generation's diagnosis (.ty0) and
// retrofit (.ty2) files.
bool ReadProjectFileABytes(std::string_view bytes);
bool ImportOldDiagnosisBytes(std::string_view bytes);
bool ImportOldRetrofitBytes(std::string_view bytes);

namespace projectfile {
class FieldReader;
// Walks the bytes once to check the whole file and, when every field is there and within its
// range, once more to store it; a damaged file is refused with a message and changes nothing.
bool ReadWholeFile(std::string_view bytes, void (*walk)(FieldReader&));
}  // namespace projectfile
