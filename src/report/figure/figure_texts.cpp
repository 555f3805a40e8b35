// The room names and other texts with the north arrow, the free lines, and the markers of the
// centres of gravity and rigidity with the range of an eccentricity ratio of 0.15.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "calc/strength/calc_support.h"
#include "model/grid.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/number.h"
#include "report/figure/plan_figure.h"
#include "report/figure/plan_figure_layers.h"

namespace {

constexpr plat::Color kBlack = 0x000000;

std::u16string_view TextOf(const TextRecord& r) {
  // The view points into the record and copies nothing. A text that fills the field without a
  // terminator is taken at full length.
  return std::u16string_view(r.text, std::find(r.text, r.text + kTextLength, u'\0') - r.text);
}

// A circle with a triangle whose tip points `degrees` counter-clockwise from the page's up, and
// 北 beyond the tip.
void DrawNorthArrow(PlanFigure& f, plat::Point centre, std::u16string_view digits) {
  f.SetFont(Units(3 * f.u), Units(1.5 * f.u), 0);
  f.canvas.font.color = kBlack;
  f.canvas.brush.SetColor(gPaperColour);
  f.canvas.brush.SetStyle(plat::BrushStyle::Clear);
  const double degrees = plat::ParseLeadingInt(digits);
  const double r = f.k / 2, cx = centre.x, cy = centre.y;
  double s[3], c[3];
  // The three corners lie on the circle: the tip at the given angle and the two base corners 160
  // degrees to either side, which makes a slender triangle.
  const double angles[3] = {degrees, degrees - 160, degrees + 160};
  for (int i = 0; i < 3; ++i) {
    s[i] = r * std::sin(angles[i] * M_PI / 180);
    c[i] = r * std::cos(angles[i] * M_PI / 180);
  }
  f.canvas.pen = {kBlack, 2, plat::PenStyle::Solid, plat::PenMode::Copy};
  f.canvas.Ellipse(Units(cx - r), Units(cy - r), Units(cx + r), Units(cy + r));
  // Both parts are subtracted because page y grows downwards and the angle runs counter-clockwise:
  // 0 degrees gives a tip straight above the centre, 90 degrees one to its left.
  const plat::Point tip{Units(cx - s[0]), Units(cy - c[0])};
  // Drawn as lines, so the triangle is an outline and not a filled shape.
  f.canvas.MoveTo(tip.x, tip.y);
  f.canvas.LineTo(Units(cx - s[1]), Units(cy - c[1]));
  f.canvas.LineTo(Units(cx - s[2]), Units(cy - c[2]));
  f.canvas.LineTo(tip.x, tip.y);
  const std::u16string_view north = u"北";
  // The character is centred 1.4 radii from the centre in the direction of the tip and stays
  // upright whatever the angle.
  f.canvas.TextOut(Units(cx - f.HalfWidth(north) - 1.4 * s[0]),
                   Units(cy - 1.5 * f.u - 1.4 * c[0]), north);
}

plat::PenStyle StyleOf(int style) {
  switch (style) {
    case LineDotted: return plat::PenStyle::Dot;
    case LineChain: return plat::PenStyle::Dash;
    case LineDashDot: return plat::PenStyle::DashDot;
    case LineDashDotDot: return plat::PenStyle::DashDotDot;
    // Thick lines also end up here; their width is chosen in DrawFigureFreeLines.
    default: return plat::PenStyle::Solid;
  }
}

}  // namespace

void DrawFigureTexts(PlanFigure& f) {
  const int count = CountOf(gTextCount[f.plan][f.storey], kMaxTexts);
  for (int i = 0; i < count; ++i) {
    const TextRecord& r = gTexts[f.plan][f.storey][i];
    const plat::Point c1 = f.GridPoint(r.x1, r.y1), c2 = f.GridPoint(r.x2, r.y2);
    const plat::Point centre{(c1.x + c2.x) / 2, (c1.y + c2.y) / 2};
    const std::u16string_view text = TextOf(r);
    // The first character selects the kind of entry: "*30" is a north arrow turned by 30 degrees,
    // "@" starts a vertical text, and anything else is written as it stands.
    if (text.starts_with(u'*')) {
      DrawNorthArrow(f, centre, text.substr(1));
      continue;
    }
    f.canvas.font.color = kBlack;
    f.canvas.brush.SetStyle(plat::BrushStyle::Clear);
    if (text.starts_with(u'@')) {
      // The escapement is in tenths of a degree, so −900 makes the line run down the page. The @
      // variant of the font turns the characters back, so that they stand upright in the column.
      f.SetFont(Units(3 * f.u), Units(1.5 * f.u), -900, u"@ＭＳ ゴシック");
      const std::u16string_view vertical = text.substr(1);
      // With the line turned, the top of the text faces right. The start therefore lies half a
      // text height to the right of the centre and half the text's length above it.
      f.canvas.TextOut(Units(centre.x + 1.5 * f.u), centre.y - f.HalfWidth(vertical), vertical);
    } else {
      f.SetFont(Units(3 * f.u), Units(1.5 * f.u), 0);
      f.canvas.TextOut(centre.x - f.HalfWidth(text), Units(centre.y - 1.5 * f.u), text);
    }
  }
}

