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
constexpr double kPageBreak = 235;  // mm: no box starts below it
constexpr double kPageHeight = 291;

// The elevations of one direction: d = Y draws the used Y lines along X, d = X the X lines
// along Y.
class FrameElevations {
 public:
  FrameElevations(ReportPages& pages, bool yLines) : pages_(pages), yLines_(yLines) {
    scale_ = pages.Scale();
    plan_ = CurrentPlan();
    top_ = TopFloorOf(plan_);
    minX_ = ClampGridIndex(gAllExtents[kWallExtentMinX]);
    maxX_ = ClampGridIndex(gAllExtents[kWallExtentMaxX]);
    minY_ = ClampGridIndex(gAllExtents[kWallExtentMinY]);
    maxY_ = ClampGridIndex(gAllExtents[kWallExtentMaxY]);
    u_ = FigureUnitsPerMetre(75 * scale_, ExtentSpan(kWallExtentMinX), scale_);
    double height = 0;
    for (int s = 0; s <= top_; ++s) height += gStoreyHeights[plan_][s];
    // The storey bands stay inside their box, and a box inside a page.
    height_ = std::clamp(Units(u_ * height / 2), Mm(3 + 13 * top_, scale_),
                         Mm(kPageHeight - 20 - 30, scale_));
  }

  // Draws the direction's pages; true when the preview has its page and must return 1.
  bool Draw(bool morePages) {
    Begin(true);
    const int count = std::clamp(yLines_ ? gUsedGridLineCountY[plan_] : gUsedGridLineCountX[plan_],
                                 0, kMaxUsedGridLines);
    x0_ = Mm(20, scale_);
    y0_ = Mm(20, scale_);
    for (int j = 0; j < count; ++j) {
      const int line = yLines_ ? gUsedGridLinesY[count - 1 - j] : gUsedGridLinesX[j];
      const bool full = y0_ > Mm(kPageBreak, scale_) ||
                        y0_ + height_ + Mm(30, scale_) > Mm(kPageHeight, scale_);
      if (full && y0_ > Mm(20, scale_)) {
        if (pages_.End(true)) return true;
        Begin(false);
        pages_.SelectFont(u"ＭＳ ゴシック", 1.5, 0.7, 400);
        y0_ = Mm(20, scale_);
      }
      Elevation(ClampGridIndex(line));
      if (j % 2 == 0) {
        x0_ += Mm(kBoxWidth, scale_);
      } else {
        x0_ = Mm(20, scale_);
        y0_ += Mm(30, scale_) + height_;
      }
    }
    return pages_.End(morePages);
  }

 private:
  void Begin(bool titled) {
    canvas_ = &pages_.Begin();
    if (!titled) return;
    const std::u16string_view format = gColumnHardwareMethod == 1
                                           ? u"%s柱変換Ｎ値軸組図（%s通り）"
                                           : u"%s柱Ｎ値軸組図（%s通り）";
    DrawPageTitle(pages_, plat::FormatW(format, PlanTitlePrefix(), yLines_ ? u"Ｙ" : u"Ｘ"), 5,
                  2.5);
    if (pages_.Printing()) {
      const double fit = gPrintFitFactor > 0 ? gPrintFitFactor : 1;
      Font(3, 1.5);
      DrawTextAtMm(*canvas_, scale_, 160, 12,
                   plat::FormatW(u"SCALE = 1/%5.0f", scale_ / u_ * 1000 / fit));
    }
  }

  int Mm10() const { return Mm(10, scale_); }
  void Font(double height, double width, int weight = 400, int escapement = 0) {
    pages_.SelectFont(u"ＭＳ ゴシック", height, width, weight);
    pages_.FontRecord().escapement = escapement;
    pages_.FontRecord().orientation = escapement;
    pages_.ApplyFont();
  }
  void Pen(plat::Color colour, int width) {
    canvas_->pen = {colour, width, plat::PenStyle::Solid, plat::PenMode::Copy};
  }
  void Line(int x1, int y1, int x2, int y2) {
    canvas_->MoveTo(x1, y1);
    canvas_->LineTo(x2, y2);
  }

