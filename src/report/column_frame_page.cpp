// The column framing elevations: for every used grid line, the walls standing on it storey by
// storey as panels with their braces and the columns as posts with the symbol of the joint
// hardware their pull-out check calls for; the used Y lines first, then on a new page the X lines.
#include <algorithm>
#include <string_view>

#include "calc/strength/calc_support.h"
#include "calc/strength/plan_regions.h"
#include "model/grid.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"
#include "platform/core/format.h"
#include "platform/core/number.h"
#include "report/figure/figure_symbols.h"
#include "report/figure/plan_figure.h"
#include "report/page/print_header.h"
#include "report/report_sections.h"

namespace {

constexpr plat::Color kBlack = 0x000000;
constexpr plat::Color kWhite = 0xFFFFFF;
constexpr plat::Color kBoxGrey = 0xC0C0C0;
constexpr plat::Color kNoStrength = 0xE6E6E6;
constexpr double kBoxWidth = 90;    // mm
constexpr double kBoxFoot = 30;     // mm below the height term: axis and line label
constexpr double kPageBreak = 235;  // mm: no box starts below it
constexpr double kPageHeight = 291;
constexpr double kTop = 20;         // mm: the first row of boxes on every page

// The scale and extent of the elevations of one direction at one output scale: d = Y draws the
// used Y lines along X, d = X the X lines along Y.
struct ElevationLayout {
  ElevationLayout(double scale, bool yLines) : scale(scale), yLines(yLines) {
    plan = CurrentPlan();
    top = TopFloorOf(plan);
    minX = ClampGridIndex(gAllExtents[kWallExtentMinX]);
    maxX = ClampGridIndex(gAllExtents[kWallExtentMaxX]);
    minY = ClampGridIndex(gAllExtents[kWallExtentMinY]);
    maxY = ClampGridIndex(gAllExtents[kWallExtentMaxY]);
    u = FigureUnitsPerMetre(75 * scale, ExtentSpan(kWallExtentMinX), scale);
    double metres = 0;
    for (int s = 0; s <= top; ++s) metres += CountedSize(gStoreyHeights[plan][s]);
    // The storey bands stay inside their box, and a box inside a page.
    height = std::clamp(Units(u * metres / 2), Mm(3 + 13 * top, scale),
                        Mm(kPageHeight - kTop - kBoxFoot, scale));
  }

  int Mm10() const { return Mm(10, scale); }
  // The horizontal position of a grid index of the axis direction in the box at x0.
  int AxisX(int index, int x0) const {
    if (yLines) return Units((GridXAt(index) - GridXAt(minX)) * u + Mm10() + x0);
    return Units((GridYAt(maxY) - GridYAt(index)) * u + Mm10() + x0);
  }
  int Base(int y0) const { return y0 + height + Mm10(); }
  int BandTop(int y0, int storey) const { return y0 + height + Mm(-3 - 13 * storey, scale); }
  int BandBottom(int y0, int storey) const { return y0 + height + Mm(10 - 13 * storey, scale); }
  int BoxHeight() const { return height + Mm(kBoxFoot, scale); }

  double scale;
  bool yLines;
  int plan = 0, top = 0;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  double u = 0;    // output units per metre of the elevations
  int height = 0;  // E: half the building's height
};

// Where the boxes go: two to a row, rows down the page. The page breaks are decided on the
// layout at the preview's scale, so that every output breaks before the same box.
class BoxFlow {
 public:
  BoxFlow(const ElevationLayout& layout, const ElevationLayout& preview)
      : layout_(layout), preview_(preview) {
    Restart();
  }

