// Revision "yta" and the older generation's diagnosis (.ty0) and retrofit (.ty2) files, built by
// the test-side builder from their layout tables and read into the document.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "projectfile/project_file.h"
#include "projectfile/project_file_builder.h"
#include "support/scripted_dialogs.h"

namespace {

using namespace std::literals;
using testfile::BuildOldFile;
using testfile::BuildProjectFile;
using testfile::Difference;
using testfile::FillDistinct;
using testfile::OldGeneration;
using testfile::OldLine;
using testfile::OldRecords;
using testfile::Revision;
using testfile::Document;
using testfile::kDamaged;
using testfile::Put;
using testfile::SetText;



// The first four bytes are dropped because the reader takes what follows the file's magic. A text
// shorter than four bytes would make substr throw, so the damaged files built below stay longer
// than that.
bool ReadA(std::string_view file) { return ReadProjectFileABytes(file.substr(4)); }
// The generation picks one of two importers, and each gets the bytes after the first four, as in
// ReadA. The caller must pass the generation the file was built for, since nothing here looks at
// the magic.
bool Import(OldGeneration generation, std::string_view file) {
  return generation == OldGeneration::Diagnosis ? ImportOldDiagnosisBytes(file.substr(4))
                                                : ImportOldRetrofitBytes(file.substr(4));
}

// The whole document as a current file shows it.

class OlderFilesTest : public ::testing::Test {
 protected:
  // Holds the answers a test queues and the messages that were shown. The expected message has to
  // be queued before the read that brings it up.
  testsupport::ScriptedDialogs dialogs;

  // A damaged file gets its message and leaves the document as it was.
  void ExpectRefused(const std::function<bool()>& read) {
    // Taken before the read, so that a reader which stores some fields and only then finds the
    // damage shows up as a difference.
    const std::string before = Document();
    dialogs.Message(plat::kIdOk, std::u16string(kDamaged));
    EXPECT_FALSE(read());
    EXPECT_EQ(dialogs.Messages().back().caption, u"読込ファイルエラー");
    // Difference gives an empty text for equal documents and otherwise tells where they part,
    // which makes a failure readable.
    EXPECT_EQ(Difference(Document(), before), "");
  }
};

// ---- Revision "yta" --------------------------------------------------------------------------

TEST_F(OlderFilesTest, AnEmptyRevisionAFileHasItsFixedLayout) {
  FillDistinct(1);
  // Without any element records the file shrinks to its fixed part, so its size and the place of
  // the settings marker can be stated as plain numbers.
  ClearElementCounts();
  const std::string file = BuildProjectFile(Revision::A);
  EXPECT_EQ(file.size(), 14000u);
  // The literal needs the sv suffix: the marker is seven characters and a zero byte, and a plain C
  // string would end before that eighth byte.
  EXPECT_EQ(file.substr(9608, 8), "[kihon]\0"sv);
  FillDistinct(5001);
  // A count and a mode that differ from what the file gives. An empty file must bring the count
  // down to 0 rather than leave the old elements in place, and the read must put the mode back to
  // national.
  gColumnCount[2][1] = 4;
  gOperatingMode = OperatingModeCity;
  ASSERT_TRUE(ReadA(file));
  EXPECT_EQ(gColumnCount[2][1], 0);
  EXPECT_EQ(gOperatingMode, OperatingModeNational);
}

// One record of every kind in two plans and storeys, every setting with a value of its own and
// 8-bit texts in code page 932: the file reads back into the same fields, but for the designer's
// name, which it does not hold.
TEST_F(OlderFilesTest, ARevisionAFileReadsIntoEveryField) {
  FillDistinct(1);
  gOperatingMode = OperatingModeNational;
  SetText(gBuildingName, u"居間のある家");
  SetText(gTexts[0][0][0].text, u"ＬＤＫ１２帖");
  SetText(gBoardElements[5].symbol, u"構");
  SetText(gFloorSpecNames[18], u"構造用合板");
  const std::string file = BuildProjectFile(Revision::A);
  // The twelve terms add up to 644 bytes and the five terms in the next line to 64. Each kind
  // occurs twice, so the file is 14000 + 2 × 708 = 15416 bytes long.
  const std::size_t lines = 45 + 144 + 49 + 56 + 42 + 52 + 30 + 40 + 65 + 30 + 66 + 25;
  EXPECT_EQ(file.size(), 14000 + 2 * (lines + 12 + 19 + 19 + 7 + 7));
  FillDistinct(5001);
  // Taken after the second fill, because the name to be kept is the one in the open document, not
  // the one of the document the file was built from.
  const std::u16string designer = gDesignerName;
  ASSERT_TRUE(ReadA(file));
  // Building the file again from the document that was read compares all the fields the format
  // holds at once. The text checks after it look at the decoded characters themselves, which a
  // mere round trip would not prove.
  EXPECT_EQ(Difference(BuildProjectFile(Revision::A), file), "");
  EXPECT_EQ(std::u16string(gBuildingName), u"居間のある家");
  EXPECT_EQ(std::u16string(gTexts[0][0][0].text), u"ＬＤＫ１２帖");
  EXPECT_EQ(std::u16string(gBoardElements[5].symbol), u"構");
  EXPECT_EQ(std::u16string(gFloorSpecNames[18]), u"構造用合板");
  EXPECT_EQ(gDesignerName, designer);
}

// One row of the table below: set changes the filled document before the file is built, check
// looks at the globals after the read, and what names the row in a failure. Both functions work on
// the global tables, so a row needs no captures.
struct Case {
  const char* what;
  std::function<void()> set;    // the document the file is built from
  std::function<void()> check;  // after reading it into another
};

// Each row gives one departure from a plain round trip. The top floor is an index, so 3 in the
// first plan stands for four storeys and becomes 2 in all three plans. Fifty double-byte
// characters would take 100 bytes; the forty that come back take 80.
TEST_F(OlderFilesTest, ARevisionAFileKeepsOrRepairsWhatItCarries) {
  const Case cases[] = {
      {"padding blanks end a symbol; a symbol beginning with a zero byte is empty",
       [] { SetText(gBraceElements[2].symbol, u"T1  "), SetText(gBraceElements[3].symbol, u""); },
       [] {
         EXPECT_EQ(std::u16string(gBraceElements[2].symbol), u"T1");
         EXPECT_EQ(std::u16string(gBraceElements[3].symbol), u"");
       }},
      {"a text record ends at its first blank, or takes all 40 bytes",
       [] {
         // The blank inside the text ends it, so the 12 is lost on reading. The second text fills
         // its 40 bytes without a blank or a zero byte, and the reader has to stop at the width of
         // the field.
         SetText(gTexts[0][0][0].text, u"LDK 12");
         SetText(gTexts[2][1][0].text, std::u16string(40, u'x'));
       },
       [] {
         EXPECT_EQ(std::u16string(gTexts[0][0][0].text), u"LDK");
         EXPECT_EQ(std::u16string(gTexts[2][1][0].text), std::u16string(40, u'x'));
       }},
      {"an empty user floor name empties the row's; a name replaces it whole",
       [] { SetText(gFloorSpecNames[17], u""), SetText(gHiuchiSpecNames[10], u"火"); },
       [] {
         EXPECT_EQ(std::u16string(gFloorSpecNames[17]), u"");
         EXPECT_EQ(std::u16string(gHiuchiSpecNames[10]), u"火");
       }},
      {"a unit load of 0 gives the start value, not the table's", [] { gUnitLoads[1][1] = 0; },
       [] { EXPECT_EQ(gUnitLoads[1][1], kStartUnitLoads[1][1]); }},
      {"an area of roof type 4 is heavy",
       [] { gRoofFloorTris[2][1][0].type = 4, gRoofFloorTris[2][1][0].weightClass = 0; },
       [] { EXPECT_EQ(gRoofFloorTris[2][1][0].weightClass, RoofFloorHeavy); }},
      {"more storeys than three in the first plan give three everywhere",
       [] { gTopFloor[0] = 3, gTopFloor[1] = 0, gTopFloor[2] = 1; },
       [] { EXPECT_EQ(std::vector(gTopFloor, gTopFloor + 3), (std::vector{2, 2, 2})); }},
      {"a long text of double-byte characters is cut before its last whole character",
       [] { SetText(gBuildingName, std::u16string(50, u'邸')); },
       [] { EXPECT_EQ(std::u16string(gBuildingName), std::u16string(40, u'邸')); }},
  };
  // Every row starts again from seed 1, so what one row changed cannot reach the next. The fill
  // with seed 5001 after the build makes sure that a value found by check was not simply left over
  // from set.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillDistinct(1);
    c.set();
    const std::string file = BuildProjectFile(Revision::A);
    FillDistinct(5001);
    // Gives the table a known value of its own. For the row with a unit load of 0 this tells the
    // start value, which is expected, from the table's value being kept.
    gUnitLoads[1][1] = 7;
    ASSERT_TRUE(ReadA(file));
    c.check();
  }
}


