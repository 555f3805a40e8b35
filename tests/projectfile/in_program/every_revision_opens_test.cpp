// Every revision a project file may have, opened as a user opens it: chosen in the open dialog of
// 開く, and given on the command line. Each file is built by the test-side builder from a document
// with a value of its own in every field and opened over another such document; the document the
// outline dialog then stands over holds what the file carries.
#include <functional>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/cp932.h"
#include "projectfile/project_file_builder.h"
#include "settings/gaiyou.h"
#include "support/confirm_outline.h"

namespace {

using testfile::BuildOldFile;
using testfile::BuildProjectFile;
using testfile::OldGeneration;
using testfile::OldRecords;
using testfile::Revision;

using testsupport::ConfirmOutline;
void CloseAbout(plat::Form& form) { form.SetModalResult(plat::kMrOk); }

// The document a file is built from (seed 1) or opened over (seed 5001): every field a value of
// its own, on a grid of lines that lie in order, X and Y apart, so that the open asks nothing of
// its own about the grid, not even of an old file's grid laid after the lines the reset leaves.
void FillDocument(int seed) {
  testfile::FillDistinct(seed);
  const double module = seed == 1 ? 0.91 : 0.9;
  for (int i = 0; i < kGridLines; ++i) {
    gGridX[i] = module * i;
    gGridY[i] = module * i * 0.5;
  }
  gModule = module;
  // The readers open every file in the national mode.
  gOperatingMode = OperatingModeNational;
  // Areas entered by hand stay as the file holds them; the outline dialog presets others.
  gManualFloorAreaFlag = 1;
  // The display switches are check boxes of the main window, on or off; the two documents set
  // each the other way.
  int* const switches[] = {&gShowColumnNValue, &gShowWallElements,    &gShowRetrofitPlaces,
                           &gShowWallStrength, &gShowOtherFloorWalls, &gShowWallReduction,
                           &gShowBeamStress,   &gShowRetrofitCaution};
  for (int i = 0; i < 8; ++i) *switches[i] = (i + (seed == 1)) % 2;
}

// The old-generation files' records: one of every kind, with coordinates and texts of their own,
// in the existing state and in the second retrofit plan.
OldRecords OldFileRecords(OldGeneration generation) {
  OldRecords r;
  r[testfile::kOldA] = {{0, 0, {1, 2, ColumnThrough12, HardwareNotice}},
                        {2, 1, {3, 4, ColumnPost, HardwareOver3kN}}};
  r[testfile::kOldB] = {{0, 0, {5, 6, 9, 6, WallSolid, 2 * 128 + 11, 0, 0, 0, 1, 0}}};
  r[testfile::kOldE] = {{0, 1, {7, 8, 11, 12, 3}}};
  r[testfile::kOldF] = {{0, 1, {13, 14, 15, 16, 17, 18, 8}}};
  r[testfile::kOldG] = {{1, 0, {19, 20, 21, 22, 1}}};
  r[testfile::kOldH] = {{1, 0, {23, 24, 25, 26, 27, 28, 2}}};
  r[testfile::kOldI] = {{2, 2, {29, 30, 31, 32}, u"居間"}};
  r[testfile::kOldJ] = {{0, 0, {33, 34, 35, 36, FoundationIII}}};
  r[testfile::kOldK] = {{0, 0, {37, 38, 39, 40, LineDotted, 0x123456}}};
  if (generation == OldGeneration::Retrofit) {
    // A retrofit file's column line has a fifth field, its wall line a twelfth.
    for (auto& column : r[testfile::kOldA]) column.ints.push_back(0);
    for (auto& wall : r[testfile::kOldB]) wall.ints.push_back(0);
    r[testfile::kOldK][0].offsets = {0.125, -0.25, 1.5, 0};
    r[testfile::kOldL] = {{2, 2, {41, 42, 43, 44, 45}}};
  }
  return r;
}

// What a document holds of an old-generation file, in one text: its settings, its element
// counts, a field of each kind's first record and the grid where the import places them, and a
// retrofit file's board rows.
std::string OldContents(const std::vector<std::string>& settings, const std::string& counts,
                        const std::vector<std::string>& fields, const std::string& boards) {
  std::string held;
  for (const std::string& value : settings) held += value + "|";
  held += "\ncounts " + counts + "\nrecords";
  for (const std::string& field : fields) held += " " + field;
  return held + "\nboards" + boards;
}

std::string BoardRows(OldGeneration generation) {
  std::string rows;
  if (generation == OldGeneration::Diagnosis) return rows;
  for (int row = 34; row < 44; ++row) {
    const WallElementRecord& b = gBoardElements[row];
    rows += " " + plat::Utf16ToUtf8(b.symbol) + "," + std::to_string(b.baseStrength) + "," +
            std::to_string(b.stiffness) + "," + std::to_string(b.wallMultiplier) + "," +
            plat::Utf16ToUtf8(b.name);
  }
  return rows;
}

// The kinds of an old file's count line, as the document's count tables.
using CountTable = int[kPlanSlots][kFloors];
CountTable* const kOldCounts[] = {&gColumnCount,       &gWallCount,          &gRoofFloorRectCount,
                                  &gRoofFloorTriCount, &gFloorSpecRectCount, &gFloorSpecTriCount,
                                  &gTextCount,         &gFoundationCount,    &gFreeLineCount,
                                  &gLegacySegmentCount};
constexpr testfile::OldKind kOldCountKinds[] = {
    testfile::kOldA, testfile::kOldB, testfile::kOldE, testfile::kOldF, testfile::kOldG,
    testfile::kOldH, testfile::kOldI, testfile::kOldJ, testfile::kOldK, testfile::kOldL};

// What the document holds now.
std::string OldContentsHeld(OldGeneration generation) {
  std::string counts;
  for (CountTable* table : kOldCounts)
    for (int cell = 0; cell < kPlans * kFloors; ++cell)
      counts += std::to_string((*table)[cell / kFloors][cell % kFloors]);
  std::vector<std::string> fields = {
      std::to_string(gColumns[2][1][0].x),        std::to_string(gColumns[2][1][0].y),
      std::to_string(gWalls[0][0][0].x2),         std::to_string(gRoofFloorRects[0][1][0].y2),
      std::to_string(gRoofFloorTris[0][1][0].y3), std::to_string(gFloorSpecRects[1][0][0].x1),
      std::to_string(gFloorSpecTris[1][0][0].x3), plat::Utf16ToUtf8(gTexts[2][2][0].text),
      std::to_string(gFoundations[0][0][0].y2),   std::to_string(gFreeLines[0][0][0].color),
      std::to_string(gGridX[50]),                 std::to_string(gGridY[51])};
  if (generation == OldGeneration::Retrofit) {
    fields.push_back(std::to_string(gLegacySegments[2][2][0].param));
    fields.push_back(std::to_string(gFreeLines[0][0][0].offsetY1));
  }
  return OldContents(testfile::OldSettingValues(generation), counts, fields,
                     BoardRows(generation));
}

// What the file built from the document as it stands carries: the document's settings and board
// rows, the records given, each 50 grid lines on, and its grid 45.5 m further.
std::string OldContentsCarried(OldGeneration generation) {
  const OldRecords r = OldFileRecords(generation);
  std::string counts;
  for (const testfile::OldKind kind : kOldCountKinds)
    for (int cell = 0; cell < kPlans * kFloors; ++cell) {
      int count = 0;
      for (const testfile::OldLine& line : r[kind])
        count += line.plan * kFloors + line.floor == cell;
      counts += std::to_string(count);
    }
  const auto moved = [](int index) { return std::to_string(index + 50); };
  std::vector<std::string> fields = {
      moved(r[testfile::kOldA][1].ints[0]), moved(r[testfile::kOldA][1].ints[1]),
      moved(r[testfile::kOldB][0].ints[2]), moved(r[testfile::kOldE][0].ints[3]),
      moved(r[testfile::kOldF][0].ints[5]), moved(r[testfile::kOldG][0].ints[0]),
      moved(r[testfile::kOldH][0].ints[4]), plat::Utf16ToUtf8(r[testfile::kOldI][0].text),
      moved(r[testfile::kOldJ][0].ints[3]), std::to_string(r[testfile::kOldK][0].ints[5]),
      std::to_string(gGridX[0] + 45.5),     std::to_string(gGridY[1] + 45.5)};
  if (generation == OldGeneration::Retrofit) {
    fields.push_back(std::to_string(r[testfile::kOldL][0].ints[4]));
    fields.push_back(std::to_string(r[testfile::kOldK][0].offsets[1]));
  }
  return OldContents(testfile::OldSettingValues(generation), counts, fields,
                     BoardRows(generation));
}

// One revision: the name of its file, its bytes and what they carry, built from the document as
// it stands, what a document holds of such a file, and whether it carries the designer's name.
struct FileRevision {
  const char* name;
  const char* fileName;
  std::function<std::string()> build;
  std::function<std::string()> carried;
  std::function<std::string()> held;
  bool designerName;
};

std::function<std::string()> Current(Revision revision) {
  return [revision] { return BuildProjectFile(revision); };
}
std::function<std::string()> OldFile(OldGeneration generation) {
  return [generation] { return BuildOldFile(generation, OldFileRecords(generation)); };
}

const FileRevision kRevisions[] = {
    {"ytc", "house.tyc", Current(Revision::C), Current(Revision::C), Current(Revision::C), true},
    {"ytb", "house.tyb", Current(Revision::B), Current(Revision::B), Current(Revision::B), false},
    {"yta", "house.ty3", Current(Revision::A), Current(Revision::A), Current(Revision::A), false},
    {"yt8 diagnosis", "house.ty0", OldFile(OldGeneration::Diagnosis),
     [] { return OldContentsCarried(OldGeneration::Diagnosis); },
     [] { return OldContentsHeld(OldGeneration::Diagnosis); }, false},
    {"yt8 retrofit", "house.TY2", OldFile(OldGeneration::Retrofit),
     [] { return OldContentsCarried(OldGeneration::Retrofit); },
     [] { return OldContentsHeld(OldGeneration::Retrofit); }, false},
};

class EveryRevisionOpens : public MainWindowTest {
 protected:
  // The file of `revision` built from the seed-1 document, under the revision's file name;
  // `carried` is what it carries.
  std::string SaveRevision(const FileRevision& revision, std::string& carried) {
    FillDocument(1);
    const std::string bytes = revision.build();
    carried = revision.carried();
    const std::string path = Folder() + revision.fileName;
    plat::File file;
    EXPECT_TRUE(file.Create(path) && file.Write(bytes) && file.Close());
    return path;
  }