  // Whether the next box must start a new page: a page holds at least one box.
  bool PageFull() const {
    const bool full = layoutY_ > LayoutUnits(kPageBreak) ||
                      layoutY_ + preview_.BoxHeight() > LayoutUnits(kPageHeight);
    return full && layoutY_ > LayoutUnits(kTop);
  }
  // The top left of the first box of a page.
  void Restart() {
    x0_ = Mm(kTop, layout_.scale);
    y0_ = Mm(kTop, layout_.scale);
    layoutY_ = LayoutUnits(kTop);
  }
  // After box j: beside it, or the first of the next row.
  void Next(int j) {
    if (j % 2 == 0) {
      x0_ += Mm(kBoxWidth, layout_.scale);
      return;
    }
    x0_ = Mm(kTop, layout_.scale);
    y0_ += layout_.BoxHeight();
    layoutY_ += preview_.BoxHeight();
  }
  int X0() const { return x0_; }
  int Y0() const { return y0_; }

 private:
  const ElevationLayout& layout_;
  const ElevationLayout& preview_;
  int x0_ = 0, y0_ = 0;
  int layoutY_ = 0;
};

// The drawing of one box: its frame and line label, its axis, its walls and its columns.
class Elevation {
 public:
  Elevation(ReportPages& pages, const ElevationLayout& layout, int x0, int y0)
      : pages_(pages), canvas_(pages.Canvas()), l_(layout), x0_(x0), y0_(y0) {}

  void Draw(int line) {
    Box(line);
    Axis();
    for (int s = 0; s <= l_.top; ++s) {
      Walls(line, s);
      Columns(line, s);
    }
  }

 private:
  void Font(double height, double width, int weight = 400, int escapement = 0) {
    pages_.SelectFont(u"ＭＳ ゴシック", height, width, weight);
    pages_.FontRecord().escapement = escapement;
    pages_.FontRecord().orientation = escapement;
    pages_.ApplyFont();
  }
  void Pen(plat::Color colour, int width) {
    canvas_.pen = {colour, width, plat::PenStyle::Solid, plat::PenMode::Copy};
  }
  void Line(int x1, int y1, int x2, int y2) {
    canvas_.MoveTo(x1, y1);
    canvas_.LineTo(x2, y2);
  }
  int AxisX(int index) const { return l_.AxisX(index, x0_); }
  int MmUnits(double mm) const { return Mm(mm, l_.scale); }

  // The grey frame and the line's label under the axis.
  void Box(int line) {
    Pen(kBoxGrey, 1);
    canvas_.brush.SetStyle(plat::BrushStyle::Clear);
    canvas_.Rectangle(x0_, y0_, x0_ + MmUnits(kBoxWidth), y0_ + l_.BoxHeight());
    Font(3, 1.5);
    const char16_t* label = l_.yLines ? gGridLabelY[line] : gGridLabelX[line];
    canvas_.TextOut(x0_ + MmUnits(40), y0_ + l_.height + MmUnits(25),
                    plat::FormatW(u"%s 通り", std::u16string_view(
                                                 label, std::find(label, label + kGridLabelSize,
                                                                  u'\0') - label)));
  }

  // Ticks, labels, dots and dimensions of the other direction's lines, and the base line.
  void Axis() {
    const int b = l_.Base(y0_);
    const bool yLines = l_.yLines;
    const int first = yLines ? l_.minX : l_.maxY, last = yLines ? l_.maxX : l_.minY;
    const int step = yLines ? 1 : -1;
    int previous = -1;
    for (int i = first; yLines ? i <= last : i >= last; i += step) {
      const int kind = yLines ? gGridKindX[i] : gGridKindY[i];
      if (kind == GridLineAuxNoTick) continue;
      const int x = AxisX(i);
      Pen(kBlack, 1);
      Line(x, b, x, b + MmUnits(8));
      if (kind == GridLineMain) {
        canvas_.brush.SetColor(kWhite);
        canvas_.Ellipse(x - MmUnits(2), b + MmUnits(8), x + MmUnits(2), b + MmUnits(11));
        Font(1.5, 0.7);
        const char16_t* text = yLines ? gGridLabelX[i] : gGridLabelY[i];
        const std::u16string_view label(text,
                                        std::find(text, text + kGridLabelSize, u'\0') - text);
        canvas_.TextOut(x - canvas_.TextWidth(label) / 2, b + MmUnits(8.7), label);
      }
      const int dot = MmUnits(0.25), y = b + MmUnits(4);
      canvas_.brush.SetColor(kBlack);
      canvas_.Ellipse(x - dot, y - dot, x + dot, y + dot);
      if (previous >= 0) Dimension(previous, i, y);
      previous = i;
    }
    Pen(kBlack, 5);
    Line(AxisX(first), b, AxisX(last), b);
  }

