// Names the calculation sheets print for codes of the element tables and the results.
#pragma once

#include <string>
#include <string_view>

class ReportPages;
struct WallRecord;

// By the wall category of the wall results (0..7 outer walls, 8..15 partitions).
extern const std::u16string_view gWallTypeNames[16];
// By GableShape, with an empty name after the three shapes.
extern const std::u16string_view gGableShapeNames[4];

// By ElementDeterioration, by the wall's column-base joint and by its foundation class.
extern const std::u16string_view gDeteriorationLabels[3];
extern const std::u16string_view gJointSpecNames[4];
extern const std::u16string_view gFoundationClassLabels[3];

// 仕様記号 of a wall: its boards, its brace with the cross and nailed marks, and its clay wall,
// by their catalogue symbols.
std::u16string WallElementSymbols(const WallRecord& w);

// A roof or floor type's name: its weight class prefix and its use, "軽い屋根" say.
std::u16string RoofFloorTypeName(int type);

// The legend of the twenty roof/floor types, "(3):軽い屋根" and so on, at (150, 40 + 5 k) mm in
// the page's current font; the balconies' names in half-width katakana when asked.
void DrawRoofFloorLegend(ReportPages& pages, bool halfWidthBalcony = false);
