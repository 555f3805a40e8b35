/*
 * Maps a use and a weight class to one type number through a table, and a type back to its use and
 * label class through the model's tables. Input out of range falls to a default instead of
 * indexing past a table.
 */
#include "elements/roof_floor_types.h"

#include "platform/core/format.h"

const char16_t* const kRoofFloorUseItems[kRoofFloorUses] = {
    u"0) 床(２階床or３階床)",       u"1) 吹抜部",
    u"2) 跳ね出しバルコニー",       u"3) 屋根",
    u"4) 軒庇等（荷重拾い時のみ）", u"5) 小屋裏収納等",
    u"6) 最大矩形（指示する場合）", u"7) 独立荷重"};

namespace {

// [RoofFloorWeightClass][RoofFloorUse].
constexpr int kTypeByClassAndUse[kRoofFloorWeightClasses][kRoofFloorUses] = {
    {0, 1, 2, 3, 10, 5, 6, 7},
    {14, 1, 17, 4, 11, 5, 6, 7},
    {15, 1, 18, 8, 12, 5, 6, 7},
    {16, 1, 19, 9, 13, 5, 6, 7},
};

bool IsType(int type) { return type >= 0 && type < kRoofFloorTypes; }

}  // namespace

// Use 3 with class 2 gives type 8; use 9 counts as 0, so with class 1 it gives 14.
int RoofFloorTypeOf(int use, int weightClass) {
  const int c = weightClass >= 0 && weightClass < kRoofFloorWeightClasses ? weightClass : 0;
  const int u = use >= 0 && use < kRoofFloorUses ? use : 0;
  return kTypeByClassAndUse[c][u];
}

int RoofFloorUseOf(int type) { return IsType(type) ? gWeightTypeUse[type] : 0; }

// 4 lies one past the last weight class, so an unknown type is not taken for light.
int RoofFloorLabelClassOf(int type) { return IsType(type) ? gWeightTypeClass[type] : 4; }