TEST_F(OlderFilesTest, ADamagedRevisionAFileIsRefused) {
  FillDistinct(1);
  const std::string good = BuildProjectFile(Revision::A);
  FillDistinct(5001);
  // Where the element counts begin, in cells of five characters. The damage at counts + 5
  // therefore hits the second count and raises it to 301, which is refused.
  const std::size_t counts = 9068;
  const std::vector<std::function<void(std::string&)>> damages = {
      [&](std::string& f) { Put(f, good.find("[kihon]"), "[kihon!"); },
      [&](std::string& f) { Put(f, counts + 5, "  301"); },
      [&](std::string& f) { Put(f, 9608 + 5, "  200"); },
      [&](std::string& f) { f.erase(9608 + 60, 1); },
      [&](std::string& f) { f.resize(f.size() - 1); },
  };
  // Each damage works on a fresh copy of the good file, so exactly one thing is wrong at a time:
  // the marker, a count, a position in the first record, a byte missing in the middle, or a byte
  // missing at the end.
  for (const auto& damage : damages) {
    std::string file = good;
    damage(file);
    ExpectRefused([&] { return ReadA(file); });
  }
  // A settings text without its zero byte is cut to what the global holds.
  std::string file = good;
  // The marker is searched for because the records before it move it away from 9608. The building
  // name begins 8 + 41 + 81 + 81 + 17 + 81 = 309 bytes after the start of the marker.
  const std::size_t buildingName = good.find("[kihon]") + 8 + 41 + 81 + 81 + 17 + 81;
  Put(file, buildingName, std::string(81, 'A'));
  ASSERT_TRUE(ReadA(file));
  // An overlong text is no damage: the read succeeds, and the name keeps one character less than
  // the global's size, which leaves room for the closing zero.
  EXPECT_EQ(std::u16string(gBuildingName), std::u16string(kLongText - 1, u'A'));
}

// ---- The older generation ----------------------------------------------------------------------

// An old grid of lines 0.91 m apart on lines 0..99 of the tables, with kinds of their own.
void SetOldGrid() {
  for (int i = 0; i < 100; ++i) {
    gGridX[i] = 0.91 * i;
    // The Y lines lie half as far apart as the X lines, and their kinds are shifted by one. A
    // conversion that mixed up the two axes would give wrong positions and wrong kinds.
    gGridY[i] = 0.455 * i;
    gGridKindX[i] = i % 3;
    gGridKindY[i] = (i + 1) % 3;
  }
  gModule = 0.91;
}

// Builds the file from a document holding seed 1's settings, then gives the document seed 5001
// and empties its counts as the open command's reset does; returns the file and the settings it
// carries.
std::string OldFileOverAnotherDocument(OldGeneration generation, const OldRecords& records,
                                       std::vector<std::string>& settings) {
  // The order matters. The fill comes first because the grid must replace the filled one, and the
  // settings are read from the globals before the second fill overwrites them.
  FillDistinct(1);
  SetOldGrid();
  const std::string file = BuildOldFile(generation, records);
  settings = testfile::OldSettingValues(generation);
  FillDistinct(5001);
  ClearElementCounts();
  return file;
}

