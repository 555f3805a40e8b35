// The whole road of a printed report: the print dialog's job on a PDF file, read back with
// poppler's tools as a user's viewer would show it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "model/settings.h"
#include "platform/core/cp932.h"
#include "platform/core/file.h"
#include "platform/core/save_messages.h"
#include "platform/core/text_layout.h"
#include "platform/qt/canvas_probes.h"
#include "platform/qt/replay.h"
#include "platform/qt/text_painter.h"
#include "report/report_sections.h"
#include "report_forms_fixture.h"
#include "support/named_pipe.h"
#include "support/small_disk.h"

namespace {

using canvastest::CommandOutput;

class PrintToPdfTest : public ReportFormsTest {
 protected:
  void SetUp() override {
    ReportFormsTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("report_pdf_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    plat::SetPrinterFactory(plat::qt::OpenPrintJob);
    std::copy_n(u"山田邸", 4, gBuildingName);
  }
  void TearDown() override {
    plat::SetPrinterFactory({});
    gBuildingName[0] = u'\0';
    std::filesystem::remove_all(dir_);
    ReportFormsTest::TearDown();
  }
  std::string Pdf() const { return (dir_ / "report.pdf").string(); }
  // What the user is told once the report is in the file.
  static std::u16string Told(const std::string& path) {
    return u"「" + plat::Utf8ToUtf16(path) + u"」に印刷しました。";
  }

  std::filesystem::path dir_;
};

struct Word {
  double xMin, yMin, xMax, yMax;
  std::string text;
};

// The words of each page as pdftotext places them, in millimetres from the paper's corner.
std::vector<std::vector<Word>> PagesOf(const std::string& bbox) {
  constexpr double kMmPerPoint = 25.4 / 72;
  std::vector<std::vector<Word>> pages;
  const std::regex item(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (std::sregex_iterator it(bbox.begin(), bbox.end(), item), end; it != end; ++it) {
    const std::smatch& m = *it;
    if (!m[1].matched) {
      pages.emplace_back();
    } else if (!pages.empty()) {
      pages.back().push_back({std::stod(m[1]) * kMmPerPoint, std::stod(m[2]) * kMmPerPoint,
                              std::stod(m[3]) * kMmPerPoint, std::stod(m[4]) * kMmPerPoint, m[5]});
    }
  }
  return pages;
}

TEST_F(PrintToPdfTest, TwoSectionsMakeOneDocumentWithTheRunningHeaderOnEveryPage) {
  const plat::PrinterSetupState setup{.printerName = "PDF:" + Pdf()};
  gPrinterSetupDone = 1;
  Preview().PrinterSetupDialog1.setup = setup;
  Print().Button2.Click();
  Print().CheckBoxes[0]->SetChecked(true);  // 表紙
  Print().CheckBoxes[1]->SetChecked(true);  // 平面図, two storeys
  dialogs.Message(plat::kIdOk, Told(Pdf()));
  Print().OKBtn.Click();

  // Where the layout lands: the printable area of A4, margins alike on both sides, and the
  // 204.05 × 291.04 mm layout page fitted into it.
  const plat::qt::PrintJob probe(setup);
  const double dpi = probe.PixelsPerInchX();
  const double mmPerPixel = 25.4 / dpi;
  const double left = (210 - probe.PageWidth() * mmPerPixel) / 2;
  const double top = (297 - probe.PageHeight() * mmPerPixel) / 2;
  const double fit = std::min(probe.PageWidth() / dpi * 360 / 2892,
                              probe.PageHeight() / dpi * 360 / 4125);
  const double headerEnd = left + (probe.PageWidth() - 500) * mmPerPixel;

  EXPECT_TRUE(std::regex_search(CommandOutput("pdfinfo '" + Pdf() + "'"),
                                std::regex("(^|\n)Title: +つみき判定丸2012 - 山田邸\n")))
      << "the document's name";
  const auto pages = PagesOf(CommandOutput("pdftotext -bbox '" + Pdf() + "' -"));
  ASSERT_EQ(pages.size(), 3u) << "the cover and two plan pages";
  // The first line below the header: the cover's heading at (47, 8) mm, 3.5 mm high, the plan
  // pages' title at (20, 10) mm of the layout, 6 mm high. Where a face puts the box of a word
  // depends on its line height, so the line is placed by its middle.
  const struct {
    std::string text;
    double x, y, height;
  } titles[] = {{"木造住宅の耐震診断と補強方法〈財団法人", 47, 8, 3.5},
                {"現況平面図（1階）", 20, 10, 6},
                {"現況平面図（2階）", 20, 10, 6}};
  for (size_t p = 0; p < pages.size(); ++p) {
    // The header's line, then the title's 10 mm further down. A blank-padded field of the time
    // may split it into one word more.
    std::vector<Word> header, title;
    for (const Word& word : pages[p]) {
      (std::abs(word.yMin - pages[p][0].yMin) < 1 ? header : title).push_back(word);
    }
    ASSERT_GE(header.size(), 9u) << p;
    ASSERT_GE(title.size(), 3u) << p;
    EXPECT_EQ(header[0].text, "つみき判定丸2012");
    EXPECT_EQ(header[3].text, "山田邸");
    EXPECT_EQ(header[4].text, "P.");
    EXPECT_EQ(header[5].text, std::to_string(p + 1)) << "page numbers run on over the sections";
    std::string when;
    for (size_t w = 7; w < header.size(); ++w) when += header[w].text + " ";
    EXPECT_TRUE(std::regex_match(when, std::regex(R"(\d{4}/ ?\d+/ ?\d+ +\d+: ?\d+: ?\d+ )")))
        << when;
    EXPECT_NEAR(header[0].yMin, top, 1.0);
    EXPECT_NEAR(header.back().xMax, headerEnd, 1.0) << "500 printer pixels from the right edge";
    auto middle = [](const Word& word) { return (word.yMin + word.yMax) / 2; };
    std::string line;
    for (const Word& word : title) {
      if (std::abs(middle(word) - middle(title[0])) < 1) line += word.text;
    }
    EXPECT_TRUE(line.starts_with(titles[p].text)) << line;
    EXPECT_NEAR(title[0].xMin, left + titles[p].x * fit, 1.0) << p;
    EXPECT_NEAR(middle(title[0]), top + (titles[p].y + titles[p].height / 2) * fit, 1.0) << p;
  }
}

// The weight of a text: the darkness of the pixels in and round its cells, over the cells'
// area. Antialiasing moves ink across the cells' edges but keeps its sum, so a face drawn at any
// size weighs the same.
double Weight(const QImage& image, const QRectF& cells) {
  double ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += (255 - qGray(image.pixel(x, y))) / 255.0;
  }
  return ink / (cells.width() * cells.height());
}

// The part of `area` that a margin of `margin` round `cells` takes, as pixels.
QRect Around(const QRectF& cells, double margin) {
  return cells.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

// The title of the plan page, with its cells 6 × 3 mm at (20, 10) mm, weighs in the preview at
// every zoom as on the printed page, and bold: more than the same text at weight 400.
TEST_F(PrintToPdfTest, TitlesWeighInThePreviewAtEveryZoomAsOnThePrintedPage) {
  const plat::PrinterSetupState setup{.printerName = "PDF:" + Pdf()};
  gPrinterSetupDone = 1;
  Preview().PrinterSetupDialog1.setup = setup;
  Print().Button2.Click();
  Print().CheckBoxes[1]->SetChecked(true);  // 平面図
  dialogs.Message(plat::kIdOk, Told(Pdf()));
  Print().OKBtn.Click();

  // The printed title, from the PDF at 300 pixels per inch.
  const plat::qt::PrintJob probe(setup);
  const double dpi = probe.PixelsPerInchX();
  const double fit = std::min(probe.PageWidth() / dpi * 360 / 2892,
                              probe.PageHeight() / dpi * 360 / 4125);
  const double scale = dpi / 25.4 * fit;
  constexpr double kRaster = 300;
  const double toRaster = kRaster / dpi;
  const QPointF origin((210 / 25.4 * dpi - probe.PageWidth()) / 2,
                       (297 / 25.4 * dpi - probe.PageHeight()) / 2);
  const std::u16string title = u"現況 平面図（ 1階）";
  const QRectF printCells(origin + QPointF(std::trunc(20 * scale), std::trunc(10 * scale)),
                          QSizeF(plat::CellCount(title) * std::trunc(3 * scale),
                                 std::trunc(6 * scale)));
  const QRectF rasterCells(printCells.topLeft() * toRaster, printCells.size() * toRaster);
  const QRect crop = Around(rasterCells, 0.5 / 25.4 * kRaster);
  const std::string png = (dir_ / "title").string();
  CommandOutput("pdftoppm -gray -png -singlefile -r 300 -f 1 -l 1 -x " +
                std::to_string(crop.x()) + " -y " + std::to_string(crop.y()) + " -W " +
                std::to_string(crop.width()) + " -H " + std::to_string(crop.height()) + " '" +
                Pdf() + "' '" + png + "'");
  const QImage printed(QString::fromStdString(png + ".png"));
  ASSERT_FALSE(printed.isNull());
  const double printWeight = Weight(printed, rasterCells);

  // The same title in the preview: its text and its font record come from the page.
  Preview().SelectSection(kSectionPlan);
  Preview().FormShow();
  Preview().FormPaint();
  const auto page = Preview().Images[kSectionPlan]->Picture();
  ASSERT_TRUE(page);
  const auto op = std::find_if(page->ops.begin(), page->ops.end(), [](const plat::DisplayOp& o) {
    return o.kind == plat::DisplayOpKind::Text && o.font.log.weight == 800;
  });
  ASSERT_NE(op, page->ops.end());
  EXPECT_EQ(op->text, title);
  const QRectF pageCells =
      plat::qt::TextBox(op->font.log, QPointF(op->points[0].x, op->points[0].y), op->text)
          .boundingRect();
  auto weightAt = [&](const plat::DisplayList& list, QSize size) {
    const double zoom = static_cast<double>(size.width()) / list.width;
    const QRectF cells(pageCells.topLeft() * zoom, pageCells.size() * zoom);
    const QRect area = Around(cells, 2);
    return Weight(plat::qt::RenderPage(list, size, area), cells);
  };
  for (const std::u16string zoom : {u"50%", u"71%", u"100%", u"200%"}) {
    Preview().Cbairitsu.SetText(zoom);
    const plat::Image& image = *Preview().Images[kSectionPlan];
    const double shown = weightAt(*page, QSize(image.Width(), image.Height()));
    EXPECT_NEAR(shown / printWeight, 1.0, 0.03)
        << testsupport::ToUtf8(zoom) << ": " << shown << " against " << printWeight;
  }

  plat::DisplayList regular{.ops = {*op}};
  regular.ops[0].font.log.weight = 400;
  const double regularWeight = weightAt(regular, QSize(1448, 2048));
  EXPECT_GT(printWeight, 1.25 * regularWeight) << "bold: " << printWeight << " against " << regularWeight;
}

// ---- A print to a file where a file is already ----

// The bytes of a file, empty when there is none.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::u16string Asked(const std::string& path) {
  return u"印刷先のファイル「" + plat::Utf8ToUtf16(path) + u"」は既にあります。";
}

class PrintOverAFile : public PrintToPdfTest {
 protected:
  void SetUp() override {
    PrintToPdfTest::SetUp();
    gPrinterSetupDone = 1;
    Preview().PrinterSetupDialog1.setup = {.printerName = "PDF:" + Pdf()};
    dialogs.Message(plat::kIdOk, Told(Pdf()));
    PrintSection(0);  // 表紙
    first_ = Contents(Pdf());
    ASSERT_FALSE(first_.empty());
  }
  // The 計算書 of one section, in print order.
  void PrintSection(int position) {
    Print().Button2.Click();
    Print().CheckBoxes[position]->SetChecked(true);
    Print().OKBtn.Click();
  }
  std::string Other(const char* name) const { return (dir_ / name).string(); }

