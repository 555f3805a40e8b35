/*
 * Keeps the drawing colours in one flat table and gives names to single entries and runs of it.
 * The named references and spans point into gPalette and hold no colours of their own, so editing
 * a table entry changes every name that covers it. They are tied to the table by bare index, and
 * some runs overlap, so the table's order and the start numbers further down have to be changed
 * together.
 */
#include "model/palette.h"

// The label at the start of a row is the index of its first entry, ten to a row, so the fifth
// colour of row 130 is entry 134. Replacing a value in place is harmless to the views; inserting
// or removing one shifts the later entries under the views that start after it.
const plat::Color gPalette[kPaletteSize] = {
    /*   0 */ 0xFFFFFF, 0xC08080, 0xC0C080, 0xE6E6E6, 0x202020, 0x000000, 0x202020, 0xFFFFFF, 0x408040, 0xE6FFE6,
    /*  10 */ 0x804040, 0xFFE6E6, 0xC8C8C8, 0x808040, 0xFFFFE6, 0x804080, 0xFFE6FF, 0x408080, 0xE6FFFF, 0xFF0000,
    /*  20 */ 0xFF8000, 0x960096, 0x009696, 0x960000, 0x009600, 0x0000FF, 0x282032, 0x786096, 0x00FFFF, 0xFFFF00,
    /*  30 */ 0x004040, 0x404000, 0x404040, 0x808040, 0x804080, 0xFF00FF, 0x000000, 0x000000, 0x9C0A0A, 0x9C0A53,
    /*  40 */ 0x9C0A9C, 0x530A9C, 0x0A0A9C, 0x969696, 0xFFFFFF, 0xF6CF6D, 0x9CCA82, 0x99FFCE, 0x00F2FF, 0x85D3FE,
    /*  50 */ 0x568EF6, 0xC19AF4, 0x8C00EC, 0x241CED, 0x969696, 0x000000, 0x000000, 0xFF80FF, 0xE0E0E0, 0xE0E0E0,
    /*  60 */ 0xFFFFFF, 0xE0E0E0, 0xE7E2C5, 0xD6E7C5, 0xC5E7DE, 0xC5DAE7, 0xC5C5E7, 0xC000FF, 0x000000, 0x401000,
    /*  70 */ 0x802000, 0xC8B8B5, 0x00002B, 0x000040, 0x000055, 0xB4B4C8, 0x000000, 0x401000, 0x802000, 0xC8B8B5,
    /*  80 */ 0x00002B, 0x000040, 0x000055, 0xB4B4C8, 0x55002B, 0x55002B, 0x55002B, 0x55002B, 0x55002B, 0x55002B,
    /*  90 */ 0x55002B, 0x55002B, 0x004055, 0x004055, 0x004055, 0x004055, 0x004055, 0x004055, 0x004055, 0x004055,
    /* 100 */ 0xA0A0A0, 0xC0C0C0, 0xE0E0E0, 0x8080A0, 0xA0A0C0, 0xC0C0E0, 0xA0C0C0, 0xA0A0C0, 0xC0A0C0, 0x4040FF,
    /* 110 */ 0x40FFFF, 0xFFFFE6, 0x0000FF, 0x00FFFF, 0xFFFF40, 0x0000FF, 0x00FFFF, 0xB5FF6A, 0x0000FF, 0x00FFFF,
    /* 120 */ 0xFF9B9B, 0x0000FF, 0x00FFFF, 0xFF68E4, 0x0000FF, 0x00FFFF, 0x9BBCFF, 0xB4B4F6, 0x28DAFF, 0xF6CF6D,
    /* 130 */ 0xC0C0C0, 0x3CE38F, 0x3CBAE3, 0xB5E4F4, 0x3C3CE3, 0xB5B5F4, 0xE33CE3, 0xF4B5F4, 0xFF8000, 0x9F009F,
    /* 140 */ 0xE33CE3, 0x244C75, 0xFFFFFF, 0xF0C8F0, 0xF48000, 0x241CED, 0x22A0F2, 0x808000, 0x408000, 0x808040,
    /* 150 */ 0xFF8080, 0xFF0080, 0x800080, 0x008080, 0x004080, 0x0E0B9E, 0x7996F6, 0x00A0AB, 0x00A0AB, 0x241CED,
    /* 160 */ 0x241CED, 0x22A0F2, 0x0080FF, 0x00A0AB, 0xF48000, 0x00A0AB, 0x527CA6, 0x9A95F7, 0x95D0F9, 0x00A0AB,
    /* 170 */ 0x00A0AB, 0x00A0AB, 0x00A0AB, 0x00A0AB, 0x527CA6, 0x527CA6, 0x808080, 0x808080, 0x808080, 0x808080,
    /* 180 */ 0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0xB4C3B4, 0xC3C3B4, 0xB4B4B4, 0xB4B4C3,
    /* 190 */ 0xAAAAC3, 0xAAAAAA, 0x0000FF, 0x0080FF, 0xA0A0C3, 0x9696C3, 0xB4B4C3, 0xAAAAC3, 0xA0A0C3, 0x9696C3,
    /* 200 */ 0xAAC3AA, 0xA0C3A0, 0x96C396, 0x0000FF, 0xF0FFF0, 0xFFFFF0, 0xF0F0F0, 0xF0F0FF, 0xE6E6FF, 0xDCDCDC,
    /* 210 */ 0xFFFFFF, 0xFFFFFF, 0xD2D2FF, 0xC8C8FF, 0xE6E6FF, 0xDCDCFF, 0xD2D2FF, 0xC8C8FF, 0xDCFFDC, 0xD2FFD2,
    /* 220 */ 0xC8FFC8, 0xFFFFFF, 0xF0F0F0, 0x8000FF, 0xAA55FF, 0xC68DFF, 0xFF00FF, 0xFF55FF, 0xFF99FF, 0x0080FF,
    /* 230 */ 0x88C3FF, 0x408000, 0x7FAA55, 0xA9C68D, 0xC5D9B3, 0x000080, 0x8888C3, 0x008080, 0x88C3C3, 0xC8C8C8,
    /* 240 */ 0xC8C8C8, 0xC8C8C8, 0xC8C8C8, 0xC8C8C8, 0xD2D2D2, 0x0000FF, 0x6464FF, 0x9696FF, 0x00FF00, 0x64FF64,
    /* 250 */ 0x96FF96, 0xFF0000, 0xFF6464, 0xFF9696, 0x646464, 0x646464, 0x646464, 0x646464, 0x646464, 0xECA2D2,
    /* 260 */ 0xA2B5EC, 0xECC7A2, 0xA2ECEC, 0xB5ECA2, 0xB5B54A, 0x4AB54A, 0x4AB5B5, 0x4A83B5, 0x4A4AB5, 0xB5B5B5,
};

