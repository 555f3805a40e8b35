// The derivation sheets of the required strength: the factors, then the required strength per
// floor area and the storey table (the area methods), or the weights and the building law's
// storey shear (the weight methods); once without snow and, in snow areas, once with it.
#include <algorithm>
#include <string>

#include "calc/strength/calc_support.h"
#include "calc/strength/strength_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "report/sheets/required_strength_sheets.h"
#include "report/sheets/sheet_lines.h"

namespace {

using plat::FormatW;

// The position in each name table is the code it stands for, so the entries here follow the
// columns that the strength tables use for the same weight class.
constexpr std::u16string_view kWeightClassNames[3] = {u"軽い", u"重い", u"非常に重い"};
constexpr std::u16string_view kRoofWallSpecNames[4] = {
    u"軽い屋根 軽い外壁", u"軽い屋根 重い外壁", u"重い屋根 軽い外壁", u"重い屋根 重い外壁"};
constexpr std::u16string_view kStoreyCountNames[3] = {u"平屋建", u"２階建", u"３階建"};
// Index 1 is chosen when gAtticStorage is exactly 1; other values print the empty note.
constexpr std::u16string_view kAtticNotes[2] = {u"", u"１ランク上の重量の建物とする。"};

// The order is data: a part's number is its column both in gPartWeights of the plan and in
// kPartUnitWeights, so reordering the names would pick the weights of another part.
enum Part { kRoof, kOuterWall, kInnerWall, kFloorPart, kLiveLoad };

// The results one sheet prints: those of the state without snow or of the snow state.
struct LoadState {
  bool snow;
  // The tables are held by reference and read while printing, whereas the K factors and the area
  // ratios further down are copied when the state is built.
  const StoreyValues& area;
  const StoreyValues& perArea;
  const StoreyValues& required;
  // Pointers, because C++ has no arrays of references. The order is that of the labels in
  // RegionTable: X a, X b, Y イ, Y ロ.
  const StoreyValues* regionRequired[4];
  const StoreyValues& supported;
  const StoreyValues& weightRatio;
  const StoreyValues& distribution;
  const PlanValues& periodOfDistribution;
  const PlanValues& height;
  const PlanValues& vibration;
  const StoreyValues& storeyWeight;
  const StoreyValues& roofArea;
  const StoreyValues& wallArea;
  const StoreyValues& floorArea;
  // Slot 0 is a filler so that k[3] reads as the printed K3.
  double k[7];  // K1..K6 at 1..6
  double rf1, rf2;
};

// Both lists are positional and most neighbours share a type, so a swapped pair of tables would
// still compile and print under the wrong heading. A new field needs its entry at the same
// position in both lists.
LoadState StateOf(bool snow) {
  if (!snow)
    return {false, gStoreyLoad80, gStoreyLoad05, gStoreyLoad31,
            {&gStoreyLoad32, &gStoreyLoad33, &gStoreyLoad34, &gStoreyLoad35},
            gStoreyLoad17, gStoreyLoad18, gStoreyLoad19, gStoreyLoad20, gStoreyLoad21,
            gStoreyLoad22, gStoreyLoad50, gElementLoad04, gElementLoad05, gElementLoad06,
            {0, gFactorK1, gFactorK2, gFactorK3, gFactorK4, gFactorK5, gFactorK6}, gRatioRf1,
            gRatioRf2};
  return {true, gStoreyLoad87, gStoreyLoad10, gStoreyLoad41,
          {&gStoreyLoad42, &gStoreyLoad43, &gStoreyLoad44, &gStoreyLoad45},
          gStoreyLoad24, gStoreyLoad25, gStoreyLoad26, gStoreyLoad27, gStoreyLoad28,
          gStoreyLoad29, gStoreyLoad52, gElementLoad07, gElementLoad08, gElementLoad09,
          {0, gFactorK1Snow, gFactorK2Snow, gFactorK3Snow, gFactorK4Snow, gFactorK5Snow,
           gFactorK6Snow},
          gRatioRf1Snow, gRatioRf2Snow};
}

// Prints one complete derivation sheet for one load state. Most strengths and factors come ready
// from the result tables and the formulas are only text beside them, so a changed coefficient here
// would not change any result. The exceptions are the roof, wall and floor weights of the simple
// weight method, which are multiplied out while printing.
class Derivation {
 public:
  // The initialisers of top_ and weightClass_ read p_, so p_ has to stay declared before them.
  // top_ counts from zero: 0 is a one-storey building, 2 a three-storey one.
  Derivation(ReportPages& pages, const StoreyWeightSums& sums, const LoadState& state)
      : lines_(pages, 20), sums_(sums), s_(state), p_(CurrentPlan()), top_(TopFloorOf(p_)),
        method_(gRequiredStrengthMethod), weightClass_(TableIndex(gWeightClass[p_], 3)),
        soft_(kSoftGroundFactors[TableIndex(gVerySoftGround, 2)]),
        mixed_(kMixedStructureFactors[TableIndex(gMixedStructure, 3)]) {}

