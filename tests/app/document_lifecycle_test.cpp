#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "elements/Dkabe.h"
#include "elements/Dkiso.h"
#include "elements/Dyagiri.h"
#include "house_drawing.h"
#include "main_window_fixture.h"
#include "model/deterioration.h"
#include "model/grid.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/cp932.h"
#include "platform/core/file.h"
#include "platform/core/single_instance.h"
#include "projectfile/project_file.h"
#include "settings/gaiyou.h"
#include "support/confirm_outline.h"
#include "support/named_pipe.h"

namespace {

namespace fs = std::filesystem;
using namespace std::literals;

// The outline dialog shown at a document's start closes only through OK.
using testsupport::ConfirmOutline;

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A document with something in every part the reset looks at.
void FillDocument() {
  gColumnCount[0][0] = 5;
  gWallCount[1][2] = 7;
  gTextCount[17][1] = 3;
  gFreeLineCount[4][0] = 2;
  gTopFloor[0] = 2;
  gTopFloor[1] = 0;
  gDiagnosisMethod = MethodGeneral;
  gShowWallStrength = 0;
  gMethod2ColumnRule = 2;
  gVerificationEnabled = 0;
  gBuildingName[0] = u'家';
  gManualFloorAreas[1][1] = 42.0;
  gGridX[5] = 99.0;
  gGridWarningArmed = 0;
  gScaleDenominator = 150;
  gPixelsPerMetre = 26;
  gUndoTop = 4;
  gUndoMarks[3] = 2;
  gDeteriorationDegradePoints[2] = 3;
  gPreviewTabPage[7] = 4;
  gNewFoundationType = FoundationIII;
  gModified = 1;
  SetFileName(gFileName, "/data/old.tyc");
}

TEST_F(MainWindowTest, ResetDocumentClearsByMode) {
  struct Case {
    int mode;
    bool fresh;  // settings, storeys and name start again
  };
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.mode);
    mokuzaikiForm->ChoosePlan(0);
    mokuzaikiForm->Rkabe.SetChecked(true);
    FillDocument();
    mokuzaikiForm->Rkaishu1.SetChecked(true);
    ResetDocument(c.mode);

    EXPECT_EQ(gColumnCount[0][0] + gWallCount[1][2] + gTextCount[17][1] + gFreeLineCount[4][0], 0);
    EXPECT_DOUBLE_EQ(gGridX[5], 5 * 0.910);
    EXPECT_EQ(gScaleDenominator, 75);
    EXPECT_EQ(gPixelsPerMetre, 53);
    EXPECT_EQ(gUndoTop, 0);
    EXPECT_EQ(gUndoMarks[3], -1);
    EXPECT_FALSE(mokuzaikiForm->Bmodoru.Enabled());
    EXPECT_EQ(gCurrentPlan, 0);
    EXPECT_TRUE(mokuzaikiForm->Rgenkyou.Checked());
    EXPECT_TRUE(mokuzaikiForm->R1kai.Checked());
    EXPECT_EQ(gElementMode, ModeNone);
    EXPECT_FALSE(mokuzaikiForm->Rkabe.Checked());
    EXPECT_EQ(DkabeDlg->Visible(), c.mode == 0) << "mode 0 touches no other form";
    EXPECT_EQ(gNewFoundationType, FoundationII);
    EXPECT_EQ(gDeteriorationDegradePoints[2], 0);
    EXPECT_EQ(gDeteriorationExistPoints[3], 4);
    EXPECT_EQ(gPreviewTabPage[7], 1);
    EXPECT_EQ(gModified, 0);

    EXPECT_EQ(gTopFloor[0], c.fresh ? 1 : 2);
    EXPECT_EQ(gTopFloor[1], c.fresh ? 1 : 0);
    EXPECT_EQ(gDiagnosisMethod, c.fresh ? MethodPrecise1 : MethodGeneral);
    EXPECT_EQ(gShowWallStrength, c.fresh ? 1 : 0);
    EXPECT_EQ(gManualFloorAreas[1][1], c.fresh ? 0.0 : 42.0);
    EXPECT_EQ(gGridWarningArmed, c.fresh ? 1 : 0);
    EXPECT_STREQ(gFileName, c.fresh ? "無題" : "/data/old.tyc");
    EXPECT_EQ(mokuzaikiForm->Caption(),
              c.fresh ? u"つみき判定丸2012 [無題]" : u"つみき判定丸2012 [/data/old.tyc]");
    EXPECT_EQ(mokuzaikiForm->R3kai.Enabled(), !c.fresh);

    EXPECT_EQ(gMethod2ColumnRule, 2) << "kept in every mode";
    EXPECT_EQ(gVerificationEnabled, 0);
    EXPECT_EQ(gBuildingName[0], u'家');
    gBuildingName[0] = 0;
    gVerificationEnabled = 1;
  }
}

