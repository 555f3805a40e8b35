/*
 * Turns a stored element, or a place in the grid, into one line of Japanese text. Each text starts
 * from the labels of its grid lines, and codes become words through bounds-checked tables, since a
 * record read from a file may hold a code beyond them. Columns and walls are looked up by index in
 * the current plan and storey and also draw on the result tables, so those texts are only as fresh
 * as the last calculation. The other elements are passed in as records. Nothing here changes the
 * model.
 */
#include "app/hover_texts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "calc/evaluation/joint_hardware.h"
#include "catalogue/catalogue_rows.h"
#include "elements/roof_floor_types.h"
#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"
#include "model/vocabulary.h"
#include "platform/core/format.h"

namespace {

using std::u16string_view;

// Entry `index` of a table of names; empty for an index a file may hold beyond it.
template <std::size_t N>
u16string_view Pick(const std::array<u16string_view, N>& names, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? names[index] : u16string_view();
}

// A fixed buffer's text up to its terminator, never past the buffer.
template <std::size_t N>
u16string_view Terminated(const char16_t (&buffer)[N]) {
  // Without a terminator std::find returns buffer + N, so the view covers the whole buffer. The
  // view owns nothing: it must be used before the buffer changes.
  return u16string_view(buffer, std::find(buffer, buffer + N, u'\0') - buffer);
}

u16string_view LabelX(int i) { return Terminated(gGridLabelX[ClampGridIndex(i)]); }
u16string_view LabelY(int j) { return Terminated(gGridLabelY[ClampGridIndex(j)]); }

// The position in each of these tables is the code stored in the record or result, so entries must
// not be reordered. An empty entry makes that code show nothing.
constexpr std::array<u16string_view, 4> kColumnKinds = {u"", u"管柱", u"通し柱(1-2)",
                                                        u"通し柱(2-3)"};
constexpr std::array<u16string_view, 3> kHardware = {u"釘打ち", u"ＶＰ", u"告示"};
constexpr std::array<u16string_view, 3> kCornerModes = {u"自動", u"指定", u"指定"};
constexpr std::array<u16string_view, 3> kSpecies = {u"スギ", u"ヒノキ", u"ケヤキ"};
constexpr std::array<u16string_view, 6> kSections = {u"＜120mm", u"≧120mm", u"≧135mm",
                                                     u"≧150mm", u"≧180mm", u"≧240mm"};
constexpr std::array<u16string_view, 2> kBreakage = {u"", u"折損の可能性あり"};
constexpr std::array<u16string_view, 2> kWallPositions = {u"最上階", u"２階建ての１階"};
// In the order of GridEditMode 0 to 3. Each format takes two labels and then one double, which
// GridBandHoverText relies on.
constexpr std::array<u16string_view, 4> kGridBandFormats = {
    u"Ｘ座標追加　%s,%s　間隔:%5.3f", u"Ｘ座標変更　%s,%s　間隔:%5.3f",
    u"Ｙ座標追加　%s,%s　間隔:%5.3f", u"Ｙ座標変更　%s,%s　間隔:%5.3f"};

// The name of a catalogue row, "無し" for row 0 and for a row beyond the table.
template <std::size_t N>
u16string_view ElementName(const WallElementRecord (&rows)[N], int row) {
  if (row <= 0 || static_cast<std::size_t>(row) >= N) return u"無し";
  return Terminated(rows[row].name);
}

// A wall stores its brace as an item, not as a catalogue row. The range is checked first, so
// BraceItemRow only gets items from 1 to kBraceItems - 1.
u16string_view BraceName(int item) {
  if (item <= 0 || item >= kBraceItems) return u"無し";
  return ElementName(gBraceElements, BraceItemRow(item));
}

// Row 0 is a real entry here, unlike in ElementName; only a row outside the table gives an empty
// name.
template <std::size_t N>
u16string_view SpecName(const char16_t (&rows)[N][kSpecNameLength], int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= N) return {};
  return Terminated(rows[row]);
}

u16string_view ClassPrefix(int weightClass) {
  if (weightClass < 0 || weightClass >= static_cast<int>(std::size(gWeightClassPrefixes))) return {};
  return gWeightClassPrefixes[weightClass];
}