  std::string first_;
};

// The second report printed to the same file: the user is asked, naming the file; only はい
// replaces it, いいえ lets him name another (asked again if that one is there too), キャンセル
// or a closed box prints nothing. Where the report went is told with its path, and the set-up
// keeps the name the user gave.
TEST_F(PrintOverAFile, ASecondPrintAsksBeforeItReplacesTheFirstFile) {
  struct Case {
    const char* what;
    std::function<void()> script;  // the answers, scripted before the print
    bool replaced;
    const char* printedTo;  // the file printed, relative to the test's folder; nullptr: none
  };
  const Case cases[] = {
      {"はい", [this] {
         dialogs.Message(plat::kIdYes, Asked(Pdf()));
         dialogs.Message(plat::kIdOk, Told(Pdf()));
       }, true, "report.pdf"},
      {"キャンセル", [this] {
         dialogs.Message(plat::kIdCancel, Asked(Pdf()));
       }, false, nullptr},
      {"いいえ, another name", [this] {
         dialogs.Message(plat::kIdNo, Asked(Pdf()));
         dialogs.Save(Other("other.pdf"));
         dialogs.Message(plat::kIdOk, Told(Other("other.pdf")));
       }, false, "other.pdf"},
      {"いいえ, the file dialog cancelled", [this] {
         dialogs.Message(plat::kIdNo, Asked(Pdf()));
         dialogs.Save(std::nullopt);
       }, false, nullptr},
      {"いいえ, a name also taken, then はい", [this] {
         dialogs.Message(plat::kIdNo, Asked(Pdf()));
         dialogs.Save(Other("taken.pdf"));
         dialogs.Message(plat::kIdYes, Asked(Other("taken.pdf")));
         dialogs.Message(plat::kIdOk, Told(Other("taken.pdf")));
       }, false, "taken.pdf"},
      {"いいえ, a name also taken, then キャンセル", [this] {
         dialogs.Message(plat::kIdNo, Asked(Pdf()));
         dialogs.Save(Pdf());
         dialogs.Message(plat::kIdCancel, Asked(Pdf()));
       }, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Preview().PrinterSetupDialog1.setup = {.printerName = "PDF:" + Pdf()};
    for (const char* name : {"report.pdf", "other.pdf", "taken.pdf"}) {
      if (name != std::string("report.pdf")) std::filesystem::remove(Other(name));
    }
    std::ofstream(Other("taken.pdf")) << "kept";
    const size_t before = dialogs.FileDialogs().size();
    c.script();
    PrintSection(1);  // 平面図
    EXPECT_TRUE(dialogs.Done());
    EXPECT_EQ(Contents(Pdf()) == first_, !c.replaced) << "the first file kept unless agreed";
    const std::string printedTo = c.printedTo ? Other(c.printedTo) : "";
    for (const char* name : {"other.pdf", "taken.pdf"}) {
      const bool printed = printedTo == Other(name);
      EXPECT_EQ(Contents(Other(name)).starts_with("%PDF"), printed) << name;
    }
    EXPECT_EQ(Contents(Other("taken.pdf")) == "kept", printedTo != Other("taken.pdf"));
    EXPECT_EQ(Preview().PrinterSetupDialog1.setup.printerName,
              "PDF:" + (c.printedTo ? printedTo : Pdf()))
        << "the set-up keeps the name given";
    for (size_t d = before; d < dialogs.FileDialogs().size(); ++d) {
      EXPECT_EQ(dialogs.FileDialogs()[d].fileName, Pdf()) << "the dialog offers the file asked of";
    }
    first_ = Contents(Pdf());
  }
}

// A file chosen in the set-up dialog, which never looks at it, is asked of by the print that
// follows, and by every print after it. The 壁量計算 print asks as well.
TEST_F(PrintOverAFile, EveryPrintAsksAfterTheSetUpDialog) {
  gPrinterSetupDone = 0;
  dialogs.PrinterSetup(plat::PrinterSetupState{.printerName = "PDF:" + Pdf()});
  dialogs.Message(plat::kIdYes, Asked(Pdf()));
  dialogs.Message(plat::kIdOk, Told(Pdf()));
  PrintSection(1);
  EXPECT_NE(Contents(Pdf()), first_) << "replaced as agreed";
  first_ = Contents(Pdf());
  dialogs.Message(plat::kIdCancel, Asked(Pdf()));
  PrintSection(0);
  dialogs.Message(plat::kIdCancel, Asked(Pdf()));
  Print().Bkaberyou.Click();
  EXPECT_EQ(Contents(Pdf()), first_);
  EXPECT_TRUE(dialogs.Done());
}


// ---- A print to a file is written as a save writes a file ----

using testsupport::NamedPipe;
using testsupport::SmallDisk;

constexpr unsigned kOtherUser = 4242;

// Whether the test runs as root, which may give a name to another user and mount a disk.
bool Root() { return geteuid() == 0; }

// What a name holds, a link seen as one; nullopt when nothing is there.
std::optional<struct stat> LookAt(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return std::nullopt;
  return info;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The name holds a PDF that this user made anew: one name, this user's, the rights of a new file.
void ExpectNewReport(const std::string& path) {
  const std::optional<struct stat> info = LookAt(path);
  ASSERT_TRUE(info);
  EXPECT_TRUE(S_ISREG(info->st_mode)) << "no link, no other node";
  EXPECT_EQ(info->st_nlink, 1u) << "no second name";
  EXPECT_EQ(info->st_uid, geteuid());
  EXPECT_EQ(info->st_mode & 07777, NewFileMode());
  EXPECT_TRUE(Contents(path).starts_with("%PDF"));
  EXPECT_NE(CommandOutput("pdfinfo '" + path + "' 2>&1").find("Pages:"), std::string::npos)
      << "a whole PDF";
}

// The first words of a failed print.
constexpr std::u16string_view kFailed = u"ファイルに印刷出来ませんでした。";

class PrintIntoAName : public PrintToPdfTest {
 protected:
  void SetUp() override {
    PrintToPdfTest::SetUp();
    gPrinterSetupDone = 1;
    Preview().PrinterSetupDialog1.setup = {.printerName = "PDF:" + Pdf()};
  }
  void TearDown() override {
    plat::SetSaveStepProbe({});
    PrintToPdfTest::TearDown();
  }
  std::string In(const char* name) const { return (dir_ / name).string(); }
  // The 表紙 alone, through the print dialog, as the user prints it.
  void PrintCover() {
    Print().Button2.Click();
    Print().CheckBoxes[0]->SetChecked(true);
    Print().OKBtn.Click();
  }
  // The words of the message boxes shown, one after the other.
  std::u16string Said() const {
    std::u16string said;
    for (const auto& message : dialogs.Messages()) said += message.text + u"\n";
    return said;
  }
  // Gives a name to another user, as if that user had made it.
  static void ToOtherUser(const std::string& path) {
    ASSERT_EQ(lchown(path.c_str(), kOtherUser, kOtherUser), 0);
  }
};

// A print that cannot be written whole leaves the file at the name as it was and says why,
// never that it printed: a full disk, a disk that fails, a folder at the name.
TEST_F(PrintIntoAName, AFailedWriteKeepsTheFileAtTheNameAndSaysWhy) {
  if (!Root()) GTEST_SKIP() << "a small disk of its own takes root";
  const struct {
    const char* what;
    int injected;  // the errno of the write of the new file; 0: none
    bool folder;   // a folder at the name instead of the previous report
    std::u16string cause;
  } cases[] = {
      {"a full disk", 0, false,
       u"ディスクの空き容量が足りません。不要なファイルを削除するか、別の場所に印刷して下さい。"},
      {"a disk that fails", EIO, false, u"ディスクの読み書きでエラーが起きました。"},
      {"a folder at the name", 0, true, u"同じ名前のフォルダーがあります。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = In(c.what);
    std::optional<SmallDisk> disk;
    if (!c.injected && !c.folder) {
      disk.emplace(folder, "16k");
      ASSERT_TRUE(disk->Mounted());
    } else {
      std::filesystem::create_directory(folder);
    }
    const std::string pdf = folder + "/report.pdf";
    if (c.folder) {
      std::filesystem::create_directory(pdf);
    } else {
      std::ofstream(pdf) << "the previous report";
    }
    plat::SetSaveStepProbe([&c](plat::SaveStep step) {
      return step == plat::SaveStep::kWriteNew ? c.injected : 0;
    });
    Preview().PrinterSetupDialog1.setup = {.printerName = "PDF:" + pdf};
    if (!c.folder) dialogs.Message(plat::kIdYes, Asked(pdf));
    const std::u16string kept = c.folder ? u"" : u"元のファイルはそのまま残っています。";
    dialogs.Message(plat::kIdOk, std::u16string(kFailed) + kept + u"\n\n" +
                                     plat::Utf8ToUtf16(pdf) + u"\n\n" + c.cause);
    PrintCover();
    plat::SetSaveStepProbe({});
    EXPECT_TRUE(dialogs.Done());
    EXPECT_EQ(Said().find(u"に印刷しました。"), std::u16string::npos) << "never told as printed";
    if (c.folder) {
      EXPECT_TRUE(std::filesystem::is_directory(pdf));
    } else {
      EXPECT_EQ(Contents(pdf), "the previous report");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing left beside it";
  }
}

// Another user's link at the name, one that leads nowhere, or a second name of the user's own
// file: the print replaces the name itself with a new file of this user's, after the question,
// and never writes where a link leads or into the other name's file.
TEST_F(PrintIntoAName, APrintNeverWritesThroughALinkOrASecondName) {
  const std::string notes = In("notes.txt");
  const struct {
    const char* what;
    std::function<void(const std::string&)> stage;
    std::u16string notice;  // added to the message of the print; empty: none
  } cases[] = {
      {"another user's link to the user's notes",
       [&](const std::string& pdf) {
         ASSERT_EQ(symlink(notes.c_str(), pdf.c_str()), 0);
         if (Root()) ToOtherUser(pdf);
       },
       u""},
      {"a link that leads nowhere",
       [&](const std::string& pdf) {
         ASSERT_EQ(symlink(In("elsewhere.pdf").c_str(), pdf.c_str()), 0);
       },
       u""},
      {"a second name of the user's notes",
       [&](const std::string& pdf) { ASSERT_EQ(link(notes.c_str(), pdf.c_str()), 0); },
       u"\n\n" + std::u16string(plat::kOtherNamesNotice)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(Pdf());
    std::ofstream(notes) << "the user's notes";
    c.stage(Pdf());
    dialogs.Message(plat::kIdYes, Asked(Pdf()));
    dialogs.Message(plat::kIdOk, Told(Pdf()) + c.notice);
    PrintCover();
    EXPECT_TRUE(dialogs.Done());
    EXPECT_EQ(Contents(notes), "the user's notes");
    EXPECT_FALSE(LookAt(In("elsewhere.pdf"))) << "no file made where a link leads";
    ExpectNewReport(Pdf());
  }
}

// A named pipe at the name is refused with its cause, never opened: the print does not wait
// for a reader.
TEST_F(PrintIntoAName, APipeAtTheNameIsRefusedWithoutWaiting) {
  NamedPipe pipe(Pdf());
  ASSERT_TRUE(pipe.Made());
  dialogs.Message(plat::kIdYes, Asked(Pdf()));
  dialogs.Message(plat::kIdOk, u"同じ名前で、ファイルでないもの（デバイスや名前付きパイプ）があります。");
  PrintCover();
  EXPECT_FALSE(pipe.Waited()) << "the print waited on the pipe";
  EXPECT_TRUE(dialogs.Done());
  const std::optional<struct stat> info = LookAt(Pdf());
  ASSERT_TRUE(info);
  EXPECT_TRUE(S_ISFIFO(info->st_mode));
}

// What the print replaces is what the user agreed to replace. Where the name holds something
// else by the time the report is written (swapped after the set-up dialog's question, while the
// print's own question is shown, or made at a name that was free), nothing is replaced and the
// user is asked again, saying why; only はい then replaces it, with a new file of this user's.
TEST_F(PrintIntoAName, ANameChangedAfterTheQuestionIsAskedOfAgain) {
  const std::string notes = In("notes.txt");
  const auto linkToNotes = [&] {
    std::filesystem::remove(Pdf());
    ASSERT_EQ(symlink(notes.c_str(), Pdf().c_str()), 0);
    if (Root()) ToOtherUser(Pdf());
  };
  const auto makeOthersFile = [&] {
    std::ofstream(Pdf()) << "another user's file";
    ASSERT_EQ(chmod(Pdf().c_str(), 0666), 0);
    if (Root()) ToOtherUser(Pdf());
  };
  const std::u16string again = u"他のユーザーかプログラムがその名前に別のものを置いたため";
  const struct {
    const char* what;
    bool before;                      // a report at the name before the print
    bool atSetUp;                     // chosen in the set-up dialog, which asks nothing
    std::function<void()> whileAsked;  // while the print's own question is shown
    std::function<void()> afterLook;   // once the print has looked at the name
    int answer;                        // to the question asked again
  } cases[] = {
      {"chosen in the set-up, swapped for a link after the print's question, then キャンセル", true,
       true, nullptr, linkToNotes, plat::kIdCancel},
      {"swapped for a link while asked, then はい", true, false, linkToNotes, nullptr,
       plat::kIdYes},
      {"another user's file made at a free name, then はい", false, false, nullptr,
       makeOthersFile, plat::kIdYes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(Pdf());
    std::ofstream(notes) << "the user's notes";
    if (c.before) std::ofstream(Pdf()) << "the previous report";
    if (c.atSetUp) {
      gPrinterSetupDone = 0;
      dialogs.PrinterSetup(plat::PrinterSetupState{.printerName = "PDF:" + Pdf()});
    } else {
      gPrinterSetupDone = 1;
      Preview().PrinterSetupDialog1.setup = {.printerName = "PDF:" + Pdf()};
    }
    if (c.before) dialogs.Message(plat::kIdYes, Asked(Pdf()), c.whileAsked);
    // The printer is made once the name is settled, before the report is written.
    plat::SetPrinterFactory([&c](const plat::PrinterSetupState& setup) {
      if (c.afterLook) c.afterLook();
      return plat::qt::OpenPrintJob(setup);
    });
    dialogs.Message(c.answer, again + u"、印刷していません。\n\n" + Asked(Pdf()));
    if (c.answer == plat::kIdYes) dialogs.Message(plat::kIdOk, Told(Pdf()));
    PrintCover();
    plat::SetPrinterFactory(plat::qt::OpenPrintJob);
    EXPECT_TRUE(dialogs.Done());
    EXPECT_EQ(Contents(notes), "the user's notes") << "never written through the link";
    if (c.answer == plat::kIdYes) {
      ExpectNewReport(Pdf());
    } else {
      const std::optional<struct stat> after = LookAt(Pdf());
      ASSERT_TRUE(after);
      EXPECT_TRUE(S_ISLNK(after->st_mode)) << "what was put there stays";
    }
  }
}

}  // namespace
