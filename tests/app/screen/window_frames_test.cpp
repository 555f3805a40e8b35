// Every window of the program keeps its whole frame, title bar included, inside the screen's
// available area; one that fits is placed where its form says.
#include <cstdlib>

#include "elements/Dkabe.h"
#include "program_windows.h"
#include "report/Ohoukokusho.h"

namespace {

using testsupport::AvailableArea;
using testsupport::Box;
using testsupport::Describe;
using testsupport::FrameOf;
using testsupport::ProcessEvents;

// Centred within the pixel that an odd difference of sizes leaves over.
bool NearlyCentred(const Box& inner, const Box& outer) {
  return std::abs(2 * inner.left + inner.width - 2 * outer.left - outer.width) <= 1 &&
         std::abs(2 * inner.top + inner.height - 2 * outer.top - outer.height) <= 1;
}

TEST_F(ProgramWindows, EveryWindowKeepsItsWholeFrameInsideTheScreen) {
  const Box area = AvailableArea();
  const Box mainFrame = FrameOf(*mokuzaikiForm);
  int shown = 0;
  ShowEveryForm([&](plat::Form& form) {
    ++shown;
    const Box frame = FrameOf(form);
    EXPECT_TRUE(area.Contains(frame)) << form.Name() << " at " << Describe(frame);
    // Placed as its form says, wherever that lies inside the screen.
    const bool fits = frame.width < area.width && frame.height < area.height;
    if (fits && form.position == plat::FormPosition::ScreenCenter) {
      EXPECT_TRUE(NearlyCentred(frame, area)) << form.Name() << " at " << Describe(frame);
    }
    if (fits && form.position == plat::FormPosition::MainFormCenter) {
      EXPECT_TRUE(NearlyCentred(frame, mainFrame)) << form.Name() << " at " << Describe(frame);
    }
  });
  EXPECT_EQ(shown, static_cast<int>(plat::App().Forms().size()));
}

// A tool window goes to the top right of the plan area (its right edge 15 pixels inside, its top
// 30 below the area's); the wall tool window, widened to the left past the screen's edge, comes
// back inside.
TEST_F(ProgramWindows, AToolWindowIsPlacedAtTheTopRightOfThePlanAreaAndKeptOnTheScreen) {
  const Box area = AvailableArea();
  const Box mainFrame = FrameOf(*mokuzaikiForm);
  for (int mode = ModeGrid; mode <= ModeGables; ++mode) {
    mokuzaikiForm->ModeRadio(mode).SetChecked(true);
    ProcessEvents();
    for (plat::Form* form : plat::App().Forms()) {
      if (form == mokuzaikiForm || !form->Visible()) continue;
      const Box frame = FrameOf(*form);
      EXPECT_EQ(frame.left, mainFrame.left + mokuzaikiForm->Gamen.Width() - form->Width() - 15)
          << form->Name();
      EXPECT_EQ(frame.top, mainFrame.top + mokuzaikiForm->Gamen.Top() + 30) << form->Name();
    }
  }
  mokuzaikiForm->ModeRadio(ModeWalls).SetChecked(true);
  ProcessEvents();
  const int right = FrameOf(*DkabeDlg).Right();
  DkabeDlg->Bdisp.Click();
  ProcessEvents();
  const Box wide = FrameOf(*DkabeDlg);
  ASSERT_LT(right - wide.width, area.left) << "the widened window would reach past the edge";
  EXPECT_TRUE(area.Contains(wide)) << Describe(wide);
  EXPECT_EQ(wide.left, area.left) << "as near to where it grew as the screen lets it";
}

// The report preview (client 984 x 762) takes the screen's room, its pages inside its window;
// they still scroll.
TEST_F(ProgramWindows, TheReportPreviewLargerThanTheScreenIsFittedIntoIt) {
  dialogs.Modal("OhoukokushoDlg", [&](plat::Form& form) {
    ProcessEvents();
    EXPECT_TRUE(AvailableArea().Contains(FrameOf(form))) << Describe(FrameOf(form));
    EXPECT_LT(form.ClientWidth(), 984);
    EXPECT_LE(form.ClientHeight(), 762);
    auto& preview = static_cast<TOhoukokushoDlg&>(form);
    EXPECT_LE(preview.Panel1.Left() + preview.Panel1.Width(), form.ClientWidth());
    EXPECT_LE(preview.PageControl1.Top() + preview.PageControl1.Height(), form.ClientHeight());
    const plat::ScrollBox& page = *preview.ScrollBoxes[0];
    EXPECT_GT(page.VertRange(), page.Height()) << "the page scrolls";
    form.SetModalResult(plat::kMrOk);
  });
  OhoukokushoDlg->ShowModal();
}

}  // namespace
