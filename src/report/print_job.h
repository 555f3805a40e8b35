// One print document of report sections on the printer of a set-up.
#pragma once

#include <span>

#include "platform/core/printer.h"

// Prints the sections (positions in the preview's section table), in the order given, in one
// document: each section after the first starts on a new page, and each is drawn at the
// printer's scale with the running header on every page. A printer that cannot start the
// document, or that gives no resolution, prints nothing and is told to the user; false then.
// A document for a file is written to it whole, as a save writes a file without a backup,
// replacing what the name holds (never through a link); where that fails the name holds what
// it held, and why is told; false then.
bool PrintSections(std::span<const int> sections, const plat::PrinterSetupState& setup);

// The print of a user's command on the printer of his set-up. Where it prints to a file, a file
// already there is replaced only when the user agrees, asked here (the set-up dialog never
// looks at the file). Else he names another file, which the set-up keeps, or nothing is printed.
// What is replaced is what the name held when he agreed: where it holds anything else when the
// document is written, he is asked again. A report printed to a file is told with its path; a
// failure, with why, and the file at the name stays as it was.
bool PrintReport(std::span<const int> sections, plat::PrinterSetupState& setup);
