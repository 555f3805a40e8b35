// DrawWalls: the walls of the current plan and storey, each with its body coloured by
// deterioration and retrofit flags, its outline and fitting sign, its clay wall, brace and board
// marks and, in the wall mode, its labels; under them the four-division side bands.
#include <algorithm>

#include "editor/element_tables.h"
#include "elements/element_drawing.h"
#include "elements/side_bands.h"
#include "elements/wall_fittings.h"
#include "elements/wall_frame.h"
#include "elements/wall_labels.h"
#include "model/catalogue_tables.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"

namespace {

// The brace colour class by brace item and end fixing (くぎ打, 1.5, 2.0, 規定).
constexpr int kBraceColourClass[11][4] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, {3, 2, 2, 2},     {5, 5, 4, 4},
    {7, 7, 7, 6}, {8, 8, 8, 8}, {9, 9, 9, 9}, {10, 10, 10, 10}, {10, 10, 10, 10}};

constexpr int kUnknown = 1;  // 不明 in every element list

// A wall whose brace, clay wall and both boards are all unknown gets the unknown colour before its
// deterioration or retrofit flags are looked at.
plat::Color BodyColour(const WallRecord& w, const WallResult& result) {
  if (w.brace == kUnknown && w.clayWall == kUnknown && w.boardLeft == kUnknown &&
      w.boardRight == kUnknown)
    return gBoardColours[kUnknown];
  const bool changed = result.RetrofitChangeFlags != 0;
  int marks = gShowRetrofitPlaces == 1 && changed ? 1 : 0;
  // Each of the four low caution bits adds one mark, but only in a plan other than 0 and only when
  // the result has some retrofit change.
  if (changed && gCurrentPlan != 0 && gShowRetrofitCaution == 1)
    for (int bit = 0; bit < 4; ++bit) marks += (result.RetrofitCautionFlags >> bit) & 1;
  // The colours come in threes, one per deterioration, with a further three for each mark:
  // deterioration 1 with 2 marks gives 1 + 3 * 2 = 7. Marks reach 1 + 4 = 5, so the highest index
  // is 2 + 15 = 17.
  return gDeteriorationColours[std::clamp(w.deterioration, 0, 2) + 3 * marks];
}

void FillWith(plat::Canvas& canvas, plat::Color colour, int penWidth) {
  SetSolidPen(canvas, colour, penWidth);
  canvas.brush.SetColor(colour);
  canvas.brush.SetStyle(plat::BrushStyle::Solid);
}

void DrawBrace(plat::Canvas& canvas, const WallRecord& w, const WallFrame& f) {
  // Items 0 and 1 have no sign, and the upper limit keeps the item inside the 11 rows of
  // kBraceColourClass.
  if (w.brace < 2 || w.brace > 10) return;
  const int end = std::clamp(w.braceEnd, 0, 3);
  // The table gives a colour class, not a colour: item 5 with end 2 reads class 4, while end 0
  // reads class 5.
  FillWith(canvas, gBraceColours[kBraceColourClass[w.brace][end]], 1);
  const Vec U = f.U, N = f.N;
  if (w.brace <= 8 && w.braceDirection == BraceOneWay) {
    // One way is a single wedge, wide at E2 and pointed at E1; crossed braces are two wedges whose
    // points meet at M.
    FillPolygon(canvas, {f.E2 + 0.75 * U - 0.75 * N, f.E1 - 0.75 * U, f.E2 + 0.75 * U + 0.75 * N});
  } else if (w.brace <= 8) {
    FillPolygon(canvas, {f.E1 + 0.75 * U - 0.75 * N, f.M, f.E1 + 0.75 * U + 0.75 * N});
    FillPolygon(canvas, {f.E2 - 0.75 * U + 0.75 * N, f.M, f.E2 - 0.75 * U - 0.75 * N});
  } else if (w.brace == 9) {
    // A knee brace with its post: a square at each end and a wedge reaching to the middles.
    for (int end1 = 0; end1 < 2; ++end1) {
      const Vec p = end1 == 0 ? f.P1 : f.P2, e = end1 == 0 ? f.E1 : f.E2;
      // Points from the end at hand into the wall, so the same offsets, 0.75 to 2.25, serve both
      // ends.
      const Vec u = end1 == 0 ? U : -U;
      FillPolygon(canvas, {p + 0.75 * u - 0.75 * N, p + 2.25 * u - 0.75 * N,
                           p + 2.25 * u + 0.75 * N, p + 0.75 * u + 0.75 * N});
      const plat::Point wedge[3] = {Truncated(e - 0.75 * N), ToPixel(p + 2.25 * u),
                                    Truncated(e + 0.75 * N)};
      canvas.Polygon(wedge, 3);
    }
  } else {
    // Each wedge has its base by E1 or E2 and its point by P1 or P2.
    FillPolygon(canvas, {f.E1 - 0.75 * U - 0.75 * N, f.P1 + 0.75 * U, f.E1 - 0.75 * U + 0.75 * N});
    FillPolygon(canvas, {f.E2 + 0.75 * U - 0.75 * N, f.P2 - 0.75 * U, f.E2 + 0.75 * U + 0.75 * N});
  }
}

