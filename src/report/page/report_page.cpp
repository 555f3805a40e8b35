/*
 * Records each report page as a list of drawing calls and hands it to its destination.
 * ReportPages::Begin opens a recording, the page function draws on it in millimetres converted by
 * Mm, and End gives it to the section's preview image or plays it on the report printer. The
 * preview images and the printer are shared state of this unit, set before a page function runs.
 * Page number 0 selects printing; other numbers are counted down in End to find the page asked
 * for.
 */
#include "report/page/report_page.h"

#include <algorithm>
#include <limits>

#include "model/plan_tables.h"
#include "platform/core/controls.h"
#include "platform/core/number.h"
#include "report/page/print_header.h"

namespace {

plat::Image* gPreviewImages[kReportSections] = {};
plat::Printer* gReportPrinter = nullptr;
// The preview pages finished since the count began.
int gPreviewPagesEnded = 0;

// The page's extent in hundredths of a millimetre at the screen's 96 dpi, as a metafile states
// its size: the white ground drawn over it covers far more than the page.
constexpr int kScreenDpi = 96;
// Multiplying before dividing keeps the integer result exact: 960 pixels give 960 * 2540 / 96 =
// 25400, which is 254 mm.
constexpr int kGroundWidth = kReportMetafileWidth * 2540 / kScreenDpi;
constexpr int kGroundHeight = kReportMetafileHeight * 2540 / kScreenDpi;

constexpr plat::Color kBlack = 0x000000;
constexpr plat::Color kWhite = 0xFFFFFF;

// A zero-filled record with the fields every page sets: italic, the Shift-JIS character set.
plat::LogFont FreshFontRecord() {
  plat::LogFont font;
  font.height = 0;
  font.width = 0;
  font.weight = 0;
  font.italic = true;
  font.charSet = 128;
  font.faceName.clear();
  return font;
}

}  // namespace

// 3 mm at the preview scale of 10.2 is 30.6 and becomes 30.
int Mm(double mm, double scale) { return plat::TruncToInt(mm * scale); }

double CutForPrint(double value, double cut) {
  // With the default cut 1.2349 becomes about 1.2344 and prints as 1.234. The cut is also
  // subtracted from negative values, which moves them away from zero: -1.2341 prints as -1.235.
  return value < cut && value > -cut ? 0.0 : value - cut;
}

int FromLayoutUnits(int units, double scale) {
  // scale / kPreviewScale is exactly 1 for the preview, whose positions stay as they were.
  return plat::TruncToInt(units * (scale / kPreviewScale));
}

void DrawTextAtMm(plat::Canvas& canvas, double scale, double x, double y,
                  std::u16string_view text) {
  canvas.TextOut(Mm(x, scale), Mm(y, scale), text);
}

int DrawRectAtMm(plat::Canvas& canvas, double scale, double x1, double y1, double x2, double y2) {
  canvas.Rectangle(Mm(x1, scale), Mm(y1, scale), Mm(x2, scale), Mm(y2, scale));
  return 0;
}

int DrawLineAtMm(plat::Canvas& canvas, double scale, double x1, double y1, double x2, double y2) {
  canvas.MoveTo(Mm(x1, scale), Mm(y1, scale));
  canvas.LineTo(Mm(x2, scale), Mm(y2, scale));
  return 0;
}

std::u16string_view PlanTitlePrefix() {
  switch (gCurrentPlan) {
    case 0: return u"現況 ";
    case 1: return u"補強計画 ";
    default: return u"補強計画案２ ";
  }
}

void SetPreviewImage(int section, plat::Image* image) {
  if (section >= 0 && section < kReportSections) gPreviewImages[section] = image;
}

plat::Image* PreviewImage(int section) {
  return section >= 0 && section < kReportSections ? gPreviewImages[section] : nullptr;
}

