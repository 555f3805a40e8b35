#include "editor/grid_lines.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "editor/notices.h"
#include "editor/plan_coords.h"
#include "model/grid.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/dialogs.h"
#include "platform/core/format.h"

namespace {

constexpr double kShortInterval = 0.1;  // metres

// Palette entries of the annotation.
constexpr int kAnnotationPen = 4;
constexpr int kBlackFill = 5;
constexpr int kWhiteFill = 7;

// ---- Extents ----

// One block of four extents: smallest and largest X index, smallest and largest Y index.
struct IndexRange {
  int bounds[4] = {kLastGridLine, 0, kLastGridLine, 0};

  void Add(int x, int y) {
    x = ClampGridIndex(x);
    y = ClampGridIndex(y);
    bounds[0] = MinInt(bounds[0], x);
    bounds[1] = MaxInt(bounds[1], x);
    bounds[2] = MinInt(bounds[2], y);
    bounds[3] = MaxInt(bounds[3], y);
  }
};

// The records in use of one plan and floor; a count outside the table is bounded to it.
template <typename Record, std::size_t Capacity>
std::span<const Record> InUse(const Record (&records)[Capacity], int count) {
  return {records, static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(Capacity)))};
}

void StoreExtents(int plan, int floor, const IndexRange& drawing, const IndexRange& walls) {
  for (int k = 0; k < 4; ++k) {
    gPlanExtents[k][plan][floor] = drawing.bounds[k];
    gPlanExtents[k + 4][plan][floor] = walls.bounds[k];
  }
  for (int k = 0; k < kExtentEntries; ++k) {
    const int value = gPlanExtents[k][plan][floor];
    gAllExtents[k] = k % 2 == 0 ? MinInt(gAllExtents[k], value) : MaxInt(gAllExtents[k], value);
  }
}

void ComputeFloorExtents(int plan, int floor) {
  IndexRange drawing;
  IndexRange walls;
  for (const ColumnRecord& c : InUse(gColumns[plan][floor], gColumnCount[plan][floor])) {
    drawing.Add(c.x, c.y);
  }
  for (const WallRecord& w : InUse(gWalls[plan][floor], gWallCount[plan][floor])) {
    for (IndexRange* range : {&drawing, &walls}) {
      range->Add(w.x1, w.y1);
      range->Add(w.x2, w.y2);
    }
  }
  for (const auto& r : InUse(gRoofFloorRects[plan][floor], gRoofFloorRectCount[plan][floor])) {
    drawing.Add(r.x1, r.y1);
    drawing.Add(r.x2, r.y2);
  }
  for (const auto& t : InUse(gRoofFloorTris[plan][floor], gRoofFloorTriCount[plan][floor])) {
    drawing.Add(t.x1, t.y1);
    drawing.Add(t.x2, t.y2);
    drawing.Add(t.x3, t.y3);
  }
  for (const auto& f : InUse(gFoundations[plan][floor], gFoundationCount[plan][floor])) {
    drawing.Add(f.x1, f.y1);
    drawing.Add(f.x2, f.y2);
  }
  StoreExtents(plan, floor, drawing, walls);
}

// ---- Labels and origin lines ----

std::u16string_view LabelText(const char16_t (&label)[kGridLabelSize]) {
  return {label, static_cast<std::size_t>(std::ranges::find(label, u'\0') - label)};
}

// The names of one direction's lines: labels of main lines, of auxiliary lines before the first
// main line and after one, and the text in a main line's circle.
struct LineNames {
  const char16_t* main;
  const char16_t* beforeMain;
  const char16_t* sub;
  const char16_t* circle;
};

constexpr LineNames kXNames{u"X%2i", u"XX-%1i", u"X%2i-%1i", u"X%i"};
constexpr LineNames kYNames{u"Y%2i", u"YY-%1i", u"Y%2i-%1i", u"Y%i"};

// Labels the lines from `first` to `last` (either way round) and returns the first main line
// met, or -1 when there is none.
int LabelLines(const int (&kinds)[kGridLines], char16_t (&labels)[kGridLines][kGridLabelSize],
               int first, int last, const LineNames& names, int numberBase) {
  const int step = first <= last ? 1 : -1;
  int main = -1;
  int sub = 0;
  int firstMain = -1;
  for (int i = first; i != last + step; i += step) {
    if (kinds[i] == GridLineMain) {
      ++main;
      sub = 0;
      if (firstMain < 0) firstMain = i;
      plat::SPrintfW(labels[i], names.main, main + numberBase);
    } else {
      ++sub;
      if (main < 0) {
        plat::SPrintfW(labels[i], names.beforeMain, sub);
      } else {
        plat::SPrintfW(labels[i], names.sub, main + numberBase, sub);
      }
    }
  }
  return firstMain;
}

void ClearLabels() {
  for (int i = 0; i < kGridLines; ++i) {
    gGridLabelX[i][0] = u'\0';
    gGridLabelY[i][0] = u'\0';
  }
}

// ---- Interval check ----

struct ShortInterval {
  bool alongY = false;
  int lower = 0;  // the pair is (lower, lower + 1)
};

