// Every label that shows a figure computed from the user's entries shows whole the largest and
// the smallest figure those entries can give, as its form writes it, in the interface font.
#include <cmath>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "form_fields.h"
#include "model/deterioration.h"
#include "model/plan_tables.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "program_windows.h"

namespace {

using testsupport::Locate;
using testsupport::Named;
using testsupport::ShownText;
using testsupport::TextRoomOf;
using testsupport::TextWidthIn;

struct Span {
  double lo, hi;
};

// What the estimate's entries take, as their refusals name it.
constexpr Span kPrice{-99999, 999999};
constexpr Span kRoofArea{0, 99999};
constexpr Span kOtherCost{-9999999, 99999999};
// A wall as long as the grid's positions (-9999.999 .. 99999.999 m) let it be: corner to corner.
const double kLongestWall = std::hypot(109999.998, 109999.998);

// A quantity of at most `most` times a price.
Span Priced(double most, Span price = kPrice) { return {most * price.lo, most * price.hi}; }

struct EstimateBounds {
  std::vector<Span> amounts;  // by priced row
  Span total{0, 0};
  int mostPlaces = 0;
  double longestFoundation = 0;
};

// Every wall of every storey changed; a storey's walls count in each of their rows at once, which
// no wall does, so that the bounds hold whatever the changes.
EstimateBounds Estimate() {
  EstimateBounds b;
  const int upper = kFloors - 1;  // the storeys the ２階壁 rows count
  b.mostPlaces = 2 * kMaxWalls * upper;
  b.longestFoundation = kMaxWalls * kLongestWall;
  b.amounts = {Priced(0), Priced(0)};  // the columns are not counted
  for (int storeys : {1, upper}) {
    b.amounts.push_back(Priced(kMaxWalls * storeys));      // 心材 新規・取替
    b.amounts.push_back(Priced(2 * kMaxWalls * storeys));  // 筋かい金物のみ, two a wall
    for (int lengthRow = 0; lengthRow < 6; ++lengthRow) b.amounts.push_back(Priced(kMaxWalls * storeys));
  }
  b.amounts.push_back({kRoofArea.hi * kPrice.lo, kRoofArea.hi * kPrice.hi});
  b.amounts.push_back(Priced(b.longestFoundation));
  b.total = {2 * kOtherCost.lo, 2 * kOtherCost.hi};
  for (const Span& a : b.amounts) b.total = {b.total.lo + a.lo, b.total.hi + a.hi};
  return b;
}

std::vector<std::u16string> Shown(std::u16string_view format, Span span) {
  return {plat::FormatW(format, span.lo), plat::FormatW(format, span.hi)};
}

struct ComputedFigure {
  std::string form;
  Locate labels;
  std::vector<std::u16string> widest;
};

std::vector<ComputedFigure> ComputedFigures() {
  const EstimateBounds estimate = Estimate();
  std::vector<ComputedFigure> rows = {
      {"ShuukeiDlg", Named("Lhashira2?|Lshinzai[12][12]|Lmenzai[SW][12][123]"),
       {plat::FormatW(u"%6i", estimate.mostPlaces)}},
      {"ShuukeiDlg", Named("Lkiso"), {plat::FormatW(u"%7.2f", estimate.longestFoundation)}},
      {"ShuukeiDlg", Named("Lgkei"), Shown(u"%10.0f", estimate.total)},
      {"ShuukeiDlg", Named("Lgzei"),
       Shown(u"%10.0f", {estimate.total.lo * 0.1, estimate.total.hi * 0.1})},
      {"ShuukeiDlg", Named("Lggoukei"),
       Shown(u"%10.0f", {estimate.total.lo * 1.1, estimate.total.hi * 1.1})},
      // The module's own rule takes 0.6 to 1.82 m.
      {"DtoorishinnDlg", Named("Lmodule"), {plat::FormatW(u"%5.3f", 1.82)}},
      // Every surveyed part present and deteriorated.
      {"DrekkadoDlg", Named("Lsonzai|Lrekka"),
       {plat::FormatW(u"%3i", std::accumulate(std::begin(kDeteriorationWeights),
                                              std::end(kDeteriorationWeights), 0))}},
  };
  const char* amounts[] = {"Lghashira", "Lghashira2", "Lgshinzai11", "Lgshinzai12",
                           "LgmenzaiS11", "LgmenzaiS12", "LgmenzaiS13", "LgmenzaiW11",
                           "LgmenzaiW12", "LgmenzaiW13", "Lgshinzai21", "Lgshinzai22",
                           "LgmenzaiS21", "LgmenzaiS22", "LgmenzaiS23", "LgmenzaiW21",
                           "LgmenzaiW22", "LgmenzaiW23", "Lgyane", "Lgkiso"};
  for (std::size_t row = 0; row < std::size(amounts); ++row)
    rows.push_back({"ShuukeiDlg", Named(amounts[row]), Shown(u"%10.0f", estimate.amounts[row])});
  return rows;
}

TEST(EstimateBounds, TakeTheLongestFoundationAndTheDearestPricesAtFourteenDigits) {
  const EstimateBounds b = Estimate();
  EXPECT_EQ(b.amounts.size(), 20u);
  EXPECT_EQ(b.mostPlaces, 1200);
  EXPECT_EQ(plat::FormatW(u"%7.2f", b.longestFoundation), u"46669046.71");
  EXPECT_EQ(plat::FormatW(u"%10.0f", b.total.hi).size(), 14u);
  EXPECT_EQ(plat::FormatW(u"%10.0f", b.total.lo).front(), u'-');
}

// The program's forms, each label that a row of a table names checked as its form shows.
class ComputedFigureLabels : public ProgramWindows {
 protected:
  template <class Row>
  void CheckEveryLabel(const std::vector<Row>& rows,
                       const std::function<void(const Row&, plat::Control&)>& check) {
    std::set<std::string> formsShown;
    ShowEveryForm([&](plat::Form& form) {
      formsShown.insert(form.Name());
      for (const Row& row : rows) {
        if (row.form != form.Name()) continue;
        const std::vector<const plat::Control*> labels = row.labels(form);
        EXPECT_FALSE(labels.empty()) << row.form << " has no label for its row";
        for (const plat::Control* c : labels) check(row, const_cast<plat::Control&>(*c));
      }
    });
    for (const Row& row : rows) EXPECT_TRUE(formsShown.count(row.form)) << row.form;
  }
};

TEST_F(ComputedFigureLabels, EveryComputedFigureShowsWholeAtTheLargestItsEntriesGive) {
  CheckEveryLabel<ComputedFigure>(ComputedFigures(), [](const ComputedFigure& row, plat::Control& c) {
    for (const std::u16string& text : row.widest) {
      EXPECT_LE(TextWidthIn(c, text), TextRoomOf(c))
          << row.form << "/" << c.Name() << " cuts \"" << plat::Utf16ToUtf8(text) << "\"";
    }
  });
}

// Labels whose figures have no small bound: they show whole every figure up to a realistic limit,
// and beyond what they hold they show "#" marks, never a cut figure.
struct MarkedFigure {
  std::string form;
  Locate labels;
  std::u16string format;
  double limit;
};

// Lengths, quantities and areas up to 9999.999, ratios up to 999.999; the main window's ratios
// to two decimals, which its result panel has room for up to 999.99.
constexpr double kQuantityLimit = 9999.999;
constexpr double kRatioLimit = 999.999;
constexpr double kPanelRatioLimit = 999.99;

std::vector<MarkedFigure> MarkedFigures() {
  return {
      {"kaberyouDlg", Named("Lhitsuyou[ab12]?[0-2][1-3]|Lsonzai[xyab12][0-2][1-3]"), u"%6.3f",
       kQuantityLimit},
      {"kaberyouDlg", Named("Ljusoku[xyab12][0-2][1-3]|Lkaberitsu(ab|12)[0-2][1-3]"), u"%6.3f",
       kRatioLimit},
      {"mokuzaikiForm", Named("L[123](hen|hyo)[xy]"), u"%6.2f", kPanelRatioLimit},
      {"mokuzaikiForm", Named("Ljuusoku[xy][123]"), u"%6.3f", kRatioLimit},
      {"mokuzaikiForm", Named("Lhashiracho|Lkabecho|Lkabewariai"), u"%6.2f %", kRatioLimit},
      {"DkabeChangeDlg", Named("Ltairyoku"), u"%5.2f", kQuantityLimit},
      {"DkabeChangeDlg", Named("Lgousei"), u"%5.0f", kQuantityLimit},
  };
}

// The first of the limit's tenfold multiples whose figure the label cannot show whole.
std::u16string BeyondRoom(const plat::Control& c, const MarkedFigure& row) {
  for (double v = row.limit * 10;; v *= 10) {
    const std::u16string text = plat::FormatW(row.format, v);
    if (TextWidthIn(c, text) > TextRoomOf(c)) return text;
  }
}

// Only marks, as many as the label holds.
bool FilledWithMarks(const plat::Control& c, const std::u16string& shown) {
  return !shown.empty() && shown.find_first_not_of(u'#') == std::u16string::npos &&
         TextWidthIn(c, shown) <= TextRoomOf(c) && TextWidthIn(c, shown + u'#') > TextRoomOf(c);
}

TEST_F(ComputedFigureLabels, FiguresShowWholeUpToTheirLimitAndMarkedBeyondWhatTheLabelHolds) {
  CheckEveryLabel<MarkedFigure>(MarkedFigures(), [](const MarkedFigure& row, plat::Control& label) {
    const std::string where = row.form + "/" + label.Name();
    const std::u16string kept = label.Caption();
    const std::u16string largest = plat::FormatW(row.format, row.limit);
    label.SetCaption(largest);
    EXPECT_EQ(ShownText(label), largest) << where;
    EXPECT_LE(TextWidthIn(label, largest), TextRoomOf(label))
        << where << " cuts \"" << plat::Utf16ToUtf8(largest) << "\"";
    const std::u16string beyond = BeyondRoom(label, row);
    label.SetCaption(beyond);
    EXPECT_TRUE(FilledWithMarks(label, ShownText(label)))
        << where << " shows \"" << plat::Utf16ToUtf8(ShownText(label)) << "\" for \""
        << plat::Utf16ToUtf8(beyond) << "\"";
    label.SetCaption(kept);
  });
}

}  // namespace
