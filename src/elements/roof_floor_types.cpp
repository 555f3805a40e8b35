#include "elements/roof_floor_types.h"

#include "platform/core/format.h"

const int gWeightTypeUse[kRoofFloorTypes] = {0, 1, 2, 3, 3, 5, 6, 7, 3, 3,
                                             4, 4, 4, 4, 0, 0, 0, 2, 2, 2};
const int gWeightTypeClass[kRoofFloorTypes] = {1, 4, 1, 1, 2, 4, 4, 4, 3, 0,
                                               1, 2, 3, 0, 2, 3, 0, 2, 3, 0};
const char16_t* const gWeightTypeNames[kRoofFloorUses] = {
    u"床", u"吹抜部", u"跳出バルコニー", u"屋根", u"軒庇", u"小屋裏収納", u"最大矩形", u"独立荷重"};
const char16_t* const gWeightClassPrefixes[5] = {u"個別荷重の", u"軽い", u"重い", u"非常に重い",
                                                 u""};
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

int RoofFloorTypeOf(int use, int weightClass) {
  const int c = weightClass >= 0 && weightClass < kRoofFloorWeightClasses ? weightClass : 0;
  const int u = use >= 0 && use < kRoofFloorUses ? use : 0;
  return kTypeByClassAndUse[c][u];
}

int RoofFloorUseOf(int type) { return IsType(type) ? gWeightTypeUse[type] : 0; }

int RoofFloorLabelClassOf(int type) { return IsType(type) ? gWeightTypeClass[type] : 4; }

std::u16string RoofFloorLabel(int type) {
  const int t = IsType(type) ? type : 0;
  return plat::FormatW(u"%s%s", gWeightClassPrefixes[gWeightTypeClass[t]],
                       gWeightTypeNames[gWeightTypeUse[t]]);
}