// The weight prefix and use name of a roof or floor type, then its loads and slope that are set.
template <typename Record>
std::u16string RoofFloorDetails(const Record& r) {
  std::u16string text = RoofFloorLabel(r.type);
  // The zero tests look at what CountedSize returns, not at the stored load, so a load that it
  // turns into 0 is left out of the text.
  const double live = CountedSize(r.liveLoad), extra = CountedSize(r.extraLoad);
  const double dead = CountedSize(r.unitWeight);
  if (live != 0) text += plat::FormatW(u"　積載荷重:%+6.0f", live);
  if (extra != 0) text += plat::FormatW(u"　追加荷重:%+6.0f", extra);
  if (r.slope != 0) text += plat::FormatW(u" 勾配:%5.2f/1.0", r.slope);
  if (dead != 0) text += plat::FormatW(u" 固定荷重:%6.2fN/㎡", dead);
  return text;
}

template <typename Record>
std::u16string FloorSpecDetails(const Record& r) {
  // One code packs two choices: the remainder by 32 is the floor specification, the quotient the
  // 火打ち row. Code 44 gives rows 12 and 1. A negative code is read as 0, as its remainder could be
  // negative too.
  const int code = std::max(r.code, 0);
  return plat::FormatW(u"仕様:%s　火打ち:%s", SpecName(gFloorSpecNames, code % 32),
                       SpecName(gHiuchiSpecNames, code / 32));
}

}  // namespace

bool IsLabelledPoint(int x, int y) { return !LabelX(x).empty() && !LabelY(y).empty(); }

int BaseHardwareClass(double v, int hardwareMethod) { return JointClassOf(v, hardwareMethod == 1); }

// The index is not checked and must name an existing column. Record and result share it, so both
// tables have to keep the same order.
std::u16string ColumnHoverText(int index) {
  const ColumnRecord& c = gColumns[gCurrentPlan][gCurrentFloor][index];
  const ColumnResult& result = gColumnResults[gCurrentPlan][gCurrentFloor][index];
  // The node code is read twice below: its sign tells 出隅柱 (negative) from 一般柱, and a magnitude of
  // 16 or more means ２階建ての１階. So -17 is a 出隅柱 there, and 5 a 一般柱 of the 最上階.
  const int node = gGridNodeCodes[gCurrentPlan][gCurrentFloor][ClampGridIndex(c.x)][ClampGridIndex(c.y)];
  // Must follow the same method as the BaseHardwareClass call below, or the force shown and the
  // hardware named would disagree.
  const double v = gColumnHardwareMethod == 1 ? std::max(result.ToX, result.ToY)
                                              : std::max(result.NX, result.NY);
  // 0 means the same size as in X; other values are stored one higher than their index in
  // kSections. With sectionX 2, a sectionY of 0 shows ≧135mm twice, while 1 shows ＜120mm for Y.
  const int sectionY = c.sectionY == 0 ? c.sectionX : c.sectionY - 1;
  return plat::FormatW(
      u"柱　(%s,%s)   柱の種類:%s  金物仕様:%s  出隅柱:%s(%s)　位置:%s　引き抜き力:%5.3f　柱脚金物:%s "
      u"材種:%s 断面:%s×%s　劣化：%s　%s",
      LabelX(c.x), LabelY(c.y), Pick(kColumnKinds, c.kind), Pick(kHardware, c.hardware),
      Pick(kCornerModes, c.cornerMode), node < 0 ? u"出隅柱" : u"一般柱",
      node <= -16 || node >= 16 ? u"２階建ての１階" : u"最上階", v,
      gHardwareNames[BaseHardwareClass(v, gColumnHardwareMethod)], Pick(kSpecies, c.species),
      Pick(kSections, c.sectionX), Pick(kSections, sectionY),
      Pick(gDeteriorationLabels, c.deterioration), Pick(kBreakage, result.BreakageRisk));
}

// Boards, brace, clay wall and deterioration come from the record; type, position and foundation
// class come from the result of the same index.
std::u16string WallHoverText(int index) {
  const WallRecord& w = gWalls[gCurrentPlan][gCurrentFloor][index];
  const WallResult& result = gWallResults[gCurrentPlan][gCurrentFloor][index];
  return plat::FormatW(
      u"壁　(%s,%s)-(%s,%s)　壁の評価:%s　左上面材:%s　右下面材:%s　筋かい:%s　土壁:%s　劣化:%s"
      u"　位置:%s　基礎:%s",
      LabelX(w.x1), LabelY(w.y1), LabelX(w.x2), LabelY(w.y2),
      Pick(gWallTypeNames, result.wallTypeCode), ElementName(gBoardElements, w.boardLeft),
      ElementName(gBoardElements, w.boardRight), BraceName(w.brace),
      ElementName(gClayWallElements, w.clayWall), Pick(gDeteriorationLabels, w.deterioration),
      Pick(kWallPositions, result.underFloorBothEnds),
      Pick(gFoundationClassLabels, result.foundationClass));
}