TEST_F(MainWindowTest, NewDocumentAsksFirstWhenModified) {
  mokuzaikiForm->SCALE.Choose(4);
  FillDocument();
  dialogs.Message(plat::kIdNo, u"現在の編集データは破棄されます。");
  mokuzaikiForm->FileNewItem.Click();
  EXPECT_EQ(gColumnCount[0][0], 5) << "No keeps the document";

  dialogs.Message(plat::kIdYes, u"破棄して新規作成する。").Modal("gaiyouDlg", [](plat::Form& f) {
    EXPECT_EQ(gOutlineAtDocumentStart, 1);
    ConfirmOutline(f);
  });
  mokuzaikiForm->FileNewItem.Click();
  EXPECT_EQ(gColumnCount[0][0], 0);
  EXPECT_EQ(gTopFloor[0], 1);
  EXPECT_EQ(gModified, 0);
  EXPECT_STREQ(gFileName, "無題");
  EXPECT_FALSE(mokuzaikiForm->Bmodoru.Enabled());
  EXPECT_EQ(gScaleDenominator, 150) << "the scale fit takes the combo's scale again";
}

// Readers that note which of them read, and the byte that follows the magic.
std::string gReader;
int gByteAfterMagic = -1;
bool gReaderSucceeds = true;

template <int Which>
bool RecordingReader(plat::File& file) {
  static const char* const names[] = {"ytc", "ytb", "yta", "ty0", "ty2"};
  gReader = names[Which];
  unsigned char next = 0;
  gByteAfterMagic = file.Read(&next, 1) == 1 ? next : -1;
  gColumnCount[0][0] = 3;  // something read before an error, or the whole file
  // In the middle of the grid, so that no move to the middle is offered.
  for (int i = 0; i < 3; ++i) gColumns[0][0][i] = ColumnRecord{.x = 99 + i, .y = 100};
  return gReaderSucceeds;
}

class OpenTest : public MainWindowTest {
 protected:
  void InstallReaders() {
    gProjectFileReaders[0].read = RecordingReader<0>;
    gProjectFileReaders[1].read = RecordingReader<1>;
    gProjectFileReaders[2].read = RecordingReader<2>;
    gProjectFileReaders[3].read = RecordingReader<3>;
    gProjectFileReaders[4].read = RecordingReader<4>;
    gReader.clear();
    gByteAfterMagic = -1;
    gReaderSucceeds = true;
  }

  // Saves the document as it stands under `name` in the test's folder.
  std::string SaveAs(const char* name) {
    const std::string path = Folder() + name;
    dialogs.Save(path);
    mokuzaikiForm->FileSaveAsItem.Click();
    return path;
  }

  // Opens `path` through the open command: an unreadable file ends it with its message, a file
  // that a reader takes goes on to the outline dialog.
  void Open(const std::string& path, bool unreadable) {
    dialogs.Open(path);
    if (unreadable) {
      dialogs.Message(plat::kIdOk, u"読み込み出来ないファイルです。");
    } else {
      dialogs.Modal("gaiyouDlg", ConfirmOutline);
    }
    mokuzaikiForm->FileOpenItem.Click();
  }
};

TEST_F(OpenTest, TheMagicAndTheExtensionChooseTheReader) {
  struct Case {
    const char* name;
    std::string_view bytes;
    const char* reader;  // empty: unreadable
  };
  const Case cases[] = {
      {"a.tyc", "ytc\0Z"sv, "ytc"}, {"a.ty2", "ytc\0Z"sv, "ytc"}, {"a.tyb", "ytb\0Z"sv, "ytb"},
      {"a.ty3", "yta\0Z"sv, "yta"}, {"a.ty0", "yt8\0Z"sv, "ty0"}, {"A.TY0", "yt8\0Z"sv, "ty0"},
      {"a.ty2", "yt8\0Z"sv, "ty2"}, {"a.ty3", "yt8\0Z"sv, ""},    {"a.tyc", "xyz\0Z"sv, ""},
      {"a.tyc", "yt"sv, ""},        {"a.tyc", "YTC\0Z"sv, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::string(c.bytes));
    InstallReaders();
    SetFileName(gFileName, "/data/before.tyc");
    gModified = 0;
    const std::string path = Folder() + c.name;
    WriteFile(path, c.bytes);
    const bool unreadable = *c.reader == '\0';
    Open(path, unreadable);
    EXPECT_EQ(gReader, c.reader);
    if (unreadable) {
      EXPECT_STREQ(gFileName, "/data/before.tyc");
    } else {
      EXPECT_EQ(gByteAfterMagic, 'Z') << "the reader starts after the 4-byte magic";
      EXPECT_EQ(gFileName, path);
      EXPECT_EQ(mokuzaikiForm->Caption(), u"つみき判定丸2012 [" + plat::Utf8ToUtf16(path) + u"]");
    }
    fs::remove(path);
  }
}

// A revision without its reader is unreadable, and nothing changes.
TEST_F(OpenTest, AnAbsentReaderLeavesTheDocumentAsItWas) {
  for (ProjectFileReaderEntry& entry : gProjectFileReaders) entry.read = nullptr;
  SetFileName(gFileName, "/data/before.tyc");
  gColumnCount[0][0] = 4;
  for (const char* magic : {"ytc", "ytb", "yta", "yt8"}) {
    const std::string path = Folder() + "a.ty0";
    WriteFile(path, std::string(magic) + '\0');
    Open(path, true);
    EXPECT_STREQ(gFileName, "/data/before.tyc");
    EXPECT_EQ(gColumnCount[0][0], 4);
  }
  Open(Folder() + "missing.tyc", true);
  EXPECT_STREQ(gFileName, "/data/before.tyc");
}

