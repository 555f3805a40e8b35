/*
 * Works out how many printer pixels one layout millimetre takes, and draws the running header on
 * each printed page. PrinterScale feeds the printer's resolution and page size to PrintFitFactor
 * and keeps the factor in gPrintFitFactor, so it has to run before a page reads that factor.
 * PrintPageHeader takes page number and width from the printer set by SetReportPrinter and uses 0
 * for both when there is none.
 */
#include "report/page/print_header.h"

#include <algorithm>
#include <iterator>

#include "model/settings.h"
#include "platform/core/format.h"
#include "platform/core/number.h"
#include "report/page/report_page.h"

double gPrintFitFactor = 0;

namespace {

// The layout page in 360ths of an inch: 204.05 × 291.04 mm.
constexpr double kLayoutWidth = 2892.0 / 360;
constexpr double kLayoutHeight = 4125.0 / 360;
constexpr double kMmPerInch = 25.4;
// The header ends this many printer pixels left of the printable area's right edge.
constexpr int kHeaderRightGap = 500;

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

constexpr std::u16string_view kProgramName = u"つみき判定丸2012";

}  // namespace

std::u16string_view BuildingName() {
  // A name that fills the array has no terminator; the search then stops at the array's end, so
  // the view never runs past it.
  const char16_t* end = std::find(std::begin(gBuildingName), std::end(gBuildingName), u'\0');
  return {gBuildingName, static_cast<std::size_t>(end - gBuildingName)};
}

std::u16string PrintDocumentName(std::u16string_view buildingName) {
  std::u16string name(kProgramName);
  if (!buildingName.empty()) name.append(u" - ").append(buildingName);
  return name;
}

double PrintFitFactor(int width, int height, int dpi) {
  if (dpi <= 0) return 0;
  const double inches = static_cast<double>(dpi);
  // The smaller ratio wins so that both sides fit. An area of 4800 × 6600 pixels at 600 dpi gives
  // 8 / 8.033 = 0.996 and 11 / 11.458 = 0.96, so 0.96 is returned.
  return std::min(width / inches / kLayoutWidth, height / inches / kLayoutHeight);
}

double PrinterScale(const plat::Printer& printer) {
  const int dpi = printer.PixelsPerInchX();
  gPrintFitFactor = PrintFitFactor(printer.PageWidth(), printer.PageHeight(), dpi);
  // With 600 dpi and a factor of 0.96 this is 600 / 25.4 * 0.96, about 22.7 pixels per millimetre.
  return dpi / kMmPerInch * gPrintFitFactor;
}

std::u16string PageHeaderText(std::u16string_view buildingName, int pageNumber,
                              const std::tm& time) {
  return plat::FormatW(u"つみき判定丸2012 Ver4.3.8 [ %s  P.%2i ] %4d/%2d/%2d %2d:%2d:%2d",
                       buildingName, pageNumber, time.tm_year + 1900, time.tm_mon + 1,
                       time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
}

void PrintPageHeader(plat::Canvas& canvas, double scale) {
  const plat::Printer* printer = ReportPrinter();
  plat::LogFont font;
  font.italic = true;
  font.charSet = 128;
  font.faceName = u"ＭＳ 明朝";
  font.height = Mm(3, scale);
  font.width = Mm(1.5, scale);
  font.weight = 400;
  canvas.font.log = font;
  canvas.font.color = 0x000000;
  canvas.brush.SetColor(0xFFFFFF);
  canvas.brush.SetStyle(plat::BrushStyle::Clear);
  const std::u16string text =
      PageHeaderText(BuildingName(), printer ? printer->PageNumber() : 0, LocalNow());
  const int pageWidth = printer ? printer->PageWidth() : 0;
  // The text is measured with the font set above, so the font must come first.
  canvas.TextOut(pageWidth - canvas.TextWidth(text) - kHeaderRightGap, 0, text);
}
