#include "model/element_records.h"

#include <gtest/gtest.h>

namespace {

TEST(SegmentIdentity, MatchesEitherOrderOfTheEnds) {
  // A wall entered from (3, 5) to (7, 5) and clicked again from (7, 5) to (3, 5).
  EXPECT_TRUE(SameSegment({3, 5}, {7, 5}, {7, 5}, {3, 5}));
  EXPECT_TRUE(SameSegment({3, 5}, {7, 5}, {3, 5}, {7, 5}));
  EXPECT_FALSE(SameSegment({3, 5}, {7, 5}, {3, 5}, {7, 6}));
  // Swapping only the X indices of the ends makes another segment (the other diagonal).
  EXPECT_FALSE(SameSegment({3, 5}, {7, 9}, {7, 5}, {3, 9}));
}

TEST(RectangleIdentity, MatchesWhicheverDiagonalWasClicked) {
  // A text box clicked from (4, 9) to (6, 2), stored from (6, 2) to (4, 9) or (4, 2) to (6, 9).
  EXPECT_TRUE(SameRectangle({6, 2}, {4, 9}, {4, 9}, {6, 2}));
  EXPECT_TRUE(SameRectangle({4, 2}, {6, 9}, {4, 9}, {6, 2}));
  EXPECT_TRUE(SameRectangle({6, 9}, {4, 2}, {4, 9}, {6, 2}));
  EXPECT_FALSE(SameRectangle({4, 2}, {6, 8}, {4, 9}, {6, 2}));
  EXPECT_FALSE(SameRectangle({4, 2}, {5, 9}, {4, 9}, {6, 2}));
}

TEST(TriangleIdentity, MatchesTheSameCornersInAnyOrder) {
  const GridPoint stored[3] = {{1, 1}, {5, 1}, {1, 4}};
  const GridPoint rotated[3] = {{5, 1}, {1, 4}, {1, 1}};
  const GridPoint mirrored[3] = {{1, 4}, {5, 1}, {1, 1}};
  EXPECT_TRUE(SameTriangle(stored, rotated));
  EXPECT_TRUE(SameTriangle(stored, mirrored));
}

TEST(TriangleIdentity, SameIndicesPerAxisButOtherCornersIsAnotherTriangle) {
  // Both have the X indices {1, 1, 5} and the Y indices {1, 1, 4}, but (1, 4) and (5, 4) differ.
  const GridPoint stored[3] = {{1, 1}, {5, 1}, {1, 4}};
  const GridPoint other[3] = {{1, 1}, {1, 1}, {5, 4}};
  const GridPoint flipped[3] = {{5, 4}, {1, 1}, {1, 1}};
  EXPECT_FALSE(SameTriangle(stored, other));
  EXPECT_FALSE(SameTriangle(stored, flipped));
  const GridPoint corner[3] = {{1, 1}, {5, 4}, {1, 4}};
  EXPECT_FALSE(SameTriangle(stored, corner));
}

TEST(ColumnSections, PackIntoOneNumberAndSplitBack) {
  EXPECT_EQ(PackColumnSections(3, 0), 3);   // ≧150mm, Y ＝X方向
  EXPECT_EQ(PackColumnSections(2, 6), 98);  // ≧135mm, Y ≧240mm
  EXPECT_EQ(ColumnSectionXOf(98), 2);
  EXPECT_EQ(ColumnSectionYOf(98), 6);
  // Whatever a file holds comes back unchanged when it is written again.
  for (int packed : {-37, -1, 0, 15, 16, 111, 5000}) {
    EXPECT_EQ(PackColumnSections(ColumnSectionXOf(packed), ColumnSectionYOf(packed)), packed);
  }
}

TEST(FloorSpecCode, SplitsIntoFloorDiaphragmAndHorizontalBrace) {
  EXPECT_EQ(FloorSpecOf(76), 12);
  EXPECT_EQ(HiuchiSpecOf(76), 2);
  EXPECT_EQ(MakeFloorSpecCode(12, 2), 76);
  EXPECT_EQ(FloorSpecOf(MakeFloorSpecCode(21, 14)), 21);
  EXPECT_EQ(HiuchiSpecOf(MakeFloorSpecCode(21, 14)), 14);
}

TEST(FloorSpecCode, CodesNamingNoRowGiveNoRow) {
  struct Case {
    int code, floorSpec, hiuchiSpec;
  };
  for (const Case& c : {Case{22, -1, 0}, Case{31, -1, 0}, Case{15 * 32, 0, -1},
                        Case{-1, -1, -1}, Case{-76, -1, -1}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(FloorSpecOf(c.code), c.floorSpec);
    EXPECT_EQ(HiuchiSpecOf(c.code), c.hiuchiSpec);
  }
}

}  // namespace