int PreviewPageCount(int section, ReportPageFunction draw) {
  plat::Image* image = PreviewImage(section);
  // Without an image End only counts the page, so the picture on show is not replaced during the
  // walk; the image is put back afterwards.
  SetPreviewImage(section, nullptr);
  gPreviewPagesEnded = 0;
  draw(kPreviewScale, std::numeric_limits<int>::max());  // a page past the last: every page
  SetPreviewImage(section, image);
  return std::max(gPreviewPagesEnded, 1);
}

void SetReportPrinter(plat::Printer* printer) { gReportPrinter = printer; }

plat::Printer* ReportPrinter() { return gReportPrinter; }

ReportPages::ReportPages(int section, double scale, int pageNumber)
    : section_(section), scale_(scale), pageNumber_(pageNumber), countdown_(pageNumber) {}

plat::Canvas& ReportPages::Begin() {
  canvas_ = std::make_unique<plat::RecordingCanvas>(kReportMetafileWidth, kReportMetafileHeight);
  ++pagesBegun_;
  font_ = FreshFontRecord();
  fontHeightMm_ = fontWidthMm_ = 0;
  plat::Canvas& canvas = *canvas_;
  canvas.font.color = kBlack;
  canvas.brush.SetColor(kWhite);
  canvas.brush.SetStyle(plat::BrushStyle::Clear);
  // The pen is white as well, so the ground rectangle shows no outline.
  canvas.pen.color = kWhite;
  canvas.brush.SetColor(kWhite);  // a colour makes the clear brush solid
  canvas.Rectangle(0, 0, kGroundWidth, kGroundHeight);
  // This follows the ground rectangle, which would otherwise cover the header. The header sets its
  // font on the canvas and not in font_, so a page function must select its own font before it
  // draws text.
  if (Printing()) PrintPageHeader(canvas, scale_);
  return canvas;
}

void ReportPages::ApplyFont() {
  if (canvas_) canvas_->font.log = font_;
}

void ReportPages::SelectFont(std::u16string_view face, double heightMm, double widthMm, int weight,
                             bool italic) {
  font_.faceName = face;
  font_.height = Mm(heightMm, scale_);
  font_.width = Mm(widthMm, scale_);
  font_.weight = weight;
  font_.italic = italic;
  fontHeightMm_ = heightMm;
  fontWidthMm_ = widthMm;
  ApplyFont();
}

void ReportPages::RestoreFont(const plat::LogFont& record, double heightMm, double widthMm) {
  font_ = record;
  fontHeightMm_ = heightMm;
  fontWidthMm_ = widthMm;
  ApplyFont();
}

std::size_t ReportPages::Recorded() const { return canvas_ ? canvas_->List().ops.size() : 0; }

void ReportPages::TakeBack(std::size_t count) {
  if (canvas_) canvas_->Truncate(count);
}

bool ReportPages::End(bool morePages) {
  if (!canvas_) return false;
  // Moving the recording out leaves canvas_ empty: a second End returns false, and references
  // obtained from Begin or Canvas are invalid once End returns.
  std::unique_ptr<plat::RecordingCanvas> page = std::move(canvas_);
  if (Printing()) {
    if (plat::Printer* printer = ReportPrinter()) {
      printer->PlayPage(page->List());
      // Asked for only when another page follows, so the job does not end on a blank sheet.
      if (morePages) printer->NewPage();
    }
    return false;
  }
  ++gPreviewPagesEnded;
  // Each page up to the requested one replaces the picture, so the last one set stays. If the
  // section has fewer pages than requested, its final page remains.
  if (plat::Image* image = PreviewImage(section_)) {
    image->SetPicture(std::make_shared<const plat::DisplayList>(page->Take()));
  }
  // For page 2 the countdown goes from 2 to 1 on the first page and to 0 on the second, where the
  // result is true if more pages follow.
  return --countdown_ == 0 && morePages;
}

void DrawPageTitle(ReportPages& pages, std::u16string_view title, double heightMm, double widthMm,
                   double x, double y) {
  pages.SelectFont(u"ＭＳ ゴシック", heightMm, widthMm, 800);
  DrawTextAtMm(pages.Canvas(), pages.Scale(), x, y, title);
}
