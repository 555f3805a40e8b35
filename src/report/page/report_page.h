// The page contract of the report: every section's page function records its pages in
// millimetres times the scale it is given, and hands each finished page to the preview image of
// its section or plays it on the printer of the running print job.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "model/plan_tables.h"
#include "platform/core/canvas.h"
#include "platform/core/display_list.h"
#include "platform/core/number.h"
#include "platform/core/printer.h"

namespace plat {
class Image;
}

// The kReportSections sections of the report, by their position among the preview's tabs.
enum ReportSection : int {
  kSectionCover,
  kSectionPlan,
  kSectionFoundation,
  kSectionRequiredStrength,
  kSectionWallStrength,
  kSectionGravity,
  kSectionRigidity,
  kSectionNValue,
  kSectionColumnFrame,
  kSectionFloorRating,
  kSectionFloorCheck,
  kSectionScore,
  kSectionWallQuantity,
  kSectionVerificationCover,
};

// Output units per millimetre of the preview's pages.
constexpr double kPreviewScale = 10.2;
// The nominal frame of a recorded page.
constexpr int kReportMetafileWidth = plat::kDisplayListWidth;
constexpr int kReportMetafileHeight = plat::kDisplayListHeight;

// scale: output units per millimetre. pageNumber 0 prints every page of the section on the
// report printer; n >= 1 puts page n into the section's preview image. Returns 1 when page n was
// produced and further pages follow it, else 0 (always 0 when printing).
using ReportPageFunction = int (*)(double scale, int pageNumber);

// The pages section `section` has now, as the preview would page through them: its page function
// walked to the end without touching the section's preview image. At least 1.
int PreviewPageCount(int section, ReportPageFunction draw);

// A millimetre value in output units, truncated toward zero.
int Mm(double mm, double scale);
// A page coordinate already in output units, truncated toward zero.
inline int Units(double v) { return plat::TruncToInt(v); }

// Layout units are the preview's output units. The flowing sheets place their rows and decide
// their page breaks in them, once for both outputs, so that a printed page holds the rows of its
// preview page; each output then takes the position at its own scale.
inline int LayoutUnits(double mm) { return Mm(mm, kPreviewScale); }
// A layout position in output units at `scale`: unchanged at the preview's scale.
int FromLayoutUnits(int units, double scale);
// The right edge of the text of every page, mm: the layout width, which the print job fits into
// the printable area, so that no text leaves it.
constexpr double kTextRightMm = 204;

// Printed values that must not round up are cut: the value less just under half a unit of the
// last decimal printed. A value within the cut of zero prints as zero. (No printed zero carries
// a minus sign: the formatting of every number sees to that.)
constexpr double kCutThreeDecimals = 0.0004999999999;
constexpr double kCutTwoDecimals = 0.004999999999;
double CutForPrint(double value, double cut = kCutThreeDecimals);

// Text with its cell's top-left corner at (x, y) mm, in the canvas's font, colour and brush.
void DrawTextAtMm(plat::Canvas& canvas, double scale, double x, double y, std::u16string_view text);
int DrawRectAtMm(plat::Canvas& canvas, double scale, double x1, double y1, double x2, double y2);
int DrawLineAtMm(plat::Canvas& canvas, double scale, double x1, double y1, double x2, double y2);

// The first argument of every section title: "現況 ", "補強計画 " or "補強計画案２ " by the
// current plan.
std::u16string_view PlanTitlePrefix();

// Where the pages of a section go: the preview image of each section (set by the preview), and
// the printer while a print job runs (nullptr otherwise).
void SetPreviewImage(int section, plat::Image* image);
plat::Image* PreviewImage(int section);
void SetReportPrinter(plat::Printer* printer);
plat::Printer* ReportPrinter();

// One call of a page function. Each page is recorded afresh between Begin and End; the last
// recording is dropped with the object on every return path.
//
//   ReportPages pages(kSectionFoundation, scale, pageNumber);
//   for (int storey = 0; storey <= top; ++storey) {
//     plat::Canvas& canvas = pages.Begin();
//     ...
//     if (pages.End(storey < top)) return 1;
//   }
//   return 0;
class ReportPages {
 public:
  ReportPages(int section, double scale, int pageNumber);
  ReportPages(const ReportPages&) = delete;
  ReportPages& operator=(const ReportPages&) = delete;

  double Scale() const { return scale_; }
  bool Printing() const { return pageNumber_ == 0; }
  // The page the call was asked for: 0 when printing.
  int PageNumber() const { return pageNumber_; }

  // Starts a page: a fresh recording, a fresh font record, black text, a solid white brush over
  // the white ground of the whole page, and the running header when printing.
  plat::Canvas& Begin();
  plat::Canvas& Canvas() { return *canvas_; }

  // The page's font record: every font change edits it and the canvas takes a font made from it.
  plat::LogFont& FontRecord() { return font_; }
  void ApplyFont();
  // Face, cell height and average width in millimetres, weight and italic into the record, then
  // ApplyFont.
  void SelectFont(std::u16string_view face, double heightMm, double widthMm, int weight,
                  bool italic = false);
  // The cell height and width of the last SelectFont in millimetres (0 on a fresh page): the
  // layout decides by these, not by the record's output units, which each scale truncates anew.
  double FontHeightMm() const { return fontHeightMm_; }
  double FontWidthMm() const { return fontWidthMm_; }
  // The font of an earlier page, record and millimetres, onto this one.
  void RestoreFont(const plat::LogFont& record, double heightMm, double widthMm);

  // The drawing calls recorded on the page so far; TakeBack drops those after the first
  // `count`, for a sheet to draw them on the next page instead.
  std::size_t Recorded() const;
  void TakeBack(std::size_t count);
  // The pages begun in this call, which tells a page from the one before it.
  int PagesBegun() const { return pagesBegun_; }

  // Finishes the page: the preview image takes it, or the printer plays it and, when
  // `morePages`, starts a new printer page. True when the function must return 1 now: the
  // preview has reached the page it asked for and further pages follow.
  bool End(bool morePages);

 private:
  int section_;
  double scale_;
  int pageNumber_;
  int countdown_;
  int pagesBegun_ = 0;
  std::unique_ptr<plat::RecordingCanvas> canvas_;
  plat::LogFont font_;
  double fontHeightMm_ = 0, fontWidthMm_ = 0;
};

// The title line of a section: "ＭＳ ゴシック" weight 800, not italic, cell heightMm × widthMm,
// at (x, y) mm.
void DrawPageTitle(ReportPages& pages, std::u16string_view title, double heightMm, double widthMm,
                   double x = 20, double y = 10);
