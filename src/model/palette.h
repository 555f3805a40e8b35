// The colours of the plan view and of the report figures: one constant table of Windows colours
// (0x00BBGGRR), with named views onto the ranges that a drawing takes by meaning.
#pragma once

#include <span>

#include "platform/core/canvas.h"

constexpr int kPaletteSize = 270;

extern const plat::Color gPalette[kPaletteSize];

extern const plat::Color& gPaperColour;                              // 0
extern const std::span<const plat::Color, 3> gGridLineColours;        // 1..3, by GridLineKind
extern const std::span<const plat::Color, 7> gCentreMarkColours;      // 19..25
extern const std::span<const plat::Color, 10> gHighlightColours;      // 26..35
extern const std::span<const plat::Color, 6> gColumnSectionColours;   // 37..42
extern const plat::Color& gColumnBreakageColour;                      // 43
extern const std::span<const plat::Color, 11> gRatioClassColours;     // 44..54
extern const plat::Color& gColumnThroughColour;                       // 55
extern const plat::Color& gColumnAreaCrossColour;                     // 56
extern const plat::Color& gColumnCornerModeColour;                    // 57
extern const plat::Color& gOtherFloorMarkColour;                      // 58
extern const std::span<const plat::Color, 6> gWallClassColours;       // 61..66
extern const std::span<const plat::Color, 16> gWallOutlineColours;    // 68..83
extern const std::span<const plat::Color, 16> gWallSymbolColours;     // 84..99
extern const std::span<const plat::Color, 6> gFoundationColours;      // 100..105, by FoundationType first
extern const std::span<const plat::Color, 3> gGableShapeColours;      // 106..108, by GableShape
extern const std::span<const plat::Color, 18> gDeteriorationColours;  // 109..126
extern const std::span<const plat::Color, 3> gColumnHardwareColours;  // 127..129
extern const std::span<const plat::Color, 11> gBraceColours;          // 130..140
extern const plat::Color& gClayWallColour;                            // 141
extern const std::span<const plat::Color, 45> gBoardColours;          // 142..186
// By RoofFloorType; the frames and the fills share entries 204 and 205.
extern const std::span<const plat::Color, 20> gRoofFloorFrameColours;  // 186..205
extern const std::span<const plat::Color, 20> gRoofFloorFillColours;   // 204..223
extern const std::span<const plat::Color, 22> gFloorSpecColours;       // 222..243, by floor row
extern const std::span<const plat::Color, 15> gHiuchiSpecColours;      // 244..258, by brace row
extern const std::span<const plat::Color, 5> gOutlineEdgeColours;     // 259..263
extern const std::span<const plat::Color, 6> gBeamPullOutColours;     // 264..269