  // The horizontal position of a grid index of the axis direction.
  int AxisX(int index) const {
    if (yLines_) return Units((GridXAt(index) - GridXAt(minX_)) * u_ + Mm10() + x0_);
    return Units((GridYAt(maxY_) - GridYAt(index)) * u_ + Mm10() + x0_);
  }
  int Base() const { return y0_ + height_ + Mm10(); }
  int BandTop(int storey) const { return y0_ + height_ + Mm(-3 - 13 * storey, scale_); }
  int BandBottom(int storey) const { return y0_ + height_ + Mm(10 - 13 * storey, scale_); }

  void Elevation(int line) {
    Pen(kBoxGrey, 1);
    canvas_->brush.SetStyle(plat::BrushStyle::Clear);
    canvas_->Rectangle(x0_, y0_, x0_ + Mm(kBoxWidth, scale_), y0_ + height_ + Mm(30, scale_));
    Font(3, 1.5);
    const char16_t* label = yLines_ ? gGridLabelY[line] : gGridLabelX[line];
    canvas_->TextOut(x0_ + Mm(40, scale_), y0_ + height_ + Mm(25, scale_),
                     plat::FormatW(u"%s 通り", std::u16string_view(
                                                  label, std::find(label, label + kGridLabelSize,
                                                                   u'\0') - label)));
    Axis();
    for (int s = 0; s <= top_; ++s) {
      Walls(line, s);
      Columns(line, s);
    }
  }

  void Axis() {
    const int b = Base();
    const int first = yLines_ ? minX_ : maxY_, last = yLines_ ? maxX_ : minY_;
    const int step = yLines_ ? 1 : -1;
    int previous = -1;
    for (int i = first; yLines_ ? i <= last : i >= last; i += step) {
      const int kind = yLines_ ? gGridKindX[i] : gGridKindY[i];
      if (kind == GridLineAuxNoTick) continue;
      const int x = AxisX(i);
      Pen(kBlack, 1);
      Line(x, b, x, b + Mm(8, scale_));
      if (kind == GridLineMain) {
        canvas_->brush.SetColor(kWhite);
        canvas_->Ellipse(x - Mm(2, scale_), b + Mm(8, scale_), x + Mm(2, scale_),
                         b + Mm(11, scale_));
        Font(1.5, 0.7);
        const char16_t* text = yLines_ ? gGridLabelX[i] : gGridLabelY[i];
        const std::u16string_view label(text,
                                        std::find(text, text + kGridLabelSize, u'\0') - text);
        canvas_->TextOut(x - canvas_->TextWidth(label) / 2, b + Mm(8.7, scale_), label);
      }
      const int dot = Mm(0.25, scale_), y = b + Mm(4, scale_);
      canvas_->brush.SetColor(kBlack);
      canvas_->Ellipse(x - dot, y - dot, x + dot, y + dot);
      if (previous >= 0) Dimension(previous, i, y);
      previous = i;
    }
    Pen(kBlack, 5);
    Line(AxisX(yLines_ ? minX_ : maxY_), b, AxisX(yLines_ ? maxX_ : minY_), b);
  }

  void Dimension(int from, int to, int y) {
    const int x1 = AxisX(from), x2 = AxisX(to);
    Pen(kBlack, 1);
    Line(x1, y, x2, y);
    const double metres = yLines_ ? GridXAt(to) - GridXAt(from) : GridYAt(from) - GridYAt(to);
    const std::u16string text = plat::FormatW(u"%5.3f", metres);
    canvas_->brush.SetColor(kWhite);
    const int middle = (x1 + x2) / 2;
    if (std::abs(x2 - x1) > 3.5 * scale_) {
      Font(1.5, 0.5);
      canvas_->TextOut(middle - canvas_->TextWidth(text) / 2, Base() + Mm(2.4, scale_), text);
    } else {
      Font(1.5, 0.5, 400, 900);
      canvas_->TextOut(middle - Mm(0.75, scale_), Base() + Mm(3.5, scale_), text);
    }
  }

