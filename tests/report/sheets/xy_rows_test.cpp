// Every row of the calculation sheets that prints a value of X and a value of Y, the snow rows
// included, with the house's results made to differ between X and Y and between the states
// without and with snow: each value stands under its own heading.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "calc/strength/house_builder.h"
#include "calc/strength/wall_weights.h"
#include "model/grid.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "report/report_sections.h"
#include "sheet_pages.h"

namespace {

using plat::FormatW;

using testhouse::kBoardP1;
constexpr int kStoreys = 2;

// Gives the values of tables, one table after another, so that a cell differs by a whole number
// at least from the same cell of every other table given: a table of X and its table of Y, and
// their snow twins, differ in every cell, also where a sheet prints whole numbers. The values stay
// below 802, inside every printed field and the ratios a sheet cuts at 999.999.
class Stamp {
 public:
  template <class... T>
  Stamp& operator()(T&... tables) {
    (Table(tables), ...);
    return *this;
  }

 private:
  template <class T>
  void Table(T& table) {
    static_assert(std::is_same_v<std::remove_all_extents_t<T>, double>);
    double* v = reinterpret_cast<double*>(&table);
    for (std::size_t i = 0; i < sizeof(T) / sizeof(double); ++i)
      v[i] = 1.25 + static_cast<double>((table_ * 37 + i) % 800);
    ++table_;
  }
  std::size_t table_ = 0;
};

// A two-storey house with snow, the walls of each storey one along X (on line Y10) and one along
// Y (on line X0), columns at the corners, a floor and a roof; its results are then given values
// of their own.
void BuildHouse() {
  testhouse::HouseBuilder h(kStoreys);
  const auto p1 = [](WallRecord& w) { w.boardLeft = kBoardP1; };
  gSnowFactor = 0.312;
  gBalanceMethod = BalanceFourDivision;
  gEvaluationMethod = 1;  // the columns' own strengths are listed
  for (int f = 0; f < kStoreys; ++f) {
    h.Rect(f, 0, 6, 6, 10, f == 0 ? 0 : 3);
    for (const auto& [x, y] : {std::pair{0, 6}, {6, 6}, {0, 10}, {6, 10}}) h.Column(f, x, y);
    h.Wall(f, 0, 10, 6, 10, p1).Wall(f, 0, 6, 0, 10, p1);
  }
  h.Recompute();

  Stamp stamp;
  for (int f = 0; f < kStoreys; ++f) {
    for (int i = 0; i < gWallCount[0][f]; ++i) {
      WallResult& r = gWallResults[0][f][i];
      WallResultExtra& e = gWallResultsExtra[0][f][i];
      stamp(r.strengthX, r.strengthY, e.snowStrengthX, e.snowStrengthY);
      stamp(r.stiffnessX, r.stiffnessY, e.snowStiffnessX, e.snowStiffnessY);
      stamp(r.offsetY1, r.offsetX1, e.offsetY1, e.offsetX1);
      stamp(r.momentX1, r.momentY1, e.snowMomentX1, e.snowMomentY1);
      stamp(r.torsionArmY1, r.torsionArmX1, e.snowTorsionArmY1, e.snowTorsionArmX1);
      stamp(r.torsionX1, r.torsionY1, e.snowTorsionX1, e.snowTorsionY1);
      stamp(r.multiplierLengthX, r.multiplierLengthY);
    }
    for (int i = 0; i < gColumnCount[0][f]; ++i) {
      ColumnResult& c = gColumnResults[0][f][i];
      ColumnAxialResult& a = gColumnAxialResults[0][f][i];
      stamp(c.A1X, c.A1Y, c.Pw1X, c.Pw1Y, c.NX, c.NY, a.NXSnow, a.NYSnow);
      stamp(c.A2X, c.A2Y, c.UpperA1X, c.UpperA1Y);
      stamp(c.ColumnStrengthX, c.ColumnStrengthY, c.ColumnStiffnessX, c.ColumnStiffnessY);
    }
  }
  stamp(gWallTotals37, gWallTotals38, gWallTotals39, gWallTotals40);  // strength
  stamp(gWallTotals03, gWallTotals04, gWallTotals09, gWallTotals10);  // stiffness
  stamp(gWallTotals06, gWallTotals05, gWallTotals12, gWallTotals11);  // moments
  stamp(gWallTotals02, gWallTotals01, gWallTotals08, gWallTotals07);  // centres of rigidity
  stamp(gWallTotals24, gWallTotals23, gWallTotals30, gWallTotals29);  // eccentricities
  stamp(gWallTotals14, gWallTotals13, gWallTotals17, gWallTotals16);  // torsion moments
  stamp(gWallTotals19, gWallTotals20, gWallTotals25, gWallTotals26);  // elastic radii
  stamp(gWallTotals21, gWallTotals22, gWallTotals27, gWallTotals28);  // eccentricity ratios
  stamp(gWallTotals33, gWallTotals34, gWallTotals35, gWallTotals36);  // Fep
  stamp(gWallTotals31, gWallTotals32);                                // Fef
  stamp(gWallTotals41, gWallTotals42, gWallTotals43, gWallTotals44);  // wall quantities
  stamp(gWallTotals53, gWallTotals55, gWallTotals54, gWallTotals56);  // region quantities
  stamp(gWallTotals59, gWallTotals61, gWallTotals60, gWallTotals62, gWallTotals63, gWallTotals64);
  stamp(gScoreTable01, gScoreTable02, gScoreTable07, gScoreTable08);  // rs
  stamp(gScoreTable13, gScoreTable14, gScoreTable15, gScoreTable16);  // mean rs
  stamp(gScoreTable03, gScoreTable04, gScoreTable09, gScoreTable10);  // Rs
  stamp(gScoreTable05, gScoreTable06, gScoreTable11, gScoreTable12);  // Fsr
  stamp(gScoreTable17, gScoreTable18, gScoreTable22, gScoreTable23);  // retained strength
  stamp(gScoreTable20, gScoreTable21, gScoreTable25, gScoreTable26);  // scores
  stamp(gFloorRigidity00, gFloorRigidity01, gFloorRigidity02, gFloorRigidity03);
  stamp(gStoreyLoad03, gStoreyLoad04);  // the other elements' share of Qr
  stamp(gStoreyLoad31, gStoreyLoad41);  // Qr
  // The four regions: ａ and ｂ lie across X, イ and ロ across Y.
  stamp(gStoreyLoad53, gStoreyLoad55, gStoreyLoad54, gStoreyLoad56);  // areas
  stamp(gComputedRegionAreas[0], gComputedRegionAreas[2], gComputedRegionAreas[1],
        gComputedRegionAreas[3]);  // the same areas, as the wall quantity reads them
  stamp(gStoreyLoad06, gStoreyLoad08, gStoreyLoad07, gStoreyLoad09);  // Qy
  stamp(gStoreyLoad32, gStoreyLoad34, gStoreyLoad42, gStoreyLoad44);  // Qs ａ, イ
  stamp(gStoreyLoad33, gStoreyLoad35, gStoreyLoad43, gStoreyLoad45);  // Qs ｂ, ロ
  stamp(gStoreyLoad13, gStoreyLoad15, gStoreyLoad14, gStoreyLoad16);  // wall coefficients
  stamp(gStoreyLoad37, gStoreyLoad39, gStoreyLoad38, gStoreyLoad40);  // required quantities
  stamp(gStoreyLoad82, gStoreyLoad83, gGravityCentreX, gGravityCentreY);
  stamp(gElementLoad20, gElementLoad21, gElementLoad22, gElementLoad23);  // centroids, moments
  stamp(gFloorStrip31, gFloorStrip32);                                // shear of an axis
  stamp(gFloorStrip27, gFloorStrip29, gFloorStrip28, gFloorStrip30);  // floor multipliers
  stamp(gFloorStrip25, gFloorStrip26);                                // areas between axes
  // Required strengths summed from either side, and their ratios.
  stamp(gFloorStrip01, gFloorStrip05, gFloorStrip02, gFloorStrip06);
  stamp(gFloorStrip03, gFloorStrip07, gFloorStrip04, gFloorStrip08);
  stamp(gFloorCheck09, gFloorCheck13, gFloorCheck10, gFloorCheck14);
  stamp(gFloorCheck11, gFloorCheck15, gFloorCheck12, gFloorCheck16);
}

// How the cells after the label of a score or judgement row are formatted: decimals, the storey
// drift "1/n" or a whole number; the first cell of Y stands one place further on.
struct CellFormats {
  const char16_t *cell, *firstY;
};
constexpr CellFormats kDecimals = {u" %10.3f", u"  %10.3f"};
constexpr CellFormats kDrifts = {u"     1/%4.0f", u"      1/%4.0f"};
constexpr CellFormats kWholes = {u"       %4.0f", u"        %4.0f"};

// A row of the score and judgement tables of a two-storey house: the label with X of １階, X of
// ２階, then Y of １階 and ２階.
std::u16string StoreyRow(const char16_t* label, double x1, double x2, double y1, double y2,
                         CellFormats cells = kDecimals) {
  return FormatW(label, x1) + FormatW(cells.cell, x2) + FormatW(cells.firstY, y1) +
         FormatW(cells.cell, y2);
}
template <class T>
std::u16string StoreyRow(const char16_t* label, const T& x, const T& y) {
  const auto at = [](const T& t, int s) {
    if constexpr (std::rank_v<T> == 3) return t[0][s][0];
    else return t[0][s];
  };
  return StoreyRow(label, at(x, 0), at(x, 1), at(y, 0), at(y, 1));
}

const WallResult& Wall(int f, int i) { return gWallResults[0][f][i]; }
const WallResultExtra& Extra(int f, int i) { return gWallResultsExtra[0][f][i]; }
constexpr int kWallX = 0, kWallY = 1;  // the walls along X and along Y of each storey

// A piece of a row: a line that begins with `start` holds `text`, whose parts between kThen
// follow one another in the line, each after the blanks its sheet puts between them.
constexpr char16_t kThen[] = u"…";
struct Piece {
  std::u16string start, text;
};
using Pieces = std::vector<Piece>;

// A row of a sheet: its section, the settings it is drawn under, and for every storey (or every
// wall, column or axis it is drawn for) the pieces that set each of its values under its heading.
struct XYRow {
  const char* name;
  int section;
  std::function<Pieces()> pieces;
  std::function<void()> settings = [] {};
};

// The pieces of every storey.
Pieces EachStorey(const std::function<Piece(int)>& piece) {
  Pieces pieces;
  for (int f = 0; f < kStoreys; ++f) pieces.push_back(piece(f));
  return pieces;
}
// The pieces of every column of every storey.
Pieces EachColumn(const std::function<Piece(const ColumnRecord&, const ColumnResult&,
                                            const ColumnAxialResult&)>& piece) {
  Pieces pieces;
  for (int f = 0; f < kStoreys; ++f)
    for (int i = 0; i < gColumnCount[0][f]; ++i)
      pieces.push_back(piece(gColumns[0][f][i], gColumnResults[0][f][i], gColumnAxialResults[0][f][i]));
  return pieces;
}
// The pieces of the walls of each storey along one direction (its wall, the wall's results).
Pieces EachWall(bool alongX, const std::function<Piece(const WallResult&, const WallResultExtra&)>& piece) {
  return EachStorey([alongX, &piece](int f) {
    const int i = alongX ? kWallX : kWallY;
    return piece(gWallResults[0][f][i], gWallResultsExtra[0][f][i]);
  });
}
// The pieces of the axes of one direction of every storey: the X direction's axes are the Y lines
// of the storey's extent.
Pieces EachAxis(bool alongX, const std::function<Piece(int, int)>& piece) {
  Pieces pieces;
  for (int f = 0; f < kStoreys; ++f) {
    const int first = gPlanExtents[alongX ? kExtentMinY : kExtentMinX][0][f];
    const int last = gPlanExtents[alongX ? kExtentMaxY : kExtentMaxX][0][f];
    for (int j = first; j <= last; ++j) pieces.push_back(piece(f, j));
  }
  return pieces;
}
// A storey's value of a table by storey and case or state: the one the sheets print.
template <class T>
double Case0(const T& t, int f) { return t[0][f][0]; }

// The corner labels of a storey's first roof or floor area: the lower left (the smaller X line,
// the larger Y line) and the upper right.
Piece AreaCorners(int f) {
  const RoofFloorRectRecord& r = gRoofFloorRects[0][f][0];
  const auto label = [](const char16_t* text) { return FormatW(u"%-6s", text); };
  return {u" 1   ", label(gGridLabelX[std::min(r.x1, r.x2)]) + kThen + label(gGridLabelY[std::max(r.y1, r.y2)]) +
                         kThen + label(gGridLabelX[std::max(r.x1, r.x2)]) + kThen +
                         label(gGridLabelY[std::min(r.y1, r.y2)])};
}

void PreciseMethod() { gDiagnosisMethod = MethodPrecise1; }
void CityPreciseMethod() { gDiagnosisMethod = MethodPrecise1, gOperatingMode = OperatingModeCity; }
void CityMode() { gOperatingMode = OperatingModeCity; }
void ForcesMethod() { gColumnHardwareMethod = 1; }

std::vector<XYRow> Rows() {
  std::vector<XYRow> rows = {
      // 必要耐力: the storey sheet's region areas.
      {"region areas of a storey", kSectionRequiredStrength,
       [] {
         return EachStorey([](int f) {
           return Piece{u"　　　　", FormatW(u"%8.3f  %8.3f  　　　　%8.3f  %8.3f", gStoreyLoad53[0][f],
                                           gStoreyLoad54[0][f], gStoreyLoad55[0][f], gStoreyLoad56[0][f])};
         });
       }},
      {"region areas of a storey", kSectionWallQuantity,
       [] {
         return EachStorey([](int f) {
           return Piece{u"　　　　", FormatW(u"%8.3f  %8.3f  　　　　%8.3f  %8.3f", gStoreyLoad53[0][f],
                                           gStoreyLoad54[0][f], gStoreyLoad55[0][f], gStoreyLoad56[0][f])};
         });
       }},
      // The corners of an area, lower left and upper right, each by its X and Y line.
      {"corners of an area", kSectionRequiredStrength, [] { return EachStorey(AreaCorners); }},
      {"corners of an area", kSectionWallQuantity, [] { return EachStorey(AreaCorners); }},
      {"corners of an area", kSectionGravity, [] { return EachStorey(AreaCorners); }},
      // 壁耐力剛性: the walls' rows, the columns' own strengths, the totals, in both states.
      {"wall along X", kSectionWallStrength,
       [] {
         Pieces p = EachWall(true, [](const WallResult& r, const WallResultExtra&) {
           return Piece{u" Ｘ ", FormatW(u"%6.3f %5.0f", r.strengthX[0], r.stiffnessX[0])};
         });
         for (const Piece& snow : EachWall(true, [](const WallResult&, const WallResultExtra& e) {
                return Piece{u" Ｘ ", FormatW(u"%6.3f %5.0f", e.snowStrengthX[0], e.snowStiffnessX[0])};
              }))
           p.push_back(snow);
         return p;
       }},
      {"wall along Y", kSectionWallStrength,
       [] {
         Pieces p = EachWall(false, [](const WallResult& r, const WallResultExtra&) {
           return Piece{u" Ｙ ", FormatW(u"%6.3f %5.0f", r.strengthY[0], r.stiffnessY[0])};
         });
         for (const Piece& snow : EachWall(false, [](const WallResult&, const WallResultExtra& e) {
                return Piece{u" Ｙ ", FormatW(u"%6.3f %5.0f", e.snowStrengthY[0], e.snowStiffnessY[0])};
              }))
           p.push_back(snow);
         return p;
       }},
      {"column strengths", kSectionWallStrength,
       [] {
         Pieces p = EachColumn([](const ColumnRecord& c, const ColumnResult& r, const ColumnAxialResult&) {
           return Piece{FormatW(u" Ｘ      %-6s %-6s", gGridLabelY[c.y], gGridLabelX[c.x]),
                        FormatW(u"%-5.2f%5.0f", r.ColumnStrengthX, r.ColumnStiffnessX)};
         });
         for (const Piece& y : EachColumn([](const ColumnRecord& c, const ColumnResult& r, const ColumnAxialResult&) {
                return Piece{FormatW(u" Ｙ      %-6s %-6s", gGridLabelX[c.x], gGridLabelY[c.y]),
                             FormatW(u"%-5.2f%5.0f", r.ColumnStrengthY, r.ColumnStiffnessY)};
              }))
           p.push_back(y);
         return p;
       }},
      {"direction totals of the walls", kSectionWallStrength,
       [] {
         Pieces p;
         for (int f = 0; f < kStoreys; ++f) {
           p.push_back({u"", FormatW(u"Ｘ方向　計= %7.3f %5.0f", Case0(gWallTotals37, f), Case0(gWallTotals03, f))});
           p.push_back({u"", FormatW(u"Ｙ方向　計= %7.3f %5.0f", Case0(gWallTotals38, f), Case0(gWallTotals04, f))});
           p.push_back({u"", FormatW(u"Ｘ方向　計= %7.3f %5.0f", Case0(gWallTotals39, f), Case0(gWallTotals09, f))});
           p.push_back({u"", FormatW(u"Ｙ方向　計= %7.3f %5.0f", Case0(gWallTotals40, f), Case0(gWallTotals10, f))});
         }
         return p;
       }},
      {"closing totals of the walls", kSectionWallStrength,
       [] {
         Pieces p;
         for (int f = 0; f < kStoreys; ++f) {
           p.push_back({u"　  Ｘ方向耐力計", FormatW(u"Ｘ方向耐力計＝ %8.3f      Ｙ方向耐力計＝ %8.3f　  Ｘ方向剛性計＝ %8.3f      Ｙ方向剛性計＝ %8.3f",
                                                    Case0(gWallTotals37, f), Case0(gWallTotals38, f),
                                                    Case0(gWallTotals03, f), Case0(gWallTotals04, f))});
           p.push_back({u"　  Ｘ方向耐力計", FormatW(u"Ｘ方向耐力計＝ %8.3f      Ｙ方向耐力計＝ %8.3f　  Ｘ方向剛性計＝ %8.3f      Ｙ方向剛性計＝ %8.3f",
                                                    Case0(gWallTotals39, f), Case0(gWallTotals40, f),
                                                    Case0(gWallTotals09, f), Case0(gWallTotals10, f))});
         }
         return p;
       }},
      // 剛心･偏心率: a line's row in each direction, the totals and the torsion, in both states.
      {"rigidity rows", kSectionRigidity,
       [] {
         Pieces p;
         const auto row = [&p](const char16_t* direction, const char16_t* label, double l, double d,
                               double ld, double dc, double ldd) {
           p.push_back({direction, FormatW(u"%-6s %10.3f  %8.3f %10.3f                                   %8.3f %10.3f",
                                           label, l, d, ld, dc, ldd)});
         };
         for (int f = 0; f < kStoreys; ++f) {
           const WallResult &x = Wall(f, kWallX), &y = Wall(f, kWallY);
           const WallResultExtra &sx = Extra(f, kWallX), &sy = Extra(f, kWallY);
           const WallRecord &wx = gWalls[0][f][kWallX], &wy = gWalls[0][f][kWallY];
           row(u" Ｘ   ", gGridLabelY[wx.y1], x.stiffnessX[0], x.offsetY1[0], x.momentX1[0], x.torsionArmY1[0], x.torsionX1[0]);
           row(u" Ｙ   ", gGridLabelX[wy.x1], y.stiffnessY[0], y.offsetX1[0], y.momentY1[0], y.torsionArmX1[0], y.torsionY1[0]);
           row(u" Ｘ   ", gGridLabelY[wx.y1], sx.snowStiffnessX[0], sx.offsetY1[0], sx.snowMomentX1[0], sx.snowTorsionArmY1[0], sx.snowTorsionX1[0]);
           row(u" Ｙ   ", gGridLabelX[wy.x1], sy.snowStiffnessY[0], sy.offsetX1[0], sy.snowMomentY1[0], sy.snowTorsionArmX1[0], sy.snowTorsionY1[0]);
         }
         return p;
       }},
      {"rigidity totals", kSectionRigidity,
       [] {
         Pieces p;
         for (int f = 0; f < kStoreys; ++f) {
           for (const bool snow : {false, true}) {
             const auto v = [f, snow](const StoreyStateValues& plain, const StoreyStateValues& s) {
               return Case0(snow ? s : plain, f);
             };
             p.push_back({u"    計  ΣLx=", FormatW(u"%10.3f     ΣLxY=%10.3f      Ys=%7.3f    ey=%7.3f          Iy=%11.3f",
                                                  v(gWallTotals03, gWallTotals09), v(gWallTotals06, gWallTotals12),
                                                  v(gWallTotals02, gWallTotals08), v(gWallTotals24, gWallTotals30),
                                                  v(gWallTotals14, gWallTotals17))});
             p.push_back({u"    計  ΣLy=", FormatW(u"%10.3f     ΣLyX=%10.3f      Xs=%7.3f    ex=%7.3f          Ix=%11.3f",
                                                  v(gWallTotals04, gWallTotals10), v(gWallTotals05, gWallTotals11),
                                                  v(gWallTotals01, gWallTotals07), v(gWallTotals23, gWallTotals29),
                                                  v(gWallTotals13, gWallTotals16))});
             p.push_back({u"ねじり剛性", FormatW(u"rex=(Kr/ΣLx)**1/2=%6.3f   偏心率 Rex=(ey/rex)=%6.3f   Fep=%6.3f",
                                                v(gWallTotals19, gWallTotals25), v(gWallTotals21, gWallTotals27),
                                                v(gWallTotals33, gWallTotals35))});
             p.push_back({u"                                   rey=", FormatW(u"rey=(Kr/ΣLy)**1/2=%6.3f   偏心率 Rey=(ex/rey)=%6.3f   Fep=%6.3f",
                                                v(gWallTotals20, gWallTotals26), v(gWallTotals22, gWallTotals28),
                                                v(gWallTotals34, gWallTotals36))});
           }
         }
         return p;
       },
       CityMode},
      // 重心: the storeys' moments about X and Y, and the centre.
      {"gravity", kSectionGravity,
       [] {
         Pieces p;
         for (int f = 0; f < kStoreys; ++f) {
           p.push_back({FormatW(u"       %2i階", f + 1),
                        FormatW(u"Σ面積*係数*位置(X)=%8.3f　Σ面積*係数*位置(Y)=%8.3f", gStoreyLoad82[0][f], gStoreyLoad83[0][f])});
           p.push_back({u" 1   ", FormatW(u"%8.3f  %8.3f  %8.3f  %8.3f", gElementLoad20[0][f][0], gElementLoad22[0][f][0],
                                          gElementLoad21[0][f][0], gElementLoad23[0][f][0])});
           p.push_back({u"　計", FormatW(u"%8.3f            %8.3f            %8.3f", gStoreyLoad79[0][f],
                                         gStoreyLoad82[0][f], gStoreyLoad83[0][f])});
           // The operands are the sums the calculation divided; the quotients are the centres the
           // test gave each direction.
           const GravityCentreSums sums = GravityCentreSumsOf(0, f);
           p.push_back({u"           Xg=", FormatW(u"Xg= %8.3f ／ %8.3f =%8.3f   Yg= %8.3f ／ %8.3f =%8.3f", sums.x,
                                                   sums.weight, gGravityCentreX[0][f], sums.y, sums.weight,
                                                   gGravityCentreY[0][f])});
         }
         return p;
       }},
      // 柱Ｎ値: a column's own terms, its values and their snow twins, and the terms from above.
      {"column N values", kSectionNValue,
       [] {
         Pieces p = EachColumn([](const ColumnRecord& c, const ColumnResult& r, const ColumnAxialResult&) {
           return Piece{u"", FormatW(u"%-5s %-5s %8.3f%8.3f %6.3f", gGridLabelX[c.x], gGridLabelY[c.y], r.A1X, r.A1Y, r.CoefB1)};
         });
         for (const Piece& more : EachColumn([](const ColumnRecord& c, const ColumnResult& r, const ColumnAxialResult&) {
                return Piece{u"", FormatW(u"  %6.3f %8.3f%8.3f ", r.CoefL, r.NX, r.NY)};
              }))
           p.push_back(more);
         for (const Piece& snow : EachColumn([](const ColumnRecord&, const ColumnResult&, const ColumnAxialResult& a) {
                return Piece{u"", FormatW(u"( %6.3f %8.3f%8.3f ", a.CoefLSnow, a.NXSnow, a.NYSnow)};
              }))
           p.push_back(snow);
         return p;
       }},
      {"column pull-out forces", kSectionNValue,
       [] {
         return EachColumn([](const ColumnRecord& c, const ColumnResult& r, const ColumnAxialResult&) {
           return Piece{u"", FormatW(u"%-5s %-5s %8.3f%8.3f %6.3f", gGridLabelX[c.x], gGridLabelY[c.y], r.Pw1X, r.Pw1Y, r.CoefB1)};
         });
       },
       ForcesMethod},
      {"terms from the storey above", kSectionNValue,
       [] {
         Pieces p;
         for (int i = 0; i < gColumnCount[0][0]; ++i) {
           const ColumnResult& r = gColumnResults[0][0][i];
           if (r.UpperCount < 1) continue;
           p.push_back({u"", FormatW(u"%8.3f%8.3f", r.UpperA1X[0], r.UpperA1Y[0])});
           p.push_back({u"", FormatW(u" %8.3f%8.3f %6.3f", r.A2X[0], r.A2Y[0], r.CoefB2[0])});
         }
         return p;
       }},
      // 床耐力検定: the axes of each direction and the floors between them.
      {"axes along X", kSectionFloorCheck,
       [] {
         return EachAxis(true, [](int f, int j) {
           return Piece{FormatW(u"%2i  Ｘ  %-5s", f + 1, gGridLabelY[j]),
                        f + 1 < kStoreys ? FormatW(u"%8.3f%8.3f", gFloorStrip31[0][f][j][0], gFloorStrip31[0][f + 1][j][0])
                                         : FormatW(u"%8.3f  ------", gFloorStrip31[0][f][j][0])};
         });
       }},
      {"axes along Y", kSectionFloorCheck,
       [] {
         return EachAxis(false, [](int f, int j) {
           return Piece{FormatW(u"%2i  Ｙ  %-5s", f + 1, gGridLabelX[j]),
                        f + 1 < kStoreys ? FormatW(u"%8.3f%8.3f", gFloorStrip32[0][f][j][0], gFloorStrip32[0][f + 1][j][0])
                                         : FormatW(u"%8.3f  ------", gFloorStrip32[0][f][j][0])};
         });
       }},
      {"floors between axes", kSectionFloorCheck,
       [] {
         Pieces p;
         for (const bool x : {true, false}) {
           const LineValues& area = x ? gFloorStrip25 : gFloorStrip26;
           // Each of the two strength rows: the multiplier, then the required strength and the
           // ratio summed from the lower (X) or left (Y) side and from the other side.
           const struct {
             const LineValues& multiplier;
             const LineStateValues &lower, &upper;
             const LineValues &lowerRatio, &upperRatio;
           } strengths[] = {
               {x ? gFloorStrip27 : gFloorStrip29, x ? gFloorStrip01 : gFloorStrip05,
                x ? gFloorStrip03 : gFloorStrip07, x ? gFloorCheck09 : gFloorCheck13,
                x ? gFloorCheck11 : gFloorCheck15},
               {x ? gFloorStrip28 : gFloorStrip30, x ? gFloorStrip02 : gFloorStrip06,
                x ? gFloorStrip04 : gFloorStrip08, x ? gFloorCheck10 : gFloorCheck14,
                x ? gFloorCheck12 : gFloorCheck16}};
           for (int f = 0; f < kStoreys; ++f) {
             const int first = gPlanExtents[x ? kExtentMinY : kExtentMinX][0][f];
             const int last = gPlanExtents[x ? kExtentMaxY : kExtentMaxX][0][f];
             for (int j = first; j < last; ++j) {
               for (const auto& r : strengths) {
                 const double m = r.multiplier[0][f][j];
                 p.push_back({u" ", FormatW(u" %8.3f  (%6.3f)   %8.3f  %8.3f      %8.3f  %8.3f", m * 1.96, m,
                                            r.lower[0][f][j][0], r.lowerRatio[0][f][j], r.upper[0][f][j][0],
                                            r.upperRatio[0][f][j])});
               }
               p.push_back({u"                              ",
                            FormatW(u"%8.3f  %8.3f", area[0][f][j], area[0][f][j] * gStoreyLoad01[0][f])});
             }
           }
         }
         return p;
       }},
  };

  // 必要耐力: the derivation's regions, without and with snow.
  const struct Region {
    const char16_t* name;
    StoreyValues *area, *perArea, *plain, *snow;
  } regions[] = {{u"Ｘ　 ａ", &gStoreyLoad53, &gStoreyLoad06, &gStoreyLoad32, &gStoreyLoad42},
                 {u"Ｘ　 ｂ", &gStoreyLoad54, &gStoreyLoad07, &gStoreyLoad33, &gStoreyLoad43},
                 {u"Ｙ　 イ", &gStoreyLoad55, &gStoreyLoad08, &gStoreyLoad34, &gStoreyLoad44},
                 {u"Ｙ　 ロ", &gStoreyLoad56, &gStoreyLoad09, &gStoreyLoad35, &gStoreyLoad45}};
  for (const Region& r : regions) {
    rows.push_back({"derivation region", kSectionRequiredStrength, [r] {
                      Pieces p;
                      for (int f = 0; f < kStoreys; ++f) {
                        const std::u16string start =
                            FormatW(u"%2i  ", f + 1) + r.name + FormatW(u"%8.3f　×%8.5f", (*r.area)[0][f], (*r.perArea)[0][f]);
                        p.push_back({start, FormatW(u"　＝　%8.5f", (*r.plain)[0][f])});
                        p.push_back({start, FormatW(u" Z   ＝  %8.5f", (*r.snow)[0][f])});
                      }
                      return p;
                    }});
  }

  // 低減係数･上部構造評点: every row of the tables, without and with snow, by method.
  const struct ScoreRow {
    const char* name;
    const char16_t *label, *snowLabel;
    std::function<double(int f, bool x, bool snow)> value;
    std::function<void()> settings;
    CellFormats cells = kDecimals;
  } scores[] = {
      {"storey drift", u"層間変形角             1/%4.0f", u"層間変形角(積雪時)     1/%4.0f",
       [](int f, bool x, bool s) { return Case0(s ? (x ? gScoreTable07 : gScoreTable08) : (x ? gScoreTable01 : gScoreTable02), f); },
       PreciseMethod, kDrifts},
      {"rs", u"rs    　　　　          %4.0f", u"rs(積雪時)  　          %4.0f",
       [](int f, bool x, bool s) { return Case0(s ? (x ? gScoreTable07 : gScoreTable08) : (x ? gScoreTable01 : gScoreTable02), f); },
       PreciseMethod, kWholes},
      {"Fef", u"床仕様低減係数(Fef)%10.3f", u"床仕様低減係数(Fef)%10.3f",
       [](int f, bool x, bool) { return Case0(x ? gWallTotals31 : gWallTotals32, f); },
       CityPreciseMethod},
      {"other elements", u"無開口壁率による耐力%9.3f", u"無開口壁率による耐力%9.3f",
       [](int f, bool x, bool s) {
         return (s ? gStoreyLoad41 : gStoreyLoad31)[0][f] * (x ? gStoreyLoad03 : gStoreyLoad04)[0][f];
       },
       [] { gEvaluationMethod = 0, gOtherElementsBasis = 1; }},
      {"score", u"評点               %10.3f", u"評点(積雪時)       %10.3f",
       [](int f, bool x, bool s) { return Case0(s ? (x ? gScoreTable25 : gScoreTable26) : (x ? gScoreTable20 : gScoreTable21), f); },
       [] {}},
      {"stiffness", u"剛性    　　       %10.3f", u"剛性(積雪時)       %10.3f",
       [](int f, bool x, bool s) { return Case0(s ? (x ? gWallTotals09 : gWallTotals10) : (x ? gWallTotals03 : gWallTotals04), f); },
       PreciseMethod},
      {"stiffness ratio", u"剛性率(Rs)    　   %10.3f", u"剛性率(Rs)(積雪時) %10.3f",
       [](int f, bool x, bool s) { return Case0(s ? (x ? gScoreTable09 : gScoreTable10) : (x ? gScoreTable03 : gScoreTable04), f); },
       PreciseMethod},
      {"Fsr", u"低減係数(Fsr)    　%10.3f", u"低減係数(Fsr)(積雪時)%8.3f",
       [](int f, bool x, bool s) { return Case0(s ? (x ? gScoreTable11 : gScoreTable12) : (x ? gScoreTable05 : gScoreTable06), f); },
       PreciseMethod},
      {"eccentricity", u"偏心率(Re)         %10.3f", u"偏心率(Re)(積雪時) %10.3f",
       [](int f, bool x, bool s) { return Case0(s ? (x ? gWallTotals27 : gWallTotals28) : (x ? gWallTotals21 : gWallTotals22), f); },
       PreciseMethod},
      {"Fep", u"偏心率低減係数(Fep)%10.3f", u"偏心率低減係数(Fep)%10.3f",
       [](int f, bool x, bool s) { return Case0(s ? (x ? gWallTotals35 : gWallTotals36) : (x ? gWallTotals33 : gWallTotals34), f); },
       CityPreciseMethod},
      {"Fe", u"低減係数(Fe) 　　　%10.3f", u"低減係数(Fe)(積雪時)%9.3f",
       [](int f, bool x, bool s) { return Case0(s ? (x ? gFloorRigidity02 : gFloorRigidity03) : (x ? gFloorRigidity00 : gFloorRigidity01), f); },
       PreciseMethod},
      {"wall strength", u"壁の耐力           %10.3f", u"壁の耐力(積雪時)   %10.3f",
       [](int f, bool x, bool s) { return Case0(s ? (x ? gWallTotals39 : gWallTotals40) : (x ? gWallTotals37 : gWallTotals38), f); },
       [] {}},
      {"strength", u"強さ　　           %10.3f", u"強さ(積雪時)       %10.3f",
       [](int f, bool x, bool s) {
         const double qr = (s ? gStoreyLoad41 : gStoreyLoad31)[0][f];
         return qr * (x ? gStoreyLoad03 : gStoreyLoad04)[0][f] +
                Case0(s ? (x ? gWallTotals39 : gWallTotals40) : (x ? gWallTotals37 : gWallTotals38), f);
       },
       [] {}},
      {"E", u"低減係数Ｅ         %10.3f", u"低減係数Ｅ(積雪時) %10.3f",
       [](int f, bool x, bool s) { return Case0(s ? (x ? gFloorRigidity02 : gFloorRigidity03) : (x ? gFloorRigidity00 : gFloorRigidity01), f); },
       [] {}},
      {"retained strength", u"保有する耐力       %10.3f", u"保有する耐力(積雪時)%9.3f",
       [](int f, bool x, bool s) { return Case0(s ? (x ? gScoreTable22 : gScoreTable23) : (x ? gScoreTable17 : gScoreTable18), f); },
       [] {}},
  };
  for (const ScoreRow& r : scores) {
    rows.push_back({r.name, kSectionScore, [r] {
                      Pieces p;
                      for (const bool snow : {false, true}) {
                        const auto v = [&](int f, bool x) { return r.value(f, x, snow); };
                        const std::u16string label = snow ? r.snowLabel : r.label;
                        p.push_back({label.substr(0, label.find(u'%')),
                                     StoreyRow(label.c_str(), v(0, true), v(1, true), v(0, false),
                                               v(1, false), r.cells)});
                      }
                      return p;
                    },
                    r.settings});
  }

  rows.push_back({"mean rs", kSectionScore, [] {
                    return Pieces{
                        {u"rsの平均 ", FormatW(u"rsの平均                     %4.0f", gScoreTable13[0][0]) +
                                          std::u16string(11, u' ') + FormatW(u"        %4.0f", gScoreTable14[0][0])},
                        {u"rsの平均(積雪時)", FormatW(u"rsの平均(積雪時)             %4.0f", gScoreTable15[0][0]) +
                                                 std::u16string(11, u' ') + FormatW(u"        %4.0f", gScoreTable16[0][0])}};
                  },
                  PreciseMethod});

  // 壁量: the regions' required quantities, the walls' quantities, the totals, the judgement and
  // the four-division tables.
  const struct RequiredRow {
    const char16_t* name;
    StoreyValues *area, *coefficient, *required;
  } required[] = {{u"Ｘ　 ａ", &gComputedRegionAreas[0], &gStoreyLoad13, &gStoreyLoad37},
                  {u"Ｘ　 ｂ", &gComputedRegionAreas[1], &gStoreyLoad14, &gStoreyLoad38},
                  {u"Ｙ　 イ", &gComputedRegionAreas[2], &gStoreyLoad15, &gStoreyLoad39},
                  {u"Ｙ　 ロ", &gComputedRegionAreas[3], &gStoreyLoad16, &gStoreyLoad40}};
  for (const RequiredRow& r : required) {
    rows.push_back({"required quantity of a region", kSectionWallQuantity, [r] {
                      return EachStorey([&r](int f) {
                        return Piece{FormatW(u"%2i  ", f + 1) + r.name,
                                     FormatW(u"%8.3f　×%8.3f　×%8.3f　＝ %8.3f", (*r.area)[0][f],
                                             (*r.coefficient)[0][f], 1.0, (*r.required)[0][f])};
                      });
                    }});
  }
  rows.push_back({"wall quantities", kSectionWallQuantity, [] {
                    Pieces p;
                    for (int f = 0; f < kStoreys; ++f) {
                      p.push_back({u" Ｘ ", FormatW(u"   %-6.3f", Wall(f, kWallX).multiplierLengthX[0])});
                      p.push_back({u" Ｙ ", FormatW(u"   %-6.3f", Wall(f, kWallY).multiplierLengthY[0])});
                      p.push_back({u"", FormatW(u"Ｘ方向　計= %7.3f", gWallTotals41[0][f][0])});
                      p.push_back({u"", FormatW(u"Ｙ方向　計= %7.3f", gWallTotals42[0][f][0])});
                      p.push_back({u"　  Ｘ方向壁量計", FormatW(u"Ｘ方向壁量計＝ %8.3f      Ｙ方向壁量計＝ %8.3f",
                                                                gWallTotals41[0][f][0], gWallTotals42[0][f][0])});
                    }
                    p.push_back({u"存在壁量(ｍ)", StoreyRow(u"%10.3f", gWallTotals41, gWallTotals42)});
                    p.push_back({u"壁量充足率", StoreyRow(u"%10.3f", gWallTotals43, gWallTotals44)});
                    return p;
                  }});
  const struct DivisionRow {
    const char16_t* name;
    StoreyValues *area, *coefficient, *required, *existing, *ratio;
  } divisions[] = {
      {u"Ｘ　　ａ", &gComputedRegionAreas[0], &gStoreyLoad13, &gStoreyLoad37, &gWallTotals53, &gWallTotals59},
      {u"Ｘ　　ｂ", &gComputedRegionAreas[1], &gStoreyLoad14, &gStoreyLoad38, &gWallTotals54, &gWallTotals60},
      {u"Ｙ　　１", &gComputedRegionAreas[2], &gStoreyLoad15, &gStoreyLoad39, &gWallTotals55, &gWallTotals61},
      {u"Ｙ　　２", &gComputedRegionAreas[3], &gStoreyLoad16, &gStoreyLoad40, &gWallTotals56, &gWallTotals62}};
  for (const DivisionRow& d : divisions) {
    rows.push_back({"four-division region", kSectionWallQuantity, [d] {
                      return EachStorey([&d](int f) {
                        return Piece{FormatW(u"%2i   ", f + 1) + d.name,
                                     FormatW(u"%10.3f%10.3f%10.3f%10.3f%10.3f %10.3f", (*d.area)[0][f],
                                             (*d.coefficient)[0][f], 1.0, (*d.required)[0][f],
                                             (*d.existing)[0][f], (*d.ratio)[0][f])};
                      });
                    }});
  }
  return rows;
}

class XYRows : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::StartFromEmptyDocument(); }
  void TearDown() override {
    ClearElementCounts();
    gSnowFactor = 0;
    gOperatingMode = OperatingModeNational;
    gColumnHardwareMethod = 0;
    gSnowCase = 0;
  }
};