TEST_F(OlderFilesTest, AnEmptyDiagnosisFileSetsItsSettingsAndTheOldGrid) {
  std::vector<std::string> settings;
  const std::string file = OldFileOverAnotherDocument(OldGeneration::Diagnosis, {}, settings);
  EXPECT_EQ(file.size(), 17280u);
  // These four values belong to the document with seed 5001, which is open when the import runs.
  // They are the ones that must survive it.
  const double heights = gStoreyHeights[1][2];
  const std::u16string owner = gOwnerAddress;
  const int required = gRequiredStrengthMethod;
  const double line49 = gGridX[49];
  // Set to 1 so that the 0 expected after the import can come only from the import.
  gMixedStructure = 1;
  ASSERT_TRUE(Import(OldGeneration::Diagnosis, file));
  EXPECT_EQ(testfile::OldSettingValues(OldGeneration::Diagnosis), settings);
  EXPECT_EQ(gDiagnosisMethod, MethodGeneral);
  EXPECT_EQ(gOperatingMode, OperatingModeNational);
  EXPECT_EQ(gMixedStructure, 0);
  EXPECT_EQ(gStoreyHeights[1][2], heights) << "settings the file does not carry are kept";
  EXPECT_EQ(std::u16string(gOwnerAddress), owner);
  EXPECT_EQ(gRequiredStrengthMethod, required);
  EXPECT_NEAR(gGridX[50], 45.5, 1e-9);
  EXPECT_NEAR(gGridX[51], 46.41, 1e-9);
  EXPECT_NEAR(gGridX[52], 47.32, 1e-9);
  EXPECT_NEAR(gGridX[150], 136.5, 1e-9);
  EXPECT_NEAR(gGridX[199], 136.5 + 49 * 0.91, 1e-9);
  EXPECT_NEAR(gGridY[51], 45.955, 1e-9);
  EXPECT_EQ(gGridKindX[52], 2);
  EXPECT_EQ(gGridKindY[52], 0);
  EXPECT_EQ(gGridX[49], line49) << "lines 0..49 keep what the reset gave them";
  // The old positions moved by 45.5 m and the lines added beyond them at the module: whole
  // millimetres, as a save keeps them.
  for (const double* lines : {gGridX, gGridY})
    for (int i = 50; i < kGridLines; ++i)
      EXPECT_EQ(lines[i], std::round(lines[i] * 1000) / 1000) << i;
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int floor = 0; floor < kFloors; ++floor) EXPECT_EQ(gWallCount[plan][floor], 0);
  }
}

// Builds one old record. The integers must stand in the order of the layout of the record's kind,
// which differs between the two generations; nothing here checks their number. Positions are given
// as old line numbers, before the shift by 50.
OldLine Line(int plan, int floor, std::vector<int> ints, std::u16string text = u"",
             std::vector<double> offsets = {}) {
  return {plan, floor, std::move(ints), std::move(text), std::move(offsets)};
}

