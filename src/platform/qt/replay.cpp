/*
 * Turns display lists into QPainter calls, for a preview image or a print job. A player walks a
 * page's ops in list order, turns each into a fill path and an outline path (text goes to the text
 * painter), and passes every colour through a map. On an image, XOR and mask become composition
 * modes; on paper they are emulated by mapping colours and replaying earlier ops, which is why the
 * player keeps the whole page. The print job brackets pages between BeginDoc and EndDoc on one
 * painter, and a PDF's bytes can be taken only after that.
 */
#include "platform/qt/replay.h"

#include <QPageSize>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/core/raster_geometry.h"
#include "platform/qt/text_painter.h"

namespace plat::qt {

namespace {

using plat::DisplayOp;
using plat::DisplayOpKind;
using ColourMap = std::function<plat::Color(plat::Color)>;

// Stands in for the destination wherever a raster operation is worked out without reading pixels
// back.
constexpr plat::Color kPaper = 0xFFFFFF;

// Works on 24-bit colours. Against white, a mask returns the source unchanged and an XOR its
// complement: 0x000000 gives 0xFFFFFF.
plat::Color Apply(plat::PenMode mode, plat::Color source, plat::Color destination) {
  switch (mode) {
    case plat::PenMode::Mask: return source & destination;
    case plat::PenMode::Xor: return (source ^ destination) & 0xFFFFFF;
    default: return source;
  }
}

// Whether an op has the points of its kind (a list built by hand may lack them).
bool Drawable(const DisplayOp& op) {
  // The geometry helpers below index points without checking, so this test must come before any of
  // them, for an op being replayed beneath another as well.
  switch (op.kind) {
    case DisplayOpKind::Text: return op.points.size() == 1;
    case DisplayOpKind::Arc: return op.points.size() == 4;
    case DisplayOpKind::Polygon: return op.points.size() >= 2;
    default: return op.points.size() == 2;
  }
}

// Text ignores the pen's raster mode, as in GDI.
plat::PenMode ModeOf(const DisplayOp& op) {
  return op.kind == DisplayOpKind::Text ? plat::PenMode::Copy : op.pen.mode;
}

// A pixel (x, y) covers [x, x + 1) × [y, y + 1); pens run through pixel centres.
QPointF Centre(plat::Point p) { return {p.x + 0.5, p.y + 0.5}; }

// Orders the corners, which may be given in any direction. An arc's box is its first two points;
// the other two are only rays.
QRectF BoxOf(const DisplayOp& op) {
  const plat::Point a = op.points[0], b = op.points[1];
  return QRectF(QPointF(std::min(a.x, b.x), std::min(a.y, b.y)),
                QPointF(std::max(a.x, b.x), std::max(a.y, b.y)));
}

// The pen's centre line through the outermost pixels of a box.
QRectF PenBox(const QRectF& box) { return box.adjusted(0.5, 0.5, -0.5, -0.5); }

// The area the brush fills: pixels without the right and bottom edges; without a pen a
// rectangle gives up one more pixel across and down, as GDI's does.
QPainterPath FillPath(const DisplayOp& op) {
  QPainterPath path;
  switch (op.kind) {
    case DisplayOpKind::Rectangle: {
      const QRectF box = BoxOf(op);
      // With corners (0, 0) and (10, 10) the fill spans 0 to 10 with a pen, 0 to 9 without.
      if (op.pen.style == plat::PenStyle::Clear) {
        path.addRect(box.adjusted(0, 0, -1, -1));
      } else {
        path.addRect(box);
      }
      break;
    }
    case DisplayOpKind::Ellipse: path.addEllipse(BoxOf(op)); break;
    case DisplayOpKind::Polygon: {
      QPolygonF polygon;
      for (const plat::Point& p : op.points) polygon << QPointF(p.x, p.y);
      path.addPolygon(polygon);
      path.closeSubpath();
      path.setFillRule(Qt::OddEvenFill);
      break;
    }
    // Lines, arcs and text leave the path empty, which the callers take as nothing to fill.
    default: break;
  }
  return path;
}

// The angle of an ellipse's own parameter at which the ray from its centre at `ray` meets it.
double ParameterAngle(const QRectF& box, QPointF ray) {
  // The y difference is negated because y grows downwards here while Qt's arc angles run
  // counter-clockwise.
  const double rayAngle = std::atan2(-(ray.y() - box.center().y()), ray.x() - box.center().x());
  // Scaling by the box's sides turns the ray's angle into the one arcTo expects. In a box 200 wide
  // and 100 high a 45° ray gives atan2(2, 1), about 63.4°; on a circle the angle stays 45°.
  return std::atan2(box.width() * std::sin(rayAngle), box.height() * std::cos(rayAngle)) * 180 /
         std::numbers::pi;
}

// Runs counter-clockwise from the ray through the third point to the ray through the fourth.
QPainterPath ArcPath(const DisplayOp& op) {
  const QRectF box = PenBox(BoxOf(op));
  const double start = ParameterAngle(box, Centre(op.points[2]));
  // The difference of two angles can be negative, so 720 is added before the remainder: from 170°
  // to -170° is -340 + 720 = 380, which leaves a sweep of 20°.
  double sweep = std::fmod(ParameterAngle(box, Centre(op.points[3])) - start + 720, 360);
  // Rays in the same direction mean the whole ellipse, not an empty arc.
  if (sweep < 1e-9) sweep = 360;
  QPainterPath path;
  path.arcMoveTo(box, start);
  path.arcTo(box, start, sweep);
  return path;
}

QPainterPath OutlinePath(const DisplayOp& op) {
  QPainterPath path;
  switch (op.kind) {
    case DisplayOpKind::Line:
      path.moveTo(Centre(op.points[0]));
      path.lineTo(Centre(op.points[1]));
      break;
    case DisplayOpKind::Rectangle: path.addRect(PenBox(BoxOf(op))); break;
    case DisplayOpKind::Ellipse: path.addEllipse(PenBox(BoxOf(op))); break;
    case DisplayOpKind::Arc: path = ArcPath(op); break;
    case DisplayOpKind::Polygon: {
      QPolygonF polygon;
      for (const plat::Point& p : op.points) polygon << Centre(p);
      path.addPolygon(polygon);
      path.closeSubpath();
      break;
    }
    default: break;
  }
  return path;
}

// Where an op can paint, for finding what lies beneath another.
QRectF Bounds(const DisplayOp& op) {
  if (op.kind == DisplayOpKind::Text) {
    return TextBox(op.font.log, QPointF(op.points[0].x, op.points[0].y), op.text).boundingRect();
  }
  QRectF bounds;
  // Each point counts as a whole pixel, since a union would ignore a rectangle without any size.
  // An arc's ray points may widen the result, which costs at most a needless redraw.
  for (const plat::Point& p : op.points) bounds |= QRectF(p.x, p.y, 1, 1);
  const double margin = std::max(op.pen.width, 1);
  return bounds.adjusted(-margin, -margin, margin, margin);
}

// What differs between the preview and the printer; rasterOps decides whether an XOR or mask op is
// composed on the device or emulated.
struct Options {
  bool rasterOps;  // the device can XOR and AND (an image)
  bool antialias;
  double pixelsPerScreenPixel;  // device pixels in one pixel of the screen GDI was made for
};

// Holds references to the painter and the page, so both must outlive it. Changes to the painter's
// state are undone after each op.
class Player {
 public:
  Player(QPainter& painter, const plat::DisplayList& page, Options options)
      : painter_(painter), page_(page), options_(options) {}

