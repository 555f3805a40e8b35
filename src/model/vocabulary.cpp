/*
 * Holds the tables that turn stored codes into the names shown to the user, and joins two of them
 * into roof and floor labels. gWeightTypeUse and gWeightTypeClass run in parallel by type, and
 * their entries are in turn indices into the name and prefix tables. The remaining arrays are
 * indexed directly by their code, so the order of their entries must stay.
 */
#include "model/vocabulary.h"

const int gWeightTypeUse[kRoofFloorTypes] = {0, 1, 2, 3, 3, 5, 6, 7, 3, 3,
                                             4, 4, 4, 4, 0, 0, 0, 2, 2, 2};
const int gWeightTypeClass[kRoofFloorTypes] = {1, 4, 1, 1, 2, 4, 4, 4, 3, 0,
                                               1, 2, 3, 0, 2, 3, 0, 2, 3, 0};
const char16_t* const gWeightTypeNames[kRoofFloorUses] = {
    u"床", u"吹抜部", u"跳出バルコニー", u"屋根", u"軒庇", u"小屋裏収納", u"最大矩形", u"独立荷重"};
const char16_t* const gWeightClassPrefixes[5] = {u"個別荷重の", u"軽い", u"重い", u"非常に重い",
                                                 u""};

std::u16string RoofFloorLabel(int type) {
  // Settled before any lookup, since the type indexes both tables. Type 8 has class 3 and use 3
  // and becomes 非常に重い屋根.
  const int t = type >= 0 && type < kRoofFloorTypes ? type : 0;
  return std::u16string(gWeightClassPrefixes[gWeightTypeClass[t]]) +
         gWeightTypeNames[gWeightTypeUse[t]];
}

const std::array<std::u16string_view, 16> gWallTypeNames = {
    u"外周壁無開口壁",   u"外周壁マド＜１ｍ", u"外周壁マド＜２ｍ", u"外周壁マド＞２ｍ",
    u"外周壁戸＜１ｍ",   u"外周壁戸＜２ｍ",   u"外周壁戸＞２ｍ",   u"外周壁全開口壁",
    u"間仕切壁無開口壁", u"間仕切壁マド＜１ｍ", u"間仕切壁マド＜２ｍ", u"間仕切壁マド＞２ｍ",
    u"間仕切壁戸＜１ｍ", u"間仕切壁戸＜２ｍ", u"間仕切壁戸＞２ｍ", u"間仕切壁全開口壁"};
const std::array<std::u16string_view, 4> gGableShapeNames = {u"片流れ", u"両流れ", u"ﾊﾟﾗﾍﾟｯﾄ",
                                                             u""};
const std::array<std::u16string_view, 3> gDeteriorationLabels = {u"劣化", u"部分", u"なし"};
const std::array<std::u16string_view, 3> gFoundationClassLabels = {u"基Ⅰ", u"基Ⅱ", u"基Ⅲ"};
const std::array<std::u16string_view, 11> gHardwareNames = {
    u"(い)カスガイ",        u"(ろ)ＣＰＬ",         u"(は)ＶＰ",          u"(に)羽子板(釘なし)",
    u"(ほ)羽子板(釘あり)", u"(へ)Ｓ－ＨＤ１０",  u"(と)Ｓ－ＨＤ１５",  u"(ち)Ｓ－ＨＤ２０",
    u"(り)Ｓ－ＨＤ２５",   u"(ぬ)Ｓ－ＨＤ１５×２", u"不可"};