// Whether a line holds the parts of a piece's text in their order.
bool Holds(std::u16string_view line, std::u16string_view text) {
  std::size_t at = 0;
  for (std::size_t from = 0;;) {
    const std::size_t then = text.find(kThen[0], from);
    const std::u16string_view part = text.substr(from, then - from);
    at = line.find(part, at);
    if (at == std::u16string_view::npos) return false;
    at += part.size();
    if (then == std::u16string_view::npos) return true;
    from = then + 1;
  }
}

// Whether a page of the section has a line that begins with the piece's start and holds its text.
bool Shows(const std::vector<sheettest::Page>& pages, const Piece& piece) {
  for (const sheettest::Page& page : pages)
    for (const std::u16string& line : page)
      if (line.starts_with(piece.start) && Holds(line, piece.text)) return true;
  return false;
}

// The lines that begin with `start`, to say what a sheet printed instead.
std::string LinesStarting(const std::vector<sheettest::Page>& pages, const std::u16string& start) {
  std::string lines;
  for (const sheettest::Page& page : pages)
    for (const std::u16string& line : page)
      if (line.starts_with(start)) lines += "\n  " + plat::Utf16ToUtf8(line);
  return lines;
}

TEST_F(XYRows, EveryValueOfXAndOfYStandsUnderItsOwnHeading) {
  BuildHouse();
  sheettest::LabelGrid();
  for (const XYRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    const int method = gDiagnosisMethod, mode = gOperatingMode, hardware = gColumnHardwareMethod,
              evaluation = gEvaluationMethod, basis = gOtherElementsBasis;
    row.settings();
    const std::vector<sheettest::Page> pages = sheettest::PreviewPages(row.section);
    const Pieces pieces = row.pieces();
    EXPECT_FALSE(pieces.empty());
    for (const Piece& piece : pieces)
      EXPECT_TRUE(Shows(pages, piece)) << plat::Utf16ToUtf8(piece.start) << " ... "
                                       << plat::Utf16ToUtf8(piece.text) << "; printed:"
                                       << LinesStarting(pages, piece.start);
    gDiagnosisMethod = method, gOperatingMode = mode, gColumnHardwareMethod = hardware;
    gEvaluationMethod = evaluation, gOtherElementsBasis = basis;
  }
}

