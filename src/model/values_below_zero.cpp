/*
 * Collects the numbers below zero from the document's element tables, settings and catalogue, and
 * words them as a notice for the user. ValuesBelowZeroNotice takes its lines from ValuesBelowZero,
 * which hands one vector to the element, setting, catalogue and floor-list collectors in turn, so
 * the order of those calls is the order the user reads. Small tables of member pointers decide
 * which fields are examined; Where, Point and Value put the text together. The globals are only
 * read here, never corrected.
 */
#include "model/values_below_zero.h"

#include <algorithm>
#include <string_view>

#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"

namespace {

using std::u16string;
using std::u16string_view;

constexpr u16string_view kPlanNames[kPlans] = {u"現況", u"改修案１", u"改修案２"};
constexpr u16string_view kStoreyNames[kFloors] = {u"１階", u"２階", u"３階"};

// The sizes and the weight of a wall, by the names its windows give them; the file keeps
// millimetres (thousandths).
struct WallSize {
  // A pointer to the member, so that one loop can test every listed field; a further size is
  // covered by adding a row to kWallSizes.
  double WallRecord::*field;
  u16string_view name;
};
constexpr WallSize kWallSizes[] = {
    {&WallRecord::wingStart, u"袖壁 始点側"},
    {&WallRecord::wingEnd, u"袖壁 終点側"},
    {&WallRecord::wallHeight, u"壁の高さ"},
    {&WallRecord::braceHeight, u"筋かい高さ"},
    {&WallRecord::clayHeight, u"土壁の塗られている高さ"},
    {&WallRecord::boardLeftHeight, u"左上面材の面材高さ"},
    {&WallRecord::boardRightHeight, u"右下面材の面材高さ"},
    {&WallRecord::unitWeight, u"壁の重さ"},
};

// The loads and the weight of a roof or floor area, by the names its windows give them.
template <class Area>
struct AreaLoad {
  double Area::*field;
  u16string_view name;
};
// A variable template: rectangles and triangles are different record types, so each gets its own
// table, and a type used here must have double members with these three names.
template <class Area>
constexpr AreaLoad<Area> kAreaLoads[] = {
    {&Area::liveLoad, u"積載荷重"},
    {&Area::extraLoad, u"追加荷重"},
    {&Area::unitWeight, u"重さ（固定荷重）"},
};

// The catalogue's columns that cannot be below zero, with the decimals the file keeps of each.
struct CatalogueColumn {
  double WallElementRecord::*field;
  u16string_view name;
  int decimals;
};
constexpr CatalogueColumn kCatalogueColumns[] = {
    {&WallElementRecord::baseStrength, u"耐力", 3},
    {&WallElementRecord::stiffness, u"剛性", 3},
    {&WallElementRecord::wallMultiplier, u"壁倍率", 1},
};

// Stops at the first NUL, or at N when the array is filled to its end without one, so it never
// reads past the array. The view points into the array and must not outlive it.
template <std::size_t N>
u16string_view Terminated(const char16_t (&text)[N]) {
  return u16string_view(text, std::find(text, text + N, u'\0') - text);
}

// The indices come from stored records, so they pass through ClampGridIndex before they select a
// label.
u16string Point(int x, int y) {
  return plat::FormatW(u"(%s,%s)", Terminated(gGridLabelX[ClampGridIndex(x)]),
                       Terminated(gGridLabelY[ClampGridIndex(y)]));
}

u16string Where(int plan, int floor) {
  return u16string(kPlanNames[plan]) + u" " + u16string(kStoreyNames[floor]) + u" ";
}

// Formats twice: the first pass turns "%%.%df" with 3 decimals into "%.3f", the second applies
// that to the value, so −0.25 is shown as −0.250.
u16string Value(u16string_view where, u16string_view field, double value, int decimals) {
  return u16string(where) + u"　" + u16string(field) + u"：" +
         plat::FormatW(plat::FormatW(u"%%.%df", decimals), value);
}

// Calls `each` for records 0 .. count − 1 of every plan and storey.
template <class Record, int Capacity, class Each>
void ForEachRecord(const int (&counts)[kPlanSlots][kFloors],
                   const Record (&table)[kPlanSlots][kFloors][Capacity], Each each) {
  // Runs to kPlans, the plans that have a name in kPlanNames, although the tables are sized by
  // kPlanSlots.
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int floor = 0; floor < kFloors; ++floor) {
      // The count is bounded before it is used as a loop limit: −1 visits nothing, and a count
      // above Capacity stops at the table's last record.
      const int used = std::clamp(counts[plan][floor], 0, Capacity);
      for (int i = 0; i < used; ++i) each(plan, floor, table[plan][floor][i]);
    }
  }
}

