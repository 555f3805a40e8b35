/*
 * Prints the strength and stiffness sheets, one storey and load case at a time.
 * DrawWallStrengthPage hands DrawStoreySheets a callback that builds a fresh sheet object, whose
 * Draw writes the headings, the X direction, the Y direction and a closing summary. Rows read
 * results already stored in the global tables. Only the grid line subtotals are summed here;
 * direction totals are read as stored. A true result from the wall or column part ends the drawing
 * at once.
 */
#include "report/sheets/wall_strength_page.h"

#include <string>

#include "calc/strength/calc_support.h"
#include "model/catalogue_tables.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"
#include "platform/core/format.h"
#include "report/page/report_page.h"
#include "report/sheets/sheet_lines.h"
#include "report/sheets/sheet_vocabulary.h"

namespace {

using plat::FormatW;

constexpr double kRowBreakMm = 260;
// Indexed by the column's deterioration code: code 0 leaves nothing of the strength, 1 half and 2
// all of it.
constexpr double kColumnDeteriorationFactors[3] = {0.0, 0.5, 1.0};

// The furring of the boards and the heights that are set, under the row.
std::u16string Note(const WallRecord& w) {
  // A side gets at most one furring text. An empty result tells Walls to spend no extra line on
  // the note.
  std::u16string note;
  if (w.furringLeft == FurringN75) note += u"  左上面材胴縁75下地";
  if (w.furringLeft == Furring) note += u"  左上面材胴縁下地";
  if (w.furringRight == FurringN75) note += u"  右下面材胴縁75下地";
  if (w.furringRight == Furring) note += u"  右下面材胴縁下地";
  const struct {
    double height;
    const char16_t* format;
  } heights[] = {{w.wallHeight, u"  壁の高さ＝%5.3f"},
                 {w.braceHeight, u"  筋かいの高さ＝%5.3f"},
                 {w.clayHeight, u"  土塗り壁の高さ＝%5.3f"},
                 {w.boardLeftHeight, u"  左上面材の高さ＝%5.3f"},
                 {w.boardRightHeight, u"  右下面材の高さ＝%5.3f"}};
  // A height below zero from a file counts as none given, as the calculation counts it.
  for (const auto& h : heights)
    if (CountedSize(h.height) != 0) note += FormatW(h.format, h.height);
  return note;
}

// One storey under one load case. The plan is read once, at construction; columns_ decides the
// title, whether columns are listed and which walls are left out.
class WallStrengthSheet {
 public:
  WallStrengthSheet(ReportPages& pages, int storey, bool snow)
      : pages_(pages), lines_(pages, 5), p_(CurrentPlan()), s_(storey), snow_(snow),
        columns_(gEvaluationMethod == 1) {}

  // True when the preview's page was reached before the storey's last page.
  bool Draw() {
    pages_.Begin();
    std::u16string title = FormatW(columns_ ? u"%s壁・柱耐力剛性（%2i階）" : u"%s壁耐力剛性（%2i階）",
                                   PlanTitlePrefix(), s_ + 1);
    if (snow_) title += u"   積雪時";
    DrawPageTitle(pages_, title, 5, 2.5);
    lines_.MoveTo(20);
    BodyFont();
    lines_.Heading(4, u" 方 補強 通り   始点   終点  　　　　　　　　 　　　    　　　   　        基準  基準 開口  修正   　柱脚接合部　　　　　劣化　　 最小低  低減修  耐力");
    lines_.Heading(3.5, u" 向 番号  名    座標   座標   壁タイプ   　     　　仕様記号      　 壁長  耐力  剛性 係数  耐力 　仕様  　基礎 低減　　程度 係数 減係数  正耐力 有効長  耐力   剛性");
    for (const bool alongX : {true, false}) {
      if (Walls(alongX) || (columns_ && Columns(alongX))) return true;
      Total(alongX);
    }
    lines_.Advance(4);
    lines_.Line(6, u"──────────────────────────────────────────────────────────────────────────────────");
    lines_.Line(4, FormatW(u"　  Ｘ方向耐力計＝ %8.3f      Ｙ方向耐力計＝ %8.3f　  Ｘ方向剛性計＝ %8.3f      Ｙ方向剛性計＝ %8.3f",
                           Total(gWallTotals37, gWallTotals39), Total(gWallTotals38, gWallTotals40),
                           Total(gWallTotals03, gWallTotals09), Total(gWallTotals04, gWallTotals10)));
    return lines_.Finished();
  }