  // True when the preview's page was reached on a continuation page.
  bool Draw() {
    lines_.SelectBodyFont();
    lines_.MoveTo(20);
    lines_.AdvanceUnits(30);
    lines_.Write(u"［必要耐力の算出］");
    Factors();
    // The two area methods need floor areas and a strength per area; the remaining methods go from
    // weights to a storey shear.
    if (method_ == ReqStrengthTable || method_ == ReqSimpleStrengthTable) {
      PerAreaStrength();
      BuildingTable();
      if (gBalanceMethod == BalanceFourDivision) RegionTable();
    } else {
      Weights();
      StoreyShear();
    }
    return lines_.Finished();
  }

 private:
  void Line(std::u16string_view text, double advance = 6) { lines_.Line(advance, text); }
  double Shape(int s) const { return gShapeFactor[p_][s]; }
  bool CityPrecise() const {
    return gOperatingMode == OperatingModeCity && gDiagnosisMethod == MethodPrecise1;
  }
  int RoofWallClass() const { return TableIndex(gRoofWallSpec[p_], 4); }

  void Factors() {
    Line(FormatW(u"（軟弱地盤割り増し係数） %4.1f 倍", soft_));
    // The short side and shape factor are shown for two-storey buildings alone; the tables further
    // down print the shape factor of each storey regardless.
    if (top_ == 1) ShapeLine();
    // The weight methods are left out here because Weights() prints their snow load as a depth and
    // a load per area.
    if (s_.snow && (method_ == ReqStrengthTable || method_ == ReqSimpleStrengthTable))
      Line(FormatW(u"（積雪深さによる加算）　 %5.2fＺ", gSnowFactor));
    Line(FormatW(u"（混構造割り増し）　　　 %4.1f 倍", mixed_));
    Line(FormatW(u"（地域係数Ｚ）　　　 Ｚ＝%4.1f 倍", gZoneFactor));
  }

  void ShapeLine() {
    // The building law uses no shape line, but an empty one is still written, so the lines below
    // keep their positions.
    if (method_ == ReqBuildingLaw) return Line(u"");
    // The strength table method shows the short side of the second storey (index 1), the others
    // that of the first (index 0). The missing-rectangle note is looked up with the same index, so
    // it refers to the storey whose side is printed.
    const bool secondStorey = method_ == ReqStrengthTable;
    std::u16string text =
        secondStorey
            ? FormatW(u"（形状割り増し係数）　　　２階短辺長さ＝%7.3f 　１階形状係数＝%6.2f",
                      gShortSideLength[p_][1], Shape(0))
            : FormatW(u"（形状割り増し係数）　　　１階短辺長さ＝%7.3f 　１階形状係数＝%6.2f",
                      gShortSideLength[p_][0], Shape(0));
    if (gStoreyLoad46[p_][secondStorey ? 1 : 0] == 0) text += u"    （検討階の最大矩形未入力）";
    Line(text);
  }

  // The required strength per floor area of the area methods.
  void PerAreaStrength() {
    Line(u"〈単位面積あたりの必要耐力の算出〉");
    // top_ indexes the three names directly, so this holds for values 0 to 2.
    const std::u16string_view storeys = kStoreyCountNames[top_];
    if (CityPrecise()) {
      Line(FormatW(u"　　　　　　　　　　建物の重さ区分  %-18s　　　建物階数　%-8s",
                   kRoofWallSpecNames[RoofWallClass()], storeys));
    } else {
      Line(FormatW(u"　　　　　　　　　　建物の重さ区分  %-10s　　　建物階数　%-8s　%-40s",
                   kWeightClassNames[weightClass_], storeys,
                   kAtticNotes[gAtticStorage[p_] == 1 ? 1 : 0]));
    }
    if (top_ == 0) return OneStorey();
    if (top_ == 1) return TwoStoreys();
    ThreeStoreys();
  }