std::optional<ShortInterval> FindShortInterval() {
  std::optional<ShortInterval> found;
  for (int i = 0; i < kLastGridLine; ++i) {
    if (gGridX[i + 1] - kShortInterval <= gGridX[i]) found = ShortInterval{false, i};
  }
  for (int j = 0; j < kLastGridLine; ++j) {
    if (gGridY[j + 1] - kShortInterval <= gGridY[j]) found = ShortInterval{true, j};
  }
  return found;
}

void RaiseShortIntervalNotice(const ShortInterval& pair) {
  // Named lower line first: the Y line of the larger index lies lower on the screen.
  const int lower = pair.lower;
  const std::u16string_view first = LabelText(pair.alongY ? gGridLabelY[lower + 1] : gGridLabelX[lower]);
  const std::u16string_view second = LabelText(pair.alongY ? gGridLabelY[lower] : gGridLabelX[lower + 1]);
  RaiseNotice(plat::FormatW(u"(%5s )-(%5s )の間隔が0.1未満です。", first, second) +
                  u"\n\n入力ミスの場合は削除して下さい。\n\n"
                  u"通り芯の設定まで、このメッセージは表示されません。",
              u"通り芯データの確認", plat::kMbIconInformation);
}

// ---- Annotation ----

void SetFont(plat::Canvas& canvas, int height, int width, int escapement) {
  canvas.font.log = plat::LogFont{};
  canvas.font.log.height = height;
  canvas.font.log.width = width;
  canvas.font.log.escapement = escapement;
}

int HalfWidth(plat::Canvas& canvas, std::u16string_view text) { return canvas.TextWidth(text) / 2; }

// Intervals longer than this (metres) have room for their text along the dimension line.
double RoomForText() { return gScaleDenominator / 119.0; }

// The X annotation: leaders, circles and the dimension chain below the drawing.
struct XAnnotation {
  plat::Canvas& canvas;
  double bottom;  // metres: the lowest line of the drawing

  const double (&lines)[kGridLines] = gGridX;
  const int (&kinds)[kGridLines] = gGridKindX;

  double Chain() const { return bottom + 1.3; }

  void Leader(int i) const {
    canvas.MoveTo(MetresToPixels(lines[i]), MetresToPixels(bottom + 1));
    canvas.LineTo(MetresToPixels(lines[i]), MetresToPixels(bottom + 2, -15));
  }
  void Circle(int i, std::u16string_view text) const {
    const double x = lines[i];
    const double y = bottom + 2;
    canvas.brush.SetColor(gPalette[kWhiteFill]);
    canvas.Ellipse(MetresToPixels(x, -15), MetresToPixels(y, -15), MetresToPixels(x, 15),
                   MetresToPixels(y, 15));
    SetFont(canvas, 16, 6, 0);
    canvas.TextOut(MetresToPixels(x, -HalfWidth(canvas, text)), MetresToPixels(y, -6), text);
  }
  void Dot(int i) const {
    canvas.brush.SetColor(gPalette[kBlackFill]);
    canvas.Ellipse(MetresToPixels(lines[i], -2), MetresToPixels(Chain(), -2),
                   MetresToPixels(lines[i], 3), MetresToPixels(Chain(), 3));
  }
  void Dimension(int from, int to) const {
    canvas.MoveTo(MetresToPixels(lines[from]), MetresToPixels(Chain()));
    canvas.LineTo(MetresToPixels(lines[to]), MetresToPixels(Chain()));
    const double interval = lines[to] - lines[from];
    const double middle = (lines[to] + lines[from]) / 2;
    const std::u16string text = plat::FormatW(u"%5.3f", interval);
    canvas.brush.SetColor(gPalette[kWhiteFill]);
    if (interval > RoomForText()) {
      SetFont(canvas, 12, 6, 0);
      canvas.TextOut(MetresToPixels(middle, -HalfWidth(canvas, text)), MetresToPixels(Chain(), -13),
                     text);
    } else {
      SetFont(canvas, 12, 6, 900);
      canvas.TextOut(MetresToPixels(middle, -6), MetresToPixels(Chain(), -1), text);
    }
  }
};

// The Y annotation: the same, mirrored to the left of the drawing.
struct YAnnotation {
  plat::Canvas& canvas;
  double left;  // metres: the leftmost line of the drawing

  const double (&lines)[kGridLines] = gGridY;
  const int (&kinds)[kGridLines] = gGridKindY;

  double Chain() const { return left - 1.3; }