// Neither the steps after a read (scale fit, grid check, plan radio) nor the outline dialog run.
TEST_F(OpenTest, AnUnreadableFileEndsTheCommand) {
  const std::string path = Folder() + "notes.tyc";
  WriteFile(path, "abcd");
  mokuzaikiForm->Rkaishu1.SetChecked(true);
  gColumnCount[1][0] = 2;
  gClickCount = 1;
  gGridWarningArmed = 0;
  gModified = 1;
  dialogs.Message(plat::kIdYes, u"破棄して読み込む");
  Open(path, true);
  EXPECT_EQ(gCurrentPlan, 1);
  EXPECT_TRUE(mokuzaikiForm->Rkaishu1.Checked());
  EXPECT_EQ(gColumnCount[1][0], 2);
  EXPECT_EQ(gClickCount, 1);
  EXPECT_EQ(gGridWarningArmed, 0);
  EXPECT_EQ(gModified, 1);
  EXPECT_STREQ(gFileName, "無題");
  gColumnCount[1][0] = 0;
}

// A named pipe (or any file that is no regular file) is refused at once with the message of an
// unreadable file; the unsaved document stays as it was.
TEST_F(OpenTest, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
  testsupport::NamedPipe pipe(Folder() + "pipe.tyc");
  ASSERT_TRUE(pipe.Made());
  SetFileName(gFileName, "/data/before.tyc");
  gColumnCount[0][0] = 4;
  gModified = 1;
  dialogs.Message(plat::kIdYes, u"破棄して読み込む");
  Open(pipe.Path(), true);
  EXPECT_FALSE(pipe.Waited());
  EXPECT_EQ(dialogs.Messages().back().caption, u"読み込みエラー");
  EXPECT_STREQ(gFileName, "/data/before.tyc");
  EXPECT_EQ(gColumnCount[0][0], 4);
  EXPECT_EQ(gModified, 1);
  gColumnCount[0][0] = 0;
}

TEST_F(OpenTest, AFailedReadLeavesAnEmptyUntitledDocument) {
  InstallReaders();
  gReaderSucceeds = false;
  SetFileName(gFileName, "/data/before.tyc");
  const std::string path = Folder() + "broken.tyc";
  WriteFile(path, "ytc\0Z"sv);
  Open(path, false);
  EXPECT_EQ(gReader, "ytc");
  EXPECT_STREQ(gFileName, "無題");
  EXPECT_EQ(gColumnCount[0][0], 0);
  EXPECT_EQ(mokuzaikiForm->Caption(), u"つみき判定丸2012 [無題]");
}

std::string gOpenTrace;
int gPlanOfFile = 0;

// Before the outline dialog shows a document read, the open command works out the current plan
// and, with a retrofit plan current, first the existing state it is compared with, each from its
// own required strength (its floor areas and centre of gravity), through the repaint's own steps;
// after the dialog, whose settings they rest on, the existing state once more. The plan read stays
// current.
TEST_F(OpenTest, ARetrofitPlanReadRecomputesTheExistingState) {
  gProjectFileReaders[0].read = [](plat::File&) {
    gCurrentPlan = gPlanOfFile;
    return true;
  };
  gSheetPaintSteps.computeRequiredStrength = [] {
    gOpenTrace += "required " + std::to_string(gCurrentPlan) + ";";
  };
  gSheetPaintSteps.computeWallStrength = [] {
    gOpenTrace += "walls " + std::to_string(gCurrentPlan) + ";";
  };
  const std::string path = Folder() + "house.tyc";
  WriteFile(path, "ytc\0"sv);
  for (int plan : {2, 1, 0}) {
    gPlanOfFile = plan;
    gOpenTrace.clear();
    dialogs.Open(path).Modal("gaiyouDlg", [](plat::Form& f) {
      gOpenTrace += "dialog;";
      ConfirmOutline(f);
    });
    mokuzaikiForm->FileOpenItem.Click();
    const std::string existing = plan == 0 ? "" : "required 0;walls 0;";
    const std::string number = std::to_string(plan);
    EXPECT_EQ(gOpenTrace, existing + "required " + number + ";walls " + number + ";dialog;" +
                              existing)
        << plan;
    EXPECT_EQ(gCurrentPlan, plan);
    EXPECT_TRUE(mokuzaikiForm->PlanRadio(plan).Checked());
  }
}

