// Tab visits every field of every form that takes input, once each, in reading order: a group,
// panel or page read whole where it stands, rows from the top, each from the left, and the
// columns of a form whose groups stand in columns each read whole, from the left, but a grid
// (of buttons, say) row by row.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "program_windows.h"

namespace {

using testsupport::ProcessEvents;
using testsupport::ShownAndEnabled;
using testsupport::FocusedControlOf;
using testsupport::TabStopsOf;

std::string PathOf(const plat::Control& c) {
  std::string path = c.Name();
  for (const plat::Control* p = c.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

// The control and its parents up to the form, the form first.
std::vector<const plat::Control*> Lineage(const plat::Control& c) {
  std::vector<const plat::Control*> line;
  for (const plat::Control* p = &c; p; p = p->Parent()) line.insert(line.begin(), p);
  return line;
}

bool Overlap(int from1, int length1, int from2, int length2) {
  return from1 < from2 + length2 && from2 < from1 + length1;
}

bool TakesInput(const plat::Control& c) {
  return dynamic_cast<const plat::Edit*>(&c) || dynamic_cast<const plat::ComboBox*>(&c) ||
         dynamic_cast<const plat::CheckBox*>(&c) || dynamic_cast<const plat::RadioButton*>(&c);
}

// A stop the focus can be seen on: a field, a button or a row of tabs, not a container.
bool ShowsTheFocus(const plat::Control& c) {
  return TakesInput(c) || dynamic_cast<const plat::Button*>(&c) ||
         dynamic_cast<const plat::ListBox*>(&c) || dynamic_cast<const plat::PageControl*>(&c);
}

// A shown control that Tab may stop at.
bool IsStop(const plat::Control& c) { return ShowsTheFocus(c) && ShownAndEnabled(c); }

// Whether two controls stand in one row (the tops within half the shorter's height) or in one
// column (the lefts within half the narrower's width).
bool SameRow(const plat::Control& a, const plat::Control& b) {
  return std::abs(b.Top() - a.Top()) <= std::min(a.Height(), b.Height()) / 2;
}
bool SameColumn(const plat::Control& a, const plat::Control& b) {
  return std::abs(b.Left() - a.Left()) <= std::min(a.Width(), b.Width()) / 2;
}

int Bottom(const plat::Control& c) { return c.Top() + c.Height(); }
int Right(const plat::Control& c) { return c.Left() + c.Width(); }

// Whether `b`, in a row above `a` and a column to its right, makes a grid with it: single
// controls, not groups (whose columns read whole), with sibling stops in the other two corners
// (b's row in a's column, a's row in b's column), no corner reaching into the other row or
// column.
bool GridCorners(const plat::Control& b, const plat::Control& a) {
  if (!a.Children().empty() || !b.Children().empty()) return false;
  for (const plat::Control* overA : a.Parent()->Children()) {
    if (!IsStop(*overA) || !SameRow(*overA, b) || !SameColumn(*overA, a)) continue;
    for (const plat::Control* besideA : a.Parent()->Children()) {
      if (!IsStop(*besideA) || !SameRow(*besideA, a) || !SameColumn(*besideA, b)) continue;
      const bool rowsApart =
          std::max(Bottom(b), Bottom(*overA)) <= std::min(a.Top(), besideA->Top());
      const bool columnsApart =
          std::max(Right(a), Right(*overA)) <= std::min(b.Left(), besideA->Left());
      if (rowsApart && columnsApart) return true;
    }
  }
  return false;
}

// Whether `b`, a sibling of `a`, reads before it in any reading order: above it in its column
// (wholly above it, or but for a quarter of a's height, with their widths overlapping), wholly
// to its left in its row, or in the row above in a grid that the two stand in.
bool ReadsBefore(const plat::Control& b, const plat::Control& a) {
  const bool above = b.Top() + b.Height() <= a.Top() + a.Height() / 4;
  if (above && Overlap(a.Left(), a.Width(), b.Left(), b.Width())) return true;
  if (SameRow(a, b) && b.Left() + b.Width() <= a.Left()) return true;
  return GridCorners(b, a);
}

void Fields(const plat::Control& parent, std::vector<const plat::Control*>& out) {
  for (const plat::Control* c : parent.Children()) {
    if (TakesInput(*c) && ShownAndEnabled(*c)) out.push_back(c);
    Fields(*c, out);
  }
}

void PageControls(plat::Control& parent, std::vector<plat::PageControl*>& out) {
  for (plat::Control* c : parent.Children()) {
    if (auto* pages = dynamic_cast<plat::PageControl*>(c)) out.push_back(pages);
    PageControls(*c, out);
  }
}

// The form as it shows now: every shown field a stop once, and no stop before another that
// reads before it, compared where their lines part (the two controls side by side in the
// container that holds both).
void CheckTabOrder(const plat::Form& form, const std::string& where) {
  SCOPED_TRACE(form.Name() + where);
  const std::vector<const plat::Control*> stops = TabStopsOf(form);
  std::vector<const plat::Control*> fields;
  Fields(form, fields);
  for (const plat::Control* field : fields)
    EXPECT_EQ(std::count(stops.begin(), stops.end(), field), 1) << PathOf(*field);
  for (const plat::Control* stop : stops)
    EXPECT_TRUE(ShowsTheFocus(*stop)) << PathOf(*stop) << " is a stop that shows nothing";
  for (std::size_t i = 0; i < stops.size(); ++i) {
    for (std::size_t j = i + 1; j < stops.size(); ++j) {
      const std::vector<const plat::Control*> a = Lineage(*stops[i]), b = Lineage(*stops[j]);
      std::size_t part = 0;
      while (part < a.size() && part < b.size() && a[part] == b[part]) ++part;
      if (part == a.size() || part == b.size()) continue;  // one holds the other
      EXPECT_FALSE(ReadsBefore(*b[part], *a[part]))
          << PathOf(*stops[j]) << " comes after " << PathOf(*stops[i]);
    }
  }
}

// In the current state and in a retrofit plan's, where more fields show (the wall dialog's
// ends' fittings beside its buttons).
TEST_F(ProgramWindows, TabVisitsEveryFieldOnceInReadingOrder) {
  const int keptPlan = gCurrentPlan;
  for (int plan : {gCurrentPlan, 1}) {
    SCOPED_TRACE("plan " + std::to_string(plan));
    gCurrentPlan = plan;
    int forms = 0;
    ShowEveryForm([&forms](plat::Form& form) {
      ++forms;
      CheckTabOrder(form, "");
      std::vector<plat::PageControl*> pageControls;
      PageControls(form, pageControls);
      for (plat::PageControl* pages : pageControls) {
        const int kept = pages->TabIndex();
        for (int page = 0; page < static_cast<int>(pages->Pages().size()); ++page) {
          pages->SetTabIndex(page);
          ProcessEvents();
          CheckTabOrder(form, " " + pages->Name() + " page " + std::to_string(page));
        }
        pages->SetTabIndex(kept);
        ProcessEvents();
      }
    });
    EXPECT_EQ(forms, static_cast<int>(plat::App().Forms().size()));
  }
  gCurrentPlan = keptPlan;
}

}  // namespace

namespace {

// The change dialog of a wall, its groups in three columns: the left one read whole (kind,
// weight, deterioration), then the brace over the clay wall, then the two boards; below them the
// ends' fittings of a retrofit plan, then the grid of buttons row by row, as they read, though
// the fittings' group stands beside both rows; inside a group, rows from the top.
TEST_F(ProgramWindows, TheWallDialogsTabGoesDownEachColumnThenAlongTheButtonRows) {
  plat::Form* wallChange = nullptr;
  for (plat::Form* form : plat::App().Forms())
    if (form->Name() == "DkabeChangeDlg") wallChange = form;
  ASSERT_NE(wallChange, nullptr);
  const std::vector<std::string> fields = {
      "Rmukaikou", "Rzenkaikou", "Rmado",     "Rto",         "Etakasa",  "Romosa1",
      "Romosa2",   "Romosa0",    "Eomosa",    "Rzentai",     "Rbubun",   "Rnashi",
      "Csuji",     "Esujitakasa", "Rkatasuji", "Rtasuki",    "Rkugi",    "R15",
      "R20",       "Rkitei",     "Ctsuchi",   "Etsuchitakasa", "Cmenzai1", "Cludoubuchi",
      "Elutakasa", "Cmenzai2",   "Crddoubuchi", "Erdtakasa"};
  const std::vector<std::string> fittings = {"RadioButton1", "RadioButton2", "RadioButton3"};
  const std::vector<std::string> buttons = {"OKBtn", "Bshoukyo", "Button3",
                                            "Bget",  "Bput",     "CancelBtn"};
  const int keptPlan = gCurrentPlan;
  for (int plan : {0, 1}) {
    SCOPED_TRACE("plan " + std::to_string(plan));
    gCurrentPlan = plan;
    std::vector<std::string> order;
    dialogs.Modal("DkabeChangeDlg", [&order](plat::Form& shown) {
      ProcessEvents();
      for (const plat::Control* stop : TabStopsOf(shown)) order.push_back(stop->Name());
      shown.SetModalResult(plat::kMrCancel);
    });
    wallChange->ShowModal();
    std::vector<std::string> expected = fields;
    if (plan != 0) expected.insert(expected.end(), fittings.begin(), fittings.end());
    expected.insert(expected.end(), buttons.begin(), buttons.end());
    EXPECT_EQ(order, expected);
  }
  gCurrentPlan = keptPlan;
}

// The field a form opens at: its first stop that takes input, else its first stop.
const plat::Control* FirstFieldOf(const plat::Form& form) {
  const std::vector<const plat::Control*> stops = TabStopsOf(form);
  for (const plat::Control* stop : stops)
    if (TakesInput(*stop) || dynamic_cast<const plat::ListBox*>(stop)) return stop;
  return stops.empty() ? nullptr : stops.front();
}

// Every form but the main window opens with the focus on its first field in reading order, at
// each showing, wherever the last one left it (概算 once opened in the roof row halfway down).
TEST_F(ProgramWindows, AFormOpensAtItsFirstField) {
  int forms = 0;
  ShowEveryForm([&forms](plat::Form& form) {
    if (&form == mokuzaikiForm) return;
    ++forms;
    const plat::Control* focused = FocusedControlOf(form);
    const plat::Control* first = FirstFieldOf(form);
    ASSERT_NE(first, nullptr) << form.Name();
    EXPECT_EQ(focused, first) << form.Name() << ": " << (focused ? PathOf(*focused) : "none")
                              << " instead of " << PathOf(*first);
  });
  EXPECT_EQ(forms + 1, static_cast<int>(plat::App().Forms().size()));
  for (const char* name : {"ShuukeiDlg", "gaiyouDlg", "DkabeChangeDlg"}) {
    SCOPED_TRACE(name);
    plat::Form* form = nullptr;
    for (plat::Form* f : plat::App().Forms())
      if (f->Name() == name) form = f;
    ASSERT_NE(form, nullptr);
    const plat::Control* first = nullptr;
    dialogs.Modal(name, [&first](plat::Form& shown) {
      ProcessEvents();
      first = FirstFieldOf(shown);
      testsupport::GiveFocus(*TabStopsOf(shown).back());
      shown.SetModalResult(plat::kMrCancel);
    });
    form->ShowModal();
    dialogs.Modal(name, [&first](plat::Form& shown) {
      ProcessEvents();
      EXPECT_EQ(FocusedControlOf(shown), first) << "the second showing";
      shown.SetModalResult(plat::kMrCancel);
    });
    form->ShowModal();
  }
}

}  // namespace

namespace {

// Each stop that Tab reaches shows that it holds the focus: its picture with the focus differs
// from its picture once Tab has gone on. Also run in a real window under a window manager
// (focus_marks_in_a_real_window), where only the window that the window manager has activated
// holds the keyboard's focus.
TEST_F(ProgramWindows, EachStopThatTabReachesShowsTheFocus) {
  ShowEveryForm([](plat::Form& form) {
    SCOPED_TRACE(form.Name());
    ASSERT_TRUE(testsupport::WaitUntilActive(form)) << "the window was never activated";
    const std::vector<const plat::Control*> stops = TabStopsOf(form);  // ends at the first
    for (std::size_t i = 0; i < stops.size(); ++i) {
      const plat::Control& stop = *stops[i];
      ASSERT_EQ(FocusedControlOf(form), &stop) << PathOf(stop);
      const testsupport::Picture marked = testsupport::PictureOf(stop);
      testsupport::PressTab(form);
      if (stops.size() == 1) testsupport::ClearFocus(form);
      EXPECT_GT(testsupport::PixelsDiffering(marked, testsupport::PictureOf(stop)), 0)
          << PathOf(stop) << " shows no mark of the focus";
    }
  });
}

}  // namespace
