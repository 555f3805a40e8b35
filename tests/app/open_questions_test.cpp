// The questions that come with a file just read, whose drawing lies off the grid's centre and
// whose grid has two lines closer than 0.1 m: the position question, and the grid notice that
// the paint behind it raises, come one after the other, the second once the first is answered.
#include <fstream>
#include <functional>
#include <string>

#include "main_window_fixture.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "settings/gaiyou.h"
#include "support/confirm_outline.h"

namespace {

using namespace std::literals;

constexpr std::u16string_view kPositionQuestion = u"データ位置が偏っています。";
constexpr std::u16string_view kGridNotice = u"の間隔が0.1未満です。";

// An old diagnosis file's reader that leaves columns far up and left of the grid's centre and
// lines 4 and 5 five centimetres apart.
bool ReadOldFileWithBothQuestions(plat::File&) {
  for (int i = 0; i < 3; ++i) {
    AppendRecord(gColumns[0][0], gColumnCount[0][0], ColumnRecord{.x = 10 + i, .y = 10 + i});
  }
  gGridX[5] = gGridX[4] + 0.05;
  return true;
}

// A reader that leaves two columns at the grid's centre and lines 4 and 5 five centimetres apart.
bool ReadCentredFileWithCloseLines(plat::File&) {
  for (int i = 0; i < 2; ++i) {
    AppendRecord(gColumns[0][0], gColumnCount[0][0], ColumnRecord{.x = 99 + i, .y = 99 + i});
  }
  gGridX[5] = gGridX[4] + 0.05;
  return true;
}

using testsupport::ConfirmOutline;

class OpenQuestionsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    for (ProjectFileReaderEntry& entry : gProjectFileReaders) {
      entry.read = ReadOldFileWithBothQuestions;
    }
    path_ = Folder() + "old.ty0";
    std::ofstream(path_, std::ios::binary) << "yt8\0"sv;
  }

  // The position question, answered `answer` after the plan view has painted behind it, as it
  // does while a box is open; then the grid notice that paint raised.
  void ExpectQuestionsInTurn(int answer) {
    dialogs.Message(answer, std::u16string(kPositionQuestion), [this] { Paint(); })
        .Message(plat::kIdOk, std::u16string(kGridNotice));
  }

  std::string path_;
};

TEST_F(OpenQuestionsTest, TheOpenCommandAsksThePositionThenShowsTheGridNotice) {
  for (const int answer : {plat::kIdNo, plat::kIdYes}) {
    SCOPED_TRACE(answer);
    Restart();
    mokuzaikiForm->Show();
    dialogs.Open(path_);
    ExpectQuestionsInTurn(answer);
    dialogs.Modal("gaiyouDlg", ConfirmOutline);
    mokuzaikiForm->FileOpenItem.Click();
    Paint();
    ASSERT_TRUE(dialogs.Done());
    EXPECT_EQ(dialogs.Messages().back().caption, u"通り芯データの確認");
    EXPECT_EQ(gColumns[0][0][0].x == 10, answer == plat::kIdNo) << "Yes moves the drawing";
  }
}

// Started with the file: the about box and the outline dialog of the first paint come after both,
// though the paint behind the grid notice is the one that calls for them.
TEST_F(OpenQuestionsTest, AFileNamedAtStartUpAsksThePositionThenShowsTheGridNotice) {
  plat::App().arguments = {"mokuzaiki2012", path_};
  Restart();
  ASSERT_EQ(gLoadCommandLineFile, 1);
  gFirstPaintPending = 1;
  mokuzaikiForm->Show();
  dialogs.Message(plat::kIdNo, std::u16string(kPositionQuestion), [this] { Paint(); })
      .Message(plat::kIdOk, std::u16string(kGridNotice), [this] { Paint(); })
      .Modal("AboutBox", [](plat::Form& f) { f.SetModalResult(plat::kMrOk); })
      .Modal("gaiyouDlg", ConfirmOutline);
  Paint();  // the load pass: the file is read once it has finished
  EXPECT_EQ(gColumnCount[0][0], 3);
  Paint();
  EXPECT_TRUE(dialogs.Done());
}

// A drawing at the grid's centre asks no position: the grid notice, which the paint behind the
// outline dialog raises, is the only question, and waits for the dialog's OK.
TEST_F(OpenQuestionsTest, TheGridNoticeAloneWaitsForTheOutlineDialog) {
  for (ProjectFileReaderEntry& entry : gProjectFileReaders) {
    entry.read = ReadCentredFileWithCloseLines;
  }
  mokuzaikiForm->Show();
  dialogs.Open(path_)
      .Modal("gaiyouDlg",
             [this](plat::Form& form) {
               Paint();
               EXPECT_TRUE(dialogs.Messages().empty()) << "nothing over the outline dialog";
               ConfirmOutline(form);
             })
      .Message(plat::kIdOk, std::u16string(kGridNotice));
  mokuzaikiForm->FileOpenItem.Click();
  Paint();
  EXPECT_TRUE(dialogs.Done());
}

}  // namespace
