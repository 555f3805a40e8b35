/*
 * Checks the project file writer and readers against files that a separate builder makes from the
 * same global document tables. A typical test fills the tables, takes the bytes from the writer or
 * the builder, fills the tables with other values, reads the bytes back and compares a rebuilt
 * file with the first. Refilling in between matters, because a field the reader skipped would
 * otherwise still hold the right value. Other tests look at fixed byte offsets, at values that
 * reading repairs, and at damaged files, which must leave the document as it was.
 */
#include "projectfile/project_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "projectfile/project_file_builder.h"
#include "support/scripted_dialogs.h"

namespace {

using namespace std::literals;
using testfile::BuildProjectFile;
using testfile::Difference;
using testfile::FillDistinct;
using testfile::FillUnequalCounts;
using testfile::Revision;
using testfile::Document;
using testfile::kDamaged;
using testfile::Put;
using testfile::SetText;

// Made up of 12002 bytes up to the tag, 8 for the tag, 5761 of settings, 108 of unit loads and
// 1154 after them.
constexpr std::size_t kEmptyFileSize = 19033;
// The count lines start at 11462, one of 60 bytes for each of 3 plans times 3 storeys: 11462 + 9 *
// 60 = 12002.
constexpr std::size_t kRecordsOffset = 12002;  // and the tag's, without records

// Reads a whole file's bytes as the open command hands them to the reader of their magic.
bool Read(std::string_view file) {
  // The readers take the bytes after the four of the magic. The flag says whether a designer's
  // name ends the file. A file shorter than four bytes would make substr throw, so callers keep at
  // least the magic.
  return ReadProjectFileBytes(file.substr(4), file.substr(0, 3) == "ytc");
}

// The document as files of both revisions hold it.


class ProjectFileTest : public ::testing::Test {
 protected:
  // A test that expects a refusal scripts the message here before it reads, then looks at the last
  // message recorded. The document itself is global and is not reset by this fixture, so each test
  // sets up what it relies on.
  testsupport::ScriptedDialogs dialogs;
};

// Only the element counts are cleared. The settings may hold anything, since their fields have
// fixed widths and the size does not depend on their values.
TEST_F(ProjectFileTest, AnEmptyDocumentHasTheFixedLayout) {
  ClearElementCounts();
  const std::string file = ProjectFileBytes();
  EXPECT_EQ(file.size(), kEmptyFileSize);
  // The sv suffix keeps the null inside the literal, so four bytes are compared; a plain C string
  // would end after "ytc".
  EXPECT_EQ(file.substr(0, 4), "ytc\0"sv);
  EXPECT_EQ(file.substr(kRecordsOffset, 8), "[kihon]\0"sv);
  EXPECT_EQ(Difference(file, BuildProjectFile(Revision::C)), "");
}

// One record of every kind in two plans and storeys, and every setting with a value of its own.
TEST_F(ProjectFileTest, TheWriterPutsEveryFieldWhereTheTablesSay) {
  FillDistinct(1);
  const std::string file = ProjectFileBytes();
  EXPECT_EQ(Difference(file, BuildProjectFile(Revision::C)), "");
  // Bytes of one record line of each kind, in the order A to L in which the blocks follow each
  // other: 686 together.
  const std::size_t lines = 45 + 144 + 49 + 56 + 42 + 52 + 30 + 40 + 107 + 30 + 66 + 25;
  // What walls and areas store beyond their record lines: 13 bytes for a wall, 20 each for a
  // rectangle and a triangle, and 8 each for their additional loads.
  const std::size_t extras = 13 + 20 + 20 + 8 + 8;
  // FillDistinct puts one record of each kind in two places, so the file grows by 2 * (686 + 69) =
  // 1510 bytes to 20543.
  EXPECT_EQ(file.size(), kEmptyFileSize + 2 * (lines + extras));
  // The column of the second retrofit plan comes before the existing state's wall.
  EXPECT_EQ(file.substr(kRecordsOffset + 2 * 45, 5),
            std::string(5 - std::to_string(gWalls[0][0][0].reserved).size(), ' ') +
                std::to_string(gWalls[0][0][0].reserved));
}

// Every kind with a count of its own on every plan and storey: a count line whose kinds trade
// places, or a block of records written for another kind, plan or storey, moves the bytes.
TEST_F(ProjectFileTest, UnequalCountsKeepEveryKindsCountAndRecordsInPlace) {
  FillUnequalCounts(1);
  const std::string file = ProjectFileBytes();
  EXPECT_EQ(Difference(file, BuildProjectFile(Revision::C)), "");
  // Count lines in the order A B C D E G F H I J K L: on plan 0, storey 0 kind k holds k
  // records; on plan 2, storey 1 it holds k + 1.
  const std::size_t counts = 11462;
  // G stands before F in a count line, so kind 6 comes ahead of kind 5 and the numbers read 4, 6,
  // 5, 7.
  EXPECT_EQ(file.substr(counts, 60),
            "    0    1    2    3    4    6    5    7    8    9   10   11"sv);
  EXPECT_EQ(file.substr(counts + 7 * 60, 60),
            "    1    2    3    4    5    7    6    8    9   10   11   12"sv);
  // The first record is the first column of plan 0, storey 1; the tag follows the last
  // record of kind L.
  EXPECT_EQ(file.substr(kRecordsOffset + 5, 10),
            std::string(5 - std::to_string(gColumns[0][1][0].x).size(), ' ') +
                std::to_string(gColumns[0][1][0].x) +
                std::string(5 - std::to_string(gColumns[0][1][0].y).size(), ' ') +
                std::to_string(gColumns[0][1][0].y));
  // Indexed by kind in the order A to L, which is the order of the record blocks but not of the
  // count line, where G precedes F.
  const std::size_t lineBytes[] = {45, 144, 49, 56, 42, 52, 30, 40, 107, 30, 66, 25};
  std::size_t records = 0, extras = 0;
  // Adds up the bytes cell by cell, a cell being 3 * plan + storey. Columns, for example, have 0,
  // 2, 4, 6, 8, 10, 12, 1 and 3 records, 46 in all, which makes 46 * 45 = 2070 bytes.
  for (int kind = 0; kind < 12; ++kind) {
    for (int cell = 0; cell < kPlans * kFloors; ++cell) {
      const int count = testfile::UnequalCount(kind, cell / kFloors, cell % kFloors);
      records += lineBytes[kind] * count;
      if (kind == 1) extras += 13 * count;            // walls
      if (kind == 4 || kind == 5) extras += 28 * count;  // areas: extras and additional loads
    }
  }
  // The extras come after the settings, so only the record lines move the tag.
  EXPECT_EQ(file.substr(kRecordsOffset + records, 8), "[kihon]\0"sv);
  EXPECT_EQ(file.size(), kEmptyFileSize + records + extras);
}

// The same document read back from each revision into one whose counts are all 1.
TEST_F(ProjectFileTest, UnequalCountsReadBackFromEveryRevision) {
  for (const Revision revision : {Revision::C, Revision::B, Revision::A}) {
    SCOPED_TRACE(revision == Revision::C ? "ytc" : revision == Revision::B ? "ytb" : "yta");
    FillUnequalCounts(1);
    // Reading turns any operating mode into the national one. Starting from that mode keeps the
    // rebuilt file equal to the one read.
    gOperatingMode = OperatingModeNational;
    const std::string file = BuildProjectFile(revision);
    FillDistinct(5001);
    const std::string_view body = std::string_view(file).substr(4);
    // Revision A has a reader of its own; B and C share one and differ in the flag for the
    // designer's name.
    ASSERT_TRUE(revision == Revision::A ? ReadProjectFileABytes(body)
                                        : ReadProjectFileBytes(body, revision == Revision::C));
    EXPECT_EQ(Difference(BuildProjectFile(revision), file), "");
    // Kinds G and F are neighbours in the count line and hold different numbers here: (6 + 10) mod
    // 13 = 3 and (5 + 10) mod 13 = 2. Reading them in alphabetical order would swap the two.
    EXPECT_EQ(gFloorSpecRectCount[1][2], testfile::UnequalCount(6, 1, 2));
    EXPECT_EQ(gRoofFloorTriCount[1][2], testfile::UnequalCount(5, 1, 2));
  }
}

// The values are chosen so that scaling shows in the bytes: 0.91 is stored as 910, 1.96 as 1960,
// 2.8 as 2800, and the multiplier 2.5 as 25.
TEST_F(ProjectFileTest, SectionsHoldTheirFieldsAsThePrintfFormatsGiveThem) {
  ClearElementCounts();
  gColumnCount[0][0] = 1;
  gColumns[0][0][0] = {.x = 4, .y = 5, .sectionX = 3, .sectionY = 2};
  gGridX[1] = 0.91;
  gClayWallElements[1].wallMultiplier = 2.5;
  gClayWallElements[1].baseStrength = 1.96;
  SetText(gClayWallElements[1].symbol, u"T1");
  gStoreyHeights[0][0] = 2.8;
  gUnitLoads[0][0] = 950;
  const std::string file = ProjectFileBytes();
  // Nine fields of five characters. The sections 3 and 2 share the eighth field as 35, which is 3
  // + 16 * 2.
  EXPECT_EQ(file.substr(kRecordsOffset, 45), "    0    4    5    0    0    0    0   35    0"sv);
  EXPECT_EQ(file.substr(6254 + 8, 8), "     910"sv);
  // The table starts right after the four bytes of the magic, and a row takes 96 bytes.
  const std::size_t clayRow1 = 4 + 96;
  // Two bytes for each character, low byte first, in a field of ten. The first null is written
  // with three octal digits so that the "1" after it stays a character of its own.
  EXPECT_EQ(file.substr(clayRow1, 10), "T\0001\0\0\0\0\0\0\0"sv);
  EXPECT_EQ(file.substr(clayRow1 + 10, 8), "    1960"sv);
  EXPECT_EQ(file.substr(clayRow1 + 26, 4), "  25"sv);
  // One column line of 45 bytes and the 8 bytes of the tag come before the settings.
  const std::size_t settings = kRecordsOffset + 45 + 8;
  EXPECT_EQ(file.substr(settings + 4574, 17), "            2800\0"sv);
  EXPECT_EQ(file.substr(settings + 5761, 6), "  950\0"sv) << "no walls or areas: unit loads next";
}

// A number wider than its "%5i" field is written as the nearest number the field holds, on
// either side of zero, so that the fields after it stay in place: a column's first and last field.
TEST_F(ProjectFileTest, ANumberWiderThanItsFieldIsWrittenAtTheFieldsLimit) {
  // Five characters hold -9999 to 99999. The width in "%5i" is only a minimum, so -10000 printed
  // as it is would take six characters and shift the rest of the file.
  const std::pair<int, std::string_view> cases[] = {
      {-9999, "-9999"sv},  {-10000, "-9999"sv}, {-12345, "-9999"sv},
      {INT_MIN, "-9999"sv}, {99999, "99999"sv}, {100000, "99999"sv},
      {INT_MAX, "99999"sv}, {-1, "   -1"sv},
  };
  ClearElementCounts();
  gColumnCount[0][0] = 1;
  for (const auto& [value, bytes] : cases) {
    SCOPED_TRACE(value);
    gColumns[0][0][0] = ColumnRecord{};
    gColumns[0][0][0].reserved = value;
    gColumns[0][0][0].deterioration = value;
    const std::string file = ProjectFileBytes();
    EXPECT_EQ(file.substr(kRecordsOffset, 5), bytes);
    EXPECT_EQ(file.substr(kRecordsOffset + 40, 5), bytes);
    // The tag directly after 45 bytes shows that the line did not grow.
    EXPECT_EQ(file.substr(kRecordsOffset + 45, 8), "[kihon]\0"sv);
  }
}

TEST_F(ProjectFileTest, AFileReadsBackIntoEveryFieldAndReplacesThePlansCounts) {
  FillDistinct(1);
  gOperatingMode = OperatingModeNational;
  const std::string file = Document();
  FillDistinct(5001);
  // The file has no columns on plan 1, storey 2, so these seven must be gone after reading: a
  // count of 0 in the file replaces the old one.
  gColumnCount[1][2] = 7;
  gColumnCount[kUndoSlotBase][0] = 3;
  ASSERT_TRUE(Read(file));
  EXPECT_EQ(Difference(Document(), file), "");
  EXPECT_EQ(gColumnCount[1][2], 0);
  EXPECT_EQ(gColumnCount[kUndoSlotBase][0], 3) << "undo snapshots are never stored";
}

TEST_F(ProjectFileTest, ARevisionBFileLacksOnlyTheDesignerName) {
  FillDistinct(1);
  gOperatingMode = OperatingModeNational;
  const std::string fileB = BuildProjectFile(Revision::B);
  // The 162 bytes are the designer's name at the end of a "ytc" file.
  EXPECT_EQ(fileB.size(), Document().size() - 162);
  EXPECT_EQ(fileB.substr(0, 4), "ytb\0"sv);
  FillDistinct(5001);
  // Taken after the second fill, because a file without the name must leave the document's present
  // one alone.
  const std::u16string designer = gDesignerName;
  ASSERT_TRUE(Read(fileB));
  EXPECT_EQ(Difference(BuildProjectFile(Revision::B), fileB), "");
  EXPECT_EQ(gDesignerName, designer);
}

// From the second save on, saving what was opened gives the same bytes, whatever the first
// reading repaired.
TEST_F(ProjectFileTest, SavingWhatWasOpenedIsStable) {
  FillDistinct(1);
  // A mode that the first reading changes to the national one, so the first and second files may
  // differ; the comparison therefore starts from the second.
  gOperatingMode = OperatingMode2004;
  gRoofFloorRects[0][0][0].type = 4;
  gGridX[7] = -0.910;
  // Positions are stored in thousandths: -0.0005 is -0.5 of them, which rounds to -1 and reads
  // back as -0.001.
  gGridY[8] = -0.0005;
  gWalls[0][0][0].unitWeight = 1234.5678;
  gColumns[0][0][0].reserved = 123456;
  SetText(gTexts[0][0][0].text, u"LDK 12");
  const std::string first = ProjectFileBytes();
  ASSERT_TRUE(Read(first));
  const std::string second = ProjectFileBytes();
  ASSERT_TRUE(Read(second));
  EXPECT_EQ(Difference(ProjectFileBytes(), second), "");
  EXPECT_EQ(gGridX[7], -0.91) << "no drift of negative positions";
  EXPECT_EQ(gGridY[8], -0.001) << "halves round away from zero";
  EXPECT_EQ(gColumns[0][0][0].reserved, 99999) << "a value wider than its field is bounded";
  EXPECT_EQ(gWalls[0][0][0].unitWeight, 1234.57);
  EXPECT_EQ(std::u16string(gTexts[0][0][0].text), u"LDK 12");
}

struct RepairCase {
  // Names the row in the message of a failed check.
  const char* what;
  std::function<void()> set;    // the document before it is saved
  std::function<void()> check;  // after it has been opened again
};

// Each row changes a filled document, saves it, and checks what comes back after reading it over a
// different one.
TEST_F(ProjectFileTest, ReadingKeepsOrRepairsWhatFilesCarry) {
  const RepairCase cases[] = {
      {"a file of another operating mode opens in the national one",
       [] { gOperatingMode = OperatingModeCity; },
       [] { EXPECT_EQ(gOperatingMode, OperatingModeNational); }},
      {"more storeys than three in the first plan give three everywhere",
       [] { gTopFloor[0] = 3, gTopFloor[1] = 1, gTopFloor[2] = 1; },
       [] {
         // The top storey counts from 0, so 3 means four storeys. When the first plan exceeds the
         // limit, the other plans are set to 2 as well, although they held 1.
         EXPECT_EQ(std::vector(gTopFloor, gTopFloor + 3), (std::vector{2, 2, 2}));
       }},
      {"more storeys than three in another plan are bounded there",
       [] { gTopFloor[0] = 1, gTopFloor[1] = 3, gTopFloor[2] = 0; },
       [] {
         // Here the first plan is within the limit, so only the 3 is lowered and the other plans
         // keep their values.
         EXPECT_EQ(std::vector(gTopFloor, gTopFloor + 3), (std::vector{1, 2, 0}));
       }},
      {"the ground field splits into very soft ground and the ground class",
       [] { gVerySoftGround = 1, gGroundClass = GroundNormal; },
       [] {
         EXPECT_EQ(gVerySoftGround, 1);
         EXPECT_EQ(gGroundClass, GroundNormal);
       }},
      {"a column's two sections share one field",
       [] { gColumns[0][0][0].sectionX = 3, gColumns[0][0][0].sectionY = 2; },
       [] {
         EXPECT_EQ(gColumns[0][0][0].sectionX, 3);
         EXPECT_EQ(gColumns[0][0][0].sectionY, 2);
       }},
      {"padding blanks end a symbol",
       [] { SetText(gBraceElements[2].symbol, u"T1  "), SetText(gBraceElements[0].symbol, u"  "); },
       [] {
         // Trailing blanks are dropped after other characters, but a symbol of blanks alone keeps
         // them.
         EXPECT_EQ(std::u16string(gBraceElements[2].symbol), u"T1");
         EXPECT_EQ(std::u16string(gBraceElements[0].symbol), u"  ");
       }},
      {"symbols and names longer than the file keeps come back cut",
       [] {
         SetText(gBoardElements[3].symbol, u"ABCDEFG");
         SetText(gBoardElements[3].name, std::u16string(40, u'名'));
       },
       [] {
         EXPECT_EQ(std::u16string(gBoardElements[3].symbol), u"ABCD");
         EXPECT_EQ(std::u16string(gBoardElements[3].name), std::u16string(32, u'名'));
       }},
      {"a text comes back whole, blanks and all, up to 40 characters",
       [] {
         SetText(gTexts[0][0][0].text, u"1 字");
         // Four characters and 37 more make 41, one over the limit, so the last x is lost and 36
         // remain.
         SetText(gTexts[2][1][0].text, u"1　字 " + std::u16string(37, u'x'));
       },
       [] {
         EXPECT_EQ(std::u16string(gTexts[0][0][0].text), u"1 字");
         EXPECT_EQ(std::u16string(gTexts[2][1][0].text), u"1　字 " + std::u16string(36, u'x'));
       }},
      {"a unit load of 0 in the file gives the start value, not the table's",
       [] { gUnitLoads[4][0] = 0; }, [] { EXPECT_EQ(gUnitLoads[4][0], kStartUnitLoads[4][0]); }},
      {"an area of roof type 4 is heavy",
       [] { gRoofFloorRects[0][0][0].type = 4, gRoofFloorRects[0][0][0].weightClass = 0; },
       [] { EXPECT_EQ(gRoofFloorRects[0][0][0].weightClass, RoofFloorHeavy); }},
      {"odd values are kept as read",
       [] {
         gGridKindX[3] = 7, gWalls[0][0][0].brace = 1030, gRoofFloorTris[0][0][0].weightClass = 4;
       },
       [] {
         EXPECT_EQ(gGridKindX[3], 7);
         EXPECT_EQ(gWalls[0][0][0].brace, 1030);
         EXPECT_EQ(gRoofFloorTris[0][0][0].weightClass, 4);
       }},
      {"an individual dead load of 1000 N/m2 or more keeps the slope after it",
       [] { gRoofFloorRects[0][0][0].unitWeight = 1000.5, gRoofFloorRects[0][0][0].slope = 0.25; },
       [] {
         EXPECT_EQ(gRoofFloorRects[0][0][0].unitWeight, 1000.5);
         EXPECT_EQ(gRoofFloorRects[0][0][0].slope, 0.25);
       }},
      {"an additional load keeps its decimals", [] { gRoofFloorTris[2][1][0].extraLoad = 150.5; },
       [] { EXPECT_EQ(gRoofFloorTris[2][1][0].extraLoad, 150.5); }},
  };
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(c.what);
    FillDistinct(1);
    // Must follow FillDistinct, which would overwrite the row's values.
    c.set();
    const std::string file = ProjectFileBytes();
    FillDistinct(5001);
    gUnitLoads[4][2] = 5;
    ASSERT_TRUE(Read(file));
    c.check();
  }
}