  void Play() {
    for (size_t i = 0; i < page_.ops.size(); ++i) PlayOp(i);
  }

 private:
  static plat::Color Same(plat::Color c) { return c; }

  void PlayOp(size_t index) {
    const DisplayOp& op = page_.ops[index];
    if (!Drawable(op)) return;
    const plat::PenMode mode = ModeOf(op);
    if (mode == plat::PenMode::Copy) {
      Draw(op, Same);
    } else if (options_.rasterOps) {
      painter_.save();
      painter_.setCompositionMode(mode == plat::PenMode::Xor
                                      ? QPainter::RasterOp_SourceXorDestination
                                      : QPainter::RasterOp_SourceAndDestination);
      // Without antialiasing a pixel is either combined or left alone, so the operation never
      // works on a half-covered edge.
      painter_.setRenderHint(QPainter::Antialiasing, false);
      Draw(op, Same);
      painter_.restore();
    } else {
      Emulate(index);
    }
  }

  // Paper: the pen and hatches take their colour as on white paper; a solid fill also
  // redraws, within its area, everything drawn before it, recoloured by the operation.
  void Emulate(size_t index) {
    const DisplayOp& op = page_.ops[index];
    // The pen's mode can be read directly: text counts as copy mode and never gets here.
    const plat::PenMode mode = op.pen.mode;
    const ColourMap onPaper = [mode](plat::Color c) { return Apply(mode, c, kPaper); };
    const QPainterPath fill = FillPath(op);
    if (!fill.isEmpty() && op.brush.style() == plat::BrushStyle::Solid) {
      const plat::Color colour = op.brush.color();
      // The brush's look on bare paper goes down first, because the ops redrawn next must lie on
      // top of it.
      painter_.fillPath(fill, ToQColor(onPaper(colour)));
      painter_.save();
      // Intersecting keeps a clip the caller has set, and the restore below lifts this one before
      // the outline, which reaches beyond the fill.
      painter_.setClipPath(fill, Qt::IntersectClip);
      const QRectF area = fill.boundingRect();
      for (size_t j = 0; j < index; ++j) {
        const DisplayOp& below = page_.ops[j];
        if (!Drawable(below) || !Bounds(below).intersects(area)) continue;
        const plat::PenMode belowMode = ModeOf(below);
        // The inner Apply gives the earlier op's colour as on white, the outer one combines it
        // with this brush. Under a white XOR brush a black line becomes 0xFFFFFF ^ 0x000000,
        // white, while bare paper has become black.
        Draw(below,
             [=](plat::Color c) { return Apply(mode, colour, Apply(belowMode, c, kPaper)); });
      }
      painter_.restore();
    } else if (!fill.isEmpty()) {
      // A hatch takes this way too, without redrawing what is beneath; a clear brush arrives here
      // as well and DrawFill draws nothing for it.
      DrawFill(fill, op.brush, onPaper);
    }
    if (op.pen.style != plat::PenStyle::Clear) DrawOutline(op, onPaper);
  }