namespace {

// The length is part of the span's type, so a view takes no run-time size and its length is fixed
// where it is declared. The run covers first to first + N − 1: View<6>(37) is entries 37 to 42.
template <std::size_t N>
constexpr std::span<const plat::Color, N> View(int first) {
  // The fixed-extent constructor requires the count to equal N, hence N is passed again.
  return std::span<const plat::Color, N>(gPalette + first, N);
}

}  // namespace

// constinit makes the compiler reject an initialiser that would have to run at startup, so these
// names are already usable from the static initialisers of other source files.
constinit const plat::Color& gPaperColour = gPalette[0];
constinit const std::span<const plat::Color, 3> gGridLineColours = View<3>(1);
// Entries 4 to 18 have no name here; code that wants them has to index gPalette directly.
constinit const std::span<const plat::Color, 7> gCentreMarkColours = View<7>(19);
constinit const std::span<const plat::Color, 10> gHighlightColours = View<10>(26);
// Six entries, as many as kColumnSectionsX.
constinit const std::span<const plat::Color, 6> gColumnSectionColours = View<6>(37);
constinit const plat::Color& gColumnBreakageColour = gPalette[43];
constinit const std::span<const plat::Color, 11> gRatioClassColours = View<11>(44);
constinit const plat::Color& gColumnThroughColour = gPalette[55];
constinit const plat::Color& gColumnAreaCrossColour = gPalette[56];
constinit const plat::Color& gColumnCornerModeColour = gPalette[57];
constinit const plat::Color& gOtherFloorMarkColour = gPalette[58];
constinit const std::span<const plat::Color, 6> gWallClassColours = View<6>(61);
// Entries 68 to 83; the symbol colours follow directly with 84 to 99, so lengthening this run
// would reach into them.
constinit const std::span<const plat::Color, 16> gWallOutlineColours = View<16>(68);
constinit const std::span<const plat::Color, 16> gWallSymbolColours = View<16>(84);
constinit const std::span<const plat::Color, 6> gFoundationColours = View<6>(100);
constinit const std::span<const plat::Color, 3> gGableShapeColours = View<3>(106);
constinit const std::span<const plat::Color, 18> gDeteriorationColours = View<18>(109);
constinit const std::span<const plat::Color, 3> gColumnHardwareColours = View<3>(127);
// Eleven entries, as many as kBraceItems: item 0 would be entry 130 and item 10 entry 140.
constinit const std::span<const plat::Color, 11> gBraceColours = View<11>(130);
constinit const plat::Color& gClayWallColour = gPalette[141];
// One entry per row of the board catalogue (kBoardRows), so both sizes must grow together. The run
// is 142 to 186.
constinit const std::span<const plat::Color, 45> gBoardColours = View<45>(142);
// Twenty entries, as many as kRoofFloorTypes, 186 to 205. Entry 186 is also the last board colour,
// so a change to it shows in both.
constinit const std::span<const plat::Color, 20> gRoofFloorFrameColours = View<20>(186);
// Runs from 204 to 223 and shares 204 and 205 with the end of the frame colours.
constinit const std::span<const plat::Color, 20> gRoofFloorFillColours = View<20>(204);
// Runs from 222 to 243, as many entries as kFloorSpecRows, and shares 222 and 223 with the end of
// the fill colours.
constinit const std::span<const plat::Color, 22> gFloorSpecColours = View<22>(222);
// Fifteen entries, as many as kHiuchiSpecRows, 244 to 258, with no overlap on either side.
constinit const std::span<const plat::Color, 15> gHiuchiSpecColours = View<15>(244);
constinit const std::span<const plat::Color, 5> gOutlineEdgeColours = View<5>(259);
// Ends at 269, the last entry written in the table.
constinit const std::span<const plat::Color, 6> gBeamPullOutColours = View<6>(264);
