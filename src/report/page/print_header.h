// The printer's side of the report: the fit of the layout page into the printable area and the
// running header of every printed page.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "platform/core/canvas.h"
#include "platform/core/printer.h"

// The fit factor of the last print job; the pages that print their drawing scale read it.
extern double gPrintFitFactor;

// The factor that fits the 2892/360 × 4125/360 inch layout page into a printable area of
// width × height pixels at `dpi` (shrinking or enlarging it); 0 without a resolution.
double PrintFitFactor(int width, int height, int dpi);
// Printer pixels per layout millimetre; sets gPrintFitFactor.
double PrinterScale(const plat::Printer& printer);

// The print document's name, as the print queue shows it: the program and the building.
std::u16string PrintDocumentName(std::u16string_view buildingName);
// The building name of the document, up to its terminator, or the whole field when a file
// filled it.
std::u16string_view BuildingName();

// The header's text for the building, the page number of the document and a local time.
std::u16string PageHeaderText(std::u16string_view buildingName, int pageNumber, const std::tm& time);
// The running header at the top right of the printable area of the report printer's current
// page, with the local date and time; the brush is clear afterwards.
void PrintPageHeader(plat::Canvas& canvas, double scale);
