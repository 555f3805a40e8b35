// The plan section: per storey the plan figure, and below it the legend of the column and centre
// symbols, the foundation classes (ground storey), the wall and opening symbols and the wall
// wall element kinds that the storey uses.
#include <algorithm>
#include <string>
#include <string_view>

#include "calc/strength/calc_support.h"
#include "model/catalogue_tables.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"
#include "platform/core/format.h"
#include "platform/core/number.h"
#include "report/figure/figure_symbols.h"
#include "report/figure/plan_figure.h"
#include "report/report_sections.h"

namespace {

constexpr plat::Color kBlack = 0x000000;
constexpr plat::Color kWhite = 0xFFFFFF;
constexpr int kListedSpecs = 16;
// Element kinds are packed into one integer whose range tells the type: 1 and 2 are special cases,
// braces lie below 128, clay walls from 128 and boards from 2048. The ranges must not overlap, so
// brace items and clay wall rows each have to stay below 16.
constexpr int kBoardCode = 2048;
constexpr int kClayCode = 128;

constexpr std::u16string_view kBraceDescriptions[13] = {
    u"無し",     u"不明",     u"鉄筋9mmφ", u"筋かい15x90", u"筋かい30x90",
    u"筋かい30x90", u"筋かい45x90", u"筋かい45x90", u"筋かい90x90", u"その他1",
    u"その他2",  u"方杖90x90添柱付き",       u"方杖90x90添柱無し"};
constexpr std::u16string_view kBraceEndNames[4] = {u"くぎ打ち", u"金物1.5", u"金物2.0",
                                                   u"金物告示"};
constexpr std::u16string_view kWallRowLabels[8] = {
    u"無開口の壁", u"マド(＜1m)", u"マド(＜2m)", u"マド(≧2m)",
    u" 戸 (＜1m)", u" 戸 (＜2m)", u" 戸 (≧2m)", u"耐力無の壁"};

// The distinct wall element kinds of a storey, in ascending order, at most kListedSpecs.
struct SpecList {
  int codes[kListedSpecs];
  int count = 0;
  void Add(int code) {
    // Only the filled part of codes is searched, as the rest is uninitialised. A duplicate, or a
    // new kind once the list is full, is dropped without notice.
    if (count < kListedSpecs && std::find(codes, codes + count, code) == codes + count) {
      codes[count++] = code;
    }
  }
};

// Collects the codes in wall order and sorts them at the end. When a storey has more than 16
// kinds, the first 16 met are therefore kept, not the 16 smallest. The sort puts codes 1 and 2
// first, then braces, clay walls and boards.
SpecList SpecListOf(int plan, int storey) {
  SpecList list;
  const int walls = CountOf(gWallCount[plan][storey], kMaxWalls);
  for (int i = 0; i < walls; ++i) {
    const WallRecord& w = gWalls[plan][storey][i];
    // Code 1 needs the value 1 in all four fields. Under MethodNewVerification such a wall also
    // adds code 2, for which one board field is enough.
    if (w.brace == 1 && w.clayWall == 1 && w.boardLeft == 1 && w.boardRight == 1) list.Add(1);
    if (gDiagnosisMethod == MethodNewVerification && (w.boardLeft == 1 || w.boardRight == 1)) {
      list.Add(2);
    }
    if (w.brace > 1 && w.brace < kBraceItems) {
      // Item 5 with end 2 and direction 1 gives 5 * 8 + 2 * 2 + 1 = 45. SpecTextOf and SpecSample
      // undo it with 45 / 8 = 5, (45 / 2) % 4 = 2 and 45 % 2 = 1, so all three places must change
      // together.
      list.Add(w.brace * 8 + TableIndex(w.braceEnd, 4) * 2 + TableIndex(w.braceDirection, 2));
    }
    if (w.clayWall > 1 && w.clayWall < kClayWallRows) list.Add(w.clayWall * kClayCode);
    // Left and right boards share one code range, so the same board on both sides is listed once.
    if (w.boardLeft > 1 && w.boardLeft < kBoardRows) list.Add(w.boardLeft * kBoardCode);
    if (w.boardRight > 1 && w.boardRight < kBoardRows) list.Add(w.boardRight * kBoardCode);
  }
  std::sort(list.codes, list.codes + list.count);
  return list;
}

// The symbol, description and base strength of a listed element kind.
struct SpecText {
  std::u16string symbol, description;
  double strength = 0;
};

// Turns a code back into table rows by testing the ranges from the top down; the tests for 1 and 2
// must come before the brace branch, which would decode them as item 0.
SpecText SpecTextOf(int code) {
  SpecText text;
  if (code >= kBoardCode || code == 1 || code == 2) {
    const int row = code >= kBoardCode ? code / kBoardCode : 1;
    text.symbol = ElementSymbol(gBoardElements, kBoardRows, row);
    text.description = ElementName(gBoardElements, kBoardRows, row);
    // Codes 1 and 2 both take symbol and name from board row 1, but their strengths are fixed here
    // and do not come from the table.
    text.strength = code == 1 ? 2.0 : code == 2 ? 1.0 : CountedSize(gBoardElements[row].baseStrength);
  } else if (code >= kClayCode) {
    const int row = code / kClayCode;
    text.symbol = ElementSymbol(gClayWallElements, kClayWallRows, row);
    text.description = std::u16string(u"土壁") +
                       std::u16string(ElementName(gClayWallElements, kClayWallRows, row));
    text.strength = CountedSize(gClayWallElements[row].baseStrength);
  } else {
    const int item = code / 8, end = (code / 2) % 4, cross = code % 2;
    bool weak = false;
    // The row, not the item, indexes both the element table and kBraceDescriptions, so the row has
    // to stay within the 13 descriptions. The weak flag only adds an asterisk to the symbol.
    const int row = BraceRowOf(item, end, weak);
    text.symbol = std::u16string(ElementSymbol(gBraceElements, kBraceRows, row)) +
                  (cross ? u"W" : u"") + (weak ? u"*" : u"");
    text.description = std::u16string(kBraceDescriptions[row]) +
                       (cross ? u"たすき掛け" : u"一方向") + std::u16string(kBraceEndNames[end]);
    text.strength = CountedSize(gBraceElements[row].baseStrength);
  }
  return text;
}

// Pen width for a board row in output units. It is not multiplied by the scale, unlike the clay
// wall stroke in SpecSample.
int BoardLineWidth(int row) {
  if (row == 6 || row == 8 || row == 10) return 3;
  if (row == 7 || row == 9 || (row >= 11 && row <= 25) || row == 30 || row == 31 ||
      (row >= 34 && row <= 41)) {
    return 2;
  }
  return 1;
}

// Draws the legend of one storey on the page that is currently open. It keeps a reference to that
// page's canvas, so it must be created after Begin and used before End. Its methods share the
// canvas's pen, brush and font, and each sets what it needs because the one before leaves its own
// state behind.
class PlanLegend {
 public:
  PlanLegend(ReportPages& pages, int storey)
      : pages_(pages), canvas_(pages.Canvas()), scale_(pages.Scale()), storey_(storey) {
    // The samples are sized in figure units per metre, derived from a width of 150 mm and the
    // plan's X extent, so they follow the size of the building.
    k_ = FigureUnitsPerMetre(150 * scale_, ExtentSpan(kExtentMinX), scale_);
    // At 100 units per metre r_ is 6, which makes a wall band 12 units wide.
    r_ = 0.06 * k_;
  }