// The dialog after an open shows the floor areas of the house just read, not those of the one
// before, and its OK presets the hand entry with them: a save writes the house's own areas.
TEST_F(OpenTest, TheOutlineAfterAnOpenShowsTheAreasOfTheHouseRead) {
  DrawHouse(0, 96, 9, 8);
  const std::string first = SaveAs("first.tyc");
  ClearElementCounts();
  DrawHouse(0, 98, 4, 4);
  const std::string second = SaveAs("second.tyc");
  constexpr double kSecondArea = (4 * 0.91) * (4 * 0.91);

  Restart();
  dialogs.Open(first).Modal("gaiyouDlg", ConfirmOutline);
  mokuzaikiForm->FileOpenItem.Click();
  Paint();
  dialogs.Open(second).Modal("gaiyouDlg", [](plat::Form& f) {
    auto& d = static_cast<TgaiyouDlg&>(f);
    EXPECT_FALSE(d.manualAreas->Checked());
    EXPECT_EQ(d.floorAreas[0][0][0]->edit->Text(), u"13.250");
    d.OKBtn.Click();
  });
  mokuzaikiForm->FileOpenItem.Click();
  ASSERT_TRUE(dialogs.Done());
  const std::string saved = SaveAs("saved.tyc");

  gManualFloorAreas[0][0] = 0;
  ASSERT_TRUE(ReadProjectFileBytes(std::string_view(ReadFile(saved)).substr(4), true));
  EXPECT_NEAR(gManualFloorAreas[0][0], kSecondArea, 0.0005) << "the file keeps thousandths";
}

// What is typed into the outline dialog that the program shows itself is an edit, and 終了 asks
// about it; a document only shown and confirmed there is none.
TEST_F(OpenTest, TheOutlineAtADocumentsStartMarksWhatIsTypedInIt) {
  DrawHouse(0, 98, 4, 4);
  const std::string house = SaveAs("house.tyc");
  struct Case {
    const char* what;
    std::function<void()> before;  // the dialogs before the outline dialog
    std::function<void()> start;
  };
  const Case cases[] = {
      {"start-up",
       [this] {
         gFirstPaintPending = 1;
         dialogs.Modal("AboutBox", [](plat::Form& f) { f.SetModalResult(plat::kMrOk); });
       },
       [this] { Paint(); }},
      {"新規", [] {}, [] { mokuzaikiForm->FileNewItem.Click(); }},
      {"開く", [this, &house] { dialogs.Open(house); },
       [] { mokuzaikiForm->FileOpenItem.Click(); }},
  };
  for (const Case& c : cases) {
    for (const bool typed : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (typed ? ", a name typed" : ", confirmed"));
      Restart();
      gBuildingName[0] = u'\0';  // which a reset keeps
      mokuzaikiForm->Show();
      c.before();
      dialogs.Modal("gaiyouDlg", [typed](plat::Form& f) {
        if (typed) dynamic_cast<plat::Edit&>(*f.Find("Eshoname")).Type(u"木造邸");
        ConfirmOutline(f);
      });
      c.start();
      Paint();
      ASSERT_TRUE(dialogs.Done());
      EXPECT_EQ(gModified, typed ? 1 : 0);
      EXPECT_EQ(mokuzaikiForm->Buwagaki.Enabled(), typed) << "上書";
      if (typed) dialogs.Message(plat::kIdNo, u"保存してから終了しますか？");
      mokuzaikiForm->FileExitItem.Click();
      EXPECT_FALSE(mokuzaikiForm->Visible());
      EXPECT_TRUE(dialogs.Done());
    }
  }
}

TEST_F(OpenTest, OpeningGivesUpTheModeAndShowsTheOutlineEvenWhenCancelled) {
  mokuzaikiForm->Rdodai.SetChecked(true);
  ASSERT_TRUE(DyagiriDlg->Visible());
  gModified = 1;
  dialogs.Message(plat::kIdNo, u"別のデータを読み込むと");
  mokuzaikiForm->FileOpenItem.Click();
  EXPECT_EQ(gElementMode, ModeGables) << "No keeps everything";

  dialogs.Message(plat::kIdYes, u"破棄して読み込む")
      .Open(std::nullopt)
      .Modal("gaiyouDlg", ConfirmOutline);
  mokuzaikiForm->FileOpenItem.Click();
  EXPECT_EQ(gElementMode, ModeNone);
  EXPECT_FALSE(mokuzaikiForm->Rdodai.Checked());
  EXPECT_FALSE(DyagiriDlg->Visible());
  EXPECT_EQ(gModified, 1) << "a cancelled dialog keeps the document and its mark";
  EXPECT_EQ(gOutlineAtDocumentStart, 0) << "OK ends the document's start";
  mokuzaikiForm->Rdodai.SetChecked(true);
  EXPECT_EQ(gElementMode, ModeGables) << "the mode can be chosen again at once";
}