template <class Area>
void AreaValues(std::vector<u16string>& lines, int plan, int floor, const Area& a,
                const u16string& corners) {
  for (const AreaLoad<Area>& load : kAreaLoads<Area>) {
    // The operator .* binds more loosely than the dot, so this reads a.*(load.field): the member
    // of the area that the table row points to.
    if (a.*load.field < 0)
      lines.push_back(Value(Where(plan, floor) + u"屋根床等 " + corners, load.name,
                            a.*load.field, 3));
  }
}

void ElementValues(std::vector<u16string>& lines) {
  // The place is worded only once a field has failed the test, and a wall with two such fields
  // gives two lines with the same place.
  ForEachRecord(gWallCount, gWalls, [&](int plan, int floor, const WallRecord& w) {
    for (const WallSize& size : kWallSizes) {
      if (w.*size.field >= 0) continue;
      const u16string where = Where(plan, floor) + u"壁 " + Point(w.x1, w.y1) + u"-" +
                              Point(w.x2, w.y2);
      lines.push_back(Value(where, size.name, w.*size.field, 3));
    }
  });
  ForEachRecord(gGableCount, gGables, [&](int plan, int floor, const GableRecord& g) {
    const u16string where =
        Where(plan, floor) + u"矢切壁 " + Point(g.x1, g.y1) + u"-" + Point(g.x2, g.y2);
    // A gable's weight and height are shown to two decimals, where a wall's sizes are shown to
    // three.
    if (g.unitWeight < 0) lines.push_back(Value(where, u"重さ", g.unitWeight, 2));
    if (g.height < 0) lines.push_back(Value(where, u"高さ", g.height, 2));
  });
  // Rectangles have two corner points and triangles three, so the corners are passed on as
  // finished text and AreaValues serves both.
  ForEachRecord(gRoofFloorRectCount, gRoofFloorRects,
                [&](int plan, int floor, const RoofFloorRectRecord& r) {
                  AreaValues(lines, plan, floor, r, Point(r.x1, r.y1) + u"-" + Point(r.x2, r.y2));
                });
  ForEachRecord(gRoofFloorTriCount, gRoofFloorTris,
                [&](int plan, int floor, const RoofFloorTriRecord& t) {
                  AreaValues(lines, plan, floor, t,
                             Point(t.x1, t.y1) + u"-" + Point(t.x2, t.y2) + u"-" +
                                 Point(t.x3, t.y3));
                });
}

void SettingValues(std::vector<u16string>& lines) {
  // The test for below zero sits in here, so the loops further down can pass every setting without
  // checking it first.
  const auto add = [&lines](const u16string& where, u16string_view field, double value) {
    if (value < 0) lines.push_back(Value(where, field, value, 3));
  };
  constexpr u16string_view kLawAreaNames[kLawAreaRows] = {
      u"建築面積", u"１階床面積", u"２階床面積", u"３階床面積", u"延べ床面積"};
  constexpr u16string_view kRegionNames[kRegions] = {u"領域ａ", u"領域ｂ", u"領域１", u"領域２"};
  constexpr u16string_view kLoadParts[6] = {u"床",   u"ﾊﾞﾙｺﾆｰ床", u"屋根",
                                            u"軒庇", u"外周壁",   u"間仕切壁"};
  constexpr u16string_view kLoadWeights[3] = {u"軽い", u"重い", u"非重"};
  // The file keeps whole newtons of these.
  for (int part = 0; part < 6; ++part) {
    for (int w = 0; w < 3; ++w) {
      // These loads do not go through add, because add always shows three decimals and these are
      // shown with none, −600 rather than −600.000.
      if (gUnitLoads[part][w] >= 0) continue;
      lines.push_back(Value(u"概要", u"各部位の荷重：" + u16string(kLoadParts[part]) + u" " +
                                         u16string(kLoadWeights[w]),
                            gUnitLoads[part][w], 0));
    }
  }
  for (int plan = 0; plan < kPlans; ++plan) {
    const u16string outline = u"概要（" + u16string(kPlanNames[plan]) + u"）";
    for (int floor = 0; floor < kFloors; ++floor)
      add(outline, u16string(kStoreyNames[floor]) + u"階高", gStoreyHeights[plan][floor]);
    // The index order differs between the tables: gLawAreas is [row][plan], gStoreyHeights is
    // [plan][floor], and gManualRegionAreas puts the region before both.
    for (int row = 0; row < kLawAreaRows; ++row)
      add(outline, u"基準法上の" + u16string(kLawAreaNames[row]), gLawAreas[row][plan]);
    // A second loop over the storeys, so that a plan's heights and building-law areas are listed
    // before its hand-entered areas. These are examined whatever gManualFloorAreaFlag says.
    for (int floor = 0; floor < kFloors; ++floor) {
      const u16string where = u"必要耐力算出用床面積（" + u16string(kPlanNames[plan]) + u"）";
      const u16string storey(kStoreyNames[floor]);
      add(where, storey + u" 床面積", gManualFloorAreas[plan][floor]);
      for (int region = 0; region < kRegions; ++region)
        add(where, storey + u" " + u16string(kRegionNames[region]),
            gManualRegionAreas[region][plan][floor]);
    }
  }
}