  // The base value of the method for a storey of this building.
  double Base(int s) const {
    // The simple table has rows of its own for three storeys only; with one or two storeys both
    // area methods share kBaseStrengthRows.
    if (method_ == ReqSimpleStrengthTable && top_ == 2) return kSimpleStrengthRows[2][s][weightClass_];
    return kBaseStrengthRows[top_][s][weightClass_];
  }
  // The city edition's precise method prints its own base values and the results without snow.
  double CityBase(int s) const { return kCityStrengthRows[top_][s][RoofWallClass()]; }

  void OneStorey() {
    // For the city's precise method the result is read from gStoreyLoad05 instead of the state, so
    // the snow sheet repeats the snowless value here.
    const bool city = CityPrecise();
    Line(FormatW(u"床面積当り必要耐力　１階(kＮ／㎡) ＝%4.2f　　 ＝　%7.3f",
                 city ? CityBase(0) : Base(0), city ? gStoreyLoad05[p_][0] : s_.perArea[p_][0]));
  }

  void TwoStoreys() {
    if (method_ == ReqStrengthTable) {
      Line(FormatW(u"　　　　　　　　　　Ｒf ＝ ２階床面積／１階床面積 ＝ %7.3f ／%7.3f ＝%8.5f",
                   s_.area[p_][1], s_.area[p_][0], s_.rf1));
      // Picks the formula text that belongs to the stored factors. For Rf = 0.5 the first pair
      // gives K2 = 1.06 + 0.30 = 1.36 and K1 = 0.53 + 0.235 = 0.765; the second gives K2 = 1.30 +
      // 0.14 = 1.44 and K1 = 0.40 + 0.30 = 0.70. The condition must agree with the one used where
      // the factors are calculated, or formula and value will disagree.
      if (gOperatingMode != OperatingModeCity && weightClass_ == 2) {
        Line(FormatW(u"　　　　　　　　　　Ｋ2 ＝1.06＋0.15／Ｒf         ＝　%8.5f", s_.k[2]));
        Line(FormatW(u"　　　　　　　　　　Ｋ1 ＝0.53＋0.47×Ｒf         ＝　%8.5f", s_.k[1]));
      } else {
        Line(FormatW(u"　　　　　　　　　　Ｋ2 ＝1.3 ＋0.07／Ｒf         ＝　%8.5f", s_.k[2]));
        Line(FormatW(u"　　　　　　　　　　Ｋ1 ＝0.40＋0.60×Ｒf         ＝　%8.5f", s_.k[1]));
      }
    }
    // Tested before the method, so the city's precise method gets the K lines even with the simple
    // table, which otherwise prints plain results.
    if (CityPrecise()) {
      KLines(CityBase(1), gStoreyLoad05[p_][1], CityBase(0), gStoreyLoad05[p_][0]);
    } else if (method_ == ReqSimpleStrengthTable) {
      Line(FormatW(u"床面積当り必要耐力　２階(kＮ／㎡) ＝%4.2f", s_.perArea[p_][1]));
      Line(FormatW(u"床面積当り必要耐力　１階(kＮ／㎡) ＝%4.2f", s_.perArea[p_][0]));
    } else {
      KLines(Base(1), s_.perArea[p_][1], Base(0), s_.perArea[p_][0]);
    }
  }

  // q2 and q1 are finished results; nothing is multiplied by K here.
  void KLines(double base2, double q2, double base1, double q1) {
    Line(FormatW(u"床面積当り必要耐力　２階(kＮ／㎡) ＝%4.2f×Ｋ2　　 ＝　%9.5f", base2, q2));
    Line(FormatW(u"床面積当り必要耐力　１階(kＮ／㎡) ＝%4.2f×Ｋ1　　 ＝　%9.5f", base1, q1));
  }