  void Draw() {
    Font(3.5, 1.75);
    Text(20, 202, u"凡例");
    Text(20, 208, u"[柱]");
    Columns();
    Centres();
    if (storey_ == 0) Foundations();
    Walls();
  }

 private:
  // Serves for vertical positions too, since both axes have the same scale.
  int X(double mm) const { return Mm(mm, scale_); }
  void Font(double height, double width) { pages_.SelectFont(u"ＭＳ ゴシック", height, width, 400); }
  void Text(double x, double y, std::u16string_view text) {
    DrawTextAtMm(canvas_, scale_, x, y, text);
  }
  void Pen(plat::Color colour, int width, plat::PenStyle style = plat::PenStyle::Solid) {
    // Sets all four pen fields at once, so no dash or clear style from an earlier step survives.
    canvas_.pen = {colour, width, style, plat::PenMode::Copy};
  }
  void Line(int x1, int y1, int x2, int y2) {
    canvas_.MoveTo(x1, y1);
    canvas_.LineTo(x2, y2);
  }
  // A column square of half-size r centred at (cx, cy) units, as the figure draws one.
  void Square(int cx, int cy, int penWidth) {
    const int r = Units(r_);
    Pen(kBlack, penWidth);
    canvas_.brush.SetColor(kWhite);
    canvas_.brush.SetStyle(plat::BrushStyle::Solid);
    canvas_.Rectangle(cx - r - 1, cy - r - 1, cx + r + 2, cy + r + 2);
  }
  void Circle(int cx, int cy, double radius) {
    canvas_.Ellipse(Units(cx - radius), Units(cy - radius), Units(cx + radius),
                    Units(cy + radius));
  }