struct Damage {
  const char* what;
  // Edits a copy of a good file in place.
  std::function<void(std::string&)> apply;
};


TEST_F(ProjectFileTest, ADamagedFileIsRefusedAndChangesNothing) {
  FillDistinct(1);
  const std::string good = ProjectFileBytes();
  const std::size_t tag = good.find("[kihon]");
  const std::size_t counts = 11462;
  // Offsets follow the layout. In the first count line, +5 is kind B, +20 is E, whose limit is 50
  // and not 300, and +55 is L. The first coordinate is the x of the first column. The second lies
  // past two column lines of 45 bytes, in the third field of the first wall. The plan number is
  // the first field after the 8 bytes of the tag.
  const Damage damages[] = {
      {"bad tag", [&](std::string& f) { Put(f, tag, "[kihon!"); }},
      {"count 301", [&](std::string& f) { Put(f, counts, "  301"); }},
      {"count -5", [&](std::string& f) { Put(f, counts + 5, "   -5"); }},
      {"count 51 of areas", [&](std::string& f) { Put(f, counts + 20, "   51"); }},
      {"count not a number", [&](std::string& f) { Put(f, counts + 55, "    x"); }},
      {"coordinate 250", [&](std::string& f) { Put(f, kRecordsOffset + 5, "  250"); }},
      {"coordinate -1", [&](std::string& f) { Put(f, kRecordsOffset + 45 + 45 + 10, "   -1"); }},
      {"plan 3", [&](std::string& f) { Put(f, tag + 8, "    3"); }},
      {"a byte missing in the records", [&](std::string& f) { f.erase(kRecordsOffset + 100, 1); }},
      {"nothing after the magic", [&](std::string& f) { f.resize(4); }},
  };
  FillDistinct(5001);
  const std::string before = Document();
  // Comparing the whole document shows that nothing read before the damage was found has reached
  // the tables, even when the damage lies far into the file.
  auto refused = [&](const std::string& file) {
    dialogs.Message(plat::kIdOk, std::u16string(kDamaged));
    EXPECT_FALSE(Read(file));
    EXPECT_EQ(dialogs.Messages().back().caption, u"読込ファイルエラー");
    EXPECT_EQ(dialogs.Messages().back().flags, 32);
    EXPECT_EQ(Difference(Document(), before), "");
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    std::string file = good;
    d.apply(file);
    refused(file);
  }
  // Coarse steps up to the records, then steps of 23 bytes. That is less than the shortest record
  // line, 25 bytes, so no line after the first is passed over without a cut. It starts at 4
  // because Read needs the magic.
  for (std::size_t end = 4; end < good.size(); end += end < kRecordsOffset ? 389 : 23) {
    SCOPED_TRACE("cut at " + std::to_string(end));
    refused(good.substr(0, end));
  }
  refused(good.substr(0, good.size() - 1));
  ASSERT_TRUE(Read(good + "trailing bytes")) << "nothing beyond the last field is read";
}