  void ThreeStoreys() {
    if (method_ == ReqStrengthTable) {
      Line(FormatW(u"　　　　　　　　　 Ｒf1 ＝ ２階床面積／１階床面積 ＝ %7.3f ／%7.3f ＝%8.5f",
                   s_.area[p_][1], s_.area[p_][0], s_.rf1));
      Line(FormatW(u"　　　　　　　　　 Ｒf2 ＝ ３階床面積／２階床面積 ＝ %7.3f ／%7.3f ＝%8.5f",
                   s_.area[p_][2], s_.area[p_][1], s_.rf2));
      // With Rf1 = 0.8 and Rf2 = 0.5 the first set gives K3 = 0.872 × 0.84 = 0.732 and K6 = 1.04 +
      // 0.1625 + 0.48 = 1.6825. The second gives K3 = 0.85 × 0.825 = 0.701 and K6 = 1.23 + 0.125 +
      // 0.46 = 1.815.
      if (gOperatingMode == OperatingModeNational && weightClass_ == 2) {
        Line(FormatW(u"　　　　　　　　　　Ｋ3 ＝(0.36＋0.64×Ｒf1)×(0.68＋0.32×Ｒf2)＝　%8.5f", s_.k[3]));
        Line(FormatW(u"　　　　　　　　　　Ｋ4 ＝0.53＋0.47×Ｒf2                      ＝　%8.5f", s_.k[4]));
        Line(FormatW(u"　　　　　　　　　　Ｋ5 ＝0.98＋0.10／Ｒf1+0.05／Ｒf2           ＝　%8.5f", s_.k[5]));
        Line(FormatW(u"　　　　　　　　　　Ｋ6 ＝1.04＋0.13／Ｒf1+0.24／Ｒf2           ＝　%8.5f", s_.k[6]));
      } else {
        Line(FormatW(u"　　　　　　　　　　Ｋ3 ＝(0.25＋0.75×Ｒf1)×(0.65＋0.35×Ｒf2)＝　%8.5f", s_.k[3]));
        Line(FormatW(u"　　　　　　　　　　Ｋ4 ＝0.40＋0.60×Ｒf2                      ＝　%8.5f", s_.k[4]));
        Line(FormatW(u"　　　　　　　　　　Ｋ5 ＝1.03＋0.10／Ｒf1+0.08／Ｒf2           ＝　%8.5f", s_.k[5]));
        Line(FormatW(u"　　　　　　　　　　Ｋ6 ＝1.23＋0.10／Ｒf1+0.23／Ｒf2           ＝　%8.5f", s_.k[6]));
      }
    }
    Line(FormatW(u"床面積当り必要耐力　３階(kＮ／㎡) ＝%4.2f×Ｋ6　　          ＝　%8.5f", Base(2),
                 s_.perArea[p_][2]));
    // The middle storey is the one that takes two factors, K4 and K5.
    Line(FormatW(u"床面積当り必要耐力　２階(kＮ／㎡) ＝%4.2f×Ｋ4×Ｋ5　　     ＝　%8.5f", Base(1),
                 s_.perArea[p_][1]));
    Line(FormatW(u"床面積当り必要耐力　１階(kＮ／㎡) ＝%4.2f×Ｋ3　　          ＝　%8.5f", Base(0),
                 s_.perArea[p_][0]));
  }

  // Three heading lines of a required-strength table: the second stands closer to the first.
  void Headings(std::u16string_view h1, std::u16string_view h2, std::u16string_view h3) {
    Line(h1);
    Line(h2, 4);
    Line(h3);
  }