  void Columns() {
    Font(3, 1.5);
    Text(20, 214, u"管柱(最上階)");
    Text(20, 220, u"管柱(階下)");
    Text(50, 214, u"出隅柱");
    Text(50, 220, u"通し柱");
    Text(74, 214, u"接合部Ⅰ");
    Text(91, 214, u"Ⅱ");
    Text(100, 214, u"Ⅲ、Ⅳ");
    const int r = Units(r_);
    Square(X(43), X(216), 2);
    Square(X(43), X(222), 2);
    Pen(kBlack, 1);
    // The diagonals come after the square, whose white fill would hide them.
    Line(X(43) - r, X(222) - r, X(43) + r, X(222) + r);
    Line(X(43) - r, X(222) + r, X(43) + r, X(222) - r);
    Square(X(64), X(216), 2);
    Pen(kBlack, 1);
    canvas_.Rectangle(X(64) - r / 2, X(216) - r / 2, X(64) + r / 2 + 1, X(216) + r / 2 + 1);
    Pen(kBlack, 1);
    canvas_.brush.SetStyle(plat::BrushStyle::Clear);
    // The ring is drawn first and the square over it. Its radius of 2 * r_ leaves room around the
    // square's corners, which lie about 1.4 * r_ from the centre.
    Circle(X(64), X(222), 2 * r_);
    Square(X(64), X(222), 2);
    const double discs[3] = {80, 93, 106};
    const int hardware[3] = {HardwareNotice, HardwareOver3kN, HardwareUnder3kN};
    for (int i = 0; i < 3; ++i) {
      const plat::Color colour = gColumnHardwareColours[hardware[i]];
      Pen(colour, 1);
      // Square sets the brush back to white, so the disc colour has to be set again on each pass.
      canvas_.brush.SetColor(colour);
      Circle(X(discs[i]), X(222), 1.5 * r_);
      Square(X(discs[i]), X(222), 2);
    }
  }

  void Centres() {
    Font(3, 1.5);
    Text(155, 203, u"重心");
    Text(135, 203, u"剛心");
    Font(2.5, 1.25);
    Text(181, 205, u"偏心率0.15の範囲");
    // The rings and the dashed frame are drawn after the crosses, so a filled brush would paint
    // over them.
    canvas_.brush.SetStyle(plat::BrushStyle::Clear);
    // The diagonal arms reach 0.106 * √2, about 0.15 of k_, the same length as the upright cross
    // below; the ring of 0.1 cuts both at the same place.
    const double arm = 0.106 * k_, ring = 0.1 * k_;
    const int gx = X(172), gy = X(207);
    Pen(gCentreMarkColours[6], Mm(0.5, scale_));
    Line(Units(gx - arm), Units(gy - arm), Units(gx + arm), Units(gy + arm));
    Line(Units(gx + arm), Units(gy - arm), Units(gx - arm), Units(gy + arm));
    Circle(gx, gy, ring);
    const int rx = X(147), ry = X(207);
    const double plus = 0.15 * k_;
    Pen(gCentreMarkColours[0], Mm(0.5, scale_));
    Line(Units(rx - plus), ry, Units(rx + plus), ry);
    Line(rx, Units(ry - plus), rx, Units(ry + plus));
    Circle(rx, ry, ring);
    Pen(gCentreMarkColours[0], 1, plat::PenStyle::DashDotDot);
    // The frame is centred on the mark at (172, 207) mm: 7 mm to either side and 5 mm above and
    // below.
    DrawRectAtMm(canvas_, scale_, 165, 202, 179, 212);
    Pen(kBlack, 1);
  }

