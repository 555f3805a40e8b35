// The printer as the print job sees it: a document of pages, each played from a display list
// at one list unit per printer pixel, from the printable area's top-left corner.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/display_list.h"

namespace plat {

// The printer chosen by the printer set-up dialog.
struct PrinterSetupState {
  std::string printerName;  // empty: the default printer; "PDF:<path>" prints to a PDF file
  bool landscape = false;
};

// Whether the set-up prints to a PDF file, and that file (a native path; empty on paper).
bool PrintsToFile(const PrinterSetupState& setup);
std::string OutputFile(const PrinterSetupState& setup);
// Makes the set-up print to the PDF file `path`.
void SetOutputFile(PrinterSetupState& setup, const std::string& path);

class Printer {
 public:
  virtual ~Printer() = default;
  // The document's name, which the print queue shows for the job; set before BeginDoc.
  void SetTitle(std::u16string title) { title_ = std::move(title); }
  const std::u16string& Title() const { return title_; }
  // False when the printer (or the output file) cannot be opened; nothing is printed then.
  virtual bool BeginDoc() = 0;
  virtual void NewPage() = 0;
  // Ends the document; false when it could not be made whole, and then no part of it is
  // delivered.
  virtual bool EndDoc() = 0;
  // Where the printer makes a file's document in memory, for the print job to write to the
  // set-up's file: the finished document, handed over once. Nothing where the printer delivers
  // the document itself (a queue, a recording).
  virtual std::optional<std::string> TakeDocument() { return std::nullopt; }
  // The printable area in printer pixels, and the horizontal resolution.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual int PixelsPerInchX() const = 0;
  // The page being printed, counted from 1 over the whole document.
  virtual int PageNumber() const = 0;
  virtual void PlayPage(const DisplayList& page) = 0;

 private:
  std::u16string title_;
};

// A printer without a device: it keeps what each page of the document received, so that the
// print job runs headless.
class RecordingPrinter : public Printer {
 public:
  RecordingPrinter(int pageWidth, int pageHeight, int pixelsPerInch);

  bool BeginDoc() override;
  void NewPage() override;
  bool EndDoc() override;
  int PageWidth() const override { return pageWidth_; }
  int PageHeight() const override { return pageHeight_; }
  int PixelsPerInchX() const override { return pixelsPerInch_; }
  int PageNumber() const override { return static_cast<int>(pages_.size()); }
  void PlayPage(const DisplayList& page) override;

  int DocumentsEnded() const { return documentsEnded_; }
  bool Printing() const { return printing_; }
  // Per page of the last document, the display lists played on it, in order.
  const std::vector<std::vector<DisplayList>>& Pages() const { return pages_; }

 private:
  int pageWidth_, pageHeight_, pixelsPerInch_;
  bool printing_ = false;
  int documentsEnded_ = 0;
  std::vector<std::vector<DisplayList>> pages_;
};

// Makes the printer of a set-up. Shared, so that a test can keep the printer it handed out and
// look at what was printed on it.
using PrinterFactory = std::function<std::shared_ptr<Printer>(const PrinterSetupState&)>;

// Installs the factory, which never gives nullptr; an empty one restores the default, which
// gives a RecordingPrinter of an A4 page less its margins at 600 dpi: a run without a device
// prints into memory, and the print job never meets a missing printer.
void SetPrinterFactory(PrinterFactory factory);
// The printer of this set-up, never nullptr; whether it can print shows at BeginDoc.
std::shared_ptr<Printer> OpenPrinter(const PrinterSetupState& setup);

}  // namespace plat
