/*
 * Turns codes and results of braces, columns and catalogue rows into the colour class, index or
 * text a drawing needs. ColumnJointValuesOf supplies the force and N value from which
 * HardwareMarkOf gives an index into gHardwareMarkTexts. The catalogue texts are views into the
 * caller's table, which must outlive them.
 */
#include "report/figure/figure_symbols.h"

#include <algorithm>

#include "calc/strength/calc_support.h"
#include "catalogue/catalogue_rows.h"
#include "model/result_tables.h"
#include "model/settings.h"

const std::u16string_view gHardwareMarkTexts[kJointClasses] = {
    u"(い)", u"(ろ)", u"(は)", u"(に)", u"(ほ)", u"(へ)", u"(と)", u"(ち)", u"(り)", u"(ぬ)", u"(×)"};

namespace {

// By brace item 2..10 and BraceEnd 0..3.
constexpr int kBraceColourClasses[9][4] = {
    {0, 0, 0, 0}, {1, 1, 1, 1}, {3, 2, 2, 2}, {5, 5, 4, 4}, {7, 7, 7, 6},
    {8, 8, 8, 8}, {9, 9, 9, 9}, {10, 10, 10, 10}, {10, 10, 10, 10}};


}  // namespace

int BraceColourClass(int braceItem, int braceEnd) {
  // The table starts at item 2, and lower items share its row: item 5 with end 2 gives class 4.
  return kBraceColourClasses[TableIndex(braceItem, 11) < 2 ? 0 : TableIndex(braceItem, 11) - 2]
                            [TableIndex(braceEnd, 4)];
}

int BraceRowOf(int braceItem, int braceEnd, bool& weak) {
  weak = false;
  if (braceItem == 4) weak = braceEnd == BraceEndNailed;
  if (braceItem == 5) weak = braceEnd != BraceEnd20 && braceEnd != BraceEndStandard;
  if (braceItem == 6) weak = braceEnd != BraceEndStandard;
  return BraceItemRow(braceItem, weak);
}

int HardwareMarkOf(double pullOutForce, double nValue, int hardwareMethod) {
  if (hardwareMethod == 1) return JointHardwareOf(pullOutForce, true);
  if (hardwareMethod == 0) return JointHardwareOf(nValue, false);
  // Callers must test for this before indexing the mark texts.
  return -1;
}

ColumnJointValues ColumnJointValuesOf(int plan, int storey, int column) {
  if (gSnowFactor != 0 && gSnowCase != 0) {
    const ColumnAxialResult& a = gColumnAxialResults[plan][storey][column];
    return {std::max(a.ToXSnow, a.ToYSnow), std::max(a.NXSnow, a.NYSnow)};
  }
  const ColumnResult& c = gColumnResults[plan][storey][column];
  // Force and N value may come from different directions.
  return {std::max(c.ToX, c.ToY), std::max(c.NX, c.NY)};
}

namespace {

template <int N>
std::u16string_view Terminated(const char16_t (&text)[N]) {
  // Without a terminator the search stops at N, so a full field is taken whole.
  return std::u16string_view(text, std::find(text, text + N, u'\0') - text);
}

}  // namespace

std::u16string_view ElementSymbol(const WallElementRecord* table, int rows, int row) {
  return row >= 0 && row < rows ? Terminated(table[row].symbol) : std::u16string_view();
}

std::u16string_view ElementName(const WallElementRecord* table, int rows, int row) {
  return row >= 0 && row < rows ? Terminated(table[row].name) : std::u16string_view();
}