// The verification cover's table of scores, storey by storey (２階 above １階) and X above Y, in
// the state the main window shows: each score and its product with the deterioration factor
// stand in the row of their storey and direction.
TEST_F(XYRows, TheVerificationCoverPutsEachScoreInTheRowOfItsDirection) {
  BuildHouse();
  for (const int snowCase : {0, 1}) {
    SCOPED_TRACE(snowCase);
    gSnowCase = snowCase;
    plat::Image image(nullptr, "Image");
    SetPreviewImage(kSectionVerificationCover, &image);
    kReportSectionTable[kSectionVerificationCover].draw(kPreviewScale, 1);
    SetPreviewImage(kSectionVerificationCover, nullptr);
    const bool snow = snowCase != 0;
    // The rows from the top: ２階 X, ２階 Y, １階 X, １階 Y.
    int above = -1;
    for (const auto& [f, x] : {std::pair{1, true}, {1, false}, {0, true}, {0, false}}) {
      const double qr = (snow ? gStoreyLoad41 : gStoreyLoad31)[0][f];
      const double w = Case0(snow ? (x ? gWallTotals39 : gWallTotals40) : (x ? gWallTotals37 : gWallTotals38), f);
      const double e = Case0(snow ? (x ? gFloorRigidity02 : gFloorRigidity03) : (x ? gFloorRigidity00 : gFloorRigidity01), f);
      const double score = (qr * (x ? gStoreyLoad03 : gStoreyLoad04)[0][f] + w) * e / qr;
      const std::u16string text = FormatW(u"%7.2f", CutForPrint(score, kCutTwoDecimals));
      int y = -1;
      for (const plat::DisplayOp& op : image.Picture()->ops)
        if (op.kind == plat::DisplayOpKind::Text && op.text == text) y = op.points[0].y;
      ASSERT_GE(y, 0) << plat::Utf16ToUtf8(text) << " storey " << f + 1 << (x ? " X" : " Y");
      EXPECT_GT(y, above) << plat::Utf16ToUtf8(text) << " storey " << f + 1 << (x ? " X" : " Y");
      above = y;
    }
  }
}