  // Shared by copying, raster operations and emulation, which differ only in the map and the
  // painter's state. The outline comes after the fill so that it covers the fill's edge.
  void Draw(const DisplayOp& op, const ColourMap& map) {
    if (op.kind == DisplayOpKind::Text) {
      DrawText(op, map);
      return;
    }
    const QPainterPath fill = FillPath(op);
    if (!fill.isEmpty()) DrawFill(fill, op.brush, map);
    if (op.pen.style != plat::PenStyle::Clear) DrawOutline(op, map);
  }

  void DrawFill(const QPainterPath& area, const plat::Brush& brush, const ColourMap& map) {
    if (brush.style() == plat::BrushStyle::Solid) {
      painter_.fillPath(area, ToQColor(map(brush.color())));
    } else if (brush.style() != plat::BrushStyle::Clear) {
      DrawHatch(area, brush.style(), ToQColor(map(brush.color())));
    }
  }

  // Hatch lines every eight screen pixels, aligned to the device's origin as GDI aligns its
  // 8 × 8 hatch patterns; the background stays.
  void DrawHatch(const QPainterPath& area, plat::BrushStyle style, const QColor& colour) {
    painter_.save();
    // The clip and the mapped box need the page's transform, so both are taken before it is reset;
    // from then on lines are drawn in device pixels. Cutting the box to the device bounds the
    // number of lines for a huge shape.
    painter_.setClipPath(area, Qt::IntersectClip);
    const QRectF device = painter_.transform().mapRect(area.boundingRect()) &
                          QRectF(0, 0, painter_.device()->width(), painter_.device()->height());
    painter_.resetTransform();
    const double unit = options_.pixelsPerScreenPixel, period = 8 * unit;
    painter_.setPen(HairPen(colour));
    auto steps = [period](double from, double to, const std::function<void(double)>& line) {
      // Starts at the last multiple of the period not beyond `from`: from 10 to 30 with period 8
      // gives 8, 16 and 24. Counting from zero rather than from the shape makes neighbouring
      // hatches line up; the clip cuts what sticks out.
      for (double k = std::floor(from / period); k * period <= to; ++k) line(k * period);
    };
    const double l = device.left(), t = device.top(), r = device.right(), b = device.bottom();
    if (style == plat::BrushStyle::Cross) {
      // At one device pixel per unit the lines run through the centres of row 3 and column 4 of
      // each 8 × 8 cell. The ranges start earlier by a little more than those shifts, so no line
      // at the near edge is missed.
      steps(t - 4 * unit, b,
            [&](double y) { painter_.drawLine(QLineF(l, y + 3.5 * unit, r, y + 3.5 * unit)); });
      steps(l - 5 * unit, r,
            [&](double x) { painter_.drawLine(QLineF(x + 4.5 * unit, t, x + 4.5 * unit, b)); });
    } else {
      // Every other hatch style gets both diagonals: here c is x - y along a falling line, below
      // it is x + y along a rising one. A 16 × 16 box at the origin takes c from -16 to 16, five
      // lines.
      steps(l - b, r - t, [&](double c) { painter_.drawLine(QLineF(c + t, t, c + b, b)); });
      steps(l + t, r + b, [&](double c) { painter_.drawLine(QLineF(c - t, t, c - b, b)); });
    }
    painter_.restore();
  }