  void Foundations() {
    Font(3.5, 1.75);
    Text(125, 215, u"[基礎]");
    Font(3, 1.5);
    Text(145, 215, u"基礎Ⅰ");
    Text(165, 215, u"基礎Ⅱ");
    Text(185, 215, u"基礎Ⅲ");
    Font(2.5, 1.25);
    Text(143, 226, u"基礎の表示は耐力のある壁下のみ");
    // The bars have no outline. The style stays clear until the next call of Pen, so nothing that
    // needs a line may be drawn before that.
    canvas_.pen.style = plat::PenStyle::Clear;
    for (int c = 0; c < 3; ++c) {
      canvas_.brush.SetColor(gFoundationColours[c]);
      canvas_.brush.SetStyle(plat::BrushStyle::Solid);
      // Each bar is 14 mm wide and they start every 20 mm: 143 to 157, 163 to 177 and 183 to 197.
      DrawRectAtMm(canvas_, scale_, 143 + 20 * c, 220, 157 + 20 * c, 224);
    }
    // The texts that follow stand on the page's white ground, not on the last bar's grey.
    canvas_.brush.SetColor(kWhite);
  }

  void Walls() {
    const SpecList list = SpecListOf(CurrentPlan(), storey_);
    Font(3.5, 1.75);
    Text(20, 228, u"[壁]");
    Font(3, 1.5);
    for (int row = 0; row < 8; ++row) Text(20, 234 + 7 * row, kWallRowLabels[row]);
    Text(41, 230, u"外周壁");
    Text(64, 230, u" 間仕切壁");
    for (int column = 0; column < 6; ++column) {
      for (int row = 0; row < 8; ++row) {
        // The columns start at 40, 65, 95, 120, 150 and 175 mm, with 5 mm of extra space before
        // the third and the fifth. Columns 3 and 5 get no sample, because the descriptions of the
        // samples to their left run into them.
        const double x = 40 + 25 * column + (column > 1 ? 5 : 0) + (column > 3 ? 5 : 0);
        const double y = 236 + 7 * row;
        // The last row has a single sample, in the first column, so the second column stops one
        // row earlier.
        if (column == 0 || (column == 1 && row < 7)) {
          OpeningSample(x, y, column, row);
        } else if (column == 2 || column == 4) {
          // Column 2 shows entries 0 to 7 and column 4 entries 8 to 15, which matches
          // kListedSpecs; a longer list would need another column.
          const int entry = (column == 4 ? 8 : 0) + row;
          if (entry < list.count) SpecSample(x, y, list.codes[entry]);
        }
      }
    }
  }

  // The two long edges of a sample, between the faces of its end columns.
  void Edges(int x1, int x2, int y, plat::Color colour) {
    const int r = Units(r_);
    Pen(colour, 1);
    Line(x1 + r, y - r, x2 - r, y - r);
    Line(x1 + r, y + r, x2 - r, y + r);
  }

  // Called last for each sample, so that the white squares cover the ends of lines that run to the
  // column centres.
  void EndColumns(int x1, int x2, int y) {
    const int r = Units(r_);
    Pen(kBlack, 1);
    canvas_.brush.SetColor(kWhite);
    canvas_.brush.SetStyle(plat::BrushStyle::Solid);
    canvas_.Rectangle(x1 - r, y - r, x1 + r, y + r);
    canvas_.Rectangle(x2 - r, y - r, x2 + r, y + r);
  }

  void OpeningSample(double xMm, double yMm, int column, int row) {
    // A sample stands for 0.91 m of wall: at 100 units per metre and x1 = 408 it ends at 499.
    const int x1 = X(xMm), x2 = Units(x1 + 0.91 * k_), y = X(yMm), r = Units(r_);
    // Row 7 uses colour 14; the others use 0 to 6 for the first column and 7 to 13 for the second,
    // so row 3 of the second is 10.
    const plat::Color colour = gWallOutlineColours[row == 7 ? 14 : 7 * column + row];
    Edges(x1, x2, y, colour);
    const int middle = (x1 + x2) / 2;
    if (row >= 1 && row <= 3) {
      Line(middle, y - r, middle, y + r);
      const int stroke = Units(2 * r_ / 3), offset = Units(r_ / 5);
      // The two strokes lie on either side of the centre line and overlap at the middle. With r_ =
      // 6 they are 1 unit off the line, and each passes the middle by 4 units.
      Line(x1 + r, y - offset, middle + stroke, y - offset);
      Line(middle - stroke, y + offset, x2 - r, y + offset);
    } else if (row >= 4 && row <= 6) {
      Line(middle, y - 2 * r, middle, y + 2 * r);
      Line(x1 + r, y, x2 - r, y);
    }
    EndColumns(x1, x2, y);
  }