void DrawFigureFreeLines(PlanFigure& f) {
  const int count = CountOf(gFreeLineCount[f.plan][f.storey], kMaxFreeLines);
  for (int i = 0; i < count; ++i) {
    const FreeLineRecord& r = gFreeLines[f.plan][f.storey][i];
    // The mask keeps the 24 colour bits of the stored number and drops what lies above them.
    f.canvas.pen = {static_cast<plat::Color>(r.color) & 0xFFFFFF,
                    r.style == LineThick ? Units(f.u) : 1, StyleOf(r.style), plat::PenMode::Copy};
    const plat::Point a = f.GridPoint(r.x1, r.y1), b = f.GridPoint(r.x2, r.y2);
    // Offsets are scaled by k and added to the grid point: with k = 100, an offset of 0.25 moves
    // the end by 25 units, and a positive y offset moves it down.
    f.Line({Units(a.x + r.offsetX1 * f.k), Units(a.y + r.offsetY1 * f.k)},
           {Units(b.x + r.offsetX2 * f.k), Units(b.y + r.offsetY2 * f.k)});
  }
}

void DrawFigureCentreMarkers(PlanFigure& f) {
  const int p = f.plan, s = f.storey;
  // Both settings must be non-zero before the snow values replace the ordinary ones. The radii
  // below are read from the same tables in either state.
  const bool snow = gSnowFactor != 0 && gSnowCase != 0;
  const double gx = snow ? gElementLoad13[p][s] : gGravityCentreX[p][s];
  const double gy = snow ? gElementLoad14[p][s] : gGravityCentreY[p][s];
  const double rx = snow ? gWallTotals07[p][s][0] : gWallTotals01[p][s][0];
  const double ry = snow ? gWallTotals08[p][s][0] : gWallTotals02[p][s][0];
  const double rex = gWallTotals19[p][s][0], rey = gWallTotals20[p][s][0];
  const double originX = GridXAt(gOriginLineX), originY = GridYAt(gOriginLineY);
  // The centres are measured from the origin lines with y upwards, while grid y grows downwards,
  // so y is subtracted: an origin at 10 and gy = 4 give 6.
  const plat::Point g = f.PointAt(gx + originX, originY - gy);
  const plat::Point r = f.PointAt(rx + originX, originY - ry);
  const double u = f.u;

  f.canvas.pen = {gCentreMarkColours[6], Units(0.5 * u), plat::PenStyle::Solid,
                  plat::PenMode::Copy};
  f.canvas.brush.SetStyle(plat::BrushStyle::Clear);
  // Zero in both coordinates stands for no centre of gravity, and neither its marker nor the range
  // is drawn.
  const bool gravity = gx != 0 || gy != 0;
  if (gravity) {
    // Arms of 1.41 u in x and y are about 2 u long, the same as the arms of the upright cross
    // below.
    f.Line({Units(g.x - 1.41 * u), Units(g.y - 1.41 * u)},
           {Units(g.x + 1.41 * u), Units(g.y + 1.41 * u)});
    f.Line({Units(g.x + 1.41 * u), Units(g.y - 1.41 * u)},
           {Units(g.x - 1.41 * u), Units(g.y + 1.41 * u)});
    f.canvas.Ellipse(Units(g.x - 1.5 * u), Units(g.y - 1.5 * u), Units(g.x + 1.5 * u),
                     Units(g.y + 1.5 * u));
  }
  f.canvas.pen.color = gCentreMarkColours[0];
  f.Line({Units(r.x - 2 * u), r.y}, {Units(r.x + 2 * u), r.y});
  f.Line({r.x, Units(r.y - 2 * u)}, {r.x, Units(r.y + 2 * u)});
  f.canvas.Ellipse(Units(r.x - 1.5 * u), Units(r.y - 1.5 * u), Units(r.x + 1.5 * u),
                   Units(r.y + 1.5 * u));
  // The range needs the gravity point it is centred on, and radii with a value.
  const double halfX = 0.15 * rey * f.k, halfY = 0.15 * rex * f.k;
  if (!gravity || !std::isfinite(halfX) || !std::isfinite(halfY)) return;
  f.canvas.pen.width = 1;
  f.canvas.pen.style = plat::PenStyle::DashDotDot;
  f.canvas.Rectangle(Units(g.x - halfX), Units(g.y - halfY), Units(g.x + halfX),
                     Units(g.y + halfY));
}