  void BuildingTable() {
    Line(u"〈建物全体の必要耐力〉");
    if (!s_.snow) {
      Headings(u"　　 算出用　　床面積当たり　　　　　　　軟弱地盤　　　形状　　 　混構造",
               u"　　 床面積　　　必要耐力　　地域係数　　割増係数　　割増係数　　割増係数　　 必要耐力",
               u"階　 Ａ(㎡)　　　(kＮ／㎡)　　  Ｚ 　　　　 α 　　　　 β 　　　　 γ　　　  Ｑr(kＮ)");
    } else {
      Headings(u"　　 算出用　　床面積当たり　　　　　　　軟弱地盤　　　形状　　 　混構造        積雪用　 　    積雪用",
               u"　　 床面積　　　必要耐力　　地域係数　　割増係数　　割増係数　　割増係数　　   荷重    　   必要耐力",
               u"階　 Ａ(㎡)　　　(kＮ／㎡)　　  Ｚ 　　　　 α 　　　　 β 　　　　 γ　　　   (kＮ／㎡)　   Ｑr(kＮ)");
    }
    // Storeys run from the top down, as in a section of the building; s + 1 turns the index into
    // the storey number.
    for (int s = top_; s >= 0; --s) {
      if (!s_.snow) {
        Line(FormatW(u"%2i %8.3f　×%8.5f　×%8.3f　×%8.3f　×%8.3f　×%8.3f　＝　%8.5f", s + 1,
                     s_.area[p_][s], s_.perArea[p_][s], gZoneFactor, soft_, Shape(s), mixed_,
                     s_.required[p_][s]));
      } else {
        Line(FormatW(u"%2i %8.3f　×%8.5f　×%8.3f　×%8.3f　×%8.3f　×%8.3f　+　%8.3f Z   ＝  %8.5f",
                     s + 1, s_.area[p_][s], s_.perArea[p_][s], gZoneFactor, soft_, Shape(s),
                     mixed_, gSnowFactor, s_.required[p_][s]));
      }
    }
  }

  void RegionTable() {
    Line(u"〈領域毎の必要耐力〉");
    if (!s_.snow) {
      Headings(u"　　 　　　　　算出用　　床面積当たり　　　　　軟弱地盤　　形状　　 混構造",
               u"　　 　　　　　床面積　　必要耐力　　地域係数　割増係数　割増係数　割増係数　　必要耐力",
               u"階 方向 領域　 Ａ(㎡)　　　Ｑy　　　　　Ｚ 　　　 α 　　　 β 　　　 γ　　　 Ｑs(kＮ)");
    } else {
      Headings(u"　　 　　　　　算出用　　床面積当たり　　　　　軟弱地盤　　形状　　 混構造        積雪用　 　    積雪用",
               u"　　 　　　　　床面積　　必要耐力　　地域係数　割増係数　割増係数　割増係数　　   荷重    　   必要耐力",
               u"階 方向 領域　 Ａ(㎡)　　　Ｑy　　　　　Ｚ 　　　 α 　　　 β 　　　 γ　　　   (kＮ／㎡)　   Ｑr(kＮ)");
    }
    static constexpr std::u16string_view kRegions[4] = {u"Ｘ　 ａ", u"Ｘ　 ｂ", u"Ｙ　 イ",
                                                        u"Ｙ　 ロ"};
    // These arrays, kRegions and regionRequired are walked with the same r and must keep one
    // order. Of the figures, only the required strengths change with the snow state; areas and
    // strengths per area are the same tables on both sheets.
    const StoreyValues* areas[4] = {&gStoreyLoad53, &gStoreyLoad54, &gStoreyLoad55,
                                    &gStoreyLoad56};
    const StoreyValues* perArea[4] = {&gStoreyLoad06, &gStoreyLoad07, &gStoreyLoad08,
                                      &gStoreyLoad09};
    for (int s = top_; s >= 0; --s) {
      for (int r = 0; r < 4; ++r) {
        // The region label becomes part of the format string itself, so a label must not contain a
        // percent sign. The snow format has one more number than the other, which is why format
        // and argument list are switched by the same condition.
        const std::u16string format =
            std::u16string(u"%2i  ") + std::u16string(kRegions[r]) +
            (s_.snow ? u"%8.3f　×%8.5f×%8.3f×%8.3f×%8.3f　×%8.3f　+　%8.3f Z   ＝  %8.5f"
                     : u"%8.3f　×%8.5f×%8.3f×%8.3f×%8.3f　×%8.3f　＝　%8.5f");
        const double area = (*areas[r])[p_][s], q = (*perArea[r])[p_][s];
        const double qs = (*s_.regionRequired[r])[p_][s];
        Line(s_.snow ? FormatW(format, s + 1, area, q, gZoneFactor, soft_, Shape(s), mixed_,
                               gSnowFactor, qs)
                     : FormatW(format, s + 1, area, q, gZoneFactor, soft_, Shape(s), mixed_, qs));
      }
    }
  }

  double Unit(Part part) const {
    // The stored class of a part selects the row, the part itself the column.
    return kPartUnitWeights[TableIndex(gPartWeights[p_][part], 3)][part];
  }

