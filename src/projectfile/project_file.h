// The project file: one writer of the current revision "ytc" and a reader per revision. Every
// reader is given the open file positioned after its 4-byte magic, fills the document's tables,
// reports its own errors, and tells whether the whole file was read.
#pragma once

#include "platform/core/file.h"

bool ReadProjectFileC(plat::File& file);
bool ReadProjectFileB(plat::File& file);
bool ReadProjectFileA(plat::File& file);
bool ImportOldDiagnosisFile(plat::File& file);
bool ImportOldRetrofitFile(plat::File& file);

// Writes the whole document into a file created for writing; false when a write failed.
bool WriteProjectFile(plat::File& file);
