// Every edit of one character of what a tool window's number field shows gives exactly the text
// the user made, and the window takes its number or refuses it in words when the field is left.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "area_fixture.h"

namespace {

using testsupport::ToUtf8;

// The number a text stands for, as the user reads it: its leading number, or nothing.
std::optional<double> LeadingNumber(const std::u16string& text) {
  const std::string narrow = ToUtf8(text);
  char* end = nullptr;
  const double v = std::strtod(narrow.c_str(), &end);
  if (end == narrow.c_str()) return std::nullopt;
  return v;
}

// The decimals a text writes, trailing zeros left out.
int DecimalsOf(const std::u16string& text) {
  const std::string narrow = ToUtf8(text);
  const auto point = narrow.find('.');
  if (point == std::string::npos) return 0;
  std::size_t last = point;
  for (std::size_t i = point + 1; i < narrow.size() && narrow[i] >= '0' && narrow[i] <= '9'; ++i)
    if (narrow[i] != '0') last = i;
  return static_cast<int>(last - point);
}

// A field of a tool window: its control, the value behind it, and what it takes (its own table
// here: the range its format shows whole, the decimals the file keeps).
struct ToolField {
  const char16_t* name;
  std::function<void(std::u16string_view, std::size_t)> type;
  std::function<std::u16string()> text;
  std::function<void()> leave;
  double* value;
  std::function<void()> show;
  double lo, hi;
  int decimals;
  std::vector<double> starts;  // at the format, finer with the file's decimals, long
};

struct Edited {
  std::u16string typed;  // what the widget hands the field
  std::size_t caret;
};

// Each character overtyped and deleted, a digit inserted at each place, a long number pasted.
std::vector<Edited> EditsOf(const std::u16string& shown) {
  std::vector<Edited> edits;
  for (std::size_t p = 0; p < shown.size(); ++p) {
    std::u16string over = shown;
    over[p] = shown[p] == u'7' ? u'3' : u'7';
    edits.push_back({over, p + 1});
    std::u16string gone = shown;
    gone.erase(p, 1);
    edits.push_back({gone, p});
  }
  for (std::size_t p = 0; p <= shown.size(); ++p) {
    std::u16string more = shown;
    more.insert(p, 1, u'4');
    edits.push_back({more, p + 1});
  }
  const std::u16string pasted = u"12.3456789012345";
  edits.push_back({pasted, pasted.size()});
  return edits;
}

template <class Control>
ToolField FieldOf(const char16_t* name, Control& c, double* value, std::function<void()> show,
                  double lo, double hi, int decimals, std::vector<double> starts) {
  return {name,
          [&c](std::u16string_view t, std::size_t caret) { c.Type(t, caret); },
          [&c] { return c.Text(); },
          [&c] { c.Leave(); },
          value,
          std::move(show),
          lo,
          hi,
          decimals,
          std::move(starts)};
}

class ElementFieldEdits : public AreaElementTest {};

// The area and gable tool windows: the loads show "%6d", the slope "%6.2f", each with the file's
// thousandths; the gable's weight "%6.0f", slope and height "%6.2f", with the file's hundredths.
TEST_F(ElementFieldEdits, EveryEditOfWhatAToolWindowShowsGivesTheTextTheUserMade) {
  DyukaDlg->Show(false);
  RoofFloorControls& a = DyukaDlg->area;
  TDyagiriDlg& g = *DyagiriDlg;
  const auto area = [] { DyukaDlg->FormPaint(); };
  const auto gable = [] { DyagiriDlg->FormPaint(); };
  const std::vector<ToolField> fields = {
      FieldOf(u"積載荷重", a.Ekaju, &gNewRoofFloorLiveLoad, area, -9999, 99999, 3,
              {600, 123.456, -1234.5}),
      FieldOf(u"追加荷重", a.Etsuika, &gNewRoofFloorExtraLoad, area, -9999, 99999, 3,
              {250, 99.999}),
      FieldOf(u"勾配", a.Ckoubai, &gNewRoofFloorSlope, area, -99.99, 999.99, 3,
              {0.4, 0.455, 123.456}),
      FieldOf(u"矢切壁の重さ", g.Comosa, &gNewGableUnitWeight, gable, -99999, 999999, 2,
              {600, 123.45}),
      FieldOf(u"勾配", g.Ckoubai, &gNewGableSlope, gable, -99.99, 999.99, 2, {0.4, 12.35}),
      FieldOf(u"高さ", g.Ctakasa, &gNewGableHeight, gable, 0, 999.99, 2, {2.5, 2.45}),
  };
  int cases = 0;
  for (const ToolField& f : fields) {
    for (double start : f.starts) {
      *f.value = start;
      f.show();
      const std::u16string shown = f.text();
      for (const Edited& e : EditsOf(shown)) {
        const std::u16string& made = e.typed;  // no limit: what is typed is what the field holds
        SCOPED_TRACE(ToUtf8(std::u16string(f.name) + u" \"" + shown + u"\" -> \"" + made + u"\""));
        ++cases;
        f.type(e.typed, e.caret);
        EXPECT_EQ(f.text(), made);
        const std::optional<double> number = LeadingNumber(made);
        const bool taken = number && *number >= f.lo && *number <= f.hi &&
                           DecimalsOf(made) <= f.decimals;
        EXPECT_EQ(*f.value, taken ? *number : start);
        if (!taken) dialogs.Message(plat::kIdOk, u"「" + std::u16string(f.name) + u"」の「" + made);
        f.leave();
        EXPECT_TRUE(dialogs.Done());
        // Back to the value, shown afresh.
        f.type(u"0", 1);
        *f.value = start;
        f.show();
        ASSERT_EQ(f.text(), shown);
      }
    }
  }
  EXPECT_GT(cases, 250);
}

}  // namespace