 private:
  void BodyFont() { pages_.SelectFont(u"ＭＳ ゴシック", 3, 1.2, 400); }
  // Picks the ordinary or the snow table. Callers must pair the two tables of one quantity and
  // direction, such as 37 with 39 for X strength.
  double Total(const StoreyStateValues& plain, const StoreyStateValues& snow) const {
    return (snow_ ? snow : plain)[p_][s_][0];
  }

  // Before a row: below 260 mm the list runs on from it at the top of the next page.
  bool BreakPage() { return lines_.BreakBelow(kRowBreakMm); }

  void Subtotal() {
    // The padding lines these figures up with those of Total(bool): counting a full-width
    // character as two, 146 + 6 and a %6.3f end at 158, as do 139 + 12 and a %7.3f.
    lines_.Line(4, std::u16string(146, u' ') + FormatW(u"小計- %6.3f %5.0f", strength_, stiffness_));
    strength_ = stiffness_ = 0;
  }

  // Needs the walls of one grid line to be adjacent in the list, since a change of key is what
  // closes a subtotal. Keys 3, 3, 5 give two rows, a subtotal, one row and the last subtotal.
  bool Walls(bool alongX) {
    const int count = CountOf(alongX ? gWallListCountX[p_][s_] : gWallListCountY[p_][s_],
                              kWallListEntries);
    const int(&list)[kWallListEntries] = alongX ? gWallListX[p_][s_] : gWallListY[p_][s_];
    const int(&keys)[kWallListEntries] = alongX ? gWallListKeyX[p_][s_] : gWallListKeyY[p_][s_];
    bool printed = false;
    int line = 0;
    strength_ = stiffness_ = 0;
    for (int k = 0; k < count; ++k) {
      const int i = TableIndex(list[k], kMaxWalls);
      const WallRecord& w = gWalls[p_][s_][i];
      const WallResult& r = gWallResults[p_][s_][i];
      // Tested before the key is looked at, so a grid line with only such walls gets no subtotal.
      // When columns are listed, walls with an opening are left out too.
      if (r.baseStrength[0] == 0 || (columns_ && w.opening != 0)) continue;
      if (r.RetrofitChangeFlags != 0) retrofitCell_ = FormatW(u"(%2i)", r.RetrofitWallNumber);
      else retrofitCell_ = u"  ";
      if (printed && keys[k] != line) Subtotal();
      line = keys[k], printed = true;
      if (BreakPage()) return true;
      // A wall whose ends differ across this direction is oblique. The last two figures of its row
      // and the subtotal take half the stored value, 3.0 becoming 1.5; the figures before them are
      // not halved.
      const bool diagonal = alongX ? w.y1 != w.y2 : w.x1 != w.x2;
      const WallResultExtra& e = gWallResultsExtra[p_][s_][i];
      double strength = snow_ ? (alongX ? e.snowStrengthX[0] : e.snowStrengthY[0])
                              : (alongX ? r.strengthX[0] : r.strengthY[0]);
      double stiffness = snow_ ? (alongX ? e.snowStiffnessX[0] : e.snowStiffnessY[0])
                               : (alongX ? r.stiffnessX[0] : r.stiffnessY[0]);
      if (diagonal) strength /= 2, stiffness /= 2;
      // Classes are stored from 0 and printed from 1. Only this column switches to the finer
      // classes in national mode; the one after the deterioration label prints strengthClass in
      // both cases.
      const int rank = gOperatingMode == OperatingModeNational ? r.strengthClassFine[0] + 1
                                                               : r.strengthClass[0] + 1;
      // Both formats take the same arguments in the same order, so a field added to one must be
      // added to the other. The first label is the wall's grid line, the next two its ends along
      // it. Corrected strength is base strength times opening factor: 4.0 x 0.5 = 2.0.
      const std::u16string row = FormatW(
          alongX ? u" Ｘ %4s %-6s %-6s %-6s %-10ls%-16s  %-6.3f %-5.2f%5.0f%5.2f %-6.3f%4s%1i%5s%6.3f%4s%1i%5.2f %6.3f  %-6.3f  %-6.3f%6.3f %5.0f"
                 : u" Ｙ %4s %-6s %-6s %-6s %-10ls%-16s  %-6.3f %-5.2f%5.0f%5.2f %-6.3f%4s%1i%5s%6.3f%4s%1i%5.2f %6.3f  %-6.3f  %-6.3f%6.3f %5.0f",
          retrofitCell_, alongX ? GridLabelY(keys[k]) : GridLabelX(keys[k]),
          alongX ? GridLabelX(w.x1) : GridLabelY(w.y1), alongX ? GridLabelX(w.x2) : GridLabelY(w.y2),
          gWallTypeNames[TableIndex(r.wallTypeCode, 16)], WallElementSymbols(w), r.wallLength,
          r.baseStrength[0], r.baseStiffness[0], r.openingFactor,
          r.baseStrength[0] * r.openingFactor, gJointSpecNames[TableIndex(r.jointClass, 4)], rank,
          gFoundationClassLabels[TableIndex(r.foundationClass, 3)],
          snow_ ? e.snowJointFactor[0] : r.jointFactor[0],
          gDeteriorationLabels[TableIndex(w.deterioration, 3)], r.strengthClass[0] + 1,
          r.deteriorationFactor[0], snow_ ? e.snowMinReduction[0] : r.minReduction[0],
          snow_ ? e.snowReducedStrength[0] : r.reducedStrength[0], r.effectiveLength, strength,
          stiffness);
      // Characters 29 to 38, counted from 0, are the ten of the wall type field, as
      // 1+1+1+4+1+6+1+6+1+6+1 = 29 come before it. Changing a width ahead of it must move these
      // numbers.
      lines_.Row(4, WithIdeographicBlanks(row, 29, 38));
      if (const std::u16string note = Note(w); !note.empty()) {
        lines_.Advance(4);
        lines_.WriteAt(38, note);
      }
      strength_ += strength, stiffness_ += stiffness;
    }
    // Closes the last grid line; when no wall was printed it shows a subtotal of zero.
    Subtotal();
    return false;
  }

