// The strength elements of a wall on the plan figure (clay infill, brace triangles, boards on
// either face) and its three labels: retrofit number, element code and value.
#include <string>

#include "calc/strength/calc_support.h"
#include "model/catalogue_tables.h"
#include "model/palette.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"
#include "platform/core/format.h"
#include "report/figure/figure_symbols.h"
#include "report/figure/plan_figure.h"
#include "report/figure/wall_frame.h"

namespace {

// Clay rows above this get no line from DrawWallMarks, though ElementText still writes their
// symbol.
constexpr int kClayRowsDrawn = 5;
constexpr int kBraceWithPost = 9;     // 方杖添柱
constexpr int kBraceWithoutPost = 10;  // 方杖添無

void Triangle(plat::Canvas& canvas, plat::Point a, plat::Point b, plat::Point c) {
  const plat::Point corners[3] = {a, b, c};
  canvas.Polygon(corners, 3);
}

// The brace triangles (or knee-brace posts) of a brace item, its tips towards the wall's ends
// or its middle.
void DrawBrace(plat::Canvas& canvas, int brace, int braceEnd, int braceDirection,
               const WallFrame& fr) {
  const plat::Color colour = gBraceColours[BraceColourClass(brace, braceEnd)];
  canvas.pen = {colour, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
  canvas.brush.SetColor(colour);
  canvas.brush.SetStyle(plat::BrushStyle::Solid);
  // u and n are three quarters of the half width d, along the wall and across it. Most corners
  // below are steps of these from an end, the middle or a quarter point.
  const FigureVec u = (0.75 * fr.d) * fr.along, n = (0.75 * fr.d) * fr.normal;
  // The quarter points of the wall, halfway between each end and the middle.
  const FigureVec aq = 0.5 * (fr.p1 + fr.m), bq = 0.5 * (fr.p2 + fr.m);
  if (brace == kBraceWithPost) {
    const FigureVec post = (3 * 0.75 * fr.d) * fr.along;  // 9/4 d
    // The post runs from 0.75 d to 2.25 d from the end and reaches 0.75 d to either side, so it is
    // a square of 1.5 d.
    const plat::Point square1[4] = {Shifted(fr.p1 + u + n), Shifted(fr.p1 + post + n),
                                    Shifted(fr.p1 + post - n), Shifted(fr.p1 + u - n)};
    const plat::Point square2[4] = {Shifted(fr.p2 - u + n), Shifted(fr.p2 - post + n),
                                    Shifted(fr.p2 - post - n), Shifted(fr.p2 - u - n)};
    canvas.Polygon(square1, 4);
    canvas.Polygon(square2, 4);
    const auto unshifted = [](FigureVec v) { return plat::Point{Units(v.x), Units(v.y)}; };
    // The tip touches the inner side of the post and the base lies at the quarter point. The base
    // corners are converted without the shift that the tip gets.
    Triangle(canvas, Shifted(fr.p1 + post), unshifted(aq + n), unshifted(aq - n));
    Triangle(canvas, Shifted(fr.p2 - post), unshifted(bq + n), unshifted(bq - n));
  } else if (brace == kBraceWithoutPost) {
    Triangle(canvas, Shifted(fr.p1 + u), Shifted(aq - u + n), Shifted(aq - u - n));
    Triangle(canvas, Shifted(fr.p2 - u), Shifted(bq + u + n), Shifted(bq + u - n));
  } else if (braceDirection == BraceCross) {
    // A cross brace gets two triangles that meet with their tips at the middle of the wall.
    Triangle(canvas, Shifted(aq + u + n), Shifted(aq + u - n), Shifted(fr.m));
    Triangle(canvas, Shifted(bq - u + n), Shifted(bq - u - n), Shifted(fr.m));
  } else {
    // Any other direction gives this one triangle. It points towards p1, so the caller decides the
    // side by the order of the frame's ends.
    Triangle(canvas, Shifted(bq + u + n), Shifted(bq + u - n), Shifted(aq - u));
  }
}

// A board line along the whole wall, 1.3 d off the wall line (0.7 d for an inset board) on the
// face `side` (−1 left or upper, +1 right or lower).
void DrawBoard(PlanFigure& f, int row, double side, const WallFrame& fr) {
  const WallElementRecord& board = gBoardElements[row];
  const double strength = CountedSize(board.baseStrength);
  // The limits themselves fall into the thinner class: a strength of exactly 5 gives width 2, and
  // exactly 3 gives width 1.
  const int width = strength > 5 ? 3 : strength > 3 ? 2 : 1;
  f.canvas.pen = {gBoardColours[row], width, plat::PenStyle::Solid, plat::PenMode::Copy};
  const double offset = board.mounting == MountingInset ? 0.7 : 1.3;
  const FigureVec shift = (side * offset * fr.d) * fr.mm;
  f.Line(Shifted(fr.p1 + shift), Shifted(fr.p2 + shift));
}

// The element code: boards, brace with its W and weak mark, clay infill.
std::u16string ElementText(const WallRecord& w) {
  std::u16string text;
  if (w.boardLeft != 0) text += ElementSymbol(gBoardElements, kBoardRows, w.boardLeft);
  bool weak = false;
  // BraceRowOf also sets `weak`, so this has to run before the star is added. Without a brace the
  // flag stays false.
  if (w.brace > 0) text += ElementSymbol(gBraceElements, kBraceRows, BraceRowOf(w.brace, w.braceEnd, weak));
  // Item 1 can have a symbol but gets no W, just as DrawWallMarks draws no triangles for it.
  if (w.brace >= 2 && w.braceDirection == BraceCross) text += u"W";
  if (weak) text += u"*";
  if (w.clayWall != 0) text += ElementSymbol(gClayWallElements, kClayWallRows, w.clayWall);
  if (w.boardRight != 0) text += ElementSymbol(gBoardElements, kBoardRows, w.boardRight);
  return text;
}

}  // namespace

void DrawWallMarks(PlanFigure& f, const WallRecord& w, const WallFrame& fr) {
  if (w.clayWall >= 2 && w.clayWall <= kClayRowsDrawn) {
    // The line thickens with the row, from 0.4 d for row 2 to d for row 5, and stops d short of
    // either end of the wall.
    f.canvas.pen = {gClayWallColour, Units(w.clayWall * fr.d / 5), plat::PenStyle::Solid,
                    plat::PenMode::Copy};
    const FigureVec a = fr.p1 + fr.d * fr.along, b = fr.p2 - fr.d * fr.along;
    f.Line({Units(a.x), Units(a.y)}, {Units(b.x), Units(b.y)});
  }
  if (w.brace >= 2 && w.brace <= kBraceWithoutPost) {
    DrawBrace(f.canvas, w.brace, w.braceEnd, w.braceDirection, fr);
  }
  // The lower bound leaves out codes 0 and 1, which have no line; the upper one keeps DrawBoard
  // inside its tables.
  if (w.boardLeft >= 2 && w.boardLeft < kBoardRows) DrawBoard(f, w.boardLeft, -1, fr);
  if (w.boardRight >= 2 && w.boardRight < kBoardRows) DrawBoard(f, w.boardRight, 1, fr);
}

void DrawWallLabels(PlanFigure& f, const WallRecord& w, int index, const WallFrame& fr) {
  // Under the general method a wall with an opening gets either no labels at all or just its
  // number and value, depending on gOtherElementsBasis.
  const bool generalOpening = gDiagnosisMethod == MethodGeneral && w.opening != WallSolid;
  if (generalOpening && gOtherElementsBasis == 1) return;
  const WallResult& r = gWallResults[f.plan][f.storey][index];
  const std::u16string element = generalOpening ? std::u16string() : ElementText(w);
  const std::u16string number =
      r.RetrofitWallNumber != 0 ? plat::FormatW(u"[%2i]", r.RetrofitWallNumber) : u"";
  // The rigidity figure shows stiffness times length, so 2.5 over a length of 1.82 reads 4.55; the
  // other figures show the reduced strength as it is stored.
  const double value = f.type == FigureRigidity ? r.reducedStiffness[0] * r.effectiveLength
                                                : r.reducedStrength[0];
  // A value of zero or less becomes an empty text, which `place` skips.
  const std::u16string valueText = value > 0 ? plat::FormatW(u"%5.2f", value) : u"";

  f.SetFont(Units(2 * f.u), Units(f.u), EscapementOf(fr.theta));
  f.canvas.font.color = 0x000000;
  f.canvas.brush.SetColor(gPaperColour);
  f.canvas.brush.SetStyle(plat::BrushStyle::Clear);
  const FigureVec mid = 0.5 * (fr.p1 + fr.p2);
  const FigureVec anchor{static_cast<double>(Units(mid.x)), static_cast<double>(Units(mid.y))};
  const auto place = [&f, &fr, anchor](const std::u16string& text, FigureVec offset) {
    if (text.empty()) return;
    // Moving back half the text width along the writing direction centres the label on the wall's
    // middle, also on sloping walls.
    const FigureVec at = anchor + offset - static_cast<double>(f.HalfWidth(text)) * fr.a;
    f.canvas.TextOut(Units(at.x), Units(at.y), text);
  };
  // The font is 2 u high and these two offsets differ by 2 u, so number and element code form two
  // lines on one side of the wall. The value goes to the other side.
  place(number, -(1.5 * fr.d + 4 * f.u) * fr.mm);
  place(element, -(1.5 * fr.d + 2 * f.u) * fr.mm);
  place(valueText, fr.d * fr.mm + FigureVec{5, 5});
}

void DrawBraceSample(plat::Canvas& canvas, int braceItem, int braceEnd, int braceDirection,
                     double x1, double x2, double y, double halfWidth) {
  // The same range as in DrawWallMarks: an item outside 2..10 draws nothing.
  if (braceItem < 2 || braceItem > kBraceWithoutPost) return;
  // Only the members that DrawBrace reads are filled in, for a horizontal wall; the rest stay
  // zero. If DrawBrace comes to use another member, it must be set here too.
  WallFrame fr{};
  fr.p1 = {x1, y};
  fr.p2 = {x2, y};
  fr.d = halfWidth;
  fr.along = {1, 0};
  fr.normal = {0, 1};
  fr.m = 0.5 * (fr.p1 + fr.p2);
  DrawBrace(canvas, braceItem, braceEnd, braceDirection, fr);
}
