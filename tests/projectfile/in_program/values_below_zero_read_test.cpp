// A file of any revision that holds a size or a catalogue strength below zero, opened through
// 開く: one notice after the read names each such value, before anything asks about the file,
// and the document keeps the value as the file holds it.
#include <functional>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "projectfile/project_file_builder.h"
#include "support/confirm_outline.h"

namespace {

using testfile::OldGeneration;
using testfile::Revision;

// A document with a value of its own in every field, on a grid whose lines lie in order, so that
// the open asks nothing of the grid.
void FillOrderedDocument() {
  testfile::FillDistinct(1);
  for (int i = 0; i < kGridLines; ++i) {
    gGridX[i] = 0.91 * i;
    gGridY[i] = 0.455 * i;
  }
  gModule = 0.91;
}

// A revision's file with values below zero in fields it holds, the lines its notice must hold,
// and the check that the document keeps them.
struct BelowZeroFile {
  const char* fileName;
  std::function<std::string()> build;
  std::vector<std::u16string> listed;
  std::function<bool()> kept;
  bool elements = true;  // whether it holds elements, which the open offers to centre
};

std::function<std::string()> CurrentBelowZero(Revision revision) {
  return [revision] {
    gWalls[0][0][0].wallHeight = -1.234;
    gLawAreas[0][0] = -56.789;
    return testfile::BuildProjectFile(revision);
  };
}
const std::vector<std::u16string> kCurrentListed = {u"壁の高さ：-1.234",
                                                    u"基準法上の建築面積：-56.789"};
bool CurrentKept() { return gWalls[0][0][0].wallHeight == -1.234 && gLawAreas[0][0] == -56.789; }

const BelowZeroFile kFiles[] = {
    {"house.tyc", CurrentBelowZero(Revision::C), kCurrentListed, CurrentKept},
    {"house.tyb", CurrentBelowZero(Revision::B), kCurrentListed, CurrentKept},
    {"house.ty3", CurrentBelowZero(Revision::A), kCurrentListed, CurrentKept},
    {"house.ty0",
     [] {
       gLawAreas[0][0] = -56.789;
       return testfile::BuildOldFile(OldGeneration::Diagnosis, {});
     },
     {u"基準法上の建築面積：-56.789"},
     [] { return gLawAreas[0][0] == -56.789; }, false},
    {"house.ty2",
     [] {
       gBoardElements[34].baseStrength = -2.345;
       gBoardElements[34].stiffness = -123.5;
       return testfile::BuildOldFile(OldGeneration::Retrofit, {});
     },
     {u"耐力要素 面材 No.35 ", u"耐力：-2.345", u"剛性：-123.500"},
     [] { return gBoardElements[34].baseStrength == -2.345; }, false},
};

class ValuesBelowZeroRead : public MainWindowTest {};

TEST_F(ValuesBelowZeroRead, EveryRevisionTellsThemOnceAfterTheReadAndKeepsThem) {
  for (const BelowZeroFile& f : kFiles) {
    SCOPED_TRACE(f.fileName);
    FillOrderedDocument();
    const std::string path = Folder() + f.fileName;
    const std::string bytes = f.build();
    plat::File file;
    ASSERT_TRUE(file.Create(path) && file.Write(bytes) && file.Close());
    FillOrderedDocument();
    gModified = 0;
    const std::size_t before = dialogs.Messages().size();
    std::u16string notice;
    dialogs.Open(path).Message(plat::kIdOk, u"0 より小さく");
    if (f.elements) dialogs.Message(plat::kIdNo, u"データ位置が偏っています");
    dialogs.Modal("gaiyouDlg", [&f](plat::Form& form) {
          EXPECT_TRUE(f.kept());
          testsupport::ConfirmOutline(form);
        });
    mokuzaikiForm->FileOpenItem.Click();
    EXPECT_TRUE(dialogs.Done());
    ASSERT_EQ(dialogs.Messages().size(), before + (f.elements ? 2 : 1));
    const std::u16string& told = dialogs.Messages()[before].text;
    EXPECT_EQ(dialogs.Messages()[before].caption, u"読み込んだ値の確認");
    for (const std::u16string& line : f.listed)
      EXPECT_NE(told.find(line), std::u16string::npos) << plat::Utf16ToUtf8(line);
  }
}

}  // namespace