  void Dimension(int from, int to, int y) {
    const int x1 = AxisX(from), x2 = AxisX(to);
    Pen(kBlack, 1);
    Line(x1, y, x2, y);
    const double metres = l_.yLines ? GridXAt(to) - GridXAt(from) : GridYAt(from) - GridYAt(to);
    const std::u16string text = plat::FormatW(u"%5.3f", metres);
    canvas_.brush.SetColor(kWhite);
    const int middle = (x1 + x2) / 2, b = l_.Base(y0_);
    if (std::abs(x2 - x1) > 3.5 * l_.scale) {
      Font(1.5, 0.5);
      canvas_.TextOut(middle - canvas_.TextWidth(text) / 2, b + MmUnits(2.4), text);
    } else {
      Font(1.5, 0.5, 400, 900);
      canvas_.TextOut(middle - MmUnits(0.75), b + MmUnits(3.5), text);
    }
  }

  // Along this line: a wall with both ends on it, a column standing on it.
  bool OnLine(int x1, int y1, int x2, int y2, int line) const {
    return l_.yLines ? y1 == line && y2 == line : x1 == line && x2 == line;
  }
  int AlongIndex(int x, int y) const { return l_.yLines ? x : y; }
  bool WithinExtent(int x, int y) const {
    return l_.yLines ? x >= l_.minX && x <= l_.maxX : y >= l_.minY && y <= l_.maxY;
  }

  plat::Color PanelColour(int storey, int wall) const {
    const bool snow = gSnowFactor != 0 && gSnowCase != 0;
    const WallResult& r = gWallResults[l_.plan][storey][wall];
    const WallResultExtra& e = gWallResultsExtra[l_.plan][storey][wall];
    const double value = snow ? MaxDouble(e.snowStrengthX[0], e.snowStrengthY[0])
                              : MaxDouble(r.strengthX[0], r.strengthY[0]);
    if (value == 0) return kNoStrength;
    return gWallClassColours[TableIndex(Units(value / 1.2), 6)];
  }

  // The storey's walls along the line as panels in their strength's colour, with their braces.
  void Walls(int line, int storey) {
    const int walls = CountOf(gWallCount[l_.plan][storey], kMaxWalls);
    const int top = l_.BandTop(y0_, storey), bottom = l_.BandBottom(y0_, storey);
    for (int i = 0; i < walls; ++i) {
      const WallRecord& w = gWalls[l_.plan][storey][i];
      if (!OnLine(w.x1, w.y1, w.x2, w.y2, line)) continue;
      if (!WithinExtent(w.x1, w.y1) || !WithinExtent(w.x2, w.y2)) continue;
      const int first = AxisX(AlongIndex(w.x1, w.y1)), second = AxisX(AlongIndex(w.x2, w.y2));
      Pen(kBlack, 1);
      canvas_.brush.SetColor(PanelColour(storey, i));
      canvas_.brush.SetStyle(plat::BrushStyle::Solid);
      canvas_.Rectangle(std::min(first, second), top, std::max(first, second), bottom);
      if (w.brace < 2 || w.brace > 10) continue;
      Pen(gBraceColours[BraceColourClass(w.brace, w.braceEnd)], 4);
      if (w.brace > 8) continue;
      Line(second, top, first, bottom);
      if (w.braceDirection == BraceCross) Line(first, top, second, bottom);
    }
  }

