/*
 * Prints the column table of one storey: the column's own values, those of the columns one and two
 * storeys up, and the joint hardware that follows. Draw takes the columns in the order of
 * gColumnOrder and opens pages through Head; Column builds the lines with Upper for the storeys
 * above and Judgement for the hardware name. above_ and forces_, fixed on construction, decide the
 * blocks and the result fields shown. Headings, rows and blanks share fixed character widths, so a
 * change to one needs the others changed as well.
 */
#include "report/sheets/n_value_page.h"

#include <algorithm>
#include <string>

#include "calc/evaluation/joint_hardware.h"
#include "calc/strength/calc_support.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "model/vocabulary.h"
#include "platform/core/format.h"
#include "report/page/report_page.h"
#include "report/sheets/sheet_lines.h"

namespace {

using plat::FormatW;

// Tested before a column, not within it, so a column that starts above this line keeps its further
// rows and its snow row on the same page.
constexpr double kBlockBreakMm = 260;

// The share of b in the sum: a = 1 and b = 3 give 0.75. A sum of zero gives 0 instead of a
// division by zero.
double Ratio(double a, double b) { return a + b != 0 ? b / (a + b) : 0.0; }

class NValueSheet {
 public:
  NValueSheet(ReportPages& pages, int storey)
      : pages_(pages), lines_(pages, 10), p_(CurrentPlan()), s_(storey),
        above_(TopFloorOf(p_) - storey), forces_(gColumnHardwareMethod == 1) {}

  // True when the preview's page was reached before the storey's last page.
  bool Draw() {
    Head(true);
    // Under this method the page carries only its title and headings.
    if (gColumnHardwareMethod == 2) return lines_.Finished();
    const int count = CountOf(gColumnCount[p_][s_], kMaxColumns);
    for (int m = 0; m < count; ++m) {
      if (lines_.Finished()) return true;
      if (lines_.Below(kBlockBreakMm)) {
        // The page must be closed before Head, which begins the next one.
        if (pages_.End(true)) return true;
        Head(false);
      }
      // m is the printed position and the order table gives the record, so the numbers run on from
      // 1 whatever the order of storage.
      Column(m, TableIndex(gColumnOrder[p_][s_][m], kMaxColumns));
    }
    return lines_.Finished();
  }

 private:
  // One block of Upper is 71 characters wide: 7 for the number, 40 for five values, 17 for the
  // shares and 7 for the coefficient. With 41 for the column's own part, the snow row starts at
  // 41, 112 or 183.
  std::u16string Blanks(int first) const {
    return std::u16string(first + (above_ >= 1 ? 71 : 0) + (above_ == 2 ? 71 : 0), u' ');
  }

  // Title, body font, the snow note on a storey's first page, and the two header lines.
  void Head(bool first) {
    pages_.Begin();
    DrawPageTitle(pages_,
                  FormatW(forces_ ? u"%s柱変換Ｎ値（%2i階）" : u"%s柱Ｎ値（%2i階）", PlanTitlePrefix(), s_ + 1),
                  5, 2.5);
    // Two storeys above make the longest lines, hence the narrower type.
    pages_.SelectFont(u"ＭＳ ゴシック", 3, above_ == 2 ? 0.85 : 1.2, 400);
    if (first && gSnowFactor != 0) {
      lines_.MoveTo(15);
      lines_.Write(Blanks(41) + u"(   カッコ内の数値は積雪時   )");
    }
    lines_.MoveTo(20);
    const char16_t* what = forces_ ? u"PW" : u"A";
    std::u16string line1 = FormatW(first ? u"柱      通り　           %s1" : u" 柱     通り　           %s1", what);
    for (int k = 1; k <= above_; ++k) {
      line1 += forces_ ? FormatW(u"                  上柱   上柱PW1                       分配         PW%i", k + 1)
                       : FormatW(u"                   上柱   上柱A1                        分配         A%i", k + 1);
    }
    std::u16string line2 = u" No.   X     Y        X       Y      b1";
    for (int k = 1; k <= above_; ++k)
      line2 += FormatW(u"       No.   X       Y       a       b     b/(a+b)    X       Y      b%i", k + 1);
    line2 += forces_ ? u"\t       L       Tox     Toy" : u"      L       Nx      Ny";
    lines_.Line(4, line1);
    lines_.Line(3.5, line2);
  }

