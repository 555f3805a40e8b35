/*
 * Names a roof or floor weight type by looking up its class and its use in two parallel tables and
 * joining the prefix to the name.
 */
#include "model/weight_types.h"

#include <string>

const int gWeightTypeUse[kRoofFloorTypes] = {0, 1, 2, 3, 3, 5, 6, 7, 3, 3,
                                             4, 4, 4, 4, 0, 0, 0, 2, 2, 2};
const int gWeightTypeClass[kRoofFloorTypes] = {1, 4, 1, 1, 2, 4, 4, 4, 3, 0,
                                               1, 2, 3, 0, 2, 3, 0, 2, 3, 0};
const std::u16string_view gWeightTypeNames[kWeightTypeUses] = {
    u"床", u"吹抜部", u"跳出バルコニー", u"屋根", u"軒庇", u"小屋裏収納", u"最大矩形", u"独立荷重"};
const std::u16string_view gWeightClassPrefixes[kWeightClassPrefixCount] = {
    u"個別荷重の", u"軽い", u"重い", u"非常に重い", u""};

std::u16string WeightTypeLabel(int type) {
  if (type < 0 || type >= kRoofFloorTypes) return {};
  // Type 12, for example, has class 3 and use 4, which gives 非常に重い軒庇.
  return std::u16string(gWeightClassPrefixes[gWeightTypeClass[type]]) +
         std::u16string(gWeightTypeNames[gWeightTypeUse[type]]);
}