  // The outline dialog takes what the document holds as the user first meets it, then closes.
  std::function<void(plat::Form&)> TakeHeld(const FileRevision& revision, std::string& held) {
    return [&revision, &held](plat::Form& form) {
      held = revision.held();
      ConfirmOutline(form);
    };
  }
};

TEST_F(EveryRevisionOpens, ThroughTheOpenCommand) {
  for (const FileRevision& revision : kRevisions) {
    SCOPED_TRACE(revision.name);
    std::string carried, held;
    const std::string path = SaveRevision(revision, carried);
    FillDocument(5001);
    gModified = 0;
    const std::u16string designer = gDesignerName;
    dialogs.Open(path).Message(plat::kIdNo, u"データ位置が偏っています")
        .Modal("gaiyouDlg", TakeHeld(revision, held));
    mokuzaikiForm->FileOpenItem.Click();
    EXPECT_TRUE(dialogs.Done());
    EXPECT_EQ(gFileName, path);
    EXPECT_EQ(testfile::Difference(held, carried), "");
    if (!revision.designerName) {
      EXPECT_EQ(gDesignerName, designer) << "kept from before";
    }
  }
}

TEST_F(EveryRevisionOpens, GivenOnTheCommandLine) {
  for (const FileRevision& revision : kRevisions) {
    SCOPED_TRACE(revision.name);
    std::string carried, held;
    const std::string path = SaveRevision(revision, carried);
    plat::App().arguments = {plat::App().exeName, path};
    Restart();
    FillDocument(5001);
    const std::u16string designer = gDesignerName;
    gFirstPaintPending = 1;
    dialogs.Message(plat::kIdNo, u"データ位置が偏っています")
        .Modal("AboutBox", CloseAbout)
        .Modal("gaiyouDlg", TakeHeld(revision, held));
    for (int i = 0; i < 3; ++i) Paint();
    EXPECT_TRUE(dialogs.Done());
    EXPECT_EQ(gFileName, path);
    EXPECT_EQ(testfile::Difference(held, carried), "");
    if (!revision.designerName) {
      EXPECT_EQ(gDesignerName, designer) << "kept from before";
    }
  }
}

}  // namespace