  // Block 2 (one storey up) or 3 (two up) of an entry.
  std::u16string Upper(const ColumnResult& r, int block, int k) const {
    // k must lie within the slots of the chosen block, as it indexes the arrays unchecked. forces_
    // picks between the two families of fields, and a negative number prints as 0.
    const bool top = block == 3;
    const int no = top ? r.TopNo[k] : r.UpperNo[k];
    const double a = top ? r.TopDistA[k] : r.UpperDistA[k], b = top ? r.TopDistB[k] : r.UpperDistB[k];
    const double ownX = forces_ ? (top ? r.TopPw2X[k] : r.UpperPw1X[k]) : (top ? r.TopA2X[k] : r.UpperA1X[k]);
    const double ownY = forces_ ? (top ? r.TopPw2Y[k] : r.UpperPw1Y[k]) : (top ? r.TopA2Y[k] : r.UpperA1Y[k]);
    const double shareX = forces_ ? (top ? r.Pw3X[k] : r.Pw2X[k]) : (top ? r.A3X[k] : r.A2X[k]);
    const double shareY = forces_ ? (top ? r.Pw3Y[k] : r.Pw2Y[k]) : (top ? r.A3Y[k] : r.A2Y[k]);
    return FormatW(u"    %3i%8.3f%8.3f%8.3f%8.3f%8.3f %8.3f%8.3f %6.3f", no < 0 ? 0 : no, ownX, ownY,
                   a, b, Ratio(a, b), shareX, shareY, top ? r.CoefB3[k] : r.CoefB2[k]);
  }

  // The larger of the two directions decides: 1.2 and 2.0 are judged as 2.0. forces_ goes along
  // because the same number may be either kind of value.
  std::u16string Judgement(double x, double y) const {
    const double v = std::max(x, y);
    return std::u16string(gHardwareNames[JointHardwareOf(v, forces_)]);
  }

  void Column(int m, int i) {
    const ColumnRecord& c = gColumns[p_][s_][i];
    const ColumnResult& r = gColumnResults[p_][s_][i];
    const double x = forces_ ? r.ToX : r.NX, y = forces_ ? r.ToY : r.NY;
    std::u16string line = FormatW(u"%3i   %-5s %-5s %8.3f%8.3f %6.3f", m + 1, GridLabelX(c.x),
                                  GridLabelY(c.y), forces_ ? r.Pw1X : r.A1X,
                                  forces_ ? r.Pw1Y : r.A1Y, r.CoefB1);
    // Entry 0 of each block is printed on the main line even when its count is zero, so the loops
    // below start at 1.
    if (above_ >= 1) line += Upper(r, 2, 0);
    if (above_ == 2) line += Upper(r, 3, 0);
    line += FormatW(u"  %6.3f %8.3f%8.3f %-18s", r.CoefL, x, y, Judgement(x, y));
    lines_.Line(4, line);
    // The further columns above, within the entries each block holds.
    const int upper = std::clamp(r.UpperCount, 0, kUpperColumnSlots);
    const int top = std::clamp(r.TopCount, 0, kTopColumnSlots);
    if (above_ >= 1) {
      for (int k = 1; k < upper; ++k) {
        // The 45 blanks are the 41 of the column's own part plus the block's four leading blanks,
        // which substr removes.
        std::u16string more = std::u16string(45, u' ') + Upper(r, 2, k).substr(4);
        if (above_ == 2 && k < kTopColumnSlots) more += Upper(r, 3, k) + u"\r\n";
        lines_.Line(4, more);
      }
    }
    if (above_ == 2) {
      // Takes the top columns that found no row beside an upper one: with 2 upper and 4 top,
      // entries 2 and 3. The 116 blanks are 41 + 71 + 4.
      for (int k = std::max(upper, 1); k < top; ++k)
        lines_.Line(4, std::u16string(116, u' ') + Upper(r, 3, k).substr(4) + u"\r\n");
    }
    // The snow case repeats only the last three values and the hardware, judged anew from its own
    // results.
    if (gSnowFactor != 0) {
      const ColumnAxialResult& e = gColumnAxialResults[p_][s_][i];
      const double sx = forces_ ? e.ToXSnow : e.NXSnow, sy = forces_ ? e.ToYSnow : e.NYSnow;
      lines_.Line(4, Blanks(41) + FormatW(u"( %6.3f %8.3f%8.3f %-18s)", e.CoefLSnow, sx, sy,
                                           Judgement(sx, sy)));
    }
  }

  ReportPages& pages_;
  SheetLines lines_;
  int p_, s_, above_;
  bool forces_;
};

}  // namespace

int DrawNValuePage(double scale, int pageNumber) {
  return DrawStoreySheets(kSectionNValue, scale, pageNumber, false,
                          [](ReportPages& pages, int storey, bool) { return NValueSheet(pages, storey).Draw(); });
}