  void SpecSample(double xMm, double yMm, int code) {
    const int x1 = X(xMm), x2 = Units(x1 + 0.91 * k_), y = X(yMm), r = Units(r_);
    // The filled band goes down before Edges, so the black edge lines stay visible on top of it.
    if (code == 1) {
      Pen(gBoardColours[1], 2);
      canvas_.brush.SetColor(gBoardColours[1]);
      canvas_.brush.SetStyle(plat::BrushStyle::Solid);
      canvas_.Rectangle(x1 + r, y - r, x2 - r, y + r);
    }
    Edges(x1, x2, y, kBlack);
    if (code >= kBoardCode || code == 2) {
      const int row = code >= kBoardCode ? code / kBoardCode : 1;
      // Rows 32 to 35 are drawn inside the band at 0.7 of its half-width; the other rows lie
      // outside it at 1.3, clear of the edge line.
      const int offset = Units((row >= 32 && row <= 35 ? 0.7 : 1.3) * r_);
      Pen(gBoardColours[row], BoardLineWidth(row));
      Line(x1, y - offset, x2, y - offset);
    } else if (code >= kClayCode) {
      // The stroke thickens with the row: with r_ = 6, row 2 gives 2.4, cut to 2, and row 5 gives
      // 6.
      Pen(gClayWallColour, Units(r_ * (code / kClayCode) / 5));
      // Code 1 has already been drawn as a filled band, so what is left here are braces, whose
      // smallest code is 2 * 8 = 16.
      Line(x1 + r, y, x2 - r, y);
    } else if (code > 2) {
      const int item = code / 8, end = (code / 2) % 4, cross = code % 2;
      DrawBraceSample(canvas_, item, end, cross, x1, x2, y, r_);
      // Foot and head are marked only for one-way braces up to item 8. The labels sit at the two
      // ends, at the height where SpecTexts centres the symbol.
      if (!cross && item <= 8) {
        pages_.SelectFont(u"ＭＳ ゴシック", 2, 1, 400);
        canvas_.font.color = kBlack;
        canvas_.brush.SetStyle(plat::BrushStyle::Clear);
        const int above = Units(y - r - Mm(2, scale_));
        canvas_.TextOut(x1, above, u"柱脚");
        canvas_.TextOut(x2 - canvas_.TextWidth(u"柱頭"), above, u"柱頭");
      }
    }
    SpecTexts(x1, x2, y, SpecTextOf(code));
    EndColumns(x1, x2, y);
  }

  void SpecTexts(int x1, int x2, int y, const SpecText& text) {
    canvas_.font.color = kBlack;
    canvas_.brush.SetStyle(plat::BrushStyle::Clear);
    pages_.SelectFont(u"ＭＳ ゴシック", 2, 1, 400);
    const int middle = (x1 + x2) / 2, r = Units(r_);
    canvas_.TextOut(middle - canvas_.TextWidth(text.symbol) / 2, y - r - Mm(2, scale_),
                    text.symbol);
    // A strength of zero prints nothing, not "0.00".
    if (text.strength > 0) {
      const std::u16string strength = plat::FormatW(u"%5.2f", text.strength);
      canvas_.TextOut(middle - canvas_.TextWidth(strength) / 2, y + r, strength);
    }
    pages_.SelectFont(u"ＭＳ ゴシック", 2.5, 1, 400);
    // The description starts 2 mm past the right end column; raising it by 1.25 mm, half its 2.5
    // mm height, centres it on the wall's axis.
    canvas_.TextOut(x2 + r + Mm(2, scale_), y - Mm(1.25, scale_), text.description);
  }

  ReportPages& pages_;
  plat::Canvas& canvas_;
  double scale_;
  int storey_;
  double k_;  // figure units per metre
  double r_;  // half-width of a wall band and of a column square
};

}  // namespace

int DrawPlanPage(double scale, int pageNumber) {
  const int top = TopFloorOf(CurrentPlan());
  ReportPages pages(kSectionPlan, scale, pageNumber);
  for (int storey = 0; storey <= top; ++storey) {
    // Begin makes a new canvas for each storey, so neither this reference nor the legend may be
    // carried over to the next pass.
    plat::Canvas& canvas = pages.Begin();
    DrawReportPlan(canvas, FigurePlan, storey, scale, pageNumber);
    DrawPageTitle(pages, plat::FormatW(u"%s平面図（%2i階）", PlanTitlePrefix(), storey + 1), 6, 3);
    PlanLegend(pages, storey).Draw();
    // When printing, End returns false and the loop runs through all storeys; in the preview it
    // stops at the requested storey unless that is the top one, where the function returns 0.
    if (pages.End(storey < top)) return 1;
  }
  return 0;
}