  // The columns' own strengths under the traditional method.
  bool Columns(bool alongX) {
    lines_.Heading(5, u"柱の耐力");
    const int count = CountOf(gColumnCount[p_][s_], kMaxColumns);
    for (int k = 0; k < count; ++k) {
      // Both tables serve here as lists of column indices, one giving the printing order for X and
      // the other for Y.
      const int i = TableIndex(alongX ? gColumnAxialCodes[p_][s_][k] : gColumnOrder[p_][s_][k],
                               kMaxColumns);
      const ColumnResult& r = gColumnResults[p_][s_][i];
      const double strength = alongX ? r.ColumnStrengthX : r.ColumnStrengthY;
      if (strength == 0) continue;
      if (BreakPage()) return true;
      const ColumnRecord& c = gColumns[p_][s_][i];
      const int deterioration = TableIndex(c.deterioration, 3);
      // The factor fills both the deterioration and the minimum reduction column. Strength 1.2 and
      // stiffness 200 with code 1 print as they are, then 0.5 twice, 0.6 twice and 100. None of
      // this enters the wall subtotals.
      const double f = kColumnDeteriorationFactors[deterioration];
      const double stiffness = alongX ? r.ColumnStiffnessX : r.ColumnStiffnessY;
      lines_.Row(4, FormatW(
          alongX ? u" Ｘ      %-6s %-6s        %-16s%-16s             %-5.2f%5.0f                                %4s %5.2f %5.2f   %-6.3f        %6.3f %5.0f"
                 : u" Ｙ      %-6s %-6s        %-16s%-16s             %-5.2f%5.0f                                %4s %5.2f %5.2f   %-6.3f        %6.3f %5.0f",
          alongX ? GridLabelY(c.y) : GridLabelX(c.x), alongX ? GridLabelX(c.x) : GridLabelY(c.y),
          u"", u"", strength, stiffness, gDeteriorationLabels[deterioration], f, f, strength * f,
          strength * f, stiffness * f));
    }
    return false;
  }

  void Total(bool alongX) {
    lines_.Advance(4);
    lines_.Line(4, std::u16string(139, u' ') +
                       (alongX ? FormatW(u"Ｘ方向　計= %7.3f %5.0f", Total(gWallTotals37, gWallTotals39),
                                         Total(gWallTotals03, gWallTotals09))
                               : FormatW(u"Ｙ方向　計= %7.3f %5.0f", Total(gWallTotals38, gWallTotals40),
                                         Total(gWallTotals04, gWallTotals10))));
    if (alongX) lines_.Advance(6);
  }

  ReportPages& pages_;
  SheetLines lines_;
  int p_, s_;
  bool snow_, columns_;
  double strength_ = 0, stiffness_ = 0;
  std::u16string retrofitCell_ = u"  ";
};

}  // namespace

int DrawWallStrengthPage(double scale, int pageNumber) {
  return DrawStoreySheets(kSectionWallStrength, scale, pageNumber, gSnowFactor != 0,
                          [](ReportPages& pages, int storey, bool snow) { return WallStrengthSheet(pages, storey, snow).Draw(); });
}
