// Names the calculation sheets print for codes of the element tables and the results.
#pragma once

#include <string>
#include <string_view>

#include "model/vocabulary.h"

class ReportPages;
struct WallRecord;

// By the wall's column-base joint class.
extern const std::u16string_view gJointSpecNames[4];

// 仕様記号 of a wall: its boards, its brace with the cross and nailed marks, and its clay wall,
// by their catalogue symbols.
std::u16string WallElementSymbols(const WallRecord& w);

// The legend of the twenty roof/floor types, "(3):軽い屋根" and so on, at (150, 40 + 5 k) mm in
// the page's current font; the balconies' names in half-width katakana when asked.
void DrawRoofFloorLegend(ReportPages& pages, bool halfWidthBalcony = false);
