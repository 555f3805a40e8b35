/*
 * Exercises the fixed-capacity record tables, which are global arrays indexed by slot and floor
 * with a separate count for each pair. Records are appended and removed through the count, and
 * clearing resets the counts without touching the stored records. The last test covers
 * SetFileName, which fits a UTF-8 path into a fixed buffer.
 */
#include "model/plan_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class PlanTables : public ::testing::Test {
 protected:
  // The tables are globals shared by the tests, so the counts must return to zero or the next test
  // would append after leftover records.
  void TearDown() override { ClearElementCounts(); }
};

// Fills one slot and floor to the brim, then offers one record more.
template <typename Record, int Capacity>
void ExpectFullTableRefuses(Record (&records)[Capacity], int& count) {
  Record record{};
  for (int i = 0; i < Capacity; ++i) {
    // Numbering the records makes the last one hold Capacity - 1, and -7 is used by none of them,
    // so a refused append that still overwrote the last place would be noticed.
    record.x1 = i;
    ASSERT_TRUE(AppendRecord(records, count, record));
  }
  const Record last = records[Capacity - 1];
  record.x1 = -7;
  EXPECT_FALSE(AppendRecord(records, count, record));
  EXPECT_EQ(count, Capacity);
  EXPECT_EQ(records[Capacity - 1].x1, last.x1);
}

TEST_F(PlanTables, AFullTableRefusesTheNextRecordSilently) {
  {
    SCOPED_TRACE("301st column");
    ColumnRecord column{};
    for (int i = 0; i < kMaxColumns; ++i) {
      ASSERT_TRUE(AppendRecord(gColumns[0][1], gColumnCount[0][1], column));
    }
    EXPECT_FALSE(AppendRecord(gColumns[0][1], gColumnCount[0][1], column));
    EXPECT_EQ(gColumnCount[0][1], kMaxColumns);
  }
  {
    SCOPED_TRACE("51st roof and floor rectangle");
    ExpectFullTableRefuses(gRoofFloorRects[2][0], gRoofFloorRectCount[2][0]);
  }
  {
    SCOPED_TRACE("51st floor-diaphragm triangle");
    ExpectFullTableRefuses(gFloorSpecTris[1][2], gFloorSpecTriCount[1][2]);
  }
  {
    SCOPED_TRACE("201st foundation");
    ExpectFullTableRefuses(gFoundations[0][0], gFoundationCount[0][0]);
  }
  {
    SCOPED_TRACE("301st text");
    ExpectFullTableRefuses(gTexts[kUndoSlotBase][0], gTextCount[kUndoSlotBase][0]);
  }
  // The other slots and floors are untouched.
  EXPECT_EQ(gColumnCount[1][1], 0);
  EXPECT_EQ(gFoundationCount[0][1], 0);
}

TEST_F(PlanTables, RemovingTheFirstOfThreeMovesTheOthersDown) {
  for (int x : {10, 20, 30}) {
    WallRecord wall{};
    wall.x1 = x;
    ASSERT_TRUE(AppendRecord(gWalls[1][0], gWallCount[1][0], wall));
  }
  // From 10, 20, 30, removing index 0 leaves 20 at index 0 and 30 at index 1, so the order is
  // kept.
  ASSERT_TRUE(RemoveRecord(gWalls[1][0], gWallCount[1][0], 0));
  EXPECT_EQ(gWallCount[1][0], 2);
  EXPECT_EQ(gWalls[1][0][0].x1, 20);
  EXPECT_EQ(gWalls[1][0][1].x1, 30);
}

TEST_F(PlanTables, RemovingOutsideTheRecordsChangesNothing) {
  FreeLineRecord line{};
  line.x1 = 4;
  ASSERT_TRUE(AppendRecord(gFreeLines[0][0], gFreeLineCount[0][0], line));
  // With one record only index 0 is valid; 1 equals the count and is the first index past the end.
  for (int index : {-1, 1, 250}) {
    EXPECT_FALSE(RemoveRecord(gFreeLines[0][0], gFreeLineCount[0][0], index));
  }
  EXPECT_EQ(gFreeLineCount[0][0], 1);
  // A count beyond the capacity (as a damaged file might give) is never walked.
  int count = kMaxFreeLines + 5;
  // The bad counts live in a local variable, so the table's own count stays at 1.
  EXPECT_FALSE(RemoveRecord(gFreeLines[0][0], count, 0));
  EXPECT_FALSE(AppendRecord(gFreeLines[0][0], count, line));
  count = -3;
  EXPECT_FALSE(AppendRecord(gFreeLines[0][0], count, line));
}

TEST_F(PlanTables, ClearingEmptiesEveryKindSlotAndFloorButKeepsTheRecords) {
  // Each count array decays to a pointer to rows of kFloors, which lets one list hold them all;
  // the slot bound is lost and comes from kPlanSlots.
  int(*const allCounts[])[kFloors] = {
      gColumnCount,        gWallCount,         gReservedSegmentCount, gGableCount,
      gRoofFloorRectCount, gRoofFloorTriCount, gFloorSpecRectCount,   gFloorSpecTriCount,
      gTextCount,          gFoundationCount,   gFreeLineCount,        gLegacySegmentCount};
  for (auto* counts : allCounts) {
    // Marking the first and last slots catches a clear that stops short.
    counts[0][0] = 1;
    counts[kPlanSlots - 1][2] = 2;
  }
  TextRecord text{};
  // sizeof includes the terminating zero, which the string comparison at the end relies on.
  std::memcpy(text.text, u"和室", sizeof(u"和室"));
  ASSERT_TRUE(AppendRecord(gTexts[2][1], gTextCount[2][1], text));

  ClearElementCounts();

  for (auto* counts : allCounts) {
    for (int slot = 0; slot < kPlanSlots; ++slot) {
      for (int floor = 0; floor < kFloors; ++floor) ASSERT_EQ(counts[slot][floor], 0);
    }
  }
  EXPECT_EQ(std::u16string(gTexts[2][1][0].text), u"和室");
}

TEST(FileName, LongPathsAreCutAtACharacterBoundary) {
  char name[kFileNameSize];
  SetFileName(name, "/home/設計/邸.tyc");
  EXPECT_STREQ(name, "/home/設計/邸.tyc");

  // 300 three-byte characters: the cut falls inside one and must not leave half of it.
  std::string longPath;
  // The path is 900 bytes, of which 255 whole characters, 765 bytes, are kept.
  for (int i = 0; i < 300; ++i) longPath += "邸";
  SetFileName(name, longPath);
  EXPECT_EQ(std::strlen(name), 255u * 3);
  EXPECT_EQ(std::string(name), longPath.substr(0, 255 * 3));

  // With one-byte characters each position is a boundary, so all but the terminator's byte is
  // filled.
  SetFileName(name, std::string(kFileNameSize + 10, 'a'));
  EXPECT_EQ(std::strlen(name), static_cast<std::size_t>(kFileNameSize - 1));
}

}  // namespace
