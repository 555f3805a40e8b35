// The names the program shows for codes of the element tables and of the results: on the plan,
// in the status bar and in the report.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/element_records.h"

// The roof and floor types (RoofFloorType): each joins a use with a weight class.
constexpr int kRoofFloorUses = 8;
// Type → use (床, 吹抜部, 跳出バルコニー, 屋根, 軒庇, 小屋裏収納, 最大矩形, 独立荷重) and
// type → class in the labels' numbering: 0 個別荷重, 1 軽い, 2 重い, 3 非常に重い, 4 none.
extern const int gWeightTypeUse[kRoofFloorTypes];
extern const int gWeightTypeClass[kRoofFloorTypes];
// The names of the uses and the prefixes of the label classes.
extern const char16_t* const gWeightTypeNames[kRoofFloorUses];
extern const char16_t* const gWeightClassPrefixes[5];

// "%s%s" of a type's class prefix and use name, "軽い屋根" say; a type outside the table (a
// file's value) is named as a light floor.
std::u16string RoofFloorLabel(int type);

// By the wall category of the wall results: 0..7 outer walls, 8..15 partitions.
extern const std::array<std::u16string_view, 16> gWallTypeNames;
// By GableShape, with an empty name after the three shapes: the required-strength sheet's name
// for a stored shape beyond them.
extern const std::array<std::u16string_view, 4> gGableShapeNames;
// By ElementDeterioration, and by the foundation class 0..2 of a wall.
extern const std::array<std::u16string_view, 3> gDeteriorationLabels;
extern const std::array<std::u16string_view, 3> gFoundationClassLabels;
// The joint hardware a column's N value or pull-out force calls for, by rank 0..10.
extern const std::array<std::u16string_view, 11> gHardwareNames;