// A path as long as the document's name field keeps (767 bytes, soon reached with Japanese
// folder names) saves and opens; one byte more is refused by both, saying how long it may be.
TEST_F(OpenTest, APathLongerThanTheNameFieldIsRefusedWithItsLimit) {
  const std::u16string kTooLong =
      u"フォルダー名を含めたファイル名が長過ぎます。フォルダー名とファイル名は合わせて767バイト"
      u"（全角文字で255文字）までにして下さい。";
  for (const std::size_t length : {767u, 768u}) {
    SCOPED_TRACE(length);
    InstallReaders();
    SetFileName(gFileName, "/data/before.tyc");
    std::string path = Folder() + std::to_string(length) + "/";
    std::string japanese;
    for (int i = 0; i < 30; ++i) japanese += "設計";  // 180 bytes
    while (length - path.size() > 200) path += japanese + "/";
    ASSERT_TRUE(fs::create_directories(path));
    path += std::string(length - path.size() - 4, 'n') + ".tyc";
    ASSERT_EQ(path.size(), length);
    const bool fits = length < 768;

    dialogs.Save(path);
    if (!fits) dialogs.Message(plat::kIdOk, u"ファイルを保存出来ませんでした。");
    mokuzaikiForm->FileSaveAsItem.Click();
    EXPECT_EQ(fs::exists(path), fits);
    if (!fits) {
      EXPECT_EQ(dialogs.Messages().back().text,
                u"ファイルを保存出来ませんでした。\n\n" + plat::Utf8ToUtf16(path) + u"\n\n" + kTooLong);
      WriteFile(path, "ytc\0Z"sv);
    }
    Open(path, !fits);
    if (fits) {
      EXPECT_EQ(gReader, "ytc");
      EXPECT_EQ(gFileName, path);
    } else {
      EXPECT_EQ(dialogs.Messages().back().text, u"読み込み出来ないファイルです。\n\n" + kTooLong);
      EXPECT_STREQ(gFileName, "/data/before.tyc");
    }
  }
}

TEST_F(MainWindowTest, OverwriteForcesTyc) {
  const std::string folder = Folder();
  WriteFile(folder + "X.TYC", "old");
  WriteFile(folder + "X.BAK", "older");
  SetFileName(gFileName, folder + "X.TYC");
  gModified = 1;
  dialogs.Message(plat::kIdOk, u"同名のファイル名で保存しました。");
  mokuzaikiForm->Buwagaki.Click();
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"X.BAK", "X.tyc"}));
  EXPECT_EQ(ReadFile(folder + "X.BAK"), "old");
  EXPECT_EQ(ReadFile(folder + "X.tyc"), ProjectFileBytes());
  EXPECT_EQ(gFileName, folder + "X.tyc");
  EXPECT_EQ(mokuzaikiForm->Caption(),
            u"つみき判定丸2012 [" + plat::Utf8ToUtf16(folder) + u"X.tyc]");
  EXPECT_EQ(gModified, 0);
}

// The overwrite names the backup only when it made one, and never writes over the old file
// without it.
TEST_F(MainWindowTest, OverwriteClaimsOnlyTheBackupItMade) {
  const std::string folder = Folder();
  const std::u16string kRenamed = u"元のファイルはＢＡＫファイルにリネームしました。";
  SetFileName(gFileName, folder + "X.tyc");
  gModified = 1;
  dialogs.Message(plat::kIdOk, u"同名のファイル名で保存しました。");
  mokuzaikiForm->Buwagaki.Click();
  EXPECT_EQ(dialogs.Messages().back().text.find(kRenamed), std::u16string::npos)
      << "there was no earlier file";
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"X.tyc"}));

  WriteFile(folder + "X.tyc", "old");
  fs::create_directory(folder + "X.BAK");
  gModified = 1;
  dialogs.Message(plat::kIdOk, u"ファイルを保存出来ませんでした。元のファイルはそのまま残っています。");
  mokuzaikiForm->Buwagaki.Click();
  EXPECT_EQ(dialogs.Messages().back().caption, u"保存エラー");
  EXPECT_EQ(gModified, 1);
  EXPECT_EQ(ReadFile(folder + "X.tyc"), "old");
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"X.BAK", "X.tyc"}));
  EXPECT_TRUE(fs::is_directory(folder + "X.BAK"));

  fs::remove(folder + "X.BAK");
  gModified = 1;
  dialogs.Message(plat::kIdOk, kRenamed);
  mokuzaikiForm->Buwagaki.Click();
  EXPECT_EQ(ReadFile(folder + "X.BAK"), "old");
}

TEST_F(MainWindowTest, OverwriteOfAnUntitledDocumentWritesNothing) {
  gModified = 1;
  dialogs.Message(plat::kIdOk, u"「名前を付けて保存」でファイル名を付けて下さい。");
  mokuzaikiForm->OverwriteItem.Click();
  EXPECT_EQ(gModified, 1);
  EXPECT_TRUE(FilesIn(Folder()).empty());
}

TEST_F(MainWindowTest, SaveAsWritesTheCurrentRevisionUnderAnyExtension) {
  const std::string path = Folder() + "plan.ty2";
  gModified = 1;
  dialogs.Save(path);
  mokuzaikiForm->Bhozon.Click();
  EXPECT_EQ(ReadFile(path), ProjectFileBytes());
  EXPECT_EQ(gFileName, path);
  EXPECT_EQ(gModified, 0);
  ASSERT_EQ(dialogs.FileDialogs().size(), 1u);
  EXPECT_EQ(dialogs.FileDialogs()[0].fileName, "") << "an untitled document presets no name";
  EXPECT_EQ(dialogs.FileDialogs()[0].defaultExt, u"tyc");

  dialogs.Save(std::nullopt);
  gModified = 1;
  mokuzaikiForm->FileSaveAsItem.Click();
  EXPECT_EQ(dialogs.FileDialogs()[1].fileName, path);
  EXPECT_EQ(gModified, 1) << "cancelled";
}

