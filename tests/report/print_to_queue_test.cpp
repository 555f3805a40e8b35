// A whole report printed on a real print queue: the print dialog's job goes through the CUPS
// scheduler to the cups-pdf queue that scripts/cups.sh sets up (the run's own, which the test
// command names in MOKU_PRINT_QUEUE, or the machine's moku-pdf), the job is found among the
// scheduler's jobs with ipptool by its name, which is this run's own, and the PDF that queue
// writes for it is read back with poppler's tools. Other programs' jobs on the same queue are
// left alone. Without the queue the test is skipped, and says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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
#include "platform/core/format.h"
#include "platform/qt/canvas_probes.h"
#include "platform/qt/replay.h"
#include "report_forms_fixture.h"

namespace {

using canvastest::CommandOutput;
namespace fs = std::filesystem;

// The queue: the run's own when the test command made one, else the machine's. cups-pdf writes
// its files into the folder of the queue's name.
std::string Queue() {
  const char* queue = std::getenv("MOKU_PRINT_QUEUE");
  return queue != nullptr && *queue != '\0' ? queue : "moku-pdf";
}
fs::path QueueOutput() { return fs::path("/var/spool") / Queue(); }

// Asks the scheduler about the queue with ipptool: `operation` is the request's operation and
// what it displays, `job` its $job. -c writes a line of the attributes' names, then a line of
// values per job.
std::string AskScheduler(const std::string& operation, int job = 0) {
  const fs::path request =
      fs::temp_directory_path() / ("moku_queue_" + std::to_string(::getpid()) + ".test");
  std::ofstream(request) << "{\n  OPERATION " << operation << R"(
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR language attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR integer job-id $job
  ATTR name requesting-user-name $user
  ATTR keyword which-jobs all
  STATUS successful-ok
})";
  const std::string csv = CommandOutput("ipptool -c -d job=" + std::to_string(job) +
                                        " ipp://localhost/printers/" + Queue() + " '" +
                                        request.string() + "' 2>/dev/null");
  fs::remove(request);
  return csv;
}

// The numbers of the queue's jobs, finished ones among them.
std::set<int> JobIds() {
  const std::string csv = AskScheduler("Get-Jobs\n  DISPLAY job-id");
  static const std::regex id(R"(^\d+$)", std::regex::multiline);
  std::set<int> ids;
  for (auto it = std::sregex_iterator(csv.begin(), csv.end(), id); it != std::sregex_iterator(); ++it)
    ids.insert(std::stoi(it->str()));
  return ids;
}

struct Job {
  int id = 0;
  std::string name, state;
};

// A job's name and state. Only the job's owner may read its name, so the request names the
// user; and only a request for the one job reads the name of a finished job again.
Job JobOf(int id) {
  const std::string csv = AskScheduler("Get-Job-Attributes\n  DISPLAY job-name\n  DISPLAY job-state", id);
  static const std::regex values(R"re(\n"?([^"\n]*)"?,([a-z-]+))re");
  std::smatch m;
  if (!std::regex_search(csv, m, values)) return {id, "", ""};
  return {id, m.str(1), m.str(2)};
}

// The job of this name among those that were not on the queue before, once it has ended
// (completed, canceled or aborted), or as it last stood when the time is up; id 0 when the
// scheduler has not listed it within a minute (the program hands the job over before its print
// call returns). Other programs' jobs may come and go on the same queue meanwhile, and any
// queued before it are printed first.
Job AwaitJob(const std::string& name, const std::set<int>& before, std::chrono::minutes patience) {
  const auto start = std::chrono::steady_clock::now();
  std::set<int> others = before;
  Job mine;
  while (std::chrono::steady_clock::now() < start + (mine.id == 0 ? std::chrono::minutes(1) : patience)) {
    for (const int id : mine.id == 0 ? JobIds() : std::set<int>{}) {
      if (others.contains(id)) continue;
      const Job job = JobOf(id);
      if (job.name == name) mine = job;
      else if (!job.state.empty()) others.insert(id);
    }
    if (mine.id != 0) mine = JobOf(mine.id);
    if (mine.state == "completed" || mine.state == "canceled" || mine.state == "aborted") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  return mine;
}

// The file cups-pdf wrote for a job: its name ends with the job's number.
fs::path PdfOfJob(int job) {
  const std::string end = "job_" + std::to_string(job) + ".pdf";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(QueueOutput(), error))
    if (entry.path().filename().string().ends_with(end)) return entry.path();
  return {};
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
    if (CommandOutput("lpstat -p " + Queue() + " 2>&1").find("enabled") == std::string::npos) {
      GTEST_SKIP() << "no CUPS scheduler with the queue " << Queue()
                   << " (scripts/cups.sh starts one, as root)";
    }
    if (CommandOutput("command -v ipptool").empty()) {
      GTEST_SKIP() << "no ipptool to ask the scheduler for the job (scripts/deps.sh installs it)";
    }
    plat::SetPrinterFactory(plat::qt::OpenPrintJob);
    // The job's name carries the building's: a number of this run's own tells its job apart.
    plat::SPrintfW(gBuildingName, kLongText, u"山田邸%i", static_cast<int>(::getpid()));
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
  dialogs.Message(plat::kIdOk, u"に印刷しました。");
  PrintWholeReport("PDF:" + direct.string());
  const std::vector<std::string> expected = PageTexts(direct);
  fs::remove(direct);
  ASSERT_GT(expected.size(), 12u) << "every section, two storeys";

  // The job is named after the program and the building; the scheduler converts and writes it
  // after the program has handed it over.
  const std::string name = "つみき判定丸2012 - 山田邸" + std::to_string(::getpid());
  const std::set<int> before = JobIds();
  const auto handedOver = std::chrono::steady_clock::now();
  PrintWholeReport(Queue());
  const Job job = AwaitJob(name, before, std::chrono::minutes(10));
  ASSERT_NE(job.id, 0) << "the scheduler lists no job named \"" << name << "\" on " << Queue();
  ASSERT_EQ(job.state, "completed") << "job " << job.id;
  const fs::path printed = PdfOfJob(job.id);
  ASSERT_FALSE(printed.empty()) << "the queue wrote no PDF of job " << job.id << " into "
                                << QueueOutput();
  std::cout << "printed through " << Queue() << " in "
            << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                                handedOver)
                   .count()
            << " s: " << printed << "\n"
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