std::u16string RoofFloorRectHoverText(const RoofFloorRectRecord& r) {
  return plat::FormatW(u"床（矩形）　(%s,%s)-(%s,%s)　仕様:", LabelX(r.x1), LabelY(r.y1),
                       LabelX(r.x2), LabelY(r.y2)) +
         RoofFloorDetails(r);
}

std::u16string RoofFloorTriHoverText(const RoofFloorTriRecord& r) {
  return plat::FormatW(u"床（三角形）　(%s,%s)-(%s,%s)-(%s,%s)　仕様:", LabelX(r.x1), LabelY(r.y1),
                       LabelX(r.x2), LabelY(r.y2), LabelX(r.x3), LabelY(r.y3)) +
         RoofFloorDetails(r);
}

std::u16string FloorSpecRectHoverText(const FloorSpecRectRecord& r) {
  return plat::FormatW(u"床剛性（矩形）　(%s,%s)-(%s,%s)　", LabelX(r.x1), LabelY(r.y1),
                       LabelX(r.x2), LabelY(r.y2)) +
         FloorSpecDetails(r);
}

std::u16string FloorSpecTriHoverText(const FloorSpecTriRecord& r) {
  return plat::FormatW(u"床剛性（三角形）　(%s,%s)-(%s,%s)-(%s,%s)　", LabelX(r.x1),
                       LabelY(r.y1), LabelX(r.x2), LabelY(r.y2), LabelX(r.x3), LabelY(r.y3)) +
         FloorSpecDetails(r);
}

// The user's text goes in as an argument, never as part of the format, so a percent sign in it is
// printed as it stands.
std::u16string TextHoverText(const TextRecord& r) {
  return plat::FormatW(u"室名等　(%s,%s)-(%s,%s)　%s", LabelX(r.x1), LabelY(r.y1), LabelX(r.x2),
                       LabelY(r.y2), Terminated(r.text));
}

std::u16string FreeLineHoverText(const FreeLineRecord& r) {
  return plat::FormatW(u"自由線　(%s,%s)-(%s,%s)", LabelX(r.x1), LabelY(r.y1), LabelX(r.x2),
                       LabelY(r.y2));
}

// Prefix and shape name together form the 種類 entry. Unlike in RoofFloorDetails, zero values are
// printed too.
std::u16string GableHoverText(const GableRecord& r) {
  return plat::FormatW(
      u"矢切等　(%s,%s)-(%s,%s)　種類:%s%s 固定荷重:%6.0fN/㎡ 勾配:%5.2f/1.0 高さ:%5.2f",
      LabelX(r.x1), LabelY(r.y1), LabelX(r.x2), LabelY(r.y2), ClassPrefix(r.weightClass),
      Pick(gGableShapeNames, r.shape), CountedSize(r.unitWeight), r.slope, CountedSize(r.height));
}

std::u16string GridBandHoverText(int editMode, int cell) {
  const u16string_view format = Pick(kGridBandFormats, editMode);
  const int k = std::clamp(cell, 1, kLastGridLine);
  if (editMode <= 1) {
    if (LabelX(k - 1).empty() || LabelX(k).empty()) return {};
    return plat::FormatW(format, LabelX(k - 1), LabelX(k), gGridX[k] - gGridX[k - 1]);
  }
  // In Y the higher line is named first, the reverse of X; the spacing is still higher minus
  // lower.
  if (LabelY(k).empty() || LabelY(k - 1).empty()) return {};
  return plat::FormatW(format, LabelY(k), LabelY(k - 1), gGridY[k] - gGridY[k - 1]);
}

// An X line is a line of constant X, parallel to the Y axis.
std::u16string GridLineHoverText(bool xLine, int line) {
  const u16string_view label = xLine ? LabelX(line) : LabelY(line);
  if (label.empty()) return {};
  return plat::FormatW(xLine ? u"Ｙ軸変更・消去　%s" : u"Ｘ軸変更・消去　%s", label);
}