// The open and save dialogs start in the folder of the current file; an untitled document gives
// them no folder, so that they start where the last file was chosen.
TEST_F(MainWindowTest, TheFileDialogsStartInTheFolderOfTheCurrentFile) {
  dialogs.Open(std::nullopt).Modal("gaiyouDlg", ConfirmOutline).Save(std::nullopt);
  mokuzaikiForm->FileOpenItem.Click();
  mokuzaikiForm->Bhozon.Click();
  const std::string path = Folder() + "plan.tyc";
  SetFileName(gFileName, path);
  dialogs.Open(std::nullopt).Modal("gaiyouDlg", ConfirmOutline).Save(std::nullopt);
  mokuzaikiForm->FileOpenItem.Click();
  mokuzaikiForm->Bhozon.Click();
  const std::vector<plat::FileDialogState>& shown = dialogs.FileDialogs();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].initialDir, "");
  EXPECT_EQ(shown[0].fileName, "");
  EXPECT_EQ(shown[1].initialDir, "");
  EXPECT_EQ(shown[1].fileName, "");
  EXPECT_EQ(std::filesystem::path(shown[2].initialDir), std::filesystem::path(Folder()).parent_path());
  EXPECT_EQ(shown[3].fileName, path) << "the save dialog's folder is that of its preset name";
}

// The open and save dialogs say in their lists what each document their filters name is, the
// same in both: the current revision and every older one.
TEST_F(MainWindowTest, TheFileDialogsSayWhatEachDocumentIs) {
  dialogs.Open(std::nullopt).Modal("gaiyouDlg", ConfirmOutline).Save(std::nullopt);
  mokuzaikiForm->FileOpenItem.Click();
  mokuzaikiForm->Bhozon.Click();
  const std::vector<plat::FileDialogState>& shown = dialogs.FileDialogs();
  ASSERT_EQ(shown.size(), 2u);
  const std::map<std::u16string, std::u16string> kinds = {
      {u"tyc", u"改修ファイル"},          {u"tyb", u"2012年診断ファイル"},
      {u"ty0", u"2004診断ファイル"},      {u"ty3", u"2012年版改修ファイル"},
      {u"ty2", u"2004年版改修ファイル"}};
  for (const plat::FileDialogState& state : shown) {
    const std::map<std::u16string, std::u16string> given(state.fileKinds.begin(),
                                                         state.fileKinds.end());
    EXPECT_TRUE(given == kinds);
    for (const auto& [caption, pattern] : state.filters) {
      if (pattern == u"*.*") continue;
      EXPECT_TRUE(kinds.count(pattern.substr(2))) << testsupport::ToUtf8(pattern);
    }
  }
}

// A write that fails (the disk full, here a file-size limit) is reported and loses nothing.
TEST_F(MainWindowTest, AFailedSaveKeepsTheOldFileAndTheMark) {
  const std::string folder = Folder();
  WriteFile(folder + "plan.tyc", "the old contents");
  SetFileName(gFileName, folder + "plan.tyc");
  gModified = 1;

  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const auto previous = signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  tiny.rlim_cur = 2;
  setrlimit(RLIMIT_FSIZE, &tiny);
  dialogs.Message(plat::kIdOk, u"保存出来ませんでした");
  mokuzaikiForm->Buwagaki.Click();
  dialogs.Save(folder + "plan.tyc").Message(plat::kIdOk, u"保存出来ませんでした");
  mokuzaikiForm->Bhozon.Click();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);

  EXPECT_EQ(dialogs.Messages().back().caption, u"保存エラー");
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"plan.tyc"})
      << "no backup and no temporary file left";
  EXPECT_EQ(ReadFile(folder + "plan.tyc"), "the old contents");
  EXPECT_EQ(gModified, 1);
}

// While it lives, the save's step `failing` fails with `error`.
class FailingSaveStep {
 public:
  FailingSaveStep(plat::SaveStep failing, int error) {
    plat::SetSaveStepProbe([=](plat::SaveStep step) { return step == failing ? error : 0; });
  }
  ~FailingSaveStep() { plat::SetSaveStepProbe(nullptr); }
};