  // The thinnest line of the device, as GDI draws a width-1 pen on any device.
  static QPen HairPen(const QColor& colour) {
    // Width 0 is Qt's cosmetic pen, one device pixel under any scale. The flat cap keeps dashes
    // from growing into their gaps.
    QPen pen(colour, 0);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
  }

  // Width-1 pens are cosmetic with their style pattern in screen pixels, the gaps filled with
  // the brush colour under a solid brush; wider pens are round and solid.
  void DrawOutline(const DisplayOp& op, const ColourMap& map) {
    const QPainterPath path = OutlinePath(op);
    const QColor colour = ToQColor(map(op.pen.color));
    // A wide pen's width is in list units and scales with the page; its style is ignored.
    if (op.pen.width > 1) {
      painter_.strokePath(path,
                          QPen(colour, op.pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      return;
    }
    const double unit = options_.pixelsPerScreenPixel;
    const auto dashes = plat::DashPattern(op.pen.style);
    if (!dashes.empty() && op.brush.style() == plat::BrushStyle::Solid) {
      // The unbroken line in the brush colour must go first, as the dashes are then drawn over it.
      painter_.strokePath(path, HairPen(ToQColor(map(op.brush.color()))));
    }
    QPen pen = HairPen(colour);
    if (!dashes.empty()) {
      // Qt measures dashes in pen widths, a hairline's as one device pixel.
      QList<qreal> pattern;
      // At 600 dots per inch the unit is 600 / 96 = 6.25, so a dash of 8 becomes 50 device pixels.
      for (int d : dashes) pattern << d * unit;
      pen.setDashPattern(pattern);
    }
    painter_.strokePath(path, pen);
  }

  void DrawText(const DisplayOp& op, const ColourMap& map) {
    const QPointF anchor(op.points[0].x, op.points[0].y);
    if (op.brush.style() == plat::BrushStyle::Solid) {
      QPainterPath box;
      box.addPolygon(TextBox(op.font.log, anchor, op.text));
      painter_.fillPath(box, ToQColor(map(op.brush.color())));
    }
    // The colour is mapped on a copy, as the list is only read and may be replayed.
    plat::Font font = op.font;
    font.color = map(font.color);
    PaintText(painter_, font, anchor, op.text, options_.antialias);
  }

  QPainter& painter_;
  const plat::DisplayList& page_;
  Options options_;
};

}  // namespace

QImage RenderPage(const plat::DisplayList& page, QSize size) {
  return RenderPage(page, size, QRect(QPoint(), size));
}

QImage RenderPage(const plat::DisplayList& page, QSize size, const QRect& area) {
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  // An empty page frame would make the scale below divide by zero, and a null image cannot be
  // painted on; the caller gets the image as it is.
  if (page.width <= 0 || page.height <= 0 || image.isNull()) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Translating before scaling puts the area's offset in pixels of the stretched image. With an
  // 800-wide page at 1600 and an area starting at 400, list x 300 lands at 600 - 400 = 200.
  painter.translate(-area.topLeft());
  painter.scale(static_cast<double>(size.width()) / page.width,
                static_cast<double>(size.height()) / page.height);
  // The unit stays 1 at any stretch, so hatch spacing and hairline dashes do not grow with the
  // zoom.
  Player(painter, page, {true, true, 1.0}).Play();
  return image;
}

void PlayOnPrinter(const plat::DisplayList& page, QPainter& painter,
                   double devicePixelsPerScreenPixel) {
  painter.save();
  // The unit must be positive: the hatch spacing is a divisor.
  const double unit = devicePixelsPerScreenPixel > 0 ? devicePixelsPerScreenPixel : 1.0;
  Player(painter, page, {false, true, unit}).Play();
  painter.restore();
}

void ConfigurePrinter(QPrinter& printer, const plat::PrinterSetupState& setup) {
  if (plat::PrintsToFile(setup)) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(plat::OutputFile(setup)));
    // Only a PDF gets a fixed page size; a queue keeps its own. The orientation below applies to
    // both.
    printer.setPageSize(QPageSize(QPageSize::A4));
  } else {
    printer.setOutputFormat(QPrinter::NativeFormat);
    if (!setup.printerName.empty())
      printer.setPrinterName(QString::fromStdString(setup.printerName));
  }
  printer.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

PrintJob::PrintJob(const plat::PrinterSetupState& setup) : printer_(QPrinter::HighResolution) {
  // The printer is configured for a PDF too, because the writer takes its resolution, layout and
  // creator from it.
  ConfigurePrinter(printer_, setup);
  if (!plat::PrintsToFile(setup)) return;
  // Nothing opens the file: the print job writes it whole, once the document is finished.
  pdf_ = std::make_unique<QPdfWriter>(&document_);
  pdf_->setResolution(printer_.resolution());
  pdf_->setPageLayout(printer_.pageLayout());
  pdf_->setCreator(printer_.creator());
}

// The painter, page breaks and page measurements all go through here, so they agree on the device
// in use.
QPagedPaintDevice& PrintJob::Device() {
  if (pdf_) return *pdf_;
  return printer_;
}

const QPagedPaintDevice& PrintJob::Device() const {
  if (pdf_) return *pdf_;
  return printer_;
}

bool PrintJob::BeginDoc() {
  // A second call during a document succeeds and leaves the title, buffer and page number alone.
  if (painter_.isActive()) return true;
  printer_.setDocName(ToQString(Title()));
  if (pdf_) {
    pdf_->setTitle(ToQString(Title()));
    // QBuffer ignores setData while it is open, so closing comes first.
    document_.close();
    document_.setData(QByteArray());
    finished_ = false;
    if (!document_.open(QIODevice::WriteOnly)) return false;
  }
  if (!painter_.begin(&Device())) return false;
  pageNumber_ = 1;
  return true;
}

void PrintJob::NewPage() {
  // The number moves only when the device really began a page.
  if (painter_.isActive() && Device().newPage()) ++pageNumber_;
}

bool PrintJob::EndDoc() {
  if (!painter_.isActive()) return false;
  // Ending the painter completes the document; the result is kept because TakeDocument hands out
  // nothing after a failure.
  finished_ = painter_.end();
  return finished_;
}

// Gives no value for a paper job, an empty string when no finished document is waiting, and
// otherwise the bytes, once: the next call finds it empty.
std::optional<std::string> PrintJob::TakeDocument() {
  if (!pdf_) return std::nullopt;
  if (!finished_) return std::string();
  finished_ = false;
  const QByteArray& bytes = document_.buffer();
  // Copied out before the buffer is cleared, since `bytes` refers to the buffer's own data.
  std::string document(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  document_.close();
  document_.setData(QByteArray());
  return document;
}

int PrintJob::PageWidth() const { return Device().width(); }

int PrintJob::PageHeight() const { return Device().height(); }

int PrintJob::PixelsPerInchX() const { return Device().logicalDpiX(); }

void PrintJob::PlayPage(const plat::DisplayList& page) {
  // Does nothing outside BeginDoc and EndDoc, and starts no page itself: without NewPage between
  // them, two lists land on the same sheet.
  if (painter_.isActive()) PlayOnPrinter(page, painter_, printer_.resolution() / 96.0);
}

std::shared_ptr<plat::Printer> OpenPrintJob(const plat::PrinterSetupState& setup) {
  return std::make_shared<PrintJob>(setup);
}

}  // namespace plat::qt