void DrawBoard(plat::Canvas& canvas, int row, double side, const WallFrame& f) {
  // Rows 0 and 1 draw no line, and a row past the table must not index gBoardElements.
  if (row < 2 || row >= kBoardRows) return;
  const WallElementRecord& board = gBoardElements[row];
  const double strength = CountedSize(board.baseStrength);
  // The limits are exclusive: a strength of exactly 5.0 draws with width 2, and exactly 3.0 with
  // width 1.
  const int width = strength > 5.0 ? 3 : strength > 3.0 ? 2 : 1;
  SetSolidPen(canvas, gBoardColours[row], width);
  const double k = board.mounting == 2 ? 0.7 : 1.3;  // 真壁 boards sit closer to the axis
  Stroke(canvas, f.P1 + (side * k) * f.b, f.P2 + (side * k) * f.b);
}

// Later steps paint over earlier ones, so the body goes first and the labels last.
void DrawWall(plat::Canvas& canvas, const WallRecord& w, const WallResult& result,
              const WallResultExtra& extra) {
  WallFrame f;
  if (!MakeWallFrame(w, f)) return;
  // A solid wall can still carry a fitting number in its record; it is ignored here.
  const int fitting = w.opening == WallSolid ? 0 : w.fitting;
  const int interior = result.wallTypeCode >= 8 ? 1 : 0;
  // Opening 2 with a type code of 8 or more and strength counted gives 2 + 4 = 6; the clamps keep
  // the index within 0 to 15.
  const int outlineIndex =
      std::clamp(w.opening, 0, 3) + 4 * interior + 8 * std::clamp(w.noStrength, 0, 1);
  const plat::Color outline = gWallOutlineColours[outlineIndex];
  const plat::Color symbol = gWallSymbolColours[std::clamp(result.wallTypeCode, 0, 15)];

  FillWith(canvas, BodyColour(w, result), 2);
  FillPolygon(canvas, {f.P1 + f.U + f.N, f.P2 - f.U + f.N, f.P2 - f.U - f.N, f.P1 + f.U - f.N});
  DrawWallFitting(canvas, f, fitting, w.opening, outline, symbol);
  if (w.clayWall >= 2 && w.clayWall <= 5) {
    // Item 5 gives the full f.l and item 2 two fifths of it, cut to whole pixels.
    SetSolidPen(canvas, gClayWallColour, static_cast<int>(w.clayWall * f.l / 5));
    Stroke(canvas, f.P1 + f.U, f.P2 - f.U);
  }
  DrawBrace(canvas, w, f);
  DrawBoard(canvas, w.boardLeft, -1, f);
  DrawBoard(canvas, w.boardRight, 1, f);
  DrawWallLabels(canvas, w, result, extra, f);
}

}  // namespace

void DrawWalls(plat::Canvas& canvas) {
  const int plan = gCurrentPlan, floor = gCurrentFloor;
  if (gOtherElementsBasis == 1) DrawSideBands(canvas);
  const int count = RecordsInUse<kMaxWalls>(gWallCount[plan][floor]);
  // A wall's result and extra result sit at the wall's own index, so the three arrays must stay in
  // step.
  for (int i = 0; i < count; ++i)
    DrawWall(canvas, gWalls[plan][floor][i], gWallResults[plan][floor][i],
             gWallResultsExtra[plan][floor][i]);
}