  void Weights() {
    if (method_ == ReqSimpleWeightTable) {
      Line(u"〈各部の重量〉");
      Line(FormatW(u"　　　　　　　　　　建物の重さ区分  %-10s　　　建物階数　%-8s",
                   kWeightClassNames[weightClass_], kStoreyCountNames[top_]));
    }
    if (s_.snow) {
      // The expression reduces to gSnowFactor / 0.26, the depth at which 1.3 kN/㎡ per metre equals
      // gSnowFactor × 5.0. A factor of 0.39 prints 1.50 m × 1.3 = 1.95 kN/㎡. A negative factor
      // shows depth 0.
      const double depth = std::max(0.0, (gSnowFactor - 0.26) / 0.26 + 1.0);
      Line(FormatW(u"（積雪深さによる加算）　 %5.2f ｍ × 1.3 ＝%5.2f kＮ／㎡", depth,
                   gSnowFactor * 5.0));
    }
    // The simple method multiplies unit weights by areas; otherwise the sums collected by the
    // storey sheets are printed.
    if (method_ == ReqSimpleWeightTable) {
      RoofWeights();
      WallWeights();
      FloorWeights();
    } else {
      StoreyWeights();
    }
  }

  void RoofWeights() {
    const double unit = Unit(kRoof);
    Line(u"屋根重量");
    if (!s_.snow) {
      Line(u"　　　屋根重量　    面積  　　   重量");
      Line(u"階  　 kＮ／㎡　     ㎡  　　　   kＮ");
    } else {
      Line(u"　　　屋根重量　  積雪荷重 　　   面積 　    積雪時重量");
      Line(u"階  　 kＮ／㎡　   kＮ／㎡　　　   ㎡  　　　 　 kＮ");
    }
    for (int s = top_; s >= 0; --s) {
      const double area = s_.roofArea[p_][s];
      if (!s_.snow) {
        Line(FormatW(u"%2i  %8.3f　×%8.3f  ＝　%8.3f", s + 1, unit, area, unit * area));
      } else {
        // The same 5.0 converts the snow factor to kN/㎡ as in Weights(). With a unit weight of
        // 1.0, a factor of 0.26 and 50 ㎡ the row gives (1.0 + 1.3) × 50 = 115 kN.
        const double snow = gSnowFactor * 5.0;
        Line(FormatW(u"%2i (%8.3f　＋%8.3f )　×　%8.3f　＝ %8.3f", s + 1, unit, snow, area,
                     (unit + snow) * area));
      }
    }
  }

  void WallWeights() {
    const double unit = Unit(kOuterWall) + Unit(kInnerWall);
    Line(u"壁重量");
    Line(u"　　　     壁重量 　      形状割増　　    面積    　　       重量");
    Line(u"階  　     kＮ／㎡    　  　　　　　　     ㎡　    　　       kＮ");
    for (int s = top_; s >= 0; --s) {
      // A storey carries the lower half of the walls above it and the upper half of its own. For
      // two storeys the rows are 2 upper, 2 lower, 1 upper; the lower half of the first storey
      // does not appear. Each half uses the shape factor and area of the storey the wall stands
      // in.
      if (s < top_) {
        const double area = s_.wallArea[p_][s + 1];
        Line(FormatW(u"%2i階下部   %8.3f  × %8.3f  　×%8.3f　／２　＝　%8.3f", s + 2, unit,
                     Shape(s + 1), area, unit * Shape(s + 1) * area / 2));
      }
      const double area = s_.wallArea[p_][s];
      Line(FormatW(u"%2i階上部   %8.3f  × %8.3f  　×%8.3f　／２　＝　%8.3f", s + 1, unit,
                   Shape(s), area, unit * Shape(s) * area / 2));
    }
  }

  void FloorWeights() {
    const double unit = Unit(kFloorPart) + Unit(kLiveLoad);
    Line(u"床･積載重量");
    Line(u"　　　床･積載重量  面積　　   重量");
    Line(u"階  　 kＮ／㎡　    ㎡　　　   kＮ");
    // Starts one below the top because storey s carries the floor of the storey above, hence the
    // label s + 2. A one-storey building gets the headings without rows.
    for (int s = top_ - 1; s >= 0; --s) {
      const double area = s_.floorArea[p_][s];
      Line(FormatW(u"%2i  %8.3f　×%8.3f＝　%8.3f", s + 2, unit, area, unit * area));
    }
  }