// The ground storey of a three-storey house carries the terms of the columns two storeys up too,
// in a block of their own after the block of the storey above.
TEST_F(XYRows, TheTermsFromTwoStoreysUpStandUnderTheirOwnHeadings) {
  testhouse::HouseBuilder h(3);
  for (int f = 0; f < 3; ++f) {
    h.Rect(f, 0, 6, 6, 10, f == 2 ? 3 : 0);
    for (const auto& [x, y] : {std::pair{0, 6}, {6, 6}, {0, 10}, {6, 10}}) h.Column(f, x, y);
  }
  h.Recompute();
  Stamp stamp;
  Pieces pieces;
  for (int i = 0; i < gColumnCount[0][0]; ++i) {
    ColumnResult& c = gColumnResults[0][0][i];
    stamp(c.A2X, c.A2Y, c.UpperA1X, c.UpperA1Y, c.A3X, c.A3Y, c.TopA2X, c.TopA2Y);
    if (c.UpperCount < 1 || c.TopCount < 1) continue;
    pieces.push_back({u"", FormatW(u"%8.3f%8.3f", c.UpperA1X[0], c.UpperA1Y[0]) + kThen +
                               FormatW(u" %8.3f%8.3f %6.3f", c.A2X[0], c.A2Y[0], c.CoefB2[0]) + kThen +
                               FormatW(u"%8.3f%8.3f", c.TopA2X[0], c.TopA2Y[0]) + kThen +
                               FormatW(u" %8.3f%8.3f %6.3f", c.A3X[0], c.A3Y[0], c.CoefB3[0])});
  }
  ASSERT_FALSE(pieces.empty()) << "a column of the ground storey carries columns two storeys up";
  sheettest::LabelGrid();
  const std::vector<sheettest::Page> pages = sheettest::PreviewPages(kSectionNValue);
  for (const Piece& piece : pieces)
    EXPECT_TRUE(Shows(pages, piece)) << plat::Utf16ToUtf8(piece.text);
}

}  // namespace
