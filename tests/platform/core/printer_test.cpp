/*
 * Checks which printer OpenPrinter hands out: a default one, or the one from a factory that stays
 * installed while a RecordedPrinting lives. A document runs from BeginDoc, which reports success,
 * through the played pages to EndDoc.
 */
#include "platform/core/printer.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"

namespace {

using namespace plat;

TEST(OpenPrinter, WithoutAFactoryGivesAPrinterThatKeepsThePagesInMemory) {
  std::shared_ptr<Printer> printer = OpenPrinter({.printerName = "any"});
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(printer->PageWidth(), 4760);
  EXPECT_EQ(printer->PageHeight(), 6814);
  EXPECT_EQ(printer->PixelsPerInchX(), 600);
  ASSERT_TRUE(printer->BeginDoc());
  printer->PlayPage(DisplayList{});
  printer->NewPage();
  EXPECT_EQ(printer->PageNumber(), 2);
  printer->EndDoc();
}

TEST(OpenPrinter, AnInstalledFactoryMakesThePrinterOfTheSetUpUntilItIsRemoved) {
  {
    // Leaving the inner block removes the factory, so the last check gets the default printer
    // back.
    testsupport::RecordedPrinting printing(1000, 2000, 300);
    std::shared_ptr<Printer> printer = OpenPrinter({.printerName = "PDF:/tmp/x.pdf", .landscape = true});
    EXPECT_EQ(printer.get(), &printing.Printer());
    ASSERT_EQ(printing.Setups().size(), 1u);
    EXPECT_EQ(printing.Setups()[0].printerName, "PDF:/tmp/x.pdf");
    EXPECT_TRUE(printing.Setups()[0].landscape);

    ASSERT_TRUE(printer->BeginDoc());
    RecordingCanvas page;
    page.Rectangle(10, 10, 20, 20);
    // The first page needs no NewPage, and its one Rectangle makes a list of size 1.
    printer->PlayPage(page.List());
    printer->EndDoc();
    EXPECT_EQ(printing.Printer().DocumentsEnded(), 1);
    ASSERT_EQ(printing.Printer().Pages().size(), 1u);
    EXPECT_EQ(printing.Printer().Pages()[0].size(), 1u);
  }
  EXPECT_EQ(OpenPrinter({})->PixelsPerInchX(), 600) << "the default again";
}

}  // namespace