  // Along this line: a wall with both ends on it, a column standing on it.
  bool OnLine(int x1, int y1, int x2, int y2, int line) const {
    return yLines_ ? y1 == line && y2 == line : x1 == line && x2 == line;
  }
  int AlongIndex(int x, int y) const { return yLines_ ? x : y; }
  bool WithinExtent(int x, int y) const {
    return yLines_ ? x >= minX_ && x <= maxX_ : y >= minY_ && y <= maxY_;
  }

  plat::Color PanelColour(int storey, int wall) const {
    const bool snow = gSnowFactor != 0 && gSnowCase != 0;
    const WallResult& r = gWallResults[plan_][storey][wall];
    const WallResultExtra& e = gWallResultsExtra[plan_][storey][wall];
    const double value = snow ? MaxDouble(e.snowStrengthX[0], e.snowStrengthY[0])
                              : MaxDouble(r.strengthX[0], r.strengthY[0]);
    if (value == 0) return kNoStrength;
    return gWallClassColours[TableIndex(Units(value / 1.2), 6)];
  }

  void Walls(int line, int storey) {
    const int walls = CountOf(gWallCount[plan_][storey], kMaxWalls);
    const int top = BandTop(storey), bottom = BandBottom(storey);
    for (int i = 0; i < walls; ++i) {
      const WallRecord& w = gWalls[plan_][storey][i];
      if (!OnLine(w.x1, w.y1, w.x2, w.y2, line)) continue;
      if (!WithinExtent(w.x1, w.y1) || !WithinExtent(w.x2, w.y2)) continue;
      const int first = AxisX(AlongIndex(w.x1, w.y1)), second = AxisX(AlongIndex(w.x2, w.y2));
      Pen(kBlack, 1);
      canvas_->brush.SetColor(PanelColour(storey, i));
      canvas_->brush.SetStyle(plat::BrushStyle::Solid);
      canvas_->Rectangle(std::min(first, second), top, std::max(first, second), bottom);
      if (w.brace < 2 || w.brace > 10) continue;
      Pen(gBraceColours[BraceColourClass(w.brace, w.braceEnd)], 4);
      if (w.brace > 8) continue;
      Line(second, top, first, bottom);
      if (w.braceDirection == BraceCross) Line(first, top, second, bottom);
    }
  }

  void Columns(int line, int storey) {
    const int columns = CountOf(gColumnCount[plan_][storey], kMaxColumns);
    const int top = BandTop(storey), bottom = BandBottom(storey);
    int leftmost = 0, rightmost = 0, posts = 0;
    for (int i = 0; i < columns; ++i) {
      const ColumnRecord& c = gColumns[plan_][storey][i];
      if (!OnLine(c.x, c.y, c.x, c.y, line) || !WithinExtent(c.x, c.y)) continue;
      const int x = AxisX(AlongIndex(c.x, c.y));
      const int joint = JointClass(storey, i);
      Pen(gRatioClassColours[std::max(joint, 1)], 5);
      Line(x, top, x, bottom);
      Font(1.5, 0.75, 600);
      canvas_->font.color = kBlack;
      canvas_->brush.SetStyle(plat::BrushStyle::Clear);
      canvas_->TextOut(x, top + Mm(6, scale_), gHardwareMarkTexts[joint]);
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
    const ColumnJointValues v = ColumnJointValuesOf(plan_, storey, column);
    const bool byForce = gColumnHardwareMethod == 1;
    return JointClassOf(byForce ? v.pullOutForce : v.nValue, byForce);
  }

  ReportPages& pages_;
  bool yLines_;
  plat::Canvas* canvas_ = nullptr;
  double scale_ = 0;
  int plan_ = 0, top_ = 0;
  int minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
  double u_ = 0;    // output units per metre of the elevations
  int height_ = 0;  // E: half the building's height
  int x0_ = 0, y0_ = 0;
};

}  // namespace

int DrawColumnFramePage(double scale, int pageNumber) {
  ReportPages pages(kSectionColumnFrame, scale, pageNumber);
  if (FrameElevations(pages, true).Draw(true)) return 1;
  FrameElevations(pages, false).Draw(false);
  return 0;
}
