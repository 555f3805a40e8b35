// The words of the roof and floor weight types: each RoofFloorType (0..19) has a use and a weight
// class, and its name is the class's prefix followed by the use's name ("軽い" + "屋根").
#pragma once

#include <string>
#include <string_view>

#include "model/element_records.h"

constexpr int kWeightTypeUses = 8;
constexpr int kWeightClassPrefixCount = 5;

// Use of a type: 0 床, 1 吹抜部, 2 跳出バルコニー, 3 屋根, 4 軒庇, 5 小屋裏収納, 6 最大矩形, 7 独立荷重.
extern const int gWeightTypeUse[kRoofFloorTypes];
// Class of a type: 0 個別荷重, 1 軽い, 2 重い, 3 非常に重い, 4 none.
extern const int gWeightTypeClass[kRoofFloorTypes];
extern const std::u16string_view gWeightTypeNames[kWeightTypeUses];
extern const std::u16string_view gWeightClassPrefixes[kWeightClassPrefixCount];

// The name of a type as the plan and the hover show it; empty for a type outside 0..19.
std::u16string WeightTypeLabel(int type);