TEST_F(OlderFilesTest, ADiagnosisFileConvertsItsElements) {
  OldRecords records;
  records[testfile::kOldA] = {Line(0, 0, {0, 0, ColumnThrough12, HardwareNotice}),
                              Line(2, 1, {99, 3, ColumnPost, HardwareOver3kN})};
  // Walls from old line 1 to line 5 (3.64 m): packed codes 53 and 11, element codes with a clay
  // wall and a brace, board codes of the map and outside it.
  records[testfile::kOldB] = {
      Line(0, 0, {1, 2, 5, 2, WallWindow, 2 * 128 + 11, 48, 0, 7, 53, 7}),
      Line(0, 0, {1, 2, 5, 2, WallDoor, 1, 1, 60, 7, 11, 7}),
      Line(1, 2, {1, 2, 1, 6, WallSolid, 9 * 128 + 100, -3, 54, 7, -1, 7}),
  };
  records[testfile::kOldE] = {Line(0, 1, {1, 2, 3, 4, 3})};
  records[testfile::kOldF] = {Line(0, 1, {1, 2, 3, 4, 5, 6, 8})};
  // Floor codes 0 and 1 stand for rows 3 and 233. In the triangles below, code 2 becomes 9 while 5
  // stays 5.
  records[testfile::kOldG] = {Line(0, 0, {1, 1, 2, 2, 0}), Line(0, 0, {1, 1, 2, 2, 1})};
  records[testfile::kOldH] = {Line(0, 0, {1, 1, 2, 2, 3, 3, 2}),
                              Line(0, 0, {1, 1, 2, 2, 3, 3, 5})};
  // The blanks in front are skipped and the next blank ends the text, so only the first word is
  // left.
  records[testfile::kOldI] = {Line(2, 0, {3, 4, 5, 6}, u"  居間 和室")};
  records[testfile::kOldJ] = {Line(0, 0, {0, 0, 9, 0, FoundationIII})};
  records[testfile::kOldK] = {Line(0, 0, {7, 8, 9, 10, LineDotted, 0x123456})};
  std::vector<std::string> settings;
  const std::string file = OldFileOverAnotherDocument(OldGeneration::Diagnosis, records, settings);
  // This kind of file holds no gables. The count is set to 0 here, and the check at the end shows
  // that the import adds none.
  gGableCount[0][0] = 0;
  ASSERT_TRUE(Import(OldGeneration::Diagnosis, file));

  EXPECT_EQ(gColumnCount[0][0], 1);
  const ColumnRecord& c = gColumns[0][0][0];
  EXPECT_EQ(std::vector({c.x, c.y, c.kind, c.hardware, c.cornerMode, c.sectionX, c.sectionY}),
            std::vector({50, 50, 2, 2, 0, 0, 0}));
  EXPECT_EQ(c.deterioration, DeteriorationNone);
  EXPECT_EQ(gColumns[2][1][0].x, 149);
  EXPECT_EQ(gColumns[2][1][0].y, 53);

  EXPECT_EQ(gWallCount[0][0], 2);
  const WallRecord& w = gWalls[0][0][0];
  EXPECT_EQ(std::vector({w.x1, w.y1, w.x2, w.y2, w.opening}), std::vector({51, 52, 55, 52, 1}));
  // Packed code 53 is 3 × 16 + 4 + 1: fitting 3, the in-out flip set, the left-right flip clear,
  // and wing pattern 1, which puts half of the 3.64 m at the end of the wall.
  EXPECT_EQ(std::vector({w.fitting, w.flipInOut, w.flipLeftRight}), std::vector({3, 1, 0}));
  EXPECT_NEAR(w.wingStart, 0, 1e-9);
  EXPECT_NEAR(w.wingEnd, 3.64 / 2, 1e-9);
  // Element code 2 × 128 + 11 splits into clay row 2 and brace index 11, which stands for brace 3,
  // direction 1 and end 3.
  EXPECT_EQ(std::vector({w.clayWall, w.brace, w.braceDirection, w.braceEnd}),
            std::vector({2, 3, 1, 3}));
  EXPECT_EQ(std::vector({w.boardLeft, w.furringLeft, w.boardRight, w.furringRight}),
            std::vector({16, 1, 0, 0}));
  EXPECT_EQ(std::vector({w.noStrength, w.deterioration}), std::vector({0, 2}));
  const WallRecord& w2 = gWalls[0][0][1];
  // Packed code 11 is 8 + 3: fitting 0, only the left-right flip set, and wing pattern 3, a
  // quarter of the length at either end, 0.91 m.
  EXPECT_EQ(std::vector({w2.fitting, w2.flipInOut, w2.flipLeftRight}), std::vector({0, 0, 1}));
  EXPECT_NEAR(w2.wingStart, 3.64 / 4, 1e-9);
  EXPECT_NEAR(w2.wingEnd, 3.64 / 4, 1e-9);
  EXPECT_EQ(std::vector({w2.brace, w2.boardLeft, w2.furringLeft, w2.boardRight}),
            std::vector({1, 1, 1, 0}));
  // Codes beyond the old tables are none.
  const WallRecord& w3 = gWalls[1][2][0];
  // Clay row 9, brace index 100 and board code -3 each give 0 without the file being refused, and
  // so does the packed code -1. Board code 54 on the other side is in the table and still gives
  // row 6.
  EXPECT_EQ(std::vector({w3.clayWall, w3.brace, w3.boardLeft, w3.boardRight, w3.fitting}),
            std::vector({0, 0, 0, 6, 0}));
  EXPECT_NEAR(w3.wingEnd, 0, 1e-9);

  EXPECT_EQ(gRoofFloorRects[0][1][0].type, 3);
  EXPECT_EQ(gRoofFloorRects[0][1][0].x2, 53);
  EXPECT_EQ(gRoofFloorTris[0][1][0].y3, 56);
  EXPECT_EQ(gRoofFloorTris[0][1][0].type, 8);
  EXPECT_EQ(gFloorSpecRects[0][0][0].code, 3);
  EXPECT_EQ(gFloorSpecRects[0][0][1].code, 233);
  EXPECT_EQ(gFloorSpecTris[0][0][0].code, 9);
  EXPECT_EQ(gFloorSpecTris[0][0][1].code, 5);
  EXPECT_EQ(std::u16string(gTexts[2][0][0].text), u"居間");
  EXPECT_EQ(gTexts[2][0][0].y2, 56);
  EXPECT_EQ(gFoundations[0][0][0].x2, 59);
  EXPECT_EQ(gFoundations[0][0][0].type, FoundationIII);
  const FreeLineRecord& l = gFreeLines[0][0][0];
  EXPECT_EQ(std::vector({l.x1, l.y2, l.style, l.color}), std::vector({57, 60, 2, 0x123456}));
  // A diagnosis file has no offsets for free lines, so the import has to set them to zero itself.
  EXPECT_EQ(std::vector({l.offsetX1, l.offsetY1, l.offsetX2, l.offsetY2}),
            std::vector({0.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(gGableCount[0][0], 0);
  EXPECT_EQ(gLegacySegmentCount[0][0], 0);
}

TEST_F(OlderFilesTest, AnEmptyRetrofitFileSetsItsSettingsBoardRowsAndHeights) {
  FillDistinct(1);
  // Row 34 gets a value that is easy to recognise, row 35 an empty symbol and row 36 a Japanese
  // name. The copies are made before the second fill replaces the rows.
  gBoardElements[34].wallMultiplier = 2.5;
  SetText(gBoardElements[35].symbol, u"");
  SetText(gBoardElements[36].name, u"構造用合板");
  const WallElementRecord boards[3] = {gBoardElements[34], gBoardElements[35], gBoardElements[36]};
  // The builder writes this global into the file as the old method code, so it has to be one of
  // the codes the import knows, 0 to 3.
  gDiagnosisMethod = 1;
  SetOldGrid();
  const std::string file = BuildOldFile(OldGeneration::Retrofit, {});
  const auto settings = testfile::OldSettingValues(OldGeneration::Retrofit);
  EXPECT_EQ(file.size(), 24241u);
  FillDistinct(5001);
  const std::u16string designer = gDesignerName;
  // Row 33 lies just below the rows the file carries and must keep the name it has in the open
  // document.
  const WallElementRecord row33 = gBoardElements[33];
  ASSERT_TRUE(Import(OldGeneration::Retrofit, file));
  EXPECT_EQ(testfile::OldSettingValues(OldGeneration::Retrofit), settings);
  EXPECT_EQ(gBoardElements[34].wallMultiplier, 2.5);
  EXPECT_EQ(gBoardElements[34].baseStrength, boards[0].baseStrength);
  EXPECT_EQ(std::u16string(gBoardElements[34].symbol), boards[0].symbol);
  EXPECT_EQ(std::u16string(gBoardElements[35].symbol), u"");
  EXPECT_EQ(std::u16string(gBoardElements[36].name), u"構造用合板");
  EXPECT_EQ(std::u16string(gBoardElements[33].name), row33.name) << "only rows 34..43";
  EXPECT_EQ(gDesignerName, designer);
  // The last old Y line is at 45.5 + 45.045 = 90.545 m. The added line follows at the module of
  // 0.91 m, not at the 0.455 m between the old Y lines, which gives 91.455 m.
  EXPECT_NEAR(gGridY[150], 45.5 + 99 * 0.455 + 0.91, 1e-9);
}

TEST_F(OlderFilesTest, TheRetrofitFilesMethodCodeGivesTheMethodPair) {
  // One old code stands for two settings of the current document. Codes 1 and 2 share the general
  // method and differ only in how the required strength is found.
  struct Method {
    int code, method, required;
  };
  for (const Method m : {Method{0, MethodPrecise1, ReqStrengthTable},
                         Method{1, MethodGeneral, ReqStrengthTable},
                         Method{2, MethodGeneral, ReqSimpleStrengthTable},
                         Method{3, MethodNewVerification, ReqBuildingLaw}}) {
    SCOPED_TRACE(m.code);
    FillDistinct(1);
    gDiagnosisMethod = m.code;
    gOperatingMode = OperatingMode2004;
    const std::string file = BuildOldFile(OldGeneration::Retrofit, {});
    FillDistinct(5001);
    // Set to a value that codes 0, 1 and 2 must replace, so that a required strength method left
    // untouched by the import is noticed.
    gRequiredStrengthMethod = ReqBuildingLaw;
    ASSERT_TRUE(Import(OldGeneration::Retrofit, file));
    EXPECT_EQ(gDiagnosisMethod, m.method);
    EXPECT_EQ(gRequiredStrengthMethod, m.required);
    EXPECT_EQ(gOperatingMode, OperatingModeNational);
  }
}

TEST_F(OlderFilesTest, ARetrofitFileConvertsItsElements) {
  OldRecords records;
  // The fifth number, 77, must not reach the document: the reserved field is expected to be 0.
  records[testfile::kOldA] = {Line(1, 0, {4, 5, ColumnThrough23, HardwareOver3kN, 77})};
  records[testfile::kOldB] = {
      Line(0, 0, {1, 2, 5, 2, 9, 3 * 128 + 31, 5, 44, 7, DeteriorationPartial, 7, 7}),
      Line(0, 0, {1, 2, 5, 2, 14, 65, 59, 69, 7, 0, 7, 7}),
      Line(0, 0, {1, 2, 5, 2, 15, 6 * 128 + 84, 70, -2, 7, 0, 7, 7}),
  };
  records[testfile::kOldG] = {Line(0, 0, {1, 1, 2, 2, 5}), Line(0, 0, {1, 1, 2, 2, 31})};
  records[testfile::kOldH] = {Line(0, 0, {1, 1, 2, 2, 3, 3, 512}),
                              Line(0, 0, {1, 1, 2, 2, 3, 3, 549})};
  records[testfile::kOldI] = {Line(0, 0, {3, 4, 5, 6}, u"LDK 12")};
  records[testfile::kOldK] = {Line(0, 0, {7, 8, 9, 10, LineChain, 0xFF}, u"",
                                   {0.125, -0.25, 1.5, 0})};
  // Three segments in one plan and storey. The third is checked below: its positions 8 to 11
  // become 58 to 61, and its last number, 42, passes unchanged.
  records[testfile::kOldL] = {Line(2, 2, {0, 1, 2, 3, 40}), Line(2, 2, {4, 5, 6, 7, 41}),
                              Line(2, 2, {8, 9, 10, 11, 42})};
  std::vector<std::string> settings;
  const std::string file = OldFileOverAnotherDocument(OldGeneration::Retrofit, records, settings);
  gReservedSegmentCount[2][2] = 0;
  ASSERT_TRUE(Import(OldGeneration::Retrofit, file));
  EXPECT_EQ(testfile::OldSettingValues(OldGeneration::Retrofit), settings);

  const ColumnRecord& c = gColumns[1][0][0];
  EXPECT_EQ(std::vector({c.x, c.y, c.kind, c.hardware, c.reserved, c.deterioration}),
            std::vector({54, 55, 3, 1, 0, 2}));
  const WallRecord& w = gWalls[0][0][0];
  // Opening code 9 gives 1. Element code 3 × 128 + 31 gives clay row 3 and brace 31 / 12 = 2; 31
  // lies in 24..47, hence end 3, and its remainder 3 on division by 4 sets the direction.
  EXPECT_EQ(std::vector({w.opening, w.clayWall, w.brace, w.braceDirection, w.braceEnd}),
            std::vector({1, 3, 2, 1, 3}));
  // Board code 5 is row 2 with furring. Code 44 is row 2 as well, but without furring.
  EXPECT_EQ(std::vector({w.boardLeft, w.furringLeft, w.boardRight, w.furringRight}),
            std::vector({2, 1, 2, 0}));
  EXPECT_EQ(std::vector({w.fitting, w.flipInOut, w.flipLeftRight, w.deterioration}),
            std::vector({0, 0, 0, 1}));
  EXPECT_EQ(w.wingStart, 0);
  EXPECT_EQ(w.wingEnd, 0);
  const WallRecord& w2 = gWalls[0][0][1];
  // Element code 65 has no clay row. It gives brace 65 / 12 = 5, direction 0 as 65 % 4 is 1, and
  // end 1 as it lies in 64..67.
  EXPECT_EQ(std::vector({w2.opening, w2.brace, w2.braceDirection, w2.braceEnd}),
            std::vector({3, 5, 0, 1}));
  EXPECT_EQ(std::vector({w2.boardLeft, w2.furringLeft, w2.boardRight, w2.furringRight}),
            std::vector({4, 1, 0, 0}));
  // Codes beyond the old tables are none.
  const WallRecord& w3 = gWalls[0][0][2];
  // Opening 15, clay row 6, brace index 84 and board code 70 are each one past the last entry of
  // their table, so they test the exact upper bound; board code -2 tests the lower one.
  EXPECT_EQ(std::vector({w3.opening, w3.clayWall, w3.brace, w3.braceEnd, w3.boardLeft,
                         w3.boardRight}),
            std::vector({0, 0, 0, 0, 0, 0}));

  EXPECT_EQ(gFloorSpecRects[0][0][0].code, 5);
  // Code 31 is the last one that stays as it is. In the triangles, 512 and 549 lose 512 and become
  // 0 and 37.
  EXPECT_EQ(gFloorSpecRects[0][0][1].code, 31);
  EXPECT_EQ(gFloorSpecTris[0][0][0].code, 0);
  EXPECT_EQ(gFloorSpecTris[0][0][1].code, 37);
  EXPECT_EQ(std::u16string(gTexts[0][0][0].text), u"LDK");
  const FreeLineRecord& l = gFreeLines[0][0][0];
  EXPECT_EQ(std::vector({l.offsetX1, l.offsetY1, l.offsetX2, l.offsetY2}),
            std::vector({0.125, -0.25, 1.5, 0.0}));
  EXPECT_EQ(std::vector({l.style, l.color}), std::vector({3, 0xFF}));
  EXPECT_EQ(gLegacySegmentCount[2][2], 3);
  const LegacySegmentRecord& s = gLegacySegments[2][2][2];
  EXPECT_EQ(std::vector({s.x1, s.y1, s.x2, s.y2, s.param}), std::vector({58, 59, 60, 61, 42}));
  EXPECT_EQ(gReservedSegmentCount[2][2], 0);
}

// ---- The code tables of the older walls and floors, cell by cell --------------------------------

// Wall i of an old file: element code (i mod 7) × 128 + i, so that every brace index 0..127 and
// every clay row 0..6 occur; board code i on the left and 127 − i on the right.
constexpr int kCodes = 128;
// i must stay below 128, or it would spill into the clay row. For example, i = 13 gives 6 × 128 +
// 13 = 781, which is clay row 6 and brace index 13.
int OldElementCode(int i) { return i % 7 * 128 + i; }

// What a board code is expected to become. Row 0 means no board, and furring is 0 or 1.
struct Board {
  int row, furring;
};

// Runs through the whole range of each code, so an entry missing from the import's tables is found
// as well as a wrong one. The expected values are listed here on their own and not taken from the
// tables under test.
TEST_F(OlderFilesTest, EveryCodeOfTheDiagnosisFilesTablesConvertsAsListed) {
  // Brace index → brace, direction, end; every index not listed is none.
  struct Brace {
    int index, brace, direction, end;
  };
  const Brace braces[] = {{1, 1, 0, 0},   {6, 2, 0, 0},   {7, 2, 1, 0},   {8, 3, 0, 0},
                          {9, 3, 1, 0},   {10, 3, 0, 3},  {11, 3, 1, 3},  {12, 4, 0, 0},
                          {13, 4, 1, 0},  {14, 4, 0, 3},  {15, 4, 1, 3},  {16, 5, 0, 0},
                          {17, 5, 1, 0},  {18, 5, 0, 3},  {19, 5, 1, 3},  {20, 6, 0, 0},
                          {21, 6, 1, 0},  {22, 6, 0, 3},  {23, 6, 1, 3}};
  // Board code → row, furring; every code not listed is no board.
  struct BoardCode {
    int code;
    Board board;
  };
  // Mostly an even code is a board without furring and the next odd one the same board with it.
  // There are exceptions: 53 and 54 both give row 6 without furring, and 55 and 56 repeat 51 and
  // 52.
  const BoardCode boards[] = {
      {1, {1, 1}},   {24, {2, 0}},  {25, {2, 1}},  {26, {3, 0}},  {27, {3, 1}},  {28, {7, 0}},
      {29, {7, 1}},  {30, {10, 0}}, {31, {10, 1}}, {32, {12, 0}}, {33, {12, 1}}, {36, {11, 0}},
      {37, {11, 1}}, {42, {13, 0}}, {43, {13, 1}}, {44, {14, 0}}, {45, {14, 1}}, {46, {15, 0}},
      {47, {16, 0}}, {48, {16, 1}}, {49, {26, 0}}, {50, {26, 1}}, {51, {27, 0}}, {52, {27, 1}},
      {53, {6, 0}},  {54, {6, 0}},  {55, {27, 0}}, {56, {27, 1}}};
  auto board = [&](int code) {
    for (const BoardCode& b : boards) {
      if (b.code == code) return b.board;
    }
    return Board{0, 0};
  };
  // Packed code i mod 64: fitting, flips and wings. The walls run from old line 1 to 5, 3.64 m.
  OldRecords records;
  // One wall for each i carries several codes at once. The right board counts down while the left
  // one counts up, so all 128 codes occur on both sides, and the 64 packed codes occur twice.
  for (int i = 0; i < kCodes; ++i) {
    records[testfile::kOldB].push_back(
        Line(0, 0, {1, 2, 5, 2, i % 3, OldElementCode(i), i, kCodes - 1 - i, 7, i % 64, 7}));
  }
  // Floor codes 0..40: 0, 1 and 2 stand for other rows, the rest stay.
  for (int code = 0; code <= 40; ++code) {
    records[testfile::kOldG].push_back(Line(1, 2, {1, 1, 2, 2, code}));
    // The triangles hold the codes in falling order, so code c is found at index 40 - c. A
    // conversion that used the record's index in place of its code would fail.
    records[testfile::kOldH].push_back(Line(2, 1, {1, 1, 2, 2, 3, 3, 40 - code}));
  }
  std::vector<std::string> settings;
  const std::string file = OldFileOverAnotherDocument(OldGeneration::Diagnosis, records, settings);
  ASSERT_TRUE(Import(OldGeneration::Diagnosis, file));

  ASSERT_EQ(gWallCount[0][0], kCodes);
  const double length = 3.64;
  // Start and end wing for the four values of the lowest two bits of the packed code, in metres
  // for a wall of 3.64 m.
  const double wings[4][2] = {{0, 0}, {0, length / 2}, {length / 2, 0}, {length / 4, length / 4}};
  for (int i = 0; i < kCodes; ++i) {
    SCOPED_TRACE("code " + std::to_string(i));
    const WallRecord& w = gWalls[0][0][i];
    // Begins as no brace at all and stays so unless the list has the index.
    Brace expected{i, 0, 0, 0};
    for (const Brace& b : braces) {
      if (b.index == i) expected = b;
    }
    EXPECT_EQ(std::vector({w.brace, w.braceDirection, w.braceEnd}),
              std::vector({expected.brace, expected.direction, expected.end}));
    // Clay rows 0 to 5 exist; row 6 occurs in the file on purpose and must become 0.
    EXPECT_EQ(w.clayWall, i % 7 == 6 ? 0 : i % 7) << "six clay rows";
    EXPECT_EQ(std::vector({w.boardLeft, w.furringLeft}),
              std::vector({board(i).row, board(i).furring}));
    EXPECT_EQ(std::vector({w.boardRight, w.furringRight}),
              std::vector({board(kCodes - 1 - i).row, board(kCodes - 1 - i).furring}));
    // Packed code 43 as an example: 43 / 16 = 2 is the fitting, 43 / 8 % 2 = 1 the left-right
    // flip, 43 / 4 % 2 = 0 the in-out flip, and 43 % 4 = 3 selects a quarter at both ends.
    const int packed = i % 64;
    EXPECT_EQ(std::vector({w.fitting, w.flipLeftRight, w.flipInOut}),
              std::vector({packed / 16, packed / 8 % 2, packed / 4 % 2}));
    EXPECT_NEAR(w.wingStart, wings[packed % 4][0], 1e-9);
    EXPECT_NEAR(w.wingEnd, wings[packed % 4][1], 1e-9);
    EXPECT_EQ(w.opening, i % 3);
    EXPECT_EQ(std::vector({w.noStrength, w.deterioration}), std::vector({0, 2}));
  }
  ASSERT_EQ(gFloorSpecRectCount[1][2], 41);
  ASSERT_EQ(gFloorSpecTriCount[2][1], 41);
  for (int code = 0; code <= 40; ++code) {
    const int mapped = code == 0 ? 3 : code == 1 ? 233 : code == 2 ? 9 : code;
    EXPECT_EQ(gFloorSpecRects[1][2][code].code, mapped) << "code " << code;
    EXPECT_EQ(gFloorSpecTris[2][1][40 - code].code, mapped) << "code " << code;
  }
}

// The retrofit files have code tables of their own, so the expected values differ from those of
// the diagnosis files: board code 5 gives a board here and none there.
TEST_F(OlderFilesTest, EveryCodeOfTheRetrofitFilesTablesConvertsAsListed) {
  // Opening codes 0..14.
  const int openings[] = {0, 1, 1, 1, 2, 2, 2, 0, 1, 1, 1, 2, 2, 2, 3};
  // Board codes 0..69: the row is entry code / 2 of this list; furring on odd codes 5..59.
  const int boardRows[] = {0,  1, 2,  3,  7, 10, 12, 0, 11, 0, 0, 13, 14, 15, 16, 21, 29, 19,
                           6,  0, 8,  24, 2, 26, 27, 5, 0,  26, 27, 4, 0,  0,  0,  0,  0};
  const std::vector<int> furredCodes = {5,  7,  9,  11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31,
                                        33, 35, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59};
  // Valid for codes 0 to 69 only, as the list has 35 entries. Code 41 gives entry 20, row 8, with
  // furring. Code 15 gives row 0 and is still expected to set the furring.
  auto board = [&](int code) {
    const bool furred = std::count(furredCodes.begin(), furredCodes.end(), code) == 1;
    return Board{boardRows[code / 2], furred ? 1 : 0};
  };
  // Brace ends by the element code modulo 128, 0..83.
  struct Span {
    int first, last, end;
  };
  // Codes in none of these spans, such as 0 to 23 or 48 to 55, leave the brace end at 0.
  const Span ends[] = {{24, 47, 3}, {56, 59, 3}, {64, 67, 1}, {68, 71, 3}, {76, 79, 1}, {80, 83, 3}};
  // Twelve codes for each brace value from 0 to 6.
  constexpr int kBraceCodes = 84;
  OldRecords records;
  for (int i = 0; i < kBraceCodes; ++i) {
    // The 84 walls are enough to go through all 15 opening codes and all 70 board codes. The right
    // side takes the board codes from 69 downwards, so the two sides of a wall seldom carry equal
    // codes.
    const int opening = i % 15;
    const int left = i % 70;
    const int right = 69 - i % 70;
    records[testfile::kOldB].push_back(Line(
        0, 1, {1, 2, 5, 2, opening, i % 6 * 128 + i, left, right, 7, i % 3, 7, 7}));
  }
  // Floor codes below 32 stay; from 32 on they lose 512.
  const int specCodes[] = {0, 1, 2, 30, 31, 32, 511, 512, 513, 543, 544, 549, 600};
  // The subtraction has no lower limit: 32 becomes -480 and 511 becomes -1. From 512 on the
  // results count up from 0 again.
  const int specMapped[] = {0, 1, 2, 30, 31, -480, -1, 0, 1, 31, 32, 37, 88};
  for (int code : specCodes) {
    records[testfile::kOldG].push_back(Line(2, 0, {1, 1, 2, 2, code}));
    records[testfile::kOldH].push_back(Line(1, 1, {1, 1, 2, 2, 3, 3, code}));
  }
  std::vector<std::string> settings;
  const std::string file = OldFileOverAnotherDocument(OldGeneration::Retrofit, records, settings);
  ASSERT_TRUE(Import(OldGeneration::Retrofit, file));

  ASSERT_EQ(gWallCount[0][1], kBraceCodes);
  for (int i = 0; i < kBraceCodes; ++i) {
    SCOPED_TRACE("code " + std::to_string(i));
    const WallRecord& w = gWalls[0][1][i];
    int end = 0;
    for (const Span& s : ends) {
      if (i >= s.first && i <= s.last) end = s.end;
    }
    // From code 24 on, the last of every four codes sets the direction. Code 83 is brace 83 / 12 =
    // 6 with direction 1 and, from the spans, end 3.
    const bool cross = i >= 24 && i % 4 == 3;
    EXPECT_EQ(std::vector({w.brace, w.braceDirection, w.braceEnd}),
              std::vector({i / 12, cross ? 1 : 0, end}));
    EXPECT_EQ(w.clayWall, i % 6);
    EXPECT_EQ(w.opening, openings[i % 15]);
    EXPECT_EQ(std::vector({w.boardLeft, w.furringLeft}),
              std::vector({board(i % 70).row, board(i % 70).furring}));
    EXPECT_EQ(std::vector({w.boardRight, w.furringRight}),
              std::vector({board(69 - i % 70).row, board(69 - i % 70).furring}));
    EXPECT_EQ(w.deterioration, i % 3);
    // A retrofit wall carries none of these, so the import has to write zeros instead of keeping
    // what the table held.
    EXPECT_EQ(std::vector({w.fitting, w.flipInOut, w.flipLeftRight, w.noStrength}),
              std::vector({0, 0, 0, 0}));
  }
  for (std::size_t k = 0; k < std::size(specCodes); ++k) {
    EXPECT_EQ(gFloorSpecRects[2][0][k].code, specMapped[k]) << "code " << specCodes[k];
    EXPECT_EQ(gFloorSpecTris[1][1][k].code, specMapped[k]) << "code " << specCodes[k];
  }
}

// One record of every kind on two storeys, as either generation writes it.
OldRecords EveryOldKind(OldGeneration generation) {
  const bool retrofit = generation == OldGeneration::Retrofit;
  OldRecords records;
  // Plan 0 gets its records on storey 0 and plan 2 on storey 1, so the tests read the second set
  // at [2][1].
  for (int plan : {0, 2}) {
    const int floor = plan / 2;
    records[testfile::kOldA].push_back(
        retrofit ? Line(plan, floor, {1, 2, ColumnPost, HardwareNotice, 9})
                 : Line(plan, floor, {1, 2, ColumnPost, HardwareNotice}));
    records[testfile::kOldB].push_back(
        retrofit ? Line(plan, floor, {1, 2, 5, 2, 9, 3 * 128 + 31, 5, 44, 7, 1, 7, 7})
                 : Line(plan, floor, {1, 2, 5, 2, WallWindow, 2 * 128 + 11, 48, 1, 7, 53, 7}));
    records[testfile::kOldE].push_back(Line(plan, floor, {1, 2, 3, 4, 3}));
    records[testfile::kOldF].push_back(Line(plan, floor, {1, 2, 3, 4, 5, 6, 8}));
    records[testfile::kOldG].push_back(Line(plan, floor, {1, 1, 2, 2, 1}));
    records[testfile::kOldH].push_back(Line(plan, floor, {1, 1, 2, 2, 3, 3, 2}));
    records[testfile::kOldI].push_back(Line(plan, floor, {3, 4, 5, 6}, u"居間"));
    // Both rounds put their foundation into plan 0, storey 0, which ends up with two of them.
    records[testfile::kOldJ].push_back(Line(0, 0, {0, 0, 9, 0, FoundationIII}));
    records[testfile::kOldK].push_back(
        Line(plan, floor, {7, 8, 9, 10, LineDotted, 0x123456}, u"",
             retrofit ? std::vector{0.125, -0.25, 1.5, 0.0} : std::vector<double>{}));
    if (retrofit) records[testfile::kOldL].push_back(Line(plan, floor, {0, 1, 2, 3, 40}));
  }
  return records;
}

// What an earlier document left in the record tables, and in the fields of the user board rows
// that a retrofit file does not carry.
void LeaveTracesOfAnotherDocument(OldGeneration generation) {
  // The table is taken by reference, so sizeof gives the size of the whole array; as a pointer it
  // would give the pointer's size. The byte 0x41 leaves no field at zero, so a field the import
  // forgets to set cannot pass for a cleared one.
  const auto scribble = [](auto& table) { std::memset(&table, 0x41, sizeof table); };
  scribble(gColumns);
  scribble(gWalls);
  scribble(gRoofFloorRects);
  scribble(gRoofFloorTris);
  scribble(gFloorSpecRects);
  scribble(gFloorSpecTris);
  scribble(gTexts);
  scribble(gFoundations);
  scribble(gFreeLines);
  scribble(gLegacySegments);
  if (generation == OldGeneration::Diagnosis) return;  // it leaves the catalogue alone
  for (int row = 34; row < 44; ++row) {
    // Turns 0 into 1 and 1 into 0, so the field differs from what the first run had.
    gBoardElements[row].diagnosisOnly = 1 - gBoardElements[row].diagnosisOnly;
    gBoardElements[row].mounting = 2;
  }
}

TEST_F(OlderFilesTest, AnOldFileGivesTheSameDocumentWhateverWasOpenBefore) {
  for (OldGeneration generation : {OldGeneration::Diagnosis, OldGeneration::Retrofit}) {
    SCOPED_TRACE(generation == OldGeneration::Diagnosis ? "ty0" : "ty2");
    FillDistinct(1);
    SetOldGrid();
    const std::string file = BuildOldFile(generation, EveryOldKind(generation));
    // Both runs start from the same seed, so the traces are the one thing that differs between
    // them. The element counts are cleared after the tables are overwritten, as an open does
    // before it reads.
    const auto importOver = [&](bool traces) {
      FillDistinct(1);
      if (traces) LeaveTracesOfAnotherDocument(generation);
      ClearElementCounts();
      EXPECT_TRUE(Import(generation, file));
      // The result is compared in the form a save would write, which covers the elements and the
      // settings in one text.
      return ProjectFileBytes();
    };
    const std::string overOne = importOver(false);
    const std::string overAnother = importOver(true);
    EXPECT_EQ(Difference(overAnother, overOne), "");
    // The fields the file lacks hold what a newly drawn element holds.
    const RoofFloorRectRecord& area = gRoofFloorRects[2][1][0];
    // Read at plan 2, storey 1, from the second run, where the table had been filled with 0x41.
    // The zeros must therefore have been written by the import.
    EXPECT_EQ(std::vector({area.outsideWalls, area.weightClass, area.reserved}),
              std::vector({0, static_cast<int>(RoofFloorLight), 0}));
    EXPECT_EQ(std::vector({area.liveLoad, area.unitWeight, area.slope, area.extraLoad}),
              std::vector({0.0, 0.0, 0.0, 0.0}));
    const WallRecord& wall = gWalls[2][1][0];
    EXPECT_EQ(std::vector({wall.weightClass, wall.noStrength, wall.reserved}),
              std::vector({static_cast<int>(WallLight), 0, 0}));
    EXPECT_EQ(std::vector({wall.unitWeight, wall.wallHeight, wall.braceHeight}),
              std::vector({0.0, 0.0, 0.0}));
  }
}

TEST_F(OlderFilesTest, ADamagedOldFileIsRefused) {
  for (OldGeneration generation : {OldGeneration::Diagnosis, OldGeneration::Retrofit}) {
    SCOPED_TRACE(generation == OldGeneration::Diagnosis ? "ty0" : "ty2");
    OldRecords records;
    const bool retrofit = generation == OldGeneration::Retrofit;
    // A column record has five numbers in a retrofit file and four in a diagnosis file. One column
    // is enough to give the damages below a record to hit.
    records[testfile::kOldA] = {Line(0, 0, retrofit ? std::vector{1, 2, 3, 4, 5}
                                                    : std::vector{1, 2, 3, 4})};
    std::vector<std::string> settings;
    const std::string good = OldFileOverAnotherDocument(generation, records, settings);
    // Start of the element counts and, in the next line, of the first column record; both depend
    // on the generation. Cells are five characters wide, so adding 5 reaches the second cell.
    const std::size_t counts = retrofit ? 5411 : 13507;
    const std::size_t column = retrofit ? 5870 : 13921;
    // In turn: a count too high, a count below zero, a position of 100 on a grid whose last line
    // is 99, a letter where a number belongs, a missing last byte, and a file cut to 40 bytes.
    const std::vector<std::function<void(std::string&)>> damages = {
        [&](std::string& f) { Put(f, counts, "  301"); },
        [&](std::string& f) { Put(f, counts + 5, "   -1"); },
        [&](std::string& f) { Put(f, column + 5, "  100"); },
        [&](std::string& f) { Put(f, column, "    x"); },
        [&](std::string& f) { f.resize(f.size() - 1); },
        [&](std::string& f) { f.resize(40); },
    };
    for (const auto& damage : damages) {
      std::string file = good;
      damage(file);
      ExpectRefused([&] { return Import(generation, file); });
    }
  }
}

// Whatever revision a document came from, it is saved in the current one and reads back.
TEST_F(OlderFilesTest, AnImportedDocumentIsSavedInTheCurrentRevision) {
  OldRecords records;
  records[testfile::kOldB] = {Line(0, 0, {1, 2, 5, 2, 9, 3 * 128 + 31, 5, 44, 7, 1, 7, 7})};
  records[testfile::kOldL] = {Line(0, 1, {0, 1, 2, 3, 40})};
  std::vector<std::string> settings;
  // Building the file fills the global document with other values, and this happens while the
  // arguments are evaluated, so the import finds seed 5001 in the tables.
  ASSERT_TRUE(Import(OldGeneration::Retrofit,
                     OldFileOverAnotherDocument(OldGeneration::Retrofit, records, settings)));
  const std::string saved = ProjectFileBytes();
  EXPECT_EQ(saved.substr(0, 4), "ytc\0"sv);
  // Overwrites the imported document, so that what is compared afterwards can only come from the
  // saved bytes.
  FillDistinct(5001);
  ASSERT_TRUE(ReadProjectFileBytes(std::string_view(saved).substr(4), true));
  EXPECT_EQ(Difference(ProjectFileBytes(), saved), "");
  // The brace comes from element code 3 × 128 + 31 by way of 31 / 12 = 2. Together with the
  // segment it shows that the converted values, not the old codes, were saved.
  EXPECT_EQ(gWalls[0][0][0].brace, 2);
  EXPECT_EQ(gLegacySegments[0][1][0].param, 40);
}

}  // namespace