// A save whose new file cannot take the name says where the previous file is, and claims no
// previous file where there was none.
TEST_F(MainWindowTest, AFailedSaveNamesWhereThePreviousFileIs) {
  const std::string folder = Folder();
  const std::u16string kFailed = u"ファイルを保存出来ませんでした。";
  const std::u16string kKept = u"元のファイルはそのまま残っています。";
  const std::u16string kInputOutputError =
      u"\n\nディスクの読み書きでエラーが起きました。ディスクを確かめるか、別の場所に保存して下さい。";
  struct Case {
    const char* what;
    std::vector<std::string> files;
    std::string document;  // empty: saved as "new.tyc"
    std::string shown;
    bool kept;
  };
  const Case cases[] = {
      {"overwrite", {"X.tyc", "X.BAK"}, "X.tyc", "X.tyc", true},
      {"overwrite of an upper-case name", {"X.TYC"}, "X.TYC", "X.TYC", true},
      {"save as a new name", {"X.tyc"}, "", "new.tyc", false},
      {"save as over a file", {"new.tyc"}, "", "new.tyc", true},
  };
  const FailingSaveStep failing(plat::SaveStep::kReplace, EIO);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directory(folder);
    for (const std::string& name : c.files) WriteFile(folder + name, name);
    gModified = 1;
    if (c.document.empty()) {
      dialogs.Save(folder + "new.tyc").Message(plat::kIdOk, kFailed);
      mokuzaikiForm->Bhozon.Click();
    } else {
      SetFileName(gFileName, folder + c.document);
      dialogs.Message(plat::kIdOk, kFailed);
      mokuzaikiForm->Buwagaki.Click();
    }
    EXPECT_EQ(dialogs.Messages().back().text,
              kFailed + (c.kept ? kKept : u"") + u"\n\n" + plat::Utf8ToUtf16(folder + c.shown) +
                  kInputOutputError);
    EXPECT_EQ(dialogs.Messages().back().caption, u"保存エラー");
    std::vector<std::string> files = c.files;
    std::sort(files.begin(), files.end());
    EXPECT_EQ(FilesIn(folder), files);
    for (const std::string& name : c.files) EXPECT_EQ(ReadFile(folder + name), name);
    EXPECT_EQ(gModified, 1);
  }
}

// Where no backup name fits beside the file, the file is saved all the same and the user told
// that it has no backup.
TEST_F(MainWindowTest, ANameWithoutRoomForItsBackupSavesAndSaysSo) {
  const std::u16string kNoBackup =
      u"ファイル名が長過ぎるため、バックアップファイルは作成出来ませんでした。";
  const std::string path = Folder() + std::string(252, 'n') + ".ty";
  dialogs.Save(path);
  mokuzaikiForm->Bhozon.Click();
  EXPECT_TRUE(dialogs.Messages().empty()) << "nothing was written over";
  WriteFile(path, "old");
  gModified = 1;
  dialogs.Save(path).Message(plat::kIdOk, kNoBackup);
  mokuzaikiForm->Bhozon.Click();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages().back().text, u"保存しました。\n\n" + kNoBackup);
  EXPECT_EQ(dialogs.Messages().back().caption, u"保存");
  EXPECT_EQ(ReadFile(path), ProjectFileBytes());
  EXPECT_EQ(FilesIn(Folder()).size(), 1u);
  EXPECT_EQ(gModified, 0);

  // The overwrite says it in its own message (the file system refusing the backup's name).
  const FailingSaveStep failing(plat::SaveStep::kPlaceBackup, ENAMETOOLONG);
  SetFileName(gFileName, Folder() + "X.tyc");
  WriteFile(Folder() + "X.tyc", "old");
  dialogs.Message(plat::kIdOk, kNoBackup);
  mokuzaikiForm->Buwagaki.Click();
  EXPECT_EQ(dialogs.Messages().back().text, u"同名のファイル名で保存しました。\n\n" + kNoBackup);
  EXPECT_EQ(ReadFile(Folder() + "X.tyc"), ProjectFileBytes());
}

// Where the new file cannot take the name and the previous backup cannot get its own back, the
// failure says where that backup is kept.
TEST_F(MainWindowTest, AFailedSaveNamesWhereThePreviousBackupIsKept) {
  const std::string folder = Folder();
  WriteFile(folder + "X.tyc", "old");
  WriteFile(folder + "X.BAK", "older");
  SetFileName(gFileName, folder + "X.tyc");
  gModified = 1;
  plat::SetSaveStepProbe([](plat::SaveStep step) {
    return step == plat::SaveStep::kReplace || step == plat::SaveStep::kRestoreOldBackup ? EIO : 0;
  });
  dialogs.Message(plat::kIdOk, u"前のバックアップファイルは次の名前で残っています。");
  mokuzaikiForm->Buwagaki.Click();
  plat::SetSaveStepProbe(nullptr);
  std::vector<std::string> files = FilesIn(folder);
  ASSERT_EQ(files.size(), 3u);
  const std::string kept = files.front();  // the hidden name sorts first
  EXPECT_EQ(ReadFile(folder + kept), "older");
  EXPECT_EQ(dialogs.Messages().back().text,
            u"ファイルを保存出来ませんでした。元のファイルはそのまま残っています。\n\n" +
                plat::Utf8ToUtf16(folder + "X.tyc") +
                u"\n\nディスクの読み書きでエラーが起きました。ディスクを確かめるか、別の場所に保存"
                u"して下さい。\n\n前のバックアップファイルは次の名前で残っています。\n\n" +
                plat::Utf8ToUtf16(folder + kept));
  EXPECT_EQ(gModified, 1);
}

// Sets or clears the immutable flag of `path`; false where the file system or user cannot.
bool SetImmutable(const std::string& path, bool on) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  int flags = 0;
  bool ok = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  if (fd >= 0) close(fd);
  return ok;
}