  void Leader(int j) const {
    canvas.MoveTo(MetresToPixels(left - 1), MetresToPixels(lines[j]));
    canvas.LineTo(MetresToPixels(left - 2, 15), MetresToPixels(lines[j]));
  }
  void Circle(int j, std::u16string_view text) const {
    const double x = left - 2;
    const double y = lines[j];
    canvas.brush.SetColor(gPalette[kWhiteFill]);
    canvas.Ellipse(MetresToPixels(x, -15), MetresToPixels(y, -15), MetresToPixels(x, 15),
                   MetresToPixels(y, 15));
    SetFont(canvas, 16, 6, 0);
    canvas.TextOut(MetresToPixels(x, -HalfWidth(canvas, text)), MetresToPixels(y, -6), text);
  }
  void Dot(int j) const {
    canvas.brush.SetColor(gPalette[kBlackFill]);
    canvas.Ellipse(MetresToPixels(Chain(), -2), MetresToPixels(lines[j], -2),
                   MetresToPixels(Chain(), 3), MetresToPixels(lines[j], 3));
  }
  void Dimension(int from, int to) const {
    canvas.MoveTo(MetresToPixels(Chain()), MetresToPixels(lines[from]));
    canvas.LineTo(MetresToPixels(Chain()), MetresToPixels(lines[to]));
    const double interval = lines[from] - lines[to];
    const double middle = (lines[from] + lines[to]) / 2;
    const std::u16string text = plat::FormatW(u"%5.3f", interval);
    canvas.brush.SetColor(gPalette[kWhiteFill]);
    if (interval > RoomForText()) {
      SetFont(canvas, 12, 6, 900);
      canvas.TextOut(MetresToPixels(Chain(), -13), MetresToPixels(middle, HalfWidth(canvas, text)),
                     text);
    } else {
      SetFont(canvas, 12, 6, 0);
      canvas.TextOut(MetresToPixels(Chain(), 1), MetresToPixels(middle, -6), text);
    }
  }
};

// One direction's annotation from line `first` to line `last` (either way round), numbering the
// main lines' circles from `number`. At the small scales 1/150 and 1/200 there is no dimension
// chain.
template <typename Annotation>
void Annotate(const Annotation& axis, int first, int last, const LineNames& names, int number) {
  const int step = first <= last ? 1 : -1;
  const bool chains = gScaleDenominator <= 100;
  bool chainStarted = false;
  int previous = first;
  for (int i = first; i != last + step; i += step) {
    const int kind = axis.kinds[i];
    if (kind == GridLineMain || kind == GridLineAux) axis.Leader(i);
    if (kind == GridLineMain) axis.Circle(i, plat::FormatW(names.circle, number++));
    if (!chains || kind == GridLineAuxNoTick) continue;
    axis.Dot(i);
    if (chainStarted) axis.Dimension(previous, i);
    chainStarted = true;
    previous = i;
  }
}

// The first and last lines each way that the extents reach, when they enclose an area.
struct ExtentLines {
  int minX, maxX, minY, maxY;
};
std::optional<ExtentLines> LinesWithinExtents() {
  const ExtentLines e{ClampGridIndex(gAllExtents[kExtentMinX]),
                      ClampGridIndex(gAllExtents[kExtentMaxX]),
                      ClampGridIndex(gAllExtents[kExtentMinY]),
                      ClampGridIndex(gAllExtents[kExtentMaxY])};
  if (!(e.minX < e.maxX && e.minY < e.maxY)) return std::nullopt;
  return e;
}

}  // namespace

void CheckGridAndExtents() {
  for (int k = 0; k < kExtentEntries; ++k) gAllExtents[k] = k % 2 == 0 ? kLastGridLine : 0;
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int floor = 0; floor < kFloors; ++floor) ComputeFloorExtents(plan, floor);
  }
}

void LabelGridLines() {
  ClearLabels();
  int originX = -1;
  int originY = -1;
  if (const std::optional<ExtentLines> e = LinesWithinExtents()) {
    originX = LabelLines(gGridKindX, gGridLabelX, e->minX, e->maxX, kXNames, gGridNaming & 1);
    originY =
        LabelLines(gGridKindY, gGridLabelY, e->maxY, e->minY, kYNames, (gGridNaming >> 1) & 1);
  }
  // A direction that names no first main line measures from line 0, as the document read afresh
  // does: the file keeps no origin, so one that an earlier drawing left must not outlive it.
  gOriginLineX = originX >= 0 ? originX : 0;
  gOriginLineY = originY >= 0 ? originY : 0;
}

void DrawGridLines(plat::Canvas& canvas) {
  const std::optional<ShortInterval> shortInterval = FindShortInterval();
  LabelGridLines();
  const std::optional<ExtentLines> e = LinesWithinExtents();
  if (!e) return;
  const auto [minX, maxX, minY, maxY] = *e;

  canvas.pen = plat::Pen{.color = gPalette[kAnnotationPen], .width = 1, .style = plat::PenStyle::Solid,
                         .mode = plat::PenMode::Copy};
  canvas.brush.SetStyle(plat::BrushStyle::Solid);
  canvas.font.color = 0x000000;
  const int firstX = gGridNaming & 1;
  const int firstY = (gGridNaming >> 1) & 1;
  Annotate(XAnnotation{canvas, gGridY[maxY]}, minX, maxX, kXNames, firstX);
  Annotate(YAnnotation{canvas, gGridX[minX]}, maxY, minY, kYNames, firstY);

  if (shortInterval && gGridWarningArmed == 1) {
    RaiseShortIntervalNotice(*shortInterval);
    gGridWarningArmed = 0;
  }
}
