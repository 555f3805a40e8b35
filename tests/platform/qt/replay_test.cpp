#include "platform/qt/replay.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <optional>
#include <string>

#include "canvas_probes.h"

namespace {

using canvastest::CommandOutput;
using plat::BrushStyle;
using plat::PenMode;
using plat::PenStyle;
using plat::RecordingCanvas;

// A page starts as the report's pages do: a white ground far larger than the page.
void WhiteGround(RecordingCanvas& canvas) {
  canvas.pen.color = 0xFFFFFF;
  canvas.brush.SetColor(0xFFFFFF);
  canvas.Rectangle(0, 0, 210000, 297000);
}

void Title(RecordingCanvas& canvas, int x, int y, int height) {
  canvas.font.color = 0x000000;
  canvas.font.log.height = height;
  canvas.font.log.width = height / 2;
  canvas.brush.SetStyle(BrushStyle::Clear);
  canvas.TextOut(x, y, u"耐震診断 上部構造評点");
}

TEST(Replay, ThePreviewStretchesTheFrameOntoTheImage) {
  RecordingCanvas canvas;
  WhiteGround(canvas);
  canvas.pen.color = 0x000000;
  canvas.brush.SetColor(0x000000);
  canvas.Rectangle(210, 297, 420, 594);
  EXPECT_EQ(
      canvastest::PixelBounds(plat::qt::RenderPage(canvas.List(), QSize(700, 990)), qRgb(0, 0, 0)),
      QRect(70, 99, 70, 99));
  canvas.pen.mode = PenMode::Xor;
  canvas.pen.color = 0xFFFFFF;
  canvas.pen.width = 30;
  canvas.MoveTo(0, 450);
  canvas.LineTo(2100, 450);  // white across white paper, black across the box
  const QImage image = plat::qt::RenderPage(canvas.List(), QSize(700, 990));
  ASSERT_EQ(image.size(), QSize(700, 990));
  EXPECT_EQ(image.pixel(105, 150), qRgb(255, 255, 255));  // the XOR line across the box
  EXPECT_EQ(image.pixel(30, 150), qRgb(0, 0, 0));         // and across the paper

  // XOR twice restores the page, as on the screen.
  canvas.MoveTo(0, 450);
  canvas.LineTo(2100, 450);
  EXPECT_EQ(plat::qt::RenderPage(canvas.List(), QSize(700, 990)).pixel(30, 150),
            qRgb(255, 255, 255));
}

class PrintedPage : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  std::string Path(const char* name) const { return (dir_.path() + "/" + name).toStdString(); }
  // Ends the job's document and writes what it made, as the print job does, to `name`.
  void EndInto(plat::Printer& job, const char* name) {
    ASSERT_TRUE(job.EndDoc());
    const std::optional<std::string> document = job.TakeDocument();
    ASSERT_TRUE(document && document->starts_with("%PDF")) << "a PDF made in memory";
    QFile file(QString::fromStdString(Path(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(document->data(), static_cast<qint64>(document->size()));
  }

  // The page printed alone on a 1200-dpi PDF from the paper's corner, and the page as
  // pdftoppm renders it at 100 dpi: one image pixel for twelve printer pixels.
  QImage PrintAndRender(const plat::DisplayList& page) {
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(Path("page.pdf")));
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setFullPage(true);
      QPainter painter(&printer);
      plat::qt::PlayOnPrinter(page, painter, printer.resolution() / 96.0);
    }
    CommandOutput("pdftoppm -r 100 -singlefile '" + Path("page.pdf") + "' '" + Path("page") + "'");
    return QImage(QString::fromStdString(Path("page.ppm"))).convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir dir_;
};

TEST_F(PrintedPage, PaperShowsWhatXorAndMaskShowOnTheScreen) {
  RecordingCanvas canvas;
  WhiteGround(canvas);
  canvas.pen.color = plat::MakeColor(0x80, 0x40, 0xC0);
  canvas.pen.width = 60;
  canvas.MoveTo(600, 1200);
  canvas.LineTo(6000, 1200);
  // A mask fill over the line: the line stays visible through it, ANDed.
  canvas.pen.style = PenStyle::Clear;
  canvas.pen.mode = PenMode::Mask;
  canvas.brush.SetColor(plat::MakeColor(0xFF, 0xFF, 0x80));
  canvas.Rectangle(1200, 600, 3600, 2400);
  // An XOR line on white paper: the colour's complement.
  canvas.pen.style = PenStyle::Solid;
  canvas.pen.mode = PenMode::Xor;
  canvas.pen.color = plat::MakeColor(0xFF, 0x00, 0x00);
  canvas.MoveTo(600, 3600);
  canvas.LineTo(6000, 3600);
  const QImage paper = PrintAndRender(canvas.List());
  ASSERT_FALSE(paper.isNull());

  EXPECT_EQ(paper.pixel(200, 70), qRgb(0xFF, 0xFF, 0x80));   // the fill
  EXPECT_EQ(paper.pixel(200, 100), qRgb(0x80, 0x40, 0x80));  // the line beneath it
  EXPECT_EQ(paper.pixel(400, 100), qRgb(0x80, 0x40, 0xC0));  // the line beside it
  EXPECT_EQ(paper.pixel(400, 300), qRgb(0x00, 0xFF, 0xFF));
}

TEST_F(PrintedPage, HatchesPrintAsLinesWithTheBackgroundLeft) {
  RecordingCanvas canvas;
  WhiteGround(canvas);
  canvas.pen.style = PenStyle::Clear;
  canvas.brush.SetColor(plat::MakeColor(0, 0, 0xFF));
  canvas.brush.SetStyle(BrushStyle::Cross);
  canvas.Rectangle(1200, 1200, 3600, 3600);  // 100 × 100 pixels of the rendering
  const QImage paper = PrintAndRender(canvas.List());
  ASSERT_FALSE(paper.isNull());
  int white = 0, hatch = 0;
  for (int y = 110; y < 290; ++y) {
    for (int x = 110; x < 290; ++x) {
      const QRgb p = paper.pixel(x, y);
      white += p == qRgb(255, 255, 255);
      hatch += qBlue(p) > 200 && qRed(p) < 100;
    }
  }
  EXPECT_GT(white, 180 * 180 / 2);
  EXPECT_GT(hatch, 180 * 180 / 10);
  EXPECT_EQ(paper.pixel(50, 50), qRgb(255, 255, 255));
}

TEST_F(PrintedPage, ThePrintJobKeepsTextAsTextAndCountsItsPages) {
  plat::PrinterSetupState setup;
  setup.printerName = "PDF:" + Path("job.pdf");
  plat::qt::PrintJob job(setup);
  ASSERT_TRUE(job.BeginDoc());
  EXPECT_EQ(job.PageNumber(), 1);
  EXPECT_EQ(job.PixelsPerInchX(), 1200);
  EXPECT_GT(job.PageWidth(), 9000);  // A4 at 1200 dpi, less the margins
  EXPECT_GT(job.PageHeight(), 13000);

  RecordingCanvas first;
  WhiteGround(first);
  Title(first, 480, 240, 144);
  job.PlayPage(first.List());
  job.NewPage();
  EXPECT_EQ(job.PageNumber(), 2);
  RecordingCanvas second;
  WhiteGround(second);
  job.PlayPage(second.List());
  EXPECT_FALSE(std::filesystem::exists(Path("job.pdf"))) << "nothing written before the end";
  EndInto(job, "job.pdf");

  EXPECT_NE(CommandOutput("pdfinfo '" + Path("job.pdf") + "'").find("Pages:           2"),
            std::string::npos);
  const std::string text = CommandOutput("pdftotext -f 1 -l 1 '" + Path("job.pdf") + "' -");
  EXPECT_NE(text.find("耐震診断 上部構造評点"), std::string::npos) << text;
}

TEST_F(PrintedPage, TheInstalledFactoryPrintsToTheSetUpsPdf) {
  plat::SetPrinterFactory(plat::qt::OpenPrintJob);
  const std::shared_ptr<plat::Printer> printer = plat::OpenPrinter({.printerName = "PDF:" + Path("x.pdf")});
  plat::SetPrinterFactory({});
  ASSERT_TRUE(printer->BeginDoc());
  RecordingCanvas page;
  WhiteGround(page);
  Title(page, 480, 240, 144);
  printer->PlayPage(page.List());
  EndInto(*printer, "x.pdf");
  const std::string text = CommandOutput("pdftotext '" + Path("x.pdf") + "' -");
  EXPECT_NE(text.find("耐震診断 上部構造評点"), std::string::npos) << text;
}

}  // namespace