  void StoreyWeights() {
    Line(u"各階重量");
    Line(u"　　　屋根床等　     壁  　　        矢切等　　　階重量");
    Line(u"階  　 kＮ　　　     kＮ  　　　       kＮ  　　　 kＮ");
    for (int s = top_; s >= 0; --s) {
      // sums_ is already in kN and must have been filled by the storey sheets first; the stored
      // storey weight is divided by 1000 to match.
      const double roofFloor = s_.snow ? sums_.roofFloorSnow[s] : sums_.roofFloor[s];
      Line(FormatW(u"%2i  %8.3f　%8.3f÷2(上部)  　%8.3f  　%8.3f", s + 1, roofFloor,
                   sums_.walls[s], sums_.gables[s], s_.storeyWeight[p_][s] / 1000));
      // The lower half of these walls is printed between two storey rows because it counts towards
      // the storey below.
      if (s > 0) Line(FormatW(u"            　%8.3f÷2(下部)", sums_.walls[s]));
    }
  }

  void StoreyShear() {
    Line(u"振動特性係数 Rt");
    Line(FormatW(u"　　　　　　　　　　Tc＝  %8.3f　　　建物の固有周期 T＝0.03 × 建物高さ %8.3f ＝ %8.3f",
                 gStoreyLoad23, s_.height[p_], gStoreyLoad20[p_]));
    Line(u"層せん断力分布係数 Ai");
    Line(u"　　　支持重量  重量比　 固有周期");
    Line(u"階  　 kＮ　    　αi　　   T　　　   Ai");
    for (int s = top_; s >= 0; --s) {
      Line(FormatW(u"%2i  %8.3f　%8.3f　%8.3f　%8.3f", s + 1, s_.supported[p_][s],
                   s_.weightRatio[p_][s], s_.periodOfDistribution[p_], s_.distribution[p_][s]));
    }
    Line(u"必要耐力Qr");
    Headings(u"　　　支持     地域　　　 振動　　　層せん断力　標準せん断力係数　 地盤　    必要",
             u"　　　重量     地震係数　 特性係数　分布係数　　　×調整係数　　　 割増　    耐力",
             u"階  　 kＮ　      Ｚ　　　   Ｒt　　　Ａi　　　　　 Ｃ0×0.2 　　　 β　　   Ｑr");
    for (int s = top_; s >= 0; --s) {
      // The 0.2 is a printed constant, not a setting. The ground factor stands in the β column
      // here, whereas the area tables call the same value α and use β for the shape factor.
      Line(FormatW(u"%2i  %8.3f　%8.3f　%8.3f　%8.3f　    　%8.3f　　 %8.3f　 %8.3f", s + 1,
                   s_.supported[p_][s], gZoneFactor, s_.vibration[p_], s_.distribution[p_][s],
                   0.2, soft_, s_.required[p_][s]));
    }
  }

  SheetLines lines_;
  const StoreyWeightSums& sums_;
  // Refers to the caller's LoadState, which must outlive this object.
  const LoadState& s_;
  int p_, top_, method_, weightClass_;
  double soft_, mixed_;
};

}  // namespace

int DrawRequiredStrengthDerivation(ReportPages& pages, const StoreyWeightSums& sums) {
  // Any non-zero factor, a negative one included, adds the second sheet and the snow suffixes in
  // the titles.
  const bool snowArea = gSnowFactor != 0;
  for (int snow = 0; snow <= (snowArea ? 1 : 0); ++snow) {
    pages.Begin();
    std::u16string title = FormatW(u"%s必要耐力", PlanTitlePrefix());
    if (snowArea) title += snow ? u"　積雪時" : u"　雪なし時";
    DrawPageTitle(pages, title, 5, 2.5);
    const LoadState state = StateOf(snow == 1);
    // A result of 1 means the preview has its page and drawing stops at once, on this sheet or at
    // the page end.
    if (Derivation(pages, sums, state).Draw()) return 1;
    // The argument is true only after the first of two sheets, when another one still follows.
    if (pages.End(snowArea && snow == 0)) return 1;
  }
  return 0;
}
