/*
 * Pins the colour table by value: a few entries of gPalette at fixed indices, then the named
 * tables and single colours drawn from it. Short tables are compared whole, while longer ones are
 * checked at their two ends, so a view that starts or stops at the wrong entry shows up as a wrong
 * first or last colour.
 */
#include "model/palette.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies a view into a vector because std::span has no operator==. N is deduced, so one helper
// takes views of different lengths, and the vector comparison then checks length as well as
// content.
template <std::size_t N>
std::vector<plat::Color> Colours(std::span<const plat::Color, N> view) {
  return {view.begin(), view.end()};
}

TEST(PaletteTest, EntriesKeepTheirIndices) {
  EXPECT_EQ(gPalette[0], 0xFFFFFFu);
  EXPECT_EQ(gPalette[4], 0x202020u);    // grid annotation pen
  EXPECT_EQ(gPalette[67], 0xC000FFu);   // texts and free lines
  EXPECT_EQ(gPalette[106], 0xA0C0C0u);  // gables
  EXPECT_EQ(gPalette[269], 0xB5B5B5u);
}

TEST(PaletteTest, NamedTablesViewTheirRanges) {
  EXPECT_EQ(gPaperColour, 0xFFFFFFu);
  EXPECT_EQ(Colours(gGridLineColours), (std::vector<plat::Color>{0xC08080, 0xC0C080, 0xE6E6E6}));
  // The hover colours, as the hover feedback lists them.
  EXPECT_EQ(Colours(gHighlightColours),
            (std::vector<plat::Color>{0x282032, 0x786096, 0x00FFFF, 0xFFFF00, 0x004040, 0x404000, 0x404040,
                                      0x808040, 0x804080, 0xFF00FF}));
  const struct {
    const char* name;
    plat::Color first, last, expectedFirst, expectedLast;
  } ends[] = {
      {"centre marks", gCentreMarkColours.front(), gCentreMarkColours.back(), 0xFF0000, 0x0000FF},
      {"ratio classes", gRatioClassColours.front(), gRatioClassColours.back(), 0xFFFFFF, 0x969696},
      {"wall classes", gWallClassColours.front(), gWallClassColours.back(), 0xE0E0E0, 0xC5C5E7},
      {"wall outlines", gWallOutlineColours.front(), gWallOutlineColours.back(), 0x000000, 0xB4B4C8},
      {"wall symbols", gWallSymbolColours.front(), gWallSymbolColours.back(), 0x55002B, 0x004055},
      {"deterioration", gDeteriorationColours.front(), gDeteriorationColours.back(), 0x4040FF, 0x9BBCFF},
      {"braces", gBraceColours.front(), gBraceColours.back(), 0xC0C0C0, 0xE33CE3},
      {"boards", gBoardColours.front(), gBoardColours.back(), 0xFFFFFF, 0xB4C3B4},
      {"outline edges", gOutlineEdgeColours.front(), gOutlineEdgeColours.back(), 0xECA2D2, 0xB5ECA2},
  };
  // Only the two ends are compared here, so a changed colour between them passes unless it is
  // checked separately, as gRatioClassColours[1] is below.
  for (const auto& e : ends) {
    EXPECT_EQ(e.first, e.expectedFirst) << e.name;
    EXPECT_EQ(e.last, e.expectedLast) << e.name;
  }
  EXPECT_EQ(gRatioClassColours[1], 0xF6CF6Du);
  EXPECT_EQ(gOtherFloorMarkColour, 0xE0E0E0u);
  EXPECT_EQ(gClayWallColour, 0x244C75u);
}

}  // namespace
