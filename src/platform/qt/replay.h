// Playing report pages (display lists) on the preview image and on the printer, and the print
// job over a QPrinter.
#pragma once

#include <QImage>
#include <QPainter>
#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/display_list.h"
#include "platform/core/printer.h"

namespace plat::qt {

// The preview: a white image of the given size with the page's frame stretched onto it; XOR
// and mask are true raster operations.
QImage RenderPage(const plat::DisplayList& page, QSize size);
// The part `area` of that image alone: a page stretched far beyond the screen is shown a part
// at a time.
QImage RenderPage(const plat::DisplayList& page, QSize size, const QRect& area);

// Plays a page on a printer's painter, one list unit per device pixel. Paper cannot XOR or
// mask, so those are drawn as they look on white paper: an XOR or mask pen draws the colour
// XORed or ANDed with white, and an XOR or mask fill also shows what was drawn before beneath
// it, recoloured as the raster operation would recolour it. The hatch spacing and the dash
// patterns, which GDI measures in device pixels, are scaled by `devicePixelsPerScreenPixel` (the
// printer's resolution over 96); hatches are drawn as lines and width-1 pens as hairlines.
void PlayOnPrinter(const plat::DisplayList& page, QPainter& painter,
                   double devicePixelsPerScreenPixel);

// The printer of a set-up: "PDF:<path>" writes a PDF file, any other name is a printer queue,
// an empty name the default printer.
void ConfigurePrinter(QPrinter& printer, const plat::PrinterSetupState& setup);

// A print document: on a QPrinter's queue, or, where the set-up prints to a PDF file, a PDF
// made in memory with the page layout and resolution of that QPrinter, which the print job
// writes to the file. Pages are played from the printable area's top-left corner.
class PrintJob : public plat::Printer {
 public:
  explicit PrintJob(const plat::PrinterSetupState& setup);

  bool BeginDoc() override;
  void NewPage() override;
  bool EndDoc() override;
  std::optional<std::string> TakeDocument() override;
  int PageWidth() const override;
  int PageHeight() const override;
  int PixelsPerInchX() const override;
  int PageNumber() const override { return pageNumber_; }
  void PlayPage(const plat::DisplayList& page) override;

 private:
  QPagedPaintDevice& Device();
  const QPagedPaintDevice& Device() const;

  QPrinter printer_;
  // A PDF file's document, and its writer; none on paper.
  QBuffer document_;
  std::unique_ptr<QPdfWriter> pdf_;
  bool finished_ = false;
  QPainter painter_;
  int pageNumber_ = 0;
};

// The printer factory of a run with a window: a print job on the set-up's printer.
std::shared_ptr<plat::Printer> OpenPrintJob(const plat::PrinterSetupState& setup);

}  // namespace plat::qt
