// A whole report printed on a real print queue: the print dialog's job goes through the CUPS
// scheduler to the cups-pdf queue that scripts/cups.sh sets up, the PDF that queue writes is
// read back with poppler's tools and the job's attributes are asked of the scheduler with
// ipptool. Without that queue the test is skipped, and says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "model/settings.h"
#include "platform/qt/canvas_probes.h"
#include "platform/qt/replay.h"
#include "report_forms_fixture.h"

namespace {

using canvastest::CommandOutput;
namespace fs = std::filesystem;

constexpr char kQueue[] = "moku-pdf";
constexpr char kQueueOutput[] = "/var/spool/moku-pdf";

// The name the scheduler keeps for a job of the queue. Only the job's owner may read it, so the
// request names the user.
std::string JobName(int job, const fs::path& dir) {
  const fs::path request = dir / "job-name.test";
  std::ofstream(request) << R"({
  OPERATION Get-Job-Attributes
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR language attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR integer job-id $job
  ATTR name requesting-user-name $user
  STATUS successful-ok
  DISPLAY job-name
})";
  // -c writes the attribute's name on one line and its value on the next.
  const std::string csv =
      CommandOutput("ipptool -c -d job=" + std::to_string(job) + " ipp://localhost/printers/" +
                    kQueue + " '" + request.string() + "'");
  fs::remove(request);
  static const std::regex value(R"re(^job-name\n"?([^"\n]*))re");
  std::smatch m;
  return std::regex_search(csv, m, value) ? m.str(1) : std::string();
}

std::set<fs::path> PdfsIn(const fs::path& dir) {
  std::set<fs::path> pdfs;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    if (entry.path().extension() == ".pdf") pdfs.insert(entry.path());
  }
  return pdfs;
}

// The text of each page, as pdftotext splits them with form feeds.
std::vector<std::string> PageTexts(const fs::path& pdf) {
  const std::string text = CommandOutput("pdftotext -layout '" + pdf.string() + "' -");
  std::vector<std::string> pages;
  size_t start = 0;
  for (size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1) {
    pages.push_back(text.substr(start, feed - start));
  }
  return pages;
}

// The first line of a page that holds any text.
std::string FirstLine(const std::string& page) {
  static const std::regex line(R"(\S[^\n]*)");
  std::smatch m;
  return std::regex_search(page, m, line) ? m.str() : std::string();
}