template <int Rows>
void CatalogueValues(std::vector<u16string>& lines, u16string_view table,
                     const WallElementRecord (&rows)[Rows]) {
  // Rows is deduced from the array itself, so the loop follows the size of whichever element table
  // is passed.
  for (int row = 0; row < Rows; ++row) {
    for (const CatalogueColumn& column : kCatalogueColumns) {
      const double value = rows[row].*column.field;
      if (value >= 0) continue;
      // The editor numbers the element rows from 1, the floor lists' rows by their index.
      const u16string where = u"耐力要素 " + u16string(table) +
                              plat::FormatW(u" No.%d ", row + 1) +
                              u16string(Terminated(rows[row].name));
      lines.push_back(Value(where, column.name, value, column.decimals));
    }
  }
}

// Names and multipliers share the one Rows parameter, so two lists of different lengths do not
// compile and an index is valid in both.
template <int Rows>
void SpecValues(std::vector<u16string>& lines, u16string_view table,
                const char16_t (&names)[Rows][kSpecNameLength], const double (&multipliers)[Rows]) {
  for (int row = 0; row < Rows; ++row) {
    if (multipliers[row] >= 0) continue;
    const u16string where = u"耐力要素 " + u16string(table) + plat::FormatW(u" No.%d ", row) +
                            u16string(Terminated(names[row]));
    lines.push_back(Value(where, u"床倍率", multipliers[row], 3));
  }
}

}  // namespace

// Builds the list anew at each call, so it shows the values as they stand at that moment.
std::vector<std::u16string> ValuesBelowZero() {
  std::vector<u16string> lines;
  ElementValues(lines);
  SettingValues(lines);
  CatalogueValues(lines, u"土塗り壁", gClayWallElements);
  CatalogueValues(lines, u"筋かい", gBraceElements);
  CatalogueValues(lines, u"面材", gBoardElements);
  SpecValues(lines, u"床仕様", gFloorSpecNames, gFloorSpecMultipliers);
  SpecValues(lines, u"火打ち", gHiuchiSpecNames, gHiuchiSpecMultipliers);
  return lines;
}

std::u16string ValuesBelowZeroNotice() {
  const std::vector<u16string> lines = ValuesBelowZero();
  if (lines.empty()) return {};
  u16string text =
      u"次の値は 0 より小さく、あり得ない値です。\n"
      u"計算と表示、印刷では 0 として扱います（高さの 0 は階高または全面です）。\n"
      u"正しい値は、壁の変更、概要、壁耐力要素の編集などで入力して下さい。\n"
      u"ファイルは保存するまで変わりません。\n";
  // With 23 lines, 20 are listed and the closing sentence counts 3 more; with exactly 20 the rest
  // is 0 and that sentence is left out.
  const int listed = std::min(static_cast<int>(lines.size()), kListedValuesBelowZero);
  // The introduction ends with a line break and each entry begins with one, which leaves a blank
  // line between them.
  for (int i = 0; i < listed; ++i) text += u"\n" + lines[i];
  if (const int rest = static_cast<int>(lines.size()) - listed; rest > 0)
    text += plat::FormatW(u"\n\nほかに %d 件あります。", rest);
  return text;
}