// Record `from` of plan 0, storey 0 as the first `count` records of plan 1, storey 2.
template <class Record, std::size_t N>
void Repeat(Record (&table)[kPlanSlots][kFloors][N], int count) {
  // There is no check against N, so `count` must not exceed the table's capacity.
  for (int i = 0; i < count; ++i) table[1][2][i] = table[0][0][0];
}

// Every kind's count is read up to its capacity; one more refuses the file.
TEST_F(ProjectFileTest, EveryKindsCountIsReadUpToItsCapacity) {
  struct Kind {
    const char* name;
    // Points to the whole count table, so one row of the test can set and check any kind's count.
    int (*counts)[kPlanSlots][kFloors];
    int capacity;
    // Differs from the kind's index for F and G, which are 6 and 5 here.
    int position;  // in the count line: A B C D E G F H I J K L
    std::function<void(int)> repeat;
  };
  const std::size_t lineBytes[] = {45, 144, 49, 56, 42, 52, 30, 40, 107, 30, 66, 25};
  const Kind kinds[] = {
      {"A", &gColumnCount, 300, 0, [](int n) { Repeat(gColumns, n); }},
      {"B", &gWallCount, 300, 1, [](int n) { Repeat(gWalls, n); }},
      {"C", &gReservedSegmentCount, 300, 2, [](int n) { Repeat(gReservedSegments, n); }},
      {"D", &gGableCount, 300, 3, [](int n) { Repeat(gGables, n); }},
      {"E", &gRoofFloorRectCount, 50, 4, [](int n) { Repeat(gRoofFloorRects, n); }},
      {"F", &gRoofFloorTriCount, 50, 6, [](int n) { Repeat(gRoofFloorTris, n); }},
      {"G", &gFloorSpecRectCount, 50, 5, [](int n) { Repeat(gFloorSpecRects, n); }},
      {"H", &gFloorSpecTriCount, 50, 7, [](int n) { Repeat(gFloorSpecTris, n); }},
      {"I", &gTextCount, 300, 8, [](int n) { Repeat(gTexts, n); }},
      {"J", &gFoundationCount, 200, 9, [](int n) { Repeat(gFoundations, n); }},
      {"K", &gFreeLineCount, 200, 10, [](int n) { Repeat(gFreeLines, n); }},
      {"L", &gLegacySegmentCount, 100, 11, [](int n) { Repeat(gLegacySegments, n); }},
  };
  const std::size_t countField = 11462 + 60 * (3 * 1 + 2);  // plan 1, storey 2
  for (int kind = 0; kind < 12; ++kind) {
    const Kind& k = kinds[kind];
    SCOPED_TRACE(k.name);
    // The file with `count` records of the kind on plan 1, storey 2, all copies of one; every
    // other kind has a record on plan 0, storey 0 and one on plan 2, storey 1.
    auto fileWith = [&](int count) {
      // Refilled on each call, so that records and counts from the previous kind's turn do not
      // remain.
      FillDistinct(1);
      gOperatingMode = OperatingModeNational;
      k.repeat(count);
      (*k.counts)[1][2] = count;
      return Document();
    };
    // One more copy in the block, with its extras and loads, and the count raised by one.
    auto oneMore = [&](std::string file, int count) {
      auto copyAt = [&file](std::size_t at, std::size_t bytes) {
        // Putting the copy in front of its original gives the same bytes as putting it behind.
        file.insert(at, file.substr(at, bytes));
      };
      // Two records come from FillDistinct, the others from the repeated block.
      const int walls = 2 + (kind == 1 ? count : 0);
      const int rects = 2 + (kind == 4 ? count : 0);
      const int tris = 2 + (kind == 5 ? count : 0);
      const std::size_t extras = file.find("[kihon]") + 8 + 5761;
      const std::size_t loads = extras + 13 * walls + 20 * (rects + tris) + 108;
      // Triangles follow the rectangles in both lists. The last 8 and 20 step over the triangle of
      // plan 0, storey 0 to the first copy on plan 1, storey 2.
      if (kind == 5) copyAt(loads + 8 * rects + 8, 8), copyAt(extras + 13 * walls + 20 * rects + 20, 20);
      if (kind == 4) copyAt(loads + 8, 8), copyAt(extras + 13 * walls + 20, 20);
      if (kind == 1) copyAt(extras + 13, 13);
      // Skips the kind's record on plan 0, storey 0 and two lines of each kind before it. For B
      // this is 12002 + 144 + 2 * 45 = 12236.
      std::size_t block = kRecordsOffset + lineBytes[kind];
      for (int before = 0; before < kind; ++before) block += 2 * lineBytes[before];
      copyAt(block, lineBytes[kind]);
      char field[16];
      std::snprintf(field, sizeof field, "%5i", count + 1);
      Put(file, countField + 5 * k.position, field);
      return file;
    };
    const std::string full = fileWith(k.capacity);
    // Shows that oneMore builds a well-formed file: one added to capacity - 1 equals the file
    // built at capacity. The refusal below is then due to the count, not to a misplaced insertion.
    ASSERT_EQ(Difference(oneMore(fileWith(k.capacity - 1), k.capacity - 1), full), "");
    const std::string over = oneMore(full, k.capacity);
    FillDistinct(5001);
    ASSERT_TRUE(Read(full));
    EXPECT_EQ((*k.counts)[1][2], k.capacity);
    EXPECT_EQ(Difference(Document(), full), "");
    dialogs.Message(plat::kIdOk, std::u16string(kDamaged));
    EXPECT_FALSE(Read(over)) << "a whole file with one record more than the table holds";
  }
}

TEST_F(ProjectFileTest, FilesAreWrittenAndReadThroughTheFileApi) {
  FillDistinct(1);
  gOperatingMode = OperatingModeNational;
  const std::string expected = Document();
  // The process id keeps test processes running at the same time from sharing a file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("moku-projectfile-" + std::to_string(::getpid()) + ".tyc"))
                               .string();
  plat::File out;
  ASSERT_TRUE(out.Create(path));
  ASSERT_TRUE(WriteProjectFile(out));
  ASSERT_TRUE(out.Close());
  FillDistinct(5001);
  plat::File in;
  char magic[4];
  ASSERT_TRUE(in.OpenForRead(path));
  // Reading the magic moves the file position past it, where ReadProjectFileC takes over.
  ASSERT_EQ(in.Read(magic, 4), 4u);
  EXPECT_TRUE(ReadProjectFileC(in));
  EXPECT_EQ(Difference(Document(), expected), "");
  std::filesystem::remove(path);
}

}  // namespace