// What an ended save left and a save cannot remove is named in the save's message, the
// overwrite's and the save as's.
TEST_F(MainWindowTest, ASaveNamesTheLeftoversItCouldNotRemove) {
  const std::string folder = Folder();
  const std::string lock = folder + ".~0123456789abcdef-0.tmp";
  const std::string left = folder + ".~0123456789abcdef-1.tmp";
  WriteFile(lock, "");
  WriteFile(left, "new");
  if (!SetImmutable(left, true)) GTEST_SKIP() << "no immutable files here (root on ext4 has them)";
  const std::u16string notice = u"\n\n中断された保存の一時ファイルを削除出来ませんでした。\n" +
                                plat::Utf8ToUtf16(left) + u"\n" + plat::Utf8ToUtf16(lock);
  SetFileName(gFileName, folder + "X.tyc");
  dialogs.Message(plat::kIdOk, u"同名のファイル名で保存しました。");
  mokuzaikiForm->Buwagaki.Click();
  dialogs.Save(folder + "Y.tyc").Message(plat::kIdOk, u"保存しました。");
  mokuzaikiForm->Bhozon.Click();
  EXPECT_TRUE(SetImmutable(left, false));
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[0].text, u"同名のファイル名で保存しました。" + notice);
  EXPECT_EQ(dialogs.Messages()[1].text, u"保存しました。" + notice);
  EXPECT_EQ(dialogs.Messages()[1].caption, u"保存");
  EXPECT_EQ(ReadFile(folder + "Y.tyc"), ProjectFileBytes());
}

TEST_F(MainWindowTest, ClosingAsksWhatToDoWithAModifiedDocument) {
  struct Case {
    const char* what;
    bool modified;
    int answer;       // 0: no question
    bool chooseFile;  // in the save dialog
    bool staysOpen;
    bool saved;
  };
  const Case cases[] = {
      {"unmodified", false, 0, false, false, false},
      {"cancel", true, plat::kIdCancel, false, true, false},
      {"no", true, plat::kIdNo, false, false, false},
      {"yes and save", true, plat::kIdYes, true, false, true},
      {"yes, then cancel the save dialog", true, plat::kIdYes, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    lockReleases = 0;
    mokuzaikiForm->Show();
    gModified = c.modified ? 1 : 0;
    const std::string path = Folder() + "closing.tyc";
    if (c.answer != 0) dialogs.Message(c.answer, u"保存してから終了しますか？");
    if (c.answer == plat::kIdYes) dialogs.Save(c.chooseFile ? std::optional(path) : std::nullopt);
    mokuzaikiForm->FileExitItem.Click();
    EXPECT_EQ(mokuzaikiForm->Visible(), c.staysOpen);
    EXPECT_EQ(fs::exists(path), c.saved);
    if (c.saved) {
      EXPECT_EQ(gFileName, path);
    }
    EXPECT_EQ(mokuzaikiForm->gMutexHandle, 0);
    EXPECT_EQ(lockReleases, c.staysOpen ? 0 : 1) << "the lock is given up as the window closes";
    fs::remove(path);
  }
}

TEST_F(MainWindowTest, ASecondCopyRunsOnlyWhenTheUserSaysSo) {
  EXPECT_EQ(mokuzaikiForm->gMutexHandle, 1);
  anotherCopyRunning = true;
  dialogs.Message(plat::kIdYes, u"既に起動されています。複数起動しますか？");
  Restart();
  EXPECT_EQ(mokuzaikiForm->gMutexHandle, 1);
  EXPECT_STREQ(gFileName, "無題");

  dialogs.Message(plat::kIdNo, u"起動しない");
  SetFileName(gFileName, "untouched");
  Restart();
  EXPECT_TRUE(plat::App().Terminated());
  EXPECT_EQ(lockReleases, 1);
  EXPECT_EQ(mokuzaikiForm->gMutexHandle, 0);
  EXPECT_STREQ(gFileName, "untouched") << "the create handler stopped at the question";
}

// The real lock: once the window has closed, a copy started meanwhile does not find this one
// running, though the run still has its teardown ahead.
TEST_F(MainWindowTest, TheLockIsFreeOnceTheWindowHasClosed) {
  const std::string runtime = Folder();
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  gDesktopServices.acquireInstanceLock = plat::AcquireInstanceLock;
  gDesktopServices.releaseInstanceLock = plat::ReleaseInstanceLock;
  // Another process's start, as the lock sees it: flock conflicts between two opens of the file.
  const auto anotherStartFindsACopyRunning = [&runtime] {
    const int fd = open((runtime + "Mokuzaiki2012.lock").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    const bool running = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return running;
  };
  Restart();
  mokuzaikiForm->Show();
  gModified = 1;
  dialogs.Message(plat::kIdCancel, u"保存してから終了しますか？");
  mokuzaikiForm->FileExitItem.Click();
  ASSERT_TRUE(mokuzaikiForm->Visible());
  EXPECT_TRUE(anotherStartFindsACopyRunning()) << "a window kept open keeps its lock";

  gModified = 0;
  mokuzaikiForm->FileExitItem.Click();
  ASSERT_FALSE(mokuzaikiForm->Visible());
  EXPECT_FALSE(anotherStartFindsACopyRunning());
  unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