// The whitespace-separated words of a UTF-8 line, as code points.
std::vector<std::u32string> Words(const std::string& line) {
  std::vector<std::u32string> words(1);
  for (size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < line.size(); ++k) c = c << 6 | (line[i + k] & 0x3F);
    i += length;
    if (c == U' ') {
      if (!words.back().empty()) words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

class PrintToQueueTest : public ReportFormsTest {
 protected:
  void SetUp() override {
    ReportFormsTest::SetUp();
    if (CommandOutput(std::string("lpstat -p ") + kQueue + " 2>&1").find("enabled") ==
        std::string::npos) {
      GTEST_SKIP() << "no CUPS scheduler with the queue " << kQueue
                   << " (scripts/cups.sh starts one, as root)";
    }
    if (CommandOutput("command -v ipptool").empty()) {
      GTEST_SKIP() << "no ipptool to ask the scheduler for the job (scripts/deps.sh installs it)";
    }
    plat::SetPrinterFactory(plat::qt::OpenPrintJob);
    std::copy_n(u"山田邸", 4, gBuildingName);
    gPrinterSetupDone = 1;
  }
  void TearDown() override {
    plat::SetPrinterFactory({});
    gBuildingName[0] = u'\0';
    ReportFormsTest::TearDown();
  }

  // Every section of the 計算書 on the printer of `name`.
  void PrintWholeReport(const std::string& name) {
    Preview().PrinterSetupDialog1.setup = {.printerName = name};
    Print().Button1.Click();  // 全て選択
    Print().OKBtn.Click();
  }
};

TEST_F(PrintToQueueTest, AWholeReportComesOutOfTheQueueWithEveryPageAndItsHeader) {
  const fs::path direct =
      fs::temp_directory_path() / ("report_direct_" + std::to_string(::getpid()) + ".pdf");
  PrintWholeReport("PDF:" + direct.string());
  const std::vector<std::string> expected = PageTexts(direct);
  fs::remove(direct);
  ASSERT_GT(expected.size(), 12u) << "every section, two storeys";

  const std::set<fs::path> before = PdfsIn(kQueueOutput);
  PrintWholeReport(kQueue);
  // The scheduler converts and writes the job after the program has handed it over.
  fs::path printed;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  while (printed.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (!CommandOutput(std::string("lpstat -o ") + kQueue).empty()) continue;
    for (const fs::path& pdf : PdfsIn(kQueueOutput)) {
      if (!before.contains(pdf)) printed = pdf;
    }
  }
  ASSERT_FALSE(printed.empty()) << "the queue wrote no PDF into " << kQueueOutput;
  // The job is named after the program and the building; cups-pdf ends the file's name with the
  // job's number.
  std::smatch job;
  const std::string file = printed.filename().string();
  ASSERT_TRUE(std::regex_search(file, job, std::regex(R"(job_(\d+)\.pdf$)"))) << file;
  EXPECT_EQ(JobName(std::stoi(job.str(1)), fs::temp_directory_path()), "つみき判定丸2012 - 山田邸")
      << file;
  std::cout << "printed through " << kQueue << ": " << printed << "\n"
            << CommandOutput("pdfinfo '" + printed.string() + "' | grep -E '^(Pages|Page size):'");

  const std::vector<std::string> pages = PageTexts(printed);
  fs::remove(printed);
  ASSERT_EQ(pages.size(), expected.size()) << "as many pages as the same report in a PDF file";
  // The queue's converters re-encode the fonts, so pdftotext reads each glyph of that PDF as
  // some other character, the same one throughout the document, and a few glyphs as blanks
  // (which ones depends on the order the glyphs first appear in, the printing time among them).
  // So the headers are read by their glyphs: every page's header is the same program, document
  // and building before the page number, and the numbers' glyphs stand one for one for the
  // digits of 1, 2, 3, ... on the pages in order.
  std::vector<std::u32string> headers;
  for (const std::string& page : pages) {
    std::u32string header;
    for (const std::u32string& word : Words(FirstLine(page))) header += word;
    headers.push_back(header);
  }
  ASSERT_GE(headers.size(), 12u);
  size_t prefix = headers[0].size();
  for (size_t p = 1; p < headers.size(); ++p) {
    const std::u32string &a = headers[p - 1], &b = headers[p];
    size_t same = 0;
    while (same < a.size() && same < b.size() && a[same] == b[same]) ++same;
    prefix = std::min(prefix, same);
  }
  ASSERT_GE(prefix, 10u) << "the program's name and more head every page";
  // The date and time follow the number after a separator; the time goes on while the pages are
  // printed. The separator is the glyph after the one-digit numbers on most of the first nine
  // pages (a separator read as a blank leaves the date's first glyph there, which is then taken
  // for a digit read as a blank).
  std::map<char32_t, int> after;
  for (size_t p = 0; p < 9; ++p)
    if (headers[p].size() > prefix + 1) ++after[headers[p][prefix + 1]];
  const char32_t separator =
      std::max_element(after.begin(), after.end(), [](auto& a, auto& b) {
        return a.second < b.second;
      })->first;
  std::vector<std::u32string> numbers;
  for (const std::u32string& header : headers) {
    const size_t end = header.find(separator, prefix);
    ASSERT_NE(end, std::u32string::npos) << "the date follows the number";
    numbers.push_back(header.substr(prefix, end - prefix));
  }
  // The digits read as blanks: those of the one-digit pages that show none, and 0 when page 10
  // shows one glyph.
  std::set<char> blank;
  for (size_t p = 0; p < 9; ++p)
    if (numbers[p].empty()) blank.insert(static_cast<char>('1' + p));
  if (numbers[9].size() == 1) blank.insert('0');
  ASSERT_LE(blank.size(), 3u) << "most digits can be read";
  std::map<char32_t, char> digitOf;
  std::map<char, char32_t> glyphOf;
  for (size_t p = 0; p < numbers.size(); ++p) {
    std::string number;
    for (const char c : std::to_string(p + 1))
      if (!blank.contains(c)) number += c;
    ASSERT_EQ(numbers[p].size(), number.size()) << "page " << p + 1;
    for (size_t c = 0; c < number.size(); ++c) {
      EXPECT_EQ(digitOf.try_emplace(numbers[p][c], number[c]).first->second, number[c])
          << "page " << p + 1;
      EXPECT_EQ(glyphOf.try_emplace(number[c], numbers[p][c]).first->second, numbers[p][c])
          << "page " << p + 1;
    }
  }
}

}  // namespace
