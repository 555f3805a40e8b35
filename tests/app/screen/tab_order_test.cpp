// Tab visits every field of every form that takes input, once each, in reading order: rows from
// the top, each row from the left, a group, panel or page read whole where it stands.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "program_windows.h"

namespace {

using testsupport::ProcessEvents;
using testsupport::ShownAndEnabled;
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

// Whether `b`, a sibling of `a`, reads before it: wholly above it, or in its row (the tops
// within half the shorter's height) and wholly to its left.
bool ReadsBefore(const plat::Control& b, const plat::Control& a) {
  if (b.Top() + b.Height() <= a.Top()) return true;
  const bool sameRow = std::abs(b.Top() - a.Top()) <= std::min(a.Height(), b.Height()) / 2;
  return sameRow && b.Left() + b.Width() <= a.Left();
}

bool TakesInput(const plat::Control& c) {
  return dynamic_cast<const plat::Edit*>(&c) || dynamic_cast<const plat::ComboBox*>(&c) ||
         dynamic_cast<const plat::CheckBox*>(&c) || dynamic_cast<const plat::RadioButton*>(&c);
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

// The form as it shows now: every shown field a stop once, and each stop after the one before
// it in reading order, compared where their lines part (the two controls side by side in the
// container that holds both).
void CheckTabOrder(const plat::Form& form, const std::string& where) {
  SCOPED_TRACE(form.Name() + where);
  const std::vector<const plat::Control*> stops = TabStopsOf(form);
  std::vector<const plat::Control*> fields;
  Fields(form, fields);
  for (const plat::Control* field : fields)
    EXPECT_EQ(std::count(stops.begin(), stops.end(), field), 1) << PathOf(*field);
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const std::vector<const plat::Control*> a = Lineage(*stops[i - 1]), b = Lineage(*stops[i]);
    std::size_t part = 0;
    while (part < a.size() && part < b.size() && a[part] == b[part]) ++part;
    if (part == a.size() || part == b.size()) continue;  // one holds the other
    EXPECT_FALSE(ReadsBefore(*b[part], *a[part]))
        << PathOf(*stops[i]) << " follows " << PathOf(*stops[i - 1]);
  }
}

TEST_F(ProgramWindows, TabVisitsEveryFieldOnceInReadingOrder) {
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

}  // namespace
