// One print document of report sections on the printer of a set-up.
#pragma once

#include <span>

#include "platform/core/printer.h"

// Prints the sections (positions in the preview's section table), in the order given, in one
// document: each section after the first starts on a new page, and each is drawn at the
// printer's scale with the running header on every page. A printer that cannot start the
// document, or that gives no resolution, prints nothing and is told to the user; false then.
bool PrintSections(std::span<const int> sections, const plat::PrinterSetupState& setup);