  // The storey's columns on the line as posts in their joint class's colour with its hardware
  // mark, and the beams between the outermost of them.
  void Columns(int line, int storey) {
    const int columns = CountOf(gColumnCount[l_.plan][storey], kMaxColumns);
    const int top = l_.BandTop(y0_, storey), bottom = l_.BandBottom(y0_, storey);
    int leftmost = 0, rightmost = 0, posts = 0;
    for (int i = 0; i < columns; ++i) {
      const ColumnRecord& c = gColumns[l_.plan][storey][i];
      if (!OnLine(c.x, c.y, c.x, c.y, line) || !WithinExtent(c.x, c.y)) continue;
      const int x = AxisX(AlongIndex(c.x, c.y));
      const int joint = JointClass(storey, i);
      Pen(gRatioClassColours[std::max(joint, 1)], 5);
      Line(x, top, x, bottom);
      Font(1.5, 0.75, 600);
      canvas_.font.color = kBlack;
      canvas_.brush.SetStyle(plat::BrushStyle::Clear);
      canvas_.TextOut(x, top + MmUnits(6), gHardwareMarkTexts[joint]);
      leftmost = posts == 0 ? x : std::min(leftmost, x);
      rightmost = posts == 0 ? x : std::max(rightmost, x);
      ++posts;
    }
    if (posts < 2 || leftmost == rightmost) return;
    Pen(kBlack, 5);
    Line(leftmost, top, rightmost, top);
    Line(leftmost, bottom, rightmost, bottom);
  }

  int JointClass(int storey, int column) const {
    if (gColumnHardwareMethod != 0 && gColumnHardwareMethod != 1) return 0;
    const ColumnJointValues v = ColumnJointValuesOf(l_.plan, storey, column);
    const bool byForce = gColumnHardwareMethod == 1;
    return JointClassOf(byForce ? v.pullOutForce : v.nValue, byForce);
  }

  ReportPages& pages_;
  plat::Canvas& canvas_;
  const ElevationLayout& l_;
  int x0_, y0_;
};

// The titled first page of a direction, with the printed drawing scale.
void BeginDirection(ReportPages& pages, const ElevationLayout& layout) {
  pages.Begin();
  const std::u16string_view format = gColumnHardwareMethod == 1
                                         ? u"%s柱変換Ｎ値軸組図（%s通り）"
                                         : u"%s柱Ｎ値軸組図（%s通り）";
  DrawPageTitle(pages, plat::FormatW(format, PlanTitlePrefix(), layout.yLines ? u"Ｙ" : u"Ｘ"), 5,
                2.5);
  if (!pages.Printing()) return;
  const double fit = gPrintFitFactor > 0 ? gPrintFitFactor : 1;
  pages.SelectFont(u"ＭＳ ゴシック", 3, 1.5, 400);
  DrawTextAtMm(pages.Canvas(), layout.scale, 160, 12,
               plat::FormatW(u"SCALE = 1/%5.0f", layout.scale / layout.u * 1000 / fit));
}

// The pages of a direction; true when the preview has its page and must return 1.
bool DrawDirection(ReportPages& pages, bool yLines, bool morePages) {
  const ElevationLayout layout(pages.Scale(), yLines);
  const ElevationLayout preview(kPreviewScale, yLines);
  const int plan = layout.plan;
  BeginDirection(pages, layout);
  BoxFlow flow(layout, preview);
  const int count = std::clamp(yLines ? gUsedGridLineCountY[plan] : gUsedGridLineCountX[plan], 0,
                               kMaxUsedGridLines);
  for (int j = 0; j < count; ++j) {
    const int line = yLines ? gUsedGridLinesY[count - 1 - j] : gUsedGridLinesX[j];
    if (flow.PageFull()) {
      if (pages.End(true)) return true;
      pages.Begin();
      pages.SelectFont(u"ＭＳ ゴシック", 1.5, 0.7, 400);
      flow.Restart();
    }
    Elevation(pages, layout, flow.X0(), flow.Y0()).Draw(ClampGridIndex(line));
    flow.Next(j);
  }
  return pages.End(morePages);
}

}  // namespace

int DrawColumnFramePage(double scale, int pageNumber) {
  ReportPages pages(kSectionColumnFrame, scale, pageNumber);
  if (DrawDirection(pages, true, true)) return 1;
  // The X lines too may run on: the preview is told that pages follow.
  return DrawDirection(pages, false, false) ? 1 : 0;
}
